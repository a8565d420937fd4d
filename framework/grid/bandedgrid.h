#pragma once

#include "framework/grid/tktgrid.h"
#include "platform/result.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace framework::grid {

class BandedHeader;

// A read-only grid under a header of two levels: bands, each a caption over a
// run of columns, and the columns' own captions below. The screen declares the
// bands and their columns, then init(); a hidden band hides its columns. Rows
// are records of texts, set by the screen (setRecordCount, setText) or loaded
// from a dataset (fill, fields matched by column name); one record may be the
// total row, painted in a colour of its own. Records are 0-based.
//
//   const int s = grid->addBand(u"운임타입(S)"_s);
//   grid->addColumn(s, u"ADDQTS"_s, u"수량"_s, 50);
//   grid->init(DG);
class BandedGrid : public TktGrid
{
    Q_OBJECT
public:
    explicit BandedGrid(QWidget *parent = nullptr);

    // ---- Declaration (before init) ----
    // The new band's index; an empty caption gives its columns both levels.
    int addBand(const QString &caption, bool visible = true);
    // The new column's index. name is the column's key (FindCi, load, the
    // double-click signal); band -1 puts it in no band, never shown.
    int addColumn(int band, const QString &name, const QString &caption, int width = 60,
                  TAlign align = alRight, bool visible = true);
    // An inquiry grid over the declared columns in the grid-only area given.
    bool init(QWidget *area);

    // ---- Bands and columns ----
    int bandCount() const { return int(m_bandVisible.size()); }
    QString bandCaption(int band) const;
    bool bandVisible(int band) const;
    void setBandVisible(int band, bool visible);
    int bandOf(int column) const;
    // A column's own visibility; it shows when its band shows too.
    void setColumnVisible(int column, bool visible);
    bool columnShown(int column) const;
    QString columnName(int column) const;
    // The sheet format of a column of figures ("#,##0"; "##0.00%" for a rate
    // shown as "12.34%"): the workbook export writes its cells as numbers.
    // Empty, the default: a column of texts.
    void setNumberFormat(const QString &column, const QString &format);
    QString numberFormat(int column) const;
    BandedHeader *bandedHeader() const { return m_header; }

    // ---- Records ----
    // Replaces the rows by count empty records.
    void setRecordCount(int count);
    void setText(int record, int column, const QString &text);
    void setText(int record, const QString &column, const QString &text);
    QString text(int record, int column) const;
    QString text(int record, const QString &column) const;
    // Replaces the rows by the open dataset's; the records loaded.
    int load(TXDataset *qry);
    // The record painted as the total row (clYellow unless given); -1: none.
    void setTotalRow(int record, TColor color = clYellow);
    int totalRow() const { return m_totalRow; }
    TColor totalRowColor() const { return m_totalColor; }

    // A new xlsx workbook of one sheet: band captions in row 1 merged over
    // their shown columns, column captions in row 2 (a column of a band without
    // caption merged over both), then every record as shown, the figures of
    // a column with a number format as numbers. Nothing at path unless
    // complete; else the reason.
    platform::Result<> saveAsXlsx(const QString &path, const QString &sheetName,
                                  const std::function<void(int percent)> &progress) const;

signals:
    // A double click on a shown cell of a record: its index and column name.
    void cellDoubleClicked(int record, const QString &column);

private:
    void applyVisibility(int column);
    void paintTotalRow();

    BandedHeader *m_header = nullptr;
    TkcGridColAttrs m_columns;
    QStringList m_bandCaptions;
    std::vector<bool> m_bandVisible;
    std::vector<int> m_bandOf;
    std::vector<bool> m_columnVisible;
    QStringList m_numberFormats;
    int m_totalRow = -1;
    TColor m_totalColor = clYellow;
};

} // namespace framework::grid
