#pragma once

#include "customers/boxprices.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class TXDataset;

namespace framework::grid {
class BandedGrid;
}

namespace tracking {

// One pickup day of a customer's outgoing credit waybills by box class: the
// counts, the customer's unit prices and their amounts, the air and ferry
// surcharges, and the day's totals. The total row has GIPDAT "합계".
struct TReca
{
    static constexpr int kClasses = 5;
    static constexpr std::array<char16_t, kClasses> kClassLetters = {u'S', u'A', u'B', u'C', u'D'};

    QString GIPDAT;
    std::array<qint64, kClasses> QTY{}; // by kClassLetters
    std::array<qint64, kClasses> DAN{}; // unit prices
    std::array<double, kClasses> AMT{}; // count x unit price
    qint64 AIRQTY = 0;
    double AIRAMT = 0;
    qint64 DOOQTY = 0;
    double DOOAMT = 0;
    double TOTQTY = 0; // the five counts
    double TOTAMT = 0; // the five amounts, air and ferry

    // Fills prices, amounts and totals from the counts and surcharges.
    void price(const customers::BoxPrices &prices);
};

// The total row over the days: every count and amount summed, unit prices 0.
TReca totalRow(const QList<TReca> &days);

// The select list of the counts and surcharges of L111 rows aliased A, named as
// readFareCounts reads them.
QString fareCountColumns();
// Counts and surcharges of the dataset's current row (prices are left to price()).
TReca readFareCounts(TXDataset &row);

// The fare bands after a screen's own leading columns: per box class count, unit
// price and amount, then ferry, air and the totals.
void addFareBands(framework::grid::BandedGrid *grid);
// One record's fare cells, each number written through the screen's format.
void setFareCells(framework::grid::BandedGrid *grid, int row, const TReca &fare,
                  const std::function<QString(double)> &number);

} // namespace tracking
