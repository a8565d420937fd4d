// A screen written in the short shape, tested through ScreenFixture: opened as
// the main form opens it, against the real database with the demo rows.

#include "framework/tcontrolbutton.h"
#include "framework/tcontroltoolbar.h"
#include "shell/tflm0002.h"
#include "tests/framework/tfts9001.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// One fixture serves all tests: it is set up once, each test opens a screen of its own, and
// cleanup closes the screens again. The checks for exactly one button on the bar rely on that.
class tst_ScreenFixture : public QObject
{
    Q_OBJECT
    ScreenFixture f;

private slots:
    // If this fails, Qt Test runs none of the tests, so they can take a working fixture for
    // granted.
    void initTestCase() { QVERIFY2(f.setUp(true), qPrintable(f.errorText())); }
    void cleanup() { f.closeScreens(); }

    void declarationGivesTheShape()
    {
        auto *s = f.open<TfTS9001>();
        QCOMPARE(s->objectName(), u"fTS9001"_s);
        QCOMPARE(s->screenId(), u"TS9001"_s);
        QCOMPARE(s->helpTopic(), u"IDH_TS9001"_s);
        QCOMPARE(s->windowTitle(), u"부서 조회-[TS9001]"_s);
        QCOMPARE(s->kcNavi.data(), s->CA);
        QCOMPARE(s->CA->VisibleButtons(), framework::StandardButtons);
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse); // wf_InitForm ran at show

        // Opened as the main form opens a screen: the active MDI child with its button.
        QCOMPARE(f.mainForm()->mdiArea()->activeSubWindow()->widget(), s);
        const auto &buttons = f.mainForm()->fConBar()->FControlCaptionList;
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), u"부서 조회"_s);
        QCOMPARE(QApplication::focusWidget(), s->DPTCDE_SA);
    }

    void findThroughTheBarAndF2_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("found") << u"104"_s << u"전산팀"_s << QString();
        QTest::newRow("no such code") << u"999"_s << QString() << u"자료가 없습니다."_s;
        // The quote must not widen the search: the whole text counts as a code that no department
        // has, so the answer is the same as for 999.
        QTest::newRow("quote in the code") << u"104' OR '1'='1"_s << QString() << u"자료가 없습니다."_s;
        QTest::newRow("empty") << QString() << QString() << u"부서코드를 입력하십시오."_s;
    }

    void findThroughTheBarAndF2()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, message);
        auto *s = f.open<TfTS9001>();
        QTest::keyClicks(s->DPTCDE_SA, code);
        QTest::keyClick(s->DPTCDE_SA, Qt::Key_F2);
        QCOMPARE(s->DPTNME_SA->text(), name);
        // Counted before the button is tried, because a search that finds nothing reports it again
        // the second time.
        QCOMPARE(f.messages().count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(f.messages().last().text, message);
            QCOMPARE(f.messages().last().owner.data(), s);
        }

        // The bar's button reaches the same hook.
        s->DPTNME_SA->clear();
        // The name was cleared just before, so a text left by F2 can't pass for the result of the
        // button. Only the row that finds a name tells the two apart.
        QTest::mouseClick(s->CA->button(FindB), Qt::LeftButton);
        QCOMPARE(s->DPTNME_SA->text(), name);
    }

    void helpKeyNamesTheTopic()
    {
        auto *s = f.open<TfTS9001>();
        QTest::keyClick(s->DPTCDE_SA, Qt::Key_F10); // no page ships for the test screen
        QCOMPARE(f.messages().count(), 1);
        QVERIFY(f.messages().last().text.contains(u"IDH_TS9001"_s));
    }

    void closeKeyFreesTheScreenAndItsButton()
    {
        // The pointer turns null when the screen is destroyed, which tells a freed screen from one
        // that is merely hidden.
        QPointer<TfTS9001> s = f.open<TfTS9001>();
        QTest::keyClick(s->DPTCDE_SA, Qt::Key_F9);
        // Deferred deletion happens only when its event is delivered. The test doesn't return to
        // the event loop before the checks, so it delivers the event itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s);
        QVERIFY(f.mainForm()->fConBar()->FControlCaptionList.isEmpty());
        QVERIFY(f.mainForm()->mdiArea()->subWindowList().isEmpty());
    }

    void screenshot()
    {
        auto *s = f.open<TfTS9001>();
        s->DPTCDE_SA->setText(u"10101"_s);
        QVERIFY(pressCommand(s, FindB));
        const QString path = f.screenshot(u"screenfixture"_s);
        QVERIFY(!path.isEmpty());
        // Loading the picture again proves that a readable image was written, not just that a path
        // came back.
        QVERIFY(!QImage(path).isNull());
    }
};

QTEST_MAIN(tst_ScreenFixture)
#include "tst_screenfixture.moc"
