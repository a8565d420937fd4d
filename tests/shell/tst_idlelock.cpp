// The idle lock: the main form's timer locks the session behind the lock
// screen after the idle time without input to the program, and starts again
// once the password was typed there.

#include "loginfixture.h"

#include "platform/installationconfig.h"
#include "shell/tbiztimer.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "shell/tfpasswdform.h"
#include "tests/support/screenfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace LoginFixture;

// One logged-in main form serves all slots, and Qt Test runs them in declaration order, so each
// slot inherits what the earlier ones left in the session, the settings and BizTimer.
class tst_IdleLock : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QTemporaryDir m_registryDir;

private slots:
    void initTestCase();
    void idleSecondsRounded_data();
    void idleSecondsRounded();
    void inputToTheProgramResetsTheIdleTime();
    void noLockWhileInputArrives();
    void locksAfterTheIdleTimeAndResumes(); // last: it ends at the lock screen
};

void tst_IdleLock::initTestCase()
{
    QVERIFY(isolateRegistry(m_registryDir));
    QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
    resetRegistry();
    // The action for the login form has to be registered before runLogin() is called, since the
    // result checked there depends on the form having been filled in and confirmed.
    whenShown<TfLogin>([](TfLogin *login) {
        typeLogin(login, u"staff"_s, kDemoPassword);
        click(login->btLogin);
    });
    QVERIFY(f.mainForm()->runLogin(defaultCommandLine()));
}

// The idle time is rounded to whole seconds before it is compared with the limit, and a half goes
// to the even neighbour: 3599.5 becomes 3600 and locks, while 2.5 becomes 2 and stays below a
// limit of 3.
void tst_IdleLock::idleSecondsRounded_data()
{
    QTest::addColumn<qint64>("idleMs");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("locks");
    QTest::newRow("3599.4 s") << qint64(3599400) << 3600 << false;
    QTest::newRow("3599.5 s: half to the even 3600") << qint64(3599500) << 3600 << true;
    QTest::newRow("3599.6 s") << qint64(3599600) << 3600 << true;
    QTest::newRow("an hour and more") << qint64(7200000) << 3600 << true;
    QTest::newRow("2.5 s: half to the even 2") << qint64(2500) << 3 << false;
    QTest::newRow("none") << qint64(0) << 3600 << false;
}

void tst_IdleLock::idleSecondsRounded()
{
    QFETCH(qint64, idleMs);
    QFETCH(int, limit);
    QFETCH(bool, locks);
    QCOMPARE(TbizTimer::reaches(idleMs, limit), locks);
}

void tst_IdleLock::inputToTheProgramResetsTheIdleTime()
{
    TbizTimer timer;
    QWidget *target = f.mainForm()->EdtDuncde;
    const std::function<void()> inputs[] = {
        [&] { QTest::keyClick(target, Qt::Key_A); },
        [&] { QTest::mouseMove(f.mainForm(), QPoint(200, 200)); },
        [&] { QTest::mouseClick(f.mainForm()->TV->viewport(), Qt::LeftButton); },
    };
    for (const auto &input : inputs) {
        // A negative argument puts the last input that many milliseconds into the past. It is set
        // anew for each kind of input, so each one has to bring the idle time down by itself.
        timer.setIdleTime(-3599000);
        QVERIFY(timer.IdleTime() >= 3599000);
        input();
        QVERIFY2(timer.IdleTime() < 1000, qPrintable(QString::number(timer.IdleTime())));
    }
    // Time alone adds up.
    timer.setIdleTime(-5000);
    // 5000 ms set plus 50 ms waited should give about 5050; the bound of 5040 leaves 10 ms for
    // timer inaccuracy.
    QTest::qWait(50);
    QVERIFY(timer.IdleTime() >= 5040);
}

void tst_IdleLock::noLockWhileInputArrives()
{
    platform::InstallationConfig::instance().setValue(u"MainForm/IdleLockSeconds"_s, u"1"_s);
    bool locked = false;
    whenShown<TfPasswdForm>([&](TfPasswdForm *form) {
        locked = true;
        typeInto(form->PASSWD_1, kDemoPassword);
        click(form->BitBtn1);
    });
    f.mainForm()->startSession();
    // Eight rounds of 300 ms last 2.4 s, more than twice the limit of one second, while each
    // single gap rounds to 0 s.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(f.mainForm()->EdtDuncde, Qt::Key_B);
        QTest::qWait(300);
    }
    QVERIFY(!locked);
    QVERIFY(f.mainForm()->BizTimer->isActive());
    // Once input stops, the next tick locks (and the action above answers).
    f.mainForm()->BizTimer->stop();
    // 1000 ms of idle time is exactly the limit of 1 s. Calling the tick directly avoids waiting
    // for the timer, which was stopped so that it cannot tick in between.
    f.mainForm()->BizTimer->setIdleTime(-1000);
    f.mainForm()->wf_BizTimer();
    QVERIFY(locked);
    // The timer was stopped by hand above, so it can be active here only because unlocking started
    // it again.
    QVERIFY(f.mainForm()->BizTimer->isActive());
    QCOMPARE(gOnline, quint8(1));
    QVERIFY(fKDM->db->Connected());
    // The limit of one second stays in the settings, so a running timer could lock before the next
    // slot has registered its answer.
    f.mainForm()->BizTimer->stop();
    f.closeScreens();
}

void tst_IdleLock::locksAfterTheIdleTimeAndResumes()
{
    platform::InstallationConfig::instance().setValue(u"MainForm/IdleLockSeconds"_s, u"1"_s);
    TfLM0002 *main = f.mainForm();
    QVERIFY(fKDM->db->Connected());
    int locks = 0;
    bool timerStoppedWhileLocked = true;
    bool offline = true;
    // A named std::function can register itself again for the second lock. It captures locals by
    // reference, so the slot must not return while a lock screen may still call it.
    std::function<void(TfPasswdForm *)> answer = [&](TfPasswdForm *form) {
        ++locks;
        // Both flags are accumulated with &&, so a failure at either lock survives until the
        // checks at the end.
        timerStoppedWhileLocked = timerStoppedWhileLocked && !main->BizTimer->isActive();
        offline = offline && gOnline == 0 && !fKDM->db->Connected();
        if (locks == 1) {
            typeInto(form->PASSWD_1, kDemoPassword);
            click(form->BitBtn1);
            whenShown<TfPasswdForm>(answer); // the next hour without input locks again
        } else {
            click(form->BitBtn2); // "종료" ends the program
        }
    };
    whenShown<TfPasswdForm>(answer);
    main->BizTimer->setIdleTime(0);
    main->BizTimer->start();
    QTRY_COMPARE_WITH_TIMEOUT(locks, 1, 5000);
    // The second lock stops the timer again and may come between two polls, so a count above 1
    // also proves that the timer had restarted.
    QTRY_VERIFY_WITH_TIMEOUT(main->BizTimer->isActive() || locks > 1, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(locks, 2, 5000);
    QVERIFY(timerStoppedWhileLocked);
    QVERIFY(offline);
    QVERIFY(!main->BizTimer->isActive()); // ended at the lock screen
    QCOMPARE(f.messages().count(), 0);
}

QTEST_MAIN(tst_IdleLock)
#include "tst_idlelock.moc"
