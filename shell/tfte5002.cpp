/*
 * Maintains the login users of L001: a search area fills a paged list, the current list row is
 * copied into a record area for editing, and a tree beside them shows which programs that user
 * holds in J131. The navigator's area and state modes decide what a command does: a search runs
 * only from the search area, and a save becomes an insert or an update by state. A new login must
 * have its id confirmed before it can be saved, and it is stored together with its default grants
 * and, for most departments, an employee row in L101. The list is touched only after a commit, and
 * it supplies the old values that guard the next employee update.
 */
#include "tfte5002.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "listcolumns.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "prefixednumber.h"
#include "screenmessages.h"
#include "tfkdm.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

// Runs while static objects are initialised, so the form is registered under this name before
// anything asks for it; the bool only gives the call a place to run.
static const bool registered = framework::formclasses::add<TfTE5002>(u"TfTE5002"_s);

namespace {

// Shown both when the password field is left and when a save is refused, so the two checks speak
// with one text.
const QString kPasswordMessage = u"패스워드는 영문자 숫자 포함또는 7자 이상이어야  합니다."_s;
const QString kSpecial23 = u"@~%^*$()-_\\|[];:?.<>,!`"_s;
// Built from kSpecial23, so it has to stay below it: constants in one source file are initialised
// in the order they are written.
const QString kSpecial26 = kSpecial23 + u"&#+"_s;
// This role holds the address of the node's TNodeData, and the next one (kDataRole + 1) holds the
// mark, 0 granted or 1 locked.
constexpr int kDataRole = Qt::UserRole + 1;

// Agencies (601) and branches (501) link their logins to employee rows of
// their own; every other department gets one made with the login.
bool linksExistingEmployee(const QString &dptcde)
{
    // The trimmed copy lets a code padded with blanks, such as "601 ", still match.
    const QString d = dptcde.trimmed();
    return d == u"601"_s || d == u"501"_s;
}

QIcon grantIcon(bool granted)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(granted ? QColor(0x2e, 0x8b, 0x3c) : QColor(0xc8, 0xc8, 0xc8));
    p.drawEllipse(1, 1, 10, 10);
    return QIcon(pm);
}

} // namespace

TfTE5002::TfTE5002() : TSuperForm(u"TE5002"_s, u"사용자마스터등록"_s)
{
    // The navigator comes first because the search, record and list areas are all initialised with
    // a pointer to it.
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"L001"_s});
    SA->setFieldColumns(3);
    USERID_SA = new QLineEdit(SA);
    USERID_SA->setObjectName(u"USERID_SA"_s);
    USERID_SA->setMaxLength(25);
    SA->addWidget(USERID_SA, u"유저아이디"_s);
    USERNM_SA = new QLineEdit(SA);
    USERNM_SA->setObjectName(u"USERNM_SA"_s);
    USERNM_SA->setMaxLength(25);
    SA->addWidget(USERNM_SA, u"유저명"_s);
    const auto dept = SA->addCodeEdit(
        {.FieldName = u"DPTCDE"_s,
         .Title = u"부서"_s,
         .TransactionType = ttNone,
         .FieldType = ftPrimaryKey,
         .IsModeChange = false,
         .Length = 1,
         .Query = u"Select DPTCDE[코드], DPTNME[코드명] from I102 WHERE  NOT DPTCDE IN ('601', '701')  "_s,
         .JoinTable = u"I102"_s,
         .JoinField = u"DPTNME"_s},
        {.FieldName = u"DPTNME"_s, .Length = 10}, {.maxLength = 10, .chars = 6});
    DPTCDE_SA = dept.code;
    DPTNME_SA = dept.name;

    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init(
        {.AreaMode = amMR, .AreaType = atNone, .AreaModeIndex = 2, .Navigator = CA, .TableName = u"L001"_s});
    MR->setFieldColumns(2);
    USERID_MR = MR->addEdit({.FieldName = u"USERID"_s,
                             .Title = u"아이디(수정X)"_s,
                             .FieldType = ftPrimaryKey,
                             .Length = 20,
                             .IsChkPilsoo = true},
                            {.maxLength = 25});
    cxButton1 = new QPushButton(u"확인"_s, MR);
    cxButton1->setObjectName(u"cxButton1"_s);
    cxButton1->setAutoDefault(false);
    MR->addWidget(cxButton1);
    USERNM_MR =
        MR->addEdit({.FieldName = u"USERNM"_s, .Title = u"유저명"_s, .Length = 15, .IsChkPilsoo = true},
                    {.maxLength = 25});
    // The typed password has transaction type ttNone and the list query returns '' for it. What is
    // stored is the hash that the save methods put into NEWPASS_MR.
    PASSWD_MR = MR->addEdit(
        {.FieldName = u"PASSWD"_s, .Title = u"비밀번호(조회x)"_s, .TransactionType = ttNone, .Length = 32},
        {.maxLength = 25});
    MODTEL_MR =
        MR->addEdit({.FieldName = u"MODTEL"_s, .Title = u"핸드폰"_s, .Length = 16, .IsChkPilsoo = true},
                    {.maxLength = 16});
    EEMAIL_MR =
        MR->addEdit({.FieldName = u"EEMAIL"_s, .Title = u"이메일"_s, .Length = 40, .IsChkPilsoo = true},
                    {.maxLength = 25});
    // The department is ttNone here because it belongs to the employee row: the list reads it from
    // L101, and the save methods write it there with their own statements.
    const auto mrDept = MR->addCodeEdit(
        {.FieldName = u"DPTCDE"_s,
         .Title = u"부서코드(수정X)"_s,
         .TransactionType = ttNone,
         .Length = 3,
         .Query = u"Select DPTCDE[코드], DPTNME[코드명] from I102 WHERE NOT  DPTCDE IN ('701',  '103')  "_s,
         .JoinTable = u"I102"_s,
         .JoinField = u"DPTNME"_s,
         .IsChkPilsoo = true,
         .IsChkValidation = true},
        {.FieldName = u"DPTNME"_s, .Title = u"부서명"_s, .TransactionType = ttSelectOnly, .Length = 10},
        {.maxLength = 10, .chars = 6});
    DPTCDE_MR = mrDept.code;
    DPTNME_MR = mrDept.name;
    const auto employee =
        MR->addCodeEdit({.FieldName = u"SABUNN"_s,
                         .Title = u"사번코드"_s,
                         .Length = 1,
                         .Query = u"SELECT SABUNN[사원코드],KORNME[사 원 명]FROM L101  "_s,
                         .JoinTable = u"L101"_s,
                         .JoinField = u"SABUNN"_s,
                         .IsChkPilsoo = true,
                         .IsChkValidation = true},
                        {.FieldName = u"SABUNNDSC"_s, .Title = u"사번코드명"_s, .Length = 10},
                        {.maxLength = 16, .chars = 10});
    SABUNN_MR = employee.code;
    SABUNNDSC_MR = employee.name;
    const auto rank =
        MR->addCodeEdit({.FieldName = u"SABGBN"_s,
                         .Title = u"직급"_s,
                         .Length = 1,
                         .Query = u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE JOBCDE = 'I-010' "_s,
                         .JoinTable = u"J104"_s,
                         .JoinField = u"JOBCDE"_s,
                         .JoinCritiriaValue = u"I-010"_s,
                         .IsChkValidation = true},
                        {.FieldName = u"SABGBNDSC"_s, .Length = 10}, {.maxLength = 2, .chars = 4});
    SABGBN_MR = rank.code;
    SABGBNDSC_MR = rank.name;
    STRDAT_MR = MR->addCalEdit({.FieldName = u"STRDAT"_s, .Title = u"시작일자"_s}, {.maxLength = 10});
    ENDDAT_MR = MR->addCalEdit({.FieldName = u"ENDDAT"_s, .Title = u"종료일자"_s}, {.maxLength = 10});
    // The hash the login compares, never shown.
    NEWPASS_MR =
        MR->addEdit({.FieldName = u"NEWPASS"_s, .Title = u"패스워드"_s, .Visible = false, .Length = 32},
                    {.maxLength = 64});
    if (TkcLabel *label = NEWPASS_MR->GetAttribute()->LabelControl)
        label->hide();
    // Kept so that DPTCDE_MRPopBtnclick can put the label back to its normal colour after turning
    // it red.
    m_labelColor = SABUNN_MR->GetAttribute()->LabelControl->palette().color(QPalette::WindowText);
    // Input methods deliver composed text as their own events, not as key presses, so they are
    // switched off for the two fields whose keys eventFilter checks.
    for (TkcEdit *latin : {USERID_MR, PASSWD_MR}) {
        latin->setAttribute(Qt::WA_InputMethodEnabled, false);
        latin->installEventFilter(this);
    }
    EEMAIL_MR->setAttribute(Qt::WA_InputMethodEnabled, false);

    // The column names have to match the names and aliases selected in wf_Display, because cells
    // are looked up by name through FindCi. Hidden columns still matter: NEWPASS carries the
    // stored hash along with the row.
    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    cols.add(shell::listColumn(u"USERID"_s, u"유저아이디"_s, 120));
    cols.add(shell::listColumn(u"USERNM"_s, u"유저명"_s, 120));
    cols.add(shell::listColumn(u"PASSWD"_s, u"비밀번호"_s, 50, false));
    cols.add(shell::listColumn(u"NEWPASS"_s, u"비밀번호"_s, 50, false));
    cols.add(shell::listColumn(u"MODTEL"_s, u"핸드폰"_s, 100));
    cols.add(shell::listColumn(u"EEMAIL"_s, u"이메일"_s, 200));
    cols.add(shell::listColumn(u"DPTCDE"_s, u"부서코드"_s, 80, false));
    cols.add(shell::listColumn(u"DPTNME"_s, u"부서명"_s, 120));
    cols.add(shell::listColumn(u"SABUNN"_s, u"사번코드"_s, 80));
    cols.add(shell::listColumn(u"SABUNNDSC"_s, u"사번명"_s, 120));
    cols.add(shell::listColumn(u"SABGBN"_s, u"직급코드"_s, 80));
    cols.add(shell::listColumn(u"SABGBNDSC"_s, u"직급명"_s, 80));
    cols.add(shell::listColumn(u"STRDAT"_s, u"시작일자"_s, 70, false, alCenter));
    cols.add(shell::listColumn(u"ENDDAT"_s, u"종료일자"_s, 70, false, alCenter));
    // The employee row's own values as listed: what its update is guarded by.
    for (const QString &column : {u"EMPKORNM1"_s, u"EMPSABGBN"_s, u"EMPSTRDAT"_s, u"EMPENDDAT"_s})
        cols.add(shell::listColumn(column, column, 0, false));
    // Has to run before the pager and the signal connections below, which all use grd. LinkWorkR
    // ties the list to the record area, which is what MoveToWorkR fills.
    framework::grid::addGridArea(DG, grd, this,
                                 {.modeIndex = 3,
                                  .navigator = CA,
                                  .table = u"L001"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etOutARec, .LinkWorkR = MR}},
                                 cols);
    // Rows arrive in pages, so a read can still fail after wf_Display has returned; such a failure
    // is reported through this signal.
    pager = new framework::grid::GridPager(grd);
    connect(pager, &framework::grid::GridPager::pageFailed, this,
            [this](const QString &error) { shell::showSaveFailed(this, "user master:", error); });

    auto *rights = new QGroupBox(u"프로그램 권한설정"_s, this);
    TV = new QTreeWidget(rights);
    TV->setObjectName(u"TV"_s);
    TV->setHeaderHidden(true);
    Group(rights, Column{TV});
    rights->setMinimumWidth(240);
    body()->addLayout(Row{stretch(1, Column{SA, MR, stretch(1, DG)}), rights}.create(), 1);

    // Quick moves through the list refresh the tree at most every 500 ms.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
    // The user is read when the timer fires, not when it was started, so the tree ends up on the
    // row the user stopped at. The list may have become empty in the meantime, hence the count
    // check before currentUser.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (grd->RecordCount() > 0)
            wf_Mark_UserPrograms(currentUser());
    });
    // A running timer is left alone instead of being restarted. With row changes at 0, 200 and 400
    // ms the tree is marked once, at 500 ms, for the row reached at 400 ms; restarting would put
    // the refresh off for as long as the user keeps moving.
    connect(grd, &TktGrid::OnRowChanged, this, [this] {
        if (!Timer1->isActive())
            Timer1->start();
    });
    // During an edit or insert the area mode is left as it is, so that wf_Cancel_CA still finds
    // the record area and cancels the open record.
    connect(grd, &TktGrid::OnEnter, this, [this] {
        if (CA->GetCurStateMode() == smBrowse)
            CA->SetCurAreaMode(amDG);
    });
    connect(MR, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amMR); });
    connect(SA, &TkcPanel::OnEnter, this, &TfTE5002::SAEnter);
    connect(cxButton1, &QPushButton::clicked, this, &TfTE5002::cxButton1Click);
    connect(DPTCDE_MR, &TkcPopEdit::PopBtnclick, this, &TfTE5002::DPTCDE_MRPopBtnclick);
    connect(SABUNN_MR, &TkcPopEdit::OnEnter, this, &TfTE5002::SABUNN_MREnter);
    connect(PASSWD_MR, &TkcEdit::OnExit, this, &TfTE5002::PASSWD_MRExit);
    resize(800, 750);
}

// ---- Rules ----

bool TfTE5002::rm_chk_English(QChar c)
{
    return c >= u'A' && c <= u'z' && c != u'`';
}

bool TfTE5002::rm_chk_special(QChar c)
{
    return kSpecial23.contains(c);
}

bool TfTE5002::gm_passwordchk(const QString &password)
{
    // Both counters must end above zero and the length must be 8 to 20. "abcd1234" passes with
    // four of each, "abcdefgh" fails for want of a digit, and "abcd 1234" fails at once because a
    // space belongs to none of the accepted groups.
    int letters = 0;
    int digits = 0;
    for (const QChar c : password) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c >= u'A' && c <= u'z')
            ++letters; // [ \ ] ^ _ and ` count as letters
        else if (!kSpecial26.contains(c))
            return false;
    }
    return letters > 0 && digits > 0 && password.size() >= 8 && password.size() <= 20;
}

bool TfTE5002::eventFilter(QObject *watched, QEvent *event)
{
    // The id and the password take Latin letters, digits and the password characters.
    if (event->type() == QEvent::KeyPress && (watched == USERID_MR || watched == PASSWD_MR)) {
        // Arrow and function keys carry no text, and Backspace, Tab or Ctrl combinations yield
        // characters below the space, so they all pass on to the field. For a printable character
        // outside the accepted sets, returning true swallows the key press.
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() == 1 && text.at(0) >= u' ') {
            const QChar c = text.at(0);
            if (!rm_chk_English(c) && !gf_IsNumber(QString(c)) && !rm_chk_special(c))
                return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

// ---- Hooks ----

void TfTE5002::lockKeyFields()
{
    // The id is the key of the login row, and saveEdit relies on it not changing. Only wf_New_CA
    // opens these two fields again.
    USERID_MR->setEnabled(false);
    DPTCDE_MR->setEnabled(false);
}

QString TfTE5002::currentUser() const
{
    // Data rows count from 1 while the text array counts from 0. With no current row the first one
    // is taken, so callers check that the list has rows before calling this.
    const int row = qMax(1, grd->CurrentDataRow());
    return grd->GetCellOfTextArray(grd->FindCi(u"USERID"_s), row - 1).toString();
}

void TfTE5002::showCurrentRow()
{
    // With an empty list the record area is left as it is.
    if (grd->RecordCount() > 0)
        grd->MoveToWorkR(qMax(1, grd->CurrentDataRow()));
}

void TfTE5002::wf_InitForm()
{
    // Must come before wf_Display, which returns without reading anything unless the search area
    // is current.
    CA->SetCurAreaMode(amSA);
    SA->clearData();
    USERID_SA->clear();
    USERNM_SA->clear();
    MR->clearData();
    // The tree has to exist before grants can be marked on it. If the list turns out empty, the
    // nodes simply keep the locked mark they were built with.
    wf_Make_ProgramTree();
    wf_Display();
    if (grd->RecordCount() > 0)
        wf_Mark_UserPrograms(currentUser());
    lockKeyFields();
}

void TfTE5002::wf_Find_CA()
{
    if (CA->GetCurAreaMode() == amSA)
        wf_Display();
    // An empty list has started a new user, whose id and department are typed.
    if (CA->GetCurStateMode() != smInsert)
        lockKeyFields();
}

void TfTE5002::wf_Display()
{
    if (CA->GetCurAreaMode() != amSA)
        return;
    // The outer joins keep logins that have no employee row, department or rank name. Rank and
    // dates are selected twice, from the login (A) and from the employee row (B) under EMP names,
    // because the two can differ and saveEdit needs the employee's own values.
    QString sql = u" SELECT A.USERID, A.USERNM, '' AS PASSWD, A.NEWPASS, A.MODTEL ,  A.EEMAIL, B.DPTCDE,     "
                  u"               "
                  u"C.DPTNME, B.SABUNN, B.KORNME  as SABUNNDSC, A.SABGBN, D.CDENME AS SABGBNDSC,             "
                  u"     A.STRDAT, "
                  u"A.ENDDAT, B.KORNM1 AS EMPKORNM1, B.SABGBN AS EMPSABGBN, B.STRDAT AS EMPSTRDAT,  "
                  u"B.ENDDAT AS EMPENDDAT                                          FROM L001 A               "
                  u"              "
                  u"                                        LEFT OUTER JOIN L101 B ON (A.SABUNN = B.SABUNN)  "
                  u"              "
                  u"                 LEFT OUTER JOIN I102 C ON (B.DPTCDE = C.DPTCDE)                         "
                  u"        LEFT "
                  u"OUTER JOIN J104 D ON (D.JOBCDE ='I-010' AND D.CDEKEY = A.SABGBN)         WHERE A.USERCK "
                  u"IS NULL        "
                  u"                           "_s;
    QHash<QString, QVariant> params;
    if (!USERID_SA->text().trimmed().isEmpty()) {
        sql += u" AND A.USERID LIKE :USERID   "_s;
        params.insert(u"USERID"_s, QString(u'%' + USERID_SA->text() + u'%'));
    }
    if (!USERNM_SA->text().trimmed().isEmpty()) {
        sql += u" AND A.USERNM LIKE :USERNM   "_s;
        params.insert(u"USERNM"_s, QString(u'%' + USERNM_SA->text() + u'%'));
    }
    // The department is a column of the employee row, so once this condition is added, logins
    // without an employee row drop out of the result.
    if (!DPTCDE_SA->text().trimmed().isEmpty()) {
        sql += u" AND B.DPTCDE = :DPTCDE   "_s;
        params.insert(u"DPTCDE"_s, DPTCDE_SA->text());
    }
    sql += u" ORDER BY A.USERNM       "_s;
    MR->clearData();
    // A negative total means the query failed, and zero means nothing matched; the two are handled
    // differently below.
    const int total = pager->open(sql, params);
    if (total < 0) {
        shell::showSaveFailed(this, "user master:", pager->lastError());
        return;
    }
    if (total > 0) {
        grd->MoveToWorkR(1);
        USERNM_MR->setFocus();
    } else {
        // Nothing found: a new user.
        wf_New_CA();
    }
}

void TfTE5002::wf_New_CA()
{
    // Opened before the focus is set further down, since a disabled field cannot take the focus.
    USERID_MR->setEnabled(true);
    DPTCDE_MR->setEnabled(true);
    // Each new record starts unconfirmed, so saveNew refuses it until cxButton1Click has accepted
    // the id.
    m_idConfirmed = false;
    MR->clearData();
    MR->NewRecord();
    CA->SetCurAreaMode(amMR);
    gSkipKeyMove = true;
    USERID_MR->setFocus();
    STRDAT_MR->loadValue(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s), false);
}

void TfTE5002::wf_Cancel_CA()
{
    // Both modes are read before anything is changed, because the branches below alter them. An
    // open record is cancelled and reloaded from the list; otherwise cancel steps back one area,
    // from the list to the record or from the record to the search fields.
    const TAreaMode area = CA->GetCurAreaMode();
    const TStateMode state = CA->GetCurStateMode();
    if (area == amMR && (state == smEdit || state == smInsert)) {
        MR->CancelRecord();
        CA->SetCurStateMode(smBrowse);
        showCurrentRow();
        lockKeyFields();
    } else if (area == amMR) {
        USERNM_SA->setFocus();
    } else if (area == amDG) {
        USERNM_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
}

void TfTE5002::SAEnter()
{
    // Entering the search area saves a record that is still open. The area mode is set to amSA
    // last, which is what allows the next wf_Display to run.
    const TStateMode state = CA->GetCurStateMode();
    if (state == smEdit || state == smInsert)
        wf_Save_CA();
    CA->SetCurStateMode(smBrowse);
    CA->SetCurAreaMode(amSA);
}

// ---- The record area ----

void TfTE5002::cxButton1Click()
{
    TXDataset q(fKDM->db);
    // There is no condition on USERCK here, unlike in the list query, so an id held by a login
    // that the list leaves out also counts as taken.
    q.setSQL(u" SELECT * FROM L001 WHERE USERID = :USERID "_s);
    q.setParam(u"USERID"_s, USERID_MR->text());
    if (!q.Open()) {
        shell::showSaveFailed(this, "user master:", q.lastError());
        return;
    }
    if (!q.IsEmpty()) {
        USERID_MR->setFocus();
        m_idConfirmed = false;
        // The id must be unused and have at least four characters: "abc" is refused and "abcd" is
        // accepted.
        shell::showInfo(this, u"중복아이디가 존재합니다. 다시 등록해 주세요"_s);
    } else if (USERID_MR->text().size() > 3) {
        m_idConfirmed = true;
        USERNM_MR->setFocus();
    } else {
        shell::showInfo(this, u"아이디는 4글자 이상이어야 합니다"_s);
        m_idConfirmed = false;
    }
}

void TfTE5002::DPTCDE_MRPopBtnclick()
{
    TkcPopEditAttr *attr = SABUNN_MR->GetAttribute();
    PARVEX_CHECK(attr, return );
    // Narrows the employee popup to the chosen department. The attribute holds plain SQL text
    // without parameters, so the code is formatted into the statement.
    attr->Query =
        sqlFormat(u"select SABUNN[코드],KORNME[코드명] from L101 WHERE DPTCDE= %S "_s, {DPTCDE_MR->text()});
    QPalette pal = attr->LabelControl->palette();
    // For a department such as 101 the employee field is emptied and disabled, and its validation
    // is switched off because no number exists yet. For 601 or 501 an existing employee has to be
    // picked, so the field is opened and validated again.
    if (!linksExistingEmployee(DPTCDE_MR->text())) {
        // The number is formed when the login is saved.
        SABUNN_MR->clear();
        SABUNNDSC_MR->clear();
        SABUNN_MR->setEnabled(false);
        pal.setColor(QPalette::WindowText, Qt::red);
        attr->IsChkValidation = false;
    } else {
        SABUNN_MR->setEnabled(true);
        SABUNN_MR->setFocus();
        pal.setColor(QPalette::WindowText, m_labelColor);
        attr->IsChkValidation = true;
    }
    attr->LabelControl->setPalette(pal);
}

void TfTE5002::SABUNN_MREnter()
{
    if (DPTCDE_MR->text().trimmed().isEmpty())
        shell::showInfo(this, u"부서코드를 등록해 주세요"_s);
}

void TfTE5002::PASSWD_MRExit()
{
    // Only a new login is checked on leaving the field; for an existing one a blank password means
    // no change, and saveEdit does the checking. This is an early warning, and saveNew tests the
    // password again.
    if (CA->GetCurStateMode() != smInsert || PASSWD_MR->text().trimmed().isEmpty())
        return;
    if (!gm_passwordchk(PASSWD_MR->text())) {
        shell::showInfo(this, kPasswordMessage);
        gSkipKeyMove = true;
    }
}

bool TfTE5002::ownEmployeeRow() const
{
    // True when this form creates and updates the employee row itself. For 601 and 501 the login
    // only points to an employee, and neither save method writes to that row.
    return !linksExistingEmployee(DPTCDE_MR->text());
}

QString TfTE5002::nextEmployeeNumber(bool &ok)
{
    // The year's 1st, 3rd and 4th digits (2025: 225), then a serial of five.
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    // today.left(1) gives the first digit and today.mid(2, 2) the third and fourth, which together
    // form the prefix handed to the numbering.
    return shell::nextPrefixedNumber(fKDM->db, u"L101"_s, u"SABUNN"_s, today.left(1) + today.mid(2, 2), ok);
}

void TfTE5002::wf_Save_CA()
{
    // In any state other than insert or edit a save does nothing.
    const TStateMode state = CA->GetCurStateMode();
    if (state == smInsert)
        saveNew();
    else if (state == smEdit)
        saveEdit();
}

void TfTE5002::saveNew()
{
    if (!m_idConfirmed) {
        shell::showInfo(this, u"아이디 확인 버튼을 다시 클릭해주세요."_s);
        return;
    }
    if (!gm_passwordchk(PASSWD_MR->text())) {
        shell::showInfo(this, kPasswordMessage);
        PASSWD_MR->setFocus();
        return;
    }
    // Set before the insert, because NEWPASS is the column that keeps the password.
    NEWPASS_MR->setText(TfKDM::gm_sha256(PASSWD_MR->text()));
    const bool own = ownEmployeeRow();
    if (own) {
        bool ok = false;
        const QString number = nextEmployeeNumber(ok);
        if (!ok || number.isEmpty()) {
            shell::showInfo(this, u"사번체번 도중에러가 발생하였습니다. 다시 등록해 주세요.."_s);
            return;
        }
        // Goes into the record area before validation and insert, so that the login row and the
        // new employee row carry the same number.
        SABUNN_MR->setText(number);
    }
    // Placed after the checks above, so a refused id or password leaves the id and department open
    // for correction, while every return from here on locks them.
    const auto finish = qScopeGuard([this] { lockKeyFields(); });
    if (!MR->ChkTransValidation())
        return;
    // The login, its employee row and its grants: all of them or none.
    KdmTransaction tx(fKDM->db);
    if (!tx)
        return shell::showSaveFailed(this, "user master:", tx.lastError());
    if (!MR->ExecTransaction_New(tmInsert)) {
        // The insert can fail without leaving an error text; no message box is shown in that case.
        if (!MR->lastError().isEmpty())
            shell::showSaveFailed(this, "user master:", MR->lastError());
        return;
    }
    if (own) {
        TXDataset emp(fKDM->db);
        // :KORNME is used twice, so both name columns start out as the user name. saveEdit later
        // follows a changed name into the same two columns.
        emp.setSQL(
            u" INSERT INTO L101 (SABUNN, KORNME, KORNM1, SABGBN, DPTCDE, STRDAT, ENDDAT)  Values            "
            u"(:SABUNN, :KORNME, :KORNME, :SABGBN, :DPTCDE, :STRDAT, :ENDDAT) "_s);
        emp.setParams({{u"SABUNN"_s, SABUNN_MR->text()},
                       {u"KORNME"_s, USERNM_MR->text()},
                       {u"SABGBN"_s, SABGBN_MR->text()},
                       {u"DPTCDE"_s, DPTCDE_MR->text()},
                       {u"STRDAT"_s, STRDAT_MR->valueText()},
                       {u"ENDDAT"_s, ENDDAT_MR->valueText()}});
        if (!emp.ExecSQL())
            return shell::showSaveFailed(this, "user master:", emp.lastError());
    }
    // The department's default programs become the login's grants.
    TXDataset grants(fKDM->db);
    // One grant is inserted per program listed for the department in L00A, so a department without
    // entries gives a login with no grants. A program missing from the catalogue J130 still gets
    // its grant, with an empty name.
    grants.setSQL(
        u" INSERT INTO J131(USERID , PRDLVL, PRDNME)      SELECT  :USERID,  A.PRDLVL, IFNULL(B.PRONME, '')  "
        u"FROM L00A A    LEFT OUTER JOIN J130 B ON(A.PRDLVL = B.PRONUM)  WHERE A.DPTCDE = :DPTCDE          "
        u"               "_s);
    grants.setParam(u"USERID"_s, USERID_MR->text());
    grants.setParam(u"DPTCDE"_s, DPTCDE_MR->text());
    if (!grants.ExecSQL())
        return shell::showSaveFailed(this, "user master:", grants.lastError());
    if (!tx.commit())
        return shell::showSaveFailed(this, "user master:", tx.lastError());
    // The list row is added only after the commit, so the list never shows a login from this save
    // that was not stored.
    grd->GridByDataAdd(MR);
    CA->SetCurStateMode(smBrowse);
    MR->ClearDirty();
    // Marks the tree at once for the id just saved instead of waiting for a row change and the
    // timer.
    wf_Mark_UserPrograms(USERID_MR->text());
}

void TfTE5002::saveEdit()
{
    if (!PASSWD_MR->text().trimmed().isEmpty()) {
        if (!gm_passwordchk(PASSWD_MR->text())) {
            shell::showInfo(this, kPasswordMessage);
            PASSWD_MR->setFocus();
            return;
        }
        NEWPASS_MR->setText(TfKDM::gm_sha256(PASSWD_MR->text()));
    }
    // A blank password field keeps the hash the list loaded.
    const auto finish = qScopeGuard([this] { lockKeyFields(); });
    if (!MR->ChkTransValidation())
        return;
    // The id cannot change here, so the update is one statement of the area.
    PARVEX_CHECK(!MR->GetPrimaryKeyChange(), return );
    // The employee row follows what was changed here, each column guarded by
    // its value as listed; the rest of it is the employee master's (an end date
    // set there, a second name), which an edit of the login's mail or phone
    // must not put back.
    const int row = qMax(1, grd->CurrentDataRow());
    sql::RowChange employee(u"L101"_s);
    employee.key(u"SABUNN"_s, SABUNN_MR->text());
    QList<QPair<QString, QString>> listed; // the list's cells that follow the save
    // Adds a column to the employee update only if its field was changed. The value from the list
    // becomes the expected old value, and the pair is remembered so that the list can be brought
    // up to date after the commit.
    const auto follow = [&](TkcCustomEdit *edit, const QString &column, const QString &listedColumn) {
        if (!edit->valueDiffersFromPrevious())
            return;
        employee.set(column, grd->GetCellOfTextArray(grd->FindCi(listedColumn), row - 1), edit->valueText());
        listed.append({listedColumn, edit->valueText()});
    };
    // One changed name feeds two columns. If Kim becomes Lee, KORNME is guarded by the listed
    // SABUNNDSC and KORNM1 by EMPKORNM1, since the second name may already differ from the first.
    follow(USERNM_MR, u"KORNME"_s, u"SABUNNDSC"_s);
    follow(USERNM_MR, u"KORNM1"_s, u"EMPKORNM1"_s);
    // Guarded by EMPSABGBN and not by the list's SABGBN, which is the login's own rank. The two
    // dates below use their EMP columns for the same reason.
    follow(SABGBN_MR, u"SABGBN"_s, u"EMPSABGBN"_s);
    follow(DPTCDE_MR, u"DPTCDE"_s, u"DPTCDE"_s);
    follow(STRDAT_MR, u"STRDAT"_s, u"EMPSTRDAT"_s);
    follow(ENDDAT_MR, u"ENDDAT"_s, u"EMPENDDAT"_s);
    KdmTransaction tx(fKDM->db);
    if (!tx)
        return shell::showSaveFailed(this, "user master:", tx.lastError());
    // The login row is written first and the employee row second, in one transaction; if either
    // write fails, the method returns without committing.
    if (!MR->ExecTransaction_New(tmUpdate))
        return shell::showSaveFailed(this, "user master:", MR->lastError());
    if (ownEmployeeRow()) {
        const sql::RowWrite written = sql::writeRow(fKDM->db, employee);
        if (!written)
            return shell::showSaveFailed(this, "user master:", written.error);
    }
    if (!tx.commit())
        return shell::showSaveFailed(this, "user master:", tx.lastError());
    // Emptied so that another save of the same record counts as leaving the password unchanged.
    PASSWD_MR->clear();
    // The listed employee values must match what was just written, or the next edit of this row
    // would be guarded by outdated ones. The EMP columns have no field in the record area, so
    // their cells are set directly.
    if (ownEmployeeRow()) {
        for (const auto &[column, value] : listed) {
            if (column == u"SABUNNDSC"_s)
                SABUNNDSC_MR->setText(value); // the list takes it from the area
            else
                grd->SetCellOfTextArray(value, grd->FindCi(column), row - 1);
        }
    }
    // Comes after the loop, because it copies the record area, including the SABUNNDSC text just
    // set, into the list row.
    grd->GridByDataAdd(MR);
    CA->SetCurStateMode(smBrowse);
    MR->ClearDirty();
}

void TfTE5002::wf_Delete_CA()
{
    if (!shell::recordDeleteConfirmed(CA, this))
        return;
    // The grants go with the login; the employee row stays.
    KdmTransaction tx(fKDM->db);
    if (!tx)
        return shell::showSaveFailed(this, "user master:", tx.lastError());
    TXDataset del(fKDM->db);
    del.setSQL(u" DELETE FROM J131 WHERE USERID = :USERID  "_s);
    del.setParam(u"USERID"_s, USERID_MR->text());
    if (!del.ExecSQL())
        return shell::showSaveFailed(this, "user master:", del.lastError());
    if (!MR->DeleteRecord())
        return shell::showSaveFailed(this, "user master:", MR->lastError());
    if (!tx.commit())
        return shell::showSaveFailed(this, "user master:", tx.lastError());
    // The list is corrected by hand instead of being read again: the row leaves the text array,
    // which counts from 0, and the record count is lowered to match.
    const int row = grd->CurrentDataRow();
    if (row >= 1 && row <= grd->RecordCount()) {
        grd->DeleteRowTextArray(row - 1);
        grd->SetRecordCount(grd->RecordCount() - 1);
    }
    MR->clearData();
    if (grd->RecordCount() > 0) {
        // The row that moved up takes the place of the deleted one: after deleting row 2 of 5, row
        // 2 is shown again. After deleting row 5 of 5, the smaller value 4 is used.
        grd->gotoRow(qMin(row, grd->RecordCount()));
        showCurrentRow();
    }
    shell::showInfo(this, u"삭제 되었습니다."_s);
}

// ---- The program tree ----

TNodeData *TfTE5002::nodeData(const QTreeWidgetItem *node)
{
    // The item stores only an address; m_nodeData owns the object, so the pointer is good only as
    // long as that container keeps it.
    return node ? reinterpret_cast<TNodeData *>(node->data(0, kDataRole).value<quintptr>()) : nullptr;
}

int TfTE5002::nodeImage(const QTreeWidgetItem *node)
{
    // A null node counts as locked.
    return node ? node->data(0, kDataRole + 1).toInt() : 1;
}

QTreeWidgetItem *TfTE5002::node(const QString &pronum) const
{
    // Walks the whole tree in display order and returns the first match, or null when no node has
    // that number.
    for (QTreeWidgetItemIterator it(TV); *it; ++it) {
        if (const TNodeData *d = nodeData(*it); d && d->NODCDE == pronum)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem *TfTE5002::wf_Find_ParentNode(const QString &code) const
{
    // Each level of the tree adds two characters to the code, so the parent's code is the child's
    // without its last two: "010203" hangs under "0102". Any other length yields null, and the
    // caller then puts the node at the root.
    const qsizetype len = code.size();
    if (len != 4 && len != 6 && len != 8 && len != 10)
        return nullptr;
    return node(code.left(len - 2));
}

void TfTE5002::wf_Make_ProgramTree()
{
    TXDataset q(fKDM->db);
    // The order by PRONUM is essential: "01" sorts before "0101", so a parent is already in the
    // tree when wf_Find_ParentNode looks for it.
    q.setSQL(
        u" select A.* from J130 AS A                          where A.USEGBN = 'Y' order by A.PRONUM,A.DISSER  "_s);
    if (!q.Open()) {
        shell::showSaveFailed(this, "user master:", q.lastError());
        return;
    }
    // With an empty catalogue, as after a failed read, the tree already on screen stays as it is.
    if (q.IsEmpty())
        return;
    TV->setUpdatesEnabled(false);
    // The items go first and their data second, so no item is left holding the address of a freed
    // object.
    TV->clear();
    m_nodeData.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        auto data = std::make_unique<TNodeData>(TNodeData{.NODCDE = q.FieldByName(u"PRONUM"_s).AsString(),
                                                          .PROIDD = q.FieldByName(u"PROIDD"_s).AsString(),
                                                          .PRONME = q.FieldByName(u"PRONME"_s).AsString(),
                                                          .PRODSC = q.FieldByName(u"PRODSC"_s).AsString(),
                                                          .USECHK = q.FieldByName(u"USEGBN"_s).AsString()});
        // A program whose parent is missing stands at the root.
        QTreeWidgetItem *parent = data->NODCDE.size() == 2 ? nullptr : wf_Find_ParentNode(data->NODCDE);
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TV);
        item->setText(0, data->PRONME);
        item->setToolTip(0, data->PRODSC);
        // The address stays valid after the move into m_nodeData, and also when that container
        // grows, because only the owning pointer moves and not the object.
        item->setData(0, kDataRole, quintptr(data.get()));
        // A role that was never set would read as 0, which means granted, so each new item is
        // explicitly marked as locked.
        item->setData(0, kDataRole + 1, 1);
        item->setIcon(0, grantIcon(false));
        m_nodeData.push_back(std::move(data));
    }
    TV->setUpdatesEnabled(true);
    if (QTreeWidgetItem *first = TV->topLevelItem(0)) {
        first->setExpanded(true);
        TV->setCurrentItem(first);
    }
    repaint();
}

void TfTE5002::wf_Mark_UserPrograms(const QString &userid)
{
    // Every node is locked first, so nothing remains from the previous user. If the query below
    // fails, or the list is empty, the whole tree stays locked.
    for (QTreeWidgetItemIterator it(TV); *it; ++it) {
        (*it)->setData(0, kDataRole + 1, 1);
        (*it)->setIcon(0, grantIcon(false));
    }
    if (grd->RecordCount() > 0) {
        TXDataset q(fKDM->db);
        q.setSQL(u"select * from J131 Where USERID = :USERID "_s);
        q.setParam(u"USERID"_s, userid);
        if (!q.Open()) {
            shell::showSaveFailed(this, "user master:", q.lastError());
            return;
        }
        for (q.First(); !q.Eof(); q.Next()) {
            // A grant whose program is not in the tree, for instance one no longer in use, is
            // passed over. Only the node with exactly that number is marked; its parents and
            // children need grants of their own.
            if (QTreeWidgetItem *n = node(q.FieldByName(u"PRDLVL"_s).AsString())) {
                n->setData(0, kDataRole + 1, 0);
                n->setIcon(0, grantIcon(true));
            }
        }
    }
    TV->viewport()->update();
}
