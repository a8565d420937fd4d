// A grid area declared at once: the area and its grid made, named and
// declared as the declaration says, the bar following the user into the grid,
// and an entry grid's end of a row reaching the screen's routine.

#include "framework/areas/tkcpanel.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/tkcnavigator.h"
#include "tests/support/gridtyping.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using framework::grid::GridAreaSpec;

namespace {

// Order counts: the tests address these columns by position, 0 for the row number, 1 for the code
// and 2 for the name, and also look the last one up by its field name.
TkcGridColAttrs columns()
{
    TkcGridColAttrs cols;
    // The row number, then a code and its name.
    cols.add({.Title = u"행번"_s,
              .Width = 36,
              .InputType = itAutoRowCount,
              .FieldName = u"COLCNT"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric});
    cols.add({.Title = u"부서코드"_s, .Width = 80, .FieldName = u"DPTCDE"_s, .Length = 10});
    cols.add({.Title = u"부서명"_s, .Width = 160, .FieldName = u"DPTNME"_s, .Length = 25});
    return cols;
}

// A window with a search edit above the area, so that the focus can enter the grid from outside.
struct Host
{
    // Everything made here is a child of the window, so the raw pointers stay valid as long as
    // window lives and need no delete of their own. The area is not laid out yet; a test that
    // shows the window adds it to the layout first.
    Host()
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 240);
        layout = new QVBoxLayout(window.get());
        bar = new TkcNavigator(window.get());
        outside = new QLineEdit(window.get());
        layout->addWidget(outside);
    }
    void show()
    {
        // Exposure is awaited because the clicks and key presses that follow need a window that is
        // on screen.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    std::unique_ptr<QWidget> window;
    QVBoxLayout *layout = nullptr;
    TkcNavigator *bar = nullptr;
    QLineEdit *outside = nullptr;
    TkcPanel *master = nullptr;
};

} // namespace

class tst_GridArea : public QObject
{
    Q_OBJECT
private slots:
    void declaresAreaAndGrid_data();
    void declaresAreaAndGrid();
    void barFollowsIntoTheGrid();
    void endOfRowReachesTheScreen();
    void bandedGridIsNamedInItsArea();
};

void tst_GridArea::declaresAreaAndGrid_data()
{
    QTest::addColumn<QString>("areaName");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modeIndex");
    QTest::addColumn<QString>("gridName");
    QTest::addColumn<int>("gridType");
    QTest::addColumn<int>("entryType");
    QTest::addColumn<bool>("withMaster");
    QTest::newRow("defaults") << u"DG"_s << int(amDG) << 0 << u"grd"_s << int(gtEntry) << int(etInARec)
                              << false;
    QTest::newRow("named detail list")
        << u"DDG"_s << int(amDDG) << 3 << u"grd2"_s << int(gtListBox) << int(etNone) << true;
    QTest::newRow("master grid") << u"MG"_s << int(amMG) << 1 << u"grd"_s << int(gtInquiry) << int(etNone)
                                 << false;
}

void tst_GridArea::declaresAreaAndGrid()
{
    QFETCH(QString, areaName);
    QFETCH(int, mode);
    QFETCH(int, modeIndex);
    QFETCH(QString, gridName);
    QFETCH(int, gridType);
    QFETCH(int, entryType);
    QFETCH(bool, withMaster);
    Host host;
    TkcPanel *master = nullptr;
    // The master is a panel in the same window, initialised before the detail area refers to it.
    // Rows without one pass null, and the area must then report a null MasterArea.
    if (withMaster) {
        master = new TkcPanel(host.window.get());
        master->init({.AreaMode = amMR, .Navigator = host.bar, .TableName = u"I100"_s});
    }
    GridAreaSpec spec{.mode = TAreaMode(mode),
                      .modeIndex = modeIndex,
                      .navigator = host.bar,
                      .master = master,
                      .table = u"I102"_s,
                      .grid = {.GridType = TGridType(gridType), .EntryType = TEntryType(entryType)}};
    // The names are set only where the row differs from the spec's defaults, so a row with the
    // default names leaves the spec untouched. Either way the spec holds the row's names from here
    // on.
    if (areaName != spec.name)
        spec.name = areaName;
    if (gridName != spec.gridName)
        spec.gridName = gridName;
    TkcPanel *area = nullptr;
    TktGrid *grid = nullptr;
    QVERIFY(framework::grid::addGridArea(area, grid, host.window.get(), spec, columns()));

    QCOMPARE(area->objectName(), areaName);
    QCOMPARE(area->parentWidget(), host.window.get());
    const TkcAreaAttr &a = area->getAreaAttr();
    QCOMPARE(int(a.AreaMode), mode);
    QCOMPARE(a.AreaType, atGridOnly);
    QCOMPARE(a.AreaModeIndex, modeIndex);
    QCOMPARE(a.Navigator, host.bar);
    QCOMPARE(a.MasterArea, static_cast<QWidget *>(master));
    QCOMPARE(area->GetTableName(), u"I102"_s);

    QCOMPARE(grid->objectName(), gridName);
    QCOMPARE(grid->parentWidget(), area);
    QCOMPARE(grid->getGridAttr().ParentArea, area);
    QCOMPARE(int(grid->getGridAttr().GridType), gridType);
    QCOMPARE(int(grid->getGridAttr().EntryType), entryType);
    QCOMPARE(grid->gridColAttrs().count(), 3);
    QCOMPARE(grid->FindCi(u"DPTNME"_s), 2);
    QCOMPARE(grid->gridColAttrs().itemAt(1)->Title, u"부서코드"_s);
    // The spec sets no endRowEdit, so the grid must have no handler installed.
    QVERIFY(!grid->OnEndRowEdit);
}

void tst_GridArea::barFollowsIntoTheGrid()
{
    Host host;
    TkcPanel *area = nullptr;
    TktGrid *grid = nullptr;
    QVERIFY(framework::grid::addGridArea(area, grid, host.window.get(),
                                         {.mode = amDDG, .navigator = host.bar, .followsEnter = true},
                                         columns()));
    host.layout->addWidget(area, 1);
    host.show();
    // Focus starts in the edit and the bar in another mode, so finding amDDG at the end shows that
    // entering the grid changed it.
    host.outside->setFocus();
    host.bar->SetCurAreaMode(amSA);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 1)).center());
    // Focus moves through the event loop, hence the retry. It may land on the grid or on an editor
    // inside it, and both count.
    QTRY_VERIFY(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(host.bar->GetCurAreaMode(), amDDG);
}

void tst_GridArea::endOfRowReachesTheScreen()
{
    Host host;
    TkcPanel *area = nullptr;
    TktGrid *grid = nullptr;
    QList<int> ended;
    // The handler captures ended and refuse by reference, so changing refuse later changes the
    // answer of the handler already installed in the grid.
    bool refuse = true;
    QVERIFY(framework::grid::addGridArea(area, grid, host.window.get(),
                                         {.navigator = host.bar,
                                          .table = u"I102"_s,
                                          .endRowEdit =
                                              [&](int DataRow, bool &Cancel) {
                                                  ended << DataRow;
                                                  Cancel = refuse;
                                              }},
                                         columns()));
    host.layout->addWidget(area, 1);
    host.show();
    focusCell(grid, 1, 1);
    typeInCell(grid, u"100"_s);
    // Return and the first Down together must ask the handler just once, with data row 1: ended
    // holds a single entry after both keys.
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Down);
    // Refused: the cursor stays on the row.
    QCOMPARE(ended, QList<int>{1});
    QCOMPARE(grid->CurrentDataRow(), 1);
    // With the refusal lifted, the next Down asks again for row 1, hence {1, 1}, and this time the
    // cursor moves on to row 2.
    refuse = false;
    pressKey(Qt::Key_Down);
    QCOMPARE(ended, (QList<int>{1, 1}));
    QCOMPARE(grid->CurrentDataRow(), 2);
}

void tst_GridArea::bandedGridIsNamedInItsArea()
{
    Host host;
    TkcPanel *area = nullptr;
    framework::grid::BandedGrid *grid = nullptr;
    // The banded grid is built in steps: first the area with its named grid, then bands and
    // columns, then init with the area. The spec gives no area name, and the area comes out as DG.
    framework::grid::addBandedGridArea(area, grid, host.window.get(),
                                       {.navigator = host.bar,
                                        .table = u"L111"_s,
                                        .gridName = u"cxGrid1BandedTableView1"_s,
                                        .followsEnter = true});
    // The column is placed in the band that addBand returns, so the band has to exist before its
    // column.
    grid->addColumn(grid->addBand({}), u"COLCNT"_s, u"행번"_s, 60, alCenter);
    QVERIFY(grid->init(area));
    QCOMPARE(area->objectName(), u"DG"_s);
    QCOMPARE(area->getAreaAttr().AreaType, atGridOnly);
    QCOMPARE(area->GetTableName(), u"L111"_s);
    QCOMPARE(grid->objectName(), u"cxGrid1BandedTableView1"_s);
    QCOMPARE(grid->parentWidget(), area);
}

// Widgets need a QApplication, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(tst_GridArea)
#include "tst_gridarea.moc"
