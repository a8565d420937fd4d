// The main form's gate and lock: the login runs before the main form shows
// and ends the program unless it succeeds; an idle session locks with the
// database disconnected and resumes only with the login password.

#include "loginfixture.h"

#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "shell/tfpasswdform.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/screenfixture.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace LoginFixture;

// Drives the login and lock dialogs from inside while the main form waits on them. A test first
// registers a handler with whenShown, then makes the call that shows the dialog, runLogin or
// lockSession; the handler types and clicks, and leaves what it saw in locals that are checked
// after the call returns. The lock tests share the fixture's main form and log in through it
// first, while the gate test builds its own. Session, registry, connection and recorded messages
// would carry over, so init resets them before the next test or row.
class tst_SessionLock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginGatesTheMainForm_data();
    void loginGatesTheMainForm();
    void lockScreenLooks();
    void lockAndResume_data();
    void lockAndResume();
    void endingAtTheLockScreenEndsTheProgram(); // last: it tells the application to quit

private:
    bool logIn(TfLM0002 &main);

    // Declared before m_screens and so destroyed after it: the folder is still there while the
    // fixture is torn down.
    QTemporaryDir m_registryDir;
    MessageDlgSpy &spy() { return m_screens.messages(); }

    ScreenFixture m_screens; // the test database, fKDM, the main form and the message spy
};

void tst_SessionLock::initTestCase()
{
    QVERIFY(isolateRegistry(m_registryDir));
    QVERIFY2(m_screens.setUp(true), qPrintable(m_screens.errorText()));
}

void tst_SessionLock::init()
{
    resetSession();
    resetRegistry();
    // A connection left from the row before would let lockAndResume's Connected check pass without
    // the login having connected.
    fKDM->db->Disconnect();
    spy().clear();
}

void tst_SessionLock::cleanup()
{
    QVERIFY2(spy().problems().isEmpty(), qPrintable(spy().problems().join(u'\n')));
}

bool tst_SessionLock::logIn(TfLM0002 &main)
{
    whenShown<TfLogin>([](TfLogin *login) {
        typeLogin(login, u"staff"_s, kDemoPassword);
        click(login->btLogin);
    });
    return main.runLogin(defaultCommandLine());
}

void tst_SessionLock::loginGatesTheMainForm_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("logged in") << defaultCommandLine() << u"login"_s << true;
    QTest::newRow("closed with the close button") << defaultCommandLine() << u"close"_s << false;
    // The same right password is typed as in the first row; the different command line alone makes
    // runLogin return false.
    QTest::newRow("refused: not started by the updater")
        << commandLine({u"tester"_s, serverUri()}) << u"login"_s << false;
}

void tst_SessionLock::loginGatesTheMainForm()
{
    QFETCH(QStringList, args);
    QFETCH(QString, action);
    QFETCH(bool, goesOn);
    TfLM0002 main;
    QCOMPARE(gOnline, quint8(1));
    bool ownedByMain = false;
    whenShown<TfLogin>([&](TfLogin *login) {
        // Taken while the dialog is up: afterwards nothing would show that the login ran modal,
        // owned by a main form still hidden.
        ownedByMain = login->parentWidget() == &main && login->isModal() && !main.isVisible();
        if (action == u"close"_s) {
            click(login->cxButton2);
            return;
        }
        typeLogin(login, u"staff"_s, kDemoPassword);
        click(login->btLogin);
    });
    QCOMPARE(main.runLogin(args), goesOn);
    QVERIFY(ownedByMain);
    QCOMPARE(gLoginOK, goesOn ? u"Y"_s : QString());
}

void tst_SessionLock::lockScreenLooks()
{
    TfPasswdForm form;
    form.show();
    QCOMPARE(form.size(), QSize(346, 62));
    QCOMPARE(form.windowTitle(), u"서버 접속중...."_s);
    QCOMPARE(form.Title_CB->text(), u" ▣ 로그 오프-[파벡스물류시스템]"_s);
    QCOMPARE(form.PASSWD_1->echoMode(), QLineEdit::Password);
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    QVERIFY(form.grab().save(QDir(dir).filePath(u"lockscreen.png"_s)));
}

// A row names what is tried before the right password, the messages expected in order, the form's
// last result text and whether the database ends up connected. The right password follows in every
// row, so the Esc row's empty list means its attempt passed without a message.
void tst_SessionLock::lockAndResume_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<bool>("connected");

    QTest::newRow("the login password") << u"right"_s << QStringList() << u"Start"_s << true;
    QTest::newRow("a wrong password first")
        << u"wrong"_s << QStringList{u"패스워드가 올바르지 않습니다. 다시 시도하세요"_s} << u"Start"_s
        << true;
    QTest::newRow("the password's hash is no password")
        << u"hash"_s << QStringList{u"패스워드가 올바르지 않습니다. 다시 시도하세요"_s} << u"Start"_s << true;
    QTest::newRow("a click on the empty window with an empty field")
        << u"background"_s << QStringList{u"패스워드가 올바르지 않습니다. 다시 시도하세요"_s} << u"Start"_s
        << true;
    QTest::newRow("Esc and the window's close keep it locked")
        << u"escape"_s << QStringList() << u"Start"_s << true;
    QTest::newRow("server unreachable, then back")
        << u"unreachable"_s << QStringList{u"네트웍 접속을 할 수 없습니다. \t종료후 재접속 하여 주세요."_s}
        << u"Start"_s << true;
    // The password is right, yet the form ends with Close and no connection. lockSession still
    // returns true here, unlike when the user ends the program.
    QTest::newRow("the server holds a newer version")
        << u"newer"_s << QStringList{u"업데이트를 위하여 다시 로그인해 주세요."_s} << u"Close"_s << false;
}

void tst_SessionLock::lockAndResume()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, messages);
    QFETCH(QString, resultText);
    QFETCH(bool, connected);

    TfLM0002 &main = *m_screens.mainForm();
    QVERIFY(logIn(main));
    QVERIFY(fKDM->db->Connected());
    // Kept to tell a real reconnection from the old instance still being in place.
    const QString instance = fKDM->db->instanceId();
    {
        TRegistry reg;
        reg.openKey(SettingsKey);
        QCOMPARE(reg.readString(u"version"_s), u"1.01"_s);
    }
    // Raised after the login, so the lock is the first to meet 1.02 against the registry's 1.01.
    if (scenario == u"newer"_s)
        QVERIFY(fixtureSql(u"UPDATE S100 SET LSTVER = '1.02' WHERE FIXKEY = '1'"_s));

    bool disconnectedWhileLocked = false;
    bool offline = false;
    // Starts true and is only and-ed, so one failed check sticks; the plain right-password row
    // leaves it untouched.
    bool stillLocked = true;
    QString result;
    whenShown<TfPasswdForm>([&](TfPasswdForm *form) {
        disconnectedWhileLocked = !fKDM->db->Connected();
        offline = gOnline == 0;
        if (scenario == u"wrong"_s || scenario == u"hash"_s) {
            // The stored hash is typed as if it were the password and must be refused like any
            // wrong text.
            typeInto(form->PASSWD_1, scenario == u"hash"_s ? gPASSWDHash : u"demo1234"_s);
            click(form->BitBtn1);
            stillLocked = stillLocked && form->isVisible() && form->PASSWD_1->text().isEmpty();
        } else if (scenario == u"background"_s) {
            // Near the lower left corner of the 346 x 62 form. The click counts as an attempt with
            // the empty field, hence this row's wrong-password message.
            QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(8, 56));
            stillLocked = stillLocked && form->isVisible();
        } else if (scenario == u"escape"_s) {
            QTest::keyClick(form->PASSWD_1, Qt::Key_Escape);
            form->close();
            stillLocked = stillLocked && form->isVisible();
        } else if (scenario == u"unreachable"_s) {
            const QString uri = gServerUri;
            // The password is right, but the dead address keeps the form locked and disconnected.
            // The real address goes back before the last attempt, which must succeed on the same
            // form.
            gServerUri = deadUri(u"/PARVEX/Server2"_s);
            typeInto(form->PASSWD_1, kDemoPassword);
            click(form->BitBtn1);
            stillLocked = stillLocked && form->isVisible() && !fKDM->db->Connected();
            gServerUri = uri;
        }
        // Common end of the scenarios: until the form accepts a password it stays up and
        // lockSession does not return.
        typeInto(form->PASSWD_1, kDemoPassword);
        click(form->BitBtn1);
        result = form->resultText();
    });
    QVERIFY(main.lockSession());
    if (scenario == u"newer"_s)
        QVERIFY(fixtureSql(u"UPDATE S100 SET LSTVER = '1.01' WHERE FIXKEY = '1'"_s));

    QVERIFY(disconnectedWhileLocked);
    QVERIFY(offline);
    QVERIFY(stillLocked);
    QVERIFY(QRegularExpression(u"^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"_s)
                .match(registryValue(u"lastjuptime"_s))
                .hasMatch());
    QStringList texts;
    for (const framework::MessageDlgRequest &r : spy().requests())
        texts << r.text;
    QCOMPARE(texts, messages);
    if (!messages.isEmpty())
        QCOMPARE(spy().last().caption, u"서버 접속중...."_s);
    QCOMPARE(result, resultText);
    QCOMPARE(fKDM->db->Connected(), connected);
    if (connected)
        QVERIFY(fKDM->db->instanceId() != instance); // a new database instance
    QCOMPARE(gOnline, quint8(1));
}

// Ending from the lock closes the form with mrAbort, shows no message and makes lockSession return
// false.
void tst_SessionLock::endingAtTheLockScreenEndsTheProgram()
{
    TfLM0002 &main = *m_screens.mainForm();
    QVERIFY(logIn(main));
    int result = -1;
    whenShown<TfPasswdForm>([&](TfPasswdForm *form) {
        // Connected before the click, because finished is emitted as the form closes.
        connect(form, &QDialog::finished, form, [&](int r) { result = r; });
        click(form->BitBtn2);
    });
    QVERIFY(!main.lockSession());
    QCOMPARE(result, int(mrAbort));
    QCOMPARE(spy().count(), 0);
}

QTEST_MAIN(tst_SessionLock)
#include "tst_sessionlock.moc"
