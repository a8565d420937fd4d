#pragma once

// What the writers of delivery rows (single orders, bundles, the return batch)
// share: the column lists, the insert buffer, the fare classes, the
// surcharges, the sender override and the number sources.

#include "platform/result.h"
#include "rdbproto/rdbproto.h"
#include "singleorder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KdmTransaction;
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

// An order row's values as the writers read them: the layout's fields cleaned,
// unmapped quantities 0 and pieces 1, the consignee's telephones normalised,
// the master's telephone for an unmapped sender telephone under SONPRN "1", the
// customer's box type for couriers 04/44 without one, and both full addresses.
// One reader serves a run: the layout's columns and delete codes are looked up once.
class OrderRowReader
{
public:
    OrderRowReader(const OrderRows &rows, const SingleOrderSettings &s);
    Values read(int row) const;
    // OWNZIP of every row as read() gives it.
    QStringList zips() const;

private:
    struct Field
    {
        QString code;
        int column;
        QString deleteCodes;
    };
    const OrderRows &m_rows;
    const SingleOrderSettings &m_s;
    QList<Field> m_fields; // the fields of RowFields the layout has
};

// The values every waybill row of a run takes from the run itself.
void setRunValues(Values &v, const SingleOrderSettings &s, const QString &number, const QString &batch,
                  int serial, const QString &pickup);
// The terminal row (J722) of a registered number.
Values terminalRow(const RegistrationEntry &entry, const QString &number, const QString &courier);

// The courier code and sorting letter of each zip, asked once per zip.
class Routing
{
public:
    // The sorting letter; the stop's text (courierMissingMessage()) when the zip has no courier.
    platform::Result<QString> letter(TfKDM *kdm, const QString &pickup, const QString &zip,
                                     const QString &courier, const QString &supportPhone);
    // Asks the zips of a whole run at once: route() then finds them known.
    void prefetch(TfKDM *kdm, const QString &pickup, const QStringList &zips, const QString &courier);
    // letter() needs no statement for the zip.
    bool knows(const QString &zip) const { return m_cache.contains(zip); }

private:
    QHash<QString, QPair<QString, QString>> m_cache;
};
QString courierMissingMessage(const QString &supportPhone);

// The day's batch number of the customer.
platform::Result<QString> takeBatch(TfKDM *kdm, const QString &customer, const QString &date);
// A run's batch number and the serial of its first waybill.
struct RunDay
{
    QString batch;
    int serial = 0;
};
platform::Result<RunDay> takeDay(TfKDM *kdm, const QString &customer, const QString &date);
// The run's transaction begun and its batch register row (L133) written in it; a
// refused row is logged and rolled back (the run stops with batchRegisterMessage()).
platform::Result<> openBatch(KdmTransaction &tx, TRemoteDBDatabase *db, const SingleOrderSettings &s,
                             const QString &batch, bool bundled);
QString batchRegisterMessage();
// "N번째 작업중 에러가 발생하였습니다. ..." after finished rows.
QString rowFailureMessage(int finished);

bool isZero(const QString &text);
qint64 amount(const QString &text);

// Rows of one table collected into one insert: bound to it on the server when
// the server takes that, as multi-row insert text when not; an empty numeric
// column is written as 0.
class InsertBuffer
{
public:
    InsertBuffer(QString table, QStringList columns);
    void add(const Values &values, int gridRow);
    int pending() const { return int(m_gridRows.size()); }
    // The rows added since the last take, for one statement; the buffer starts again empty.
    struct Chunk
    {
        std::string cells;          // the rows' values, row by row (rdbproto cells)
        QList<qsizetype> rowStarts; // where each row's cells begin
        QList<int> gridRows;
    };
    Chunk take();
    // A refused chunk: the grid row whose values the server refused, and why.
    struct Refusal
    {
        int row = 0;
        QString error;
    };
    // Nothing when stored. A refused chunk's rows are tried one by one to find
    // the row (a refused statement leaves the transaction open, and the caller
    // rolls all of it back anyway).
    std::optional<Refusal> send(TRemoteDBDatabase *db, const Chunk &chunk) const;
    std::optional<Refusal> flush(TRemoteDBDatabase *db) { return send(db, take()); }
    // The rows request of that many rows' cells (rdbproto): the insert with a ? per column.
    std::string rowsRequest(std::string_view cells, int rows) const;

private:
    platform::Result<> exec(TRemoteDBDatabase *db, const QString &values) const;
    platform::Result<> execBound(TRemoteDBDatabase *db, std::string_view cells, int rows) const;
    // The rows as "(...)" value lists of statement text, for a server that takes no bound rows.
    QStringList rowTexts(const Chunk &chunk) const;

    QString m_table;
    QStringList m_columns;
    QList<bool> m_numeric; // per column: an empty value is written as 0
    std::string m_boundSql;
    std::vector<rdbproto::FieldType> m_types;
    std::string m_cells;
    QList<qsizetype> m_rowStarts;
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
                         const RegistrationEntry *&entry, bool bundle = false);
// The stop of a registration without records, with why the relay could not be reached when
// failure (its cause) says it could not.
QString withRegistrationFailure(const QString &message, const QString &failure);
// The courier's registration gave records to number the run with.
platform::Result<> registrationsGiven(const SingleOrderSettings &s);

// Two number blocks reserved for a run: collect ("2") and the others ("3").
struct NumberBlocks
{
    QString courier; // the numbering courier
    qint64 collectFix = 0, collectSerial = 0, otherFix = 0, otherSerial = 0;
    int collectTaken = 0, otherTaken = 0;
    // The next number of the collect block, or of the other block.
    QString next(bool collect, const QString &fare);
};
// The numbering courier of the generation courier's code (gm_TakbaesaCode) and its
// blocks reserved for the counts; the stop's text when a block gave no first serial.
// Returns (returnBlocks) of couriers 04, 12 and 01 use the "44" blocks.
platform::Result<NumberBlocks> reserveNumbers(TfKDM *kdm, const QString &generationCourier, int collectCount,
                                              int otherCount, bool returnBlocks = false);

// Where the waybill numbers of an outgoing run come from: the order file's
// own, the courier's registration (couriers 04, 12, 01, 44) or the reserved blocks.
struct Numbering
{
    bool own = false;
    bool registered = false;
    bool bundle = false; // the bundles' run words the registration's error texts its own way
    NumberBlocks blocks;

    // The blocks reserved for the counts (reserveNumbers()).
    platform::Result<> reserve(TfKDM *kdm, const QString &generationCourier, int collectCount,
                               int otherCount);
    // The number of a waybill with values v and that fare class, the ordinal-th numbered; a
    // registration entry that matched comes back in entry and is counted in the result, a
    // registration's error text is listed as left out.
    QString next(const SingleOrderSettings &s, const Values &v, const QString &fare, int ordinal,
                 const RegistrationEntry *&entry, SingleOrderResult &result);
};

// The rows of an outgoing run's waybills: L111, the item lines (L109), the
// customs and job rows (L111_JOBS) and the terminal rows (J722).
struct WaybillRows
{
    explicit WaybillRows(const QStringList &itemColumns);
    // The waybill row (L111) with the run's values, and the terminal row of a registered number.
    void addWaybill(Values &v, const SingleOrderSettings &s, const QString &number, const QString &batch,
                    int serial, const RegistrationEntry *entry, int gridRow);
    // The job row of a waybill, its number as the default TONCDE.
    void addJob(Values v, const QString &number, int gridRow);
    int pending() const { return l111.pending(); }
    // Every buffer's rows sent now, in the order L111, L111_JOBS, L109, J722.
    platform::Result<> flush(TRemoteDBDatabase *db);
    // Every buffer's rows taken for later, in the order L111, L109, L111_JOBS, J722.
    void seal(QList<std::pair<const InsertBuffer *, InsertBuffer::Chunk>> &statements);

    InsertBuffer l111, l109, jobs, j722;
};

// The test of a run's first number, which must not be stored yet; later numbers
// (tested set) pass untested. Failed: the read failed, with error.
enum class FirstNumber : quint8 { Free, Taken, Failed };
FirstNumber testFirstNumber(TRemoteDBDatabase *db, const QString &number, bool &tested, QString &error);
QString duplicateNumberMessage(const QString &supportPhone);
// A row's number: the run's first one not stored yet, and a number at all.
// Stopped: message is the stop's text; Failed: the read failed, message its error.
enum class NumberCheck : quint8 { Good, Stopped, Failed };
NumberCheck checkNumber(TRemoteDBDatabase *db, const QString &number, bool &firstTested,
                        const QString &supportPhone, QString &message);
// A registration's "오류내역" text instead of a number: the row is listed as left out.
void noteApiError(QStringList &apiErrors, const Values &v, const QString &number);
// The courier's daily quota: rows beyond it get no number.
void applyQuota(const SingleOrderSettings &s, QString &number, int &numbered);
// The box type of a row without one, when the layout maps none.
void applyBoxType(Values &v, const SingleOrderSettings &s, const ResultGridLayout &layout,
                  const QString &fare);

} // namespace generation::delivery
