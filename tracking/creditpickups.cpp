/*
 * Turns waybill rows into fare records per box class and shows them in a banded grid. A query
 * built with fareCountColumns() is read by readFareCounts(), the record's price() then fills unit
 * prices, amounts and totals, and setFareCells() writes it under the bands of addFareBands().
 * Column names are composed from kClassLetters throughout, so the query, the reader and the grid
 * agree as long as they use the same letters and prefixes.
 */
#include "creditpickups.h"

#include "framework/grid/bandedgrid.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace tracking {

// Totals are set afresh, so pricing twice does not double them. With 3 boxes at 2500 and an AIRAMT
// of 4000, TOTAMT starts at 4000 and ends at 11500.
void TReca::price(const customers::BoxPrices &prices)
{
    TOTQTY = 0;
    TOTAMT = AIRAMT + DOOAMT;
    for (int i = 0; i < kClasses; ++i) {
        DAN[i] = prices.price(QString(QChar(kClassLetters[i])));
        AMT[i] = double(QTY[i]) * double(DAN[i]);
        TOTQTY += double(QTY[i]);
        TOTAMT += AMT[i];
    }
}

// Sums the stored totals instead of recomputing them, so the days must be priced first. An empty
// list gives a labelled row of zeros.
TReca totalRow(const QList<TReca> &days)
{
    TReca t;
    t.GIPDAT = u"합계"_s;
    for (const TReca &d : days) {
        for (int i = 0; i < TReca::kClasses; ++i) {
            t.QTY[i] += d.QTY[i];
            t.AMT[i] += d.AMT[i];
        }
        t.AIRQTY += d.AIRQTY;
        t.AIRAMT += d.AIRAMT;
        t.DOOQTY += d.DOOQTY;
        t.DOOAMT += d.DOOAMT;
        t.TOTQTY += d.TOTQTY;
        t.TOTAMT += d.TOTAMT;
    }
    return t;
}

// A comparison in MySQL yields 1 or 0, so each SUM over one counts the rows where it holds:
// SUM(A.AIRAMT <> 0) is the number of rows with an air surcharge.
QString fareCountColumns()
{
    QString counts;
    for (const char16_t letter : TReca::kClassLetters)
        counts += u"SUM(A.DAAJNG = '%1') AS ADDQT%1, "_s.arg(QChar(letter));
    return counts + u"SUM(A.AIRAMT <> 0) AS AIRQTY, SUM(A.DOOAMT <> 0) AS DOOQTY, SUM(A.AIRAMT) AS AIRAMT, "
                    u"SUM(A.DOOAMT) AS DOOAMT"_s;
}

TReca readFareCounts(TXDataset &row)
{
    TReca fare;
    for (int i = 0; i < TReca::kClasses; ++i)
        fare.QTY[i] = row.FieldByName(u"ADDQT"_s + QChar(TReca::kClassLetters[i])).AsInteger();
    fare.AIRQTY = row.FieldByName(u"AIRQTY"_s).AsInteger();
    fare.AIRAMT = row.FieldByName(u"AIRAMT"_s).AsFloat();
    fare.DOOQTY = row.FieldByName(u"DOOQTY"_s).AsInteger();
    fare.DOOAMT = row.FieldByName(u"DOOAMT"_s).AsFloat();
    return fare;
}

void addFareBands(framework::grid::BandedGrid *grid)
{
    for (const char16_t letter : TReca::kClassLetters) {
        const QString c(letter);
        const int band = grid->addBand(u"운임타입(%1)"_s.arg(c));
        grid->addColumn(band, u"ADDQT"_s + c, u"수량"_s, 50);
        grid->addColumn(band, u"ADDDA"_s + c, u"단가"_s, 50);
        grid->addColumn(band, u"ADDAM"_s + c, u"금액"_s, 70);
    }
    const int ferry = grid->addBand(u"도선료"_s);
    grid->addColumn(ferry, u"DOOQTY"_s, u"수량"_s, 50);
    grid->addColumn(ferry, u"DOOAMT"_s, u"금액"_s, 70);
    const int air = grid->addBand(u"항공료"_s);
    grid->addColumn(air, u"AIRQTY"_s, u"수량"_s, 50);
    grid->addColumn(air, u"AIRAMT"_s, u"금액"_s, 70);
    const int total = grid->addBand(u"합계"_s);
    grid->addColumn(total, u"TOTQTY"_s, u"수량"_s, 50);
    grid->addColumn(total, u"TOTAMT"_s, u"금액"_s, 80);
}

void setFareCells(framework::grid::BandedGrid *grid, int row, const TReca &fare,
                  const std::function<QString(double)> &number)
{
    for (int i = 0; i < TReca::kClasses; ++i) {
        const QString c(QChar(TReca::kClassLetters[i]));
        grid->setText(row, u"ADDQT"_s + c, number(double(fare.QTY[i])));
        grid->setText(row, u"ADDDA"_s + c, number(double(fare.DAN[i])));
        grid->setText(row, u"ADDAM"_s + c, number(fare.AMT[i]));
    }
    grid->setText(row, u"DOOQTY"_s, number(double(fare.DOOQTY)));
    grid->setText(row, u"DOOAMT"_s, number(fare.DOOAMT));
    grid->setText(row, u"AIRQTY"_s, number(double(fare.AIRQTY)));
    grid->setText(row, u"AIRAMT"_s, number(fare.AIRAMT));
    grid->setText(row, u"TOTQTY"_s, number(fare.TOTQTY));
    grid->setText(row, u"TOTAMT"_s, number(fare.TOTAMT));
}

} // namespace tracking
