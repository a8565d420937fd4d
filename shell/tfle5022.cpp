/*
 * Maintains the department table I102 through an entry panel, a list and a tree. The list links
 * the other two: a tree choice or a typed code is looked up there, and going to the row found
 * loads the panel. Leaving the remark, or entering the list, during an insert or edit runs the
 * save, whose path depends on the navigator's state. An insert rebuilds the tree, an edit rewrites
 * one node, and a delete reads tree and list anew. Tree signals are blocked while it is rebuilt or
 * a node is selected by code, so that the list does not move along.
 */
#include "tfle5022.h"

#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "listcolumns.h"
#include "orgtreepanel.h"
#include "orgtreeview.h"
#include "screenmessages.h"
#include "tfkdm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Runs during static initialisation; the variable exists for the side effect of the call, and its
// value is not read here.
static const bool registered = framework::formclasses::add<TfLE5022>(u"TfLE5022"_s);

TfLE5022::TfLE5022() : TSuperForm(u"LE5022"_s, u"부서마스터입력"_s)
{
    CA = addNavigator(framework::StandardButtons);
    CA->setDataSource(fKDM->db);

    auto *split = new QSplitter(Qt::Horizontal, this);

    auto *left = new shell::OrgTreePanel(split);
    btn_ReMake = left->btn_ReMake;
    TV = left->TV;

    auto *right = new QWidget(split);
    MR = new TkcPanel(right);
    MR->setObjectName(u"MR"_s);
    MR->init(
        {.AreaMode = amMR, .AreaType = atNone, .AreaModeIndex = 2, .Navigator = CA, .TableName = u"I102"_s});
    MR->setFieldColumns(3);
    DPTCDE_MR = MR->addEdit(
        {.FieldName = u"DPTCDE"_s, .Title = u"부서코드"_s, .FieldType = ftPrimaryKey, .Length = 10});
    DPTNME_MR = MR->addEdit({.FieldName = u"DPTNME"_s, .Title = u"부서명"_s, .Length = 10},
                            {.maxLength = 25, .chars = 20});
    REMARK_MR = MR->addEdit({.FieldName = u"REMARK"_s, .Title = u"비고"_s, .Length = 200},
                            {.maxLength = 16, .chars = 16});

    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = shell::rowNumberColumn();
    rowNumber.IsPrimarySort = true;
    cols.add(rowNumber);
    // The data columns are read-only with no transaction type: the list displays, and changes
    // reach the database through MR.
    cols.add({.Title = u"부서코드"_s,
              .Width = 150,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"DPTCDE"_s,
              .TransactionType = ttNone,
              .Length = 13});
    cols.add({.Title = u"부서명"_s,
              .Width = 200,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"DPTNME"_s,
              .TransactionType = ttNone,
              .Length = 20});
    cols.add({.Title = u"비고"_s,
              .Width = 200,
              .Align = alCenter,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"REMARK"_s,
              .TransactionType = ttNone,
              .Length = 200});
    // MR is both the master and the linked work record of the list, which ties the current row to
    // the entry fields.
    framework::grid::addGridArea(DG, grd, right,
                                 {.modeIndex = 3,
                                  .navigator = CA,
                                  .master = MR,
                                  .table = u"L008"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etOutARec, .LinkWorkR = MR}},
                                 cols);
    framework::layout::Column{MR, framework::layout::stretch(1, DG)}.margins(0).attachTo(right);

    split->addWidget(left);
    split->addWidget(right);
    // The stretch factor gives extra width to the entry side. The starting sizes, 240 and 560, add
    // up to the form's width of 800.
    split->setStretchFactor(1, 1);
    split->setSizes({240, 560});
    body()->addWidget(split, 1);

    connect(btn_ReMake, &QToolButton::clicked, this, [this] { wf_Make_TreeView(); });
    connect(TV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *now) { TVChange(now); });
    // The exits carry the keyboard flow: leaving the code looks it up, leaving the remark may
    // save. Entering the list or the panel sets the area mode on which Cancel and Delete branch.
    connect(DPTCDE_MR, &TkcEdit::OnExit, this, &TfLE5022::DPTCDE_MRExit);
    connect(REMARK_MR, &TkcEdit::OnExit, this, &TfLE5022::REMARK_MRExit);
    connect(grd, &TktGrid::OnEnter, this, &TfLE5022::grdEnter);
    connect(MR, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amMR); });

    resize(800, 600);
}

QString TfLE5022::nodeText(const QString &code, const QString &name) const
{
    // Code 100 with the name Sales gives "100-[ Sales ]". The tree build and the edit save both
    // use this, so a renamed node looks like a freshly built one.
    return code + u"-[ "_s + name + u" ]"_s;
}

QString TfLE5022::mrCode() const
{
    // Trimmed, so a code of blanks counts as empty in the checks of the callers.
    return DPTCDE_MR->text().trimmed();
}

void TfLE5022::wf_InitForm()
{
    // The area mode comes first because wf_Find_CA lists the departments in amSA alone.
    CA->SetCurAreaMode(amSA);
    MR->clearData();
    wf_Make_TreeView();
    wf_Display();
}

bool TfLE5022::wf_Make_TreeView()
{
    // Holds until the method returns. Without it, a change of the current item during the rebuild
    // would call TVChange and move the list.
    const QSignalBlocker quiet(TV);
    TV->resetRoot(fKDM->gm_Rtn_ResultString(u"Select BUBNME from J101"_s));
    TXDataset q(fKDM->db);
    // The outer join keeps departments that have no matching J104 row.
    q.setSQL(u" select A.dptcde, A.dptnme, A.bunruu  from I102 A        LEFT OUTER JOIN J104 B ON(A.TAKCDE = "
             u"B.CDEKEY AND B.JOBCDE = 'C-025') order by A.DPTCDE "_s);
    // The root has already been reset here, so a failed read does not bring the former tree back.
    if (!q.Open())
        return false;
    QList<TRecDPT> departments;
    for (q.First(); !q.Eof(); q.Next())
        departments << TRecDPT{.DPTCDE = q.FieldByName(u"dptcde"_s).AsString(),
                               .DPTNME = q.FieldByName(u"dptnme"_s).AsString(),
                               .BUNRUU = q.FieldByName(u"bunruu"_s).AsString()};
    // The records go in together, in code order, and the lambda supplies the text of a node.
    TV->addDepartments(departments, shell::orgchart::kDepartmentPieces,
                       [this](const TRecDPT &d) { return nodeText(d.DPTCDE, d.DPTNME); });
    TV->root()->setExpanded(true);
    return true;
}

void TfLE5022::wf_Find_CA()
{
    if (CA->GetCurAreaMode() == amSA)
        wf_Display();
}

void TfLE5022::wf_Display()
{
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT 0 as COLCNT,A.*,B.CDENME AS TAKCDEDSC  FROM I102 A  LEFT OUTER JOIN J104 B ON(A.TAKCDE = "
        u"B.CDEKEY AND B.JOBCDE = 'C-025') order by DPTCDE "_s);
    // A failed read returns before anything is cleared, so the panel and the list keep what they
    // showed.
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    MR->clearData();
    grd->SelectFromDB2(&q);
    if (q.IsEmpty())
        return;
    // Rows are counted from 1 here. With no departments the method has already returned, leaving
    // an empty panel and the focus where it was.
    grd->MoveToWorkR(1);
    DPTCDE_MR->setFocus(Qt::OtherFocusReason);
}

void TfLE5022::wf_New_CA()
{
    MR->NewRecord();
    // An edit save disables the code field, so it must be enabled before it can take the focus.
    DPTCDE_MR->setEnabled(true);
    CA->SetCurStateMode(smInsert);
    gSkipKeyMove = true;
    DPTCDE_MR->setFocus(Qt::OtherFocusReason);
}

void TfLE5022::wf_Save_CA()
{
    // Message boxes and setFocus calls below can trigger REMARK_MRExit or grdEnter while the save
    // is still running; the flag makes that inner call return at once. The rollback restores it on
    // every return path.
    if (m_saving)
        return;
    const QScopedValueRollback guard(m_saving, true);
    // Taken before the transaction, since the code is needed afterwards to find the department's
    // node.
    const QString code = mrCode();
    switch (CA->GetCurStateMode()) {
    case smInsert: {
        // The key is checked against the table and not the list, which may be older than the
        // table.
        TXDataset q(fKDM->db);
        q.setSQL(u"select * from I102 where DPTCDE = :DPTCDE "_s);
        q.setParam(u"DPTCDE"_s, code);
        if (!q.Open()) {
            shell::showSaveFailed(this, "departments:", q.lastError());
            return;
        }
        // The state stays smInsert, so the user can correct the code and save the same entry
        // again.
        if (!q.IsEmpty()) {
            ShowMessageDlg(u"지점코드가 중복되었습니다 다시 입력 하세요"_s, dkWarning, {dlgOK}, this,
                           u"키중복에러"_s);
            DPTCDE_MR->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!MR->ChkTransValidation())
            return;
        // A failure without an error text ends quietly; either way the entry stays in the insert
        // state.
        if (!MR->ExecTransaction_New(tmInsert)) {
            if (!MR->lastError().isEmpty())
                shell::showSaveFailed(this, "departments:", MR->lastError());
            return;
        }
        grd->GridByDataAdd(MR);
        // The chart is drawn again, so the new department stands where its code puts it.
        wf_Make_TreeView();
        // The new node is shown as selected with signals blocked, so TVChange does not move the
        // list before the next entry begins.
        if (QTreeWidgetItem *node = TV->findDepartment(code)) {
            const QSignalBlocker quiet(TV);
            TV->setCurrentItem(node);
            TV->scrollToItem(node);
        }
        // Goes straight on to an empty record, so departments can be typed one after another. The
        // state after a successful insert is therefore smInsert and not smBrowse.
        wf_New_CA();
        return;
    }
    case smEdit: {
        if (!MR->ChkTransValidation())
            return;
        if (!MR->ExecTransaction_New(tmUpdate)) {
            shell::showSaveFailed(this, "departments:", MR->lastError());
            return;
        }
        grd->GridByDataAdd(MR);
        // From here on, leaving the remark no longer saves, because the record is no longer in an
        // edit state.
        CA->SetCurStateMode(smBrowse);
        MR->ClearDirty();
        // The node of the department saved, whichever node is selected.
        if (QTreeWidgetItem *node = TV->findDepartment(code)) {
            // Changing a copy of the node's record keeps its other fields, such as BUNRUU, as they
            // were read.
            TRecDPT rec = shell::OrgTreeView::record(node);
            rec.DPTNME = DPTNME_MR->text();
            shell::OrgTreeView::setRecord(node, rec);
            node->setText(0, nodeText(code, rec.DPTNME));
        }
        // The key of a saved department is closed to typing until wf_New_CA opens it again.
        DPTCDE_MR->setEnabled(false);
        return;
    }
    case smBrowse:
        return;
    }
}

void TfLE5022::wf_Cancel_CA()
{
    // In the panel, an insert or edit is discarded before the state returns to browse. From the
    // list there is no record to discard, so just the focus and the state change.
    const TStateMode state = CA->GetCurStateMode();
    switch (CA->GetCurAreaMode()) {
    case amMR:
        if (state == smEdit || state == smInsert) {
            MR->CancelRecord();
            CA->SetCurStateMode(smBrowse);
        }
        DPTCDE_MR->setFocus(Qt::OtherFocusReason);
        break;
    case amDG:
        DPTCDE_MR->setFocus(Qt::OtherFocusReason);
        CA->SetCurStateMode(smBrowse);
        break;
    default:
        break;
    }
}

void TfLE5022::wf_Delete_CA()
{
    const TAreaMode mode = CA->GetCurAreaMode();
    if (mode != amMR && mode != amDG)
        return;
    // Only a department that was loaded has a row to delete.
    if (mrCode().isEmpty() || CA->GetCurStateMode() == smInsert)
        return;
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, parentWidget(),
                       u"삭제"_s) != mrYes)
        return;
    // The record deleted is the one held in MR, also when the list is the current area.
    if (!MR->DeleteRecord()) {
        shell::showSaveFailed(this, "departments:", MR->lastError());
        return;
    }
    // Its node and the nodes under it go with a new chart.
    wf_Make_TreeView();
    // Run after the delete has succeeded; it also loads the first remaining department into MR.
    wf_Display();
}

void TfLE5022::TVChange(QTreeWidgetItem *node)
{
    // The current item can be null, and the root stands for the company, so neither leads to a
    // row.
    if (!node || node == TV->root() || !shell::OrgTreeView::hasRecord(node))
        return;
    const int col = grd->FindCi(u"DPTCDE"_s);
    const int row = grd->GetFindRow(col, shell::OrgTreeView::record(node).DPTCDE);
    if (row < 1)
        return;
    // List rows count from 1 and model rows from 0: list row 5 is model index 4. A result below 1
    // means the code is not listed.
    grd->scrollTo(grd->model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
    grd->gotoRow(row);
}

void TfLE5022::wf_DPTCDE_Find()
{
    // The search covers the list as last read. A code added elsewhere since then is taken as new
    // here and is stopped by the key check in wf_Save_CA.
    const QString code = mrCode();
    const int row = grd->GetFindRow(grd->FindCi(u"DPTCDE"_s), code);
    if (row >= 1) {
        grd->scrollTo(grd->model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
        grd->gotoRow(row);
        gSkipKeyMove = true;
        DPTNME_MR->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A code not in the list: a new department with that code.
    MR->clearData();
    // clearData empties the code field too, so the typed code is put back.
    DPTCDE_MR->setText(code);
    CA->SetCurStateMode(smInsert);
}

void TfLE5022::DPTCDE_MRExit()
{
    // An empty code can be left freely; it neither searches nor starts an insert.
    if (!mrCode().isEmpty())
        wf_DPTCDE_Find();
}

void TfLE5022::REMARK_MRExit()
{
    const TStateMode state = CA->GetCurStateMode();
    if (state == smEdit || state == smInsert) {
        wf_Save_CA();
        return;
    }
    // Tab and Enter go round to the code again; a click elsewhere keeps its place.
    if (QApplication::mouseButtons() == Qt::NoButton && DPTCDE_MR->isEnabled())
        DPTCDE_MR->setFocus(Qt::OtherFocusReason);
}

void TfLE5022::grdEnter()
{
    // A pending entry is saved before the list becomes the current area. The state is read again
    // afterwards: if the save failed, or an insert went on to a new record, it is not smBrowse and
    // the panel stays current.
    const TStateMode state = CA->GetCurStateMode();
    if (state == smEdit || state == smInsert)
        wf_Save_CA();
    if (CA->GetCurStateMode() == smBrowse)
        CA->SetCurAreaMode(amDG);
}
