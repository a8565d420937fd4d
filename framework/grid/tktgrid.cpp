/*
 * Runs a data grid over two stores kept in step: the cells as shown and the text array that
 * statements are made from. Typing goes through SetEditText, which starts the row and cell edits;
 * a cursor move goes through cellChanging, which may refuse it, then currentChanged and
 * cellChanged. MakeTransSQL compares the row with m_currentRow, the copy taken before its edit.
 * init() comes first, as it supplies columns, navigator and table. Model rows and columns count
 * from 0, while m_curRow, m_curCol and the DataRow and ARow parameters count from 1.
 */
#include "tktgrid.h"

#include "framework/areas/areastatements.h"
#include "framework/areas/codelookup.h"
#include "framework/areas/numformat.h"
#include "framework/areas/tkccustomedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/columnwidth.h"
#include "framework/fonts.h"
#include "framework/grafxes.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/logging.h"
#include "framework/navigatormodes.h"
#include "framework/tkcnavigator.h"
#include "framework/tsuperform.h"
#include "framework/waitcursor.h"
#include "griddelegate.h"
#include "gridkeys.h"
#include "gridmodel.h"
#include "gridselectionmodel.h"
#include "gridstatements.h"
#include "platform/check.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;
using framework::areas::DataArea;
using framework::grid::GridModel;

namespace {

constexpr TColor kSelectionColor = 14145495; // $D7D7D7
const QString kEntryMark = u"▶"_s;
const QString kNoDatabase = u"the grid's command bar has no database"_s;

bool isTextType(TDataType t)
{
    return t == dttCharacter || t == dttText;
}

} // namespace

TktGrid::TktGrid(QWidget *parent) : QTableView(parent)
{
    m_model = new GridModel(this);
    setModel(m_model);
    // setSelectionModel does not delete the model it replaces, so the one setModel created is kept
    // in hand and deleted after the exchange.
    QItemSelectionModel *platformSelection = selectionModel();
    m_selection = new framework::grid::GridSelectionModel(m_model, this);
    setSelectionModel(m_selection);
    delete platformSelection;
    m_delegate = new framework::grid::GridDelegate(this);
    setItemDelegate(m_delegate);

    // The model reports rows from 0 and the edit cycle counts them from 1, hence row + 1 in both
    // hooks.
    m_model->onEditText = [this](int col, int row, const QString &text) { SetEditText(col, row + 1, text); };
    m_model->onCheckBox = [this](int col, int row, bool checked) { CheckBoxClick(col, row + 1, checked); };

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // The application's signal is used because a cell's editor takes the focus from the grid
    // itself; focusMoved then counts every widget inside the grid as the grid.
    connect(qApp, &QApplication::focusChanged, this, &TktGrid::focusMoved);
    // Rows put in or taken out above the cursor move it without a move of its own.
    const auto follow = [this] {
        if (const QModelIndex current = currentIndex(); current.isValid()) {
            m_curRow = current.row() + 1;
            m_curCol = current.column() + 1;
        }
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TktGrid::titleClicked);
}

TktGrid::~TktGrid()
{
    // The model's hooks must not reach a grid being destroyed.
    m_model->onEditText = nullptr;
    m_model->onCheckBox = nullptr;
    m_model->canFetch = nullptr;
    m_model->fetch = nullptr;
}

// ---- Declaration ----

QWidget *TktGrid::ownerForm() const
{
    for (QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<TSuperForm *>(p) || p->isWindow())
            return p;
    }
    return window();
}

// Refuses a grid without a parent area, and an entry grid of type etOutBatch or etOutARec without
// a LinkWorkR, since those are edited through that work area. The refusal is shown in a dialog and
// makes init() return false before anything is changed.
bool TktGrid::checkInit(const TkcGridAttr &GridAttr, const TkcGridColAttrs &)
{
    QString message;
    if (!GridAttr.ParentArea)
        message = u"TkcGridColAttrs의 ParentArea가 Nil입니다."_s;
    else if (GridAttr.GridType == gtEntry &&
             (GridAttr.EntryType == etOutBatch || GridAttr.EntryType == etOutARec) && !GridAttr.LinkWorkR)
        message =
            u"GridType=gtEntry이고 EntryType이 etOutARec,etOutBatch인 \r경우에는 LinkWorkR이 Nil일수는 없습니다."_s;
    if (message.isEmpty())
        return true;
    ShowMessageDlg(message, dkWarning, {dlgOK}, ownerForm(), u"개발자Error"_s);
    return false;
}

bool TktGrid::init(const TkcGridAttr &GridAttr, const TkcGridColAttrs &ColAttrs)
{
    if (!FCustomGrid)
        return false;
    if (!checkInit(GridAttr, ColAttrs))
        return false;
    setGridAttr(GridAttr);
    FGridColAttrs = TkcGridColAttrs();
    for (int i = 0; i < ColAttrs.count(); ++i) {
        TkcGridColAttr *attr = ColAttrs.itemAt(i);
        // Set before the copy is added, so the grid's own list has every column of an inquiry grid
        // read-only.
        if (FGridAttr.GridType == gtInquiry)
            attr->ReadOnly = true;
        FGridColAttrs.add(*attr);
    }
    m_model->setColumns(&FGridColAttrs);
    applyGridType();
    layoutColumns();
    FCurStateMode = smBrowse;
    CreateTextArray();
    fitIntoArea();
    return true;
}

// Takes navigator, table name and area mode from the parent area. If the parent is no DataArea,
// these keep the values they had, and FMasterArea is replaced only when the area's master is a
// DataArea itself.
void TktGrid::setGridAttr(const TkcGridAttr &GridAttr)
{
    FGridAttr = GridAttr;
    DataArea *area = DataArea::of(GridAttr.ParentArea);
    if (!area)
        return;
    FNavigator = area->GetNavigator();
    FTableName = area->GetTableName();
    SetCurAreaMode(area->getAreaAttr().AreaMode);
    if (DataArea::of(area->GetMasterArea()))
        FMasterArea = area->GetMasterArea();
}

// The test for typing straight into the cells: an entry or edit-only grid of an in-grid entry type
// with no work area beside it. SetEditText, the entry mark and the Enter key all depend on it.
bool TktGrid::editsInGrid() const
{
    const TGridType g = FGridAttr.GridType;
    const TEntryType e = FGridAttr.EntryType;
    return FCustomGrid && (g == gtEntry || g == gtEditOnly) && (e == etInBatch || e == etInARec) &&
           !hasWorkArea();
}

bool TktGrid::isReadOnlyKind() const
{
    return FGridAttr.GridType == gtInquiry || FGridAttr.GridType == gtListBox;
}

// Sets the view up for one of three groups: grids edited in their cells, read-only grids and the
// rest. The rest get no edit triggers and otherwise keep the selection settings and palette they
// already have.
void TktGrid::applyGridType()
{
    const TGridType g = FGridAttr.GridType;
    const TEntryType e = FGridAttr.EntryType;
    const bool editing = (g == gtEntry || g == gtEditOnly) && (e == etInBatch || e == etInARec);
    m_model->setEditable(editing);
    QPalette pal = palette();
    const QColor selection = framework::colorFromTColor(kSelectionColor);
    // Both groups get the same colours, so the selection looks alike whether or not the window is
    // active.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, selection);
        pal.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    if (editing) {
        // CurrentChanged opens the editor as soon as the cursor arrives; edit() holds this back
        // for check-box cells and while the focus is outside the grid.
        setEditTriggers(CurrentChanged | AnyKeyPressed | DoubleClicked | SelectedClicked);
        setTabKeyNavigation(true);
        setSelectionMode(SingleSelection);
        setSelectionBehavior(SelectItems);
        setPalette(pal);
        ColSorted = false;
    } else if (g == gtInquiry || g == gtListBox) {
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setSelectionMode(g == gtListBox ? ExtendedSelection : SingleSelection);
        setSelectionBehavior(g == gtListBox ? SelectRows : SelectItems);
        setPalette(pal);
        ColSorted = g == gtListBox;
    } else {
        setEditTriggers(NoEditTriggers);
    }
    setWordWrap(false);
}

void TktGrid::layoutColumns()
{
    if (FGridColAttrs.count() == 0)
        return;
    // The header gets its font before the loop because each column's width is worked out from that
    // header together with the title and the declared width.
    horizontalHeader()->setFont(framework::fonts::bold(framework::fonts::fixed(8)));
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    if (horizontalHeader()->sizeHint().height() <= 23)
        horizontalHeader()->setFixedHeight(24);
    verticalHeader()->setDefaultSectionSize(20);
    for (int i = FGridColAttrs.count() - 1; i >= 0; --i) {
        const TkcGridColAttr *attr = FGridColAttrs.itemAt(i);
        setColumnWidth(i, framework::titledColumnWidth(horizontalHeader(), attr->Title, attr->Width));
        setColumnHidden(i, !attr->Visible);
    }
}

void TktGrid::fitIntoArea()
{
    // A grid declared alone in its area fills it.
    DataArea *area = DataArea::of(FGridAttr.ParentArea);
    QWidget *host = area ? area->contents() : nullptr;
    // A host that already has a layout is left alone, and so is a grid that is not the host's
    // direct child.
    if (!host || parentWidget() != host || host->layout())
        return;
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

TkcGridColAttr *TktGrid::getGridColAttr(int intColIndex) const
{
    return FGridColAttrs.findByColIndex(intColIndex);
}

// intColIndex counts from 1, so 1 addresses view section 0; an index outside the columns is
// ignored. A column that is declared hidden keeps its old width, which setColVisible works out
// anew when the column is shown.
void TktGrid::setGridColAttr(int intColIndex, const TkcGridColAttr &ColAttr)
{
    if (intColIndex < 1 || intColIndex > FGridColAttrs.count())
        return;
    *FGridColAttrs.itemAt(intColIndex - 1) = ColAttr;
    setColumnHidden(intColIndex - 1, !ColAttr.Visible);
    if (ColAttr.Visible)
        setColumnWidth(intColIndex - 1,
                       framework::titledColumnWidth(horizontalHeader(), ColAttr.Title, ColAttr.Width));
    viewport()->update();
}

// Gives the column's index from 0, as colAttr takes it; callers treat a negative result as no such
// field.
int TktGrid::FindCi(const QString &strFieldName) const
{
    return FGridColAttrs.FindByColIndexNumber(strFieldName);
}

// Counts columns from 0 and gives null outside the list, whereas getGridColAttr counts from 1.
// Loops over ColCount() use the result unchecked; code that reaches a neighbouring or current
// column tests it.
const TkcGridColAttr *TktGrid::colAttr(int col) const
{
    return col >= 0 && col < FGridColAttrs.count() ? FGridColAttrs.itemAt(col) : nullptr;
}

bool TktGrid::firstColIsRowNumber() const
{
    const TkcGridColAttr *first = colAttr(0);
    return first && first->InputType == itAutoRowCount;
}

// The last row of an entry grid is its entry row. The mark goes into the cell and not into the
// text array, so it does not become a value of the row.
void TktGrid::showEntryMark()
{
    if (editsInGrid() && FGridAttr.GridType == gtEntry && firstColIsRowNumber() && Rows() > 0)
        m_model->setCell(0, Rows() - 1, kEntryMark);
}

void TktGrid::enableMaster()
{
    if (DataArea *master = DataArea::of(FMasterArea))
        master->areaWidget()->setEnabled(true);
}

// Null when there is no navigator or its source is not a TRemoteDBDatabase; RunSQL and
// deleteWithMaster turn that into an error text.
TRemoteDBDatabase *TktGrid::database() const
{
    return FNavigator ? qobject_cast<TRemoteDBDatabase *>(FNavigator->DataSource()) : nullptr;
}

// ---- State ----

void TktGrid::SetCurStateMode(TStateMode smMode)
{
    setNavigatorMode(FNavigator, FCurStateMode, smMode);
    // Back in browse, no row or cell is being edited any more.
    if (smMode == smBrowse) {
        m_rowEdit = false;
        m_cellEdit = false;
    }
}

TStateMode TktGrid::GetCurStateMode()
{
    return navigatorMode(FNavigator, FCurStateMode);
}

void TktGrid::SetCurAreaMode(TAreaMode amMode)
{
    setNavigatorMode(FNavigator, FCurAreaMode, amMode);
}

TAreaMode TktGrid::GetCurAreaMode()
{
    return navigatorMode(FNavigator, FCurAreaMode);
}

TkcObjectList TktGrid::GetMasterPrimaryObject() const
{
    DataArea *master = DataArea::of(FMasterArea);
    return master ? master->GetPrimaryObjectList() : TkcObjectList();
}

QStringList TktGrid::GetMasterPrimaryField() const
{
    DataArea *master = DataArea::of(FMasterArea);
    return master ? master->GetPrimaryFieldList() : QStringList();
}

// Supplies the foreign key columns of a new detail row in DoRowCountChanged from the key fields
// the master area shows.
QString TktGrid::GetMasterKeyValue(const QString &strFieldName) const
{
    return framework::areas::keyValueOf(GetMasterPrimaryObject(), strFieldName);
}

// ---- Text array ----

void TktGrid::CreateTextArray()
{
    m_model->createTextArray(1);
    m_currentRow.assign(size_t(ColCount()), QVariant());
    m_currentRowOf = -1;
}

// Counts col and row from 0. Nothing is shown when the text array does not take the value.
void TktGrid::SetCellOfTextArray(const QVariant &DataCell, int col, int row)
{
    if (!m_model->setText(col, row, DataCell))
        return;
    // While a cell is being edited its shown text is left as typed and the value alone changes; a
    // read-only grid in browse shows the value in either case.
    const bool shows = (isReadOnlyKind() && GetCurStateMode() == smBrowse) || !m_cellEdit;
    if (shows)
        m_model->setCell(col, row, GridModel::displayOf(DataCell));
}

QVariant TktGrid::GetCellOfTextArray(int col, int row) const
{
    return m_model->text(col, row);
}

// The highest column index rather than a count: five columns give 4 and none gives -1.
// NumberOfCols gives the count.
int TktGrid::ColCountOfTextArray() const
{
    return m_model->textColumns() - 1;
}

int TktGrid::NumberOfCols() const
{
    return m_model->textColumns();
}

int TktGrid::TextArrayRows() const
{
    return m_model->textRows();
}

// Adds the row to both stores, so that the same index means the same row in each. Without a text
// array one is created instead, with its single row.
void TktGrid::NewRowTextArray()
{
    if (!m_model->hasTextArray()) {
        CreateTextArray();
        return;
    }
    m_model->insertTextRows(m_model->textRows(), 1);
    m_model->insertCellRows(m_model->rows(), 1);
}

// The last remaining row is emptied and not removed, whatever row says, so that the text array
// keeps one row.
void TktGrid::DeleteRowTextArray(int row)
{
    if (m_model->textRows() > 1) {
        DeleteTextArray_self(row);
        return;
    }
    for (int c = 0; c < m_model->textColumns(); ++c)
        m_model->setText(c, 0, QVariant());
    m_model->clearRow(0);
}

// idxRow counts from 0 and is ignored when it is outside the grid. Repainting is held back until
// both stores, the row numbers and the copy's index agree again.
void TktGrid::DeleteTextArray_self(int idxRow)
{
    if (idxRow < 0 || idxRow >= Rows())
        return;
    setUpdatesEnabled(false);
    // The cells go first: the view moves the cursor off the row while it is
    // still there, and what that move runs (a row left, a row entered) reads
    // the text array, which must still hold the same rows as the cells.
    m_model->removeCellRows(idxRow, 1);
    m_model->removeTextRow(idxRow);
    if (m_model->textRows() > Rows())
        m_model->resizeTextArray(Rows());
    // The rows after the gap are numbered again: with rows 1 to 4 and idxRow 1, the former 3 and 4
    // become 2 and 3.
    if (firstColIsRowNumber()) {
        for (int r = idxRow; r < m_model->textRows(); ++r)
            setValue(0, r, r + 1);
    }
    m_currentRowOf = -1;
    setUpdatesEnabled(true);
}

// Row 0 stands for no row, as rows count from 1, and m_fresh makes the next cellChanged treat its
// row as newly arrived at. m_curCol is left alone, so a later move by row returns to the same
// column.
void TktGrid::resetCursorMemory()
{
    FRecordCount = 0;
    PrvRow = -1;
    PrvCol = -1;
    PrvRowCount = 0;
    m_curRow = 0;
    m_fresh = true;
    m_currentRowOf = -1;
}

// Leaves one empty row of cells and no text array; ClearAllTextArray leaves one empty row in both,
// ready for typing.
void TktGrid::ClearAll()
{
    m_model->beginBulk();
    m_model->discardTextArray();
    m_model->resetRows(1);
    m_model->endBulk();
    resetCursorMemory();
}

void TktGrid::ClearAllTextArray()
{
    m_model->beginBulk();
    m_model->resetRows(1);
    m_model->createTextArray(1);
    m_model->endBulk();
    resetCursorMemory();
}

// Writes the value and its shown form together, with col and row from 0. Unlike SetCellOfTextArray
// it replaces the shown text even while a cell is being edited, which the code lookups and
// formulas rely on.
void TktGrid::setValue(int col, int row, const QVariant &value)
{
    m_model->setText(col, row, value);
    m_model->setCell(col, row, GridModel::displayOf(value));
}

// ---- Cells and cursor ----

QString TktGrid::Cell(int i, int j) const
{
    if (j == 0) {
        const TkcGridColAttr *attr = colAttr(i - 1);
        return attr ? attr->Title : QString();
    }
    return m_model->cell(i - 1, j - 1);
}

void TktGrid::setCell(int i, int j, const QString &text)
{
    if (j == 0) {
        if (TkcGridColAttr *attr = getGridColAttr(i)) {
            // The title lives in the column's attributes, so the header has to be told to read it
            // again; the column's width stays as it was.
            attr->Title = text;
            emit m_model->headerDataChanged(Qt::Horizontal, i - 1, i - 1);
        }
        return;
    }
    m_model->setCell(i - 1, j - 1, text);
}

void TktGrid::setCellColor(int i, int j, TColor color)
{
    m_model->setCellColor(i - 1, j - 1, color);
}

void TktGrid::setShownText(std::function<QString(int DataCol, int DataRow, const QString &Text)> shown)
{
    m_model->shownText = std::move(shown);
    viewport()->update();
}

// i counts from 1. Selecting a row also brings the cursor to it, and the move comes first because
// it clears the selection before setting its own.
void TktGrid::setRowSelected(int i, bool selected)
{
    if (i < 1 || i > Rows())
        return;
    const QModelIndex first = m_model->index(i - 1, 0);
    if (!selected) {
        m_selection->select(first, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return;
    }
    moveCurrent(qMax(0, m_curCol - 1), i);
    m_selection->select(first, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Applies to a single cell: column i, counted from 0, in the row the cursor stands on.
void TktGrid::setColReadOnly(int i, bool readOnly)
{
    m_model->setCellReadOnly(i, m_curRow - 1, readOnly);
}

// A column of width 0 counts as hidden too.
bool TktGrid::ColVisible(int i) const
{
    return !isColumnHidden(i) && columnWidth(i) != 0;
}

// Changes the view and not the declared Visible, which VisibleFirstCol, VisibleLastCol and the
// required-field check go by. A column shown again gets its width worked out anew.
void TktGrid::setColVisible(int i, bool visible)
{
    setColumnHidden(i, !visible);
    if (!visible)
        return;
    const TkcGridColAttr *attr = getGridColAttr(i + 1);
    setColumnWidth(i, attr ? framework::titledColumnWidth(horizontalHeader(), attr->Title, attr->Width)
                           : horizontalHeader()->defaultSectionSize());
}

// Takes the column from 0 and the row from 1. The move goes through the selection model, so
// cellChanging may refuse it and leave the cursor where it was; callers that depend on the move
// compare the position afterwards.
void TktGrid::moveCurrent(int col, int gridRow)
{
    const QModelIndex target = m_model->index(gridRow - 1, col);
    if (!target.isValid())
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == SelectRows)
        flags |= QItemSelectionModel::Rows;
    m_selection->setCurrentIndex(target, flags);
    // No key or mouse event follows a move made by code, so the refusal is ended here; otherwise
    // the next select() would be dropped as well.
    m_selection->clearRefusal();
}

// A target outside the grid is ignored without a message. CancelRecord relies on this when it asks
// for the row above row 1.
void TktGrid::goCell(int gotoCol, int gotoRow)
{
    if (gotoCol < 0 || gotoCol >= ColCount() || gotoRow < 1 || gotoRow > Rows())
        return;
    moveCurrent(gotoCol, gotoRow);
}

bool TktGrid::gotoRow(int BookMark)
{
    if (BookMark < 1 || BookMark > Rows()) {
        ShowPlainMessage(u"BookMark설정값이 올바르지 않습니다"_s, ownerForm());
        return false;
    }
    if (hasWorkArea()) {
        if (FGridAttr.ParentArea)
            FGridAttr.ParentArea->setEnabled(true);
        // Loading a row into the work area sets browse, which ends any row edit, so the move below
        // has no edit to close and is not held back.
        MoveToWorkR(BookMark);
    }
    clearSelection();
    moveCurrent(qMax(0, m_curCol - 1), BookMark);
    m_selection->select(m_model->index(BookMark - 1, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_curRow = BookMark;
    return true;
}

// BaseCol counts from 0, the row found from 1, and -1 means no match. The cell's text must equal
// FindString whole, with the same case and the same number format.
int TktGrid::GetFindRow(int BaseCol, const QString &FindString) const
{
    // Every row is searched, not only those above the cursor.
    for (int r = 1; r <= Rows(); ++r) {
        if (m_model->cell(BaseCol, r - 1) == FindString)
            return r;
    }
    return -1;
}

// Sorts a list of row indices by the text array and then moves the rows in one step. Values 30,
// 10, 20 in ascending order give the indices 1, 2, 0. Fewer than two rows or an unknown column
// leave the grid as it is.
void TktGrid::Sort(int Colindex, TSortType st)
{
    const TkcGridColAttr *key = colAttr(Colindex);
    const int n = qMin(m_model->textRows(), Rows());
    if (!key || n < 2)
        return;
    // A row-number first column stays where it is.
    const TkcGridColAttr *first = colAttr(0);
    const QString firstTitle = first ? first->Title.trimmed() : QString();
    // The title alone is not enough: the column must also be no key, take no part in statements
    // and be marked IsPrimarySort before its numbers stay in place.
    const bool keepFirst = first && (firstTitle == u"행번"_s || firstTitle == u"순번"_s) &&
                           first->FieldType != ftPrimaryKey && first->TransactionType == ttNone &&
                           first->IsPrimarySort;
    const bool numeric = key->DataType == dttNumeric;
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Equal values keep their order because the sort is stable, and both directions use a strict
    // comparison, as std::stable_sort requires. Numeric columns compare as numbers: 9 comes before
    // 10, which as text would be the other way round.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QVariant va = m_model->text(Colindex, a);
        const QVariant vb = m_model->text(Colindex, b);
        const bool less = numeric ? framework::grid::valueNumber(va) < framework::grid::valueNumber(vb)
                                  : framework::grid::valueText(va) < framework::grid::valueText(vb);
        const bool greater = numeric ? framework::grid::valueNumber(vb) < framework::grid::valueNumber(va)
                                     : framework::grid::valueText(vb) < framework::grid::valueText(va);
        return st == stAsc ? less : greater;
    });
    m_model->beginLayout();
    m_model->permuteRows(order, keepFirst ? 1 : 0);
    m_model->endLayout();
    // The rows have changed places, so the index the copy was taken from no longer means the same
    // row.
    m_currentRowOf = -1;
}

// The first column the user can write into, from 0, or -1 when every column is hidden or
// read-only. Callers test for -1 or replace it with 0.
int TktGrid::VisibleFirstCol() const
{
    for (int c = 0; c < FGridColAttrs.count(); ++c) {
        const TkcGridColAttr *attr = FGridColAttrs.itemAt(c);
        if (attr->Visible && !attr->ReadOnly)
            return c;
    }
    return -1;
}

// Read-only columns count here, as an inquiry grid has nothing else; the row-number column is
// passed over so the cursor starts on data.
int TktGrid::DisplayFirstCol() const
{
    for (int c = 0; c < FGridColAttrs.count(); ++c) {
        const TkcGridColAttr *attr = FGridColAttrs.itemAt(c);
        if (attr->Visible && attr->InputType != itAutoRowCount)
            return c;
    }
    return -1;
}

int TktGrid::VisibleLastCol() const
{
    for (int c = FGridColAttrs.count() - 1; c >= 0; --c) {
        const TkcGridColAttr *attr = FGridColAttrs.itemAt(c);
        if (attr->Visible && !attr->ReadOnly)
            return c;
    }
    return -1;
}

// Counts the title row as well: ten rows of data give 11. SetRowCount takes its count the same
// way, and RowCount() - 1 is therefore the last data row.
int TktGrid::RowCount() const
{
    return m_model->rows() + 1;
}

void TktGrid::SetRowCount(int count)
{
    m_model->setRows(count - 1);
}

int TktGrid::ColCount() const
{
    return m_model->columnCount();
}

// ---- Loading ----

int TktGrid::fill(TXDataset *qry)
{
    if (!qry)
        return 0;
    const int n = qry->RecordCount();
    const bool entry = FGridAttr.GridType == gtEntry;
    m_model->beginBulk();
    m_model->resetRows(n > 0 ? n + (entry ? 1 : 0) : 1);
    FRecordCount = n;
    m_model->createTextArray(entry ? n + 1 : n);
    if (n > 0)
        m_model->loadRows(*qry, 0, framework::grid::LoadKind::First);
    m_model->endBulk();
    if (DataArea *work = DataArea::of(FGridAttr.LinkWorkR))
        work->SetRecordCount(FRecordCount);
    // With records the entry row carries the mark; an empty entry grid has its first row numbered
    // 1 straight away, in the cell and in the text array.
    if (entry && firstColIsRowNumber()) {
        if (n > 0) {
            m_model->setCell(0, Rows() - 1, kEntryMark);
        } else {
            m_model->setCell(0, 0, u"1"_s);
            m_model->setText(0, 0, 1);
        }
    }
    return n;
}

// Loads the first page and puts the cursor on row 1. While m_loading is set, cellChanging lets
// every move through and cellChanged just records the position, so placing the cursor starts no
// new record and sends no signals.
int TktGrid::SelectFromDB2(TXDataset *qry)
{
    // Kept and put back at the end, so that loading does not change whether the grid counts as
    // entered.
    const bool entered = m_entered;
    m_entered = false;
    m_loading = true;
    framework::WaitCursor wait;
    // What ClearAll and ClearAllTextArray leave, without emptying the view twice:
    // the fill replaces every row at once.
    resetCursorMemory();
    const int n = fill(qry);
    if (n > 0 && !isReadOnlyKind()) {
        const int col = VisibleFirstCol();
        moveCurrent(col >= 0 ? col : 0, 1);
    } else if (n > 0) {
        clearSelection();
        const int col = qMax(0, DisplayFirstCol());
        moveCurrent(col, 1);
        // Placing the cursor may have scrolled sideways to its column; the list is to start at its
        // left edge.
        if (horizontalScrollBar()->value() != 0)
            horizontalScrollBar()->setValue(0);
    } else {
        // An empty editing grid still has its cell to type into.
        if (editsInGrid() && VisibleFirstCol() >= 0)
            moveCurrent(VisibleFirstCol(), 1);
        viewport()->update();
    }
    // Row 1 counts as current even in an empty grid. m_fresh is still set from resetCursorMemory,
    // so the first real move is handled as arriving from row 0.
    m_curRow = 1;
    SetCurStateMode(smBrowse);
    m_entered = entered;
    m_loading = false;
    return n;
}

// Appends a further page. An empty page returns 0 and changes nothing; otherwise the result is
// RowCount(), which includes the title row, and not the number of rows added.
int TktGrid::NextRefreshSelectData(TXDataset *qry)
{
    if (!qry || qry->RecordCount() == 0)
        return 0;
    const int n = qry->RecordCount();
    // An entry grid keeps its entry row at the bottom: the page goes above it.
    const bool entry = FGridAttr.GridType == gtEntry && editsInGrid();
    // With 100 records and the entry row, a page of 50 goes in at index 100: the entry row moves
    // from row 101 to row 151 and FRecordCount becomes 150.
    const int first = entry ? qMax(0, Rows() - 1) : Rows();
    FRecordCount = entry ? FRecordCount + n : Rows() + n;
    m_model->beginInsertBlock(first, n);
    m_model->loadRows(*qry, first, framework::grid::LoadKind::Append);
    m_model->endInsertBlock();
    if (DataArea *work = DataArea::of(FGridAttr.LinkWorkR))
        work->SetRecordCount(FRecordCount);
    // A copy taken from a row at or below the insertion point now carries the wrong index; copies
    // of rows above it stay good.
    if (m_currentRowOf >= first)
        m_currentRowOf = -1;
    if (entry) {
        // The entry row moved down: a new record there is numbered anew.
        if (m_curRow == Rows() && GetCurStateMode() == smInsert && !m_rowEdit)
            DoRowCountChanged(0, m_curRow);
        else if (m_curRow != Rows())
            showEntryMark();
    }
    return RowCount();
}

// Takes the text array as it stands for the loaded data: the record count comes from its rows, and
// row 1 becomes both the copy and the content of the work area. An array without columns counts as
// no records.
int TktGrid::SelectFromSelf()
{
    framework::WaitCursor wait;
    const int count = m_model->textColumns() == 0 ? 0 : m_model->textRows();
    FRecordCount = count;
    if (DataArea *work = DataArea::of(FGridAttr.LinkWorkR))
        work->SetRecordCount(FRecordCount);
    if (count > 0) {
        copyRowToCurrent(0);
        MoveToWorkR(1);
    } else {
        m_model->beginBulk();
        m_model->resetRows(1);
        m_model->endBulk();
    }
    SetCurStateMode(smBrowse);
    return count;
}

// Copies row intRow, counted from 1, into the edits of the work area, matching column and edit by
// field name. It does nothing for grids edited in their cells, without a work area or for row 0.
void TktGrid::MoveToWorkR(int intRow)
{
    const TEntryType e = FGridAttr.EntryType;
    DataArea *work = DataArea::of(FGridAttr.LinkWorkR);
    if (!work || e == etInBatch || e == etInARec || intRow <= 0)
        return;
    const QList<TkcCustomEdit *> edits = work->areaEdits();
    for (int c = 0; c < ColCount(); ++c) {
        const QString name = colAttr(c)->FieldName;
        const QString value = framework::grid::valueText(m_model->text(c, intRow - 1));
        for (TkcCustomEdit *edit : edits) {
            if (edit->areaField().fieldName != name)
                continue;
            // The earlier flag is put back instead of cleared, so a load already under way on this
            // edit keeps it.
            const bool loading = edit->FIsLoading;
            edit->FIsLoading = true;
            edit->loadValue(value, true);
            edit->FIsLoading = loading;
        }
    }
    // Also clears the row and cell edit flags, as the edits now show the row as stored in the text
    // array.
    SetCurStateMode(smBrowse);
}

// Brings what was entered in an area's edits back into the grid. In insert state the row is
// appended, in edit state the cursor's row is overwritten, and in browse nothing is copied. The
// return value is the record count.
int TktGrid::GridByDataAdd(QWidget *aPanel)
{
    DataArea *area = DataArea::of(aPanel);
    if (!area)
        return FRecordCount;
    const TStateMode state = area->GetCurStateMode();
    int a = 0;
    if (state == smInsert) {
        // a is the target row from 0. With four records the new row has index 4 and number 5;
        // without records the text array is started over and its row 0 is used.
        if (FRecordCount > 0) {
            NewRowTextArray();
            a = m_model->textRows() - 1;
        } else {
            CreateTextArray();
        }
        if (firstColIsRowNumber())
            setValue(0, a, FRecordCount + 1);
        // Check boxes get their N before the edits are read, so a column without an edit still has
        // a value, and one with an edit is overwritten below.
        for (int c = 0; c < ColCount(); ++c) {
            if (colAttr(c)->DataType != dttBool)
                continue;
            m_model->setCheckBox(c, a, true);
            setValue(c, a, u"N"_s);
        }
    } else if (state == smEdit) {
        a = m_curRow - 1;
    }
    if (state != smBrowse) {
        const QList<TkcCustomEdit *> edits = area->areaEdits();
        for (TkcCustomEdit *edit : edits) {
            const int col = FindCi(edit->areaField().fieldName);
            if (col < 0)
                continue;
            // A number is stored as a number while the cell takes the edit's own formatted text;
            // the other edits store and show the same text.
            if (auto *num = qobject_cast<TkcNumEdit *>(edit)) {
                m_model->setText(col, a, num->Value());
                m_model->setCell(col, a, num->text());
            } else {
                setValue(col, a, edit->valueText());
            }
        }
        framework::WaitCursor wait;
        FRecordCount = m_model->textColumns() == 0 ? 0 : m_model->textRows();
        if (DataArea *work = DataArea::of(FGridAttr.LinkWorkR))
            work->SetRecordCount(FRecordCount);
        // The row just taken over becomes the copy, so a later edit is compared with these values.
        // MoveToWorkR and gotoRow count from 1, hence a + 1.
        copyRowToCurrent(a);
        MoveToWorkR(a + 1);
        clearSelection();
        gotoRow(a + 1);
    }
    viewport()->update();
    return FRecordCount;
}

// Keeps the row, counted from 0, as it is before its edit. MakeTransSQL finds the record by these
// keys and CancelRecord restores from these values, each after checking that m_currentRowOf is the
// row at hand.
void TktGrid::copyRowToCurrent(int dataRow)
{
    m_currentRow = rowValues(dataRow);
    m_currentRowOf = dataRow;
}

std::vector<QVariant> TktGrid::rowValues(int dataRow) const
{
    std::vector<QVariant> row(static_cast<size_t>(ColCount()));
    for (int c = 0; c < ColCount(); ++c)
        row[size_t(c)] = m_model->text(c, dataRow);
    return row;
}

// ---- Writing ----

void TktGrid::prepareRowForStatement(int dataRow)
{
    m_model->growTextArray(dataRow + 1);
    for (int c = 0; c < ColCount(); ++c) {
        const TkcGridColAttr *attr = colAttr(c);
        if (attr->TransactionType != ttAll)
            continue;
        const QVariant v = m_model->text(c, dataRow);
        const bool numeric = attr->DataType == dttNumeric;
        if (!v.isValid())
            m_model->setText(c, dataRow, numeric ? QVariant(0.0) : QVariant(QString()));
        else if (numeric && v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            m_model->setText(c, dataRow, 0.0);
    }
}

// Works on the cursor's row. An update without a copy of that row passes an empty one, and
// rowStatement then writes every column by the current keys. Modes that write nothing give an
// empty statement.
QString TktGrid::MakeTransSQL(TTransactionMode tmMode)
{
    const int r = m_curRow - 1;
    const std::vector<QVariant> row = rowValues(r);
    // The row as it was before its edit: the keys that find it in the table.
    const bool copied = m_currentRowOf == r;
    switch (tmMode) {
    case tmInsert:
        return framework::grid::rowStatement(tmInsert, FTableName, FGridColAttrs, row, row);
    case tmUpdate:
        return framework::grid::rowStatement(tmUpdate, FTableName, FGridColAttrs, row,
                                             copied ? m_currentRow : std::vector<QVariant>());
    case tmDelete: {
        const TStateMode state = GetCurStateMode();
        if (state == smInsert)
            return u"DELETE FROM "_s + FTableName + u"  WHERE "_s; // a new row has no key to delete by
        // In edit state the key cells may have been changed, so the copy's keys find the record;
        // in browse the row itself still has them.
        const bool before = state == smEdit && copied;
        return framework::grid::rowStatement(tmDelete, FTableName, FGridColAttrs, row,
                                             before ? m_currentRow : row);
    }
    case tmSelect:
    case tmDupCheck:
        break;
    }
    return QString();
}

// Keeps the reason for saveEditedRow to show and logs the statement's first word, such as UPDATE.
// Steps without a statement pass a word of their own, such as begin or commit.
void TktGrid::failed(const QString &why, const QString &sql)
{
    m_lastError = why;
    // The table and the kind of statement, never its values (passwords' hashes, personal numbers).
    // A failed statement was logged where it failed; this says which grid ran it.
    const QString kind = sql.section(u' ', 0, 0, QString::SectionSkipEmpty).toUpper();
    qCDebug(lcFramework).noquote() << objectName() << "grid statement failed:" << FTableName << kind << "|"
                                   << why;
}

// Runs one writing statement, connecting first if need be. Other modes return false with no error
// text. affected is set on success alone, so callers give it a starting value.
bool TktGrid::RunSQL(const QString &strSQL, TTransactionMode tmMode, qint64 *affected)
{
    m_lastError.clear();
    if (tmMode != tmInsert && tmMode != tmUpdate && tmMode != tmDelete)
        return false;
    TRemoteDBDatabase *db = database();
    if (!db) {
        failed(kNoDatabase, strSQL);
        return false;
    }
    if (!db->Connected() && !db->Connect()) {
        failed(db->lastErrorText(), strSQL);
        return false;
    }
    TXDataset ds(db);
    ds.setSQL(strSQL);
    if (!ds.ExecSQL()) {
        failed(ds.lastError(), strSQL);
        return false;
    }
    if (affected)
        *affected = ds.RowsAffected();
    return true;
}

// Carries out one write of the cursor's row. prepareRowForStatement has to run before
// MakeTransSQL, which reads the values it fills in, and the record count changes after the
// database has accepted the statement.
bool TktGrid::ExecTransaction(TTransactionMode tmMode)
{
    switch (tmMode) {
    case tmInsert:
        prepareRowForStatement(m_curRow - 1);
        if (!RunSQL(MakeTransSQL(tmInsert), tmInsert))
            return false;
        ++FRecordCount;
        return true;
    case tmUpdate: {
        prepareRowForStatement(m_curRow - 1);
        // The local name does not hide the namespace in sql::conflictText() below, since a name
        // before :: is looked up among namespaces and types.
        const QString sql = MakeTransSQL(tmUpdate);
        if (sql.isEmpty())
            return true; // nothing changed
        // A statement can succeed and still match no row, so the number of rows found decides
        // whether the update took place.
        qint64 found = 0;
        if (!RunSQL(sql, tmUpdate, &found))
            return false;
        if (found > 0)
            return true;
        // Changed by another user since it was read (or gone): nothing written.
        failed(sql::conflictText(), sql);
        return false;
    }
    case tmDelete:
        if (!RunSQL(MakeTransSQL(tmDelete), tmDelete))
            return false;
        afterDelete();
        return true;
    case tmSelect:
    case tmDupCheck:
        break;
    }
    return false;
}

// Brings the grid in line with a deleted record, in browse state only: the row goes, the count
// drops, the entry row is made blank again and the cursor is placed.
void TktGrid::afterDelete()
{
    if (GetCurStateMode() != smBrowse)
        return;
    // Read before the row is removed, because removing it moves the cursor and m_curRow with it.
    const int row = m_curRow;
    const int col = qMax(0, m_curCol - 1);
    // An edit-only grid that loses its single record keeps an emptied row and drops its text
    // array, which leaves it with a count of 0; DoEnter then does nothing.
    if (FGridAttr.GridType == gtEditOnly && FRecordCount == 1) {
        m_model->clearRow(row - 1);
        m_model->discardTextArray();
        FRecordCount = 0;
    } else {
        DeleteTextArray_self(row - 1);
        if (FRecordCount > 0)
            --FRecordCount;
    }
    if (FGridAttr.GridType == gtEntry && Rows() > 1) {
        m_model->clearRow(Rows() - 1);
        showEntryMark();
    }
    // Deleting row 5 puts the cursor on row 4; deleting row 1 leaves it on row 1, where the next
    // record now stands.
    if (FRecordCount > 0 && row > 1)
        goCell(col, row - 1);
    else
        goCell(col, qMin(row, Rows()));
}

// Writes the cursor's row according to the state: insert or update. In browse it returns false
// without an error text, so saveEditedRow deals with browse beforehand. After a failed write the
// state stays as it is and the row is still in edit.
bool TktGrid::TransactionRow(int, bool &)
{
    const TStateMode state = GetCurStateMode();
    if (state == smInsert) {
        if (!ExecTransaction(tmInsert))
            return false;
        SetCurStateMode(smBrowse);
        if (auto *panel = qobject_cast<TkcPanel *>(FMasterArea.data()))
            panel->setEnabled(true);
        return true;
    }
    if (state == smEdit) {
        if (!ExecTransaction(tmUpdate))
            return false;
        SetCurStateMode(smBrowse);
        enableMaster();
        return true;
    }
    return false;
}

bool TktGrid::deleteWithMaster(DataArea *master)
{
    // The last detail row takes its master's record along: both or neither.
    m_lastError.clear();
    TRemoteDBDatabase *db = database();
    if (!db) {
        failed(kNoDatabase, QString());
        return false;
    }
    if (!db->Connected() && !db->Connect()) {
        failed(db->lastErrorText(), QString());
        return false;
    }
    // Detail and master are deleted inside this one transaction, the detail first. Each failure
    // returns before commit(), and the grid's own rows are touched after it.
    KdmTransaction tx(db);
    if (!tx) {
        failed(tx.lastError(), u"begin"_s);
        return false;
    }
    if (!RunSQL(MakeTransSQL(tmDelete), tmDelete))
        return false;
    // Kept so that the master's count can be put back when its delete or the commit fails and its
    // record still stands.
    const int masterCount = master->RecordCount();
    if (!master->ExecTransaction(tmDelete)) {
        failed(master->lastError(), master->MakeTransSQL(tmDelete));
        master->SetRecordCount(masterCount);
        return false;
    }
    if (!tx.commit()) {
        failed(tx.lastError(), u"commit"_s);
        master->SetRecordCount(masterCount);
        return false;
    }
    afterDelete();
    if (FGridAttr.GridType == gtEntry)
        SetCurStateMode(smInsert);
    SetCurStateMode(smBrowse);
    return true;
}

// Deletes the cursor's record. The last one goes together with the master's record, except in an
// edit-only grid or without a master area.
bool TktGrid::DeleteRecord()
{
    if (FRecordCount == 0 || m_curRow < 1)
        return false;
    // Taken before the delete, which lowers FRecordCount.
    const bool last = FRecordCount == 1;
    DataArea *master = DataArea::of(FMasterArea);
    if (last && master && FGridAttr.GridType != gtEditOnly)
        return deleteWithMaster(master);
    if (!ExecTransaction(tmDelete))
        return false;
    if (last && FGridAttr.GridType == gtEntry)
        SetCurStateMode(smInsert);
    return true;
}

// Checks the shown cells column by column and stops at the first fault with a message and the
// cursor on that cell. Blank code and date cells pass their own checks and are left to the
// required-field check. Each filled code column with a query costs one database lookup.
bool TktGrid::chkTransValidation(int DataRow)
{
    const auto fail = [&](int col, const QString &text, const QString &caption) {
        ShowMessageDlg(text, dkError, {dlgOK}, ownerForm(), caption);
        goCell(col, DataRow);
        return false;
    };
    for (int c = 0; c < ColCount(); ++c) {
        const TkcGridColAttr *attr = colAttr(c);
        const QString value = m_model->cell(c, DataRow - 1).trimmed();
        const bool popup = attr->InputType == itPopup;
        // An empty name refuses the code, which includes a failed lookup or a missing database.
        // The last argument is false, so the typed code stays in the cell for correction.
        if (popup && (attr->PopupType == ptDefault || attr->PopupType == ptCustom) && !value.isEmpty() &&
            !attr->Query.trimmed().isEmpty() &&
            wf_Chk_GridValidation(FNavigator ? FNavigator->DataSource() : nullptr, attr->Query, c, DataRow,
                                  false)
                .isEmpty())
            return fail(c, attr->Title + u" 칼럼의 코드값은 유효하지 않습니다."_s, u"코드Error"_s);
        if (popup && attr->PopupType == ptCalendar && !value.isEmpty() && !gf_IsDate(value))
            return fail(c, attr->Title + u" 칼럼의 날짜값은 유효하지 않습니다."_s, u"날짜Error"_s);
        // Values are trimmed, so a cell of blanks counts as empty. Check boxes are exempt, and so
        // are columns not declared visible, where the user could not fill the gap.
        if (attr->DataType != dttBool && attr->IsChkPilsoo && attr->Visible && value.isEmpty())
            return fail(c, attr->Title + u" 칼럼은 필수입력입니다."_s, u"필수입력Error"_s);
    }
    return true;
}

// Looks the cell's code up and returns its name. No database, an unknown code, a failed query and
// a code with an empty name all return empty text, so callers cannot tell them apart; a failed
// query also shows a message. CodeDelFlag has an unknown code removed from the cell.
QString TktGrid::wf_Chk_GridValidation(QObject *db, const QString &strSQL, int DataCol, int DataRow,
                                       bool CodeDelFlag)
{
    auto *database = qobject_cast<TRemoteDBDatabase *>(db);
    if (!database)
        return QString();
    const QString code = m_model->cell(DataCol, DataRow - 1);
    const framework::areas::CodeLookupAnswer answer =
        framework::areas::runCodeLookup(database, framework::grid::gridCodeLookupSql(strSQL, code));
    switch (answer.result) {
    case framework::areas::CodeLookupAnswer::Found:
        return answer.name;
    case framework::areas::CodeLookupAnswer::NotFound:
        if (CodeDelFlag)
            m_model->setCell(DataCol, DataRow - 1, QString());
        return QString();
    case framework::areas::CodeLookupAnswer::Failed:
        qCDebug(lcFramework).noquote() << "grid code check failed:" << answer.error;
        ShowPlainMessage(u"Popup Query Error!"_s, ownerForm());
        return QString();
    }
    return QString();
}

// Looks up a code whose query returns several columns. The result is the number of returned
// columns, or -1 for no database, an unknown code or a failed query; in those cases both lists are
// left empty.
int TktGrid::customLookup(QObject *db, const QString &sql, int DataCol, int DataRow, QStringList &names,
                          QStringList &values)
{
    names.clear();
    values.clear();
    auto *database = qobject_cast<TRemoteDBDatabase *>(db);
    if (!database)
        return -1;
    const int n = framework::grid::returnedColumns(sql);
    const QString code = m_model->cell(DataCol, DataRow - 1);
    const framework::areas::CodeLookupAnswer answer =
        framework::areas::runCodeLookup(database, framework::grid::gridCodeLookupSql(sql, code));
    if (answer.result == framework::areas::CodeLookupAnswer::Failed) {
        qCDebug(lcFramework).noquote() << "grid code check failed:" << answer.error;
        ShowPlainMessage(u"Popup Query Error!"_s, ownerForm());
        return -1;
    }
    if (answer.result != framework::areas::CodeLookupAnswer::Found)
        return -1;
    for (int k = 0; k < n; ++k) {
        // The returned columns belong to the grid columns from DataCol onwards: two of them at
        // DataCol 3 are columns 3 and 4. Past the last column an empty name keeps both lists the
        // same length.
        const TkcGridColAttr *attr = colAttr(DataCol + k);
        names << (attr ? attr->FieldName : QString());
        values << answer.values.value(k);
    }
    return n;
}

// Passes customLookup's lists on as comma-separated text and the count as a string. When the
// lookup finds nothing the result is empty and both output texts stay as they were.
QString TktGrid::wf_Chk_GridValidation1(QObject *db, const QString &strSQL, int DataCol, int DataRow, bool,
                                        QString &aFieldName, QString &aFieldValue)
{
    QStringList names, values;
    const int n = customLookup(db, strSQL, DataCol, DataRow, names, values);
    if (n < 0)
        return QString();
    aFieldName = names.join(u',');
    aFieldValue = values.join(u',');
    return QString::number(n);
}

// Checks the row and then writes it; either failure sets Cancel, which an end-of-row handler can
// pass on to keep the cursor on the row. The checks show their own message, so only a failed write
// is reported here.
bool TktGrid::saveEditedRow(int DataRow, bool &Cancel)
{
    if (GetCurStateMode() == smBrowse)
        return true; // nothing to write
    if (!chkTransValidation(DataRow)) {
        Cancel = true;
        return false;
    }
    if (TransactionRow(DataRow, Cancel))
        return true;
    Cancel = true;
    ShowMessageDlg(
        saveFailureText(m_lastError, u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s),
        dkError, {dlgOK}, ownerForm(), ownerForm() ? ownerForm()->windowTitle() : QString());
    return false;
}

// ---- Edit cycle ----

bool TktGrid::NewRecord()
{
    int col = -1;
    for (int c = 0; c < ColCount(); ++c) {
        const TkcGridColAttr *attr = colAttr(c);
        if (!attr) {
            col = 1;
            break;
        }
        if (attr->Visible && !attr->ReadOnly) {
            col = c;
            break;
        }
    }
    if (col >= 0) {
        if (!m_inside)
            setFocus(Qt::OtherFocusReason);
        // DoRowCountChanged fills in a new row's defaults only while the grid counts as entered,
        // so this is set before the move.
        m_entered = true;
        const int entryRow = Rows();
        if (m_curRow == entryRow && m_curCol - 1 == col && currentIndex().isValid())
            DoRowCountChanged(0, entryRow); // already there: the row gets its defaults all the same
        else
            goCell(col, entryRow);
    }
    SetCurStateMode(smInsert);
    return true;
}

// Gives up the current edit: a new row with typed data is taken out again, an untouched new row is
// simply left, and an edited row gets its copied values back.
bool TktGrid::CancelRecord()
{
    const TStateMode state = GetCurStateMode();
    if (state == smInsert && m_rowEdit) {
        m_delegate->closeOpenEditor();
        // Cleared before the cursor moves; otherwise cellChanging would run the end-of-row step,
        // which could try to save the row or refuse the move.
        m_rowEdit = false;
        m_cellEdit = false;
        // Two rows are the typed one and the blank one below it, so no record is left and the grid
        // starts over.
        if (Rows() == 2) {
            ClearAllTextArray();
            goCell(qMax(0, VisibleFirstCol()), 1);
        } else {
            // With three records, the typed row and the blank row below it there are five rows and
            // RowCount() is 6: the text array goes back to the 3 records, and the cells to 4 rows,
            // the last being the entry row.
            m_model->resizeTextArray(RowCount() - 3);
            m_model->removeCellRows(Rows() - 1, 1);
            if (Rows() > 1)
                showEntryMark();
            goCell(qMax(0, VisibleFirstCol()), m_curRow - 1);
        }
    } else if (state == smInsert) {
        m_delegate->closeOpenEditor();
        goCell(qMax(0, VisibleFirstCol()), m_curRow - 1);
        SetCurStateMode(smBrowse);
    } else if (state == smEdit) {
        m_delegate->closeOpenEditor();
        const int r = m_curRow - 1;
        // A copy taken from another row must not be written over this one.
        if (m_currentRowOf == r) {
            for (int c = 0; c < ColCount() && c < int(m_currentRow.size()); ++c)
                setValue(c, r, m_currentRow[size_t(c)]);
        }
    }
    // Asked again because the moves above may already have brought the grid back to browse.
    const TStateMode now = GetCurStateMode();
    if (now == smEdit || now == smInsert) {
        enableMaster();
        SetCurStateMode(smBrowse);
    }
    return true;
}

void TktGrid::SetEtcPopupCellText(int ACol, int ARow, const QString &Value)
{
    SetEditText(ACol, ARow, Value);
}

// Takes a changed cell text into the edit cycle, whether typed, picked or ticked. Outside in-grid
// editing the text is just shown. An unchanged text starts no edit, so passing through a cell
// leaves the row in browse.
void TktGrid::SetEditText(int ACol, int ARow, const QString &Value)
{
    const TkcGridColAttr *attr = colAttr(ACol);
    if (!attr || !m_model->validCell(ACol, ARow - 1))
        return;
    if (!editsInGrid()) {
        m_model->setCell(ACol, ARow - 1, Value);
        return;
    }
    const QString before = m_model->cell(ACol, ARow - 1);
    QString compared = Value;
    // Compared in the form the cell shows: with a picture that groups thousands, typing 1234 over
    // 1,234 is no change.
    if (attr->DataType == dttNumeric && !attr->MaskDefsPicture.isEmpty() && !Value.trimmed().isEmpty())
        compared = framework::areas::formatNumber(framework::areas::readNumber(Value), attr->MaskDefsPicture);
    if (compared == before)
        return;
    // Just the cell changes here. DoStartRowEdit copies the row from the text array, which still
    // holds the old value until DoCellEdit stores the new one, so this order has to stay.
    m_model->setCell(ACol, ARow - 1, Value);
    if (!m_rowEdit && !DoStartRowEdit(ARow))
        return;
    if (!m_cellEdit)
        DoStartCellEdit(ACol, ARow);
    DoCellEdit(ACol, ARow);
}

// A box can be clicked away from the cursor. The cursor goes there first, which ends the edit of
// the row it leaves and makes the clicked row the one being edited.
void TktGrid::CheckBoxClick(int ACol, int ARow, bool checked)
{
    if (editsInGrid() && (ARow != m_curRow || ACol != m_curCol - 1))
        goCell(ACol, ARow);
    if (editsInGrid() && (ARow != m_curRow || ACol != m_curCol - 1))
        return; // the move was refused
    SetEditText(ACol, ARow, checked ? u"Y"_s : u"N"_s);
}

// Begins the edit of a row by copying its values before any change is stored. It returns false
// when the cursor is on a key the grid numbers itself, and SetEditText then stores nothing.
bool TktGrid::DoStartRowEdit(int DataRow)
{
    copyRowToCurrent(DataRow - 1);
    const bool editOnly = FGridAttr.GridType == gtEditOnly;
    // Typing in the last row of an entry grid uses up the entry row, so a blank one is added
    // below: with four rows and the cursor on row 4 there are then five.
    if (!editOnly && (Rows() == 1 || m_curRow == Rows())) {
        m_model->insertCellRows(Rows(), 1);
        showEntryMark();
    }
    const int col = m_curCol - 1;
    if (const TkcGridColAttr *current = colAttr(col); current && current->IsKeyAutoSearch) {
        // The grid numbers this key itself: what was typed does not count.
        const QVariant kept = col < int(m_currentRow.size()) ? m_currentRow[size_t(col)] : QVariant();
        m_model->setText(col, DataRow - 1, kept);
        m_model->setCell(col, DataRow - 1, GridModel::displayOf(kept));
        return false;
    }
    // With three records, editing row 2 from browse is an edit, while row 4 of an entry grid is an
    // insert. A new record already in insert state keeps it.
    const TStateMode state = GetCurStateMode();
    if ((state == smEdit || state == smInsert) && m_curRow == Rows())
        SetCurStateMode(editOnly ? smEdit : smInsert);
    else if (state == smBrowse)
        // A row of an entry grid beyond its records is a new one.
        SetCurStateMode(FGridAttr.GridType == gtEntry && DataRow > FRecordCount ? smInsert : smEdit);
    m_rowEdit = true;
    // Typed into the cell the cursor stood on when the grid was entered: the
    // row is the cursor's now, and a move within it does not end its edit.
    m_fresh = false;
    bool cancel = false;
    if (OnStartRowEdit)
        OnStartRowEdit(this, DataRow, cancel);
    return true;
}

void TktGrid::DoStartCellEdit(int DataCol, int DataRow)
{
    m_cellEdit = true;
    bool cancel = false;
    if (OnStartCellEdit)
        OnStartCellEdit(this, DataCol, DataRow, cancel);
}

// Stores the shown text in the text array as it is typed, stripped to what a statement needs:
// 1,234 becomes 1234, a date loses its dashes, and a check box holds Y or N. Popup checks and
// formulas wait for DoEndCellEdit.
void TktGrid::DoCellEdit(int ACol, int ARow)
{
    const TkcGridColAttr *attr = colAttr(ACol);
    const int r = ARow - 1;
    if (!attr->IsKeyAutoSearch) {
        QString t = m_model->cell(ACol, r);
        switch (attr->DataType) {
        case dttNumeric:
            t.remove(u',');
            break;
        case dttDate:
            t.remove(u'-');
            break;
        case dttBool:
            t = t == u"Y"_s ? u"Y"_s : u"N"_s;
            break;
        default:
            break;
        }
        m_model->growTextArray(ARow);
        m_model->setText(ACol, r, t);
        // A changed code has no name until it is checked.
        if (attr->InputType == itPopup && attr->PopupType == ptDefault)
            m_model->setText(ACol + 1, r, QString());
    }
    // Sent for a key the grid numbers as well, although its value is not stored.
    emit OnCellEdit(this, ACol, ARow, true);
}

// Completes a cell when the cursor leaves it within the row: blank numbers become 0, codes are
// looked up, formulas are worked out and the handler is asked. False keeps the cursor in the cell.
// Columns that are hidden or do not exist need nothing.
bool TktGrid::DoEndCellEdit(int DataCol, int DataRow)
{
    const TkcGridColAttr *attr = colAttr(DataCol);
    if (!attr || !attr->Visible)
        return true;
    const int r = DataRow - 1;
    m_model->growTextArray(DataRow);
    QString t = m_model->cell(DataCol, r);
    const bool numeric = attr->DataType == dttNumeric;
    const bool popup = attr->InputType == itPopup;
    if (numeric && t.trimmed().isEmpty()) {
        t = u"0"_s;
        m_model->setText(DataCol, r, 0.0);
        m_model->setCell(DataCol, r, t);
    } else if (t.isEmpty() && popup && attr->PopupType == ptDefault) {
        // No code means no name, and nothing to look up: the name in the next column is emptied
        // and the edit ends here, without calling OnEndCellEdit.
        setValue(DataCol + 1, r, QString());
        m_cellEdit = false;
        return true;
    }
    if (popup && !attr->Query.trimmed().isEmpty()) {
        QObject *db = FNavigator ? FNavigator->DataSource() : nullptr;
        if (attr->PopupType == ptDefault) {
            const QString name = wf_Chk_GridValidation(db, attr->Query, DataCol, DataRow, false);
            // The name goes into the column right of the code. Without a name both are emptied, so
            // an unchecked code does not stay in the row.
            if (!name.isEmpty()) {
                setValue(DataCol + 1, r, name);
            } else {
                setValue(DataCol, r, QString());
                setValue(DataCol + 1, r, QString());
            }
        } else if (attr->PopupType == ptCustom && attr->IsChkValidation) {
            endCustomCellEdit(DataCol, DataRow, *attr);
        }
        // Read again, since the lookup may have replaced or emptied the cell.
        t = m_model->cell(DataCol, r);
    }
    // The stored value has no commas, so 1,250 is kept as 1250, and text that is no number is
    // stored as 0. The cell's shown text is not changed here.
    if (numeric) {
        QString plain = t;
        plain.remove(u',');
        bool ok = false;
        plain.toDouble(&ok);
        m_model->setText(DataCol, r, ok ? QVariant(plain) : QVariant(0.0));
        recalculateFormulas(DataCol, DataRow);
    } else if (isTextType(attr->DataType)) {
        // The double quotes are exchanged for full-width ones in the stored value; the cell still
        // shows what was typed.
        m_model->setText(DataCol, r, QString(t).replace(u'"', u'＂'));
    }
    bool cancel = false;
    if (OnEndCellEdit)
        OnEndCellEdit(this, DataCol, DataRow, cancel);
    // After a cancel the cell edit stays open, so a further change continues it without calling
    // OnStartCellEdit again.
    if (!cancel)
        m_cellEdit = false;
    return !cancel;
}

// Spreads the columns a multi-column lookup returned over the row, each to the column of its field
// name. An empty value in a numeric column becomes 0.
void TktGrid::endCustomCellEdit(int DataCol, int DataRow, const TkcGridColAttr &attr)
{
    const int r = DataRow - 1;
    QStringList names, values;
    const int n = customLookup(FNavigator ? FNavigator->DataSource() : nullptr, attr.Query, DataCol, DataRow,
                               names, values);
    if (n < 0) {
        // Without a match the code and the two columns after it are emptied, whatever number of
        // columns the query returns.
        for (int c = DataCol; c <= DataCol + 2; ++c)
            setValue(c, r, QString());
        return;
    }
    for (int k = 0; k < n; ++k) {
        const int c = FindCi(names.at(k));
        if (c < 0)
            continue;
        const QString v = values.at(k);
        if (colAttr(c)->DataType == dttNumeric && v.isEmpty())
            setValue(c, r, 0.0);
        else
            setValue(c, r, v);
    }
}

// Works out the numeric formula columns of the row, reading the shown cells without their commas.
// It is a single pass from left to right, so a formula sees the new results of columns to its left
// and the earlier values of those to its right.
void TktGrid::recalculateFormulas(int DataCol, int DataRow)
{
    const int r = DataRow - 1;
    const QString changed = colAttr(DataCol)->FieldName;
    for (int c = 0; c < ColCount(); ++c) {
        const TkcGridColAttr *attr = colAttr(c);
        // The column just edited is left out, so a value typed over a formula's result stays.
        if (attr->DataType != dttNumeric || attr->CalculateString.isEmpty() || attr->FieldName == changed)
            continue;
        const std::optional<double> v = calcColumnFormula(
            attr->CalculateString, [&](int k) { return m_model->cell(k, r).remove(u','); }, m_curCol - 1);
        // A formula without a result leaves the cell's former value in place and goes on with the
        // next column.
        if (!v) {
            qCInfo(lcFramework).noquote()
                << "formula of" << attr->FieldName << "has no value in row" << DataRow;
            continue;
        }
        // Shown as well, so the row on screen is the row that is saved.
        setValue(c, r, *v);
    }
}

// Runs the end-of-row handler for a row being edited; a handler that cancels makes this return
// false, and the cursor and the edit flags stay. In browse there is nothing to end and the handler
// is not called.
bool TktGrid::DoEndRowEdit(int DataRow)
{
    if (GetCurStateMode() == smBrowse) {
        m_rowEdit = false;
        m_cellEdit = false;
        return true;
    }
    bool cancel = false;
    if (OnEndRowEdit)
        OnEndRowEdit(this, DataRow, cancel);
    if (cancel)
        return false;
    // The row just ended becomes the copy for the next edit of an edit-only grid.
    if (FGridAttr.GridType == gtEditOnly && m_curRow == DataRow)
        copyRowToCurrent(DataRow - 1);
    m_rowEdit = false;
    m_cellEdit = false;
    return true;
}

// Asked by the selection model before the cursor moves, so m_curRow and m_curCol still hold the
// old place. newCol counts from 0 and newRow from 1. False refuses the move. Loading and grids
// without FCustomGrid are let through.
bool TktGrid::cellChanging(int newCol, int newRow)
{
    if (!FCustomGrid || m_loading)
        return true;
    m_entered = true;
    bool moves = true;
    // Another row ends the row edit, which clears m_rowEdit; the cell step below therefore runs
    // for moves within the row.
    if (m_rowEdit && newRow != m_curRow)
        moves = DoEndRowEdit(m_curRow);
    if (moves && m_rowEdit && newCol + 1 != m_curCol)
        moves = DoEndCellEdit(m_curCol - 1, m_curRow);
    return moves;
}

// Follows a move that was checked and made. The old place is taken from m_curRow and m_curCol and
// not from the arguments, because rows put in or taken out may have changed them. Without
// FCustomGrid the move is recorded and signalled, nothing more.
void TktGrid::cellChanged(int, int, int newRow, int newCol)
{
    const int oldCol = m_curCol - 1;
    if (m_loading) {
        m_curRow = newRow;
        m_curCol = newCol + 1;
        return;
    }
    if (!FCustomGrid) {
        const int oldRow = m_curRow;
        m_curRow = newRow;
        m_curCol = newCol + 1;
        if (newCol != oldCol)
            emit OnColChanged(this, oldCol, newCol);
        if (newRow != oldRow) {
            emit OnRowCountChanged(this, oldRow, newRow);
            emit OnRowChanged(this, oldRow, newRow);
        }
        return;
    }
    if (newCol != oldCol)
        emit OnColChanged(this, oldCol, newCol);
    if (newRow == m_curRow && !m_fresh) {
        m_curCol = newCol + 1;
        // A grid of one row has no other row to arrive from, so a move inside it also prepares the
        // new record.
        if (Rows() == 1)
            DoRowCountChanged(0, newRow);
    } else {
        // Just entered or loaded, the grid reports row 0 as the old one, so even a cursor that
        // stays in its row counts as arriving.
        const int oldRow = m_fresh ? 0 : m_curRow;
        m_curRow = newRow;
        m_curCol = newCol + 1;
        m_fresh = false;
        // The count step comes first because it settles the state, and DoRowChanged copies the row
        // only when that state is browse. Both find the new position already set.
        DoRowCountChanged(oldRow, newRow);
        DoRowChanged(oldRow, newRow);
    }
    // The cell selection: a check-box cell arrived at without a box gets one.
    PrvRowCount = RowCount();
    PrvRow = newRow;
    PrvCol = newCol;
    const TkcGridColAttr *attr = colAttr(newCol);
    if (attr && attr->DataType == dttBool && editsInGrid() && !m_model->hasCheckBox(newCol, newRow - 1) &&
        m_model->cell(newCol, newRow - 1).isEmpty()) {
        m_model->setCheckBox(newCol, newRow - 1, true);
        m_model->setCell(newCol, newRow - 1, u"N"_s);
    }
}

// Starts and abandons new records. Arriving at the last row from above fills in its defaults and
// sets insert; any other move sets browse. Grids edited through a work area, or without a parent
// area, leave at once and send no signal.
void TktGrid::DoRowCountChanged(int OldRow, int NewRow)
{
    const TEntryType e = FGridAttr.EntryType;
    if (e == etOutBatch || e == etOutARec || !FGridAttr.ParentArea || hasWorkArea())
        return;
    const TGridType g = FGridAttr.GridType;
    if ((g == gtEntry || g == gtReport) && m_entered) {
        // With four rows RowCount() is 5: going from row 2 to row 4 starts a new record, and going
        // from 4 to 3 gives it up.
        if (NewRow == RowCount() - 1 && OldRow < NewRow) {
            const int r = NewRow - 1;
            m_model->growTextArray(Rows());
            for (int c = 0; c < ColCount(); ++c) {
                const TkcGridColAttr *attr = colAttr(c);
                switch (attr->DataType) {
                case dttCharacter:
                case dttText:
                    m_model->setText(c, r, QString());
                    break;
                case dttNumeric:
                    if (attr->InputType == itAutoRowCount) {
                        // The row's own number: the row above's + 1 while the rows are numbered in
                        // order, also when the cursor came from elsewhere or a page went above.
                        setValue(c, r, NewRow);
                    } else {
                        setValue(c, r, 0.0);
                    }
                    break;
                case dttBool:
                    m_model->setCheckBox(c, r, true);
                    setValue(c, r, u"N"_s);
                    break;
                default:
                    break;
                }
                if (attr->IsKeyAutoSearch && attr->Visible && attr->FieldType == ftPrimaryKey) {
                    // The entry row's own earlier key does not count.
                    std::vector<QVariant> others = m_model->textColumn(c);
                    if (r < int(others.size()))
                        others[size_t(r)] = QVariant();
                    const std::optional<double> key = framework::grid::nextKey(others, attr->Length);
                    if (!key)
                        return; // the column is full: no new row
                    setValue(c, r, framework::areas::numberText(*key));
                }
            }
            // A second pass, because the defaults above would otherwise replace the master's key
            // with empty text or 0.
            for (int c = 0; c < ColCount(); ++c) {
                const TkcGridColAttr *attr = colAttr(c);
                if (attr->FieldType == ftMasterForeignKey)
                    setValue(c, r, GetMasterKeyValue(attr->FieldName));
            }
            SetCurStateMode(smInsert);
        } else {
            // Going up from the untouched entry row makes it blank again. A row typed into is no
            // longer the last one, since DoStartRowEdit added a row below it.
            if (OldRow == RowCount() - 1 && NewRow < OldRow) {
                m_model->clearRow(OldRow - 1);
                showEntryMark();
            }
            enableMaster();
            SetCurStateMode(smBrowse);
        }
    }
    emit OnRowCountChanged(this, OldRow, NewRow);
}

// Prepares the row arrived at: its values go to the work area, or, in an editing grid in browse,
// into the copy a later edit is compared with. A new record is in insert state and gets its copy
// in DoStartRowEdit.
void TktGrid::DoRowChanged(int OldRow, int NewRow)
{
    if (m_entered) {
        const TEntryType e = FGridAttr.EntryType;
        const TGridType g = FGridAttr.GridType;
        if ((e == etOutBatch || e == etOutARec) && hasWorkArea() && m_model->hasTextArray())
            MoveToWorkR(NewRow);
        else if (GetCurStateMode() == smBrowse && (g == gtEntry || g == gtEditOnly))
            copyRowToCurrent(NewRow - 1);
    }
    emit OnRowChanged(this, OldRow, NewRow);
}

// Goes to the next cell that can be written into, then to the first one of the next row; in the
// last row the cursor stays.
void TktGrid::advance()
{
    const int row = m_curRow;
    // m_curCol counts from 1, so as an index from 0 it already names the column after the cursor.
    for (int c = m_curCol; c < ColCount(); ++c) {
        const TkcGridColAttr *attr = colAttr(c);
        if (attr->Visible && !attr->ReadOnly && !isColumnHidden(c)) {
            goCell(c, row);
            return;
        }
    }
    if (row < Rows() && VisibleFirstCol() >= 0)
        goCell(VisibleFirstCol(), row + 1);
}

// Wide enough for all shown columns, up to 1200 pixels, and high enough for twelve rows.
QSize TktGrid::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < ColCount(); ++c) {
        if (!isColumnHidden(c))
            width += columnWidth(c);
    }
    const int rows = 12;
    const int height = 2 * frameWidth() + horizontalHeader()->height() +
                       rows * verticalHeader()->defaultSectionSize() +
                       horizontalScrollBar()->sizeHint().height();
    return QSize(qMin(width, 1200), height);
}

// ---- Focus and the view's hooks ----

void TktGrid::focusMoved(QWidget *, QWidget *now)
{
    // A dialog over the screen leaves the grid as it is.
    if (!now || now->window() != window())
        return;
    const bool inside = now == this || isAncestorOf(now);
    if (inside && !m_inside) {
        m_inside = true;
        DoEnter();
    } else if (!inside && m_inside) {
        m_inside = false;
        DoExit();
    }
}

// Prepares the grid for typing when the focus comes in. It does nothing without columns or rows,
// or in an edit-only grid without records.
void TktGrid::DoEnter()
{
    if (ColCount() == 0 || Rows() == 0 || (FGridAttr.GridType == gtEditOnly && FRecordCount == 0))
        return;
    PrvRow = -1;
    PrvCol = -1;
    PrvRowCount = 0;
    // Read before OnEnter is sent; the state is asked for once more afterwards, since a handler
    // may have started an edit or a new record of its own.
    const bool browsing = GetCurStateMode() == smBrowse;
    if (browsing && !isReadOnlyKind()) {
        m_rowEdit = false;
        m_cellEdit = false;
    }
    // A row still in edit is where the cursor stands: the next move goes from it.
    m_fresh = !m_rowEdit;
    m_entered = true;
    emit OnEnter(this);
    // Entered on the entry row (an empty entry grid): it is a new record at once.
    if (browsing && editsInGrid() && FGridAttr.GridType == gtEntry && m_curRow == Rows() &&
        GetCurStateMode() == smBrowse) {
        DoRowCountChanged(0, m_curRow);
        m_fresh = false;
    }
}

// Leaving does not end an edit: outside browse the row and cell flags stay set, and DoEnter takes
// the edit up where it was.
void TktGrid::DoExit()
{
    m_entered = false;
    if (GetCurStateMode() == smBrowse) {
        m_rowEdit = false;
        m_cellEdit = false;
    }
    emit OnExit(this);
}

void TktGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The selection model sets this for a move cellChanging has let through. It is cleared before
    // cellChanged runs, so a change of rows caused by a handler is not taken for a checked move.
    if (m_checkedMove) {
        m_checkedMove = false;
        if (current.isValid())
            cellChanged(previous.row() + 1, previous.column(), current.row() + 1, current.column());
    } else if (current.isValid()) {
        // Moved by the rows themselves (rows removed, a reset).
        m_curRow = current.row() + 1;
        m_curCol = current.column() + 1;
    }
    QTableView::currentChanged(current, previous);
}

bool TktGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (FCustomGrid && index.isValid()) {
        // Nothing opens on a cell the cursor was refused.
        if (index != currentIndex())
            return false;
        // A move made by code while the focus is elsewhere must not open an editor.
        if (trigger == CurrentChanged && !m_inside)
            return false;
        const TkcGridColAttr *attr = colAttr(index.column());
        // A check box is ticked with a click or a key, so arriving at its cell opens nothing.
        if (attr && attr->DataType == dttBool && trigger == CurrentChanged)
            return false;
    }
    return QTableView::edit(index, trigger, event);
}

// Dropped keys come first, then Enter, which steps through the cells of an editing grid when no
// modifier is held; what is left goes to the view.
void TktGrid::keyPressEvent(QKeyEvent *event)
{
    if (keyDropped(event)) {
        event->accept();
        return;
    }
    if (editsInGrid() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        advance();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    // The view sets the cursor and then selects within the same event, so the refusal must last
    // until the view has finished with the key.
    m_selection->clearRefusal();
    keyHandled(event);
}

void TktGrid::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    // As with keys, the selection of a refused click is dropped during the event, and the next one
    // starts afresh.
    m_selection->clearRefusal();
}
