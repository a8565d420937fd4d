#pragma once

#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TRemoteDBDatabase;
namespace workbook {
class Sheet;
}

// The send-back request workbook: the waybill numbers of column A of a
// customer's workbook, each looked up in L111 with its cross-border
// disposition, written to a new workbook beside it.
namespace rates::sendback {

struct Record
{
    QString duncde;
    QString adddat;
    double ordamt = 0;
    QString ordcde, memnme, ownzip, ownadd, owntel;
    QString bangbn; // "폐기", "반송" or empty
    int ordqty = 0;
    QString gipdat, sndnme, sndadd, sndtel, itmlst;
};

// The numbers of column A, rows 1 to the last: each cell's text trimmed and
// without "-", kept when it is digits only (a title or an empty cell is
// skipped; a date cell reads as YYYYMMDD). progress: percent after each row.
QStringList waybillNumbers(const workbook::Sheet &sheet,
                           const std::function<void(int percent)> &progress = {});

// One look-up per number, in order; a number not in L111 gives a record with
// the number alone. The server's error when a look-up failed.
platform::Result<QList<Record>> lookUp(TRemoteDBDatabase *db, const QStringList &numbers,
                                       const std::function<void(int done)> &progress = {});

// "BanSong_" + time + "_.xlsx" in folder; when that file exists (a second
// run within the minute), " (2)", " (3)" ... before ".xlsx".
QString outputPath(const QString &folder, const QString &serverTime);

// Sheet "Sheet2H_V4": the titles, then a row per record, numbers as numbers.
platform::Result<> write(const QString &path, const QList<Record> &records);

} // namespace rates::sendback
