/*
 * Checks the application-wide settings object gAppEnv: its edit defaults, its catalogue of menu
 * commands and the buttons made from them. A command is first added to the catalogue and then
 * placed on the tool bar by name and position. The last two tests share gAppEnv->MenuEnv, so what
 * one adds is still there for the next, and the test without a tool bar has to run before the one
 * that sets it.
 */
#include "framework/tcappenv.h"
#include "framework/tceditenv.h"
#include "framework/tcmenuenv.h"

#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

class tst_TCAppEnv : public QObject
{
    Q_OBJECT
private slots:
    void editSettings();
    void catalogue();
    void useMenuNeedsToolBar();
    void useAndUnuse();
};

void tst_TCAppEnv::editSettings()
{
    QVERIFY(gAppEnv); // exists before any start code
    const TCEditEnv &e = *gAppEnv->EditEnv;
    QVERIFY(e.EnterToTab);
    QCOMPARE(e.FocusColor, QColor(Qt::yellow));
    QCOMPARE(e.InvalidColor, QColor(255, 0, 0));
    QCOMPARE(e.PopKey, QKeySequence(Qt::Key_F1));
    QCOMPARE(GetEditDefaultColor(), e.DefaultColor);
    QCOMPARE(GetEditInvalidColor(), QColor(255, 0, 0));

    TCAppEnv *saved = gAppEnv;
    // Without the object the colour functions must still answer, with fixed white and red.
    gAppEnv = nullptr;
    QCOMPARE(GetEditDefaultColor(), QColor(255, 255, 255));
    QCOMPARE(GetEditInvalidColor(), QColor(255, 0, 0));
    gAppEnv = saved;
}

void tst_TCAppEnv::catalogue()
{
    // An environment of its own, so the count starts at 1 with the built-in separator and new
    // commands get the indexes 1 and 2.
    TCMenuEnv env;
    QCOMPARE(env.Count(), 1);
    QCOMPARE(env.menuAt(0)->MenuName, u"Separator"_s);
    QCOMPARE(env.menuAt(0)->menuStyle, tbsSeparator);
    QVERIFY(!env.menuAt(0)->alternative);
    QVERIFY(!env.menuAt(0)->MenuProc);
    QCOMPARE(env.addMenu(TCToolMenu::New({}, u"조회"_s, tbsButton, 3)), 1);
    QCOMPARE(env.addMenu(TCToolMenu::New({}, u"조회"_s, tbsCheck, 4)), 2);
    QCOMPARE(env.findMenu(u"조회"_s), env.menuAt(1)); // the first of that name
    QVERIFY(env.menuAt(1)->alternative);
    QVERIFY(!env.findMenu(u"없음"_s));
    QVERIFY(!env.menuAt(5));
}

void tst_TCAppEnv::useMenuNeedsToolBar()
{
    TCMenuEnv &env = *gAppEnv->MenuEnv;
    env.addMenu(TCToolMenu::New({}, u"저장"_s, tbsButton, 1));
    env.useMenu(u"저장"_s, 0);
    QCOMPARE(env.usedCount(), 0);
    QVERIFY(!env.findMenu(u"저장"_s)->used());
    env.unuseMenu(0); // nothing to remove, nothing happens
}

void tst_TCAppEnv::useAndUnuse()
{
    TCMenuEnv &env = *gAppEnv->MenuEnv;
    QToolBar bar;
    env.ToolBar = &bar;
    int runs = 0;
    env.addMenu(TCToolMenu::New([&](QObject *) { ++runs; }, u"인쇄"_s, tbsButton, 2));
    env.useMenu(u"인쇄"_s, 0);
    // Also placed at position 0, which pushes the print button to 1. The unknown name after it is
    // ignored, so the count is 2.
    env.useMenu(u"Separator"_s, 0);
    env.useMenu(u"없는 명령"_s, 0); // not in the catalogue
    QCOMPARE(env.usedCount(), 2);
    QCOMPARE(env.buttonAt(0)->width(), 8); // the separator went in front
    auto *print = qobject_cast<QToolButton *>(env.buttonAt(1));
    QVERIFY(print);
    QCOMPARE(print->property("imageIndex").toInt(), 2);
    print->click();
    QCOMPARE(runs, 1);
    QVERIFY(env.findMenu(u"인쇄"_s)->used());

    env.unuseMenu(1);
    QCOMPARE(env.usedCount(), 1);
    QVERIFY(!env.findMenu(u"인쇄"_s)->used());
    env.unuseMenu(7);
    QCOMPARE(env.usedCount(), 1);
    env.unuseMenu(0);
    // The bar is local and the environment outlives it, so the pointer must not remain.
    env.ToolBar = nullptr;
}

QTEST_MAIN(tst_TCAppEnv)
#include "tst_tcappenv.moc"
