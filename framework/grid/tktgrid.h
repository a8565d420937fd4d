#pragma once

#include "framework/areas/dataarea.h"
#include "framework/areas/tkcgridattr.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/libtype.h"
#include "framework/tcolor.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "framework/tkcnavigator.h"
class QLineEdit;
class TRemoteDBDatabase;
class TXDataset;

namespace framework::grid {
class GridModel;
class GridDelegate;
class GridSelectionModel;
} // namespace framework::grid

// Events that answer through Cancel (true keeps the cursor where it is).
using TEndRowEditEvent = std::function<void(QObject *Sender, int DataRow, bool &Cancel)>;
using TStartRowEditEvent = std::function<void(QObject *Sender, int DataRow, bool &Cancel)>;
using TStartCellEditEvent = std::function<void(QObject *Sender, int DataCol, int DataRow, bool &Cancel)>;
using TEndCellEditEvent = std::function<void(QObject *Sender, int DataCol, int DataRow, bool &Cancel)>;
// Asked for the fill colour of a data cell; a Value left empty keeps the cell's own.
using TCellLoadedEvent = std::function<void(QObject *Sender, int DataCol, int DataRow, QVariant &Value)>;

enum TSortType : quint8 { stAsc, stDsc };

// The data grid of every screen that shows or edits rows. A screen declares it
// with a grid attribute and a list of column attributes and calls init; the
// grid then loads rows from datasets (count first, pages of 5,000), keeps a
// typed copy of them beside the cells (the text array), links its current row
// to a work area, follows the user's edits row by row and writes each changed
// row with its own statements when the cursor leaves it.
//
// Rows: grid row r + 1 shows data row r (the title row is grid row 0), so
// CurrentDataRow() is 1 on the first data row, and a screen reads the current
// value of a field as GetCellOfTextArray(FindCi(u"DPTCDE"_s), CurrentDataRow() - 1).
// Columns are 0-based here and in the text array; CurrentDataCol() is 1-based.
//
// An entry grid (gtEntry) shows one row more than it has records: the empty
// entry row at the bottom, which becomes a new record with its row number, next
// key and master keys when the cursor enters it.
class TktGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TktGrid(QWidget *parent = nullptr);
    ~TktGrid() override;

    // ---- Events ----
    TEndRowEditEvent OnEndRowEdit;
    TStartRowEditEvent OnStartRowEdit;
    TStartCellEditEvent OnStartCellEdit;
    TEndCellEditEvent OnEndCellEdit;
    TCellLoadedEvent OnCellLoaded;

    // ---- Declaration ----
    // Takes copies of the attributes, lays out the columns and fits the grid to
    // its kind; false (after a "개발자Error" warning) for a wrong declaration.
    // An inquiry grid makes every column read-only, in ColAttrs as well. A grid
    // alone in its area fills it.
    bool init(const TkcGridAttr &GridAttr, const TkcGridColAttrs &ColAttrs);
    bool UseCustomGrid() const { return FCustomGrid; }
    void setUseCustomGrid(bool v) { FCustomGrid = v; }
    TColor OddColor() const { return FOddColor; }
    void setOddColor(TColor c) { FOddColor = c; }
    const TkcGridAttr &getGridAttr() const { return FGridAttr; }
    // The column attribute whose ColIndex is intColIndex (1-based), or null.
    TkcGridColAttr *getGridColAttr(int intColIndex) const;
    // Overwrites the attribute at position intColIndex - 1 (hide a column, lock it).
    void setGridColAttr(int intColIndex, const TkcGridColAttr &ColAttr);
    const TkcGridColAttrs &gridColAttrs() const { return FGridColAttrs; }
    // 0-based column of that field name (case counts), -1 when none.
    int FindCi(const QString &strFieldName) const;

    // ---- State, shared with the command bar ----
    void SetCurStateMode(TStateMode smMode);
    TStateMode GetCurStateMode();
    void SetCurAreaMode(TAreaMode amMode);
    TAreaMode GetCurAreaMode();
    void SetNavigator(TkcNavigator *navi) { FNavigator = navi; }
    TkcNavigator *GetNavigator() const { return FNavigator; }
    void SetTableName(const QString &name) { FTableName = name; }
    QString GetTableName() const { return FTableName; }
    void SetMasterArea(QWidget *area) { FMasterArea = area; }
    QWidget *GetMasterArea() const { return FMasterArea; }
    // The master area's key edits and their field names, read from the master.
    TkcObjectList GetMasterPrimaryObject() const;
    QStringList GetMasterPrimaryField() const;
    // Text of the master's key edit bound to strFieldName; empty when none.
    QString GetMasterKeyValue(const QString &strFieldName) const;
    int RecordCount() const { return FRecordCount; }
    void SetRecordCount(int count) { FRecordCount = count; }
    bool isRowEditState() const { return m_rowEdit; }
    bool isCellEditState() const { return m_cellEdit; }

    // ---- Text array (0-based column and data row) ----
    void CreateTextArray();
    // Writes the value; the cell shows it unless a cell edit is open (inquiry and
    // list grids in browse state always show it). Outside the array: nothing.
    void SetCellOfTextArray(const QVariant &DataCell, int col, int row);
    QVariant GetCellOfTextArray(int col, int row) const;
    int ColCountOfTextArray() const;
    int NumberOfCols() const;
    // Rows in the text array (0 after ClearAll).
    int TextArrayRows() const;
    // One more Unassigned row (and grid row); the first call after ClearAll only creates the array.
    void NewRowTextArray();
    void DeleteRowTextArray(int row);
    void DeleteTextArray_self(int idxRow);
    void ClearAll();
    void ClearAllTextArray();
    // The current row as it was when its edit began.
    const std::vector<QVariant> &CurrentTextArray() const { return m_currentRow; }

    // ---- Cells and cursor (grid rows; columns as stated) ----
    // Cell[i, j]: 1-based column i, grid row j.
    QString Cell(int i, int j) const;
    void setCell(int i, int j, const QString &text);
    void setCellColor(int i, int j, TColor color);
    void setRowSelected(int i, bool selected);
    // Read-only mark of the cell in column i (0-based) of the current row.
    void setColReadOnly(int i, bool readOnly);
    bool ColVisible(int i) const;
    void setColVisible(int i, bool visible);
    void goCell(int gotoCol, int gotoRow);
    bool gotoRow(int BookMark);
    // First grid row whose cell in column BaseCol equals FindString; -1 when none.
    int GetFindRow(int BaseCol, const QString &FindString) const;
    void Sort(int Colindex, TSortType st = stAsc);
    int VisibleFirstCol() const;
    int DisplayFirstCol() const;
    int VisibleLastCol() const;
    int CurrentDataRow() const { return m_curRow; }
    int CurrentDataCol() const { return m_curCol; }
    // The platform's counts: RowCount includes the title row.
    int RowCount() const;
    void SetRowCount(int count);
    int ColCount() const;
    int Rows() const { return RowCount() - 1; }
    int Cols() const { return ColCount(); }

    // ---- Loading ----
    // Replaces the rows by the open dataset's; the number of rows loaded.
    int SelectFromDB2(TXDataset *qry);
    // Appends the dataset's rows; the new RowCount, or 0 when it has none.
    int NextRefreshSelectData(TXDataset *qry);
    // Takes over the rows the screen wrote into the text array.
    int SelectFromSelf();
    void MoveToWorkR(int intRow);
    int GridByDataAdd(QWidget *aPanel);

    // ---- Writing ----
    QString MakeTransSQL(TTransactionMode tmMode);
    bool RunSQL(const QString &strSQL, TTransactionMode tmMode);
    bool ExecTransaction(TTransactionMode tmMode);
    bool TransactionRow(int DataRow, bool &Cancel);
    bool DeleteRecord();
    bool chkTransValidation(int DataRow);
    QString wf_Chk_GridValidation(QObject *db, const QString &strSQL, int DataCol, int DataRow,
                                  bool CodeDelFlag);
    QString wf_Chk_GridValidation1(QObject *db, const QString &strSQL, int DataCol, int DataRow,
                                   bool CodeDelFlag, QString &aFieldName, QString &aFieldValue);
    // Why the last statement failed (no message was shown).
    QString lastError() const { return m_lastError; }
    // The end-of-row handler most entry screens give: the row's checks (their
    // message shown, the cursor on the failing cell), then its statement; a
    // refused or failed row sets Cancel, so the cursor stays in it.
    //   grd->OnEndRowEdit = [this](QObject *, int DataRow, bool &Cancel) { grd->saveEditedRow(DataRow,
    //   Cancel); };
    bool saveEditedRow(int DataRow, bool &Cancel);

    // ---- Edit cycle ----
    bool NewRecord();
    bool CancelRecord();
    // Puts Value into the cell as if typed.
    void SetEtcPopupCellText(int ACol, int ARow, const QString &Value);
    // The edit-text setter: typed text, popup results (0-based column, grid row).
    void SetEditText(int ACol, int ARow, const QString &Value);
    // A check box clicked (0-based column, grid row).
    void CheckBoxClick(int ACol, int ARow, bool checked);
    bool FIsEntered() const { return m_entered; }

    // What a cell (0-based column and data row) shows in place of its text, in
    // the grid and in the clipboard copy: a personal number masked in a list,
    // say. The editor opens on the text itself and the text array keeps it.
    // Empty: every cell shows its text.
    //   grd->setShownText([](int col, int row, const QString &text) { ... });
    void setShownText(std::function<QString(int DataCol, int DataRow, const QString &Text)> shown);
    // Runs on every cell editor the grid opens (0-based column), after the
    // grid's own set-up: a password column's editor hides what is typed.
    void setEditorSetup(std::function<void(int DataCol, QLineEdit *Editor)> setup)
    {
        m_editorSetup = std::move(setup);
    }

    // ---- Keys, popups, editors and drawing ----
    // Opens the popup of the current column (F1, the cell's button): the code
    // search of its Query, titled "J104-" and the group for a J104 join (else
    // the join table), or the calendar; the choice goes into the cells through
    // the edit-text setter, so the edit cycle follows. Only for grids edited
    // in the grid, on popup columns.
    void CallPopup(const QString &akeystate);
    // The calendar for the current cell: true with the chosen date in text,
    // "YYYY-MM-DD" when the cell had dashes, else "YYYYMMDD".
    bool PopupCalendarForCell(QString &text);
    // Ctrl+C: the title row and the selected rows, tab-separated, onto the clipboard.
    void CopyToClipboardAllData();
    // After a title-click sort: the text array taken from the shown cells, the
    // row numbers renumbered.
    void RebuildTextArrayFromCells();
    // The button of a popup cell, and F1 on a popup column without a popup
    // of the framework's (ptNone): the screen's own popup (0-based column,
    // grid row). The cell editor is closed meanwhile and opens again
    // afterwards. Without a handler the button opens the column's popup.
    std::function<void(QObject *Sender, int ACol, int ARow)> OnEllipsClick;
    // The fill of a data cell (0-based column and data row) from its column's
    // BackColor, OddColor and OnCellLoaded; none keeps the grid's own.
    std::optional<TColor> cellFill(int col, int row) const;

    // Room for every shown column and a dozen rows.
    QSize sizeHint() const override;

    framework::grid::GridModel *gridModel() const { return m_model; }
    using QTableView::edit;
    TRemoteDBDatabase *database() const;

signals:
    void OnCellEdit(QObject *Sender, int ACol, int ARow, bool ByUser);
    void OnRowCountChanged(QObject *Sender, int OldCount, int NewCount);
    void OnRowChanged(QObject *Sender, int OldRow, int NewRow);
    void OnColChanged(QObject *Sender, int OldCol, int NewCol);
    void OnEnter(QObject *Sender);
    void OnExit(QObject *Sender);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    friend class framework::grid::GridSelectionModel;
    friend class framework::grid::GridDelegate;

    bool editsInGrid() const;
    bool isReadOnlyKind() const;
    bool hasWorkArea() const { return FGridAttr.LinkWorkR != nullptr; }
    bool firstColIsRowNumber() const;
    const TkcGridColAttr *colAttr(int col) const;
    void showEntryMark();
    void resetCursorMemory();
    void enableMaster();
    void setGridAttr(const TkcGridAttr &GridAttr);
    void applyGridType();
    void layoutColumns();
    void fitIntoArea();
    bool checkInit(const TkcGridAttr &GridAttr, const TkcGridColAttrs &ColAttrs);
    QWidget *ownerForm() const;
    void failed(const QString &why, const QString &sql);

    // The cursor: asked before every move, told after it.
    bool cellChanging(int newCol, int newRow);
    void cellChanged(int oldRow, int oldCol, int newRow, int newCol);
    void moveCurrent(int col, int gridRow);
    void focusMoved(QWidget *old, QWidget *now);
    void DoEnter();
    void DoExit();
    void advance();
    void copyRowToCurrent(int dataRow);

    bool DoStartRowEdit(int DataRow);
    void DoStartCellEdit(int DataCol, int DataRow);
    void DoCellEdit(int ACol, int ARow);
    bool DoEndCellEdit(int DataCol, int DataRow);
    bool DoEndRowEdit(int DataRow);
    void DoRowCountChanged(int OldRow, int NewRow);
    void DoRowChanged(int OldRow, int NewRow);
    void endCustomCellEdit(int DataCol, int DataRow, const TkcGridColAttr &attr);
    void recalculateFormulas(int DataCol, int DataRow);

    // Keys, editors and title clicks (tktgrid_input.cpp).
    bool keyDropped(const QKeyEvent *event) const;
    void keyHandled(const QKeyEvent *event);
    void titleClicked(int section);
    QLineEdit *createCellEditor(QWidget *parent, int col);
    void ellipsisClicked(int col, int row);
    void screenPopup(int col, int row);

    int fill(TXDataset *qry);
    void prepareRowForStatement(int dataRow);
    std::vector<QVariant> rowValues(int dataRow) const;
    void afterDelete();
    bool deleteWithMaster(framework::areas::DataArea *master);
    int customLookup(QObject *db, const QString &sql, int DataCol, int DataRow, QStringList &names,
                     QStringList &values);
    void setValue(int col, int row, const QVariant &value); // text array and cell

    framework::grid::GridModel *m_model = nullptr;
    framework::grid::GridSelectionModel *m_selection = nullptr;
    framework::grid::GridDelegate *m_delegate = nullptr;

    TAreaMode FCurAreaMode = amSA;
    TStateMode FCurStateMode = smBrowse;
    QPointer<TkcNavigator> FNavigator;
    QString FTableName;
    QPointer<QWidget> FMasterArea;
    int FRecordCount = 0;
    TColor FOddColor = clNone;
    bool FCustomGrid = true;
    bool m_cellEdit = false;
    bool m_rowEdit = false;
    int PrvRow = -1;
    int PrvCol = -1;
    int PrvRowCount = 0;
    TkcGridAttr FGridAttr;
    TkcGridColAttrs FGridColAttrs;
    bool m_entered = false;
    bool m_inside = false; // the focus is in the grid or its editor
    std::vector<QVariant> m_currentRow;
    int m_currentRowOf = -1; // the data row m_currentRow was taken from
    bool m_fresh = true;     // no cursor move since the grid was entered or cleared
    bool ColSorted = false;
    int m_curCol = 0;
    int m_curRow = 0;
    bool m_loading = false;     // a load moves the cursor: no user action
    bool m_checkedMove = false; // the move under way passed cellChanging()
    QString m_lastError;
    std::function<void(int, QLineEdit *)> m_editorSetup;
    int m_sortColumn = -1; // the column of the last title-click sort
    bool m_sortAscending = true;
};
