// The login dialog against the real database: every user kind of the demo
// data and what the session holds afterwards, the login-log row, every
// refusal, the member registration on the way, the password change and the
// temporary-password mail through a fake SMTPS server. The dialogs are driven
// as a user would: typing into their edits and clicking their buttons.

#include "loginfixture.h"

#include "platform/installationconfig.h"
#include "platform/sqlquote.h"
#include "shell/temppasswordmail.h"
#include "shell/tfkdm.h"
#include "shell/tfle9002.h"
#include "shell/tfle9003.h"
#include "shell/tfpasswdform.h"
#include "tests/support/fakesmtpserver.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/screenfixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace LoginFixture;

namespace {

// One expected outcome for userKinds: the session values a login must leave behind. Rows fill it
// by position and nearly all fields are QString, so a field added or moved in the middle shifts
// the values without a compile error. A field left as {} means that session value must be empty,
// which also catches something left over from an earlier login.
struct Expected
{
    QString kind;
    QString sabunn;
    QString kornme;
    QString dptcde;
    QString dptnme;
    QString cuscde;
    QString cusnme;
    QString agencyEmployee;
    QString agencySabunn;
    QString agencyKornme;
    QString daesab;
    QString topSabunn;
    int levelDepth = 0;
    // Decides two checks in userKinds: gTAKCDE must equal it, and gFIXBAR must be "Y" when it is
    // set and empty when it is not.
    QString takcde;
};

// Reads the stored hash straight from the test database, not through the dialogs, so a test
// compares what was written with what the dialog claims. The placeholder stands without quotes
// because sqlFormat supplies them.
QString passwordOf(const QString &user)
{
    return TestDatabase::scalar(sqlFormat(u"select NEWPASS from L001 where USERID = %s"_s, {user}));
}

// Counts all rows of NEWLOG. Successful logins of earlier tests stay in the table, so callers take
// the count before the attempt and compare the difference, not an absolute number.
int loginLogRows()
{
    return TestDatabase::scalar(u"select count(*) from NEWLOG"_s).toInt();
}

// Returns the text of a mail whose single body is base64 over UTF-8. The header ends at the first
// empty line, so the cut starts 4 bytes after that CR LF CR LF begins; the folding of the encoded
// lines is then removed before decoding.
QString decodedBody(const QByteArray &message)
{
    QByteArray b64 = message.mid(message.indexOf("\r\n\r\n") + 4);
    b64.replace("\r\n", "");
    return QString::fromUtf8(QByteArray::fromBase64(b64));
}

// Searches the layout and the layouts nested in it. It does not go into layouts that belong to
// child widgets, which is why placedByHand starts it at the layout of the control's direct parent.
bool holds(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        // An item is a widget, a nested layout or a spacer. widget() is null for the last two and
        // layout() is null for widgets and spacers, so a spacer falls through both tests.
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && holds(item->layout(), w)))
            return true;
    }
    return false;
}

// The dialog's own controls that no layout of their parent holds: placed at pixel positions.
// The parts Qt's widgets place themselves (a tab bar's, an edit's) are theirs.
QStringList placedByHand(const QWidget *dialog)
{
    QStringList found;
    for (const QWidget *w : dialog->findChildren<QWidget *>()) {
        // Plain QWidgets, such as containers, are skipped; the check covers labels, edits,
        // buttons, group boxes and tab widgets with their subclasses.
        if (!qobject_cast<const QLabel *>(w) && !qobject_cast<const QLineEdit *>(w) &&
            !qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QGroupBox *>(w) &&
            !qobject_cast<const QTabWidget *>(w))
            continue;
        const QWidget *parent = w->parentWidget();
        if (parent->inherits("QTabBar") || parent->inherits("QLineEdit") ||
            parent->inherits("QAbstractSpinBox"))
            continue;
        // A control counts as placed by hand in two cases: its parent has no layout at all, or it
        // has one but the control is nowhere in it.
        if (!parent->layout() || !holds(parent->layout(), w)) {
            const auto *label = qobject_cast<const QLabel *>(w);
            // A label without an object name is reported by its text, so the failure can still be
            // traced. Another unnamed control gives an empty entry, which still makes the list
            // non-empty and fails the test.
            found << (w->objectName().isEmpty() && label ? label->text() : w->objectName());
        }
    }
    return found;
}

} // namespace

// Lets Expected travel through QVariant, as addColumn and QFETCH need. The macro specialises a Qt
// template and therefore has to stand at global scope, after the anonymous namespace has closed.
Q_DECLARE_METATYPE(Expected)

class tst_Login : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once at the start and cleanupTestCase once at the end; init and
    // cleanup run around each test function and around each row of its data table.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // The tests run in the order declared here, and some depend on it. passwordChangeRefusals
    // expects the first password of chg1, which passwordChange then replaces;
    // temporaryPasswordRefusals leaves temp1 out because temporaryPasswordMail has just given it a
    // pending key; nothingSecretIsLogged reads the log of all the tests before it.
    void loginDialogLooks();
    void dialogsAreLaidOut_data();
    void dialogsAreLaidOut();
    void showTakesTheRegistry();
    void enterInThePasswordLogsIn();
    void userKinds_data();
    void userKinds();
    void refusals_data();
    void refusals();
    void loginLogFields_data();
    void loginLogFields();
    void weakPasswordRegistersFirst();
    void cancelledRegistrationEndsTheAttempt();

    void registrationConfirm_data();
    void registrationConfirm();
    void registrationKeysAndFlag();
    void registrationRegister();
    void memberInfoRegister();

    void passwordChangeRefusals_data();
    void passwordChangeRefusals();
    void passwordChange();
    void passwordChangeThroughMemberInfo();

    void temporaryPasswordsAreFreshAndIndependent();
    void temporaryPasswordMail();
    void temporaryPasswordRefusals_data();
    void temporaryPasswordRefusals();
    void temporaryPasswordMailFails_data();
    void temporaryPasswordMailFails();

    void nothingSecretIsLogged();

private:
    std::unique_ptr<TfLogin> openLogin(const QStringList &args = defaultCommandLine());
    void useFakeMail(const FakeSmtpServer &smtp);

    // Holds the isolated registry. Members are destroyed in reverse order, so this directory
    // outlives m_screens and the dialogs' environment declared below it.
    QTemporaryDir m_registryDir;
    MessageDlgSpy &spy() { return m_screens.messages(); }

    ScreenFixture m_screens; // the test database, fKDM, the main form and the message spy
    // A pointer, so that recording can begin as the first step of initTestCase and end in
    // cleanupTestCase, while m_screens still exists.
    std::unique_ptr<LogRecorder> m_log;
    QStringList m_secrets; // texts that must never reach the log
    // The lock service address as configured once the fixture is up. init() writes it back before
    // each test, since one refusal replaces it with an unreachable address.
    QString m_lockUri;
};

// Order matters: the recorder comes first so that the setup itself is already logged, the registry
// is isolated before the screens are built, and the lock address is read after the fixture has
// been set up. The demo data is then extended with employees and logins, each made for a
// particular refusal or change.
void tst_Login::initTestCase()
{
    m_log = std::make_unique<LogRecorder>();
    QVERIFY(isolateRegistry(m_registryDir));
    QVERIFY2(m_screens.setUp(true), qPrintable(m_screens.errorText()));
    m_lockUri = platform::InstallationConfig::instance().value(u"RemoteDB/LockServiceUri"_s);

    // NEWPASS holds the gm_sha256 of the password, never its clear text, so the rows below need
    // the hash to let the demo password log in.
    const QString demo = TfKDM::gm_sha256(kDemoPassword);
    // Employees that the logins below point to through SABUNN: one in department 106 with an end
    // date, one in a department that maps to no user kind, and one in department 104 whose
    // employment has ended.
    QVERIFY(fixtureSql(u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE, ENDDAT) VALUES "
                       u"('22600011', '서대문직영점', '106', '20260101'), ('22600012', '무소속', '301', ''), "
                       u"('22600013', '퇴사사원', '104', '20260301')"_s));
    // Each login differs from a normal one in the point its test needs. nodept names an employee
    // that does not exist, weak has a seven-character password, nomail lacks a mail address and
    // chg2 a mobile number, temp1 has blanks around its address and noaddr has nothing but blanks.
    // The hashes are matched by position: the fourth belongs to weak, the other nine are the demo
    // password.
    QVERIFY(fixtureSql(
        sqlFormat(u"INSERT INTO L001 (USERID, USERNM, NEWPASS, SABUNN, EEMAIL, MODTEL) VALUES "
                  u"('direct2', '서대문', %s, '22600011', 'd2@example.com', '010-0000-0001'),"
                  u"('nodept', '미할당', %s, 'nobody', 'nd@example.com', '010-0000-0002'),"
                  u"('nokind', '무소속', %s, '22600012', 'nk@example.com', '010-0000-0003'),"
                  u"('weak', '약한암호', %s, '22600002', 'weak@example.com', '010-0000-0004'),"
                  u"('nomail', '메일없음', %s, '22600002', '', '010-0000-0005'),"
                  u"('chg1', '변경1', %s, '22600002', 'chg1@example.com', '010-0000-0006'),"
                  u"('chg2', '변경2', %s, '22600002', 'chg2@example.com', ''),"
                  u"('temp1', '임시1', %s, '22600002', ' temp1@example.com ', '010-0000-0007'),"
                  u"('temp2', '임시2', %s, '22600002', 'temp2@example.com', '010-0000-0008'),"
                  u"('noaddr', '주소없음', %s, '22600002', '  ', '010-0000-0009')"_s,
                  {demo, demo, demo, TfKDM::gm_sha256(u"abc1234"_s), demo, demo, demo, demo, demo, demo})));
    // Ended as the user master ends them: the login, its employee row, or both.
    QVERIFY(fixtureSql(sqlFormat(
        u"INSERT INTO L001 (USERID, USERNM, NEWPASS, SABUNN, USERCK, ENDDAT, EEMAIL, MODTEL) VALUES "
        u"('endlogin', '종료로그인', %s, '22600002', NULL, '20260301', 'el@example.com', '010-0000-0010'),"
        u"('endstaff', '퇴사사원', %s, '22600013', NULL, '', 'es@example.com', '010-0000-0011'),"
        u"('endboth', '퇴사사원', %s, '22600013', NULL, '20260301', 'eb@example.com', '010-0000-0012'),"
        u"('endsuper', '종료관리자', %s, '22600001', 'Y', '20260301', 'ea@example.com', '010-0000-0013'),"
        u"('endweak', '종료약한암호', %s, '22600013', NULL, '20260301', 'ew@example.com', '010-0000-0014')"_s,
        {demo, demo, demo, demo, TfKDM::gm_sha256(u"abc1234"_s)})));
    // The clear text and the hash are both secrets here. temporaryPasswordMail adds the password
    // it was sent, and nothingSecretIsLogged checks the whole list.
    m_secrets << kDemoPassword << demo;
}

void tst_Login::cleanupTestCase()
{
    m_log.reset();
}

// Gives each test and each data row the same start: empty session values, a fresh registry, the
// configured lock address, no open data connection and no recorded messages. Rows in the database
// are not reset, so a test that changes one has to allow for the tests after it.
void tst_Login::init()
{
    resetSession();
    resetRegistry();
    // Undoes the "lock down" setup of refusals. Without it, logins in later tests would still be
    // sent to the unreachable lock service.
    platform::InstallationConfig::instance().setValue(u"RemoteDB/LockServiceUri"_s, m_lockUri);
    // Tests check whether the data connection is open afterwards; starting closed makes the answer
    // depend on the test itself and not on the one before.
    fKDM->db->Disconnect();
    spy().clear();
}

// Turns whatever the message spy noted as a problem into a failure of the test that has just run,
// with one problem per line in the output.
void tst_Login::cleanup()
{
    QVERIFY2(spy().problems().isEmpty(), qPrintable(spy().problems().join(u'\n')));
}

// Creates the login dialog as the program start would: the command line is handed over before
// show(), because showing is what takes the version from it, stores it and builds the caption. The
// caller owns the dialog, and it is destroyed at the end of the test's scope.
std::unique_ptr<TfLogin> tst_Login::openLogin(const QStringList &args)
{
    auto login = std::make_unique<TfLogin>();
    login->setCommandLine(args);
    login->show();
    // Warns without failing, because QVERIFY contains a plain return and cannot be used in a
    // function that returns a value. The checks that follow in the test then show the consequence.
    if (!QTest::qWaitForWindowExposed(login.get()))
        qWarning("login dialog not exposed");
    return login;
}

// Points the mail settings at the given fake server. The settings are shared and init() does not
// reset them, so each mail test has to call this with its own server; that also overwrites a wrong
// password or an emptied CA file left by a row of temporaryPasswordMailFails.
void tst_Login::useFakeMail(const FakeSmtpServer &smtp)
{
    platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
    cfg.setValue(u"Mail/Host"_s, u"127.0.0.1"_s);
    cfg.setValue(u"Mail/Port"_s, QString::number(smtp.port()));
    cfg.setValue(u"Mail/Sender"_s, u"noreply@parvex.test"_s);
    cfg.setValue(u"Mail/Password"_s, u"Tq7vLm2xRb5K"_s);
    // Makes the client accept the fake server's certificate. The "tls" failure row empties this
    // one setting to have the certificate refused.
    cfg.setValue(u"Mail/CaFile"_s, smtp.caFile());
    cfg.setValue(u"Mail/TimeoutSec"_s, u"10"_s);
    cfg.setValue(u"Mail/ChangePageUrl"_s, u"http://change.parvex.test/parv/changepassword.asp"_s);
    cfg.setValue(u"Mail/SupportUrl"_s, u"http://support.parvex.test"_s);
}

void tst_Login::loginDialogLooks()
{
    auto login = openLogin();
    QCOMPARE(login->size(), QSize(439, 363));
    // Tag is how the dialog reports its outcome in all these tests: 2 while nobody is logged in,
    // also after a refusal, and 1 after a successful login.
    QCOMPARE(login->Tag(), 2);
    QCOMPARE(login->PC1->tabText(0), u" Login "_s);
    QCOMPARE(login->PC1->tabText(1), u" Option "_s);
    QCOMPARE(login->PASSWD_1->echoMode(), QLineEdit::Password);
    QVERIFY(login->SVRIPP_P3->isReadOnly());
    QCOMPARE(login->cxGroupBox2->title(), u" 비밀번호 변경 "_s);
    // The outline: the page tabs stand out of the top edge.
    QVERIFY(login->mask().contains(QPoint(100, 5)));
    // Both points at height 5 are in the strip beside the tabs: x = 100 belongs to a tab and is
    // inside the outline, x = 300 is to the right of the tabs and is cut away. The corner at (2,
    // 2) is cut away too.
    QVERIFY(!login->mask().contains(QPoint(300, 5)));
    QVERIFY(!login->mask().contains(QPoint(2, 2)));

    // Without a title bar, the picture moves the dialog.
    const QPoint before = login->pos();
    // The picture is grabbed at (10, 10) and dragged to (60, 40), so the dialog must move by the
    // difference, (50, 30). By the time of the release the picture has moved along with the
    // dialog, and the release must not shift it a second time.
    QTest::mousePress(login->Image2, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(login->Image2, QPoint(60, 40));
    QTest::mouseRelease(login->Image2, Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(login->pos(), before + QPoint(50, 30));

    // The pictures are written to PARVEX_TEST_TMP, or to the temporary directory if that is not
    // set, and stay there to be looked at. The test itself checks just that saving worked.
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    // As the window system shows it: cut to the outline.
    QImage shaped(login->size(), QImage::Format_ARGB32);
    // A grey ground, so that the parts outside the outline can be told from the dialog in the
    // picture.
    shaped.fill(QColor(0x40, 0x40, 0x40));
    {
        // The inner block ends the painter before the image is saved; a painter has to be finished
        // with its image before the image is used elsewhere.
        QPainter p(&shaped);
        p.setClipRegion(login->mask());
        p.drawPixmap(0, 0, login->grab());
    }
    QVERIFY(shaped.save(QDir(dir).filePath(u"login.png"_s)));
    login->PC1->setCurrentIndex(1);
    QVERIFY(login->grab().save(QDir(dir).filePath(u"login-option.png"_s)));
    TfLE9002 reg;
    reg.USERID_MR->setText(u"weak"_s);
    reg.show();
    QVERIFY(reg.grab().save(QDir(dir).filePath(u"le9002.png"_s)));
    TfLE9003 contacts;
    contacts.show();
    QVERIFY(contacts.grab().save(QDir(dir).filePath(u"le9003.png"_s)));
}

void tst_Login::dialogsAreLaidOut_data()
{
    QTest::addColumn<QString>("dialog");
    // The class name serves both as the row's name and as the value that picks the dialog in
    // dialogsAreLaidOut. A name added here also needs a branch there, because an unknown one ends
    // up as TfPasswdForm.
    for (const char *dialog : {"TfLogin", "TfLE9002", "TfLE9003", "TfPasswdForm"})
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

// Their controls keep their places through the layouts, as every screen's.
void tst_Login::dialogsAreLaidOut()
{
    QFETCH(QString, dialog);
    std::unique_ptr<QWidget> w;
    if (dialog == u"TfLogin"_s)
        w = openLogin();
    else if (dialog == u"TfLE9002"_s)
        w = std::make_unique<TfLE9002>();
    else if (dialog == u"TfLE9003"_s)
        w = std::make_unique<TfLE9003>();
    else
        w = std::make_unique<TfPasswdForm>();
    // The dialog is shown before the check, so that controls it creates or moves while showing are
    // examined as well.
    w->show();
    QCOMPARE(placedByHand(w.get()), QStringList());
}

void tst_Login::showTakesTheRegistry()
{
    {
        // The registry object lives in its own block, so it is closed before the dialog opens and
        // reads the same key.
        TRegistry reg;
        reg.openKey(SettingsKey);
        reg.writeString(u"LastID"_s, u"staff"_s);
        reg.writeString(u"HomeDir"_s, u"/opt/parvex"_s);
        reg.writeString(u"version"_s, u"1.01"_s);
    }
    // A newer version from the updater is stored before the caption is made.
    auto login = openLogin(defaultCommandLine(u"1.02"_s));
    // The registry held 1.01 and the command line brings 1.02, so 1.02 is stored, and the version
    // value, the caption and the label all show the new number. If the caption were made first, it
    // would still show 1.01.
    QCOMPARE(registryValue(u"version"_s), u"1.02"_s);
    QCOMPARE(login->gVersion, u"1.02"_s);
    QCOMPARE(login->windowTitle(), u"파벡스 택배정보시스템 (ver 1.02)"_s);
    QCOMPARE(login->lblVer->text(), u"버전:1.02"_s);
    QCOMPARE(login->USERID_1->text(), u"staff"_s);
    QCOMPARE(login->SVRIPP_P3->text(), u"127.0.0.1"_s);
    QCOMPARE(gHomeDir, u"/opt/parvex"_s);
    QCOMPARE(registryValue(u"magrinfirst"_s), u"Y"_s);
    QVERIFY(login->USERID_1->hasFocus());
    // Closes the first dialog before the second one opens, so the second reads the stored version
    // anew. It is given 1.00 and must leave the stored 1.02 alone.
    login.reset();

    // An older one is not.
    auto again = openLogin(defaultCommandLine(u"1.00"_s));
    QCOMPARE(registryValue(u"version"_s), u"1.02"_s);
}

void tst_Login::enterInThePasswordLogsIn()
{
    auto dlg = openLogin();
    typeLogin(dlg.get(), u"admin"_s, kDemoPassword);
    // Esc does not close the dialog (that would end the program); Enter in the user id does nothing.
    QTest::keyClick(dlg->PASSWD_1, Qt::Key_Escape);
    // The right id and password are already in the fields, so if Enter in the user id did start a
    // login, it would succeed and Tag would become 1. With empty fields this check would prove
    // nothing.
    QTest::keyClick(dlg->USERID_1, Qt::Key_Return);
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->Tag(), 2);
    QTest::keyClick(dlg->PASSWD_1, Qt::Key_Return);
    QCOMPARE(dlg->Tag(), 1);
    QVERIFY(!dlg->isVisible());
}

// One row for each kind of user, with the login id and the session it must produce. All rows use
// the demo password, and an empty value is an expectation just like a filled one.
void tst_Login::userKinds_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<Expected>("expected");
    // kind, sabunn, kornme, dptcde, dptnme, cuscde, cusnme, agency employee, agency sabunn, agency name,
    // daesab, top employee, level depth, customer courier
    QTest::newRow("super")
        << u"admin"_s
        << Expected{u"슈퍼"_s, u"22600001"_s, u"김태호"_s, u"100"_s, {}, {}, {}, {}, {}, {}, {}, {}, 0, {}};
    // An ordinary employee carries the own number in SABUNN and again in DAESAB. The super user
    // above has neither a DAESAB nor a department name, although the department code is set.
    QTest::newRow("employee")
        << u"staff"_s
        << Expected{u"사원"_s, u"22600002"_s, u"이수진"_s, u"104"_s, u"전산팀"_s, {}, {}, {}, {},
                    {},        u"22600002"_s, {},          0,        {}};
    QTest::newRow("terminal") << u"terminal"_s
                              << Expected{u"터미널"_s,
                                          u"22600003"_s,
                                          u"박민수"_s,
                                          u"40101"_s,
                                          u"군포허브터미널"_s,
                                          {},
                                          {},
                                          {},
                                          {},
                                          {},
                                          u"22600003"_s,
                                          {},
                                          0,
                                          {}};
    QTest::newRow("pickup point") << u"pickup"_s
                                  << Expected{u"집하점"_s,
                                              u"22600004"_s,
                                              u"최영희"_s,
                                              u"20101"_s,
                                              u"수도권집하"_s,
                                              {},
                                              {},
                                              {},
                                              {},
                                              {},
                                              u"22600004"_s,
                                              {},
                                              0,
                                              {}};
    QTest::newRow("branch")
        << u"branch"_s
        << Expected{u"영업점"_s, u"22600005"_s, u"정우성"_s, u"501"_s, u"영업점"_s, {}, {}, {}, {},
                    {},          u"22600005"_s, {},          0,        {}};
    // An agency that has a level is its own top employee: the same number stands in SABUNN, DAESAB
    // and the top employee, and the depth is 1.
    QTest::newRow("agency with a level: its top employee")
        << u"agency"_s
        << Expected{u"대리점"_s, u"22600006"_s, u"강남대리점"_s, u"601"_s, u"대리점"_s, {}, {}, {}, {},
                    {},          u"22600006"_s, u"22600006"_s,   1,        {}};
    // Department 106 makes this user an agency too, but without a level: the top employee stays
    // empty and the depth 0.
    QTest::newRow("direct agency by department 106") << u"direct"_s
                                                     << Expected{u"대리점"_s,
                                                                 u"22600010"_s,
                                                                 u"종로직영점"_s,
                                                                 u"106"_s,
                                                                 u"직영대리점"_s,
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 u"22600010"_s,
                                                                 {},
                                                                 0,
                                                                 {}};
    // The session takes on the agency's identity: SABUNN and DAESAB are the agency's 22600006,
    // while the employee's own 32600001 moves to the agency-employee fields. KORNME stays the
    // person's name, so it appears in both places.
    QTest::newRow("agency employee acts as the agency")
        << u"agencystaff"_s
        << Expected{u"대리점"_s,     u"22600006"_s, u"오준호"_s, u"601"_s,      u"대리점"_s, {}, {},
                    u"대리점사원"_s, u"32600001"_s, u"오준호"_s, u"22600006"_s, {},          0,  {}};
    // A customer has no employee side at all: number, name and department stay empty and the
    // customer code and name are filled instead. The last value is the customer's courier, which
    // also switches gFIXBAR to "Y".
    QTest::newRow("customer") << u"customer"_s
                              << Expected{u"거래처"_s, {}, {}, {}, {}, u"PX00001"_s, u"한빛상사"_s, {},
                                          {},          {}, {}, {}, 0,  u"10"_s};
    QTest::newRow("second customer") << u"customer2"_s
                                     << Expected{
                                            u"거래처"_s, {}, {}, {}, {}, u"PX00002"_s, u"누리쇼핑몰"_s, {},
                                            {},          {}, {}, {}, 0,  u"04"_s};
}

// Logs in through the dialog and compares the whole session in three groups: the values that
// depend on the user kind, those common to all kinds, and the traces left in the registry and in
// NEWLOG.
void tst_Login::userKinds()
{
    QFETCH(QString, login);
    QFETCH(Expected, expected);
    const int logRows = loginLogRows();

    auto dlg = openLogin();
    typeLogin(dlg.get(), login, kDemoPassword);
    click(dlg->btLogin);

    QCOMPARE(spy().count(), 0);
    QCOMPARE(dlg->Tag(), 1);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));

    QCOMPARE(gUserClass, expected.kind);
    QCOMPARE(gSABUNN, expected.sabunn);
    QCOMPARE(gKORNME, expected.kornme);
    QCOMPARE(gDPTCDE, expected.dptcde);
    QCOMPARE(gDPTNME, expected.dptnme);
    QCOMPARE(gCUSCDE, expected.cuscde);
    QCOMPARE(gCUSNME, expected.cusnme);
    QCOMPARE(gAgencyEmployee, expected.agencyEmployee);
    QCOMPARE(gAgencySABUNN, expected.agencySabunn);
    QCOMPARE(gAgencyKORNME, expected.agencyKornme);
    QCOMPARE(gDAESAB, expected.daesab);
    QCOMPARE(gTopSABUNN, expected.topSabunn);
    QCOMPARE(gLevelDepth, expected.levelDepth);
    QCOMPARE(gTAKCDE, expected.takcde);
    QCOMPARE(gFIXBAR, expected.takcde.isEmpty() ? QString() : u"Y"_s);

    // Common to every kind.
    QCOMPARE(gUSERID, login);
    // Looked up in the database, not listed in Expected, because the name must simply be the one
    // stored for that login.
    QCOMPARE(gUSERNM,
             TestDatabase::scalar(sqlFormat(u"select USERNM from L001 where USERID = %s"_s, {login})));
    // The session keeps the hash of the password; the typed text is not expected anywhere in it.
    QCOMPARE(gPASSWDHash, TfKDM::gm_sha256(kDemoPassword));
    QCOMPARE(gLoginOK, u"Y"_s);
    QCOMPARE(gSiteCode, u"DORHEIM"_s);
    QCOMPARE(gServerUri, serverUri());
    QCOMPARE(gCurServer2, u"127.0.0.1"_s);
    QCOMPARE(gServerEdit, u"127.0.0.1"_s);
    QCOMPARE(gBrowserRuntime, u"N"_s);
    QCOMPARE(gToday, fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    QCOMPARE(gFIXIPP, u"http://127.0.0.1:18081/tracking/tracking.asp?invoice="_s);
    QCOMPARE(gFIXIP2, u"http://127.0.0.1:18082/apijuso/jusoApi.asp?keyword="_s);
    QCOMPARE(gDEFTAK, u"03"_s);
    QCOMPARE(gPSTUSE, u"N"_s);
    // The client id is the user name from the command line followed by the version in brackets,
    // and both connections must carry it.
    QCOMPARE(fKDM->db->ClientId(), u"tester(1.01)"_s);
    QVERIFY(fKDM->db->Connected());
    // The lock connection is needed during the login and must be closed again afterwards, while
    // the data connection stays open for the program.
    QVERIFY(!fKDM->db_Lock->Connected());
    QCOMPARE(fKDM->db_Lock->ClientId(), u"tester(1.01)"_s);

    QCOMPARE(registryValue(u"LastID"_s), login);
    QCOMPARE(registryValue(u"curServer"_s), u"127.0.0.1"_s);
    QCOMPARE(loginLogRows(), logRows + 1);
    // concat_ws leaves out NULL but keeps empty text, so the two bars side by side in the pattern
    // below show that CNSERV was stored as an empty string and not as NULL.
    const QString row = TestDatabase::scalar(sqlFormat(
        u"select concat_ws('|', ADDDAT, CNSERV, USERID, VERSON, PORTNO) from NEWLOG where USERID = %s "
        u"order by ADDDAT desc limit 1"_s,
        {login}));
    // The row must start with today's date and six digits of time, then an empty server, the
    // login, version 1.01 and port 2. The server is empty because a host is logged just for port
    // 2001, and the 2 comes from "Server2" in the address; loginLogFields checks both rules
    // directly.
    QVERIFY2(QRegularExpression(u"^"_s + gToday + u"\\d{6}\\|\\|"_s + login + u"\\|1\\.01\\|2$"_s)
                 .match(row)
                 .hasMatch(),
             qPrintable(row));
}

void tst_Login::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    // A keyword for what refusals() must prepare before the dialog opens; empty means nothing. A
    // new keyword needs its own branch there.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("text");
    // True for a simple message box. For the others the test also checks the information kind and
    // that the caption is the dialog's title.
    QTest::addColumn<bool>("plain");
    // True when the refusal closes the dialog and so ends the program; false when the user may try
    // again.
    QTest::addColumn<bool>("ends");

    const QStringList ok = defaultCommandLine();
    const QString pw = kDemoPassword;
    QTest::newRow("first argument not START")
        << commandLine({u"RUN"_s, u"tester"_s, serverUri(), u"1.01"_s}) << QString() << u"admin"_s << pw
        << u"실행파일이 아닙니다. update"_s << false << true;
    QTest::newRow("no arguments") << commandLine({}) << QString() << u"admin"_s << pw
                                  << u"실행파일이 아닙니다. update"_s << false << true;
    // The lower-case "start" is accepted, so the attempt gets as far as the address. That one
    // lacks the PARVEX part, and this is what is refused.
    QTest::newRow("START in lower case, URI without the product word")
        << commandLine({u"start"_s, u"tester"_s, TestDatabase::uriFor(u"/rdb/Server2"_s), u"1.01"_s})
        << QString() << u"admin"_s << pw << u"중복 접속은 불가합니다."_s << true << true;
    QTest::newRow("lock service unreachable")
        << ok << u"lock down"_s << u"admin"_s << pw << u"Lock Sever Connect Test ERROR."_s << true << true;
    QTest::newRow("data service unreachable")
        << commandLine({u"START"_s, u"tester"_s, deadUri(u"/PARVEX/Server2"_s), u"1.01"_s}) << QString()
        << u"admin"_s << pw << u" Main Sever Connect Test ERROR."_s << true << true;
    QTest::newRow("installed version older than the server's")
        << defaultCommandLine(u"1.00"_s) << QString() << u"admin"_s << pw
        << u"현재 고객님의 1.00는 최신 버젼의 프로그램이 아닙니다. 관리자에게 문의하여 주세요..\r프로그램을 종료합니다."_s
        << false << true;
    // Versions are compared as text, character by character: "1.1" and "1.9" differ at the third
    // character, 1 sorts before 9, and so 1.10 counts as older than 1.9. As numbers the result
    // would be the reverse.
    QTest::newRow("1.10 compares lower than 1.9")
        << defaultCommandLine(u"1.10"_s) << u"server 1.9"_s << u"admin"_s << pw
        << u"현재 고객님의 1.10는 최신 버젼의 프로그램이 아닙니다. 관리자에게 문의하여 주세요..\r프로그램을 종료합니다."_s
        << false << true;
    QTest::newRow("no server in the registry")
        << ok << u"no server"_s << u"admin"_s << pw << u"서버IP를 입력하여 주세요...."_s << false << false;
    QTest::newRow("empty user id") << ok << QString() << QString() << pw
                                   << u"아이디나 패스워드가 맞지 않습니다..."_s << false << false;
    QTest::newRow("blank password") << ok << QString() << u"admin"_s << u"   "_s
                                    << u"아이디나 패스워드가 맞지 않습니다..."_s << false << false;
    QTest::newRow("wrong password") << ok << QString() << u"admin"_s << u"demo1234?"_s
                                    << u"잘못된  ID 이거나 PASSWD 입니다"_s << false << false;
    // The leading blank is part of what is hashed, so the hash differs from the stored one.
    // Trimming the input first would let this login through.
    QTest::newRow("password hashed as typed, blanks too")
        << ok << QString() << u"admin"_s << u" demo1234!"_s << u"잘못된  ID 이거나 PASSWD 입니다"_s << false
        << false;
    // The quote has to stay part of the value searched for, so that the whole text is taken as a
    // user id that does not exist.
    QTest::newRow("SQL in the user id") << ok << QString() << u"x' OR USERCK='Y' -- "_s << u"anything1"_s
                                        << u"잘못된  ID 이거나 PASSWD 입니다"_s << false << false;
    QTest::newRow("SQL in the password") << ok << QString() << u"admin"_s << u"x' OR '1'='1"_s
                                         << u"잘못된  ID 이거나 PASSWD 입니다"_s << false << false;
    QTest::newRow("customer whose service ended")
        << ok << QString() << u"ended"_s << pw << u"현재 고객님의 서비스가 종료 되었습니다."_s << false
        << false;
    // The employee row of direct2 has the end date, not the login. For department 106 this gives
    // the message about the ended service, unlike the ended employee of department 104 further
    // down.
    QTest::newRow("department 106 with an end date")
        << ok << QString() << u"direct2"_s << pw << u"현재 고객님의 서비스가 종료 되었습니다."_s << false
        << false;
    const QString ended = u"사용이 종료된 사용자입니다. 관리자에게 문의하여 주세요."_s;
    QTest::newRow("login ended, employee in service")
        << ok << QString() << u"endlogin"_s << pw << ended << false << false;
    QTest::newRow("employee ended, login kept")
        << ok << QString() << u"endstaff"_s << pw << ended << false << false;
    QTest::newRow("login and employee ended")
        << ok << QString() << u"endboth"_s << pw << ended << false << false;
    // Being a super user, marked by USERCK 'Y', does not exempt a login from its end date.
    QTest::newRow("super user ended") << ok << QString() << u"endsuper"_s << pw << ended << false << false;
    // Shows the order of two checks: the end date is tested before the strength of the password.
    // The other way round, an ended user would be offered the registration dialog.
    QTest::newRow("ended with a weak password: no registration")
        << ok << QString() << u"endweak"_s << u"abc1234"_s << ended << false << false;
    // The SABUNN of nodept matches no row in L101, so the password is right but there is no
    // employee to take the department from.
    QTest::newRow("user without an employee row")
        << ok << QString() << u"nodept"_s << pw << u"사원할당이 안되어 있습니다. 관리자엑 문의해 주세요."_s
        << false << false;
    QTest::newRow("department of no user kind")
        << ok << QString() << u"nokind"_s << pw << u"사용자 구분이 설정되지 않았습니다.."_s << false << false;
}

void tst_Login::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, setup);
    QFETCH(QString, id);
    QFETCH(QString, password);
    QFETCH(QString, text);
    QFETCH(bool, plain);
    QFETCH(bool, ends);

    if (setup == u"lock down"_s)
        platform::InstallationConfig::instance().setValue(u"RemoteDB/LockServiceUri"_s,
                                                          deadUri(u"/PARVEX/LockServer"_s));
    if (setup == u"no server"_s)
        resetRegistry(QString());
    // The required version is a row shared by all tests, so it is changed just for the duration of
    // this attempt.
    if (setup == u"server 1.9"_s)
        QVERIFY(fixtureSql(u"UPDATE S100 SET LSTVER = '1.9' WHERE FIXKEY = '1'"_s));
    const int logRows = loginLogRows();

    auto dlg = openLogin(args);
    typeLogin(dlg.get(), id, password);
    click(dlg->btLogin);
    // Restored directly after the click and before any other check. A failing check returns from
    // the function at once, and 1.9 left in place would make later logins with version 1.01 fail.
    if (setup == u"server 1.9"_s)
        QVERIFY(fixtureSql(u"UPDATE S100 SET LSTVER = '1.01' WHERE FIXKEY = '1'"_s));

    // An attempt may show more than one message, so the number is left open and the last one, the
    // reason for the refusal, is compared.
    QVERIFY(spy().count() >= 1);
    QCOMPARE(spy().last().text, text);
    QCOMPARE(spy().last().plain, plain);
    if (!plain) {
        QCOMPARE(spy().last().kind, dkInformation);
        QCOMPARE(spy().last().caption, dlg->windowTitle());
    }
    QCOMPARE(dlg->Tag(), 2);
    QCOMPARE(dlg->isVisible(), !ends);
    // After the service-ended refusal gLoginOK may already be filled, so this one message is
    // excepted. Code that wants to know whether the login succeeded has to go by Tag, which is 2
    // in all of these rows.
    QCOMPARE(gLoginOK.isEmpty() || text == u"현재 고객님의 서비스가 종료 되었습니다."_s, true);
    // A refused attempt leaves no trace: no row in NEWLOG and no LastID, which init() had emptied.
    QCOMPARE(loginLogRows(), logRows);
    QCOMPARE(registryValue(u"LastID"_s), QString());
}

void tst_Login::loginLogFields_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("port");
    // The host is logged when the port is 2001, and the port field is the one character that
    // follows "Server" in the path, here 2. The lower-case product word makes no difference.
    QTest::newRow("host and port 2001, lower-case product word")
        << u"http://db.parvex.co.kr:2001/parvex/Server2"_s << u"db.parvex.co.kr"_s << u"2"_s;
    QTest::newRow("another port: no host")
        << u"http://127.0.0.1:41234/PARVEX/Server1?db=x"_s << QString() << u"1"_s;
    QTest::newRow("no Server in the path: sixth character")
        << u"http://10.0.0.5:2001/PARVEX/Lock"_s << u"10.0.0.5"_s << u"/"_s;
    QTest::newRow("TLS address") << u"https://db.parvex.co.kr:2001/PARVEX/Server2"_s << u"db.parvex.co.kr"_s
                                 << u"2"_s;
}

void tst_Login::loginLogFields()
{
    QFETCH(QString, uri);
    QFETCH(QString, server);
    QFETCH(QString, port);
    // Both are static functions of the address alone, so neither a dialog nor a connection is
    // needed here.
    QCOMPARE(TfLogin::loginLogServer(uri), server);
    QCOMPARE(TfLogin::loginLogPort(uri), port);
}

// The stored password of weak is correct but has seven characters, so the login must first pass
// through the registration dialog and then go on by itself with the new password.
void tst_Login::weakPasswordRegistersFirst()
{
    auto dlg = openLogin();
    typeLogin(dlg.get(), u"weak"_s, u"abc1234"_s);
    bool prefilled = false;
    // Prepared before the click, because the click does not return until the modal registration
    // dialog has closed. The function given here is what operates and closes it.
    whenShown<TfLE9002>([&](TfLE9002 *reg) {
        // The result is kept and checked after the click. A failing QVERIFY in here would return
        // before the buttons are clicked, and the modal dialog would stay open.
        prefilled = reg->USERID_MR->text() == u"weak"_s && reg->MODTEL_MR->text() == u"010-0000-0004"_s &&
                    reg->EEMAIL_MR->text() == u"weak@example.com"_s && !reg->USERID_MR->isEnabled();
        typeInto(reg->PASSWD_MR, u"newpass12"_s);
        typeInto(reg->REPASS_MR, u"newpass12"_s);
        click(reg->cxButton3);
        click(reg->cxButton5);
    });
    click(dlg->btLogin);

    QVERIFY(prefilled);
    QStringList texts;
    for (const framework::MessageDlgRequest &r : spy().requests())
        texts << r.text;
    // Compares all messages in their order: the reason for the registration, its completion, and
    // the change of the password. An additional box would fail the test as well.
    QCOMPARE(texts, (QStringList{u"암호는 8자리 이상이거나 영문자 숫자를 포함 해야  합니다."_s,
                                 u"완료 되었습니다. "_s, u"비번이 변경되었습니다"_s}));
    QCOMPARE(dlg->Tag(), 1);
    QCOMPARE(passwordOf(u"weak"_s), TfKDM::gm_sha256(u"newpass12"_s));
    // The session must hold the hash of the new password, not of the one typed into the login
    // dialog; otherwise it would no longer match the database.
    QCOMPARE(gPASSWDHash, TfKDM::gm_sha256(u"newpass12"_s));
    QCOMPARE(gUserClass, u"사원"_s);
}

// nomail has a good password and a mobile number, so the empty mail address is the sole reason for
// the registration dialog. Cancelling it ends the attempt: the login dialog stays open, nothing is
// logged and the password is unchanged.
void tst_Login::cancelledRegistrationEndsTheAttempt()
{
    auto dlg = openLogin();
    typeLogin(dlg.get(), u"nomail"_s, kDemoPassword);
    whenShown<TfLE9002>([](TfLE9002 *reg) { click(reg->cxButton6); });
    const int logRows = loginLogRows();
    click(dlg->btLogin);
    QCOMPARE(spy().count(), 1);
    QCOMPARE(spy().last().text, u"등록된 메일 또는 핸드폰 번호가 없습니다.."_s);
    QCOMPARE(dlg->Tag(), 2);
    QVERIFY(dlg->isVisible());
    QCOMPARE(loginLogRows(), logRows);
    QCOMPARE(passwordOf(u"nomail"_s), TfKDM::gm_sha256(kDemoPassword));
}

void tst_Login::registrationConfirm_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString() << QString() << u" 패스워드를 입력해 주세요."_s;
    // Together with the eight-character row further down, this marks the lower limit: 7 is refused
    // and 8 is accepted.
    QTest::newRow("seven characters")
        << u"abc1234"_s << u"abc1234"_s << u"패스워드는 8자리 이상이어야 합니다."_s;
    QTest::newRow("not the same twice")
        << u"abcd1234"_s << u"abcd1235"_s << u"패스워드 가 맞지 않습니다.  재입력해 주세요."_s;
    QTest::newRow("letters only") << u"abcdefgh"_s << u"abcdefgh"_s
                                  << u"패스워드는 영문자 숫자 포함이여야 합니다."_s;
    // The upper limit: 8 + 8 + 5 = 21 characters, one more than allowed. It is reported with the
    // message about letters and digits, not with one about the length.
    QTest::newRow("21 characters") << u"abcd1234abcd1234abcd1"_s << u"abcd1234abcd1234abcd1"_s
                                   << u"패스워드는 영문자 숫자 포함이여야 합니다."_s;
    QTest::newRow("four letters, four digits") << u"abcd1234"_s << u"abcd1234"_s << QString();
    // Cut to 20 characters, so the row tests the longest accepted password and the permitted
    // special characters at the same time.
    QTest::newRow("with special characters")
        << u"a1@~%^*$()-_\\|[];:?.<>,!`"_s.left(20) << u"a1@~%^*$()-_\\|[];:?.<>,!`"_s.left(20) << QString();
}

void tst_Login::registrationConfirm()
{
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, text);
    TfLE9002 reg;
    reg.show();
    // hasFocus() is true just in an active window, and the focus is checked below.
    QVERIFY(QTest::qWaitForWindowActive(&reg));
    typeInto(reg.PASSWD_MR, password);
    typeInto(reg.REPASS_MR, again);
    // The field drops characters that the password rule does not allow. If one of them were lost,
    // the test would be judging a different password from the one in its row.
    QCOMPARE(reg.PASSWD_MR->text(), password);
    click(reg.cxButton3);
    QCOMPARE(reg.passwordConfirmed(), text.isEmpty());
    if (text.isEmpty()) {
        QCOMPARE(spy().count(), 0);
        QVERIFY(reg.MODTEL_MR->hasFocus());
    } else {
        QCOMPARE(spy().last().text, text);
        QCOMPARE(spy().last().caption, u"회원가입등록-[LE9002]"_s);
    }
}

void tst_Login::registrationKeysAndFlag()
{
    TfLE9002 reg;
    reg.show();
    // Only the rule's characters reach the password; Backspace does nothing.
    typeInto(reg.PASSWD_MR, u"ab c&#+1"_s);
    // Sent as a bare key event with key code 0 and the character as its text, so the field has to
    // judge the text itself. The blank, "&", "#" and "+" typed before are dropped too, which
    // leaves "abc1".
    QKeyEvent hangul(QEvent::KeyPress, 0, Qt::NoModifier, u"한"_s);
    QApplication::sendEvent(reg.PASSWD_MR, &hangul);
    QCOMPARE(reg.PASSWD_MR->text(), u"abc1"_s);
    QTest::keyClick(reg.PASSWD_MR, Qt::Key_Backspace);
    QCOMPARE(reg.PASSWD_MR->text(), u"abc1"_s);
    // The mobile number takes digits and "-", and Backspace.
    typeInto(reg.MODTEL_MR, u"010-12a34 56"_s);
    QCOMPARE(reg.MODTEL_MR->text(), u"010-123456"_s);
    QTest::keyClick(reg.MODTEL_MR, Qt::Key_Backspace);
    QCOMPARE(reg.MODTEL_MR->text(), u"010-12345"_s);

    typeInto(reg.PASSWD_MR, u"abcd1234"_s);
    typeInto(reg.REPASS_MR, u"abcd1234"_s);
    click(reg.cxButton3);
    QVERIFY(reg.passwordConfirmed());
    // A character typed into the second field takes the confirmation back.
    QTest::keyClicks(reg.REPASS_MR, u"5"_s);
    QVERIFY(!reg.passwordConfirmed());
    QTest::keyClick(reg.REPASS_MR, Qt::Key_Backspace);
    // Once taken back, the confirmation does not return by deleting the extra character; the
    // button has to be clicked again.
    QVERIFY(!reg.passwordConfirmed());
    typeInto(reg.REPASS_MR, u"abcd1234"_s);
    click(reg.cxButton3);
    QVERIFY(reg.passwordConfirmed());
    // Typing into the first keeps it, but the two no longer match.
    QTest::keyClicks(reg.PASSWD_MR, u"9"_s);
    QVERIFY(reg.passwordConfirmed());
    // The mobile number is already filled; with the user id and the mail address set as well, the
    // mismatch of the two passwords is the one thing left to refuse. So registering compares them
    // again and does not rely on the confirmation alone.
    reg.USERID_MR->setText(u"weak"_s);
    typeInto(reg.EEMAIL_MR, u"w@example.com"_s);
    click(reg.cxButton5);
    QCOMPARE(spy().last().text, u" 패스워드 재입력 값이 맞지 않습니다."_s);
    // 재입력 empties both fields and the confirmation.
    click(reg.cxButton4);
    QVERIFY(reg.PASSWD_MR->text().isEmpty() && reg.REPASS_MR->text().isEmpty());
    QVERIFY(!reg.passwordConfirmed());
    click(reg.cxButton5);
    // Both password fields are now empty and therefore equal, so the refusal can come just from
    // the missing confirmation.
    QCOMPARE(spy().last().text, u" 패스워드 중복확인 버튼을 클릭해 주세요."_s);
}

void tst_Login::registrationRegister()
{
    QVERIFY(fixtureSql(u"INSERT INTO L001 (USERID, NEWPASS) VALUES ('reg1', '')"_s));
    // Brings a dialog to the point where its password is confirmed, so that each case below is
    // about the contact fields or the saving. A failing check in here leaves this helper, not the
    // test.
    const auto confirmed = [](TfLE9002 &reg, const QString &id) {
        reg.show();
        QVERIFY(QTest::qWaitForWindowActive(&reg));
        reg.USERID_MR->setText(id);
        typeInto(reg.PASSWD_MR, u"abcd1234"_s);
        typeInto(reg.REPASS_MR, u"abcd1234"_s);
        click(reg.cxButton3);
    };
    {
        // Opened without a user id (from the menu) it cannot register.
        TfLE9002 reg;
        confirmed(reg, QString());
        typeInto(reg.MODTEL_MR, u"010-1"_s);
        typeInto(reg.EEMAIL_MR, u"a@b.c"_s);
        click(reg.cxButton5);
        QCOMPARE(spy().last().text, u"ID(이)가 비어있습니다. "_s);
        // The user id field can be disabled, and a disabled field cannot take the focus, so either
        // state is accepted.
        QVERIFY(reg.USERID_MR->hasFocus() || !reg.USERID_MR->isEnabled());
    }
    {
        TfLE9002 reg;
        confirmed(reg, u"reg1"_s);
        typeInto(reg.MODTEL_MR, u"010-1234-5678"_s);
        click(reg.cxButton5);
        QCOMPARE(spy().last().text, u"이메일(이)가 비어있습니다. "_s);
        QVERIFY(reg.EEMAIL_MR->hasFocus());
        // The apostrophe has to reach the database unchanged, which the stored row is compared for
        // below. The refused dialog goes on being used: just the missing address is added.
        typeInto(reg.EEMAIL_MR, u"o'brien@example.com"_s);
        click(reg.cxButton5);
        QCOMPARE(spy().last().text, u"완료 되었습니다. "_s);
        QCOMPARE(reg.ModalResult(), int(mrOk));
    }
    QCOMPARE(TestDatabase::scalar(
                 u"select concat_ws('|', NEWPASS, MODTEL, EEMAIL) from L001 where USERID = 'reg1'"_s),
             TfKDM::gm_sha256(u"abcd1234"_s) + u"|010-1234-5678|o'brien@example.com"_s);

    // A failed update says so, and the dialog stays.
    const QString uri = fKDM->db->ServerUri();
    // An open connection would go on using the old address. Closing it forces the update to
    // connect anew, to the dead address set next.
    fKDM->db->Disconnect();
    fKDM->db->setServerUri(deadUri(u"/PARVEX/Server2"_s));
    TfLE9002 reg;
    confirmed(reg, u"reg1"_s);
    typeInto(reg.MODTEL_MR, u"010-9"_s);
    typeInto(reg.EEMAIL_MR, u"x@example.com"_s);
    click(reg.cxButton5);
    // Put back before the checks, because a failing check returns at once and would leave the
    // shared connection pointing at the dead address for later tests.
    fKDM->db->setServerUri(uri);
    QCOMPARE(spy().last().text, u" 등록중 에러가 발생하였습니다.."_s);
    QCOMPARE(reg.ModalResult(), int(mrNone));
    // Read through the test database, which does not use the redirected connection: the number
    // from the successful registration must still be there.
    QCOMPARE(TestDatabase::scalar(u"select MODTEL from L001 where USERID = 'reg1'"_s), u"010-1234-5678"_s);
}

// This dialog writes the contact data and nothing else. The row starts with a recognisable text in
// NEWPASS, and the comparison at the end shows that it was left alone.
void tst_Login::memberInfoRegister()
{
    QVERIFY(fixtureSql(u"INSERT INTO L001 (USERID, NEWPASS) VALUES ('info1', 'keep')"_s));
    TfLE9003 info;
    info.show();
    QCOMPARE(info.windowTitle(), u"회원가입등록-[LE9003]"_s);
    click(info.cxButton5);
    QCOMPARE(spy().last().text, u"ID(이)가 비어있습니다. "_s);
    info.USERID_MR->setText(u"info1"_s);
    typeInto(info.MODTEL_MR, u"010-7777-8888"_s);
    click(info.cxButton5);
    QCOMPARE(spy().last().text, u"이메일(이)가 비어있습니다. "_s);
    click(info.cxButton4); // 재입력 does nothing here
    QCOMPARE(info.MODTEL_MR->text(), u"010-7777-8888"_s);
    typeInto(info.EEMAIL_MR, u"info1@example.com"_s);
    click(info.cxButton5);
    QCOMPARE(spy().last().text, u"완료 되었습니다. "_s);
    QCOMPARE(info.ModalResult(), int(mrOk));
    QCOMPARE(TestDatabase::scalar(
                 u"select concat_ws('|', NEWPASS, MODTEL, EEMAIL) from L001 where USERID = 'info1'"_s),
             u"keep|010-7777-8888|info1@example.com"_s);
}

void tst_Login::passwordChangeRefusals_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("text");
    QTest::newRow("new one too short")
        << u"chg1"_s << kDemoPassword << u"abc1234"_s << u"변경 암호는 8자 이상이어야 합니다."_s;
    QTest::newRow("new one breaks the rule")
        << u"chg1"_s << kDemoPassword << u"abcdefgh"_s << u"변경 암호는 영문자 숫자를 포함 해야  합니다.."_s;
    QTest::newRow("no user id") << u"  "_s << kDemoPassword << u"abcd1234"_s
                                << u"사용자 id는 필수 입력사항입니다"_s;
    QTest::newRow("no old password") << u"chg1"_s << u" "_s << u"abcd1234"_s
                                     << u"변경전 암호는 필수 입력사항입니다"_s;
    // The user does not exist, yet the message is about equal passwords. So the two are trimmed
    // and compared before the database is asked; otherwise the unknown id would be reported first.
    QTest::newRow("new equals old after trimming, before the stored hash is asked")
        << u"nobody"_s << u" abcd1234 "_s << u"abcd1234"_s << u"기존 암호와신규 암호는 달라야 합니다."_s;
    QTest::newRow("unknown user") << u"nobody"_s << kDemoPassword << u"abcd1234"_s
                                  << u"등록되어 있지 않은 ID 입니다.."_s;
    QTest::newRow("SQL in the user id")
        << u"chg1' -- "_s << kDemoPassword << u"abcd1234"_s << u"등록되어 있지 않은 ID 입니다.."_s;
    QTest::newRow("wrong old password")
        << u"chg1"_s << u"demo1234?"_s << u"abcd1234"_s << u"기존 비밀번호가 일치하지 않습니다."_s;
}

void tst_Login::passwordChangeRefusals()
{
    QFETCH(QString, id);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, text);
    auto dlg = openLogin();
    // The fields for the change are on the second page, which has to be in front before a user
    // could type into them.
    dlg->PC1->setCurrentWidget(dlg->ts2);
    typeInto(dlg->USERID_2, id);
    typeInto(dlg->PASSWD_2, oldPassword);
    typeInto(dlg->PASSWD_3, newPassword);
    click(dlg->btChange);
    QCOMPARE(spy().count(), 1);
    QCOMPARE(spy().last().text, text);
    QVERIFY(dlg->isVisible());
    // Checked for each row, also for those with another id: whatever was typed, the password of
    // chg1 must remain as it was.
    QCOMPARE(passwordOf(u"chg1"_s), TfKDM::gm_sha256(kDemoPassword));
    // Looking up the user opens the data connection, and the refusal for an unknown id must not
    // leave it open.
    if (text == u"등록되어 있지 않은 ID 입니다.."_s)
        QVERIFY(!fKDM->db->Connected());
}

void tst_Login::passwordChange()
{
    auto dlg = openLogin();
    dlg->PC1->setCurrentWidget(dlg->ts2);
    typeInto(dlg->USERID_2, u"chg1"_s);
    typeInto(dlg->PASSWD_2, kDemoPassword);
    typeInto(dlg->PASSWD_3, u"newpw123"_s);
    click(dlg->btChange);
    QCOMPARE(spy().count(), 1);
    QCOMPARE(spy().last().text, u" 암호가 변경되었습니다. \r  다시 로그인 해 주세요."_s);
    QCOMPARE(passwordOf(u"chg1"_s), TfKDM::gm_sha256(u"newpw123"_s));
    // After the change the dialog returns to the login page with the id and the new password
    // filled in, and empties the three fields of the change. That is why the login below needs
    // just the click.
    QCOMPARE(dlg->PC1->currentWidget(), dlg->ts1);
    QCOMPARE(dlg->USERID_1->text(), u"chg1"_s);
    QCOMPARE(dlg->PASSWD_1->text(), u"newpw123"_s);
    QVERIFY(dlg->USERID_2->text().isEmpty() && dlg->PASSWD_2->text().isEmpty() &&
            dlg->PASSWD_3->text().isEmpty());
    // The new password logs in.
    click(dlg->btLogin);
    QCOMPARE(dlg->Tag(), 1);
    QCOMPARE(gUSERID, u"chg1"_s);
}

void tst_Login::passwordChangeThroughMemberInfo()
{
    auto dlg = openLogin();
    dlg->PC1->setCurrentWidget(dlg->ts2);
    // Used twice with the same input. The old password is still right the second time because the
    // first, cancelled attempt must not have stored anything.
    const auto change = [&] {
        typeInto(dlg->USERID_2, u"chg2"_s);
        typeInto(dlg->PASSWD_2, kDemoPassword);
        typeInto(dlg->PASSWD_3, u"newpw456"_s);
        click(dlg->btChange);
    };
    // Cancelling the member info changes nothing.
    whenShown<TfLE9003>([](TfLE9003 *info) { click(info->cxButton6); });
    change();
    QCOMPARE(spy().last().text, u"등록된 메일 또는 핸드폰 번호가 없습니다."_s);
    QCOMPARE(passwordOf(u"chg2"_s), TfKDM::gm_sha256(kDemoPassword));

    spy().clear();
    bool prefilled = false;
    whenShown<TfLE9003>([&](TfLE9003 *info) {
        prefilled = info->USERID_MR->text() == u"chg2"_s &&
                    info->EEMAIL_MR->text() == u"chg2@example.com"_s && info->MODTEL_MR->text().isEmpty();
        typeInto(info->MODTEL_MR, u"010-4444-5555"_s);
        click(info->cxButton5);
    });
    change();
    QVERIFY(prefilled);
    QStringList texts;
    for (const framework::MessageDlgRequest &r : spy().requests())
        texts << r.text;
    // The change goes on by itself once the contact data has been saved: the reason, the
    // completion in the member dialog, the confirmation in the login dialog, and then the changed
    // password, in this order.
    QCOMPARE(texts, (QStringList{u"등록된 메일 또는 핸드폰 번호가 없습니다."_s, u"완료 되었습니다. "_s,
                                 u"회원정보가 등록 되었습니다"_s,
                                 u" 암호가 변경되었습니다. \r  다시 로그인 해 주세요."_s}));
    QCOMPARE(
        TestDatabase::scalar(u"select concat_ws('|', NEWPASS, MODTEL) from L001 where USERID = 'chg2'"_s),
        TfKDM::gm_sha256(u"newpw456"_s) + u"|010-4444-5555"_s);
}

void tst_Login::temporaryPasswordsAreFreshAndIndependent()
{
    static const QRegularExpression form(u"^\\d{4}[a-z]{4}$"_s);
    QSet<QChar> letters;
    QSet<QString> seen;
    for (int i = 0; i < 400; ++i) {
        const shell::TempPasswordMail m =
            shell::TempPasswordMail::make(u"u&1"_s, u"202612260930"_s, u"http://h/p.asp"_s);
        QVERIFY(form.match(m.password).hasMatch());
        QVERIFY(form.match(m.changeKey).hasMatch());
        QVERIFY(m.password != m.changeKey);
        QCOMPARE(m.passwordHash, TfKDM::gm_sha256(m.password));
        // The user id contains "&", which has to become %26 in the link; unescaped, it would end
        // the userid parameter after the "u".
        QCOMPARE(m.link, u"http://h/p.asp?userid=u%261&newpsw="_s + m.passwordHash +
                             u"&snddat=202612260930&chnkey="_s + m.changeKey);
        for (const QChar c : m.password.right(4))
            letters.insert(c);
        seen.insert(m.password);
    }
    // 400 passwords with 4 letters each give 1600 draws, so with even odds a letter that never
    // turns up is practically impossible. A missing one means the range stops short of "a" or "z".
    QCOMPARE(letters.size(), 26);
    QVERIFY(seen.size() > 390); // 10^4 * 26^4 possibilities: repeats are rare
}

void tst_Login::temporaryPasswordMail()
{
    FakeSmtpServer smtp;
    smtp.setLogin("noreply@parvex.test", "Tq7vLm2xRb5K");
    useFakeMail(smtp);
    auto dlg = openLogin();
    // The blanks around the id must be trimmed, as must those around the stored address: the
    // recipient below is compared without them.
    typeInto(dlg->USERID_1, u" temp1 "_s);
    // Set before the click, because the question is asked while the click is still being handled.
    spy().answer(dlgYes);
    click(dlg->cxButton1);

    QCOMPARE(spy().count(), 2);
    QCOMPARE(spy().requests().first().text, u"임시 비밀번호를 발급할까요?..?"_s);
    QCOMPARE(spy().requests().first().kind, dkConfirmation);
    QCOMPARE(spy().requests().first().caption, u"삭제"_s);
    QCOMPARE(
        spy().last().text,
        u"OK - 메일을 정상적으로 발송하였습니다. !!\r 30분 이내로 메일을 확인하여 변경 링크를 클릭해야 합니다"_s);
    QVERIFY(spy().last().plain);

    QCOMPARE(smtp.sessions().size(), 1);
    const FakeSmtpServer::Session s = smtp.sessions().first();
    QCOMPARE(s.user, QByteArray("noreply@parvex.test"));
    QCOMPARE(s.rcptTo, QList<QByteArray>{"<temp1@example.com>"});
    QCOMPARE(s.messages.size(), 1);
    const QString body = decodedBody(s.messages.first());
    // The address stands in HTML, so its "&" appear as "&amp;". The three groups are the hash of
    // the new password, the sending time as twelve digits and the change key.
    const QRegularExpressionMatch link =
        QRegularExpression(u"href=\"http://change\\.parvex\\.test/parv/"
                           u"changepassword\\.asp\\?userid=temp1&amp;newpsw=([0-9a-f]{64})"
                           u"&amp;snddat=(\\d{12})&amp;chnkey=(\\d{4}[a-z]{4})\""_s)
            .match(body);
    QVERIFY2(link.hasMatch(), qPrintable(body));
    const QRegularExpressionMatch temp =
        QRegularExpression(u"임시 비밀번호로 (\\d{4}[a-z]{4}) 변경"_s).match(body);
    QVERIFY(temp.hasMatch());
    // The link carries the hash of the very password named in the text, and a key that is
    // different from it.
    QCOMPARE(link.captured(1), TfKDM::gm_sha256(temp.captured(1)));
    QVERIFY(link.captured(3) != temp.captured(1));
    QCOMPARE(link.captured(2).left(8), fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    QVERIFY(body.contains(u"  임시 패스워드를 변경하려면 로그인창의 옵션 페이지에서 변경하시면 됩니다."_s));
    // Pending: the key is stored, the password itself is not changed.
    QCOMPARE(TestDatabase::scalar(u"select RANDOM from L001 where USERID = 'temp1'"_s), link.captured(3));
    QCOMPARE(passwordOf(u"temp1"_s), TfKDM::gm_sha256(kDemoPassword));
    // Both have been sent by mail and must not turn up in the log, which the last test checks.
    m_secrets << temp.captured(1) << link.captured(1);

    // A second request while one is pending sends nothing.
    spy().clear();
    spy().answer(dlgYes);
    click(dlg->cxButton1);
    // The key stored in RANDOM marks the request as pending. While it is there the question is
    // still asked, but no second mail goes out and the server's count stays at 1.
    QCOMPARE(spy().last().text, u"이미 전송된 메일이 있습니다.  전송된 메일 링크를  클릭해 주세요."_s);
    QCOMPARE(smtp.messageCount(), 1);
}

void tst_Login::temporaryPasswordRefusals_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("text");
    // An empty text means that the question is the one and only box: after "no" nothing more may
    // be said or done.
    QTest::newRow("answered no") << u"temp2"_s << false << QString();
    QTest::newRow("no user id") << u"  "_s << true << u"유저 아이디를 먼저 등록해주세요."_s;
    QTest::newRow("unknown user") << u"nobody"_s << true << u"등로된 유저 아이디가 없습니다."_s;
    QTest::newRow("SQL in the user id")
        << u"temp2' OR '1'='1"_s << true << u"등로된 유저 아이디가 없습니다."_s;
    QTest::newRow("no mail address")
        << u"noaddr"_s << true << u"해당 아이디로 등로된 메일 계정이  없습니다.  관리자에게 문의해 주세요."_s;
}

void tst_Login::temporaryPasswordRefusals()
{
    QFETCH(QString, id);
    QFETCH(bool, yes);
    QFETCH(QString, text);
    FakeSmtpServer smtp;
    smtp.setLogin("noreply@parvex.test", "Tq7vLm2xRb5K");
    useFakeMail(smtp);
    auto dlg = openLogin();
    typeInto(dlg->USERID_1, id);
    spy().answer(yes ? dlgYes : dlgNo);
    click(dlg->cxButton1);
    QCOMPARE(spy().count(), text.isEmpty() ? 1 : 2);
    if (!text.isEmpty())
        QCOMPARE(spy().last().text, text);
    // The refusals come before the mail is attempted, so the server must not even have been
    // contacted.
    QCOMPARE(smtp.sessions().size(), 0);
    // No refused request may leave a key behind. temp1 is left out because temporaryPasswordMail,
    // which runs earlier, leaves its key pending.
    QCOMPARE(TestDatabase::scalar(u"select count(*) from L001 where RANDOM <> '' and USERID <> 'temp1'"_s),
             u"0"_s);
}

void tst_Login::temporaryPasswordMailFails_data()
{
    QTest::addColumn<QString>("failure");
    // The boxes expected between the question and the closing message, each given by its
    // beginning. A refused mail login has none; the other failures show the exception's class and
    // its message.
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("login refused: no failure boxes") << u"login"_s << QStringList();
    QTest::newRow("certificate not trusted")
        << u"tls"_s << QStringList{u"Exception class name = SmtpTlsError"_s, u"Exception message = "_s};
    QTest::newRow("connection lost after the message")
        << u"drop"_s << QStringList{u"Exception class name = SmtpSendError"_s, u"Exception message = "_s};
}

void tst_Login::temporaryPasswordMailFails()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, boxes);
    FakeSmtpServer smtp;
    smtp.setLogin("noreply@parvex.test", "Tq7vLm2xRb5K");
    useFakeMail(smtp);
    if (failure == u"login"_s)
        platform::InstallationConfig::instance().setValue(u"Mail/Password"_s, u"wrong"_s);
    if (failure == u"tls"_s)
        platform::InstallationConfig::instance().setValue(u"Mail/CaFile"_s, QString());
    // In this case the server takes the whole message and then drops the connection, so the client
    // cannot know whether it was accepted and must treat it as failed.
    smtp.setDropAfterData(failure == u"drop"_s);

    auto dlg = openLogin();
    typeInto(dlg->USERID_1, u"temp2"_s);
    spy().answer(dlgYes);
    click(dlg->cxButton1);

    const QList<framework::MessageDlgRequest> r = spy().requests();
    // The question and the closing message are always there: 2 boxes for the refused login and 4
    // for the other two failures.
    QCOMPARE(r.size(), 2 + boxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        // Just the beginning is compared, since the rest of the exception's message depends on the
        // details of the failure.
        QVERIFY2(r.at(1 + i).text.startsWith(boxes.at(i)), qPrintable(r.at(1 + i).text));
        QVERIFY(r.at(1 + i).plain);
    }
    QCOMPARE(r.last().text,
             u"메일 전송도중 에러가 발생하였습니다. \r http://support.parvex.test 고객지원에서 도란상회 "
             u"프로그램을  재설치 해주십시요 \r 설치 이후에도 에러가 난다면 관리자 에게  연락 주시길 "
             u"바랍니다     "_s);
    // After a failure no key may remain in RANDOM, or the next request would be turned away as
    // already sent.
    QCOMPARE(TestDatabase::scalar(u"select RANDOM from L001 where USERID = 'temp2'"_s), QString());
    // The dropped connection is the one case where the server did receive the message, although
    // the sender reports an error.
    QCOMPARE(smtp.messageCount(), failure == u"drop"_s ? 1 : 0);
}

void tst_Login::nothingSecretIsLogged()
{
    // Runs last: every flow above has logged what it logs.
    const QString log = m_log->text();
    // An empty log would pass all the checks below without proving anything, so recording has to
    // be shown to work first.
    QVERIFY(!log.isEmpty());
    // On failure the output names just the first three characters of the text found, so the test's
    // own report does not spell it out.
    for (const QString &secret : std::as_const(m_secrets))
        QVERIFY2(!log.contains(secret), qPrintable(u"logged: "_s + secret.left(3) + u"…"_s));
    // The passwords chosen during the tests, each looked for both as typed and as its hash.
    for (const QString &pw : {u"newpass12"_s, u"newpw123"_s, u"newpw456"_s, u"abcd1234"_s})
        QVERIFY(!log.contains(TfKDM::gm_sha256(pw)) && !log.contains(pw));
}

// Provides main() with a QApplication, which the dialogs need. The class is declared in a source
// file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(tst_Login)
#include "tst_login.moc"
