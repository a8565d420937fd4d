#pragma once

// SQL pieces shared by the steps of DataGenerator. Every text literal goes in
// through sqlQuote(); numbers of the run come in as named parameters.

#include <QString>
#include <QStringList>

namespace datagen::sqlx {

// A 32-bit draw, the same for the same seed (@dg_seed), tag and key.
QString draw(const QString &tag, const QString &key);
// ELT(index, ...) over quoted texts; index runs from 1.
QString pick(const QString &index, const QStringList &texts);
// pick() by a draw: the text at draw % count.
QString pickBy(const QString &drawExpr, const QStringList &texts);
// A Korean person's name, a mobile number "010-NNNN-NNNN" and a landline of an
// area code from one draw.
QString personName(const QString &drawExpr);
QString mobile(const QString &drawExpr);
QString landline(const QString &areaCode, const QString &drawExpr);
// 'YYYYMMDD' of a date or date-time; '' for NULL.
QString ymd(const QString &expr);
// The date 'days' before the run's date (@dg_t).
QString daysBack(const QString &days);
// A date-time no later than the end of the run (@dg_cut: the moment of
// generation on the server's date, else the end of the run's date).
QString notAfterCut(const QString &moment);

// Whether a DG_WB waybill W carries the surcharge "AIR" or "DOO" of the area
// DR its delivering agency serves: outgoing waybills of registered customers
// into such an area.
QString hasSurcharge(const QString &column);

// The goods names the item texts are drawn from.
const QStringList &goods();

// The areas agencies serve: zip base, province, district, road, short name,
// area code, air and ferry surcharges. Rows of DG_AREA.
struct Area
{
    int zip;
    const char16_t *sido;
    const char16_t *gugun;
    const char16_t *road;
    const char16_t *shortName;
    const char16_t *areaCode;
    int air;
    int ferry;
};
const QList<Area> &areas();

} // namespace datagen::sqlx
