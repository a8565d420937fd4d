// Every screen of the demo's menu as a user meets it on a screen of this run's
// size (one run at 1366 x 768, one at 1600 x 1000): the main form maximised,
// the screen opened from its program id as the menu opens it, searched where it
// has a search, then looked at: no text wider than its control, no controls
// over each other, nothing cut off. The pictures stay in the test's folder.

#include "framework/session.h"
#include "framework/tsuperform.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "statements/tfli0001.h"
#include "tests/support/commands.h"
#include "tests/support/layoutfaults.h"
#include "tests/support/screenfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_ScreenLayout : public QObject
{
    Q_OBJECT
    QTemporaryDir m_registry;
    ScreenFixture f;
    QString m_size;

    // What the user looks at: the screen's window in the main form, or its own.
    static QWidget *shownWindow(QWidget *screen)
    {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(screen->parentWidget()))
            return sub;
        return screen;
    }

    void verifyShown(QWidget *window, const QString &name)
    {
        QCoreApplication::processEvents();
        saveScreenshot(window->isWindow() ? window : f.mainForm(), name + u'_' + m_size);
        const QStringList faults = layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
    }

private slots:
    void initTestCase()
    {
        // A user of their own: no column sizes or choices saved by earlier runs.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_registry.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_registry.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_registry.path());
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        o.today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        // The demo's staff login (이수진, 전산팀).
        gUSERID = u"staff"_s;
        gUSERNM = u"이수진"_s;
        gUserClass = u"사원"_s;
        gDPTCDE = u"104"_s;
        gAgencyEmployee.clear();
        gLVLCDE.clear();
        const QSize size = QGuiApplication::primaryScreen()->size();
        m_size = u"%1x%2"_s.arg(size.width()).arg(size.height());
        f.mainForm()->showMaximized();
        QTRY_COMPARE(f.mainForm()->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    }
    void cleanup() { f.closeScreens(); }

    void menuScreen_data()
    {
        QTest::addColumn<QString>("id");
        QVERIFY(TestDatabase::exec(u"SET SESSION group_concat_max_len = 65536"_s));
        const QStringList ids =
            TestDatabase::scalar(u"SELECT GROUP_CONCAT(PROIDD ORDER BY DISSER SEPARATOR ',') FROM J130 "
                                 u"WHERE PROIDD <> 'GRP' AND USEGBN = 'Y'"_s)
                .split(u',', Qt::SkipEmptyParts);
        QVERIFY(!ids.isEmpty());
        for (const QString &id : ids)
            QTest::newRow(qPrintable(id)) << id;
    }
    void menuScreen()
    {
        QFETCH(QString, id);
        QWidget *screen = f.mainForm()->openProgram(id, {});
        QVERIFY2(screen, qPrintable(f.messages().count() == 0 ? QString() : f.messages().last().text));
        // The search as the user starts it: the bar's 조회, or the screen's own button.
        if (auto *form = qobject_cast<TSuperForm *>(screen); form && commandOffered(form, FindB))
            QVERIFY(clickCommand(form, FindB));
        else if (auto *links = qobject_cast<TfLI0001 *>(screen))
            QTest::mouseClick(links->cxButton1, Qt::LeftButton);
        // Still open: each row fails here until it is mended, then says so.
        if (id == u"LB5101"_s && m_size == u"1366x768"_s)
            QEXPECT_FAIL("", "the generation screen is 12 px wider than the window area at 1366 x 768",
                         Abort);
        if (id == u"LE5127"_s)
            QEXPECT_FAIL("", "the freight correction's second date is squeezed by a pixel", Abort);
        verifyShown(shownWindow(screen), id);
    }
};

QTEST_MAIN(tst_ScreenLayout)
#include "tst_screenlayout.moc"
