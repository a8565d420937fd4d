// The administration screens open from the menu by their program ids, each in
// one window, with their catalogue rows in the demo; the main form's SMS
// button admits staff and super users only.

#include "framework/session.h"
#include "shell/tflb7002.h"
#include "shell/tflm0002.h"
#include "tests/shell/loginfixture.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class tst_AdminMenu : public QObject
{
    Q_OBJECT
    ScreenFixture f;

private slots:
    // When this check fails, Qt Test skips the test functions, so none of them runs on a fixture
    // that was not set up.
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    // Qt Test calls this after each data row, also a failed one, so a screen opened for one id is
    // not left for the next.
    void cleanup() { f.closeScreens(); }

    void opensFromTheMenu_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::newRow("user master") << u"TE5002"_s << u"TfTE5002"_s << u"사용자마스터등록-[TE5002]"_s;
        QTest::newRow("branch employees") << u"GE5010"_s << u"TfGE5010"_s << u"지사사원마스터입력-[GE5010]"_s;
        QTest::newRow("branch business data")
            << u"GE5021"_s << u"TfGE5021"_s << u"지사별사업자정보등록-[GE5021]"_s;
        QTest::newRow("number blocks")
            << u"LE5013"_s << u"TfLE5013"_s << u"송장번호 관리마스터 등록-[LE5013]"_s;
        QTest::newRow("external blocks")
            << u"TI1010"_s << u"TfTI1010"_s << u"외부연계송장체번정보-[TI1010]"_s;
        QTest::newRow("login log") << u"LI0002"_s << u"TfLI0002"_s << u"로그 정보-[LI0002]"_s;
        // The caption is compared exactly, and this one has spaces around its hyphen where the
        // others have none.
        QTest::newRow("bulk SMS") << u"LB7002"_s << u"TfLB7002"_s << u"SMS 발송 프로그램 - [LB7002]"_s;
    }
    void opensFromTheMenu()
    {
        QFETCH(QString, id);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        // Exactly one row must be in use: a count of 0 means the id is absent or not marked Y, and
        // 2 means it is there twice.
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J130 WHERE USEGBN = 'Y' AND PROIDD = '"_s + id +
                                      u"'"_s),
                 u"1"_s);
        QWidget *screen = f.open<QWidget>(id);
        QVERIFY(screen);
        // metaObject is virtual, so the real class is named even through a QWidget pointer,
        // provided that class declares Q_OBJECT.
        QCOMPARE(QString::fromLatin1(screen->metaObject()->className()), className);
        QCOMPARE(screen->windowTitle(), caption);
        QCOMPARE(f.open<QWidget>(id), screen); // one window per screen
        QCOMPARE(f.messages().count(), 0);
    }

    void smsButtonIsForStaff_data()
    {
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<bool>("opens");
        QTest::newRow("employee") << u"사원"_s << true;
        QTest::newRow("super user") << u"슈퍼"_s << true;
        QTest::newRow("agency") << u"대리점"_s << false;
        QTest::newRow("customer") << u"거래처"_s << false;
    }
    void smsButtonIsForStaff()
    {
        QFETCH(QString, userClass);
        QFETCH(bool, opens);
        // Nothing in this class sets the value back. The menu test is declared earlier and so runs
        // before it changes.
        gUserClass = userClass;
        bool shown = false;
        if (opens) {
            // The handler has to be in place before the click, since a modal window can hold up
            // mouseClick until it closes. The reference to shown stays valid because the variable
            // outlives the click.
            LoginFixture::whenShown<TfLB7002>([&shown](TfLB7002 *s) {
                // A window that opens without being modal leaves shown false and fails the
                // comparison below.
                shown = s->isModal();
                QVERIFY(clickButton(s->RbButton1));
            });
        }
        QTest::mouseClick(f.mainForm()->tb_sms, Qt::LeftButton);
        QCOMPARE(shown, opens);
        // No handler was registered for a refused class, so shown is false from the start; the
        // refusal itself is read from the last message and its caption.
        if (!opens) {
            QCOMPARE(f.messages().last().text, u"사용권한이 없습니다."_s);
            QCOMPARE(f.messages().last().caption, f.mainForm()->windowTitle());
        }
    }
};

QTEST_MAIN(tst_AdminMenu)
#include "tst_adminmenu.moc"
