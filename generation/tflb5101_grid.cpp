// The generation screen's grids: the result grid (one row per order row, its
// columns from the customer's layout), the order-sheet view and the
// box-quantity view; the tools that act on the result grid's rows.

#include "addressrules.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/grid/gridmodel.h"
#include "framework/inputbox.h"
#include "framework/keeppainted.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/workbook/workbook.h"
#include "shell/tfkdm.h"
#include "tflb5101.h"
#include "zipsearch.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Rows with errors are drawn on this colour, the others on white.
constexpr TColor kErrorRowColor = 0x00F5EBF5; // RGB 245, 235, 245
constexpr TColor kPlainRowColor = 0x00FFFFFF;

// An overlay with a gauge over the grids, shown while a long load runs.
QFrame *progressPanel(QWidget *parent, const QString &name, const QString &text, QProgressBar *&gauge,
                      QLabel *&label)
{
    // The panel is a child of parent but sits in no layout, so it floats over the grid and
    // showProgress has to place it. The gauge and label go back through the reference parameters;
    // the panel owns both.
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    label = new QLabel(text, panel);
    label->setAlignment(Qt::AlignCenter);
    gauge = new QProgressBar(panel);
    gauge->setRange(0, 100);
    framework::layout::Column{label, gauge}.attachTo(panel);
    panel->resize(320, 70);
    panel->hide();
    return panel;
}

// Both paths return the area, so a caller can make its grid inside it at once, without a null
// test.
TkcPanel *gridArea(QWidget *parent, const QString &name, TAreaMode mode, TkcNavigator *navigator)
{
    auto *area = new TkcPanel(parent);
    area->setObjectName(name);
    const bool declared = area->init({.AreaMode = mode, .AreaType = atGridOnly, .Navigator = navigator});
    PARVEX_CHECK(declared, return area);
    return area;
}

} // namespace

// The areas join the splitter as they are made, so the order of creation is the order on screen:
// sheet view, result grid, box-quantity view. The stretch factors at the end go by that order.
void TfLB5101::buildGrids()
{
    gridSplitter = new QSplitter(Qt::Vertical, this);
    gridSplitter->setObjectName(u"gridSplitter"_s);
    gridSplitter->setChildrenCollapsible(false);

    cxgrd2 = gridArea(gridSplitter, u"cxgrd2"_s, amDDG, CA);
    grd2view = new TktGrid(cxgrd2);
    grd2view->setObjectName(u"grd2view"_s);
    wf_grd_column_create(grd2view, 0);

    DG = gridArea(gridSplitter, u"DG"_s, amDG, CA);
    grdview = new TktGrid(DG);
    grdview->setObjectName(u"grdview"_s);
    // The four-argument overload also sets gridLayout, which the result grid's handlers read. The
    // two sheet views use the two-argument one.
    wf_grd_column_create(grdview, 0, {}, QString());
    // Runs as cells are loaded and gives back the row's colour through Value. DataRow counts from
    // 1 and the text array from 0, hence the subtraction and the range test.
    grdview->OnCellLoaded = [this](QObject *, int, int DataRow, QVariant &Value) {
        const int row = DataRow - 1;
        if (row < 0 || row >= grdview->RecordCount())
            return;
        // A row counts as failed as soon as its error column holds text. The row checks fill that
        // column, so nothing else has to be kept for the colour.
        const bool failed =
            !grdview->GetCellOfTextArray(generation::ResultGridLayout::ErrorColumn, row).toString().isEmpty();
        Value = QVariant::fromValue<TColor>(failed ? kErrorRowColor : kPlainRowColor);
    };
    // The range test guards columns().at(). Columns without a postcode kind are passed on too;
    // zipSearch returns at once for them.
    grdview->OnEllipsClick = [this](QObject *, int ACol, int) {
        if (ACol >= 0 && ACol < gridLayout.columnCount())
            zipSearch(gridLayout.columns().at(ACol).zip);
    };
    connect(grdview, &TktGrid::OnRowChanged, this,
            [this](QObject *, int oldRow, int newRow) { grdviewFocusedRecordChanged(oldRow, newRow); });
    // Entering the grid leaves the amSA mode, in which grdviewFocusedRecordChanged ignores row
    // changes.
    connect(grdview, &TktGrid::OnEnter, this, [this](QObject *) { CA->SetCurAreaMode(amDG); });
    // Enter in a cell editor: the editors are made as the user types.
    grdview->viewport()->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    PopupMenu1->addAction(u"개별삭제"_s, this, &TfLB5101::N1Click)->setObjectName(u"N1"_s);
    PopupMenu1->addAction(u"선택삭제"_s, this, &TfLB5101::N2Click)->setObjectName(u"N2"_s);
    grdview->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area this signal gives viewport coordinates, so the point is mapped through the
    // viewport and not through the grid.
    connect(grdview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(grdview->viewport()->mapToGlobal(at)); });

    cxgrd3 = gridArea(gridSplitter, u"cxgrd3"_s, amDDDG, CA);
    grd3view = new TktGrid(cxgrd3);
    grd3view->setObjectName(u"grd3view"_s);
    wf_grd_column_create(grd3view, 0);

    // Spare height is shared 1 : 3 : 1, so the result grid in the middle takes three fifths of it.
    gridSplitter->setStretchFactor(0, 1);
    gridSplitter->setStretchFactor(1, 3);
    gridSplitter->setStretchFactor(2, 1);
    body()->addWidget(gridSplitter, 1);

    // Both panels are children of DG, so they move and hide with the result grid's area.
    pln2 = progressPanel(DG, u"pln2"_s, QString(), Gauge2, Label2);
    Pln = progressPanel(DG, u"Pln"_s, u"오픈마켓엑셀파일 작업중"_s, Gauge1, Label10);
}

// Sets up a view that is for reading only, with one lettered column per sheet column. A colcount
// of 0 skips the loop and leaves the view without columns, which is how buildGrids starts the two
// sheet views.
void TfLB5101::wf_grd_column_create(TktGrid *agrid, int colcount)
{
    const QString prefix = agrid == grdview ? u"COLUMN"_s : u"COLUM2"_s;
    TkcGridColAttrs cols;
    for (int c = 1; c <= colcount; ++c) {
        const QString letters = TfKDM::gm_ExlArpaCel_Find(c);
        cols.add({.Title = letters, .Width = 130, .Align = alCenter, .FieldName = prefix + letters});
    }
    agrid->init({.ParentArea = agrid->parentWidget(), .GridType = gtInquiry, .EntryType = etNone}, cols);
}

// Sets up the result grid. The unnamed number is not used: the columns come from the layout fields
// and the courier code. gridLayout is replaced here together with the grid's columns, because
// later code finds cells through gridLayout and the two must agree.
void TfLB5101::wf_grd_column_create(TktGrid *agrid, int, const QList<generation::LayoutField> &aqry,
                                    const QString &atakcde)
{
    gridLayout = generation::ResultGridLayout::build(aqry, atakcde);
    TkcGridColAttrs cols;
    // The width of a default-made attribute serves columns whose layout gives 0 or less.
    const int defaultWidth = TkcGridColAttr{}.Width;
    for (const generation::ResultColumn &c : gridLayout.columns()) {
        // A postcode column gets popup input, and the ellipsis handler in buildGrids reads the
        // same zip value to know which address to search for. A column that is not editable
        // becomes read-only here.
        cols.add({.Title = c.caption,
                  .Width = c.width > 0 ? c.width : defaultWidth,
                  .Align = c.align,
                  .ReadOnly = !c.editable,
                  .InputType = c.zip != generation::ZipColumn::None ? itPopup : itKeyInput,
                  .FieldName = c.name,
                  .TransactionType = ttNone});
    }
    agrid->init({.ParentArea = agrid->parentWidget(), .GridType = gtEditOnly, .EntryType = etInARec}, cols);
}

// Checks one record again, counted from 0. The result lies in the row itself and in gDupList; the
// return value is true on both paths and says nothing about errors.
bool TfLB5101::wf_err_chk(int row)
{
    if (row < 0 || grdview->RecordCount() <= row || gridLayout.columnCount() == 0)
        return true;
    // Missing cells are filled first, so that the check meets a value in the columns
    // NullCellsToEmpty covers.
    NullCellsToEmpty(row);
    // The error line is blank from here on, so callers run wf_error_count after this to write it
    // again.
    LblErrLine->clear();
    generation::OrderRows r = rows();
    rowCheck().recheckRow(r, row, state.gDupList);
    return true;
}

// Writes the error line anew from the rows. The repaint is needed because the row colours are
// worked out while cells are loaded, and would otherwise stay as they were before the check.
void TfLB5101::wf_error_count()
{
    LblErrLine->setText(rows().errorLine());
    grdview->viewport()->update();
}

// Removes a block that starts at the first record, not a single row; N1Click does that with
// removeRow. The error line is left to the caller.
void TfLB5101::wf_delete_row(int adelrow)
{
    rows().removeRows(0, adelrow);
}

// Row and column count from 1, as wf_open_boxqty passes them. Once currentBook is released the
// result is an empty text.
QString TfLB5101::wf_cell_text(int row, int col) const
{
    if (!currentBook)
        return {};
    return currentBook->sheet(currentSheet).text(row, col);
}

// Showing and hiding both put the gauge back to a percentage from 0, since reportProgress may have
// left it with a row count as its range. In a grid of 800 by 400 the panel goes to 200, 200. The
// repaint draws the change at once, as the long work that follows may not return to the event
// loop.
void TfLB5101::showProgress(QFrame *panel, QProgressBar *gauge, bool shown)
{
    gauge->setRange(0, 100);
    gauge->setFormat(u"%p%"_s);
    gauge->setValue(0);
    if (shown) {
        panel->move(grdview->width() / 4, grdview->height() / 2);
        panel->raise();
        panel->show();
    } else {
        panel->hide();
    }
    panel->repaint();
}

void TfLB5101::reportProgress(QProgressBar *gauge, int done, int count)
{
    // A gauge whose text changes repaints at once: it is set only when the window repaints.
    framework::keepPainted([gauge, done, count] {
        // The range and the text change when count differs from the present maximum. After
        // showProgress a count of 250 turns the range 0 to 100 into 0 to 250 and the text into
        // "done / count"; later calls just move the value.
        if (gauge->maximum() != count) {
            gauge->setRange(0, count);
            gauge->setFormat(u"%v / %m"_s);
        }
        gauge->setValue(done);
    });
}

// Reads the chosen workbook into grd2view and gives grd3view the same number of columns, which
// wf_boxqty_type1 then fills. False means that no book was opened, and openOrderBook has already
// told the user.
bool TfLB5101::wf_open_boxqty(const QString &afilename)
{
    grd2view->setUpdatesEnabled(false);
    // Runs on both exits: the book is released and painting goes on again. wf_cell_text therefore
    // has this book just while the method runs.
    const auto resume = qScopeGuard([this] {
        currentBook.reset();
        grd2view->setUpdatesEnabled(true);
    });
    state.gBookKind.clear();
    currentBook =
        openOrderBook(afilename, u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 "
                                 u"엑셀형식으로 저장해 주세요."_s);
    if (!currentBook)
        return false;
    state.gBookKind = currentBook->formatName();
    currentSheet = currentBook->activeSheetIndex();
    const workbook::Sheet &sheet = currentBook->sheet(currentSheet);

    // The data end at the first row, from the second on, whose first 100 cells are blank.
    int rowsOfData = sheet.lastRow();
    // With 8 rows and row 5 blank, rowsOfData becomes 4 and rows 6 to 8 are dropped. Row 1 is not
    // tested, so a blank first row does not end the data. Text beyond column 100 does not keep a
    // row.
    for (int r = 2; r <= sheet.lastRow(); ++r) {
        bool blank = true;
        for (int c = 1; c <= 100 && blank; ++c)
            blank = sheet.text(r, c).trimmed().isEmpty();
        if (blank) {
            rowsOfData = r - 1;
            break;
        }
    }
    const int columns = sheet.lastColumn();
    TkcGridColAttrs sheetColumns;
    TkcGridColAttrs boxColumns;
    for (int c = 1; c <= columns; ++c) {
        const QString letters = TfKDM::gm_ExlArpaCel_Find(c);
        sheetColumns.add(
            {.Title = letters, .Width = 100, .Align = alCenter, .FieldName = u"COLUMN"_s + letters});
        boxColumns.add(
            {.Title = letters, .Width = 100, .Align = alCenter, .FieldName = u"COLUMM"_s + letters});
    }
    grd2view->init({.ParentArea = cxgrd2, .GridType = gtInquiry, .EntryType = etNone}, sheetColumns);
    grd3view->init({.ParentArea = cxgrd3, .GridType = gtInquiry, .EntryType = etNone}, boxColumns);

    showProgress(Pln, Gauge1, true);
    framework::grid::GridModel *model = grd2view->gridModel();
    model->beginBulk();
    // The grid keeps at least one row even for an empty sheet, while the text array gets the true
    // number of rows.
    model->resetRows(qMax(rowsOfData, 1));
    model->createTextArray(rowsOfData);
    for (int r = 1; r <= rowsOfData; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const QString text = wf_cell_text(r, c).trimmed();
            // The text is written twice: into the text array, which viewRows and
            // wf_L224_dun_Update read back, and into the cell. Both take the column first and
            // count from 0.
            model->setText(c - 1, r - 1, text);
            model->setCell(c - 1, r - 1, text);
        }
        // Whole percent: row 50 of 200 gives 25. With no rows the loop does not run, so there is
        // no division by zero.
        framework::keepPainted([this, r, rowsOfData] { Gauge1->setValue(r * 100 / rowsOfData); });
    }
    model->endBulk();
    grd2view->SelectFromSelf();
    showProgress(Pln, Gauge1, false);
    return true;
}

// Removes the current record. CurrentDataRow counts from 1, so a value of 0 becomes -1 and nothing
// is removed.
void TfLB5101::N1Click()
{
    const int row = grdview->CurrentDataRow() - 1;
    if (grdview->RecordCount() == 0 || row < 0)
        return;
    rows().removeRow(row);
    wf_error_count();
}

void TfLB5101::N2Click()
{
    const QString answer =
        framework::askText({.caption = u"범위 설정"_s, .prompt = u"선택방법 - 시작행,끝행"_s, .owner = this});
    generation::OrderRows r = rows();
    // The rows' own numbers, in record order, go to the parser along with the answer, so the typed
    // range can be matched with them and not just with positions.
    QList<int> numbers;
    numbers.reserve(r.count());
    for (int i = 0; i < r.count(); ++i)
        numbers << r.rowNumber(i);
    const generation::DeleteRange range = generation::parseDeleteRange(answer, numbers);
    // A message means the answer was refused, and nothing is removed. An answer without a message
    // may still delete nothing; then just the error line is refreshed.
    if (!range.message.isEmpty()) {
        ShowMessageDlg(range.message, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    if (range.deletes())
        r.removeRows(range.from, range.to);
    wf_error_count();
}

void TfLB5101::wf_nick3_CA()
{
    if (grdview->RecordCount() == 0)
        return;
    rows().removeRowsWithError(u"배송불가"_s);
    wf_error_count();
}

// Takes a record counted from 0; a negative one means there is no such error row, and the focus
// stays.
void TfLB5101::moveToErrorRow(int row)
{
    if (row < 0)
        return;
    // goCell changes the row, and that signal reaches grdviewFocusedRecordChanged before goCell
    // returns. The flag keeps the row being left from being checked again during the jump, so it
    // has to be raised and lowered right around the call.
    state.gErrNavigating = true;
    grdview->setFocus(Qt::OtherFocusReason);
    // The column is kept and counts from 0 here, the row from 1: from data column 3, record 4 is
    // reached with goCell(2, 5).
    grdview->goCell(qMax(grdview->CurrentDataCol() - 1, 0), row + 1);
    state.gErrNavigating = false;
}

void TfLB5101::SpeedButton1Click()
{
    const int focused = grdview->RecordCount() > 0 ? grdview->CurrentDataRow() - 1 : -1;
    // Without a current row there is nothing before it, so -1 goes straight on. SpeedButton2Click
    // instead hands -1 to the search.
    moveToErrorRow(focused < 0 ? -1 : rows().previousErrorRow(focused));
}

void TfLB5101::SpeedButton2Click()
{
    const int focused = grdview->RecordCount() > 0 ? grdview->CurrentDataRow() - 1 : -1;
    moveToErrorRow(rows().nextErrorRow(focused));
}

// Checks the row the user has just left, so that edits in it show up in its error column and in
// the error line.
void TfLB5101::grdviewFocusedRecordChanged(int oldRow, int)
{
    if (CA->GetCurAreaMode() == amSA)
        return;
    // wf_Batch lowers this flag, so the first row change after an import just arms the check. The
    // rows have been checked by the import by then.
    if (!state.gFocusArmed) {
        state.gFocusArmed = true;
        return;
    }
    // oldRow counts from 1 and may point past the end after a deletion: with 3 records left, an
    // oldRow of 5 is skipped.
    if (oldRow >= 1 && oldRow <= grdview->RecordCount() && !state.gErrNavigating) {
        wf_err_chk(oldRow - 1);
        wf_error_count();
    }
}

// With a single record there is no other row to move to, so leaving the row cannot start the
// check; Enter does it instead. With more records the row change does the work.
void TfLB5101::grdviewEditEnter()
{
    if (grdview->RecordCount() != 1)
        return;
    wf_err_chk(0);
    wf_error_count();
}

bool TfLB5101::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdview->viewport() && event->type() == QEvent::ChildPolished) {
        // Polished after the grid's delegate has set its own filter, so this one runs first.
        if (auto *editor = qobject_cast<QLineEdit *>(static_cast<QChildEvent *>(event)->child()))
            editor->installEventFilter(this);
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched) &&
               watched->parent() == grdview->viewport()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier)
            // After the grid has taken the edit into the row.
            QMetaObject::invokeMethod(this, &TfLB5101::grdviewEditEnter, Qt::QueuedConnection);
    }
    // The key is passed on in each case, so the grid still handles Enter itself.
    return TSuperForm::eventFilter(watched, event);
}

// Looks up an address for the current row and types the choice into the recipient's or the
// sender's columns, depending on kind.
void TfLB5101::zipSearch(generation::ZipColumn kind)
{
    if (kind == generation::ZipColumn::None)
        return;
    const int row = grdview->CurrentDataRow() - 1;
    if (row < 0 || row >= grdview->RecordCount())
        return;
    const bool recipient = kind == generation::ZipColumn::Recipient;
    // An index of 0 or less is taken as "not in this layout"; the code below skips such columns
    // both when reading and when typing.
    const int zipCol = gridLayout.column(recipient ? u"OWNZIP"_s : u"SNDZIP"_s);
    const int addressCol = gridLayout.column(recipient ? u"OWNAD1"_s : u"SNDAD1"_s);
    const int detailCol = gridLayout.column(recipient ? u"OWNAD2"_s : u"SNDAD2"_s);
    generation::OrderRows r = rows();
    QString keyword = addressCol > 0 ? r.cell(row, addressCol) : QString();
    if (detailCol > 0)
        keyword += u' ' + r.cell(row, detailCol);

    // The search starts from the address the row already holds. No choice leaves the row as it
    // was.
    const std::optional<generation::ZipChoice> choice = generation::askZip(this, keyword.trimmed());
    if (!choice)
        return;
    // As typed: the row's edit follows, and an open editor shows the new text.
    const auto typeInto = [this, row](int col, const QString &text) {
        if (col <= 0)
            return;
        grdview->SetEditText(col, row + 1, text);
        // An editor stands over the current cell, so it is changed just when that cell is the one
        // written. Otherwise text meant for the address could land in an open editor of another
        // column.
        const QModelIndex current = grdview->currentIndex();
        if (current.row() != row || current.column() != col)
            return;
        for (QLineEdit *editor : grdview->viewport()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) {
            if (editor->isVisible())
                editor->setText(text);
        }
    };
    typeInto(zipCol, choice->zip);
    if (choice->zipOnly)
        return;
    // The characters are removed from the road address alone; the detail address is added
    // afterwards, as chosen.
    const QString road = wf_remove_garoCharacter(choice->roadAddress);
    if (detailCol > 0) {
        typeInto(addressCol, road);
        typeInto(detailCol, choice->detailAddress);
    } else {
        // Without a detail column both parts share the address column, with a blank between them.
        typeInto(addressCol, road + u' ' + choice->detailAddress);
    }
}
