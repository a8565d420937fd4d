#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

#include "generatoroptions.h"
#include "step.h"

class TRemoteDBDatabase;

namespace datagen {

// Fills a database with delivery data for the demo and the benchmarks: customers,
// agencies with their staff, terminals, sales agencies and C/S staff, then
// waybills (L111) with their progress rows (L222), stored scans (L117), the
// agencies' terminal scans (L117_TER), C/S records (L114), claims (L118, G333),
// the small companion tables, return parcel scans (M007) and settlement
// periods (J733).
//
// Everything is written on the server by INSERT ... SELECT over the sequence
// engine; every draw is a CRC32 of the seed, a tag and a row number, so one seed
// and one date give the same rows. The draws of each waybill go first into work
// tables (DG_*), dropped at the end; the tables of the system are then written
// at the same time on several connections, each in a transaction, and committed
// together: a failure leaves none of their rows behind. It needs a database
// without generated rows. docs/data.md tells how a later feature adds its table.
class DataGenerator
{
public:
    using Step = datagen::Step;

    explicit DataGenerator(TRemoteDBDatabase *db);

    // Generates everything; false with errorText() when anything failed, and
    // then nothing was written.
    [[nodiscard]] bool run(const GeneratorOptions &options);
    QString errorText() const { return m_error; }
    // The date the data was generated up to ('YYYYMMDD').
    QString today() const { return m_today; }
    // Each statement of the last run with its rows and time.
    const QList<Step> &steps() const { return m_steps; }
    // Wall time of the last run.
    qint64 totalMs() const { return m_totalMs; }

    // A waybill number as the generator writes it: the prefix digit, the serial
    // in ten digits and the check digit (the eleven digits modulo 7). Outgoing and
    // return waybills take prefix 9, follow-ups 7, numbers known only from scans 8.
    static QString waybillNumber(int prefix, qint64 serial);
    // The settlement round of a pickup day: days 1-7 are round 1, 8-14 round 2,
    // 15-21 round 3, 22-28 round 4 and the rest round 5. The settlement rows
    // (L111_JN3) key their month's round by it ("YYYYMM" + round).
    static int settlementRound(int dayOfMonth);

private:
    // Runs one statement on the run's own connection (the work tables).
    bool exec(const QString &step, const QString &sql, const QVariantHash &extra = {});
    bool scalar(const QString &sql, qint64 &value, const QVariantHash &extra = {});
    bool fail(const QString &message);
    // The numbers of the run as named parameters (:N, :NC, :NA, ...).
    QVariantHash params() const;
    // Session values every connection of the run sets first.
    QList<Statement> sessionSetup() const;
    // Runs the groups at once on connections of their own (parallelrun.h).
    bool parallel(const QList<QList<Statement>> &groups, bool transaction);

    bool prepare();
    bool masters();
    bool pool(const QString &table, const QString &existing, const QString &prefix, const QString &name,
              int count, qint64 &size);
    bool customers();
    bool showcase();
    bool waybillTable();
    bool waybillKeys();
    QList<Statement> draws(qint64 first, qint64 last) const;
    bool followUps();
    bool serials();
    QList<Statement> masterRows() const;
    Statement csRecords() const;
    Statement waybillRows() const;
    Statement settlementRows() const;
    Statement progressRows() const;
    Statement scans() const;
    Statement terminalScans() const;
    Statement returnScans() const;
    Statement settlementPeriods() const;
    QList<Statement> claims() const;
    QList<Statement> companions() const;
    QList<Statement> arrivals() const;
    bool dropWorkTables();

    TRemoteDBDatabase *m_db = nullptr;
    GeneratorOptions m_options;
    QString m_today;
    QString m_cut; // "YYYY-MM-DD HH:MM:SS": nothing generated happens at or after it
    QString m_error;
    QList<Step> m_steps;
    qint64 m_totalMs = 0;
    // Sizes of the pools after the existing masters were added.
    qint64 m_customers = 0;
    qint64 m_agencies = 0;
    qint64 m_terminals = 0;
    qint64 m_sales = 0;
    qint64 m_csStaff = 0;
    qint64 m_pickupPoints = 0;
    qint64 m_areas = 0;
};

} // namespace datagen
