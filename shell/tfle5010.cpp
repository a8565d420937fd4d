/*
 * Fills an entry grid with the employees of L101 and keeps a tree of departments and their
 * employees beside it in step. A search rebuilds the tree from I102 and L101, then lists the rows
 * that match the department code and name. Leaving a changed row and the save button both end in
 * grdEndRowEdit, which writes the row, and for the agency department a G101 row too, in one
 * transaction. After a commit the tree is patched in place instead of being read again. The
 * navigator's state mode decides between insert and update, and m_assignedNumber links the number
 * given to a new row with the retry when that number turns out to be taken.
 */
#include "tfle5010.h"

#include "departmentsearch.h"
#include "framework/areas/searchfields.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/rowtowrite.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "listcolumns.h"
#include "orgtreepanel.h"
#include "orgtreeview.h"
#include "platform/kdmtransaction.h"
#include "prefixednumber.h"
#include "screenmessages.h"
#include "tfkdm.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Runs during static initialisation, so the form can be created by its name; the constant itself
// is not read.
static const bool registered = framework::formclasses::add<TfLE5010>(u"TfLE5010"_s);

namespace {

// The department code whose employees also get a row in G101. It is compared as text with the
// trimmed DPTCDE cell.
const QString kAgency = QStringLiteral("601");
constexpr TColor kDisplay = 0xFFF4F0;
// Upper limit on writes of one new row, so that users saving at the same moment cannot keep the
// loop in grdEndRowEdit going without end.
constexpr int kNumberAttempts = 5;

// The caption of an employee's node. Building, adding and renaming nodes share it, so a patched
// node reads the same as one from a full rebuild.
QString employeeText(const QString &sabunn, const QString &kornme)
{
    return sabunn + u"[ "_s + kornme + u" ]"_s;
}

enum class WriteResult { Written, RowFailed, OtherFailed };

} // namespace

// Order matters here: the navigator comes first because the search area and the grid are given it,
// and the grid must exist before its columns can be looked up and its signals connected.
TfLE5010::TfLE5010() : TSuperForm(u"LE5010"_s, u"사원 등록"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = newEntrySearchArea(this, CA, u"L111"_s, 2);
    const auto department = shell::addDepartmentSearch(SA);
    DPTCDE_SA = department.code;
    DPTCDEDSC_SA = department.name;
    USERNM_SA = SA->addEdit(
        {.FieldName = u"USERNM"_s, .Title = u"유저명"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 12, .chars = 12});
    // Tells the navigator that the search area is now the active one, so its buttons act for that
    // area until another is entered.
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    body()->addWidget(SA);

    auto *split = new QSplitter(Qt::Horizontal, this);
    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = shell::rowNumberColumn();
    rowNumber.IsPrimarySort = true;
    cols.add(rowNumber);
    cols.add({.Title = u"사원코드"_s,
              .Width = 100,
              .BackColor = kDisplay,
              .InputType = itNone,
              .FieldName = u"SABUNN"_s,
              .FieldType = ftPrimaryKey,
              .Length = 16});
    cols.add(
        {.Title = u"사원명"_s, .Width = 100, .InputType = itNone, .FieldName = u"KORNME"_s, .Length = 12});
    cols.add(
        {.Title = u"사원명1"_s, .Width = 100, .InputType = itNone, .FieldName = u"KORNM1"_s, .Length = 12});
    // A popup code column is followed by the column for its name. The department is both required
    // and checked against I102, because the tree and the G101 row depend on it.
    cols.add({.Title = u"부서코드"_s,
              .Width = 80,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"DPTCDE"_s,
              .Length = 10,
              .Query = u"select DPTCDE [코드],DPTNME [코드명] from I102 "_s,
              .JoinTable = u"I102"_s,
              .JoinField = u"DPTNME"_s,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add(shell::codeNameColumn(u"DPTNME"_s, u"부서명"_s, 100));
    // J104 holds many code groups told apart by JOBCDE. The popup's query and the join criterion
    // must therefore name the same group, here I-010, or the list would offer codes that the check
    // refuses.
    cols.add({.Title = u"직위"_s,
              .Width = 80,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"SABGBN"_s,
              .Length = 2,
              .Query = u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE JOBCDE = 'I-010' "_s,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"I-010"_s,
              .IsChkValidation = true});
    cols.add(shell::codeNameColumn(u"SABGBNDSC"_s, u"구분명"_s, 100));
    // The popup offers three codes of group C-025, while the join criterion names the group alone.
    cols.add({.Title = u"지점구분"_s,
              .Width = 70,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"GIIGBN"_s,
              .Length = 4,
              .Query = u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE (JOBCDE = 'C-025' AND CDEKEY "
                       u"IN('Y','S','Z')) "_s,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"C-025"_s,
              .IsChkValidation = true});
    cols.add(shell::codeNameColumn(u"GIIGBNDSC"_s, u"지점구분명"_s, 100));
    cols.add(
        {.Title = u"주민번호"_s, .Width = 120, .InputType = itNone, .FieldName = u"SABJUU"_s, .Length = 13});
    cols.add({.Title = u"우편번호"_s,
              .Width = 70,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"SABZIP"_s,
              .Length = 7,
              .Query = u"select ZIPCDE[코드], ZIPADD[코드명] from J701 "_s,
              .JoinTable = u"J701"_s,
              .JoinField = u"ZIPADD"_s});
    cols.add(
        {.Title = u"주소 "_s, .Width = 120, .InputType = itNone, .FieldName = u"SABADD"_s, .Length = 70});
    cols.add(
        {.Title = u"전화번호"_s, .Width = 120, .InputType = itNone, .FieldName = u"SABTEL"_s, .Length = 14});
    cols.add(
        {.Title = u"모바일"_s, .Width = 120, .InputType = itNone, .FieldName = u"MODTEL"_s, .Length = 14});
    cols.add(
        {.Title = u"차량번호"_s, .Width = 120, .InputType = itNone, .FieldName = u"CARNUM"_s, .Length = 14});
    cols.add(
        {.Title = u"Email"_s, .Width = 120, .InputType = itNone, .FieldName = u"SEMAIL"_s, .Length = 14});
    cols.add({.Title = u"입사일자"_s,
              .Width = 80,
              .InputType = itPopup,
              .PopupType = ptCalendar,
              .FieldName = u"STRDAT"_s,
              .Length = 8});
    cols.add({.Title = u"퇴사일자"_s,
              .Width = 80,
              .InputType = itPopup,
              .PopupType = ptCalendar,
              .FieldName = u"ENDDAT"_s,
              .Length = 8});
    cols.add({.Title = u"집화/영업"_s,
              .Width = 70,
              .Align = alCenter,
              .InputType = itNone,
              .FieldName = u"GIPCHK"_s,
              .Length = 1});
    cols.add(
        {.Title = u"입력자"_s, .Width = 120, .InputType = itNone, .FieldName = u"ENTCDE"_s, .Length = 14});
    // Creates DG and grd and hands them back through the first two arguments; everything below
    // that uses grd has to stay after this call. The endRowEdit hook replaces a plain write of the
    // row, since G101 and the tree must follow.
    framework::grid::addGridArea(
        DG, grd, split,
        {.modeIndex = 3,
         .navigator = CA,
         .table = u"L101"_s,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .followsEnter = true,
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    // A row added during entry shows up here as a higher row count, which is the moment it gets
    // its employee number.
    connect(grd, &TktGrid::OnRowCountChanged, this,
            [this](QObject *, int OldCount, int NewCount) { grdRowCountChanged(OldCount, NewCount); });
    // The list shows whose number it is, not the number.
    const int residentCol = grd->FindCi(u"SABJUU"_s);
    // Changes the painted text alone. The cell keeps the whole number, so editing and saving work
    // on the real value. The column index is captured once, which holds as long as the columns are
    // not rearranged.
    grd->setShownText([residentCol](int col, int, const QString &text) {
        return col == residentCol ? gf_MaskResidentNumber(text) : text;
    });

    auto *treePanel = new shell::OrgTreePanel(split);
    btn_ReMake = treePanel->btn_ReMake;
    TV = treePanel->TV;
    // Employees are added only after the departments were built; after the flat fallback the tree
    // stays without them.
    connect(btn_ReMake, &QToolButton::clicked, this, [this] {
        if (wf_Make_TreeView())
            wf_Make_TreeView_sabunn();
    });

    split->addWidget(DG);
    split->addWidget(treePanel);
    split->setStretchFactor(0, 1);
    // 560 and 240 add up to the 800 pixels of the form's starting width; extra width then goes to
    // the list through the stretch factor.
    split->setSizes({560, 240});
    body()->addWidget(split, 1);

    resize(800, 750);
}

// The value as it stands in the grid now. DataRow counts from 1 and the text array from 0, so data
// row 1 is read at index 0.
QString TfLE5010::cell(const QString &field, int DataRow) const
{
    return grd->GetCellOfTextArray(grd->FindCi(field), DataRow - 1).toString().trimmed();
}

// The value the current row had before the edit, the counterpart of cell(). An unknown field, or a
// row buffer shorter than the column index, gives an empty string.
QString TfLE5010::before(const QString &field) const
{
    const int col = grd->FindCi(field);
    const std::vector<QVariant> &row = grd->CurrentTextArray();
    return col >= 0 && col < int(row.size()) ? row[size_t(col)].toString().trimmed() : QString();
}

void TfLE5010::wf_InitForm()
{
    SA->clearData();
}

void TfLE5010::wf_Find_CA()
{
    wf_Display();
}

void TfLE5010::wf_Display()
{
    // The tree covers the whole staff whatever the search fields say; the conditions below narrow
    // the list alone.
    if (wf_Make_TreeView())
        wf_Make_TreeView_sabunn();
    // The outer joins keep an employee whose department or code has no match; just the name beside
    // it stays empty. The REMAR2 test belongs to the join for the same reason: in the WHERE clause
    // it would drop those employees from the list.
    QString sql =
        u" SELECT 0 as COLCNT,A.*, B.DPTNME AS DPTNME,C.CDENME AS SABGBNDSC,D.CDENME AS GIIGBNDSC  "
        u"FROM L101 A  LEFT OUTER JOIN I102 B ON(B.DPTCDE = A.DPTCDE)  LEFT OUTER JOIN J104 C "
        u"ON(C.CDEKEY = A.SABGBN AND C.JOBCDE = 'I-010')  LEFT OUTER JOIN J104 D ON(D.CDEKEY = "
        u"A.GIIGBN AND D.JOBCDE = 'C-025' AND D.REMAR2 IN('Y','Z','S'))  Where A.DPTCDE LIKE :DPTCDE "_s;
    const QString name = USERNM_SA->text().trimmed();
    if (!name.isEmpty())
        sql += u"\n and A.KORNME like :KORNME "_s;
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    // The department is matched by its beginning: "60" becomes "60%" and finds 601 as well, and an
    // empty field becomes "%". The name, in contrast, is matched anywhere in KORNME.
    q.setParam(u"DPTCDE"_s, QString(DPTCDE_SA->text().trimmed() + u'%'));
    q.setParam(u"KORNME"_s, QString(u'%' + name + u'%'));
    if (!q.Open()) {
        // The grid is left as it was, although the tree has already been rebuilt by now.
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
    if (grd->RecordCount() == 0)
        grd->setFocus(Qt::OtherFocusReason);
}

bool TfLE5010::wf_Make_TreeView()
{
    const QString company = fKDM->gm_Rtn_ResultString(u"Select BUBNME from J101"_s);
    // Repainting is held back while nodes are added. Each way out has to switch it on again, or
    // the tree would stay frozen.
    TV->setUpdatesEnabled(false);
    TV->resetRoot(company);
    TXDataset q(fKDM->db);
    q.setSQL(u"select A.DPTCDE, A.DPTNME, A.BUNRUU from I102 A       order by A.DPTCDE"_s);
    if (q.Open()) {
        QList<TRecDPT> departments;
        for (q.First(); !q.Eof(); q.Next())
            departments << TRecDPT{.DPTCDE = q.FieldByName(u"DPTCDE"_s).AsString(),
                                   .DPTNME = q.FieldByName(u"DPTNME"_s).AsString(),
                                   .BUNRUU = q.FieldByName(u"BUNRUU"_s).AsString()};
        // The node text is the department name alone; the code stays in the record, where later
        // lookups by department find it.
        TV->addDepartments(departments, shell::orgchart::kStaffPieces,
                           [](const TRecDPT &d) { return d.DPTNME; });
        TV->setUpdatesEnabled(true);
        TV->root()->setExpanded(true);
        return true;
    }
    // The departments flat under the company, numbered in their order.
    TV->resetRoot(company);
    // If this attempt to read fails too, the tree holds nothing but the company root.
    if (q.Open()) {
        int position = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            // BUNRUU is not read here but made from the position, padded to two digits: the third
            // department gets "03".
            const TRecDPT d{.DPTCDE = q.FieldByName(u"DPTCDE"_s).AsString(),
                            .DPTNME = q.FieldByName(u"DPTNME"_s).AsString(),
                            .BUNRUU = gf_LPadZero(QString::number(++position), 2)};
            TV->addNode(TV->root(), d.DPTNME, d);
        }
    }
    TV->setUpdatesEnabled(true);
    ShowMessageDlg(u"조직도를 다시 구성 하세요."_s, dkError, {dlgOK}, this, windowTitle());
    // False keeps the callers from going on to wf_Make_TreeView_sabunn.
    return false;
}

// Adds to the nodes already there and clears nothing, so it has to follow a fresh
// wf_Make_TreeView; run twice in a row it would show each employee twice.
bool TfLE5010::wf_Make_TreeView_sabunn()
{
    TXDataset q(fKDM->db);
    // DPTCDE is taken from I102, not from L101, so an employee whose code is unknown there comes
    // back with an empty code and is skipped below.
    q.setSQL(
        u"select A.SABUNN,A.KORNME,B.DPTCDE AS DPTCDE,B.DPTNME AS DPTNME,B.BUNRUU AS BUNRUU  from L101 A     "
        u"  left outer join I102 B ON(A.DPTCDE = B.DPTCDE) "_s);
    if (!q.Open()) {
        ShowMessageDlg(u"조직도를 다시 구성 하세요."_s, dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    TV->setUpdatesEnabled(false);
    // Each department's node, found once: employees follow the query's order.
    QHash<QString, QTreeWidgetItem *> nodes;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString dptcde = q.FieldByName(u"DPTCDE"_s).AsString();
        if (dptcde.isEmpty())
            continue; // a department not in I102: no node
        auto it = nodes.find(dptcde);
        // A failed search is stored as a null pointer too, so a department without a node is
        // looked for once and not again for each of its employees.
        if (it == nodes.end())
            it = nodes.insert(dptcde, wf_Find_TVNode_self_N(dptcde));
        if (!it.value())
            continue;
        const TRecDPT rec{.DPTCDE = dptcde,
                          .DPTNME = q.FieldByName(u"DPTNME"_s).AsString(),
                          .BUNRUU = q.FieldByName(u"BUNRUU"_s).AsString(),
                          .SABUNN = q.FieldByName(u"SABUNN"_s).AsString(),
                          .KORNME = q.FieldByName(u"KORNME"_s).AsString()};
        TV->addNode(it.value(), employeeText(rec.SABUNN, rec.KORNME), rec);
    }
    TV->setUpdatesEnabled(true);
    TV->root()->setExpanded(true);
    return true;
}

QTreeWidgetItem *TfLE5010::wf_Find_TVNode_self_N(const QString &Nodcde) const
{
    return TV->findDepartment(Nodcde);
}

QTreeWidgetItem *TfLE5010::wf_Find_TVNode_self_SABUNN_N(const QString &Nodcde) const
{
    return TV->findEmployee(Nodcde);
}

void TfLE5010::wf_New_CA()
{
    framework::grid::newRow(grd, [this] { wf_Display(); });
}

// Also called from the retry in grdEndRowEdit, so it reads the table afresh and does not count on
// from m_assignedNumber.
QString TfLE5010::nextEmployeeNumber(bool *ok) const
{
    // The first digit of the year and its last two: 2026 gives 226.
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    bool read = false;
    // For 20260315, left(1) is "2" and mid(2, 2) is "26", the two characters after the century.
    const QString number =
        shell::nextPrefixedNumber(fKDM->db, u"L101"_s, u"SABUNN"_s, today.left(1) + today.mid(2, 2), read);
    if (ok)
        *ok = read; // unread, or no number to count on from: the user types one
    return number;
}

void TfLE5010::grdRowCountChanged(int OldCount, int NewCount)
{
    // Loading or clearing the list changes the row count as well; browse mode and a count that did
    // not grow are passed over so that listed rows keep their numbers.
    if (CA->GetCurStateMode() == smBrowse || NewCount <= OldCount)
        return;
    // Remembered so that grdEndRowEdit can tell this number from one the user typed over it. The
    // new row is the last, at index NewCount - 1.
    m_assignedNumber = nextEmployeeNumber();
    grd->SetCellOfTextArray(m_assignedNumber, grd->FindCi(u"SABUNN"_s), NewCount - 1);
}

// A false result means either that the number is free or that the query failed, so the caller must
// look at ok before trusting it.
bool TfLE5010::numberTaken(const QString &sabunn, bool &ok) const
{
    TXDataset q(fKDM->db);
    q.setSQL(u"select SABUNN from L101 where SABUNN = :SABUNN "_s);
    q.setParam(u"SABUNN"_s, sabunn);
    ok = q.Open();
    return ok && !q.IsEmpty();
}

// Writes the row the cursor is leaving. Cancel set to true holds the cursor on the row; that
// happens on each path where the write failed. The tree is touched after a commit and not before,
// so it does not show a change that was rolled back.
void TfLE5010::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowToWrite(grd, DataRow, Cancel))
        return;
    const TStateMode state = CA->GetCurStateMode();
    // Taken before the write, because the write may replace the row's old values, and patchTree
    // still needs them to find the node.
    const QString oldNumber = before(u"SABUNN"_s);
    const QString oldDepartment = before(u"DPTCDE"_s);
    const int sabunnCol = grd->FindCi(u"SABUNN"_s);
    WriteResult result = WriteResult::OtherFailed;
    for (int attempt = 0; attempt < kNumberAttempts; ++attempt) {
        // Read again on each attempt, since a retry puts another number into the cell.
        const QString sabunn = cell(u"SABUNN"_s, DataRow);
        const QString dptcde = cell(u"DPTCDE"_s, DataRow);
        // Kept for a failed commit: by then the grid has already counted the new row as a record.
        const int count = grd->RecordCount();
        // The agency's staff row and the employee's row: all of them or none.
        KdmTransaction tx(fKDM->db);
        if (!tx)
            break;
        TXDataset q(fKDM->db);
        // The G101 row is found by the old number. After a change of number or department it would
        // be left behind; if the employee now belongs to the agency, the insert below creates it
        // anew under the current number.
        if (state == smEdit && (dptcde != oldDepartment || sabunn != oldNumber)) {
            q.setSQL(u"delete from G101 where SABUNN = :OLD AND SABUN1 = :OLD "_s);
            q.setParam(u"OLD"_s, oldNumber);
            if (!q.ExecSQL())
                break;
        }
        if (dptcde == kAgency) {
            // Name and mark only: the row's other columns are the staff master's
            // (GE5010). The name follows the employee's when it was changed here,
            // the grid's update guarding it by its value as read.
            const bool named = state == smInsert || cell(u"KORNME"_s, DataRow) != before(u"KORNME"_s);
            // Insert and update in one statement: a missing row is created with its name and mark,
            // an existing one keeps its other columns. Without a change of name the update part
            // sets SABTEL alone, so a name held in G101 is not overwritten.
            q.setSQL(u"insert into G101(SABUNN,SABUN1,KORNME,SABTEL) Values(:SABUNN,:SABUNN,:KORNME,'1') "
                     u"on duplicate key update "_s +
                     (named ? u"KORNME = VALUES(KORNME), "_s : QString()) + u"SABTEL = '1'"_s);
            q.setParams({{u"SABUNN"_s, sabunn}, {u"KORNME"_s, cell(u"KORNME"_s, DataRow)}});
            if (!q.ExecSQL())
                break;
        }
        bool unused = false;
        // The employee's own row goes last, so when it fails the G101 changes before it are rolled
        // back with it.
        if (grd->TransactionRow(DataRow, unused)) {
            if (tx.commit()) {
                result = WriteResult::Written;
                break;
            }
            // The grid took the row as written: it is not.
            grd->SetRecordCount(count);
            grd->SetCurStateMode(state);
            break;
        }
        result = WriteResult::RowFailed;
        // Ends the failed transaction before numberTaken looks, so the check sees what others have
        // committed and not this attempt's own work.
        tx.rollback();
        // A number this screen gave that another user saved meanwhile: the next one.
        bool ok = false;
        // A retry makes sense for one case alone: a new row, still with the number given here,
        // which is now in the table. A typed number is left for the user to correct, and a free
        // number means the write failed for another reason.
        if (state != smInsert || sabunn != m_assignedNumber || !numberTaken(sabunn, ok) || !ok)
            break;
        const QString next = nextEmployeeNumber(&ok);
        // The same number again would fail the same way.
        if (!ok || next == sabunn)
            break;
        // Both the remembered number and the cell move on together; otherwise the next round would
        // take the new number for a typed one and stop.
        m_assignedNumber = next;
        grd->SetCellOfTextArray(next, sabunnCol, DataRow - 1);
    }
    switch (result) {
    case WriteResult::Written:
        patchTree(state, DataRow, oldNumber, oldDepartment);
        return;
    case WriteResult::RowFailed:
        shell::refuseUnwrittenRow(this, grd, u"KORNME"_s, DataRow, Cancel);
        break;
    case WriteResult::OtherFailed:
        ShowMessageDlg(u"데이타 저장중 에러 발생."_s, dkInformation, {dlgOK}, this, windowTitle());
        break;
    }
    // Nothing was written: the row stays open for another try.
    Cancel = true;
}

// Starts from the department's record, so the new node carries its code, name and BUNRUU. A
// department without a node in the tree gets no employee node; the row itself is saved all the
// same.
void TfLE5010::addEmployeeNode(const QString &dptcde, const QString &sabunn, const QString &kornme)
{
    QTreeWidgetItem *department = wf_Find_TVNode_self_N(dptcde);
    if (!department)
        return;
    TRecDPT rec = shell::OrgTreeView::record(department);
    rec.SABUNN = sabunn;
    rec.KORNME = kornme;
    TV->addNode(department, employeeText(sabunn, kornme), rec);
}

void TfLE5010::patchTree(TStateMode state, int DataRow, const QString &oldNumber,
                         const QString &oldDepartment)
{
    const QString sabunn = cell(u"SABUNN"_s, DataRow);
    const QString kornme = cell(u"KORNME"_s, DataRow);
    const QString dptcde = cell(u"DPTCDE"_s, DataRow);
    if (state == smInsert) {
        addEmployeeNode(dptcde, sabunn, kornme);
    } else if (dptcde != oldDepartment) {
        // Searched by the old number, because the node still carries it even when number and
        // department changed in one edit. Deleting the item takes it out of the tree, and a null
        // result is harmless.
        delete wf_Find_TVNode_self_SABUNN_N(oldNumber);
        addEmployeeNode(dptcde, sabunn, kornme);
    } else if (QTreeWidgetItem *node = wf_Find_TVNode_self_SABUNN_N(oldNumber)) {
        // Same department: the node stays in its place, and record and caption are changed
        // together so that later searches by number find the new one.
        TRecDPT rec = shell::OrgTreeView::record(node);
        rec.SABUNN = sabunn;
        rec.KORNME = kornme;
        shell::OrgTreeView::setRecord(node, rec);
        node->setText(0, employeeText(sabunn, kornme));
    }
    // Moving the selection back to the company would otherwise send the tree's selection signals
    // as if the user had clicked there.
    const QSignalBlocker quiet(TV);
    TV->setCurrentItem(TV->root());
}

void TfLE5010::wf_Save_CA()
{
    // Passes grdEndRowEdit on, so the button writes through the same checks and transaction as
    // leaving the row. The column goes from counting from 1 to counting from 0 and is kept at 0 or
    // above.
    framework::grid::saveCurrentRow(grd, qMax(0, grd->CurrentDataCol() - 1),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfLE5010::wf_Cancel_CA()
{
    framework::grid::cancelRow(grd);
}

void TfLE5010::wf_Delete_CA()
{
    // A row not yet written has nothing to delete.
    if (grd->RecordCount() == 0 || CA->GetCurStateMode() == smInsert)
        return;
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, parentWidget(),
                       u"삭제"_s) != mrYes)
        return;
    const int row = grd->CurrentDataRow();
    // Number and department are read before DeleteRecord, after which the row is no longer in the
    // grid; the number is needed again at the end for the tree.
    const QString sabunn = cell(u"SABUNN"_s, row);
    const bool agency = cell(u"DPTCDE"_s, row) == kAgency;
    // The agency's staff row goes with the agency, in one transaction.
    KdmTransaction tx(fKDM->db);
    bool done = bool(tx);
    if (done && agency) {
        TXDataset q(fKDM->db);
        q.setSQL(u"delete from G101 where SABUNN = :SABUNN and SABUN1 = :SABUNN "_s);
        q.setParam(u"SABUNN"_s, sabunn);
        done = q.ExecSQL();
    }
    // Reached with done still true only if the G101 delete went through, so a failure there leaves
    // the employee in both table and grid.
    done = done && grd->DeleteRecord();
    if (done && !tx.commit()) {
        done = false;
        wf_Display(); // the grid dropped a row the table still has
    }
    if (!done) {
        ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                       this, windowTitle());
        return;
    }
    // Reached after a commit. An employee without a node gives null, and deleting that does
    // nothing.
    delete wf_Find_TVNode_self_SABUNN_N(sabunn);
}
