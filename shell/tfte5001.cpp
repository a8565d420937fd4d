/*
 * Maintains the users of L001 in a grid and, beside it, the programs each user may run, as a tree
 * of J130 entries marked granted or locked. A change of row starts Timer1, whose timeout reloads
 * the marks for the current user; the tree menu, the templates and the batch buttons change grants
 * through m_rights and then reload the marks. Building the tree also hands m_rights its catalogue
 * of program codes. Writes run inside a KdmTransaction on fKDM->db, so that a user's row and
 * grants change together.
 */
#include "tfte5001.h"

#include "departmentsearch.h"
#include "framework/areas/searchfields.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/rowtowrite.h"
#include "framework/inputbox.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "listcolumns.h"
#include "platform/kdmtransaction.h"
#include "tfge100w.h"
#include "tfkdm.h"
#include "tnodedata.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

// The initializer runs at program start and registers the class under this text; the constant
// exists to make that call happen.
static const bool registered = framework::formclasses::add<TfTE5001>(u"TfTE5001"_s);

namespace {

// Each tree item keeps two values in column 0: its TNodeData under kDataRole and its mark,
// kGranted or kLocked, under kImageRole. Code that asks for the state reads the mark, not the
// icon.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kGranted = 0;
constexpr int kLocked = 1;

const QString kNotWritten = QStringLiteral("데이타가 저장이 안되었습니다");
const QString kIdTaken = QStringLiteral("이미 사용하는 ID 입니다.");

// The two marks of the tree: a green tick for a granted program, a grey padlock for a locked one.
QIcon markIcon(int image)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (image == kGranted) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x9B, 0x3F));
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(QPen(Qt::white, 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
    } else {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.6));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, so 180 * 16 draws the upper half circle,
        // the shackle above the body.
        p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawRoundedRect(QRectF(3, 6.5, 10, 8), 1.5, 1.5);
    }
    return QIcon(pixmap);
}

// The stored form of a password: 64 lower-case hexadecimal digits.
bool isPasswordHash(const QString &text)
{
    // Capitals or a 63rd digit as the last one make the match fail; such a text counts as clear
    // text, and grdEndRowEdit hashes it.
    static const QRegularExpression hash(u"^[0-9a-f]{64}$"_s);
    return hash.match(text).hasMatch();
}

TNodeData nodeData(const QTreeWidgetItem *node)
{
    // A null node yields a default TNodeData, which lets nodeCode() be called without a check of
    // its own.
    return node ? node->data(0, kDataRole).value<TNodeData>() : TNodeData{};
}

} // namespace

// m_rights works on the same database object as the transactions opened below, so its writes and
// the grid's can be committed together.
TfTE5001::TfTE5001() : TSuperForm(u"TE5001"_s, u"사용자등록"_s), m_rights(fKDM->db)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = newEntrySearchArea(this, CA, u"L111"_s, 5);
    USERNM_SA = SA->addEdit(
        {.FieldName = u"USERNM"_s, .Title = u"유저명"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 15, .chars = 12});
    const auto department = shell::addDepartmentSearch(SA);
    DPTCDE_SA = department.code;
    DPTCDEDSC_SA = department.name;
    cb2 = new QCheckBox(u"거래처만"_s, SA);
    cb2->setObjectName(u"cb2"_s);
    SA->addWidget(cb2);
    cxButton1 = new QPushButton(u"암호엔코더"_s, SA);
    cxButton1->setObjectName(u"cxButton1"_s);
    SA->addWidget(cxButton1);
    // Entering the search area switches the mode to amSA. Save, cancel and delete act only in
    // amMG, so they do nothing while the user is in the search fields.
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    body()->addWidget(SA);

    auto *split = new QSplitter(Qt::Horizontal, this);
    // Column order matters: grdRowCountChanged clears a new row by position, from USERID through
    // CUSNME. USERCK1, DPTNME2 and LVLCDEDSC are not table columns but aliases made by the select
    // in wf_Find_CA, so a rename has to be made in both places.
    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = shell::rowNumberColumn();
    rowNumber.IsPrimarySort = true;
    rowNumber.Width = 50;
    cols.add(rowNumber);
    cols.add({.Title = u"USERID"_s,
              .Width = 100,
              .InputType = itNone,
              .FieldName = u"USERID"_s,
              .FieldType = ftPrimaryKey,
              .IsPrimarySort = true,
              .Length = 20,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add({.Title = u"사용자명"_s, .Width = 100, .FieldName = u"USERNM"_s, .Length = 15});
    cols.add({.Title = u"user"_s,
              .Width = 30,
              .Visible = false,
              .FieldName = u"USERCK1"_s,
              .TransactionType = ttNone,
              .Length = 8});
    // Invisible, but batchCommand reads this cell for its scope "1", so the column cannot simply
    // be dropped.
    cols.add({.Title = u"비밀번호"_s,
              .Width = 100,
              .Visible = false,
              .InputType = itNone,
              .FieldName = u"PASSWD"_s,
              .TransactionType = ttNone,
              .Length = 20});
    // The length of 70 leaves room for the 64 digits of the hash that replaces a typed password.
    cols.add({.Title = u"신규비밀번호"_s,
              .Width = 250,
              .InputType = itNone,
              .FieldName = u"NEWPASS"_s,
              .Length = 70});
    cols.add({.Title = u"핸드폰번호"_s,
              .Width = 100,
              .InputType = itNone,
              .FieldName = u"MODTEL"_s,
              .Length = 20});
    cols.add(
        {.Title = u"이메일"_s, .Width = 200, .InputType = itNone, .FieldName = u"EEMAIL"_s, .Length = 40});
    cols.add({.Title = u"거래처코드"_s,
              .Width = 100,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"CUSCDE"_s,
              .Length = 20,
              .Query = u"select CUSCDE[코드], CUSNME[코드명] from L003 "_s,
              .JoinTable = u"L003"_s,
              .JoinField = u"CUSNME"_s});
    cols.add(shell::codeNameColumn(u"CUSNME"_s, u"거래처명"_s, 120));
    // The popup offers only V101 rows whose ENDDAT is an empty string. The list query joins L101
    // without that condition, so a user already linked to another employee row still shows the
    // name.
    cols.add({.Title = u"사원코드"_s,
              .Width = 100,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"SABUNN"_s,
              .Length = 20,
              .Query = u"SELECT SABUNN[코드],  KORNME[코드명]    from V101 WHERE ENDDAT=''          "_s,
              .JoinTable = u"V101"_s,
              .JoinField = u"KORNME"_s});
    cols.add(shell::codeNameColumn(u"KORNME"_s, u"사원명"_s, 120));
    cols.add({.Title = u"부서명"_s,
              .Width = 100,
              .InputType = itNone,
              .PopupType = ptDefault,
              .FieldName = u"DPTNME2"_s,
              .TransactionType = ttNone,
              .Length = 20});
    cols.add(
        {.Title = u"권한레벨"_s, .Width = 100, .InputType = itNone, .FieldName = u"LVLCDE"_s, .Length = 20});
    cols.add(shell::codeNameColumn(u"LVLCDEDSC"_s, u"권한단계명"_s, 120));
    framework::grid::addGridArea(
        MG, grd, split,
        {.name = u"MG"_s,
         .mode = amMG,
         .modeIndex = 1,
         .navigator = CA,
         .table = u"L001"_s,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    connect(grd, &TktGrid::OnRowCountChanged, this,
            [this](QObject *, int OldCount, int NewCount) { grdRowCountChanged(OldCount, NewCount); });
    // A password is never shown: what is typed stays hidden, and a stored hash is no password.
    const int passwordCol = grd->FindCi(u"NEWPASS"_s);
    grd->setEditorSetup([passwordCol](int col, QLineEdit *editor) {
        if (col == passwordCol)
            editor->setEchoMode(QLineEdit::Password);
    });
    // A typed "abc12" appears as five dots, while a stored 64-digit hash is shown as it is. Only
    // the displayed text changes; the cell keeps its value for grdEndRowEdit.
    grd->setShownText([passwordCol](int col, int, const QString &text) {
        return col == passwordCol && !text.isEmpty() && !isPasswordHash(text) ? QString(text.size(), u'●')
                                                                              : text;
    });
    gridMenu = new QMenu(grd);
    MenuItem2 = gridMenu->addAction(u"CS직원 권한 부여"_s);
    N3 = gridMenu->addAction(u"대리점 권한 부여"_s);
    connect(MenuItem2, &QAction::triggered, this, [this] { wf_Grant_Template(u"G-001"_s); });
    connect(N3, &QAction::triggered, this, [this] { wf_Grant_Template(u"G-002"_s); });
    grd->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grd, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { gridMenu->popup(grd->viewport()->mapToGlobal(at)); });

    auto *rightsPanel = new QWidget(split);
    auto *caption = new QLabel(u"프로그램 권한설정"_s, rightsPanel);
    caption->setAlignment(Qt::AlignCenter);
    Button1 = new QPushButton(u"허용"_s, rightsPanel);
    Button1->setObjectName(u"Button1"_s);
    Button2 = new QPushButton(u"잠금"_s, rightsPanel);
    Button2->setObjectName(u"Button2"_s);
    cb1 = new QCheckBox(u"표에 나타난 전체 유저 체크"_s, rightsPanel);
    cb1->setObjectName(u"cb1"_s);
    // wf_InitForm shows these again for the user class 슈퍼 only. For other users cb1 stays out of
    // reach and unchecked, so the tree menu acts on the current user alone.
    for (QWidget *w :
         {static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2), static_cast<QWidget *>(cb1)})
        w->hide();
    TV = new QTreeWidget(rightsPanel);
    TV->setObjectName(u"TV"_s);
    TV->setHeaderHidden(true);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Column{caption, Row{Button1, Button2, stretch(1, cb1)}, stretch(1, TV)}.margins(0).attachTo(rightsPanel);
    PopupMenu1 = new QMenu(TV);
    N1 = PopupMenu1->addAction(u"프로그램사용잠금"_s);
    N2 = PopupMenu1->addAction(u"프로그램사용허용"_s);
    // The entries are enabled just before the menu appears, so they follow the mark the current
    // item has at that moment.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TfTE5001::PopupMenu1Popup);
    connect(N1, &QAction::triggered, this, &TfTE5001::N1Click);
    connect(N2, &QAction::triggered, this, &TfTE5001::N2Click);
    TV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(TV->viewport()->mapToGlobal(at)); });

    split->addWidget(MG);
    split->addWidget(rightsPanel);
    split->setStretchFactor(0, 1);
    split->setSizes({520, 280});
    body()->addWidget(split, 1);

    // Restarting a running single-shot timer begins its 500 ms again. Stepping through five rows
    // 100 ms apart therefore reads the grants once, half a second after the last step, instead of
    // five times.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TfTE5001::Timer1Timer);
    // QTimer::start has an overload taking an interval; qOverload<>() picks the one without
    // arguments, which keeps the 500 ms set above.
    connect(grd, &TktGrid::OnRowChanged, Timer1, qOverload<>(&QTimer::start));
    connect(Button1, &QPushButton::clicked, this, &TfTE5001::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfTE5001::Button2Click);
    connect(cxButton1, &QPushButton::clicked, this, &TfTE5001::cxButton1Click);

    resize(800, 750);
}

// ---- Rows ----

QString TfTE5001::cell(const QString &field, int DataRow) const
{
    // DataRow counts from 1 and the text array from 0, so data row 1 is read at index 0. The
    // column is found by field name, and blanks around the value are removed.
    return grd->GetCellOfTextArray(grd->FindCi(field), DataRow - 1).toString().trimmed();
}

QString TfTE5001::currentUser() const
{
    // With no current row this falls back to row 1. Callers that must not touch the first user by
    // accident have to check CurrentDataRow() themselves, as wf_Grant_Template does.
    return cell(u"USERID"_s, qMax(1, grd->CurrentDataRow()));
}

QStringList TfTE5001::listedUsers() const
{
    QStringList users;
    for (int row = 1; row <= grd->RecordCount(); ++row)
        users << cell(u"USERID"_s, row);
    return users;
}

void TfTE5001::notice(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfTE5001::wf_InitForm()
{
    if (gUserClass == u"슈퍼"_s) {
        Button1->show();
        Button2->show();
        cb1->show();
    }
    // The tree comes before the users, because marks can be set only on nodes that exist.
    wf_TreeView_Make();
    wf_Find_CA();
}

void TfTE5001::wf_Find_CA()
{
    // The outer joins keep users who have no customer, employee or level row. I102 is joined
    // twice: D names the user's level from LVLCDE, E the department of the linked employee. Users
    // whose USERCK is filled are left out.
    QString sql = u"SELECT A.*,B.CUSNME AS CUSNME,A.USERCK AS USERCK1, E.DPTNME AS DPTNME2,                  "
                  u"C.KORNME AS "
                  u"KORNME,D.DPTNME AS LVLCDEDSC                                               FROM L001 A   "
                  u"                "
                  u"                                                       LEFT OUTER JOIN L003 B "
                  u"ON(A.CUSCDE = B.CUSCDE)     "
                  u"                                   LEFT OUTER JOIN L101 C ON(A.SABUNN = C.SABUNN)        "
                  u"                  "
                  u"              LEFT OUTER JOIN I102 D ON(A.LVLCDE = D.DPTCDE)                             "
                  u"           LEFT "
                  u"OUTER JOIN I102 E ON(C.DPTCDE = E.DPTCDE)                                        WHERE "
                  u"A.USERNM LIKE "
                  u":USERNM AND (A.USERCK = '' OR A.USERCK IS NULL) "_s;
    // The department fields must be emptied before they are read below, or the customer condition
    // and a leftover department would both apply. A null CUSCDE also fails the <> '' test.
    if (cb2->isChecked()) {
        DPTCDE_SA->clear();
        DPTCDEDSC_SA->clear();
        sql += u" AND A.CUSCDE <> '' "_s;
    }
    // DPTCDE belongs to the joined employee row, so choosing a department also drops the users
    // without an L101 row, for whom it is null.
    const QString department = DPTCDE_SA->text().trimmed();
    if (!department.isEmpty())
        sql += u" AND C.DPTCDE = :DPTCDE "_s;
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    // The search is by the beginning of the name: "김" becomes "김%". An empty field becomes "%",
    // which matches every name that is not null.
    q.setParam(u"USERNM"_s, QString(USERNM_SA->text().trimmed() + u'%'));
    q.setParam(u"DPTCDE"_s, department);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // No user found: the list stays as it was.
    if (!q.IsEmpty())
        grd->SelectFromDB2(&q);
}

void TfTE5001::wf_New_CA()
{
    grd->NewRecord();
}

void TfTE5001::wf_Cancel_CA()
{
    if (CA->GetCurAreaMode() == amMG && CA->GetCurStateMode() != smBrowse)
        grd->CancelRecord();
}

void TfTE5001::wf_Save_CA()
{
    if (CA->GetCurAreaMode() != amMG)
        return;
    // The save button hands over the same handler that the grid calls at the end of a row edit, so
    // both ways of saving apply the same checks.
    framework::grid::saveCurrentRow(grd, qMax(0, grd->CurrentDataCol() - 1),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

// A false result means a free id only when ok is true. After a failed query it is also false, so
// callers must look at ok first.
bool TfTE5001::userExists(const QString &user, bool &ok) const
{
    TXDataset q(fKDM->db);
    q.setSQL(u"select USERID from L001 WHERE  USERID = :USERID "_s);
    q.setParam(u"USERID"_s, user);
    ok = q.Open();
    return ok && !q.IsEmpty();
}

// Setting Cancel refuses the row edit, and the cursor goes back to USERID so that the id can be
// corrected at once.
void TfTE5001::refuseId(int DataRow, bool &Cancel)
{
    Cancel = true;
    grd->goCell(grd->FindCi(u"USERID"_s), DataRow);
}

void TfTE5001::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowToWrite(grd, DataRow, Cancel))
        return;
    // Kept from before the write, because a failed commit has to put the grid back into this
    // state.
    const TStateMode state = CA->GetCurStateMode();
    // A password typed in clear is stored as the hash the login compares.
    const int passwordCol = grd->FindCi(u"NEWPASS"_s);
    const QString password = cell(u"NEWPASS"_s, DataRow);
    if (!password.isEmpty() && !isPasswordHash(password)) {
        // The hash goes to both places the grid keeps the value: the text array, with rows from 0,
        // and the visible cell, whose column is one higher. For DataRow 3 these are array row 2
        // and grid row 3. Saving the row again does not hash twice, since the value now passes
        // isPasswordHash.
        const QString hash = TfKDM::gm_sha256(password);
        grd->SetCellOfTextArray(hash, passwordCol, DataRow - 1);
        grd->setCell(passwordCol + 1, DataRow, hash);
    }

    const QString user = cell(u"USERID"_s, DataRow);
    const int idCol = grd->FindCi(u"USERID"_s);
    // The old id is taken from CurrentTextArray(), while cell() supplies the edited one. The size
    // check guards against an array too short to hold the id column, which leaves oldUser empty.
    const std::vector<QVariant> &before = grd->CurrentTextArray();
    const QString oldUser =
        idCol < int(before.size()) ? before[size_t(idCol)].toString().trimmed() : QString();
    const bool idChanged = state == smEdit && user != oldUser;
    // An edit that keeps its id skips the lookup, because the user's own row would be found and
    // reported as taken. Changing "kim" to "lee" looks up "lee" first and then moves the row and
    // grants of "kim".
    if (idChanged || state == smInsert) {
        bool ok = false;
        const bool taken = userExists(user, ok);
        if (!ok || taken) {
            notice(ok ? kIdTaken : kNotWritten);
            refuseId(DataRow, Cancel);
            return;
        }
    }
    // A changed id takes the user's row and grants along, together or not at all.
    const int count = grd->RecordCount();
    KdmTransaction tx(fKDM->db);
    // Each step runs only if the one before it succeeded, so a failed move never reaches the
    // grid's write.
    bool written = bool(tx) && (!idChanged || m_rights.moveUser(oldUser, user));
    bool unused = false;
    // Only the grid's own reason can be another user's change first.
    const bool rowTried = written;
    written = written && grd->TransactionRow(DataRow, unused);
    const QString reason = rowTried && !written ? grd->lastError() : QString();
    // By now TransactionRow has reported success, so the grid may treat the row as saved. The
    // record count and state from before are set again, which leaves the row in edit for another
    // try.
    if (written && !tx.commit()) {
        grd->SetRecordCount(count);
        grd->SetCurStateMode(state);
        written = false;
    }
    if (!written) {
        notice(saveFailureText(reason, kNotWritten));
        refuseId(DataRow, Cancel);
    }
}

void TfTE5001::grdRowCountChanged(int OldCount, int NewCount)
{
    // Only a row added while the grid has the focus and is not browsing is cleared; without these
    // tests, loading a list could blank its last row.
    if (!grd->hasFocus() || CA->GetCurStateMode() == smBrowse || NewCount <= OldCount)
        return;
    // The new row starts empty from USERID to the customer's name.
    const int last = grd->FindCi(u"CUSNME"_s);
    // The new row is the last one: growing from 4 to 5 rows clears array index 4.
    for (int c = grd->FindCi(u"USERID"_s); c <= last; ++c)
        grd->SetCellOfTextArray(QString(), c, NewCount - 1);
}

void TfTE5001::wf_Delete_CA()
{
    // A row still being inserted has not been written to L001, so there is nothing to delete;
    // cancel is the way to drop it.
    if (grd->RecordCount() == 0 || CA->GetCurAreaMode() != amMG || CA->GetCurStateMode() == smInsert)
        return;
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, parentWidget(),
                       u"삭제"_s) != mrYes)
        return;
    // The user and the user's grants go together.
    KdmTransaction tx(fKDM->db);
    // currentUser() reads the id from the grid, so the grants have to be removed before
    // DeleteRecord() takes the row away. If removeUser fails, the grid row is not touched.
    bool done = bool(tx) && m_rights.removeUser(currentUser()) && grd->DeleteRecord();
    if (done && !tx.commit()) {
        done = false;
        wf_Find_CA(); // the grid dropped a row the table still has
    }
    if (!done)
        notice(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
    // The cursor may now stand on another user, or the list may be empty, so the marks are read
    // again in either case.
    wf_ReLoad_TV();
}

// ---- The program tree ----

int TfTE5001::nodeImage(const QTreeWidgetItem *node)
{
    // The -1 keeps a missing node apart from kGranted, which is 0.
    return node ? node->data(0, kImageRole).toInt() : -1;
}

QString TfTE5001::nodeCode(const QTreeWidgetItem *node)
{
    return nodeData(node).NODCDE;
}

void TfTE5001::setNodeImage(QTreeWidgetItem *node, int image)
{
    node->setData(0, kImageRole, image);
    // The icons are drawn once, on the first call. As constants outside the function they would be
    // painted before the application object exists, which QPixmap does not allow.
    static const QIcon granted = markIcon(kGranted);
    static const QIcon locked = markIcon(kLocked);
    node->setIcon(0, image == kGranted ? granted : locked);
}

void TfTE5001::wf_TreeView_Make()
{
    TXDataset q(fKDM->db);
    q.setSQL(
        u" select A.* from J130 AS A                          where A.USEGBN = 'Y' order by A.PRONUM,A.DISSER  "_s);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (q.IsEmpty())
        return;
    // The old tree is cleared only after the query has returned rows; an error or an empty J130
    // leaves it standing.
    TV->clear();
    QList<shell::ProgramRights::Node> catalogue;
    for (q.First(); !q.Eof(); q.Next()) {
        const TNodeData data{.NODCDE = q.FieldByName(u"PRONUM"_s).AsString(),
                             .PROIDD = q.FieldByName(u"PROIDD"_s).AsString(),
                             .PRONME = q.FieldByName(u"PRONME"_s).AsString(),
                             .PRODSC = q.FieldByName(u"PRODSC"_s).AsString(),
                             .USECHK = q.FieldByName(u"USEGBN"_s).AsString()};
        // Two characters make one level, so "010203" hangs under "0102" and "0102" under "01". The
        // sort by PRONUM puts a parent ahead of its children, so it is already in the tree when
        // they look for it. Codes of other lengths, and codes whose parent is not found, become
        // top-level items.
        const qsizetype n = data.NODCDE.size();
        QTreeWidgetItem *parent = nullptr;
        if (n == 4 || n == 6 || n == 8 || n == 10)
            parent = wf_Find_TVNode(data.NODCDE.chopped(2));
        auto *node = new QTreeWidgetItem;
        node->setText(0, data.PRONME);
        node->setToolTip(0, data.PRODSC);
        node->setData(0, kDataRole, QVariant::fromValue(data));
        setNodeImage(node, kLocked);
        if (parent)
            parent->addChild(node);
        else
            TV->addTopLevelItem(node);
        catalogue << shell::ProgramRights::Node{data.NODCDE, gf_DelSpace(data.PRONME)};
    }
    // m_rights receives the same codes as the tree, with the blanks taken out of the names.
    // Reloading the tree replaces the catalogue along with it.
    m_rights.setCatalogue(catalogue);
    if (QTreeWidgetItem *first = TV->topLevelItem(0)) {
        first->setExpanded(true);
        TV->setCurrentItem(first);
    }
}

QTreeWidgetItem *TfTE5001::wf_Find_TVNode(const QString &code) const
{
    for (QTreeWidgetItemIterator it(TV); *it; ++it) {
        if (nodeCode(*it) == code)
            return *it;
    }
    return nullptr;
}

void TfTE5001::wf_ReLoad_TV()
{
    // Locking every node first removes the marks of the previous user. The early returns below
    // then leave the whole tree locked when there is no row or no id.
    for (QTreeWidgetItemIterator it(TV); *it; ++it)
        setNodeImage(*it, kLocked);
    if (grd->RecordCount() == 0)
        return;
    const QString user = currentUser();
    if (user.isEmpty())
        return;
    bool ok = false;
    const QSet<QString> granted = m_rights.granted(user, &ok);
    // A grant for a program that is not in the tree finds no node and is passed over.
    for (const QString &number : granted) {
        if (QTreeWidgetItem *node = wf_Find_TVNode(number))
            setNodeImage(node, kGranted);
    }
    TV->viewport()->update();
}

void TfTE5001::Timer1Timer()
{
    Timer1->stop();
    wf_ReLoad_TV();
}

void TfTE5001::PopupMenu1Popup()
{
    const int image = nodeImage(TV->currentItem());
    N1->setEnabled(image != kLocked);
    N2->setEnabled(image == kLocked);
}

bool TfTE5001::refuseWhileEntering()
{
    // A user being inserted may not be in L001 yet, so grants have to wait until the row is saved.
    // Only this case shows a message; an empty list or no selected program is refused silently.
    if (CA->GetCurStateMode() == smInsert) {
        notice(u"사용자등록을 완료하신후 작업하여 주세요..."_s);
        return true;
    }
    return grd->RecordCount() == 0 || !TV->currentItem();
}

void TfTE5001::wf_tree_surak(const QString &user)
{
    if (refuseWhileEntering())
        return;
    // The chain stops at the first failure, so commit() is reached only after the transaction has
    // opened and the grant has been written.
    KdmTransaction tx(fKDM->db);
    if (!tx || !m_rights.grant(user, nodeCode(TV->currentItem())) || !tx.commit())
        notice(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
}

void TfTE5001::wf_tree_jamgum(const QString &user)
{
    if (refuseWhileEntering())
        return;
    KdmTransaction tx(fKDM->db);
    if (!tx || !m_rights.lock(user, nodeCode(TV->currentItem())) || !tx.commit())
        notice(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
}

void TfTE5001::treeCommand(BranchCommand command)
{
    // For a single user the two helpers do their own checks and open their own transaction, so
    // none may be open here.
    if (!cb1->isChecked()) {
        if (command == BranchCommand::Grant)
            wf_tree_surak(currentUser());
        else
            wf_tree_jamgum(currentUser());
        wf_ReLoad_TV();
        return;
    }
    // Every listed user at once: all of them or none.
    if (refuseWhileEntering())
        return;
    const QString branch = nodeCode(TV->currentItem());
    KdmTransaction tx(fKDM->db);
    // done stays false after the first failure. If the second of three users fails, the third is
    // not tried and the commit is skipped, so the first user's change is not kept either.
    bool done = bool(tx);
    for (const QString &user : listedUsers()) {
        done = done &&
               (command == BranchCommand::Grant ? m_rights.grant(user, branch) : m_rights.lock(user, branch));
    }
    if (!done || !tx.commit())
        notice(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
    wf_ReLoad_TV();
}

void TfTE5001::N1Click()
{
    treeCommand(BranchCommand::Lock);
}

void TfTE5001::N2Click()
{
    treeCommand(BranchCommand::Grant);
}

void TfTE5001::wf_Grant_Template(const QString &group)
{
    // Without this check currentUser() would fall back to row 1, and the template would replace
    // the grants of a user nobody had selected.
    if (grd->RecordCount() == 0 || grd->CurrentDataRow() < 1 || grd->CurrentDataRow() > grd->RecordCount()) {
        notice(u"현재 선택된 행이 없습니다.마우스 포커스 이동해 주세요."_s);
        return;
    }
    if (ShowMessageDlg(u"메뉴를 새롭게 갱신하겠습니까까..?"_s, dkConfirmation, {dlgYes, dlgNo},
                       parentWidget(), u"갱신"_s) != mrYes)
        return;
    // The old grants and the template's in one transaction: a failure keeps the old ones.
    KdmTransaction tx(fKDM->db);
    if (!tx || !m_rights.copyTemplate(currentUser(), group) || !tx.commit()) {
        notice(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
        return;
    }
    notice(u"등록되었습니다."_s);
    wf_ReLoad_TV();
}

void TfTE5001::batchCommand(BranchCommand command)
{
    // An empty answer ends the command before a transaction is opened. The level is used below as
    // the program code to grant or lock.
    const QString level =
        framework::askText({.caption = u"일괄등록"_s, .prompt = u"레벨코드"_s, .owner = this});
    if (level.isEmpty())
        return;
    // Scope "1" passes over rows with an empty PASSWD cell, and "2" over rows whose CUSCDE does
    // not begin with 3. Any other text, an empty one included, leaves out no row.
    const QString scope =
        framework::askText({.caption = u"1 거래처 2지점 3사원"_s, .prompt = u"범위"_s, .owner = this});
    const int passwordCol = grd->FindCi(u"PASSWD"_s);
    const int customerCol = grd->FindCi(u"CUSCDE"_s);
    KdmTransaction tx(fKDM->db);
    bool done = bool(tx);
    // Only the users listed in the grid are reached, so the search fields limit the batch as well.
    // The loop ends at the first failure, and the single commit after it makes the change all or
    // nothing.
    for (int row = 1; done && row <= grd->RecordCount(); ++row) {
        // The scopes as the program has always read them.
        if (scope == u"1"_s && grd->GetCellOfTextArray(passwordCol, row - 1).toString().isEmpty())
            continue;
        if (scope == u"2"_s && !grd->GetCellOfTextArray(customerCol, row - 1).toString().startsWith(u'3'))
            continue;
        const QString user = cell(u"USERID"_s, row);
        // Unlike the tree menu, a batch grant passes ParentRule::Batch; locking takes no such
        // rule.
        done = command == BranchCommand::Grant
                   ? m_rights.grant(user, level, shell::ProgramRights::ParentRule::Batch)
                   : m_rights.lock(user, level);
    }
    if (!done || !tx.commit())
        notice(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
    wf_ReLoad_TV();
}

void TfTE5001::Button1Click()
{
    batchCommand(BranchCommand::Grant);
}

void TfTE5001::Button2Click()
{
    batchCommand(BranchCommand::Lock);
}

void TfTE5001::cxButton1Click()
{
    auto *encoder = new TfGE100W(this);
    encoder->ShowModal();
    // The form is a child of this one, so without deleteLater() each click would leave another
    // hidden form in memory until this screen is closed.
    encoder->deleteLater();
}
