#pragma once

// Rules the import, the row checks and the generators apply to the rows of an
// order file: box and fare types by courier, box sizes in words, English-name
// texts, the postal courier's next-day zones, waybill-number rules, the
// courier's daily quota and the duplicate waybill numbers of the result grid;
// and the write-back of generated waybill numbers to the collected order rows.

#include "orderrows.h"

#include <QList>
#include <QString>
#include <QStringList>

class TRemoteDBDatabase;

// The customer's box and fare types (L003), by which a row without a box type is written.
struct CustomerBoxTypes
{
    QString cjBox;        // CJBOXT: couriers "03" and "05"
    QString cjCollectBox; // CJBOX2: the same for collect rows
    QString fareType;     // WUNTYP: couriers "04", "44" and "01"
    QString hdBox;        // HYBOXT: courier "06"
};

// The box or fare type for courier atak and fare class awip ("2" collect);
// empty for the couriers that take none.
QString wf_find_wuntyp(const QString &atak, const QString &awip, const CustomerBoxTypes &customer);
// "소" "1", "중" "2", "대" "3"; any other text as it is.
QString wf_box_size_code(const QString &text);
// Every character a Latin letter (codes 65 to 122), a digit, a blank or one of
// @ ~ % ^ * $ ( ) - _ \ [ ] ; : ? . < > ,; true for an empty text.
bool wf_chk_EngText(const QString &text);
// The zip is one of the listed next-day-impossible zips (entries trimmed), or
// has five characters and begins with "63" (Jeju).
bool wf_post_dosan(const QString &azipcde, const QStringList &nextDayOffZips);
// Every character that is not a digit "0" to "9" removed.
QString KeepDigits(const QString &text);

// A customer's externally assigned waybill block (J127): bounds of the first
// 11 digits, possibly written with "-".
struct WaybillRange
{
    QString STANUM;
    QString ENDNUM;
};

// The waybill number of an order row for the couriers "04" and "44": 12
// characters, the first 11 modulo 7 give the 12th, and inside one of the
// customer's blocks when it has any. Any other courier passes; a number that is
// no number fails.
bool wf_bacode_chk(const QString &aduncde, const QString &atakcde, const QList<WaybillRange> &ranges);

// The courier's daily quota (X005) for the customer's contract: flag "Y" when
// one applies, with the waybills still left that day (0 or less when none);
// "N" and 0 without one, also when the statements failed.
void wf_outqty_chk(TRemoteDBDatabase *db, const QString &contract, const QString &courier,
                   const QString &date, const QString &customer, int &left, QString &flag);

// One waybill number of the duplicate check.
struct TReck
{
    QString MUKCDE;
    QString SERGBN;
    QString SUNSER;  // the row numbers (COLROW) that carry the number, joined with ","
    QString DUNCDE;  // the number
    int JUNCNT = 0;  // 1 when it is carried more than once
    QList<int> rows; // their positions in the grid
};

// The entry of that number; -1 when none.
int wf_dup_find(const QList<TReck> &list, const QString &number);

// Marks every row whose waybill number (quotes removed, trimmed) another row
// carries too with "중복송장 에러(row numbers)", or ", 중복송장 에러 (row
// numbers)" after its other errors. A mark of an earlier check is taken out
// first, so checking again gives the same texts. list is rebuilt.
void wf_dup_dunchk(generation::OrderRows &rows, QList<TReck> &list);

// Writes the waybill numbers of an order sheet into the collected order rows
// (L224) of the customer that are not uploaded yet, 30 rows a statement, all
// or nothing. The sheet's title row (titleRow, from 0; -1 without one) names
// the key column "업로드키" and the waybill column "운송장번호"; rows without a
// key or a number are left out. courier "44" is written as "04". False with the
// user's message in Errmsg.
bool wf_L224_dun_Update(TRemoteDBDatabase *db, const QList<QStringList> &sheet, int titleRow,
                        const QString &customer, const QString &courier, QString &Errmsg);
