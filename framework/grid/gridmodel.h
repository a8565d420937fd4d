#pragma once

#include "framework/areas/tkcgridcolattrs.h"
#include "framework/tcolor.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPoint>

#include <functional>
#include <vector>

class TXDataset;

namespace framework::grid {

// Roles beyond Qt's that the grid's view reads.
enum GridRole : int {
    CellColorRole = Qt::UserRole + 1, // TColor a screen gave the cell; none when unset
    TextArrayRole,                    // the typed value beside the cell
};

// How rows arrive from a dataset: the first load of a grid, or a further page.
enum class LoadKind : quint8 { First, Append };

// The rows of a grid (TktGrid) in two copies: the cells it shows (text, check
// boxes, colours) and, beside them, the typed text array TextArray[column][data
// row] that statements and screens read. Both are addressed by 0-based data
// row; the grid shows data row r as grid row r + 1 under its title row.
//
// The two copies usually hold the same rows, but need not: an entry grid shows
// its next entry row before the text array has an entry for it, and a cleared
// grid shows one empty row without any text array. Writes outside the text
// array change nothing and reads there give an invalid QVariant (Unassigned).
//
// The model holds no editing rules: edits from the view go to the hooks the
// grid installs (onEditText, onCheckBox), which run the grid's edit cycle.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    // The grid's own column attributes (not owned); resets the model to one
    // empty row and no text array.
    void setColumns(const TkcGridColAttrs *columns);
    // The attribute of 0-based column col, or null.
    const TkcGridColAttr *column(int col) const;
    // Cells may be edited at all (an editing grid); each cell further by its
    // column's Visible and ReadOnly and its own read-only mark.
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }

    // ---- Qt's model ----
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // A text typed into a cell (col, data row); without it the cell takes it.
    std::function<void(int col, int row, const QString &text)> onEditText;
    // A check box clicked to the state given.
    std::function<void(int col, int row, bool checked)> onCheckBox;
    // What a cell shows in place of its text (a masked number); the editor and
    // the text array keep the text. Without it the cell shows its text.
    std::function<QString(int col, int row, const QString &text)> shownText;
    // Rows that can still be fetched when the view reaches the last row.
    std::function<bool()> canFetch;
    std::function<void()> fetch;

    // ---- Cells ----
    int rows() const { return m_rows; }
    // Grows or shrinks the shown rows at the bottom; new rows are empty.
    void setRows(int rows);
    void insertCellRows(int at, int count);
    void removeCellRows(int at, int count);
    // Every cell empty, without check boxes, colours or read-only marks.
    void clearCells();
    void clearRow(int row);
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    bool hasCheckBox(int col, int row) const;
    void setCheckBox(int col, int row, bool on);
    TColor cellColor(int col, int row) const;
    void setCellColor(int col, int row, TColor color);
    bool cellReadOnly(int col, int row) const;
    void setCellReadOnly(int col, int row, bool readOnly);
    bool validCell(int col, int row) const { return col >= 0 && col < m_cols && row >= 0 && row < m_rows; }

    // ---- Text array ----
    bool hasTextArray() const { return m_hasText; }
    int textColumns() const { return m_hasText ? int(m_text.size()) : 0; }
    // Entries of the first column; 0 without a text array.
    int textRows() const;
    int textRows(int col) const;
    // Every column gets rows Unassigned entries.
    void createTextArray(int rows);
    void discardTextArray();
    // Cuts every column to rows entries, or grows it with Unassigned ones.
    void resizeTextArray(int rows);
    // Grows the columns shorter than rows; longer ones stay.
    void growTextArray(int rows);
    void insertTextRows(int at, int count);
    void removeTextRow(int row);
    QVariant text(int col, int row) const;
    bool setText(int col, int row, const QVariant &value);
    // The same, the value moved in: a bulk fill of texts copies each text once less.
    bool setText(int col, int row, QVariant &&value);
    // One column's entries, in row order.
    const std::vector<QVariant> &textColumn(int col) const;

    // ---- Loading ----
    // Writes every row of the open dataset into the cells and the text array
    // from data row first on; both must have room. Fields are matched to the
    // columns by their exact name. Emits no signal: call it inside a reset
    // or between beginInsertBlock() and endInsertBlock().
    void loadRows(TXDataset &qry, int first, LoadKind kind);
    // Inserts count empty shown rows and text rows at data row at, as one
    // insertion; loadRows() fills them before endInsertBlock().
    void beginInsertBlock(int at, int count);
    void endInsertBlock();
    // A reset: between them resetRows() replaces every shown row at once, and
    // cell writes send no signal of their own.
    void beginBulk()
    {
        beginResetModel();
        m_inBulk = true;
    }
    void endBulk()
    {
        m_inBulk = false;
        endResetModel();
    }
    // rows empty shown rows, without signals (inside beginBulk() only).
    void resetRows(int rows);

    // Puts the rows in the order given (order[k]: the row that becomes row k),
    // in the text array and the cells, from column fromCol on (between
    // beginLayout() and endLayout(): the cursor keeps its position).
    void permuteRows(const std::vector<int> &order, int fromCol);
    void beginLayout() { emit layoutAboutToBeChanged(); }
    void endLayout() { emit layoutChanged(); }

    // The text a value shows in a cell: numbers in their shortest form.
    static QString displayOf(const QVariant &value);

private:
    void cellChanged(int col, int row);
    void cellsChanged(int firstRow, int lastRow);
    // Every shown text of the row is empty.
    bool rowBlank(int row) const;
    static quint64 key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }

    const TkcGridColAttrs *m_columns = nullptr;
    int m_cols = 0;
    int m_rows = 0;
    bool m_editable = false;
    // Column-major: m_cells[col][row].
    std::vector<std::vector<QString>> m_cells;
    std::vector<std::vector<bool>> m_checks;
    QHash<quint64, TColor> m_colors;
    QHash<quint64, bool> m_readOnly;
    bool m_hasText = false;
    std::vector<std::vector<QVariant>> m_text;
    bool m_inserting = false;
    bool m_inBulk = false;
};

} // namespace framework::grid
