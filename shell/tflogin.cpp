/*
 * Shows the login dialog and turns a user id and password into a session kept in global variables.
 * A login runs through fixed steps, each ending the attempt on false: input, connection, version
 * and password, session data, then stored settings and the login log. The query row and the end
 * date are handed from step to step. The command line supplies the server address and version, the
 * registry what the dialog first shows. The second tab changes a password over the same
 * connection, and another button mails a link for changing it.
 */
#include "tflogin.h"

#include "captiondrag.h"
#include "framework/fonts.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "passwordpolicy.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/smtpclient.h"
#include "platform/tregistry.h"
#include "temppasswordmail.h"
#include "tfkdm.h"
#include "tfle9002.h"
#include "tfle9003.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientWidth = 439;
constexpr int kClientHeight = 363;

// These fixed names go into messages shown to the user; None and a value outside the enumeration
// share the general one.
QString errorClassName(rdb::RdbErrorKind kind)
{
    switch (kind) {
    case rdb::RdbErrorKind::Sql:
        return u"RemoteDBSqlError"_s;
    case rdb::RdbErrorKind::Connection:
        return u"RemoteDBConnectionError"_s;
    case rdb::RdbErrorKind::Service:
        return u"RemoteDBServiceError"_s;
    case rdb::RdbErrorKind::None:
        break;
    }
    return u"RemoteDBError"_s;
}

// The banner of the login page: the company's colours and a parcel.
QPixmap bannerPicture(int width, int height)
{
    QPixmap pm(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor(0x0B, 0x2A, 0x5B));
    g.setColorAt(1, QColor(0x2F, 0x6E, 0xB5));
    p.fillRect(pm.rect(), g);
    // Road lines running to the right.
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(width * 0.45 + i * 18, height), QPointF(width * 0.70 + i * 24, 0));
    // A parcel box.
    const QRectF box(width - 104, 22, 58, 46);
    p.setPen(QPen(QColor(0x6B, 0x42, 0x1E), 1.5));
    p.setBrush(QColor(0xD9, 0xA4, 0x62));
    p.drawRect(box);
    p.setBrush(QColor(0xC4, 0x8C, 0x4B));
    QPainterPath lid;
    lid.moveTo(box.topLeft());
    lid.lineTo(box.left() + 10, box.top() - 10);
    lid.lineTo(box.right() + 10, box.top() - 10);
    lid.lineTo(box.topRight());
    lid.closeSubpath();
    p.drawPath(lid);
    QPainterPath side;
    side.moveTo(box.topRight());
    side.lineTo(box.right() + 10, box.top() - 10);
    side.lineTo(box.right() + 10, box.bottom() - 10);
    side.lineTo(box.bottomRight());
    side.closeSubpath();
    p.setBrush(QColor(0xB0, 0x78, 0x3C));
    p.drawPath(side);
    p.setPen(QPen(QColor(0xF3, 0xE3, 0xC8), 4));
    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    return pm;
}

QPixmap closePicture()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Readable on the banner and on the plain option page alike.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(QColor(0x1B, 0x3A, 0x6B));
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3, 3);
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
    p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
    return pm;
}

// A select with named parameters; failures are logged without values.
bool openRow(TXDataset &q, const QString &sql, const QVariantHash &params = {})
{
    // One dataset serves several queries in turn, so the last result and its parameters are
    // dropped first. The fields of the former row are gone after this call; whoever needs them
    // must copy them before.
    q.Close();
    q.clearParams();
    q.setSQL(sql);
    q.setParams(params);
    if (q.Open())
        return true;
    qCWarning(lcShell).noquote() << "select failed:" << q.lastError();
    return false;
}

QString field(const TXDataset &q, const char *name)
{
    return q.FieldByName(QString::fromLatin1(name)).AsString();
}

} // namespace

TfLogin::TfLogin(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_args(QCoreApplication::arguments())
{
    setObjectName(u"fLogin"_s);
    setFont(framework::fonts::screen());
    FormCreate();
}

TfLogin::~TfLogin() = default;

void TfLogin::FormCreate()
{
    setFixedSize(kClientWidth, kClientHeight);
    // The outline: a tab on the top edge that holds the page tabs.
    const QPolygon outline(
        {{25, 0}, {162, 0}, {164, 2}, {164, 25}, {448, 25}, {448, 356}, {0, 356}, {0, 25}, {25, 0}});
    // What lies outside the polygon is neither drawn nor clickable. Of the 363 rows those from 356
    // on are cut off, and above row 25 only the stretch from 25 to about 164 remains, where the
    // tabs are.
    setMask(QRegion(outline, Qt::WindingFill));

    PC1 = new QTabWidget(this);
    PC1->setObjectName(u"PC1"_s);
    PC1->setStyleSheet(
        u"QTabWidget::pane { border: 1px solid #5B7DB1; top: -1px; background: #F3F6FB; }"
        u"QTabWidget::tab-bar { left: 26px; }"
        u"QTabBar::tab { height: 24px; width: 64px; background: #DCE5F2; border: 1px solid #5B7DB1;"
        u" border-bottom: none; margin-right: 2px; color: #1B2F55; }"
        u"QTabBar::tab:selected { background: #F3F6FB; font-weight: bold; }"_s);
    ts1 = new QWidget;
    ts1->setObjectName(u"ts1"_s);
    ts2 = new QWidget;
    ts2->setObjectName(u"ts2"_s);
    PC1->addTab(ts1, u" Login "_s);
    PC1->addTab(ts2, u" Option "_s);
    buildLoginPage();
    buildOptionPage();
    PC1->setCurrentIndex(0);

    cxButton2 = new QPushButton(this);
    cxButton2->setObjectName(u"cxButton2"_s);
    cxButton2->setFixedSize(24, 22);
    cxButton2->setAutoDefault(false);
    cxButton2->setIcon(closePicture());
    cxButton2->setFlat(true);
    cxButton2->setToolTip(u"닫기"_s);
    cxButton2->setFocusPolicy(Qt::NoFocus);
    cxButton2->setStyleSheet(u"QPushButton { border: none; background: transparent; }"
                             u"QPushButton:hover { background: rgba(255,255,255,60); }"_s);
    connect(cxButton2, &QPushButton::clicked, this, [this] { close(); });
    using namespace framework::layout;
    // The close button over the pages' top right corner.
    Stack{PC1, Column{Space{30}, Row{Stretch{}, cxButton2, Space{6}}, Stretch{}}.spacing(0)}
        .margins(0)
        .attachTo(this);
    // The button shares its area with PC1 and has to lie above it to be seen and clicked.
    cxButton2->raise();

    // Image2 and ts2 are made by the page builders, so this cannot move above those calls. The
    // window is frameless and has no system title bar to drag it by.
    new shell::CaptionDrag(this, {Image2, ts2});
    m_lockServiceUri = platform::InstallationConfig::instance().value(u"RemoteDB/LockServiceUri"_s);
}

void TfLogin::buildLoginPage()
{
    using namespace framework::layout;
    Image2 = new QLabel;
    Image2->setObjectName(u"Image2"_s);
    Image2->setFixedSize(kClientWidth - 2, 100);
    Image2->setPixmap(bannerPicture(kClientWidth - 2, 100));

    auto *title = new QLabel(u"VeskLogistics system"_s);
    title->setFixedSize(300, 32);
    title->setFont(framework::fonts::bold(framework::fonts::screen(17)));
    title->setStyleSheet(u"color: white; background: transparent;"_s);
    // Mouse presses over the text go through to Image2, one of the widgets handed to CaptionDrag.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblVer = new QLabel(u"Version : 1.01"_s);
    lblVer->setObjectName(u"lblVer"_s);
    lblVer->setFixedSize(200, 20);
    lblVer->setStyleSheet(u"color: #DCE8FA; background: transparent;"_s);
    lblVer->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The title and the version on the banner.
    Column{title, Row{Space{2}, lblVer, Stretch{}}, Stretch{}}
        .margins(24, 24, 0, 0)
        .spacing(4)
        .attachTo(Image2);

    cxGroupBox1 = new QGroupBox;
    cxGroupBox1->setObjectName(u"cxGroupBox1"_s);
    cxGroupBox1->setFixedSize(365, 116);
    USERID_1 = new QLineEdit;
    USERID_1->setObjectName(u"USERID_1"_s);
    USERID_1->setFixedSize(150, 24);
    PASSWD_1 = new QLineEdit;
    PASSWD_1->setObjectName(u"PASSWD_1"_s);
    PASSWD_1->setFixedSize(150, 24);
    PASSWD_1->setEchoMode(QLineEdit::Password);
    btLogin = new QPushButton(u"Login"_s);
    btLogin->setObjectName(u"btLogin"_s);
    btLogin->setFixedSize(74, 66);
    // With autoDefault on, Enter in any field of the dialog could press a button. As it is, Enter
    // logs in only from the password field, through the connection below.
    btLogin->setAutoDefault(false);
    btLogin->setFont(framework::fonts::bold(framework::fonts::screen(10)));
    connect(btLogin, &QPushButton::clicked, this, &TfLogin::btLoginClick);
    connect(PASSWD_1, &QLineEdit::returnPressed, btLogin, &QPushButton::click);
    // The captions end before their edits.
    Group(cxGroupBox1,
          Column{
              Row{Form{{u"User ID"_s, USERID_1}, {u"Password"_s, PASSWD_1}}.spacing(4, 18).columnMinimumWidth(
                      0, 84),
                  Space{14}, btLogin, Stretch{}},
              Stretch{}}
              .margins(22, 22, 0, 0)
              .spacing(0)
              .fromEdge());

    cxButton1 = new QPushButton(u"비번찾기"_s);
    cxButton1->setObjectName(u"cxButton1"_s);
    cxButton1->setFixedSize(100, 28);
    cxButton1->setAutoDefault(false);
    connect(cxButton1, &QPushButton::clicked, this, &TfLogin::cxButton1Click);

    Column{align(Qt::AlignLeft, Image2),           Space{24},
           Row{Space{36}, cxGroupBox1, Stretch{}}, Space{14},
           Row{Space{301}, cxButton1, Stretch{}},  Stretch{}}
        .margins(0)
        .spacing(0)
        .attachTo(ts1);

    setTabOrder(USERID_1, PASSWD_1);
    setTabOrder(PASSWD_1, btLogin);
    setTabOrder(btLogin, cxButton1);
}

void TfLogin::buildOptionPage()
{
    using namespace framework::layout;
    cxGroupBox2 = new QGroupBox(u" 비밀번호 변경 "_s);
    cxGroupBox2->setObjectName(u"cxGroupBox2"_s);
    cxGroupBox2->setFixedSize(397, 152);
    USERID_2 = new QLineEdit;
    USERID_2->setObjectName(u"USERID_2"_s);
    PASSWD_2 = new QLineEdit;
    PASSWD_2->setObjectName(u"PASSWD_2"_s);
    PASSWD_2->setEchoMode(QLineEdit::Password);
    PASSWD_3 = new QLineEdit;
    PASSWD_3->setObjectName(u"PASSWD_3"_s);
    PASSWD_3->setEchoMode(QLineEdit::Password);
    for (QLineEdit *e : {USERID_2, PASSWD_2, PASSWD_3})
        e->setFixedSize(160, 24);
    btChange = new QPushButton(u"적용"_s);
    btChange->setObjectName(u"btChange"_s);
    btChange->setFixedSize(76, 28);
    btChange->setAutoDefault(false);
    connect(btChange, &QPushButton::clicked, this, &TfLogin::btChangeClick);
    // The apply button beside the new password, a little higher than its row.
    Group(
        cxGroupBox2,
        Column{Row{Form{{u"User ID"_s, USERID_2}, {u"기존 Password"_s, PASSWD_2}}
                       .spacing(0, 14)
                       .columnMinimumWidth(0, 110),
                   Stretch{}},
               Space{12},
               Row{Form{{u"New Password"_s, PASSWD_3, Space{12}, btChange}}.spacing(0, 0).columnMinimumWidth(
                       0, 110),
                   Stretch{}},
               Stretch{}}
            .margins(20, 30, 0, 0)
            .spacing(0)
            .fromEdge());

    cxGroupBox3 = new QGroupBox(u" 서버 변경 "_s);
    cxGroupBox3->setObjectName(u"cxGroupBox3"_s);
    cxGroupBox3->setFixedSize(397, 72);
    SVRIPP_P3 = new QLineEdit;
    SVRIPP_P3->setObjectName(u"SVRIPP_P3"_s);
    SVRIPP_P3->setFixedSize(248, 24);
    // The address is shown but not typed here: FormShow fills it from curServer, and KDM_Open
    // connects to the address of the command line. An empty field makes loginInputComplete refuse
    // the login.
    SVRIPP_P3->setReadOnly(true);
    Group(
        cxGroupBox3,
        Column{Row{Form{{u"Server addr."_s, SVRIPP_P3}}.spacing(0, 0).columnMinimumWidth(0, 110), Stretch{}},
               Stretch{}}
            .margins(20, 30, 0, 0)
            .spacing(0)
            .fromEdge());

    Column{align(Qt::AlignLeft, cxGroupBox2), Space{16}, align(Qt::AlignLeft, cxGroupBox3), Stretch{}}
        .margins(20, 20, 0, 0)
        .spacing(0)
        .attachTo(ts2);
}

void TfLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again gets another show event. FormShow must not run a
    // second time, as it would overwrite the user id typed meanwhile.
    if (m_shown)
        return;
    m_shown = true;
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    FormShow();
}

void TfLogin::FormShow()
{
    m_tag = 2;
    QString version;
    {
        TRegistry reg;
        // When the key cannot be opened, the id and server fields stay empty and the globals keep
        // their values.
        if (reg.openKey(SettingsKey)) {
            const QString lastId = reg.readString(u"LastID"_s);
            gCurServer = reg.readString(u"curServer"_s);
            gHomeDir = reg.readString(u"HomeDir"_s);
            gVersion = reg.readString(u"version"_s);
            // A newer version from the updater becomes the installed one.
            if (param(4).compare(gVersion) > 0) {
                // Versions are compared as text, so 1.02 follows 1.01, but the order holds only
                // while both have the same number of digits. A missing argument is an empty string
                // and never newer. The value is read back so that gVersion shows what the registry
                // holds.
                reg.writeString(u"version"_s, param(4));
                gVersion = reg.readString(u"version"_s);
            }
            version = gVersion;
            setWindowTitle(u"파벡스 택배정보시스템 (ver "_s + version + u")"_s);
            const QString marginsReset = reg.readString(u"magrinfirst"_s);
            USERID_1->setText(lastId);
            SVRIPP_P3->setText(gCurServer);
            lblVer->setText(u"버전:"_s + version);
            reg.closeKey();
            // The Y in magrinfirst marks the reset as done, so later starts keep the margins set
            // since. The key was closed just above and is opened again for writing.
            if (marginsReset != u"Y"_s && reg.openKey(SettingsKey)) {
                reg.writeString(u"left_margin"_s, QString());
                reg.writeString(u"top_margin"_s, QString());
                reg.writeString(u"magrinfirst"_s, u"Y"_s);
                reg.closeKey();
            }
        } else {
            lblVer->setText(u"버전:"_s + version);
        }
    }
    USERID_1->setFocus();
}

QString TfLogin::param(int index) const
{
    // Index 0 is the program itself. Past the end value() gives an empty string, so a start
    // without arguments meets the refusals in KDM_Open instead of reading out of range.
    return m_args.value(index);
}

void TfLogin::message(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLogin::endProgram()
{
    // m_tag is 2 from FormShow on and becomes 1 only in btLoginClick, after a full login.
    m_tag = 2;
    close();
}

void TfLogin::keyPressEvent(QKeyEvent *event)
{
    // The dialog has no cancel button: Esc does not end the program.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfLogin::KDM_Open()
{
    // The start conditions come before any global or connection is touched: the first argument has
    // to be START and the third has to contain PARVEX, in upper or lower case. Both callers end
    // the program when this method returns false.
    if (param(1).toUpper() != u"START"_s) {
        message(u"실행파일이 아닙니다. update"_s);
        return false;
    }
    if (!param(3).toUpper().contains(u"PARVEX"_s)) {
        ShowPlainMessage(u"중복 접속은 불가합니다."_s, this);
        return false;
    }
    // The user id of the command line serves for the connection until loadSession puts the id of
    // the database row in its place.
    gUSERID = param(2);
    gCurServer2 = gCurServer;
    TRemoteDBDatabase *db = fKDM->db;
    db->setServerUri(param(3));
    gServerUri = param(3);
    db->setClientId(gUSERID + u"("_s + gVersion + u")"_s);
    // An open connection is kept, so a second attempt after a wrong password does not connect
    // anew. The lock connection then also keeps the client id and address it already has.
    if (!db->Connected()) {
        if (!db->Connect()) {
            ShowPlainMessage(u"Exception class name = "_s + errorClassName(db->lastError().kind), this);
            ShowPlainMessage(u"Exception message = "_s + db->lastErrorText(), this);
            ShowPlainMessage(u" Main Sever Connect Test ERROR."_s, this);
            return false;
        }
        fKDM->db_Lock->setClientId(db->ClientId());
        fKDM->db_Lock->setServerUri(m_lockServiceUri);
    }
    TRemoteDBDatabase *lock = fKDM->db_Lock;
    // The lock service is only tried out: an old connection is closed so that Connect has to reach
    // the server, and the new one is closed at once. A lock service that does not answer therefore
    // stops the login.
    lock->Disconnect();
    if (!lock->Connect()) {
        ShowPlainMessage(u"Lock Sever Connect Test ERROR."_s, this);
        return false;
    }
    lock->Disconnect();
    // Should the main connection have dropped during the lock test, it gets one more try.
    if (!db->Connected() && !db->Connect())
        return false;
    return true;
}

QString TfLogin::loginLogServer(const QString &uri)
{
    // The host follows the scheme; ":2001" ends it (no port 2001: no host).
    const qsizetype scheme = uri.indexOf(u"://"_s);
    // The host starts 3 characters after the scheme's mark, so at 7 for a scheme of four letters,
    // and at 7 as well when there is no mark. Only 30 characters are kept, and ":2001" has to fit
    // in with the host: a host of more than 25 characters gives an empty result.
    const QString part = uri.mid(scheme >= 0 ? scheme + 3 : 7, 30);
    const qsizetype port = part.indexOf(u":2001"_s);
    return port < 0 ? QString() : part.left(port);
}

QString TfLogin::loginLogPort(const QString &uri)
{
    // The one character right behind the word Server is taken: Server3 gives 3, and Server12 gives
    // 1. The search heeds upper and lower case. Without the word it is the sixth character of the
    // address, or an empty string when the address is shorter.
    const qsizetype at = uri.indexOf(u"Server"_s);
    return at < 0 ? uri.mid(5, 1) : uri.mid(at + 6, 1);
}

void TfLogin::btLoginClick()
{
    // On false the dialog stays open for another try, unless the step that failed has called
    // endProgram.
    if (!loginAttempt())
        return;
    gLoginOK = u"Y"_s;
    m_tag = 1;
    repaint();
    accept();
}

bool TfLogin::endedUser(const TXDataset &row)
{
    // The user master ends a user with an end date on the login and on its
    // employee row; whoever no longer belongs is refused before anything else
    // is asked of them. Agencies (601, 106) are told as their customers are.
    const QString dptcde = field(row, "DPTCDE");
    const bool agency = dptcde == u"601"_s || dptcde == u"106"_s;
    // An agency with an end date on its employee row gets the customers' wording; one that is
    // ended only on the login falls through to the general text. Both answers are true, which
    // stops the login.
    if (agency && !field(row, "ENDDA2").isEmpty()) {
        message(u"현재 고객님의 서비스가 종료 되었습니다."_s);
        return true;
    }
    if (field(row, "ENDDAT").isEmpty() && field(row, "ENDDA2").isEmpty())
        return false;
    message(u"사용이 종료된 사용자입니다. 관리자에게 문의하여 주세요."_s);
    return true;
}

// The first matching branch wins, so the order is the rule: Y in USERCK outranks a customer code,
// and that outranks whatever the employee row says. loadSession must have set gDPTCDE before the
// call, and authenticate must have emptied the class and the agency mark. The result is true even
// when no class was found; loadSession tests for that.
bool TfLogin::decideUserKind(const TXDataset &row, QString &endDate)
{
    const QString giisaa = field(row, "GIISAA");
    if (field(row, "USERCK") == u"Y"_s) {
        gUserClass = u"슈퍼"_s;
    } else if (!field(row, "CUSCDE").isEmpty()) {
        gUserClass = u"거래처"_s;
    } else if (field(row, "DPTCDE").isEmpty()) {
        message(u"사원할당이 안되어 있습니다. 관리자엑 문의해 주세요."_s);
        return false;
    } else if (giisaa == u"Z"_s) {
        gUserClass = u"대리점"_s;
        // Whoever is not the DAESAB of the agency counts as its employee: SABUNN 1002 with DAESAB
        // 1001 sets gAgencyEmployee. Below, the session then works under 1001, while 1002 goes to
        // gAgencySABUNN.
        if (!field(row, "GIIGBN").isEmpty() && !field(row, "DAESAB").isEmpty() &&
            field(row, "SABUNN") != field(row, "DAESAB"))
            gAgencyEmployee = u"대리점사원"_s;
    } else if (giisaa == u"Y"_s || giisaa == u"S"_s) {
        gUserClass = u"터미널"_s;
    } else if (field(row, "GIPCHK") == u"Y"_s) {
        gUserClass = u"집하점"_s;
    } else if (field(row, "GIPCHK") == u"B"_s) {
        gUserClass = u"영업점"_s;
    } else if (gDPTCDE == u"601"_s || gDPTCDE == u"106"_s) {
        gUserClass = u"대리점"_s;
        endDate = field(row, "ENDDA2");
    } else if (gDPTCDE.left(2) == u"10"_s || gDPTCDE.left(2) == u"20"_s) {
        // Only the first two characters of the department count: 1010 and 2035 both end up here,
        // and a number such as 3001 leaves the class empty.
        gUserClass = u"사원"_s;
    }

    if (gUserClass == u"슈퍼"_s) {
        gSABUNN = field(row, "SABUNN");
        gKORNME = field(row, "KORNME");
    } else if (gUserClass == u"거래처"_s) {
        gCUSCDE = field(row, "CUSCDE");
        gCUSNME = field(row, "CUSNME");
    } else if (!gUserClass.isEmpty()) {
        gDPTNME = field(row, "DPTNME");
        if (gAgencyEmployee == u"대리점사원"_s) {
            gSABUNN = field(row, "DAESAB");
            gKORNME = field(row, "KORNM1");
            gAgencySABUNN = field(row, "SABUNN");
            gAgencyKORNME = field(row, "KORNME");
            gDAESAB = gSABUNN;
            gDAEKORNM = gKORNME;
        } else {
            gSABUNN = field(row, "SABUNN");
            gKORNME = field(row, "KORNME");
            gDAESAB = field(row, "DAESAB");
            gDAEKORNM = field(row, "KORNM1");
            gAgencySABUNN.clear();
            gAgencyKORNME.clear();
        }
    }
    return true;
}

bool TfLogin::loginAttempt()
{
    if (!loginInputComplete() || !connectToServer())
        return false;
    TXDataset q(fKDM->db);
    QString endDate;
    // The order matters: loadSession reads the row that authenticate left open in q, so both must
    // use the same dataset. endDate is filled by authenticate, may be replaced in loadSession and
    // is judged in afterLogin.
    return authenticate(q, endDate) && loadSession(q, endDate) && afterLogin(endDate);
}

bool TfLogin::loginInputComplete()
{
    // Trimming serves this test alone; the query and the hash later use the text as typed.
    if (USERID_1->text().trimmed().isEmpty() || PASSWD_1->text().trimmed().isEmpty()) {
        message(u"아이디나 패스워드가 맞지 않습니다..."_s);
        return false;
    }
    if (SVRIPP_P3->text().isEmpty()) {
        message(u"서버IP를 입력하여 주세요...."_s);
        PC1->setCurrentWidget(ts1);
        return false;
    }
    return true;
}

bool TfLogin::connectToServer()
{
    gServerEdit = SVRIPP_P3->text();
    if (!KDM_Open()) {
        endProgram();
        return false;
    }
    return true;
}

bool TfLogin::authenticate(TXDataset &q, QString &endDate)
{
    // The version gate does not open on a failed read.
    if (!openRow(q, u"SELECT LSTVER FROM S100 WHERE FIXKEY = '1'  "_s)) {
        ShowPlainMessage(q.lastError(), this);
        return false;
    }
    // Version 1.01 against an LSTVER of 1.02 ends the program. An equal or later version goes on,
    // as does any version when S100 has no row.
    if (!q.IsEmpty() && gVersion.compare(field(q, "LSTVER")) < 0) {
        message(u"현재 고객님의 "_s + gVersion +
                u"는 최신 버젼의 프로그램이 아닙니다. 관리자에게 문의하여 주세요.."_s + u"\r"_s +
                u"프로그램을 종료합니다."_s);
        endProgram();
        return false;
    }

    // The customer's end of service comes under a name of its own: A.* already
    // holds the user's ENDDAT.
    if (!openRow(
            q,
            u" SELECT A.*,B.CUSNME,B.CUSZIP,C.DPTCDE AS DPTCDE, C.GIIGBN AS GIIGBN,D.DPTNME AS DPTNME,"
            u"E.CDEKEY AS GIISAA,E.CDENME AS GIINME, C.SABUNN,C.KORNME,C.SABGRP,C.GIPCHK, B.ENDDAT AS CUSEND,"
            u" C.ENDDAT AS ENDDA2, C.DAESAB, C.KORNME AS KORNM1 FROM L001 A"
            u" LEFT OUTER JOIN L003 B ON(A.CUSCDE = B.CUSCDE)"
            u" LEFT OUTER JOIN V101 C ON(A.SABUNN = C.SABUNN)"
            u" LEFT OUTER JOIN I102 D ON(C.DPTCDE = D.DPTCDE)"
            u" LEFT OUTER JOIN J104 E ON(E.JOBCDE = 'C-025' AND C.GIIGBN = E.CDEKEY)"
            u" WHERE A.USERID = :USERID AND A.NEWPASS = :NEWPASS "_s,
            {{u"USERID"_s, USERID_1->text()}, {u"NEWPASS"_s, TfKDM::gm_sha256(PASSWD_1->text())}}))
        return false;
    // The joins are outer, so a login without a customer or an employee still gives its row, with
    // the fields of the missing side empty.
    endDate = field(q, "CUSEND");
    // Emptied before the row is judged: a refused attempt leaves no data of an earlier user, and
    // decideUserKind, which sets the class and the agency mark only where a branch applies, starts
    // from nothing.
    for (QString *v :
         {&gCUSCDE, &gCUSNME, &gDPTCDE, &gDPTNME, &gSABUNN, &gKORNME, &gAgencyEmployee, &gUserClass})
        v->clear();
    // The id and the password hash are matched in one query, so an unknown id and a wrong password
    // look the same here.
    if (q.IsEmpty()) {
        message(u"잘못된  ID 이거나 PASSWD 입니다"_s);
        return false;
    }
    if (endedUser(q))
        return false;

    // Seven characters are refused; eight pass the length test and still have to satisfy
    // CheckPasswordPolicy. A weak password and a missing phone number or mail address lead to the
    // same dialog, and without mrOk from it the login ends.
    const bool weak = PASSWD_1->text().size() <= 7 || !CheckPasswordPolicy(PASSWD_1->text());
    if (weak || field(q, "MODTEL").isEmpty() || field(q, "EEMAIL").isEmpty()) {
        message(weak ? u"암호는 8자리 이상이거나 영문자 숫자를 포함 해야  합니다."_s
                     : u"등록된 메일 또는 핸드폰 번호가 없습니다.."_s);
        auto dlg = std::make_unique<TfLE9002>(this);
        dlg->load(USERID_1->text(), field(q, "MODTEL"), field(q, "EEMAIL"));
        if (dlg->ShowModal() != mrOk)
            return false;
        // loadSession hashes what stands in this field, so the new password must replace the old
        // one before it runs.
        PASSWD_1->setText(dlg->PASSWD_MR->text());
        dlg.reset();
        message(u"비번이 변경되었습니다"_s);
    }
    return true;
}

bool TfLogin::loadSession(TXDataset &q, QString &endDate)
{
    gDPTCDE = field(q, "DPTCDE");
    gUSERID = field(q, "USERID");
    gUSERNM = field(q, "USERNM");
    // The lock screen compares a retyped password with this hash.
    gPASSWDHash = TfKDM::gm_sha256(PASSWD_1->text());

    if (!decideUserKind(q, endDate))
        return false;
    if (gUserClass.isEmpty()) {
        message(u"사용자 구분이 설정되지 않았습니다.."_s);
        return false;
    }

    gLVLCDE = field(q, "LVLCDE");
    // Four characters make a level: a code of 8 characters gives depth 2, one of 3 gives 0.
    gLevelDepth = int(gLVLCDE.size() / 4);
    if (gLevelDepth >= 1 && gUserClass == u"대리점"_s) {
        if (!fKDM->gm_firstsab(gLVLCDE)) {
            message(u"최상위 사번 찾기 도중에러가 발생하였습니다."_s);
            return false;
        }
    } else {
        // Cleared so that no top agency of an earlier login remains.
        gTopSABUNN.clear();
        gTopKORNME.clear();
    }

    gLoginDone = 1;
    // This query replaces the user's row in q, so every field of that row must have been read by
    // now.
    if (!openRow(q, u"SELECT FIXIPP, FIXIP2 FROM S103  "_s))
        return false;
    if (!q.IsEmpty()) {
        gFIXIPP = field(q, "FIXIPP");
        gFIXIP2 = field(q, "FIXIP2");
    }
    if (!fKDM->loadHeadOfficeSettings())
        return false;
    gToday = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    // gCUSCDE is filled for the class 거래처 only; for the others it is the empty string left by
    // authenticate.
    if (!fKDM->loadCustomerCourierSettings(gCUSCDE))
        return false;
    gLoginOK = u"Y"_s;
    gLoginFlagY2 = u"Y"_s;
    gSiteCode = u"DORHEIM"_s;
    return true;
}

bool TfLogin::afterLogin(const QString &endDate)
{
    if (!endDate.isEmpty()) {
        message(u"현재 고객님의 서비스가 종료 되었습니다."_s);
        return false;
    }

    {
        TRegistry reg;
        if (!reg.openKey(SettingsKey) || !reg.writeString(u"LastID"_s, USERID_1->text()) ||
            !reg.writeString(u"curServer"_s, SVRIPP_P3->text())) {
            ShowPlainMessage(u"사용자 설정을 저장하지 못했습니다."_s, this);
            return false;
        }
        reg.closeKey();
    }
    gBrowserRuntime = QFileInfo(QDir::current().filePath(u"cef"_s)).isDir() ? u"Y"_s : u"N"_s;

    TXDataset log(fKDM->db);
    log.setSQL(
        u" INSERT NEWLOG ( ADDDAT, CNSERV, USERID, VERSON, PORTNO )  Values (:ADDDAT, :CNSERV, :USERID, "
        u":VERSON, :PORTNO) "_s);
    log.setParam(u"ADDDAT"_s, fKDM->gm_Rtn_SysDateTime(u"YYYYMMDDHHNNSS"_s));
    log.setParam(u"CNSERV"_s, loginLogServer(param(3)));
    log.setParam(u"USERID"_s, gUSERID);
    log.setParam(u"VERSON"_s, gVersion);
    log.setParam(u"PORTNO"_s, loginLogPort(param(3)));
    // A login that cannot be logged is refused, so each one that succeeds has its row in NEWLOG.
    if (!log.ExecSQL()) {
        ShowPlainMessage(log.lastError(), this);
        return false;
    }
    return true;
}

void TfLogin::btChangeClick()
{
    const QString newPassword = PASSWD_3->text();
    // The checks that need no server come first, so a typing mistake costs no connection.
    if (newPassword.size() <= 7) {
        message(u"변경 암호는 8자 이상이어야 합니다."_s);
        return;
    }
    if (!CheckPasswordPolicy(newPassword)) {
        message(u"변경 암호는 영문자 숫자를 포함 해야  합니다.."_s);
        return;
    }
    if (USERID_2->text().trimmed().isEmpty()) {
        message(u"사용자 id는 필수 입력사항입니다"_s);
        return;
    }
    if (PASSWD_2->text().trimmed().isEmpty()) {
        message(u"변경전 암호는 필수 입력사항입니다"_s);
        return;
    }
    if (newPassword.trimmed().isEmpty()) {
        message(u"변경 암호는 필수 입력사항입니다."_s);
        return;
    }
    // Both are compared without outer blanks, while the stored hash is made from the text as
    // typed: a new password that differs only by a blank at its end is refused.
    if (PASSWD_2->text().trimmed() == newPassword.trimmed()) {
        message(u"기존 암호와신규 암호는 달라야 합니다."_s);
        return;
    }
    if (!KDM_Open()) {
        endProgram();
        return;
    }
    TXDataset q(fKDM->db);
    if (!openRow(q, u"Select * From L001 Where USERID = :USERID "_s, {{u"USERID"_s, USERID_2->text()}})) {
        ShowPlainMessage(q.lastError(), this);
        return;
    }
    if (q.IsEmpty()) {
        message(u"등록되어 있지 않은 ID 입니다.."_s);
        q.Close();
        fKDM->db->Disconnect();
        return;
    }
    // NEWPASS holds a SHA-256 hash, so the typed old password is hashed and the hashes are
    // compared. Unlike at login, the row was sought by the id alone, which allows separate
    // messages for an unknown id and a wrong password.
    if (field(q, "NEWPASS") != TfKDM::gm_sha256(PASSWD_2->text())) {
        message(u"기존 비밀번호가 일치하지 않습니다."_s);
        return;
    }
    // Missing contact data has to be entered before the password changes; leaving the dialog
    // without mrOk gives up the change.
    if (field(q, "MODTEL").isEmpty() || field(q, "EEMAIL").isEmpty()) {
        message(u"등록된 메일 또는 핸드폰 번호가 없습니다."_s);
        auto dlg = std::make_unique<TfLE9003>(this);
        dlg->load(USERID_2->text(), field(q, "MODTEL"), field(q, "EEMAIL"));
        if (dlg->ShowModal() != mrOk)
            return;
        dlg.reset();
        message(u"회원정보가 등록 되었습니다"_s);
    }
    TXDataset inc(fKDM->db);
    inc.setSQL(u"Update L001 set NEWPASS = :NEWPASS   Where USERID = :USERID "_s);
    inc.setParam(u"NEWPASS"_s, TfKDM::gm_sha256(newPassword));
    inc.setParam(u"USERID"_s, USERID_2->text());
    if (!inc.ExecSQL()) {
        qCWarning(lcShell).noquote() << "password change failed:" << inc.lastError();
        message(u"암호를 변경하지 못했습니다. 잠시 후 다시 시도해 주세요."_s);
        return;
    }
    message(u" 암호가 변경되었습니다. \r  다시 로그인 해 주세요."_s);
    PC1->setCurrentWidget(ts1);
    // The login page is only filled in. The user still presses Login, so all steps of loginAttempt
    // run with the new password.
    USERID_1->setText(USERID_2->text());
    PASSWD_1->setText(newPassword);
    PASSWD_2->clear();
    PASSWD_3->clear();
    USERID_2->clear();
}

void TfLogin::cxButton1Click()
{
    if (ShowMessageDlg(u"임시 비밀번호를 발급할까요?..?"_s, dkConfirmation, {dlgYes, dlgNo}, this,
                       u"삭제"_s) != mrYes)
        return;
    const QString userId = USERID_1->text().trimmed();
    if (userId.isEmpty()) {
        ShowMessageDlg(u"유저 아이디를 먼저 등록해주세요."_s, dkConfirmation, {dlgYes, dlgNo}, this,
                       u"삭제"_s);
        return;
    }
    TXDataset q(fKDM->db);
    if (!openRow(q, u" SELECT * FROM L001 WHERE USERID =:USERID "_s, {{u"USERID"_s, userId}})) {
        ShowPlainMessage(q.lastError(), this);
        return;
    }
    if (q.IsEmpty()) {
        message(u"등로된 유저 아이디가 없습니다."_s);
        return;
    }
    const QString email = field(q, "EEMAIL").trimmed();
    if (email.isEmpty()) {
        message(u"해당 아이디로 등로된 메일 계정이  없습니다.  관리자에게 문의해 주세요."_s);
        return;
    }
    // A value in RANDOM means that a mailed link is still open; no second mail goes out until the
    // column is empty again.
    if (!field(q, "RANDOM").trimmed().isEmpty()) {
        message(u"이미 전송된 메일이 있습니다.  전송된 메일 링크를  클릭해 주세요."_s);
        return;
    }
    QString changeKey;
    // The mail goes first and the key is stored after it: when sending fails, RANDOM stays empty
    // and the user can ask again.
    if (!SendTempPasswordMail(userId, email, changeKey)) {
        message(u"메일 전송도중 에러가 발생하였습니다. \r "_s +
                platform::InstallationConfig::instance().value(u"Mail/SupportUrl"_s) +
                u" 고객지원에서 도란상회 프로그램을  재설치 해주십시요 \r 설치 이후에도 에러가 난다면 관리자 "
                u"에게  "
                u"연락 주시길 바랍니다     "_s);
        return;
    }
    TXDataset inc(fKDM->db);
    inc.setSQL(u" UPDATE L001 SET RANDOM = :RANDOM  WHERE USERID= :USERID "_s);
    inc.setParam(u"RANDOM"_s, changeKey);
    inc.setParam(u"USERID"_s, userId);
    if (!inc.ExecSQL())
        ShowPlainMessage(inc.lastError(), this);
}

bool TfLogin::SendTempPasswordMail(const QString &userId, const QString &email, QString &changeKey)
{
    const platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
    // The mail is made from the user id, the server's time to the minute and the configured
    // address of the change page.
    const shell::TempPasswordMail mail = shell::TempPasswordMail::make(
        userId, fKDM->gm_Rtn_SysDateTime(u"YYYYMMDDHHNN"_s), cfg.value(u"Mail/ChangePageUrl"_s));
    const platform::SmtpClient::Server server = shell::mailServer();
    platform::SmtpClient::Mail m;
    m.senderName = u"Parvex"_s;
    m.senderAddress = server.userName;
    m.recipient = email;
    m.subject = u"파벡스 임시비번"_s;
    m.htmlBody = mail.htmlBody();

    const platform::SmtpClient::Result result = platform::SmtpClient::send(server, m);
    if (result.sent()) {
        // Handed out only after a successful sending, so the caller stores no key for a mail that
        // never left.
        changeKey = mail.changeKey;
        QApplication::beep();
        ShowPlainMessage(
            u"OK - 메일을 정상적으로 발송하였습니다. !!\r 30분 이내로 메일을 확인하여 변경 링크를 "
            u"클릭해야 합니다"_s,
            this);
        return true;
    }
    if (result.outcome == platform::SmtpClient::Outcome::Failed) {
        ShowPlainMessage(u"Exception class name = "_s + result.errorClass, this);
        ShowPlainMessage(u"Exception message = "_s + result.message, this);
    }
    return false;
}
