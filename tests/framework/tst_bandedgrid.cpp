// The banded grid on real widgets: its two-level header following the columns,
// double clicks mapped to record and column, the painted total row and the
// export of both header levels to a workbook.

#include "framework/areas/tkcpanel.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/bandedheader.h"
#include "framework/grid/gridmodel.h"
#include "platform/workbook/workbook.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/spreadsheettext.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using framework::grid::BandedGrid;

namespace {

// Builds a banded grid in a real window and checks its header geometry, its double clicks, its
// total row and its export. Host sets up window, panel and grid, and each test makes a Host of its
// own, so no widths, hidden bands or texts carry over between data rows. The Band values serve as
// band indices in addColumn, setBandVisible and bandRect, so they must keep the order of the
// addBand calls in Host. The export tests save a workbook, open it again and compare cells, and
// look into the stored file for merges and number formats.
enum Band { NoCaption, FareS, Ferry, Total };

// 행번 | 운임타입(S): 수량 금액 | 도선료: 수량 금액 | 합계: 수량 금액, and one column in no band.
struct Host
{
    Host()
    {
        window = std::make_unique<QWidget>();
        // Narrower than the shown columns, which add up to 40 + 3 * (50 + 70) = 400, so the grid
        // has something to scroll. Tests that need every column in view widen the window to 600.
        window->resize(300, 220);
        auto *layout = new QVBoxLayout(window.get());
        DG = new TkcPanel(window.get());
        DG->setObjectName(u"DG"_s);
        layout->addWidget(DG, 1);
        DG->init({.AreaMode = amDG, .AreaType = atGridOnly, .TableName = u"L999"_s});
        grid = new BandedGrid(DG);
        // The first band has no caption and takes index 0, which is NoCaption; the three captioned
        // ones follow as 1 to 3.
        grid->addBand({});
        grid->addBand(u"운임타입(S)"_s);
        grid->addBand(u"도선료"_s);
        grid->addBand(u"합계"_s);
        // Band -1 puts the column in no band, and it is not shown. It still takes column index 0,
        // so the first text of a record in fillRows belongs to it.
        grid->addColumn(-1, u"CUSCDE"_s, u"코드"_s);
        grid->addColumn(NoCaption, u"COLCNT"_s, u"행번"_s, 40, alCenter);
        grid->addColumn(FareS, u"ADDQTS"_s, u"수량"_s, 50);
        grid->addColumn(FareS, u"ADDAMS"_s, u"금액"_s, 70);
        grid->addColumn(Ferry, u"DOOQTY"_s, u"수량"_s, 50);
        grid->addColumn(Ferry, u"DOOAMT"_s, u"금액"_s, 70);
        grid->addColumn(Total, u"TOTQTY"_s, u"수량"_s, 50);
        grid->addColumn(Total, u"TOTAMT"_s, u"금액"_s, 70);
        // qFatal ends the program. A QVERIFY would merely return from the constructor and let the
        // test go on with a half-built grid.
        if (!grid->init(DG))
            qFatal("the banded grid refused its declaration");
        // The tests compare pixel positions, so the window has to be on screen and laid out before
        // they read any.
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
    }

    // The total row first, then two customers.
    void fillRows()
    {
        // The texts follow the order of the addColumn calls. The total row, record 0, holds the
        // sums of the other two: 4 + 3 = 7 and 10,000 + 7,500 = 17,500.
        const QList<QStringList> rows = {
            {u"합계"_s, u"3"_s, u"7"_s, u"17,500"_s, u"1"_s, u"3,000"_s, u"8"_s, u"20,500"_s},
            {u"C1"_s, u"1"_s, u"4"_s, u"10,000"_s, u"1"_s, u"3,000"_s, u"5"_s, u"13,000"_s},
            {u"C2"_s, u"2"_s, u"3"_s, u"7,500"_s, u"0"_s, u"0"_s, u"3"_s, u"7,500"_s}};
        grid->setRecordCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c)
                grid->setText(r, c, rows[r][c]);
        }
    }

    std::unique_ptr<QWidget> window;
    TkcPanel *DG = nullptr;
    BandedGrid *grid = nullptr;
};

QColor pixelAt(QWidget *w, QPoint p)
{
    // The point is in logical pixels while the grabbed image is in device pixels: at a ratio of 2
    // the point (4, 10) is read at (8, 20).
    return w->grab().toImage().pixelColor(p * w->devicePixelRatioF());
}

} // namespace

class TestBandedGrid : public QObject
{
    Q_OBJECT
private slots:
    void headerFollowsColumns_data();
    void headerFollowsColumns();
    void doubleClickGivesRecordAndColumn_data();
    void doubleClickGivesRecordAndColumn();
    void totalRowIsPainted();
    void exportWritesBothHeaderLevels();
    void exportWritesFiguresAsNumbers_data();
    void exportWritesFiguresAsNumbers();
};

void TestBandedGrid::headerFollowsColumns_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("shift"); // how far the 합계 band moves
    QTest::newRow("as declared") << 0 << 0;
    // The shifts come from the widths in Host. ADDQTS goes from 50 to 80, which moves 합계 by 30;
    // hiding 도선료 takes away 50 + 70 = 120, and hiding ADDAMS alone takes away 70.
    QTest::newRow("a column of an earlier band widened") << 1 << 30;
    QTest::newRow("scrolled to the right") << 2 << -40;
    QTest::newRow("an earlier band hidden") << 3 << -120;
    QTest::newRow("one column of an earlier band hidden") << 4 << -70;
}

void TestBandedGrid::headerFollowsColumns()
{
    QFETCH(int, action);
    QFETCH(int, shift);
    Host h;
    h.fillRows();
    auto *header = h.grid->bandedHeader();
    QCOMPARE(header->height(), 2 * header->levelHeight());
    // Read before the action, since the expected place is this one plus the shift.
    const int before = header->bandRect(Total).left();
    switch (action) {
    case 1:
        h.grid->setColumnWidth(h.grid->FindCi(u"ADDQTS"_s), 80);
        break;
    case 2:
        // A scroll bar cuts a value to its range; 400 pixels of columns in a 300 pixel window
        // leave more than the 40 asked for.
        h.grid->horizontalScrollBar()->setValue(40);
        break;
    case 3:
        h.grid->setBandVisible(Ferry, false);
        break;
    case 4:
        h.grid->setColumnVisible(h.grid->FindCi(u"ADDAMS"_s), false);
        break;
    default:
        break;
    }
    // Lets pending layout and scroll events run, so that header and cells are both read in their
    // final place.
    QApplication::processEvents();
    QCOMPARE(header->bandRect(Total).left(), before + shift);
    // Every band spans exactly its shown columns, as the cells below them lie.
    for (int band = 0; band < header->bandCount(); ++band) {
        // The two extremes also serve as a mark: a band without a shown column never lowers left,
        // and INT_MAX is tested for below.
        int left = INT_MAX, right = INT_MIN;
        for (int c = 0; c < h.grid->ColCount(); ++c) {
            if (h.grid->bandOf(c) != band || !h.grid->columnShown(c))
                continue;
            const int x = h.grid->columnViewportPosition(c);
            left = qMin(left, x);
            right = qMax(right, x + h.grid->columnWidth(c));
            const QRect caption = header->captionRect(c);
            QCOMPARE(caption.left(), x);
            QCOMPARE(caption.width(), h.grid->columnWidth(c));
            // A column of the captionless band has its caption start at the top; under a captioned
            // band it starts one level down.
            QCOMPARE(caption.top(), band == NoCaption ? 0 : header->levelHeight());
        }
        const QRect r = header->bandRect(band);
        // No rectangle is expected for the captionless band, nor for a band whose columns are all
        // hidden, as 도선료 is in action 3.
        if (band == NoCaption || left == INT_MAX) {
            QVERIFY2(r.isEmpty(), qPrintable(u"band %1"_s.arg(band)));
            continue;
        }
        QCOMPARE(r.left(), left);
        // QRect::right() is left + width - 1. 운임타입(S) as declared starts at 40 and is 120 wide, so
        // right() gives 159 and the columns end at 160.
        QCOMPARE(r.right() + 1, right);
    }
    QCOMPARE(h.grid->columnShown(h.grid->FindCi(u"CUSCDE"_s)), false);
    QCOMPARE(h.grid->columnShown(h.grid->FindCi(u"DOOQTY"_s)), action != 3);
}

void TestBandedGrid::doubleClickGivesRecordAndColumn_data()
{
    QTest::addColumn<QString>("clicked"); // the column under the pointer as declared
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("hideFerry");
    QTest::addColumn<QString>("expected"); // empty: no signal
    QTest::newRow("a count of a customer") << u"ADDQTS"_s << 1 << false << u"ADDQTS"_s;
    QTest::newRow("the total row") << u"TOTAMT"_s << 0 << false << u"TOTAMT"_s;
    // DOOQTY lies at 160 to 210. With 도선료 hidden, TOTQTY, also 50 wide, moves to that place, so
    // the same point now hits TOTQTY.
    QTest::newRow("where a hidden band's column was") << u"DOOQTY"_s << 2 << true << u"TOTQTY"_s;
    QTest::newRow("the empty row of an empty grid") << u"ADDQTS"_s << -1 << false << QString();
}

void TestBandedGrid::doubleClickGivesRecordAndColumn()
{
    QFETCH(QString, clicked);
    QFETCH(int, record);
    QFETCH(bool, hideFerry);
    QFETCH(QString, expected);
    Host h;
    h.window->resize(600, 220);
    h.fillRows();
    if (record < 0)
        h.grid->setRecordCount(0);
    // Record -1 stands for the emptied grid and cannot index the model, so the click is aimed at
    // row 0.
    const int row = qMax(0, record);
    const QModelIndex index = h.grid->model()->index(row, h.grid->FindCi(clicked));
    // Taken before the band is hidden: the click has to go where the column was, not where it
    // would be looked up afterwards.
    const QPoint at = h.grid->visualRect(index).center();
    if (hideFerry)
        h.grid->setBandVisible(Ferry, false);
    QApplication::processEvents();
    QSignalSpy spy(h.grid, &BandedGrid::cellDoubleClicked);
    // A user's double click begins with a press.
    QTest::mouseClick(h.grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(h.grid->viewport(), Qt::LeftButton, {}, at);
    if (expected.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), record);
    QCOMPARE(spy[0][1].toString(), expected);
    // Reading a text by column name and by column index must give the same cell.
    QCOMPARE(h.grid->text(record, expected), h.grid->text(record, h.grid->FindCi(expected)));
}

void TestBandedGrid::totalRowIsPainted()
{
    Host h;
    h.window->resize(600, 220);
    h.grid->setTotalRow(0);
    h.fillRows(); // a new search: the total row keeps its colour
    const auto colorOf = [&](int record, const QString &name) {
        return h.grid->model()->index(record, h.grid->FindCi(name)).data(framework::grid::CellColorRole);
    };
    // Runs over every column, the hidden CUSCDE included: the colour belongs to the whole record.
    for (int c = 0; c < h.grid->ColCount(); ++c)
        QCOMPARE(h.grid->model()->index(0, c).data(framework::grid::CellColorRole).value<TColor>(), clYellow);
    QVERIFY(!colorOf(1, u"TOTAMT"_s).isValid());
    // Painted as the user sees it: the left of a right-aligned amount, clear of its text.
    const QRect cell = h.grid->visualRect(h.grid->model()->index(0, h.grid->FindCi(u"DOOAMT"_s)));
    QCOMPARE(pixelAt(h.grid->viewport(), cell.topLeft() + QPoint(4, cell.height() / 2)), QColor(Qt::yellow));

    // A second call moves the total row. Record 0 has to lose its colour when record 2 gets the
    // new one.
    h.grid->setTotalRow(2, TColor(0x00C0DCC0));
    QVERIFY(!colorOf(0, u"TOTAMT"_s).isValid());
    QCOMPARE(colorOf(2, u"TOTAMT"_s).value<TColor>(), TColor(0x00C0DCC0));
}

void TestBandedGrid::exportWritesBothHeaderLevels()
{
    Host h;
    h.fillRows();
    h.grid->setTotalRow(0);
    h.grid->setBandVisible(Ferry, false);
    const QString path = scratchFolder() + u"/banded.xlsx"_s;
    // Starts at a value that is no progress, so the 100 below proves that the callback ran and
    // ended at the full count.
    int last = -1;
    const platform::Result<> saved = h.grid->saveAsXlsx(path, u"집계"_s, [&](int p) { last = p; });
    QVERIFY2(saved, qPrintable(saved.error()));
    QCOMPARE(last, 100);
    const workbook::ReadResult r = workbook::Workbook::open(path);
    QVERIFY(r);
    const workbook::Sheet &s = r.workbook->sheet(0);
    // Two header rows, then the three records. CUSCDE and the hidden 도선료 are left out, which
    // leaves five columns; a band caption stands in the first cell of its span and the other cell
    // is empty.
    const QList<QStringList> expected = {
        {u"행번"_s, u"운임타입(S)"_s, QString(), u"합계"_s, QString()},
        {QString(), u"수량"_s, u"금액"_s, u"수량"_s, u"금액"_s},
        {u"3"_s, u"7"_s, u"17,500"_s, u"8"_s, u"20,500"_s},
        {u"1"_s, u"4"_s, u"10,000"_s, u"5"_s, u"13,000"_s},
        {u"2"_s, u"3"_s, u"7,500"_s, u"3"_s, u"7,500"_s},
    };
    for (int row = 0; row < expected.size(); ++row) {
        // Reads one column more than the lists hold. QStringList::value gives an empty string past
        // the end, so the sixth column must be empty too.
        for (int col = 0; col < 6; ++col)
            QCOMPARE(s.text(row + 1, col + 1), expected[row].value(col));
    }
    // Two header rows and three records end at row 5, so row 6 must hold nothing.
    QCOMPARE(s.text(6, 1), QString());
    // The band captions are merged over their columns, the caption of a column without band over both rows.
    const QByteArray xml = xlsxPart(path, "xl/worksheets/sheet1.xml");
    QVERIFY(!xml.isEmpty());
    // The merges are matched as literal text in the sheet's XML, and the reference doubles as the
    // message when one is not found.
    for (const char *ref : {"A1:A2", "B1:C1", "D1:E1"})
        QVERIFY2(xml.contains(QByteArray("<mergeCell ref=\"").append(ref).append("\"/>")), ref);
}

void TestBandedGrid::exportWritesFiguresAsNumbers_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("type"); // workbook::CellType
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    using workbook::CellType;
    QTest::newRow("amount") << u"ADDAMS"_s << u"1,200"_s << int(CellType::Number) << 1200.0 << u"#,##0"_s;
    QTest::newRow("millions") << u"ADDAMS"_s << u"2,400,000"_s << int(CellType::Number) << 2400000.0
                              << u"#,##0"_s;
    QTest::newRow("negative") << u"ADDAMS"_s << u"-3,500"_s << int(CellType::Number) << -3500.0 << u"#,##0"_s;
    QTest::newRow("zero") << u"ADDAMS"_s << u"0"_s << int(CellType::Number) << 0.0 << u"#,##0"_s;
    // A percentage is stored as its fraction, 12.34% as 0.1234, and the percent format shows it as
    // before.
    QTest::newRow("rate") << u"TOTAMT"_s << u"12.34%"_s << int(CellType::Number) << 0.1234 << u"##0.00%"_s;
    QTest::newRow("rate zero") << u"TOTAMT"_s << u"0.00%"_s << int(CellType::Number) << 0.0 << u"##0.00%"_s;
    // An empty text gives an empty cell without a format, not a 0 that would count as a figure.
    QTest::newRow("empty figure") << u"ADDAMS"_s << QString() << int(CellType::Empty) << 0.0 << QString();
    // Text that does not read as a figure stays text, even in a column that has a number format.
    QTest::newRow("label in a figure column")
        << u"ADDAMS"_s << u"합계"_s << int(CellType::Text) << 0.0 << u"General"_s;
    // COLCNT gets no number format in the test, so its 3 is exported as text.
    QTest::newRow("text column") << u"COLCNT"_s << u"3"_s << int(CellType::Text) << 0.0 << u"General"_s;
}

// A sheet sums what the grid shows as figures: number cells in the grid's format.
void TestBandedGrid::exportWritesFiguresAsNumbers()
{
    QFETCH(QString, column);
    QFETCH(QString, shown);
    Host h;
    h.fillRows();
    h.grid->setNumberFormat(u"ADDAMS"_s, u"#,##0"_s);
    h.grid->setNumberFormat(u"TOTAMT"_s, u"##0.00%"_s);
    h.grid->setText(1, column, shown);
    const QString path = scratchFolder() + u"/figures.xlsx"_s;
    const platform::Result<> saved = h.grid->saveAsXlsx(path, u"집계"_s, {});
    QVERIFY2(saved, qPrintable(saved.error()));
    const workbook::ReadResult r = workbook::Workbook::open(path);
    QVERIFY2(r, qPrintable(r.error.message));
    // Shown columns from A: 행번, the two of 운임타입(S), of 도선료 and of 합계; record 1 on sheet row 4.
    const int sheetColumn =
        QStringList{u"COLCNT"_s, u"ADDQTS"_s, u"ADDAMS"_s, u"DOOQTY"_s, u"DOOAMT"_s, u"TOTQTY"_s, u"TOTAMT"_s}
            .indexOf(column) +
        1;
    const workbook::Cell &cell = r.workbook->sheet(0).cell(4, sheetColumn);
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(QString, format);
    QCOMPARE(int(cell.type()), type);
    // The value is compared for number cells alone; the 0.0 in the text and empty rows is a
    // filler.
    if (cell.type() == workbook::CellType::Number)
        QCOMPARE(cell.numberValue(), value);
    if (cell.type() == workbook::CellType::Text)
        QCOMPARE(cell.textValue(), shown);
    QCOMPARE(xlsxNumberFormat(path, 4, sheetColumn), format);
}

QTEST_MAIN(TestBandedGrid)
#include "tst_bandedgrid.moc"
