// TktGrid for the user's hands and eyes: keys, the popups of a column, the
// cell editors, colours, title-click sorting and copying to the clipboard.

#include "framework/tkcnavigator.h"
#include "griddelegate.h"
#include "griddisplay.h"
#include "gridmodel.h"
#include "gridpopuphook.h"
#include "gridselectionmodel.h"
#include "tktgrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;
using framework::grid::CellEditor;

namespace {

// The picture of a popup cell's button: three dots.
QIcon ellipsisIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int x : {3, 7, 11})
        p.drawRect(x, 11, 2, 2);
    return QIcon(pixmap);
}

} // namespace

// ---- Keys ----

bool TktGrid::keyDropped(const QKeyEvent *event) const
{
    // True for Left on the first shown column and Right on the last one, where the cursor has no
    // column left to go to. A grid that selects whole rows drops neither key.
    if (!FCustomGrid || selectionBehavior() == SelectRows)
        return false;
    const int col = m_curCol - 1;
    if (event->key() == Qt::Key_Left)
        return col == DisplayFirstCol();
    if (event->key() == Qt::Key_Right)
        return col == VisibleLastCol();
    return false;
}

void TktGrid::keyHandled(const QKeyEvent *event)
{
    if (!FCustomGrid || event->key() == Qt::Key_Control)
        return;
    // F1 counts only without modifiers, while the copy test asks just for Ctrl among them, so
    // Ctrl+Shift+C copies too.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier)
        CallPopup(u"F1"_s);
    else if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier))
        CopyToClipboardAllData();
}

// ---- Popups ----

void TktGrid::CallPopup(const QString &akeystate)
{
    const TEntryType e = FGridAttr.EntryType;
    if (!FCustomGrid || e == etOutBatch || e == etOutARec || hasWorkArea() || m_curRow < 1 ||
        FGridColAttrs.count() == 0)
        return;
    const int col = m_curCol - 1;
    const int row = m_curRow;
    const TkcGridColAttr *attr = colAttr(col);
    // A popup column without a popup of the framework's is the screen's own.
    if (attr && attr->InputType == itPopup && attr->PopupType == ptNone && OnEllipsClick) {
        screenPopup(col, row);
        return;
    }
    // Only the calendar can do without a Query.
    if (!attr || (attr->PopupType != ptCalendar && attr->Query.trimmed().isEmpty()))
        return;
    const QString title =
        attr->JoinTable == u"J104"_s ? u"J104-"_s + attr->JoinCritiriaValue : attr->JoinTable;
    if (attr->InputType != itPopup)
        return;
    m_delegate->closeOpenEditor();
    QObject *db = FNavigator ? FNavigator->DataSource() : nullptr;
    const GridPopupOpeners &open = gridPopupOpeners();
    switch (attr->PopupType) {
    case ptDefault: {
        QString name;
        QString code = m_model->cell(col, row - 1);
        if (open.defaultPopup && open.defaultPopup(db, attr->Query, this, title, name, code)) {
            // The name goes into the column right after the code, so a ptDefault column needs its
            // name column as its direct neighbour.
            SetEditText(col, row, code);
            SetEditText(col + 1, row, name);
        }
        break;
    }
    case ptCustom: {
        // Slot 0 is the value for this column; each later slot pairs a value with the field name
        // of the column it goes to. The values end at the first invalid one: with slots 0, 1 and 3
        // filled, slot 3 is not written.
        QVariantList values(10), fieldNames(10);
        if (open.customPopup && open.customPopup(db, attr->Query, this, title, values, fieldNames)) {
            SetCellOfTextArray(values.at(0), col, row - 1);
            SetEditText(col, row, values.at(0).toString());
            for (int k = 1; k < values.size() && values.at(k).isValid(); ++k) {
                // FindCi gives -1 for a field without a column here; such a value is skipped.
                const int target = FindCi(fieldNames.at(k).toString());
                if (target >= 0)
                    SetEditText(target, row, values.at(k).toString());
            }
        }
        break;
    }
    case ptCalendar:
        // Another key state opens no calendar, yet the cell editor still opens again below.
        if (akeystate == u"F1"_s) {
            QString text = m_model->cell(col, row - 1);
            if (PopupCalendarForCell(text))
                SetEditText(col, row, text);
        }
        break;
    // Reached only when the screen has given no OnEllipsClick; with a handler the method has
    // returned above.
    case ptNone:
        break;
    }
    setFocus(Qt::OtherFocusReason);
    const QModelIndex current = m_model->index(row - 1, col);
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable))
        QAbstractItemView::edit(current);
}

bool TktGrid::PopupCalendarForCell(QString &text)
{
    const GridPopupOpeners &open = gridPopupOpeners();
    return open.calendar && open.calendar(this, text);
}

void TktGrid::screenPopup(int col, int row)
{
    // The editor closes while the screen's popup runs (its text is in the
    // cell already) and opens again on what the popup left in the cell.
    m_delegate->closeOpenEditor();
    // Calling an empty std::function throws; both callers test OnEllipsClick first.
    OnEllipsClick(this, col, row);
    setFocus(Qt::OtherFocusReason);
    // The position is read afresh, since the handler may have moved the cursor; CallPopup instead
    // goes back to the cell it started from.
    const QModelIndex current = m_model->index(m_curRow - 1, m_curCol - 1);
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable))
        QAbstractItemView::edit(current);
}

void TktGrid::ellipsisClicked(int col, int row)
{
    // The button gives the screen's handler precedence over any popup of the column, while
    // CallPopup turns to it for ptNone only.
    if (OnEllipsClick) {
        screenPopup(col, row);
        return;
    }
    // The key state has to be F1, or a calendar column would open nothing.
    CallPopup(u"F1"_s);
    // CallPopup may have closed the editor and opened another, so it is fetched only now; it takes
    // the cell's text to show what was chosen.
    if (QLineEdit *editor = m_delegate->openEditor())
        editor->setText(m_model->cell(m_curCol - 1, m_curRow - 1));
}

// ---- Editors ----

QLineEdit *TktGrid::createCellEditor(QWidget *parent, int col)
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    const TkcGridColAttr *attr = colAttr(col);
    if (!attr)
        return editor;
    editor->setMaxLength(framework::grid::editorMaxLength(attr->Length) > 0
                             ? framework::grid::editorMaxLength(attr->Length)
                             : 32767);
    switch (framework::grid::cellEditor(*attr)) {
    case CellEditor::EditBtn: {
        QAction *button = editor->addAction(ellipsisIcon(), QLineEdit::TrailingPosition);
        button->setObjectName(u"EllipsButton"_s);
        // The column is fixed when the editor is made, the row is read at the click.
        connect(button, &QAction::triggered, this, [this, col] { ellipsisClicked(col, m_curRow); });
        break;
    }
    case CellEditor::Numeric:
        // The validator matches the whole text: -1,234 and a lone minus pass, 1.5 does not. Commas
        // may stand anywhere.
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(u"-?[0-9,]*"_s), editor));
        break;
    case CellEditor::Float:
        editor->setValidator(
            new QRegularExpressionValidator(QRegularExpression(u"-?[0-9,]*\\.?[0-9]*"_s), editor));
        break;
    case CellEditor::Normal:
    case CellEditor::CheckBox:
        break;
    }
    // Runs last, so a screen's set-up can override the length and the validator given above.
    if (m_editorSetup)
        m_editorSetup(col, editor);
    return editor;
}

// ---- Colours ----

std::optional<TColor> TktGrid::cellFill(int col, int row) const
{
    const TkcGridColAttr *attr = colAttr(col);
    if (!FCustomGrid || !attr)
        return std::nullopt;
    // Later rules win over earlier ones: the column's BackColor, then FOddColor, then a colour
    // from OnCellLoaded.
    std::optional<TColor> fill;
    if (attr->BackColor != clNone)
        fill = attr->BackColor;
    // Grid row row + 1 is even; the row-number column stays as it is.
    const bool fixedCol = col == 0 && firstColIsRowNumber();
    if (FOddColor != clNone && (row + 1) % 2 == 0 && !fixedCol)
        fill = FOddColor;
    if (OnCellLoaded) {
        QVariant value;
        // The handler gets a 0-based column but a 1-based data row, as CurrentDataRow() counts.
        OnCellLoaded(const_cast<TktGrid *>(this), col, row + 1, value);
        if (value.isValid() && !value.toString().isEmpty())
            fill = value.value<TColor>();
    }
    return fill;
}

// ---- Sorting and selecting by the titles ----

void TktGrid::titleClicked(int section)
{
    if (!FCustomGrid)
        return;
    if (section == 0) {
        // The top-left title cell of a list selects every cell; the first column never sorts.
        if (isReadOnlyKind() && FRecordCount > 0 && Rows() > 0)
            m_selection->select(
                QItemSelection(m_model->index(0, 0), m_model->index(Rows() - 1, ColCount() - 1)),
                QItemSelectionModel::Select);
        return;
    }
    const TkcGridColAttr *attr = colAttr(section);
    const int n = qMin(Rows(), m_model->textRows());
    if (!ColSorted || !attr || n < 2)
        return;
    // Another click on the same title turns the order round, a different title starts ascending.
    // First clicks on columns 3, 3 and 4 give ascending, descending, ascending.
    m_sortAscending = section == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = section;
    std::vector<QString> cells;
    cells.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        cells.push_back(m_model->cell(section, r));
    const std::vector<int> order =
        framework::grid::sortedOrder(cells, framework::grid::sortFormat(*attr), m_sortAscending);
    m_model->beginLayout();
    m_model->permuteRows(order, 0);
    m_model->endLayout();
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(section, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Has to follow the permutation, because it reads each value from the cell at its new row.
    RebuildTextArrayFromCells();
    // Another record may now stand at the current row, so the work area is loaded from it again.
    if (hasWorkArea() && FGridAttr.EntryType == etOutARec)
        MoveToWorkR(m_curRow);
}

void TktGrid::RebuildTextArrayFromCells()
{
    const int n = qMin(Rows(), m_model->textRows());
    setUpdatesEnabled(false);
    for (int c = 0; c < ColCount(); ++c) {
        const TkcGridColAttr *attr = colAttr(c);
        if (!attr || attr->DataType == dttBlob)
            continue;
        for (int k = 0; k < n; ++k) {
            m_model->setText(c, k, framework::grid::valueFromCell(*attr, m_model->cell(c, k), k));
            // Row numbers belong to the position, not to the record: whatever is sorted to row 0
            // shows 1.
            if (attr->InputType == itAutoRowCount)
                m_model->setCell(c, k, QString::number(k + 1));
        }
    }
    // The saved copy of the current row may now belong to a different record; -1 marks it as taken
    // from no row.
    m_currentRowOf = -1;
    setUpdatesEnabled(true);
}

// ---- Clipboard ----

void TktGrid::CopyToClipboardAllData()
{
    QStringList titles;
    QList<bool> checks;
    QList<int> columns;
    // The three lists grow together, so one index means the same column in each. Hidden columns
    // are left out; a column without an attribute stays, with an empty title.
    for (int c = 0; c < ColCount(); ++c) {
        const TkcGridColAttr *attr = colAttr(c);
        if (attr && !attr->Visible)
            continue;
        columns << c;
        titles << (attr ? attr->Title : QString());
        checks << (attr && attr->DataType == dttBool);
    }
    QList<QStringList> rows;
    for (int r = 0; r < Rows(); ++r) {
        // One selected cell is enough to copy the whole row.
        if (!m_selection->rowIntersectsSelection(r, QModelIndex()))
            continue;
        QStringList cells;
        for (int c : columns)
            cells << (m_model->shownText ? m_model->shownText(c, r, m_model->cell(c, r))
                                         : m_model->cell(c, r));
        rows << cells;
    }
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(framework::grid::clipboardText(titles, rows, checks));
}
