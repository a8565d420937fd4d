// The main form: the program tree from the catalogue and the user's grants,
// opening screens by program id in single windows with their window-bar
// buttons, the quick waybill search with its day's history file, the status
// bar and what the form does after the login.

#include "loginfixture.h"
#include "programtree.h"

#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/tcontrolbutton.h"
#include "framework/tcontroltoolbar.h"
#include "framework/trackingscreen.h"
#include "shell/tbiztimer.h"
#include "shell/tfaddupdate2.h"
#include "shell/tfkdm.h"
#include "shell/tfle5401.h"
#include "shell/tflm0002.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/typetext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace LoginFixture;
using ProgramTree::nodeText;
using ProgramTree::treeText;

// A built screen of the test's own catalogue.
class TfTS9101 : public TSuperForm
{
    Q_OBJECT
public:
    TfTS9101() : TSuperForm(u"TS9101"_s, u"테스트화면"_s)
    {
        CA = addNavigator(framework::InquiryButtons);
        CA->setObjectName(u"CA1"_s); // a name of its own: the opener finds the bar through the form
    }
    TkcNavigator *CA = nullptr;
};
// Runs during static initialisation, so the class name resolves from the first test on. TfLI5126
// below has no such line: quickSearchWithoutTrackingScreen needs it absent, and later tests add it
// themselves.
static const bool registered = framework::formclasses::add<TfTS9101>(u"TfTS9101"_s);

// Stands in for the tracking screen, which a later part of the program brings.
class TfLI5126 : public TSuperForm, public framework::TrackingScreen
{
    Q_OBJECT
    Q_INTERFACES(framework::TrackingScreen)
public:
    TfLI5126() : TSuperForm(u"LI5126"_s, u"배송추적 조회"_s)
    {
        addNavigator(framework::InquiryButtons);
        DUNCDE_SA = new QLineEdit(this);
        body()->addWidget(DUNCDE_SA);
    }
    // The quick search ends up here through the TrackingScreen interface. The last call passes the
    // number back to the main form, which is how a searched number reaches the box's list and the
    // day's history file.
    void displayWaybill(const QString &duncde) override
    {
        DUNCDE_SA->setText(duncde);
        ++displayed;
        framework::mainForm()->wf_AddDuncde(duncde);
    }
    QLineEdit *waybillField() const override { return DUNCDE_SA; }
    QLineEdit *DUNCDE_SA = nullptr;
    // Counts the calls of displayWaybill, so a test can tell a window that was only brought
    // forward from one that was filled again.
    int displayed = 0;
};

namespace {

// Searches all levels for the exact caption and returns the first match, or null when there is
// none, because value(0) of an empty list is a null pointer. Callers use the result unchecked, so
// the caption must be in the tree they have just built.
QTreeWidgetItem *findNode(QTreeWidget *tree, const QString &caption)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// The test's catalogue: levels, display order against the captions' order,
// an entry out of use, a parent that comes later, an odd tree number.
const char *const kCatalogue = R"(
INSERT INTO J130 (PRONUM, PRONME, PROIDD, PRODSC, USEGBN, DISSER) VALUES
  ('10', '기초', 'GRP', '', 'Y', 1),
  ('1020', '출력', 'LR5127', '', 'Y', 2),
  ('1010', '거래처등록', 'LE5020', '', 'Y', 3),
  ('101010', '셋째', 'LB5201', '', 'Y', 4),
  ('20', '조회', 'GRP', '', 'Y', 5),
  ('2010', '배송추적', 'LI5126', '', 'Y', 6),
  ('2020', '쓰지않음', 'LI5130', '', 'N', 7),
  ('3010', '앞선자식', 'LI5131', '', 'Y', 8),
  ('30', '현황', 'GRP', '', 'Y', 9),
  ('301010', '손자', 'LI5135', '', 'Y', 10),
  ('305', '홀수', 'LI5133', '', 'Y', 11),
  ('40', '관리', 'GRP', '', 'Y', 12),
  ('4010', '공지사항', 'LE5401', '', 'Y', 13),
  ('4020', '테스트화면', 'TS9101W', '', 'Y', 14)
)";

} // namespace

// The slots run in the order of their declaration and share one main form, one database and one
// home folder. init() resets the session and the settings for each test, but registered classes,
// catalogue rows, the number list and history files carry over to the next.
class tst_MainForm : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Both folders live as long as the test object. Files written under the home folder therefore
    // outlast a single test, and a test that needs a day's history file to be absent removes it
    // itself.
    QTemporaryDir m_registryDir;
    QTemporaryDir m_home;

    TfLM0002 *main() { return f.mainForm(); }
    void setCatalogue();
    void restoreDemoCatalogue();
    void setUser(const QString &userClass, const QString &userId);
    void doubleClick(QTreeWidgetItem *node);
    void typeWaybillNumber(const QString &number);
    void quickSearch(const QString &number);
    QStringList buttonCaptions();

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainFormAfterLogin(); // first: the demo catalogue and grants
    void treeFromCatalogue_data();
    void treeFromCatalogue();
    void userWithoutGrantsKeepsTheTree();
    void treeIcons();
    void doubleClickOpensEachScreenOnce();
    void programIdCutToEightCharacters();
    // Must stay before the two tests that register TfLI5126: a registration lasts for the rest of
    // the process, and this test begins by checking that there is none.
    void quickSearchWithoutTrackingScreen();
    void quickSearchOneWindowPerNumber();
    void listScreensOpenTrackingPerClick();
    void historyFile();
    void historyFileFailuresAreIgnored();
    void statusBar_data();
    void statusBar();
    void newestNoticeOnce();
    void smallScreenHidesTheTree();
};

void tst_MainForm::initTestCase()
{
    // Comes before the fixture's set-up, so settings read while the main form is being built
    // already come from the test's registry folder.
    QVERIFY(isolateRegistry(m_registryDir));
    QVERIFY(m_home.isValid());
    QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
    // The home folder's pictures: the tree's icons, the command bars'.
    const QDir res(QDir(TestDatabase::sourceDir()).filePath(u"home/_Res"_s));
    // QFile::copy creates no folders, so the target has to exist before the loop.
    QVERIFY(QDir(m_home.path()).mkpath(u"_Res"_s));
    // With an empty source folder the loop below would do nothing and pass; this check makes
    // missing pictures fail here instead of in the icon test.
    QVERIFY(!res.entryList(QDir::Files).isEmpty());
    for (const QString &name : res.entryList(QDir::Files))
        QVERIFY(QFile::copy(res.filePath(name), QDir(m_home.path()).filePath(u"_Res/"_s + name)));
}

void tst_MainForm::init()
{
    resetSession();
    resetRegistry();
    // The home folder is kept twice, in the session's global and in the registry. Both are set to
    // the same path; historyFileFailuresAreIgnored later changes only the registry's.
    gHomeDir = m_home.path();
    TRegistry reg;
    reg.openKey(SettingsKey);
    reg.writeString(u"HomeDir"_s, m_home.path());
    // The demo's newest post is number 3, so with 999 stored it counts as seen. Otherwise every
    // test that calls startSession, such as statusBar, would get the popup as well.
    reg.writeString(u"UpdateVer"_s, u"999"_s); // no urgent notice unless a test asks
    // The expected trees show the own menu's node without children, so entries stored under this
    // key have to go first.
    reg.deleteKey(MyMenuKey);
    if (!fKDM->db->Connected())
        QVERIFY(fKDM->db->Connect());
}

// Leaves no window behind for the next test, since many tests count the open screens and the
// window-bar buttons from zero.
void tst_MainForm::cleanup()
{
    f.closeScreens();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Tfaddupdate2 *>(w))
            w->close();
    }
    // Windows that delete themselves on closing do so by a posted event, and no event loop runs
    // between tests. Sending the deferred deletions here makes them happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Replaces all programs and grants. The user tester1 gets group 10 with 1010, then 2010 and 4010
// without their groups, and 2020, which is out of use; the user nobody gets no row. A failing
// QVERIFY in a helper like this one returns only from the helper: the test is marked as failed,
// but its next lines still run.
void tst_MainForm::setCatalogue()
{
    QVERIFY(fixtureSql(u"DELETE FROM J131"_s));
    QVERIFY(fixtureSql(u"DELETE FROM J130"_s));
    QVERIFY(fixtureSql(QString::fromUtf8(kCatalogue)));
    QVERIFY(fixtureSql(u"INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('tester1', '10', '기초'), "
                       u"('tester1', '1010', '거래처등록'), ('tester1', '2010', '배송추적'), "
                       u"('tester1', '2020', '쓰지않음'), ('tester1', '4010', '공지사항')"_s));
}

// The tests that call setCatalogue do not put the demo rows back, so mainFormAfterLogin calls this
// itself instead of relying on what the tables hold.
void tst_MainForm::restoreDemoCatalogue()
{
    QVERIFY(fixtureSql(u"DELETE FROM J131"_s));
    QVERIFY(fixtureSql(u"DELETE FROM J130"_s));
    const QDir demo(QDir(TestDatabase::sourceDir()).filePath(u"db/demo"_s));
    QVERIFY(TestDatabase::execFile(demo.filePath(u"50_program_tree.sql"_s)));
    QVERIFY(TestDatabase::execFile(demo.filePath(u"51_program_grants.sql"_s)));
}

// Sets the session's user directly, without a login. It has to come before wf_Make_TreeView, whose
// result depends on the user's class and grants.
void tst_MainForm::setUser(const QString &userClass, const QString &userId)
{
    gUserClass = userClass;
    gUSERID = userId;
}

void tst_MainForm::doubleClick(QTreeWidgetItem *node)
{
    QTreeWidget *tree = main()->TV;
    // visualItemRect answers in viewport coordinates, so the node must be scrolled into view
    // before the clicks can hit it. For the same reason the clicks go to the viewport and not to
    // the tree itself.
    tree->scrollToItem(node);
    // A user's double click: the first press selects, the second opens.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    QCoreApplication::processEvents();
}

// Gives the captions in the order of the bar's own list, which is the order of opening: a screen
// closed and opened again moves to the end.
QStringList tst_MainForm::buttonCaptions()
{
    QStringList captions;
    // as_const keeps the range-for from detaching, that is copying, the implicitly shared list of
    // the form.
    for (TControlButton *b : std::as_const(main()->fConBar()->FControlCaptionList))
        captions << b->text();
    return captions;
}

void tst_MainForm::mainFormAfterLogin()
{
    restoreDemoCatalogue();
    TRegistry reg;
    reg.openKey(SettingsKey);
    // Undoes the 999 that init() stored. With no number on record the newest demo post counts as
    // unseen.
    reg.deleteValue(u"UpdateVer"_s); // the newest post pops up
    reg.closeKey();

    // Has to be set up before runLogin, which returns only when the login is over; the lambda
    // fills in the dialog while that call is still running.
    whenShown<TfLogin>([](TfLogin *login) {
        typeLogin(login, u"staff"_s, kDemoPassword);
        click(login->btLogin);
    });
    QVERIFY(main()->runLogin(defaultCommandLine()));
    QElapsedTimer clock;
    // Starts after the login, so the typing into the dialog does not count towards the two seconds
    // allowed below.
    clock.start();
    main()->showMaximized();
    main()->startSession();
    QCoreApplication::processEvents();
    const qint64 ms = clock.elapsed();
    qInfo("main form ready %lld ms after the login", ms);
    QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));

    // The demo user's programs, the notice board as the first screen.
    QCOMPARE(
        treeText(main()->TV),
        u"나의 프로그램 | 기초정보관리[기초정보관리, 송화인타이틀변경등록, 거래처마스터입력, 거래처 운임설정 "
        u"조회, 배송권역 조회, 엑셀레이아웃타입등록, 주문서매칭마스터 등록] | 배송데이터관리[배송정보생성, "
        u"일자별 생성및 집하조회] | "
        u"배송조회[배송추적 조회, 다중검색 조회, 배송데이터 조회, 배송데이타상세조회, 주문데이타 상세 조회, "
        u"C/S 진행내역 조회, 미배송데이터조회, 미배송사유/잔류 조회, 일별 집하스캔 누락 조회, "
        u"반품픽업진행조회, 운임별 신용출고집하 조회, 사원별 정산자료 조회] | "
        u"운송장/스캔관리[수기 운송장 등록, 미등록 운송장 등록, 반송/착지변경 등록, 수기송장 권역 등록, "
        u"배송 완료 등록, 반품완료등록, 반품 입고스캔등록, 화물정보수정입력, "
        u"터미널 잔류 현황 조회, 터미널 상하차조회, 스캔정보 등록, 간선 상하차  등록] | "
        u"배송율통계[일자별 배송률 조회, 지사별 배송률 조회, 거래처별 배송률 조회, 사원별 배송률 조회, "
        u"지사별 반품집하율 조회, 일자별 반품집하율 조회, 거래처 일별 배송률 조회, 익일배송 거래처별 배송률 "
        u"조회, 반품배송완료] | "
        u"출고/집하현황[지점별 출고 조회, 배송구역별 출고 조회, 지점별 배송사원출고 조회, 거래처별 출고 현황 "
        u"조회, 거래처 운임별 출고 조회, 일별거래처집하내역서조회, 특판일별집하내역서조회, "
        u"일별집하내역서조회, "
        u"거래처별집하내역서조회, 일별내역서조회, 일별내역서상세조회, 일별집하내역서상세조회, "
        u"edi연계정보] | 정산관리[박스타입별 정산 상세내역조회, 월정산서내역서 조회, "
        u"지급기타비용 등록, 본사청구기타비용 등록, 임의반품정산등록, "
        u"월별 집화/영업수수료등록] | 사고/클레임관리[사고접수] | 시스템관리[공지사항, "
        u"사용자등록, "
        u"암호엔코더, 부서마스터입력, 사원 등록, 달력 생성, 휴일 등록, 사용자마스터등록, 지사사원마스터입력, "
        u"지사별사업자정보등록, 송장번호 관리마스터 등록, 외부연계송장체번정보, 로그 정보, SMS 발송 프로그램]"_s);
    // Nothing has been double-clicked yet: the one open screen is the notice board that
    // startSession opens by itself.
    QCOMPARE(main()->openScreens().size(), 1);
    auto *board = qobject_cast<TfLE5401 *>(main()->openScreens().first());
    QVERIFY(board);
    QCOMPARE(board->windowTitle(), u"공지사항-[LE5401]"_s);
    QCOMPARE(buttonCaptions(), QStringList{u"공지사항"_s});
    QCOMPARE(board->grd4->TextArrayRows(), 3);
    QCOMPARE(main()->KStPanels[0]->text(), u"Ver 1.01"_s);
    QCOMPARE(main()->KStPanels[1]->text(), u"전산팀"_s);
    QCOMPARE(main()->KStPanels[2]->text(), u"이수진/이수진"_s);
    QCOMPARE(main()->KStPanels[3]->text(), u"대표사번: 22600002"_s);
    QVERIFY(main()->BizTimer && main()->BizTimer->isActive());
    QCOMPARE(main()->BizTimer->interval(), 1000);

    Tfaddupdate2 *popup = nullptr;
    // topLevelWidgets also lists hidden windows, so the popup has to be visible to count.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<Tfaddupdate2 *>(w); p && p->isVisible())
            popup = p;
    }
    QVERIFY(popup);
    QVERIFY(popup->cxMemo1->toPlainText().startsWith(u"시스템 점검 안내 (5월 20일 02:00~04:00)\n"_s));
    // Ticking the box stores the number of the post shown, here 3, which keeps it from popping up
    // at the next start.
    QVERIFY(clickButton(popup->chkbox1));
    QCOMPARE(registryValue(u"UpdateVer"_s), u"3"_s);
}

void tst_MainForm::treeFromCatalogue_data()
{
    QTest::addColumn<QString>("userClass");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("tree");
    // A program hangs under the entry whose number is its own without the last two digits, if that
    // entry is already in the tree. 101010 goes under 1010 and that under 10. 3010 comes in
    // display order before 30, so it stands at the top, yet takes 301010 as its child. 305 would
    // need an entry 3 and stays at the top too. 1020 precedes 1010 because its display order is 2
    // against 3, and 2020 is out of use.
    QTest::newRow("super user: every program in use, without grants")
        << u"슈퍼"_s << u"nobody"_s
        << u"나의 프로그램 | 기초[출력, 거래처등록[셋째]] | 조회[배송추적] | 앞선자식[손자] | 현황 | 홀수 | "
           u"관리[공지사항, 테스트화면]"_s;
    // 1010 finds its granted group 10. 2010 and 4010 are granted without 20 and 40, so they move
    // to the top level. 2020 is granted but out of use and stays away.
    QTest::newRow("granted programs only; one without its group's grant at the top")
        << u"사원"_s << u"tester1"_s << u"나의 프로그램 | 기초[거래처등록] | 배송추적 | 공지사항"_s;
    QTest::newRow("a customer user by the same grants")
        << u"거래처"_s << u"tester1"_s << u"나의 프로그램 | 기초[거래처등록] | 배송추적 | 공지사항"_s;
}

void tst_MainForm::treeFromCatalogue()
{
    QFETCH(QString, userClass);
    QFETCH(QString, userId);
    QFETCH(QString, tree);
    setCatalogue();
    setUser(userClass, userId);
    QVERIFY(main()->wf_Make_TreeView());
    QCOMPARE(treeText(main()->TV), tree);
    // The own menu first, expanded and selected.
    QTreeWidgetItem *first = main()->TV->topLevelItem(0);
    QCOMPARE(first, main()->myMenuNode());
    QVERIFY(first->isExpanded());
    QCOMPARE(main()->TV->currentItem(), first);
    // This caption is in the expected tree of each row, so the check of the node's data holds for
    // all three users.
    const TNodeData *d = TfLM0002::nodeData(findNode(main()->TV, u"거래처등록"_s));
    QVERIFY(d);
    QCOMPARE(d->NODCDE, u"1010"_s);
    QCOMPARE(d->PROIDD, u"LE5020"_s);
    QCOMPARE(d->USECHK, u"Y"_s);
}

void tst_MainForm::userWithoutGrantsKeepsTheTree()
{
    setCatalogue();
    setUser(u"슈퍼"_s, u"nobody"_s);
    // Builds a full tree first, so that there is something to keep. For the user without grants
    // the call still returns true but leaves the old nodes standing instead of clearing them.
    QVERIFY(main()->wf_Make_TreeView());
    const QString before = treeText(main()->TV);
    setUser(u"사원"_s, u"nobody"_s);
    QVERIFY(main()->wf_Make_TreeView());
    QCOMPARE(treeText(main()->TV), before);

    // At the start the tree is empty and stays so, without the own menu.
    TfLM0002 fresh;
    // The session's user is still the one without grants. A new form has no earlier tree to keep,
    // so the same call leaves it empty.
    QVERIFY(fresh.wf_Make_TreeView());
    QCOMPARE(fresh.TV->topLevelItemCount(), 0);
    QVERIFY(!fresh.myMenuNode());
}

void tst_MainForm::treeIcons()
{
    setCatalogue();
    setUser(u"슈퍼"_s, u"nobody"_s);
    main()->wf_Make_TreeView();
    // Two picture numbers per node. In these rows the groups and the own menu have two different
    // ones, 0 and 2, while programs have the same one twice: 6 for the LR id, 4 for LE, 8 for LB
    // and 21 for both LI ids, whatever their level.
    const QList<std::pair<QString, std::pair<int, int>>> expected{
        {u"기초"_s, {0, 2}},  {u"출력"_s, {6, 6}},       {u"거래처등록"_s, {4, 4}},
        {u"셋째"_s, {8, 8}},  {u"배송추적"_s, {21, 21}}, {u"나의 프로그램"_s, {0, 2}},
        {u"홀수"_s, {21, 21}}};
    for (const auto &[caption, images] : expected)
        QCOMPARE(TfLM0002::nodeImages(findNode(main()->TV, caption)), images);
}

void tst_MainForm::doubleClickOpensEachScreenOnce()
{
    setCatalogue();
    setUser(u"슈퍼"_s, u"nobody"_s);
    main()->wf_Make_TreeView();
    QTreeWidget *tree = main()->TV;
    tree->expandAll();

    // The message count is followed through the whole test: 0 after the group, 1 after the program
    // not built, 3 after the print program, which brings that message and the printer hint, and
    // still 3 after the screens that do open.
    doubleClick(findNode(tree, u"관리"_s)); // a group opens nothing
    QCOMPARE(main()->openScreens().size(), 0);
    QCOMPARE(f.messages().count(), 0);

    doubleClick(findNode(tree, u"거래처등록"_s)); // not built yet
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"_s);
    QCOMPARE(f.messages().last().kind, dkInformation);
    QCOMPARE(f.messages().last().caption, u"파벡스배송시스템"_s);
    QCOMPARE(main()->openScreens().size(), 0);
    // A failed opening must leave no trace: no window, no button and no text in the status bar.
    QCOMPARE(main()->fConBar()->FControlCaptionList.size(), 0);
    QVERIFY(main()->KStBar->findChild<QLabel *>(u"StatusText"_s)->text().isEmpty());

    doubleClick(findNode(tree, u"출력"_s)); // a print program: the printer hint follows
    QCOMPARE(f.messages().count(), 3);
    QCOMPARE(f.messages().last().text,
             u"출력 프로그램인 경우...\r프린터가 올바로 설치되었는지 확인하세요."_s);

    // The second round double-clicks programs that are already open, so it must bring their
    // windows forward and add neither a window nor a button.
    for (int i = 0; i < 2; ++i) {
        doubleClick(findNode(tree, u"공지사항"_s));
        doubleClick(findNode(tree, u"테스트화면"_s));
    }
    QCOMPARE(f.messages().count(), 3);
    const QList<QWidget *> open = main()->openScreens();
    QCOMPARE(open.size(), 2);
    QCOMPARE(open.at(0)->windowTitle(), u"공지사항-[LE5401]"_s);
    QCOMPARE(open.at(1)->windowTitle(), u"테스트화면-[TS9101W]"_s);
    QCOMPARE(buttonCaptions(), (QStringList{u"공지사항"_s, u"테스트화면"_s}));
    QCOMPARE(main()->mdiArea()->activeSubWindow()->widget(), open.at(1));
    // The menu's colour for the command bar.
    TkcNavigator *bar = qobject_cast<TSuperForm *>(open.at(1))->kcNavi;
    // The style may give Window and Button the same colour by default, and then the comparison
    // below would pass with nothing set. This check asks for a brush that was really assigned.
    QVERIFY(bar->palette().isBrushSet(QPalette::Active, QPalette::Window));
    QCOMPARE(bar->palette().color(QPalette::Window), bar->palette().color(QPalette::Button));

    // Closing a screen takes its button; the next opening makes a new window.
    open.at(0)->close();
    // The closed window is deleted by a posted event; without this line the button list could
    // still be the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(buttonCaptions(), QStringList{u"테스트화면"_s});
    doubleClick(findNode(tree, u"공지사항"_s));
    QCOMPARE(main()->openScreens().size(), 2);
    QCOMPARE(buttonCaptions(), (QStringList{u"테스트화면"_s, u"공지사항"_s}));
}

void tst_MainForm::programIdCutToEightCharacters()
{
    // "TS9101W" opens the class TfTS9101, and its window is the one of TS9101.
    QWidget *viaMenu = main()->openProgram(u"TS9101W"_s, u"메뉴"_s);
    QVERIFY(qobject_cast<TfTS9101 *>(viaMenu));
    QCOMPARE(framework::screenHint(viaMenu), u"TS9101W"_s);
    QCOMPARE(f.open(u"TS9101"_s), viaMenu);
    QCOMPARE(f.open<TfTS9101>(u"TS9101"_s), viaMenu);
    QCOMPARE(main()->openScreens().size(), 1);
    QCOMPARE(buttonCaptions(), QStringList{u"메뉴"_s});

    // A screen opened by class counts by its own id.
    f.closeScreens();
    auto *byClass = f.open<TfTS9101>();
    QCOMPARE(f.open(u"TS9101"_s), byClass);
    QCOMPARE(main()->openScreens().size(), 1);

    // No class is registered for this id, so the result is null and the user gets the message.
    QVERIFY(!f.open(u"LE9999"_s));
    QCOMPARE(f.messages().last().text, u"개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"_s);
}

// Clicks into 운송장번호 and types the number over what it holds, each key
// into the focus widget as the keyboard sends it.
void tst_MainForm::typeWaybillNumber(const QString &number)
{
    QLineEdit *edit = main()->EdtDuncde->lineEdit();
    main()->activateWindow();
    // A widget has the keyboard focus only in the active window, so the click must wait until the
    // form is active.
    QVERIFY(QTest::qWaitForWindowActive(main()));
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTRY_VERIFY(main()->EdtDuncde->hasFocus());
    // A combo box's line edit hands its focus on to the box, so the keys go to the widget that
    // really has the focus and not to edit.
    QWidget *focus = QApplication::focusWidget();
    // Selects the old text, so the first key typed replaces it. An empty number types no key,
    // which is why that case needs Delete to clear the box.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    if (number.isEmpty())
        QTest::keyClick(focus, Qt::Key_Delete);
    typeText(focus, number);
    QCOMPARE(main()->EdtDuncde->currentText(), number);
}

// Types the number and presses Enter.
void tst_MainForm::quickSearch(const QString &number)
{
    typeWaybillNumber(number);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void tst_MainForm::quickSearchWithoutTrackingScreen()
{
    QVERIFY(!framework::formclasses::isRegistered(u"TfLI5126"_s));
    quickSearch(u"123456789012"_s);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"_s);
    QCOMPARE(main()->openScreens().size(), 0);
    // The number joins the list only when a tracking screen displays it, so a search that opens
    // none leaves the list empty.
    QCOMPARE(main()->EdtDuncde->count(), 0);

    // An empty box searches nothing.
    quickSearch(QString());
    QCOMPARE(f.messages().count(), 1);

    // The tool buttons of programs not built yet say so too.
    QVERIFY(clickButton(main()->tb_postfind));
    QCOMPARE(f.messages().count(), 2);
    QCOMPARE(f.messages().last().text, u"개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"_s);
    QVERIFY(clickButton(main()->tb_help));
    QCOMPARE(f.messages().last().text, u"개발중 입니다.\r"_s);
    QVERIFY(clickButton(main()->tb_board));
    QVERIFY(qobject_cast<TfLE5401 *>(main()->openScreens().value(0)));
}

void tst_MainForm::quickSearchOneWindowPerNumber()
{
    QVERIFY(framework::formclasses::add<TfLI5126>(u"TfLI5126"_s));
    QDate today(2026, 5, 13);
    // Fixes the form's day and with it the file name, which carries that day as yyyyMMdd between
    // DORH and .tmp.
    main()->historyDate = [&today] { return today; };
    const QString file = QDir(m_home.path()).filePath(u"temp/DORH20260513.tmp"_s);
    QFile::remove(file);
    // Loading after the file is gone empties the list, so the counts below start from zero.
    main()->wf_LoadDuncde();
    // Returns the window in front after the search, or null if that is some other screen. This
    // tells both a new window and one brought forward.
    auto search = [this](const QString &number) {
        quickSearch(number);
        return qobject_cast<TfLI5126 *>(main()->mdiArea()->activeSubWindow()->widget());
    };
    TfLI5126 *first = search(u"111122223333"_s);
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), u"배송추적조회-[LI5126]111122223333"_s);
    // The hint is the program id followed by the number. It differs for each waybill, which lets
    // the form find the window of a number already searched.
    QCOMPARE(framework::screenHint(first), u"LI5126111122223333"_s);
    QCOMPARE(first->DUNCDE_SA->text(), u"111122223333"_s);
    // The whole number is selected, so the next one typed in the screen replaces it.
    QCOMPARE(first->DUNCDE_SA->selectedText(), u"111122223333"_s);
    QCOMPARE(first->displayed, 1);
    TfLI5126 *second = search(u"444455556666"_s);
    QVERIFY(second && second != first);
    QCOMPARE(search(u"111122223333"_s), first); // brought forward, not shown again
    QCOMPARE(first->displayed, 1);
    QCOMPARE(main()->openScreens().size(), 2);
    QCOMPARE(buttonCaptions(), (QStringList{u"배송추적조회"_s, u"배송추적조회"_s}));
    QCOMPARE(f.messages().count(), 0);
    // The list has the newest number first, the file below the oldest first. Searching the first
    // number again neither moved it to the top nor wrote it a second time.
    QCOMPARE(main()->EdtDuncde->itemText(0), u"444455556666"_s);
    QCOMPARE(main()->EdtDuncde->itemText(1), u"111122223333"_s);
    QCOMPARE(main()->EdtDuncde->count(), 2);
    QFile history(file);
    QVERIFY(history.open(QIODevice::ReadOnly));
    QCOMPARE(history.readAll(), QByteArray("111122223333\r\n444455556666\r\n"));
    main()->historyDate = [] { return QDate::currentDate(); };

    // The button beside the box has no action: only Enter searches.
    auto *find = main()->findChild<QPushButton *>(u"btnFind"_s);
    QVERIFY(find && find->isVisible());
    typeWaybillNumber(u"777700001111"_s);
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(main()->EdtDuncde->currentText(), u"777700001111"_s);
    QCOMPARE(main()->openScreens().size(), 2);
    QCOMPARE(main()->EdtDuncde->count(), 2);
    QCOMPARE(f.messages().count(), 0);

    // The menu's tracking program finds the open tracking window (both keys cut to TfLI5126).
    QCOMPARE(main()->openProgram(u"LI5126"_s, u"배송추적"_s), second);
    QCOMPARE(main()->openScreens().size(), 2);

    // Choosing an entry of the list by the keyboard only fills the box: the
    // Enter that picks it searches nothing.
    QComboBox *box = main()->EdtDuncde;
    // Empties the box, so that the text checked below can only come from the entry picked.
    typeWaybillNumber(QString());
    // Alt+Down opens the list. From then on the focus widget is asked for anew for each key,
    // because the open list takes the keyboard. End goes to the last entry, the oldest number.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(box->view()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), u"111122223333"_s);
    QCOMPARE(main()->openScreens().size(), 2);
    QCOMPARE(main()->mdiArea()->activeSubWindow()->widget(), second);
    QCOMPARE(box->count(), 2);
}

void tst_MainForm::listScreensOpenTrackingPerClick()
{
    // The previous test has already registered the class in a full run; when this test runs alone,
    // it must do so itself.
    if (!framework::formclasses::isRegistered(u"TfLI5126"_s))
        QVERIFY(framework::formclasses::add<TfLI5126>(u"TfLI5126"_s));
    auto *list = f.open<TfTS9101>();
    // Unlike the quick search, a list screen gets a new window for each call, even for the same
    // number, and the title carries no number.
    QWidget *a = main()->openTracking(u"777788889999"_s, list);
    QWidget *b = main()->openTracking(u"777788889999"_s, list);
    QVERIFY(a && b && a != b);
    QCOMPARE(a->windowTitle(), u"배송추적 조회-[LI5126]"_s);
    QCOMPARE(main()->openScreens().size(), 3);
    // A QPointer turns null when its object is deleted, so the check below proves that closing the
    // list screen destroyed both tracking windows and did not just hide them.
    QPointer<QWidget> pa = a, pb = b;
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pa && !pb);
    QCOMPARE(main()->openScreens().size(), 0);
    QCOMPARE(main()->fConBar()->FControlCaptionList.size(), 0);
}

void tst_MainForm::historyFile()
{
    QDate today(2026, 5, 14);
    // Captured by reference, so changing today further down moves the form's day without setting
    // the function again.
    main()->historyDate = [&today] { return today; };
    // The form outlives the single tests. Loading a day that has no file clears the numbers
    // earlier tests left in the box.
    main()->wf_LoadDuncde();
    const QString file = QDir(m_home.path()).filePath(u"temp/DORH20260514.tmp"_s);
    QFile::remove(file);
    QDir(m_home.path()).rmdir(u"temp"_s);

    // Numbers 100000000001 to 100000000052. They exceed the range of a 32-bit int, hence the LL.
    for (int i = 1; i <= 52; ++i)
        main()->wf_AddDuncde(QString::number(100000000000LL + i));
    main()->wf_AddDuncde(u"100000000052"_s); // listed: neither list nor file change
    QComboBox *box = main()->EdtDuncde;
    // Adding keeps at most 51 entries in the box, while the file is only appended to: after 52
    // numbers the first has left the list but is still the first line of the file.
    QCOMPARE(box->count(), 51);
    QCOMPARE(box->itemText(0), u"100000000052"_s);
    QCOMPARE(box->itemText(50), u"100000000002"_s); // the 52nd took the oldest shown
    QFile f1(file);
    QVERIFY(f1.open(QIODevice::ReadOnly));
    const QByteArray content = f1.readAll();
    f1.close();
    QCOMPARE(content.count("\r\n"), 52);
    QVERIFY(content.startsWith("100000000001\r\n100000000002\r\n"));
    QVERIFY(content.endsWith("100000000052\r\n"));

    // After midnight the next number goes to the new day's file; the list keeps the earlier ones.
    today = today.addDays(1);
    main()->wf_AddDuncde(u"200000000001"_s);
    // The list stays at its limit: the new number pushed out 100000000002.
    QCOMPARE(box->count(), 51);
    QFile f2(QDir(m_home.path()).filePath(u"temp/DORH20260515.tmp"_s));
    QVERIFY(f2.open(QIODevice::ReadOnly));
    QCOMPARE(f2.readAll(), QByteArray("200000000001\r\n"));

    // Loading takes every line, the last one first.
    today = QDate(2026, 5, 14);
    main()->wf_LoadDuncde();
    // The limit of 51 holds for adding only. Loading brings back all 52 lines, including the
    // number that had dropped out of the list.
    QCOMPARE(box->count(), 52);
    QCOMPARE(box->itemText(0), u"100000000052"_s);
    QCOMPARE(box->itemText(51), u"100000000001"_s);
    // A combo box makes the first item put into an empty list its current one, so this checks that
    // the text is blank after loading and no old number stands ready to be searched.
    QVERIFY(box->currentText().isEmpty());
    main()->historyDate = [] { return QDate::currentDate(); };
}

void tst_MainForm::historyFileFailuresAreIgnored()
{
    main()->wf_LoadDuncde();
    // Loading may find a history file of the current day, so the test counts from what is there.
    const int before = main()->EdtDuncde->count();
    // A home folder that is a file: no temp folder can be made there.
    const QString blocker = QDir(m_home.path()).filePath(u"notafolder"_s);
    QFile b(blocker);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.close();
    // Each round stores an unusable home folder in the registry and then adds a number. init()
    // writes the right folder back before the next test.
    for (const QString &home : {QString(), blocker}) {
        TRegistry reg;
        reg.openKey(SettingsKey);
        reg.writeString(u"HomeDir"_s, home);
        reg.closeKey();
        // The list's size makes each text new: with 0 entries they are X0 and then X1. A repeated
        // text would be ignored as already listed, and the count below would fall short.
        main()->wf_AddDuncde(u"X"_s + QString::number(main()->EdtDuncde->count()));
    }
    // Both numbers are in the list although neither could be written to a file, and the user saw
    // no message.
    QCOMPARE(main()->EdtDuncde->count(), before + 2);
    QCOMPARE(f.messages().count(), 0);
    main()->wf_LoadDuncde(); // nothing to load
    QCOMPARE(main()->EdtDuncde->count(), 0);
}

void tst_MainForm::statusBar_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QStringList>("panels");
    QTest::newRow("customer user: the customer's name")
        << u"customer"_s << QStringList{u"한빛상사"_s, u"/한빛상사"_s, QString()};
    QTest::newRow("staff user: the department")
        << u"staff"_s << QStringList{u"전산팀"_s, u"이수진/이수진"_s, u"대표사번: 22600002"_s};
}

void tst_MainForm::statusBar()
{
    QFETCH(QString, login);
    QFETCH(QStringList, panels);
    // The dialog appears only later, inside runLogin, so the lambda takes a copy of the login
    // name.
    whenShown<TfLogin>([login](TfLogin *dlg) {
        typeLogin(dlg, login, kDemoPassword);
        click(dlg->btLogin);
    });
    QVERIFY(main()->runLogin(defaultCommandLine()));
    main()->startSession();
    // The expected texts begin with the second panel; the first holds the version, which does not
    // depend on the user.
    QCOMPARE(main()->KStPanels[1]->text(), panels.at(0));
    QCOMPARE(main()->KStPanels[2]->text(), panels.at(1));
    QCOMPARE(main()->KStPanels[3]->text(), panels.at(2));
    const QDate d = QDate::currentDate();
    QCOMPARE(main()->KStPanels[4]->text(), d.toString(u"yyyy 년MM 월dd 일"_s));
    // alignment() also returns the vertical flags, so they are masked out before the comparison.
    QCOMPARE(main()->KStPanels[4]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void tst_MainForm::newestNoticeOnce()
{
    setUser(u"사원"_s, u"staff"_s);
    gSABUNN = u"22600002"_s;
    auto popups = [] {
        QList<Tfaddupdate2 *> shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *p = qobject_cast<Tfaddupdate2 *>(w); p && p->isVisible())
                shown << p;
        }
        return shown;
    };
    QVERIFY(fixtureSql(u"INSERT INTO S105 (BBSSER, SABUNN, USRTTL, CONTXT, REGDAT) VALUES "
                       u"(1234, '22600002', '긴급', '첫 줄\r\n둘째 줄', '20260514')"_s));
    TRegistry reg;
    reg.openKey(SettingsKey);
    // Replaces the 999 from init(), which would not let the new post show.
    reg.writeString(u"UpdateVer"_s, QString());
    reg.closeKey();
    main()->startSession();
    QCOMPARE(popups().size(), 1);
    Tfaddupdate2 *popup = popups().first();
    // The memo holds the title, a line break and then the text. The CR LF stored in the table
    // comes back as a single line feed, as toPlainText separates lines that way.
    QCOMPARE(popup->cxMemo1->toPlainText(), u"긴급\n첫 줄\n둘째 줄"_s);
    QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    // Only the box closes it.
    QTest::keyClick(popup, Qt::Key_Escape);
    popup->close();
    QCOMPARE(popups().size(), 1);
    QVERIFY(clickButton(popup->chkbox1));
    // The popup deletes itself on closing, again by a posted event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(registryValue(u"UpdateVer"_s), u"1234"_s); // plain digits, no separator
    QCOMPARE(popups().size(), 0);
    // The notice board is the first window, whichever screens were open.
    QCOMPARE(qobject_cast<TfLE5401 *>(main()->openScreens().value(0)) != nullptr, true);

    main()->startSession(); // the stored number keeps the post away
    QCOMPARE(popups().size(), 0);
    // A newer post shows again.
    QVERIFY(fixtureSql(u"INSERT INTO S105 (BBSSER, SABUNN, USRTTL, CONTXT, REGDAT) VALUES "
                       u"(1235, '22600002', '새 공지', '내용', '20260515')"_s));
    main()->startSession();
    QCOMPARE(popups().size(), 1);
    QVERIFY(clickButton(popups().first()->chkbox1));
    QCOMPARE(registryValue(u"UpdateVer"_s), u"1235"_s);
    // Removes both posts, since the tables outlast this test and mainFormAfterLogin expects three
    // posts with number 3 as the newest.
    QVERIFY(fixtureSql(u"DELETE FROM S105 WHERE BBSSER IN (1234, 1235)"_s));
}

void tst_MainForm::smallScreenHidesTheTree()
{
    QList<QScreen *> screens = QGuiApplication::screens();
    // The run's screens come from screens-wide.json; without them the check would prove nothing.
    QVERIFY2(screens.size() >= 2 && screens.at(1)->geometry().width() <= 800,
             "no small screen: run under ctest, which loads tests/support/screens-wide.json");
    QVERIFY(main()->TR->isVisible());
    // The first test left the form maximised; it has to be a normal window before it can be moved
    // to another screen.
    main()->showNormal();
    main()->windowHandle()->setScreen(screens.at(1));
    main()->move(screens.at(1)->geometry().topLeft());
    // The move takes effect through window events, so the check repeats until the form reports the
    // new screen.
    QTRY_COMPARE(main()->screen(), screens.at(1));
    // The tree is hidden when a screen is opened, not when the form moves, so the test has to open
    // one.
    f.open<TfTS9101>();
    QVERIFY(!main()->TR->isVisible());
    main()->windowHandle()->setScreen(screens.at(0));
    main()->move(0, 0);
    // Shows the tree again and has the form back on the first screen, so that the shared form is
    // left as it was found.
    main()->TR->show();
}

// Supplies main(), which creates the QApplication and runs the slots. The moc include after it is
// needed because the Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
