/*
 * A table widget filled cell by cell by its caller, with columns that are declared once and then
 * found by name. addColumn comes first, because the cell setters take alignment and number format
 * from the stored column list; setRecordCount then empties the table and sizes it, and the setters
 * fill it. Cells cannot be edited, and Enter walks through them.
 */
#include "unboundview.h"

#include "bandheader.h"

#include "framework/areas/numformat.h"
#include "framework/fonts.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace shell {

UnboundView::UnboundView(QWidget *parent) : QTableWidget(parent)
{
    m_header = new BandHeader(this);
    setHorizontalHeader(m_header);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setFont(framework::fonts::screen());
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setStretchLastSection(false);
    setAlternatingRowColors(false);
}

// The order matters: setHeader reads the stored column, and Qt ignores a header item for a section
// that does not exist yet.
int UnboundView::addColumn(const Column &column)
{
    const int col = int(m_columns.size());
    m_columns.append(column);
    setColumnCount(col + 1);
    setHeader(col);
    setColumnWidth(col, column.width);
    return col;
}

// Returns -1 for an unknown name, which the cell setters and setBand ignore.
int UnboundView::FindColumn(const QString &name) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns.at(c).name == name)
            return c;
    }
    return -1;
}

void UnboundView::setBand(int col, const QString &band)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_header->setBand(col, band);
}

QString UnboundView::band(int col) const
{
    return m_header->band(col);
}

void UnboundView::setHeader(int col)
{
    const Column &c = m_columns.at(col);
    auto *item = new QTableWidgetItem(c.caption);
    item->setTextAlignment(c.headerAlign | Qt::AlignVCenter);
    setHorizontalHeaderItem(col, item);
}

// clearContents drops the old cells but keeps the headers, so no value of an earlier fill survives
// in a reused row. A negative count becomes 0.
void UnboundView::setRecordCount(int count)
{
    clearContents();
    setRowCount(qMax(0, count));
}

void UnboundView::setText(int record, int col, const QString &text)
{
    if (record < 0 || record >= rowCount() || col < 0 || col >= m_columns.size())
        return;
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const Kind kind = m_columns.at(col).kind;
    item->setTextAlignment((kind == Kind::Amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one it replaces.
    setItem(record, col, item);
}

void UnboundView::setAmount(int record, int col, double value)
{
    // The column is checked here because its format is read before setText can check it; the
    // record is left to setText.
    if (col < 0 || col >= m_columns.size())
        return;
    setText(record, col, framework::areas::formatNumber(value, m_columns.at(col).format));
}

void UnboundView::setCheck(int record, int col, bool checked)
{
    if (record < 0 || record >= rowCount() || col < 0 || col >= m_columns.size())
        return;
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    setItem(record, col, item);
}

QString UnboundView::text(int record, int col) const
{
    const QTableWidgetItem *it = item(record, col);
    // A cell that was never set has no item and reads as empty text.
    return it ? it->text() : QString();
}

bool UnboundView::checked(int record, int col) const
{
    const QTableWidgetItem *it = item(record, col);
    return it && it->checkState() == Qt::Checked;
}

void UnboundView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && rowCount() > 0 &&
        columnCount() > 0) {
        int row = qMax(0, currentRow());
        // Moves one cell to the right and wraps to the next row: with 8 columns, column 7 of row 0
        // leads to column 0 of row 1. In the last row it returns to that row's first cell. Without
        // a current cell both indexes are -1, which leads to row 0, column 0.
        int col = currentColumn() + 1;
        if (col >= columnCount()) {
            col = 0;
            row = qMin(row + 1, rowCount() - 1);
        }
        setCurrentCell(row, col);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace shell
