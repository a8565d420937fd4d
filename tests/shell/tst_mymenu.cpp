// The user's own menu "나의 프로그램" in the program tree: read from the
// registry key MyMenu when the tree is built, edited through the tree's
// popup commands and drops, and written back after every change.

#include "loginfixture.h"
#include "programtree.h"

#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace LoginFixture;
using ProgramTree::nodeText;

namespace {

// Searches the whole tree for an exact caption and returns the first match outside the user's own
// menu, or null when there is none. A program in the menu has two nodes with the same caption, so
// a plain search could return either.
QTreeWidgetItem *catalogueNode(QTreeWidget *tree, const QString &caption)
{
    // The catalogue's node, not the own menu's copy.
    for (QTreeWidgetItem *n : tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive)) {
        QTreeWidgetItem *top = n;
        while (top->parent())
            top = top->parent();
        // The own menu is the first top-level item, so a match whose topmost ancestor is item 0 is
        // the menu's copy and is skipped.
        if (top != tree->topLevelItem(0))
            return n;
    }
    return nullptr;
}

// Reads slots M01 to M19 straight from the registry and skips empty ones instead of stopping
// there. A slot left behind after a gap therefore still shows up in a comparison, although the
// tree's own loading stops at the first gap.
QStringList storedMenu()
{
    TRegistry reg;
    reg.openKey(MyMenuKey);
    QStringList values;
    for (int i = 1; i < 20; ++i) {
        const QString v = reg.readString(u"M%1"_s.arg(i, 2, 10, QLatin1Char('0')));
        if (!v.isEmpty())
            values << u"M%1=%2"_s.arg(i, 2, 10, QLatin1Char('0')).arg(v);
    }
    return values;
}

// Replaces the stored menu with "name=value" strings. The key is deleted first so that slots of a
// longer, earlier menu do not survive. Each string is split at its first equals sign:
// "M01=메뉴그룹01,LE5401" writes the value "메뉴그룹01,LE5401" under M01.
void storeMenu(const QStringList &values)
{
    TRegistry reg;
    reg.deleteKey(MyMenuKey);
    reg.openKey(MyMenuKey);
    for (const QString &v : values)
        reg.writeString(v.section(u'=', 0, 0), v.section(u'=', 1));
}

} // namespace

class tst_MyMenu : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QTemporaryDir m_registryDir;

    TfLM0002 *main() { return f.mainForm(); }
    QTreeWidget *tree() { return f.mainForm()->TV; }
    // The item of the tree's menu (by its object name) chosen on the current node by right click and click.
    bool choose(const QString &item)
    {
        // The result tells whether the item could be chosen, not whether the command changed
        // anything. Commands expected to do nothing also return true, so callers check the menu or
        // the registry afterwards.
        QMenu *menu = f.mainForm()->PopMenu;
        return chooseFromContextMenu(tree(), tree()->currentIndex(), menu, menu->findChild<QAction *>(item));
    }
    QString menuText() { return nodeText(main()->myMenuNode()); }

private slots:
    void initTestCase();
    void init();
    void loadedFromTheRegistry_data();
    void loadedFromTheRegistry();
    void editedAndWrittenBack();
    void dropsOnlyIntoTheMenu();
    void deleteKeepsTheCatalogue();
};

void tst_MyMenu::initTestCase()
{
    // Comes before the form is set up and before anything here deletes or writes the menu key.
    QVERIFY(isolateRegistry(m_registryDir));
    QVERIFY2(f.setUp(false), qPrintable(f.errorText()));
    // Two groups, 10 and 90, have GRP as their PROIDD. The programs carry their group's number as
    // a prefix: 1010 and 1020 belong to 10, 9010 to 90.
    QVERIFY(fixtureSql(
        u"INSERT INTO J130 (PRONUM, PRONME, PROIDD, PRODSC, USEGBN, DISSER) VALUES "
        u"('10', '배송데이터', 'GRP', '', 'Y', 1), ('1010', '배송정보생성', 'LB5101', '', 'Y', 2), "
        u"('1020', '일일생성조회', 'LI5002', '', 'Y', 3), ('90', '시스템관리', 'GRP', '', 'Y', 4), "
        u"('9010', '공지사항', 'LE5401', '', 'Y', 5)"_s));
    // 1010 is left out, so LB5101 is the one program tester2 may not see.
    QVERIFY(fixtureSql(u"INSERT INTO J131 (USERID, PRDLVL) VALUES ('tester2', '10'), ('tester2', '1020'), "
                       u"('tester2', '90'), ('tester2', '9010')"_s));
}

// Runs before every test function and every data row, so each starts in the 슈퍼 class with no
// stored menu.
void tst_MyMenu::init()
{
    resetSession();
    gUserClass = u"슈퍼"_s;
    TRegistry().deleteKey(MyMenuKey);
}

void tst_MyMenu::loadedFromTheRegistry_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("lastTopNode");
    QTest::newRow("a granted program")
        << u"super"_s << QStringList{u"M01=LB5101"_s} << u"나의 프로그램[배송정보생성]"_s << u"시스템관리"_s;
    QTest::newRow("a program no longer granted")
        << u"tester2"_s << QStringList{u"M01=LB5101"_s} << u"나의 프로그램"_s << u"시스템관리"_s;
    // LB5101 is not granted to tester2 and drops out of the group, LI5002 stays in it, and LE5401
    // in the next slot becomes a direct entry.
    QTest::newRow("a group with its programs, those granted")
        << u"tester2"_s << QStringList{u"M01=메뉴그룹01,LB5101,LI5002"_s, u"M02=LE5401"_s}
        << u"나의 프로그램[메뉴그룹01[일일생성조회], 공지사항]"_s << u"시스템관리"_s;
    QTest::newRow("reading stops at the first gap")
        << u"super"_s << QStringList{u"M01=LB5101"_s, u"M03=LI5002"_s} << u"나의 프로그램[배송정보생성]"_s
        << u"시스템관리"_s;
    QTest::newRow("a group name is cut at a separator")
        << u"super"_s << QStringList{u"M01=즐겨-찾기,LE5401"_s} << u"나의 프로그램[즐겨[공지사항]]"_s
        << u"시스템관리"_s;
    // The third and fourth characters of GR12 are digits, as in LB5101, so no group is made. The
    // menu stays empty and 공지사항, the caption of LE5401, is expected as the last top-level node.
    QTest::newRow("a group name with digits third and fourth reads as a program")
        << u"super"_s << QStringList{u"M01=GR12,LE5401"_s} << u"나의 프로그램"_s << u"공지사항"_s;
}

void tst_MyMenu::loadedFromTheRegistry()
{
    QFETCH(QString, user);
    QFETCH(QStringList, stored);
    QFETCH(QString, menu);
    QFETCH(QString, lastTopNode);
    // User and class must be set before the tree is built, since the build decides which programs
    // are granted.
    if (user != u"super"_s) {
        gUserClass = u"사원"_s;
        gUSERID = user;
    }
    storeMenu(stored);
    QVERIFY(main()->wf_Make_TreeView());
    QCOMPARE(menuText(), menu);
    QCOMPARE(tree()->topLevelItem(tree()->topLevelItemCount() - 1)->text(0), lastTopNode);
    // A program entry shares its catalogue node's data.
    QTreeWidgetItem *root = main()->myMenuNode();
    for (int i = 0; i < root->childCount(); ++i) {
        const TNodeData *d = TfLM0002::nodeData(root->child(i));
        if (d->PROIDD != u"GRP"_s) {
            // Compares addresses, not contents: both nodes must point to the same record.
            QCOMPARE(d, TfLM0002::nodeData(catalogueNode(tree(), d->PRONME)));
            QCOMPARE(d->MYMENU, u"Y"_s);
        }
    }
}

// One continuous scenario: each step starts from the menu the previous one left, so the order
// matters.
void tst_MyMenu::editedAndWrittenBack()
{
    QVERIFY(main()->wf_Make_TreeView());
    // Adding a program, once.
    tree()->setCurrentItem(catalogueNode(tree(), u"배송정보생성"_s));
    QVERIFY(choose(u"mi_Add"_s));
    QVERIFY(choose(u"mi_Add"_s));
    QCOMPARE(storedMenu(), QStringList{u"M01=LB5101"_s});
    tree()->setCurrentItem(catalogueNode(tree(), u"배송데이터"_s)); // groups are not added
    QVERIFY(choose(u"mi_Add"_s));
    QCOMPARE(menuText(), u"나의 프로그램[배송정보생성]"_s);

    // A new group, named as typed.
    QVERIFY(choose(u"mi_Group"_s));
    // The group is already stored under its proposed name while the editor is still open.
    QCOMPARE(storedMenu(), (QStringList{u"M01=LB5101"_s, u"M02=메뉴그룹02"_s}));
    auto *editor = tree()->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), u"메뉴그룹02"_s);
    // Typing must replace the proposed name, not extend it.
    editor->selectAll();
    typeText(editor, u"자주 쓰는 화면"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit after the key
    QCOMPARE(storedMenu(), (QStringList{u"M01=LB5101"_s, u"M02=자주 쓰는 화면"_s}));

    // A program dropped on the group, one already in the menu refused.
    QTreeWidgetItem *group = main()->myMenuNode()->child(1);
    tree()->setCurrentItem(catalogueNode(tree(), u"일일생성조회"_s));
    // The current item is what gets dropped; the argument is the target.
    QVERIFY(main()->TVDragDrop(group));
    tree()->setCurrentItem(catalogueNode(tree(), u"배송정보생성"_s));
    // The program is a direct entry, not in this group, yet it is refused: a program may occur
    // only once in the whole menu.
    QVERIFY(!main()->TVDragDrop(group));
    QCOMPARE(storedMenu(), (QStringList{u"M01=LB5101"_s, u"M02=자주 쓰는 화면,LI5002"_s}));

    // Up and down among the siblings.
    tree()->setCurrentItem(group);
    // The group takes its programs along. Its position over the four commands goes from 2 to 1, 1,
    // 2 and 2.
    QVERIFY(choose(u"mi_Up"_s));
    QCOMPARE(storedMenu(), (QStringList{u"M01=자주 쓰는 화면,LI5002"_s, u"M02=LB5101"_s}));
    QVERIFY(choose(u"mi_Up"_s)); // already first
    QVERIFY(choose(u"mi_Down"_s));
    QVERIFY(choose(u"mi_Down"_s)); // already last
    QCOMPARE(storedMenu(), (QStringList{u"M01=LB5101"_s, u"M02=자주 쓰는 화면,LI5002"_s}));
    tree()->setCurrentItem(main()->myMenuNode());
    QVERIFY(choose(u"mi_Down"_s)); // the menu itself stays first
    QCOMPARE(tree()->topLevelItem(0), main()->myMenuNode());

    // The tree built again reads the same menu.
    const QString before = menuText();
    QVERIFY(main()->wf_Make_TreeView());
    QCOMPARE(menuText(), before);
    QCOMPARE(before, u"나의 프로그램[배송정보생성, 자주 쓰는 화면[일일생성조회]]"_s);

    // The reset empties it.
    QVERIFY(choose(u"N1"_s));
    QCOMPARE(menuText(), u"나의 프로그램"_s);
    QVERIFY(storedMenu().isEmpty());
}

void tst_MyMenu::dropsOnlyIntoTheMenu()
{
    storeMenu({u"M01=메뉴그룹01,LE5401"_s, u"M02=LB5101"_s});
    QVERIFY(main()->wf_Make_TreeView());
    QTreeWidgetItem *root = main()->myMenuNode();
    QTreeWidgetItem *group = root->child(0);
    QTreeWidgetItem *entry = root->child(1);
    QTreeWidgetItem *catalogue = catalogueNode(tree(), u"일일생성조회"_s);
    tree()->setCurrentItem(catalogue);
    QVERIFY(main()->TVDragOver(root));
    QVERIFY(main()->TVDragOver(group));
    QVERIFY(!main()->TVDragOver(group->child(0)));
    QVERIFY(!main()->TVDragOver(catalogueNode(tree(), u"배송데이터"_s)));
    // The drop refuses the target by itself, without a preceding drag-over.
    QVERIFY(!main()->TVDragDrop(catalogueNode(tree(), u"배송데이터"_s)));
    tree()->setCurrentItem(entry);
    QVERIFY(!main()->TVDragOver(entry)); // not onto itself
    QVERIFY(!main()->TVDragDrop(root));  // a direct entry dropped on the menu stays

    // A group's program dropped on the menu becomes a direct entry.
    tree()->setCurrentItem(group->child(0));
    QVERIFY(main()->TVDragDrop(root));
    QCOMPARE(menuText(), u"나의 프로그램[메뉴그룹01, 배송정보생성, 공지사항]"_s);
    // The moved program is appended at the end, and the emptied group keeps its slot with just its
    // name.
    QCOMPARE(storedMenu(), (QStringList{u"M01=메뉴그룹01"_s, u"M02=LB5101"_s, u"M03=LE5401"_s}));
    // A direct entry dropped on a group goes into it.
    tree()->setCurrentItem(root->child(2));
    QVERIFY(main()->TVDragDrop(root->child(0)));
    // M03 must be gone from the registry too, not only from the tree.
    QCOMPARE(storedMenu(), (QStringList{u"M01=메뉴그룹01,LE5401"_s, u"M02=LB5101"_s}));
}

void tst_MyMenu::deleteKeepsTheCatalogue()
{
    storeMenu({u"M01=메뉴그룹01,LE5401,LI5002"_s, u"M02=LB5101"_s});
    QVERIFY(main()->wf_Make_TreeView());
    QTreeWidgetItem *root = main()->myMenuNode();
    const int topNodes = tree()->topLevelItemCount();

    // The menu itself, a catalogue group and a catalogue program cannot be deleted. The last one
    // is also in the menu, and that copy must stay as well.
    for (QTreeWidgetItem *keep :
         {root, catalogueNode(tree(), u"배송데이터"_s), catalogueNode(tree(), u"배송정보생성"_s)}) {
        tree()->setCurrentItem(keep);
        QVERIFY(choose(u"mi_Del"_s));
    }
    QCOMPARE(tree()->topLevelItemCount(), topNodes);
    QVERIFY(catalogueNode(tree(), u"배송정보생성"_s));
    QCOMPARE(menuText(), u"나의 프로그램[메뉴그룹01[공지사항, 일일생성조회], 배송정보생성]"_s);

    tree()->setCurrentItem(root->child(0)->child(0)); // a group's program
    QVERIFY(choose(u"mi_Del"_s));
    tree()->setCurrentItem(root->child(1)); // a direct entry
    QVERIFY(choose(u"mi_Del"_s));
    QCOMPARE(menuText(), u"나의 프로그램[메뉴그룹01[일일생성조회]]"_s);
    QCOMPARE(storedMenu(), QStringList{u"M01=메뉴그룹01,LI5002"_s});
    tree()->setCurrentItem(root->child(0)); // the group with its programs
    QVERIFY(choose(u"mi_Del"_s));
    QCOMPARE(menuText(), u"나의 프로그램"_s);
    QVERIFY(storedMenu().isEmpty());
    // Menu entries share their data with the catalogue, so deleting them must leave the catalogue
    // nodes in place.
    QVERIFY(catalogueNode(tree(), u"배송정보생성"_s) && catalogueNode(tree(), u"일일생성조회"_s));
}

QTEST_MAIN(tst_MyMenu)
#include "tst_mymenu.moc"
