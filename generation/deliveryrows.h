#pragma once

// What the writers of delivery rows (single orders, bundles, the return batch)
// share: the column lists, the multi-row insert buffer, the fare classes, the
// surcharges, the sender override and the number sources.

#include "singleorder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TRemoteDBDatabase;

namespace generation::delivery {

using Values = QHash<QString, QString>;

// Fields cleaned of quotes only (cleanOrderValue).
extern const QStringList QuotesOnlyFields;
// The customs fields of L111_JOBS.
extern const QStringList CustomsFields;
// The fields read from an order row, in the order they are cleaned.
extern const QStringList RowFields;
extern const QStringList L111Columns;
extern const QStringList L109Columns;       // a customs order's item line
extern const QStringList BundleL109Columns; // a bundle's item lines
extern const QStringList J722Columns;

bool isZero(const QString &text);
qint64 amount(const QString &text);

// Rows of one table collected into multi-row inserts; an empty numeric column
// is written as 0.
class InsertBuffer
{
public:
    InsertBuffer(QString table, QStringList columns);
    void add(const Values &values, int gridRow);
    int pending() const { return int(m_rows.size()); }
    // On failure failedRow is the grid row whose values the server refused: the
    // rows are then tried one by one (a refused statement leaves the
    // transaction open, and the caller rolls all of it back anyway).
    bool flush(TRemoteDBDatabase *db, QString &error, int &failedRow);

private:
    bool exec(TRemoteDBDatabase *db, const QString &values, QString &error) const;

    QString m_table;
    QStringList m_columns;
    QStringList m_rows;
    QList<int> m_gridRows;
};

// The collect words of L004.CHKBUL, with "착불" and "02" when it lacks "착불".
QStringList collectWords(const QString &chkbul);
// An order's fare class: "1", "2" and "3" stay, a collect word is "2", any other text "3".
QString fareClass(const QStringList &collectWords, const QString &text);

// AIRAMT and DOOAMT of an outgoing waybill of that fare class (collect carries
// none), from its zip and full address in v and the row's surcharge cells.
void applySurcharges(Values &v, const SingleOrderSettings &s, const QString &fare, const QString &ferryCell,
                     const QString &jejuCell);

// The sender of an outgoing waybill: the chosen sender title, the customer
// master or the file, then the telephone normalised; false when the telephone
// is no valid number (the run stops with senderTelephoneMessage()).
bool applySender(Values &v, const SingleOrderSettings &s);
QString senderTelephoneMessage();

// The number of a registered waybill (couriers 04, 12, 01, 44) of that
// ordinal: the entry's number, or an "오류내역" text; entry is set only for a
// number whose sent address matches address.
QString registeredNumber(const QList<RegistrationEntry> &registrations, int ordinal, const QString &address,
                         const RegistrationEntry *&entry);

// Two number blocks reserved for a run: collect ("2") and the others ("3").
struct NumberBlocks
{
    QString courier; // the numbering courier
    qint64 collectFix = 0, collectSerial = 0, otherFix = 0, otherSerial = 0;
    int collectTaken = 0, otherTaken = 0;
    // Reserves the blocks for the counts; false (the reason in the kdm's
    // counterError()) when a block gave no first serial.
    bool reserve(TfKDM *kdm, int collectCount, int otherCount);
    // The next number of the collect block, or of the other block.
    QString next(bool collect, const QString &fare);
};
// The message of a reservation that failed.
QString reservationMessage(const TfKDM *kdm);

// Whether the run's first number is already stored; false with error when the
// read failed.
bool numberTaken(TRemoteDBDatabase *db, const QString &number, bool &taken, QString &error);
QString duplicateNumberMessage(const QString &supportPhone);

} // namespace generation::delivery
