/*
 * Adds bands, a total row and a workbook export to TktGrid. Declarations gather in m_columns and
 * in lists beside it that share its column index; init then hands them to the base grid and the
 * header. A column's own flag and its band's flag are stored apart and combined by columnShown.
 * Columns and records count from 0 here, while the base grid's cell and attribute calls take both
 * plus 1, row 0 being the captions.
 */
#include "bandedgrid.h"

#include "bandedheader.h"
#include "gridexport.h"
#include "gridmodel.h"
#include "platform/check.h"
#include "platform/workbook/workbookwriter.h"

namespace framework::grid {

BandedGrid::BandedGrid(QWidget *parent) : TktGrid(parent)
{
    m_header = new BandedHeader(this);
    setHorizontalHeader(m_header);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // Rows past the last record and hidden columns send no signal.
        if (!index.isValid() || index.row() >= RecordCount() || !columnShown(index.column()))
            return;
        emit cellDoubleClicked(index.row(), columnName(index.column()));
    });
}

int BandedGrid::addBand(const QString &caption, bool visible)
{
    m_bandCaptions << caption;
    m_bandVisible.push_back(visible);
    return bandCount() - 1;
}

int BandedGrid::addColumn(int band, const QString &name, const QString &caption, int width, TAlign align,
                          bool visible)
{
    // A column with an unknown band is still added, in no band, so the indexes of the columns
    // after it do not shift.
    PARVEX_CHECK(band >= -1 && band < bandCount(), band = -1);
    m_columns.add({.Title = caption,
                   .Width = width,
                   .Align = align,
                   .Visible = visible && band >= 0 && m_bandVisible[size_t(band)],
                   .ReadOnly = true,
                   .InputType = itNone,
                   .FieldName = name,
                   .TransactionType = ttNone});
    // These three lists must grow together with m_columns, since one column index reads all of
    // them.
    m_bandOf.push_back(band);
    m_columnVisible.push_back(visible);
    m_numberFormats << QString();
    return m_columns.count() - 1;
}

bool BandedGrid::init(QWidget *area)
{
    if (!TktGrid::init({.ParentArea = area, .GridType = gtInquiry, .EntryType = etNone}, m_columns))
        return false;
    m_header->setBands(m_bandCaptions, m_bandOf);
    m_header->setFixedHeight(m_header->sizeHint().height());
    // Visible in m_columns dates from addColumn; this brings in any band or column switched since.
    for (int c = 0; c < ColCount(); ++c)
        applyVisibility(c);
    return true;
}

QString BandedGrid::bandCaption(int band) const
{
    return band >= 0 && band < bandCount() ? m_bandCaptions[band] : QString();
}

bool BandedGrid::bandVisible(int band) const
{
    return band >= 0 && band < bandCount() && m_bandVisible[size_t(band)];
}

void BandedGrid::setBandVisible(int band, bool visible)
{
    PARVEX_CHECK(band >= 0 && band < bandCount(), return );
    // Only the band's flag changes, so a column hidden on its own stays hidden when its band shows
    // again.
    m_bandVisible[size_t(band)] = visible;
    for (int c = 0; c < int(m_bandOf.size()); ++c) {
        if (m_bandOf[size_t(c)] == band)
            applyVisibility(c);
    }
}

int BandedGrid::bandOf(int column) const
{
    return column >= 0 && column < int(m_bandOf.size()) ? m_bandOf[size_t(column)] : -1;
}

void BandedGrid::setColumnVisible(int column, bool visible)
{
    PARVEX_CHECK(column >= 0 && column < int(m_columnVisible.size()), return );
    m_columnVisible[size_t(column)] = visible;
    applyVisibility(column);
}

bool BandedGrid::columnShown(int column) const
{
    return column >= 0 && column < int(m_columnVisible.size()) && m_columnVisible[size_t(column)] &&
           bandVisible(bandOf(column));
}

QString BandedGrid::columnName(int column) const
{
    const TkcGridColAttr *attr = getGridColAttr(column + 1);
    return attr ? attr->FieldName : QString();
}

void BandedGrid::setNumberFormat(const QString &column, const QString &format)
{
    // Searches the declared columns, so a format can be set before init.
    const int c = m_columns.FindByColIndexNumber(column);
    PARVEX_CHECK(c >= 0 && c < m_numberFormats.size(), return );
    m_numberFormats[c] = format;
}

QString BandedGrid::numberFormat(int column) const
{
    // An index out of range gives an empty format, the same as a column of texts.
    return m_numberFormats.value(column);
}

void BandedGrid::applyVisibility(int column)
{
    // A column the grid does not have yet keeps its stored flag, which init applies later.
    if (column >= ColCount())
        return;
    const bool shown = columnShown(column);
    if (TkcGridColAttr *attr = getGridColAttr(column + 1))
        attr->Visible = shown;
    setColVisible(column, shown);
}

void BandedGrid::setRecordCount(int count)
{
    ClearAllTextArray();
    if (count > 0) {
        GridModel *model = gridModel();
        model->beginBulk();
        model->resetRows(count);
        model->createTextArray(count);
        model->endBulk();
    }
    // Must come before paintTotalRow, which compares the total row with the record count. A
    // negative count ends as 0 records.
    SetRecordCount(qMax(0, count));
    paintTotalRow();
}

void BandedGrid::setText(int record, int column, const QString &text)
{
    PARVEX_CHECK(record >= 0 && record < RecordCount(), return );
    SetCellOfTextArray(text, column, record);
}

void BandedGrid::setText(int record, const QString &column, const QString &text)
{
    const int c = FindCi(column);
    PARVEX_CHECK(c >= 0, return );
    setText(record, c, text);
}

QString BandedGrid::text(int record, int column) const
{
    // Reading a record out of range quietly gives an empty text, whereas setText fails a check.
    return record >= 0 && record < RecordCount() ? gridModel()->cell(column, record) : QString();
}

QString BandedGrid::text(int record, const QString &column) const
{
    return text(record, FindCi(column));
}

int BandedGrid::load(TXDataset *qry)
{
    const int n = SelectFromDB2(qry);
    // The total row is remembered by index across loads, so the new rows need its colour again;
    // with too few records nothing is painted.
    paintTotalRow();
    return n;
}

void BandedGrid::setTotalRow(int record, TColor color)
{
    const int old = m_totalRow;
    m_totalRow = record;
    m_totalColor = color;
    // Moving the total from record 4 to 6 resets grid row 5 to clNone and then paints row 7. With
    // -1 the old row is reset and none is painted.
    if (old >= 0 && old < RecordCount() && old != record) {
        for (int c = 0; c < ColCount(); ++c)
            setCellColor(c + 1, old + 1, clNone);
    }
    paintTotalRow();
}

void BandedGrid::paintTotalRow()
{
    if (m_totalRow < 0 || m_totalRow >= RecordCount())
        return;
    for (int c = 0; c < ColCount(); ++c)
        setCellColor(c + 1, m_totalRow + 1, m_totalColor);
}

platform::Result<> BandedGrid::saveAsXlsx(const QString &path, const QString &sheetName,
                                          const std::function<void(int percent)> &progress) const
{
    const auto header = [this](workbook::WorkbookWriter &book, int sheet, const QList<int> &shown) {
        // k counts shown columns only, so hidden ones leave no gap in the sheet; c is the column's
        // index in the grid.
        for (int k = 0; k < shown.size(); ++k) {
            const int c = shown[k];
            const int band = bandOf(c);
            const QString caption = Cell(c + 1, 0);
            // Pixels over 7, but at least 4: a column of 70 becomes 10, one of 20 becomes 4.
            book.setColumnWidth(sheet, k + 1, qMax(4.0, columnWidth(c) / 7.0));
            // Holds for a column in no band too, as bandCaption(-1) is empty.
            if (bandCaption(band).isEmpty()) {
                book.mergeCells(sheet, 1, k + 1, 2, k + 1, caption, true);
                continue;
            }
            book.writeText(sheet, 2, k + 1, caption, true);
            if (k > 0 && bandOf(shown[k - 1]) == band)
                continue; // merged with the band's first column
            // Finds the end of the band's run among the shown columns. Bands 0, 0, 1 merge sheet
            // columns 1 to 2 for band 0 and column 3 alone for band 1. A band split by another
            // band's columns gets its caption over each part.
            int last = k;
            while (last + 1 < shown.size() && bandOf(shown[last + 1]) == band)
                ++last;
            book.mergeCells(sheet, 1, k + 1, 1, last + 1, bandCaption(band), true);
        }
        // The number of heading rows written above.
        return 2;
    };
    return saveGridAsXlsx(this, path, sheetName, progress, header,
                          [this](int column) { return numberFormat(column); });
}

} // namespace framework::grid
