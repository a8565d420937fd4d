/*
 * Builds two sample reports, a scan history and a return list, and checks them at two levels: the
 * page layout as data and the PDF made from it. The builders describe bands with heights and paint
 * callbacks; paginate() turns these into placed bands whose order, height and row numbers are
 * compared. Tests that look at the drawing write the report to a scratch file and read its text
 * and pixels back. The last tests cover the names of saved files, a folder that can't be created
 * and the command line handed to the viewer.
 */
#include "framework/fonts.h"
#include "framework/report/bandpainter.h"
#include "framework/report/code128.h"
#include "framework/report/report.h"
#include "framework/report/reportfile.h"
#include "framework/session.h"
#include "tests/support/pdfpages.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace framework::report;

namespace {

// A waybill history: a page header of 439 units, scan rows of 25 and a
// footer that closes the scan table at the foot of the page, on a body of
// 1040 units.
constexpr double kBodyUnits = 1040;
constexpr double kHeader = 439;
constexpr double kRow = 25;
// 601 units remain under the header and 24 rows take 600, so exactly this one unit is left for the
// footer on a full page. A larger minimum would no longer fit under 24 rows, and the expected row
// counts below would change.
constexpr double kFooterMin = 1;
constexpr double kClosingRule = 11; // above the foot of the footer
const QString kWaybill = u"123456789012"_s;
// In units from the top left of the header band. The header starts at the top of the body, so the
// barcode test can use the same numbers as body coordinates.
const QRectF kBarcodeRect(400, 250, 300, 70);

// Row 0 gives 스캔001. The padding to three digits keeps one label from being part of another, as
// 스캔1 would be of 스캔10; the searches in the page text depend on that for up to 999 rows.
QString scanText(int row)
{
    return u"스캔%1"_s.arg(row + 1, 3, 10, QChar(u'0'));
}

Report historyReport(int scans)
{
    Report r;
    // Makes the body 1040 units high whatever its size in mm: with a body of 277 mm a unit is
    // about 0.266 mm. The heights and coordinates below are in these units.
    r.setUnit(r.bodySize().height() / kBodyUnits);
    r.setTitle(u"운송장히스토리 상세내역서"_s);
    r.setPageHeader(
        {.height = kHeader, .paint = [](BandPainter &p, const BandContext &) {
             QFont title = framework::fonts::bold(framework::fonts::report(18));
             title.setUnderline(true);
             p.setFont(title);
             p.text({0, 0, p.width(), 60}, u"운송장히스토리 상세내역서"_s, Qt::AlignCenter);
             p.setFont(framework::fonts::report(9));
             p.text({0, 70, p.width(), 20}, u"출력일시: 2024-05-01:13:04"_s, Qt::AlignRight);
             p.box({0, 100, p.width(), 280});
             const QStringList captions{u"운송장번호"_s, u"운임구분"_s, u"집하구분"_s, u"배송현황"_s};
             const QStringList values{kWaybill, u"신용"_s, u"일반"_s, u"배송완료"_s};
             for (int i = 0; i < captions.size(); ++i) {
                 // Gives 110, 140, 170 and 200, so the sender line at 230 continues the same
                 // spacing.
                 const double y = 110 + i * 30;
                 p.text({10, y, 120, 25}, captions[i]);
                 p.text({140, y, 300, 25}, values[i]);
             }
             p.text({10, 230, 120, 25}, u"송화인"_s);
             p.text({140, 230, 400, 25}, u"홍길동 서울특별시 강남구 테헤란로 1"_s);
             // Two units a module: the 101 modules of this waybill take 202 of the 300 units in
             // the rectangle.
             p.barcode128(kBarcodeRect, kWaybill, 2);
             p.text({kBarcodeRect.left(), 325, 300, 25}, kWaybill);
             p.setFont(framework::fonts::bold(framework::fonts::report(11)));
             p.text({0, 385, p.width(), 25}, u"스캔 조회"_s, Qt::AlignCenter);
             p.setFont(framework::fonts::report(9));
             p.text({10, 414, 150, 25}, u"처리일시"_s);
             p.text({200, 414, 150, 25}, u"배송구분"_s);
             p.line({0, kHeader}, {p.width(), kHeader});
         }});
    r.setDetail(
        scans,
        {.height = kRow, .paint = [](BandPainter &p, const BandContext &c) {
             // The minute wraps after 59 to stay a valid time: row 61 prints 10:01 again. Rows are
             // therefore told apart by their scan label, not by their time.
             p.text({10, 0, 180, p.height()}, u"2024.05.01 10:%1"_s.arg(c.row % 60, 2, 10, QChar(u'0')));
             p.text({200, 0, 300, p.height()}, scanText(c.row));
             // Each row draws only its own piece of the two side lines. They look unbroken because
             // rows follow each other without a gap and the footer carries them on down to its
             // rule.
             p.line({0, 0}, {0, p.height()});
             p.line({p.width(), 0}, {p.width(), p.height()});
         }});
    r.setPageFooter({.height = kFooterMin,
                     .paint =
                         [](BandPainter &p, const BandContext &) {
                             // With no scans the footer is 601 units high and the rule lies at
                             // 590. On a full page it is 1 unit high, 1 - 11 is negative, and the
                             // clamp puts the rule at the top of the footer, directly under the
                             // last row.
                             const double rule = std::max(0.0, p.height() - kClosingRule);
                             p.line({0, 0}, {0, rule});
                             p.line({p.width(), 0}, {p.width(), rule});
                             p.line({0, rule}, {p.width(), rule}, 0.5);
                         }},
                    FooterHeight::FillPage);
    return r;
}

// One line of the return list. Rows are grouped and numbered by customer, while name is only
// printed, so rows of one customer must stand next to each other in the list.
struct ReturnRow
{
    QString customer;
    QString name;
    QString waybill;
    double surcharge;
};

// Zero gives an empty string, so a row or total without surcharge stays blank. The fixed English
// locale gives 4,500 for 4500 on any machine; the cast drops a fraction, so 1234.9 gives 1,234.
QString amount(double value)
{
    return value == 0 ? QString() : QLocale(QLocale::English).toString(qint64(value));
}

// A return list: a page per customer, its rows numbered from 1 and its total.
Report returnList(const QList<ReturnRow> &rows)
{
    Report r;
    r.setTitle(u"반품 입고 리스트"_s);
    // The callbacks hold their own copy of the list, because they run after this function has
    // returned.
    r.setPageHeader({.height = 40, .paint = [rows](BandPainter &p, const BandContext &c) {
                         // For a page header the row is the first detail row on that page, which
                         // is how the title gets the customer's name. The check keeps a page
                         // without rows from indexing the list with a negative number.
                         const QString customer = c.row >= 0 ? rows[c.row].name : QString();
                         p.setFont(framework::fonts::bold(framework::fonts::report(14)));
                         p.text({0, 8, 150, 10}, u"("_s + customer + u")2024-05-01일 반품 입고 리스트 "_s);
                         p.setFont(framework::fonts::report(9));
                         p.box({150, 0, 40, 24});
                         p.line({156, 0}, {156, 24});
                         p.line({156, 6}, {190, 6});
                         p.line({173, 0}, {173, 24});
                         p.text({150, 0, 6, 12}, u"확"_s, Qt::AlignCenter);
                         p.text({150, 12, 6, 12}, u"인"_s, Qt::AlignCenter);
                         p.text({156, 0, 17, 6}, u"담당"_s, Qt::AlignCenter);
                         p.text({173, 0, 17, 6}, u"확인자"_s, Qt::AlignCenter);
                         p.text({0, 32, 15, 8}, u"행번"_s);
                         p.text({15, 32, 40, 8}, u"거래처명"_s);
                         p.text({55, 32, 35, 8}, u"송장번호"_s);
                         p.text({160, 32, 30, 8}, u"택배비"_s, Qt::AlignRight | Qt::AlignVCenter);
                         p.line({0, 40}, {p.width(), 40});
                     }});
    r.setDetail(
        int(rows.size()),
        {.height = 6, .paint = [rows](BandPainter &p, const BandContext &c) {
             // Counts back to the customer's first row instead of keeping a counter, so the number
             // doesn't depend on the order of painting and runs on over a page break. With three
             // rows of C001 and two of C002, row 4 matches row 3, stops at row 2 and prints 2.
             int number = 1;
             for (int i = c.row - 1; i >= 0 && rows[i].customer == rows[c.row].customer; --i)
                 ++number;
             p.text({0, 0, 12, 6}, QString::number(number), Qt::AlignRight | Qt::AlignVCenter);
             p.text({15, 0, 40, 6}, rows[c.row].name);
             p.text({55, 0, 35, 6}, rows[c.row].waybill);
             p.text({160, 0, 30, 6}, amount(rows[c.row].surcharge), Qt::AlignRight | Qt::AlignVCenter);
         }});
    // A group ends where the customer code changes; its total follows its last row and the next
    // customer starts on a new page. That lets the page header name a single customer.
    r.setGrouping(
        {.key = [rows](int row) { return rows[row].customer; },
         .footer =
             {.height = 7,
              .paint =
                  [rows](BandPainter &p, const BandContext &c) {
                      double sum = 0;
                      // Both ends belong to the group: rows 0 to 2 with 1000, 1000 and 2500 print
                      // 합계 4,500. If the sum is zero, only the label remains.
                      for (int i = c.firstRow; i <= c.lastRow; ++i)
                          sum += rows[i].surcharge;
                      p.line({0, 0}, {p.width(), 0});
                      p.text({130, 0, 20, 7}, u"계"_s, Qt::AlignCenter);
                      p.text({150, 0, 40, 7}, u"합계 "_s + amount(sum), Qt::AlignRight | Qt::AlignVCenter);
                  }},
         .newPage = true});
    r.setPageFooter({.height = 8, .paint = [](BandPainter &p, const BandContext &c) {
                         p.text({0, 0, 80, 8}, u"(MR0008): 2024-05-01"_s);
                         p.text({80, 0, 40, 8}, u"PAGE : "_s + QString::number(c.page), Qt::AlignCenter);
                         p.text({140, 0, 50, 8}, u"Norlikware"_s, Qt::AlignRight | Qt::AlignVCenter);
                     }});
    return r;
}

// Waybill numbers are 5000 and the index in eight digits, so index 2 gives 500000000002. They
// start again at each call and thus repeat between customers.
QList<ReturnRow> customerRows(const QString &customer, const QString &name, int count, double each)
{
    QList<ReturnRow> rows;
    for (int i = 0; i < count; ++i)
        rows.append({customer, name, u"5000%1"_s.arg(i, 8, 10, QChar(u'0')), each});
    return rows;
}

// Folder for the PDFs and page pictures, taken from the environment variable if it is set. Nothing
// here deletes them, so they can be looked at after a run; the next run overwrites files of the
// same name.
QString scratch()
{
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    return dir;
}

// Returns an empty path if the file can't be opened or the report can't be written. The file
// object is closed on return, so its data is flushed before a caller reads the path.
QString writeFile(const Report &report, const QString &name)
{
    const QString path = QDir(scratch()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QString error;
    return report.write(&file, &error) ? path : QString();
}

QList<BandKind> kindsOn(const ReportPage &page)
{
    QList<BandKind> kinds;
    for (const PlacedBand &b : page.bands)
        kinds.append(b.kind);
    return kinds;
}

} // namespace

// Qt Test runs the slots in the order of declaration and feeds a slot from the one with the same
// name and _data. The tests share no members, and their scratch files have different names.
class tst_Report : public QObject
{
    Q_OBJECT
private slots:
    void scanRowsFlowOntoPages_data();
    void scanRowsFlowOntoPages();
    void oneBandPerPageAtMost();
    void customerPagesWithTotals();
    void longCustomerKeepsItsPageHeader();
    void barcodeBarsOnThePage();
    void koreanTextWhole();
    void fileNamesOfOneSecond();
    void savedReportInHomeTemp();
    void unwritableFolderLeavesNothing();
    void viewerStartedWithFileAndOption();
};

void tst_Report::scanRowsFlowOntoPages_data()
{
    QTest::addColumn<int>("scans");
    QTest::addColumn<QList<int>>("rowsPerPage");
    // Height left under the rows on the last page, which the filling footer must take up in full:
    // 601 for no scans, 576 for 25 and 501 for 100.
    QTest::addColumn<double>("lastFooter");
    // 601 units under the header hold 24 rows of 25.
    QTest::newRow("none") << 0 << QList<int>{0} << kBodyUnits - kHeader;
    QTest::newRow("24: one page, footer 1") << 24 << QList<int>{24} << 1.0;
    QTest::newRow("25: one row on page 2") << 25 << QList<int>{24, 1} << kBodyUnits - kHeader - kRow;
    QTest::newRow("48: two full pages") << 48 << QList<int>{24, 24} << 1.0;
    QTest::newRow("100: five pages") << 100 << QList<int>{24, 24, 24, 24, 4}
                                     << kBodyUnits - kHeader - 4 * kRow;
}

// Checks the layout first and then the PDF made from the same report, so a failure shows whether
// paging or drawing is at fault.
void tst_Report::scanRowsFlowOntoPages()
{
    QFETCH(int, scans);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(double, lastFooter);

    const Report report = historyReport(scans);
    const QList<ReportPage> pages = report.paginate();
    QCOMPARE(pages.size(), rowsPerPage.size());
    // Runs on across the pages, so a row that is lost, repeated or out of order shows up at the
    // first wrong number. The comparison with scans after the loop catches rows missing at the
    // end.
    int nextRow = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const QList<BandKind> kinds = kindsOn(pages[i]);
        QCOMPARE(kinds.first(), BandKind::PageHeader);
        QCOMPARE(kinds.last(), BandKind::PageFooter);
        QCOMPARE(kinds.count(BandKind::Detail), rowsPerPage[i]);
        double y = 0;
        for (const PlacedBand &b : pages[i].bands) {
            QVERIFY2(b.context.height >= 0, "negative band height");
            QVERIFY(qAbs(b.top - y) < 1e-6); // one after the other, no gaps
            y = b.top + b.context.height;
            QCOMPARE(b.context.page, i + 1);
            QCOMPARE(b.context.pageCount, int(pages.size()));
            if (b.kind == BandKind::Detail)
                QCOMPARE(b.context.row, nextRow++);
        }
        QVERIFY(qAbs(y - kBodyUnits) < 1e-6); // the footer reaches the foot of the page
    }
    QCOMPARE(nextRow, scans);
    QVERIFY(qAbs(pages.last().bands.last().context.height - lastFooter) < 1e-6);

    // The written file has those pages; each repeats the header, holds its
    // own rows and closes the table at the footer's rule.
    const QString path = writeFile(report, u"history-%1.pdf"_s.arg(scans));
    QVERIFY(!path.isEmpty());
    const PdfPages pdf(path);
    QCOMPARE(pdf.count(), int(pages.size()));
    nextRow = 0;
    for (int i = 0; i < pdf.count(); ++i) {
        const QString text = pdf.text(i);
        QVERIFY2(text.contains(u"운송장히스토리 상세내역서"_s), qPrintable(text.left(200)));
        for (int n = 0; n < rowsPerPage[i]; ++n, ++nextRow)
            QVERIFY2(text.contains(scanText(nextRow)), qPrintable(scanText(nextRow)));
        // After the inner loop nextRow is the first row of the following page, which must not
        // appear here. With 25 scans, page 1 must not contain 스캔025; on the last page the label
        // lies beyond the scans.
        QVERIFY(!text.contains(scanText(nextRow)));
    }
    const int dpi = 100;
    const QImage last = pdf.render(pdf.count() - 1, dpi);
    const double mmPerUnit = report.unit();
    const PlacedBand &footer = pages.last().bands.last();
    const double ruleUnits = footer.top + std::max(0.0, footer.context.height - kClosingRule);
    // The layout counts from the body, the picture from the edge of the paper, hence the margin of
    // 10 mm. With no scans the rule is at 439 + 590 = 1029 units, about 284 mm down the paper or
    // pixel 1118 at 100 dpi.
    const int ruleY = int(std::lround((10 + ruleUnits * mmPerUnit) * dpi / 25.4));
    const int left = int(std::lround(10 * dpi / 25.4));
    const int right = last.width() - left;
    // The strip is three pixels high to allow for rounding by one pixel either way, and a tenth of
    // the width may be missing at the ends.
    QVERIFY2(PdfPages::darkPixels(last, QRect(left, ruleY - 1, right - left, 3)) > (right - left) * 9 / 10,
             "closing rule of the footer missing on the last page");
}

void tst_Report::oneBandPerPageAtMost()
{
    // A row taller than the page is cut to the page; the next row still gets
    // a page of its own and nothing goes below the body.
    Report r;
    // These bands have no paint callbacks, which is enough because the report is only paginated
    // and not written.
    r.setPageHeader({.height = 50});
    r.setPageFooter({.height = 20});
    // Row 0 fits under the header, row 1 is far higher than the page, and row 2 finds no room left
    // after it, which makes three pages.
    r.setDetail(3, {.rowHeight = [](int row) { return row == 1 ? 1000.0 : 100.0; }});
    const QList<ReportPage> pages = r.paginate();
    QCOMPARE(pages.size(), 3);
    const double body = r.bodySize().height();
    for (const ReportPage &page : pages) {
        for (const PlacedBand &b : page.bands) {
            QVERIFY(b.context.height >= 0);
            QVERIFY(b.top + b.context.height <= body + 1e-6);
        }
    }
    // Band 0 is the header, so band 1 is the oversized row. Of its 1000 mm only what header and
    // footer leave is kept: 277 - 50 - 20 = 207.
    QCOMPARE(pages[1].bands[1].context.height, body - 50 - 20);
}

void tst_Report::customerPagesWithTotals()
{
    QList<ReturnRow> rows = customerRows(u"C001"_s, u"가나상사"_s, 3, 1000);
    // Makes the total 4500, which no single row shows, so finding 4,500 in the text proves that a
    // sum was printed. The second customer has only zeros, for the blank total.
    rows[2].surcharge = 2500;
    rows += customerRows(u"C002"_s, u"다라물산"_s, 2, 0);
    const Report report = returnList(rows);

    const QList<ReportPage> pages = report.paginate();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(kindsOn(pages[0]),
             (QList<BandKind>{BandKind::PageHeader, BandKind::Detail, BandKind::Detail, BandKind::Detail,
                              BandKind::GroupFooter, BandKind::PageFooter}));
    QCOMPARE(kindsOn(pages[1]), (QList<BandKind>{BandKind::PageHeader, BandKind::Detail, BandKind::Detail,
                                                 BandKind::GroupFooter, BandKind::PageFooter}));
    QCOMPARE(pages[0].bands[4].context.firstRow, 0);
    QCOMPARE(pages[0].bands[4].context.lastRow, 2);
    // A fixed footer sits at the foot of every page.
    QCOMPARE(pages[1].bands.last().top, report.bodySize().height() - 8);

    const QString path = writeFile(report, u"returns.pdf"_s);
    const PdfPages pdf(path);
    QCOMPARE(pdf.count(), 2);
    // The resolution must match the 150 used in px below.
    const QImage page = pdf.render(0, 150);
    QVERIFY(page.save(QDir(scratch()).filePath(u"returns-page1.png"_s)));
    const QString first = pdf.text(0);
    QVERIFY2(first.contains(u"(가나상사)2024-05-01일 반품 입고 리스트"_s), qPrintable(first));
    QVERIFY(first.contains(u"합계 4,500"_s));
    QVERIFY(first.contains(u"(MR0008): 2024-05-01"_s));
    QVERIFY(first.contains(u"PAGE : 1"_s));
    QVERIFY(!first.contains(u"다라물산"_s));
    const QString second = pdf.text(1);
    QVERIFY(second.contains(u"(다라물산)"_s));
    QVERIFY(second.contains(u"PAGE : 2"_s));
    QVERIFY(second.contains(u"Norlikware"_s));
    QVERIFY(!second.contains(u"1,000"_s));
    // No surcharges: a blank total.
    QVERIFY(second.contains(u"합계"_s));
    QVERIFY(!second.contains(u"합계 0"_s));

    // The approval box: its frame is drawn at 150..190 mm, 10..34 mm from the corner.
    const auto px = [](double mm) { return int(std::lround(mm * 150 / 25.4)); };
    // Looks for the top edge of the box. The margin of 10 mm moves it to 160..200 mm across and 10
    // mm down, which is pixels 945 to 1181 in row 59; more than 212 dark pixels must be found.
    QVERIFY(PdfPages::darkPixels(page, QRect(px(160), px(10) - 1, px(200) - px(160), 3)) >
            (px(200) - px(160)) * 9 / 10);
}

void tst_Report::longCustomerKeepsItsPageHeader()
{
    // 277 mm less header (40) and footer (8) hold 38 rows of 6 mm.
    QList<ReturnRow> rows = customerRows(u"C001"_s, u"가나상사"_s, 60, 100);
    rows += customerRows(u"C002"_s, u"다라물산"_s, 1, 100);
    const QList<ReportPage> pages = returnList(rows).paginate();
    QCOMPARE(pages.size(), 3);
    QCOMPARE(kindsOn(pages[0]).count(BandKind::Detail), 38);
    QCOMPARE(kindsOn(pages[1]).count(BandKind::Detail), 22);
    // The 22 remaining rows take 132 mm and the total 7, so both fit into the 229 mm of page 2.
    // The total belongs after the customer's last row, which is why page 1 has none.
    QCOMPARE(kindsOn(pages[1]).count(BandKind::GroupFooter), 1);
    QCOMPARE(pages[1].bands.first().context.row, 38); // the header names the first customer still
    QCOMPARE(pages[2].bands.first().context.row, 60); // and then the second
    QCOMPARE(kindsOn(pages[0]).count(BandKind::GroupFooter), 0);
}

void tst_Report::barcodeBarsOnThePage()
{
    QString error;
    const std::optional<Code128> code = encodeCode128(kWaybill, &error);
    QVERIFY2(code, qPrintable(error));
    // Start, six digit pairs, check character (11 modules each) and the stop (13).
    QCOMPARE(code->modules, 8 * 11 + 13);
    // A bar is a pair of start and width in modules. The first starts at 0 and the last ends at
    // the full width, so the code includes no blank margin of its own.
    QCOMPARE(code->bars.first().first, 0);
    QCOMPARE(code->bars.last().first + code->bars.last().second, code->modules);
    // Text that can't be encoded and empty text both give no code. The second call also shows that
    // the error argument may be left out.
    QVERIFY(!encodeCode128(u"가123"_s, &error));
    QVERIFY(!encodeCode128(QString()));

    const Report report = historyReport(1);
    const PdfPages pdf(writeFile(report, u"barcode.pdf"_s));
    QVERIFY(pdf.ok());
    const int dpi = 300;
    const QImage page = pdf.render(0, dpi);
    // One conversion serves both directions because the left and top margins are both 10 mm.
    const auto px = [&](double units) { return int(std::lround((10 + units * report.unit()) * dpi / 25.4)); };
    const int y = px(kBarcodeRect.center().y());
    // Reads one pixel row through the middle of the barcode, starting 5 pixels early so that a
    // first bar shifted by rounding is still caught whole.
    const QList<std::pair<int, int>> runs =
        PdfPages::darkRuns(page, y, px(kBarcodeRect.left()) - 5, px(kBarcodeRect.right()));
    // Each bar one dark run: 2 units a module is some 6 pixels, so adjacent bars never merge.
    QCOMPARE(runs.size(), code->bars.size());
    QVERIFY(qAbs(runs.first().first - px(kBarcodeRect.left())) <= 1);
    // About 6.29 pixels, so the 101 modules span some 635 pixels. Comparing the whole span keeps
    // the rounding of single bars from adding up.
    const double pixelsPerModule = 2 * report.unit() * dpi / 25.4;
    QVERIFY(qAbs((runs.last().second - runs.first().first) - code->modules * pixelsPerModule) <= 2);
    // Bars stand the full height of their rectangle.
    const int x = (runs[0].first + runs[0].second) / 2;
    // A column one pixel wide through the middle of the first bar. It is shortened by 2 pixels at
    // either end, where rounding may leave an edge light; the rest must be dark without a gap.
    QVERIFY(PdfPages::darkPixels(page, QRect(x, px(kBarcodeRect.top()) + 2, 1,
                                             px(kBarcodeRect.bottom()) - px(kBarcodeRect.top()) - 4)) >=
            px(kBarcodeRect.bottom()) - px(kBarcodeRect.top()) - 4);
}

void tst_Report::koreanTextWhole()
{
    const QString path = writeFile(historyReport(30), u"history-look.pdf"_s);
    const PdfPages pdf(path);
    QCOMPARE(pdf.count(), 2);
    const QString text = pdf.text(0);
    for (const QString &s : {u"운송장히스토리 상세내역서"_s, u"홍길동 서울특별시 강남구 테헤란로 1"_s,
                             u"스캔 조회"_s, u"처리일시"_s, u"배송구분"_s, u"배송완료"_s})
        QVERIFY2(text.contains(s), qPrintable(s));

    // The title is drawn, and with glyphs, not boxes: a missing font draws
    // far fewer or far more dark pixels than the Korean face.
    const QImage first = pdf.render(0, 150);
    const QImage second = pdf.render(1, 150);
    QVERIFY(first.save(QDir(scratch()).filePath(u"history-page1.png"_s)));
    QVERIFY(second.save(QDir(scratch()).filePath(u"history-page2.png"_s)));
    // The strip begins at the top margin, pixel 59, and is 80 pixels high. The print time starts
    // about 110 pixels below the margin, so only the title is counted.
    const int titleDark = PdfPages::darkPixels(first, QRect(0, int(10 * 150 / 25.4), first.width(), 80));
    QVERIFY2(titleDark > 2000, qPrintable(QString::number(titleDark)));
}

// The name is the prefix, the time as two digits each for year, month, day, hour, minute and
// second, and .tmp. For the same prefix and second a number is added, from _1 upwards.
void tst_Report::fileNamesOfOneSecond()
{
    QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(u"temp"_s); // not there yet
    const QDateTime at(QDate(2024, 5, 1), QTime(13, 4, 5));
    // Reserving creates the folder if needed and leaves a file there, which is how the next call
    // finds the name taken. Another prefix, as for other, needs no number.
    const ReportFile first = reserveReportFile(folder, u"LR5127"_s, at);
    const ReportFile second = reserveReportFile(folder, u"LR5127"_s, at);
    const ReportFile third = reserveReportFile(folder, u"LR5127"_s, at);
    const ReportFile other = reserveReportFile(folder, u"MR0008"_s, at);
    QVERIFY2(first.ok(), qPrintable(first.error));
    QCOMPARE(QFileInfo(first.path).fileName(), u"LR5127240501130405.tmp"_s);
    QCOMPARE(QFileInfo(second.path).fileName(), u"LR5127240501130405_1.tmp"_s);
    QCOMPARE(QFileInfo(third.path).fileName(), u"LR5127240501130405_2.tmp"_s);
    QCOMPARE(QFileInfo(other.path).fileName(), u"MR0008240501130405.tmp"_s);
    QCOMPARE(QFileInfo(first.path).absolutePath(), QDir(folder).absolutePath());
    for (const ReportFile &f : {first, second, third, other})
        QVERIFY(QFile::exists(f.path));
}

void tst_Report::savedReportInHomeTemp()
{
    QTemporaryDir home;
    const QString saved = std::exchange(gHomeDir, home.path());
    const ReportFile a = saveReport(historyReport(3), u"LR5127"_s);
    const ReportFile b = saveReport(historyReport(30), u"LR5127"_s);
    // Put back before the first check, because a failing check leaves the function at once and
    // later tests would be left with a home folder that no longer exists.
    gHomeDir = saved;
    QVERIFY2(a.ok(), qPrintable(a.error));
    QVERIFY2(b.ok(), qPrintable(b.error));
    QVERIFY(a.path != b.path);
    QCOMPARE(QFileInfo(a.path).absolutePath(), QDir(home.path()).absoluteFilePath(u"temp"_s));
    QVERIFY(QFileInfo(a.path).fileName().startsWith(u"LR5127"_s));
    QVERIFY(a.path.endsWith(u".tmp"_s));
    // Each is a whole report of its own.
    QCOMPARE(PdfPages(a.path).count(), 1);
    // 30 scans fill one page with 24 rows and put 6 on the next.
    QCOMPARE(PdfPages(b.path).count(), 2);
}

void tst_Report::unwritableFolderLeavesNothing()
{
    QTemporaryDir home;
    QFile blocker(QDir(home.path()).filePath(u"temp"_s)); // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString saved = std::exchange(gHomeDir, home.path());
    const ReportFile file = saveReport(historyReport(3), u"LR5127"_s);
    gHomeDir = saved;
    QVERIFY(!file.ok());
    QVERIFY(!file.error.isEmpty());
    // Only the blocking file may remain: the failed save must neither replace it nor leave a
    // report elsewhere in the home folder.
    QCOMPARE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{u"temp"_s});
}

void tst_Report::viewerStartedWithFileAndOption()
{
    QString program;
    QStringList arguments;
    // The replacement records the command line and reports success, so no viewer is started and
    // the file need not exist.
    const ViewerStarter previous = setViewerStarter([&](const QString &p, const QStringList &a) {
        program = p;
        arguments = a;
        return true;
    });
    const QString file = QDir(QDir::tempPath()).filePath(u"LR5127240501130405.tmp"_s);
    QVERIFY(openInViewer(file, u"-v"_s));
    setViewerStarter(previous);
    QCOMPARE(QFileInfo(program).fileName(), u"Printdesk"_s);
    QCOMPARE(QFileInfo(program).absolutePath(), QCoreApplication::applicationDirPath());
    // The file comes first, with the separators of the platform, and the option second.
    QCOMPARE(arguments, (QStringList{QDir::toNativeSeparators(file), u"-v"_s}));
}

// Fonts and painting need a GUI application object, which this macro creates.
QTEST_MAIN(tst_Report)
#include "tst_report.moc"
