/*
 * Feeds Qt views from column-wise vectors of shown cells and check boxes, and keeps a separate
 * array of typed values that the cell writers leave alone. A dataset fill goes through loadRows(),
 * which writes both copies without signals, so the caller first makes room and opens a reset or an
 * insertion around it. Colours and read-only marks sit in hashes under a packed column and row
 * number, so row insertions and removals have to shift them too. Edits from a view arrive in
 * setData() and go to a hook if one is installed, or else into the cell.
 */
#include "gridmodel.h"

#include "griddisplay.h"

#include "framework/areas/areastatements.h"
#include "framework/logging.h"
#include "platform/check.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace framework::grid {

namespace {

const std::vector<QVariant> kNoColumn;

// Moves the marks of the rows from `from` on by `by` rows; marks of removed rows go.
template <typename T> void shiftMarks(QHash<quint64, T> &marks, int from, int by, int removedUpTo)
{
    if (marks.isEmpty())
        return;
    // Shifted keys can equal keys not yet visited, so the result is built in a second hash. An
    // insertion passes removedUpTo equal to from, and no mark drops out. Removing 2 rows at 3
    // passes from 3, by -2 and removedUpTo 5: the mark of row 4 matches neither branch and goes,
    // that of row 5 moves to 3.
    QHash<quint64, T> moved;
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        const int col = int(it.key() >> 32);
        const int row = int(quint32(it.key()));
        if (row < from) {
            moved.insert(it.key(), it.value());
        } else if (row >= removedUpTo) {
            const quint64 k = (quint64(quint32(col)) << 32) | quint32(row + by);
            moved.insert(k, it.value());
        }
    }
    marks = std::move(moved);
}

// A cell's mark is kept only while it differs from a plain cell's.
template <typename T> void setMark(QHash<quint64, T> &marks, quint64 cell, T mark, T plain)
{
    if (mark == plain)
        marks.remove(cell);
    else
        marks.insert(cell, mark);
}

} // namespace

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() = default;

// The columns are counted once here; m_cols and the vectors keep that size until the next call, so
// a change in the number of columns needs a new call.
void GridModel::setColumns(const TkcGridColAttrs *columns)
{
    beginResetModel();
    m_columns = columns;
    m_cols = columns ? columns->count() : 0;
    m_rows = m_cols > 0 ? 1 : 0;
    m_cells.assign(size_t(m_cols), std::vector<QString>(size_t(m_rows)));
    m_checks.assign(size_t(m_cols), std::vector<bool>(size_t(m_rows), false));
    m_colors.clear();
    m_readOnly.clear();
    m_hasText = false;
    m_text.clear();
    endResetModel();
}

const TkcGridColAttr *GridModel::column(int col) const
{
    if (!m_columns || col < 0 || col >= m_columns->count())
        return nullptr;
    return m_columns->itemAt(col);
}

bool GridModel::rowBlank(int row) const
{
    for (const auto &cells : m_cells) {
        if (!cells[size_t(row)].isEmpty())
            return false;
    }
    return true;
}

// ---- Qt's model ----

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    const int col = index.column();
    const int row = index.row();
    if (!validCell(col, row))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        // A check-box cell shows its box, not its Y or N.
        if (m_checks[size_t(col)][size_t(row)])
            return QString();
        const TkcGridColAttr *attr = column(col);
        const QString &cell = m_cells[size_t(col)][size_t(row)];
        // The one row of an empty grid holds no record: it shows nothing, not zeros.
        // A text array of one row whose cells are all empty is such a row too.
        const bool record = m_rows > 1 || (m_hasText && textRows() > 0 && !rowBlank(0));
        // An empty cell passes through displayText() only in a record's row, a filled one in
        // either case. The hook then gets the formatted text, not the stored one.
        const QString shown = attr && (record || !cell.isEmpty()) ? displayText(*attr, cell) : cell;
        return shownText ? shownText(col, row, shown) : shown;
    }
    case Qt::EditRole:
        return m_cells[size_t(col)][size_t(row)];
    case Qt::CheckStateRole:
        if (!m_checks[size_t(col)][size_t(row)])
            return QVariant();
        // Only the exact text Y counts as checked; an empty cell or another text shows an
        // unchecked box.
        return m_cells[size_t(col)][size_t(row)] == u"Y"_s ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        const TkcGridColAttr *attr = column(col);
        return QVariant::fromValue(attr ? cellAlignment(*attr) : Qt::Alignment(Qt::AlignCenter));
    }
    case CellColorRole: {
        const auto it = m_colors.constFind(key(col, row));
        return it == m_colors.cend() ? QVariant() : QVariant::fromValue(it.value());
    }
    case TextArrayRole:
        return text(col, row);
    default:
        return QVariant();
    }
}

// With a hook installed the model stores nothing itself and returns true whatever the hook did
// with the value. Without one, the cell alone changes and the text array keeps its old value.
bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int col = index.column();
    const int row = index.row();
    if (!validCell(col, row))
        return false;
    if (role == Qt::EditRole) {
        if (onEditText)
            onEditText(col, row, value.toString());
        else
            setCell(col, row, value.toString());
        return true;
    }
    if (role == Qt::CheckStateRole && m_checks[size_t(col)][size_t(row)]) {
        const bool checked = value.toInt() == Qt::Checked;
        if (onCheckBox)
            onCheckBox(col, row, checked);
        else
            setCell(col, row, checked ? u"Y"_s : u"N"_s);
        return true;
    }
    return false;
}

// A cell with a check box is offered as checkable but not as editable, so that no text editor
// opens over the box.
Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    const int col = index.column();
    const int row = index.row();
    if (!validCell(col, row))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TkcGridColAttr *attr = column(col);
    const bool editable = m_editable && attr && attr->Visible && !attr->ReadOnly && !cellReadOnly(col, row);
    if (!editable)
        return f;
    if (m_checks[size_t(col)][size_t(row)])
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const TkcGridColAttr *attr = column(section);
        if (!attr)
            return QVariant();
        if (role == Qt::DisplayRole)
            return attr->Title;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return QVariant();
    }
    if (role == Qt::DisplayRole)
        return section + 1;
    return QVariant();
}

bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && canFetch && canFetch();
}

void GridModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid() && fetch)
        fetch();
}

// ---- Cells ----

void GridModel::setRows(int rows)
{
    // Going through the insert and remove calls, rather than resizing, tells the views which rows
    // came or went and keeps the marks in step. The text array keeps its length.
    rows = qMax(0, rows);
    if (rows > m_rows)
        insertCellRows(m_rows, rows - m_rows);
    else if (rows < m_rows)
        removeCellRows(rows, m_rows - rows);
}

// Sends no signals, because the views reread everything when endBulk() ends the reset. The text
// array is left for the caller to size.
void GridModel::resetRows(int rows)
{
    PARVEX_CHECK(m_inBulk, return );
    m_rows = qMax(0, rows);
    m_cells.assign(size_t(m_cols), std::vector<QString>(size_t(m_rows)));
    m_checks.assign(size_t(m_cols), std::vector<bool>(size_t(m_rows), false));
    m_colors.clear();
    m_readOnly.clear();
}

// Position m_rows appends. The begin call has to come before the vectors change, and m_rows has to
// be raised before the end call, as views may ask for rowCount() when it signals. The typed values
// need insertTextRows().
void GridModel::insertCellRows(int at, int count)
{
    PARVEX_CHECK(at >= 0 && at <= m_rows, return );
    if (count <= 0)
        return;
    beginInsertRows(QModelIndex(), at, at + count - 1);
    for (int c = 0; c < m_cols; ++c) {
        auto &cells = m_cells[size_t(c)];
        cells.insert(cells.begin() + at, size_t(count), QString());
        auto &checks = m_checks[size_t(c)];
        checks.insert(checks.begin() + at, size_t(count), false);
    }
    shiftMarks(m_colors, at, count, at);
    shiftMarks(m_readOnly, at, count, at);
    m_rows += count;
    endInsertRows();
}

// Qt takes the last row inclusively, the vectors an end past it: 2 rows at 3 are announced as 3 to
// 4 and erased up to 5.
void GridModel::removeCellRows(int at, int count)
{
    PARVEX_CHECK(at >= 0 && count >= 0 && at + count <= m_rows, return );
    if (count == 0)
        return;
    beginRemoveRows(QModelIndex(), at, at + count - 1);
    for (int c = 0; c < m_cols; ++c) {
        auto &cells = m_cells[size_t(c)];
        cells.erase(cells.begin() + at, cells.begin() + at + count);
        auto &checks = m_checks[size_t(c)];
        checks.erase(checks.begin() + at, checks.begin() + at + count);
    }
    shiftMarks(m_colors, at, -count, at + count);
    shiftMarks(m_readOnly, at, -count, at + count);
    m_rows -= count;
    endRemoveRows();
}

void GridModel::clearCells()
{
    for (int c = 0; c < m_cols; ++c) {
        std::fill(m_cells[size_t(c)].begin(), m_cells[size_t(c)].end(), QString());
        std::fill(m_checks[size_t(c)].begin(), m_checks[size_t(c)].end(), false);
    }
    m_colors.clear();
    m_readOnly.clear();
    cellsChanged(0, m_rows - 1);
}

void GridModel::clearRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    for (int c = 0; c < m_cols; ++c) {
        m_cells[size_t(c)][size_t(row)].clear();
        m_checks[size_t(c)][size_t(row)] = false;
        m_colors.remove(key(c, row));
    }
    cellsChanged(row, row);
}

QString GridModel::cell(int col, int row) const
{
    return validCell(col, row) ? m_cells[size_t(col)][size_t(row)] : QString();
}

// Changes only the shown text, not the typed value beside it. An equal text returns early, so the
// views get no needless repaint.
void GridModel::setCell(int col, int row, const QString &text)
{
    if (!validCell(col, row))
        return;
    QString &c = m_cells[size_t(col)][size_t(row)];
    if (c == text)
        return;
    c = text;
    // Inside a bulk reset the views learn everything from the reset.
    if (m_inBulk)
        return;
    cellChanged(col, row);
}

bool GridModel::hasCheckBox(int col, int row) const
{
    return validCell(col, row) && m_checks[size_t(col)][size_t(row)];
}

void GridModel::setCheckBox(int col, int row, bool on)
{
    if (!validCell(col, row) || m_checks[size_t(col)][size_t(row)] == on)
        return;
    m_checks[size_t(col)][size_t(row)] = on;
    cellChanged(col, row);
}

TColor GridModel::cellColor(int col, int row) const
{
    return m_colors.value(key(col, row), clNone);
}

void GridModel::setCellColor(int col, int row, TColor color)
{
    if (!validCell(col, row))
        return;
    setMark(m_colors, key(col, row), color, clNone);
    cellChanged(col, row);
}

bool GridModel::cellReadOnly(int col, int row) const
{
    return m_readOnly.value(key(col, row), false);
}

// No signal is sent; flags() reads the mark anew when a view asks whether the cell can be edited.
void GridModel::setCellReadOnly(int col, int row, bool readOnly)
{
    if (!validCell(col, row))
        return;
    setMark(m_readOnly, key(col, row), readOnly, false);
}

void GridModel::cellChanged(int col, int row)
{
    // Qt's index() takes the row first, while the cell methods of this class take the column
    // first.
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

void GridModel::cellsChanged(int firstRow, int lastRow)
{
    if (m_cols == 0 || firstRow > lastRow || m_rows == 0)
        return;
    emit dataChanged(index(firstRow, 0), index(lastRow, m_cols - 1));
}

// ---- Text array ----

int GridModel::textRows() const
{
    return textRows(0);
}

int GridModel::textRows(int col) const
{
    if (!m_hasText || col < 0 || col >= int(m_text.size()))
        return 0;
    return int(m_text[size_t(col)].size());
}

// Replaces an earlier array together with its values. With 0 rows the array exists but has no
// entries, which hasTextArray() still reports as true.
void GridModel::createTextArray(int rows)
{
    m_text.assign(size_t(m_cols), std::vector<QVariant>(size_t(qMax(0, rows))));
    m_hasText = true;
}

void GridModel::discardTextArray()
{
    m_text.clear();
    m_hasText = false;
}

void GridModel::resizeTextArray(int rows)
{
    if (!m_hasText)
        return;
    for (auto &column : m_text)
        column.resize(size_t(qMax(0, rows)));
}

// Creates the array when there is none, whereas resizing, inserting and removing do nothing
// without one.
void GridModel::growTextArray(int rows)
{
    if (!m_hasText)
        createTextArray(0);
    for (auto &column : m_text) {
        if (int(column.size()) < rows)
            column.resize(size_t(rows));
    }
}

// A position past the end is pulled back to it, with no gap filled in: with 3 entries, inserting 2
// at row 7 puts them at rows 3 and 4. Call growTextArray() first if the position has to hold.
void GridModel::insertTextRows(int at, int count)
{
    if (!m_hasText || count <= 0)
        return;
    for (auto &column : m_text) {
        const size_t pos = size_t(qBound(0, at, int(column.size())));
        column.insert(column.begin() + qsizetype(pos), size_t(count), QVariant());
    }
}

void GridModel::removeTextRow(int row)
{
    if (!m_hasText)
        return;
    for (auto &column : m_text) {
        if (row >= 0 && row < int(column.size()))
            column.erase(column.begin() + row);
    }
}

QVariant GridModel::text(int col, int row) const
{
    if (!m_hasText || col < 0 || col >= int(m_text.size()))
        return QVariant();
    const auto &column = m_text[size_t(col)];
    return row >= 0 && row < int(column.size()) ? column[size_t(row)] : QVariant();
}

// The copy made here is a temporary, which selects the overload that moves; passing value itself
// on would call this method again without end.
bool GridModel::setText(int col, int row, const QVariant &value)
{
    return setText(col, row, QVariant(value));
}

// False means that nothing was written or moved from: the array does not grow here, so the row
// must exist first. The shown cell needs its own setCell().
bool GridModel::setText(int col, int row, QVariant &&value)
{
    if (!m_hasText || col < 0 || col >= int(m_text.size()))
        return false;
    auto &column = m_text[size_t(col)];
    if (row < 0 || row >= int(column.size()))
        return false;
    column[size_t(row)] = std::move(value);
    return true;
}

const std::vector<QVariant> &GridModel::textColumn(int col) const
{
    if (!m_hasText || col < 0 || col >= int(m_text.size()))
        return kNoColumn;
    return m_text[size_t(col)];
}

// ---- Loading ----

QString GridModel::displayOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return framework::areas::numberText(value.toDouble());
    case QMetaType::UnknownType:
        return QString();
    default:
        return value.toString();
    }
}

// Passes over the whole dataset once per loaded column and leaves it on its first record. The rows
// have to exist in both copies beforehand: 20 records from row 50 on need 70 rows.
void GridModel::loadRows(TXDataset &qry, int first, LoadKind kind)
{
    const int n = qry.RecordCount();
    PARVEX_CHECK(m_hasText && first >= 0 && first + n <= m_rows && first + n <= textRows(), return );

    // The dataset column of each grid column, matched by exact name.
    std::vector<int> fieldOf(size_t(m_cols), -1);
    // The -1 stays for a column without a matching field, which then loads as 0, N or an empty
    // text, depending on its type. Of several fields with the same name the first is taken.
    for (int c = 0; c < m_cols; ++c) {
        const TkcGridColAttr *attr = column(c);
        for (int f = 0; attr && f < qry.FieldCount(); ++f) {
            if (qry.FieldNameAt(f) == attr->FieldName) {
                fieldOf[size_t(c)] = f;
                break;
            }
        }
    }

    for (int c = 0; c < m_cols; ++c) {
        const TkcGridColAttr *attr = column(c);
        auto &cells = m_cells[size_t(c)];
        auto &checks = m_checks[size_t(c)];
        auto &text = m_text[size_t(c)];
        const int f = fieldOf[size_t(c)];
        // Blobs are not read into the grid; their cells and typed values stay as they are.
        if (attr->DataType == dttBlob && attr->InputType != itAutoRowCount)
            continue;
        int q = 0;
        for (qry.First(); !qry.Eof(); qry.Next(), ++q) {
            const size_t r = size_t(first + q);
            if (attr->InputType == itAutoRowCount) {
                // The count starts at 1 in each call, whatever first is; GridPager::fetchMore()
                // sets running numbers for its further pages.
                text[r] = q + 1;
                cells[r] = QString::number(q + 1);
                continue;
            }
            switch (attr->DataType) {
            case dttNumeric: {
                const double v = f < 0 ? 0.0 : qry.Fields(f).AsFloat();
                text[r] = v;
                cells[r] = framework::areas::numberText(v);
                break;
            }
            case dttBool: {
                QString v = f < 0 ? QString() : qry.Fields(f).AsString();
                // For a text such as X, a first load writes N, while an appended page keeps X,
                // which shows as unchecked all the same. An empty text becomes N in both.
                if (kind == LoadKind::First ? v != u"Y"_s : v.isEmpty())
                    v = u"N"_s;
                text[r] = v;
                cells[r] = v;
                checks[r] = true;
                break;
            }
            default: {
                const QString v = f < 0 ? QString(u""_s) : qry.Fields(f).AsString();
                text[r] = v;
                cells[r] = v;
                break;
            }
            }
        }
    }
    qry.First();
}

// Does the work of insertCellRows() without calling it, because that would end the insertion at
// once, while here it stays open for loadRows(). Until endInsertBlock() is called, the insertion
// is unfinished for the views and a second block does not pass the check.
void GridModel::beginInsertBlock(int at, int count)
{
    PARVEX_CHECK(!m_inserting && count > 0 && at >= 0 && at <= m_rows, return );
    m_inserting = true;
    beginInsertRows(QModelIndex(), at, at + count - 1);
    for (int c = 0; c < m_cols; ++c) {
        auto &cells = m_cells[size_t(c)];
        cells.insert(cells.begin() + at, size_t(count), QString());
        auto &checks = m_checks[size_t(c)];
        checks.insert(checks.begin() + at, size_t(count), false);
    }
    shiftMarks(m_colors, at, count, at);
    shiftMarks(m_readOnly, at, count, at);
    m_rows += count;
    if (!m_hasText)
        createTextArray(0);
    // The shown grid can have more rows than the text array. With 3 entries and a block of 2 at
    // row 5, the array first grows to 5, so that the new entries land on rows 5 and 6 like the
    // shown ones.
    growTextArray(at);
    insertTextRows(at, count);
}

void GridModel::endInsertBlock()
{
    PARVEX_CHECK(m_inserting, return );
    m_inserting = false;
    endInsertRows();
}

// Needs each of the rows 0 to n - 1 exactly once in order, since entries are moved out and a
// repeated one could be found emptied. Order 2, 0, 1 turns A, B, C into C, A, B. Rows from n on
// stay in place, as do the colours and read-only marks.
void GridModel::permuteRows(const std::vector<int> &order, int fromCol)
{
    const int n = int(order.size());
    for (int c = qMax(0, fromCol); c < m_cols; ++c) {
        // The two copies are tested separately, as either can have fewer rows than the order; a
        // shorter one is left as it is.
        if (m_hasText && int(m_text[size_t(c)].size()) >= n) {
            auto &text = m_text[size_t(c)];
            std::vector<QVariant> moved(static_cast<size_t>(n));
            for (int k = 0; k < n; ++k)
                moved[size_t(k)] = std::move(text[size_t(order[size_t(k)])]);
            std::move(moved.begin(), moved.end(), text.begin());
        }
        if (m_rows >= n) {
            auto &cells = m_cells[size_t(c)];
            auto &checks = m_checks[size_t(c)];
            std::vector<QString> movedCells(static_cast<size_t>(n));
            std::vector<bool> movedChecks(static_cast<size_t>(n));
            for (int k = 0; k < n; ++k) {
                movedCells[size_t(k)] = std::move(cells[size_t(order[size_t(k)])]);
                movedChecks[size_t(k)] = checks[size_t(order[size_t(k)])];
            }
            std::move(movedCells.begin(), movedCells.end(), cells.begin());
            std::copy(movedChecks.begin(), movedChecks.end(), checks.begin());
        }
    }
}

} // namespace framework::grid
