#pragma once

#include <QList>
#include <QString>

class TRemoteDBDatabase;
class TXDataset;

// The settled parcels of a month's rounds per pickup date, customer, courier
// and box type (L111_JN3). When the first period of the rounds settles returns
// from the return scans (J733.BANGBN 'Y'), the return counts of a row are those
// of the scans of its customer, date and box type in the periods (M007); scans
// without a settlement row become rows of their own.
namespace settlement {

struct BoxTypeSearch
{
    QString month; // YYYYMM
    int fromRound = 1;
    int toRound = 5;
    QString fromDate, toDate; // optional pickup dates YYYYMMDD, both or none
    QString agency, customer, contract;
};

struct BoxTypeRow
{
    QString GIPDAT, CUSCDE, CUSNME, TAKCDE, TAKNME, BOXTYP, BOXNME;
    qint64 CHLSIN = 0, SINDAN = 0, CHLCHK = 0, BANSUN = 0, BANCHK = 0, BANDAN = 0;
    qint64 SINAMT = 0, BANAMT = 0, AIRQTY = 0, AIRAMT = 0, DOOQTY = 0, DOOAMT = 0;

    // The settlement amount: credit shipments, collect returns and surcharges.
    qint64 JNGAMT() const { return SINAMT + BANAMT + DOOAMT + AIRAMT; }
};

struct BoxTypeResult
{
    bool ok = false;
    QString error;          // the database's text, for the log
    bool hasPeriod = false; // the month has a period row in the rounds
    QString periodStart, periodEnd, returnBasis;
    QList<BoxTypeRow> rows;
    int returnStatements = 0; // statements read for the return scans
};

// The rounds must be 1 to 9 (settlement::roundNumber).
BoxTypeResult searchBoxTypes(TRemoteDBDatabase *db, const BoxTypeSearch &search);

// The statements the search reads, in its order (the return scans only on
// basis 'Y'), for running them alone.
enum class BoxTypeStatement { Periods, Rows, Basis, ReturnScans };
void prepareBoxTypeStatement(TXDataset &q, BoxTypeStatement which, const BoxTypeSearch &search);

} // namespace settlement
