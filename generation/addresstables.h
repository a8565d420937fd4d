#pragma once

// Address tests against the address reference tables: road-name addresses
// (J832), zip codes and area names (J701), zone zips and area names per zip
// prefix (J711, J803, J804) and the postal ferry-surcharge roads (J834). Every
// value reaches SQL as a bound parameter or through sqlFormat.

#include "existencememo.h"

#include <QString>
#include <QStringList>

#include <functional>

class TRemoteDBDatabase;

namespace generation {

// The postal delivery-area lookup: service key, zip, address; its record.
using PostalLookup = std::function<QString(const QString &, const QString &, const QString &)>;

// Province short form of the first key the text contains ("경상북도" "경북",
// "서울" "서울", ...); the text unchanged when none.
QString wf_si_yakua(const QString &si);
// The text (words, the last a sentinel) is a road-name address J832 knows.
// ok false when a statement failed.
bool wf_Sin_Addres_ok(TRemoteDBDatabase *db, const QString &gAddres, bool *ok = nullptr);
// The address without its parcel-number area words ("역삼동" at the third
// word) when the rest is a known road-name address, else unchanged.
QString wf_gibunjuremove(TRemoteDBDatabase *db, const QString &aJuusoo, bool *ok = nullptr);
// The same, its J832 tests answered through the memo of the order file.
QString wf_gibunjuremove(ExistenceMemo &memo, const QString &aJuusoo, bool *ok = nullptr);
// What wf_gibunjuremove works out of the address before any answer: the
// address without its area words, the J832 tests in the order it asks them
// (for ExistenceMemo::prefetch), and its answer when none of them finds a row.
struct RoadNameCheck
{
    QString rebuilt;
    QList<ExistenceTest> tests;
    bool otherwise = false;
};
RoadNameCheck roadNameCheck(const QString &aJuusoo);
// wf_gibunjuremove of the address that check was worked out of.
QString wf_gibunjuremove(ExistenceMemo &memo, const RoadNameCheck &check, const QString &aJuusoo,
                         bool *ok = nullptr);

// The address holds every word of one of the candidate area names, each
// occurrence used once, the province by its first two characters; a Jeju
// candidate may miss one word.
bool wf_zip_chk(const QString &address, const QStringList &waddres);
// A dotted area word ("상계3.4동") resolved to the form the address holds ("상계3동").
QString wf_find_jumjuusoo(const QString &aAddress, const QString &bAddress);
// The text without the first occurrence of the part.
QString wm_rtn_Remove_char(const QString &ArgString, const QString &part);
// The J701 zip of an address by its area words; empty when none or on failure.
QString wf_find_zipcde(TRemoteDBDatabase *db, const QString &gZIPADD);
// The six full province names replaced by their short forms ("경상남도" "경남").
QString shortProvinceNames(const QString &text);

// A five-digit zip is a J711 zone zip and the address agrees with one of the
// J803 area names of its first three digits. ok false when a statement failed.
bool wf_zone_addres_chk(TRemoteDBDatabase *db, const QString &zip, const QString &address,
                        bool *ok = nullptr);
// The province of the address's first word (J804) put in front, else unchanged.
QString wf_city_doonme(TRemoteDBDatabase *db, const QString &address);
// The road word of a refined address (from its second word on), or empty.
QString wf_find_doro(const QString &refined);
// The postal service refines the address and its road is a J834 road of the
// zip: the customer's ferry surcharge applies. Any failure answers false.
bool wf_post_doro_chk(TRemoteDBDatabase *db, const PostalLookup &postal, const QString &serviceKey,
                      const QString &zip, const QString &address);

} // namespace generation
