// The daily generation and pickup inquiry on the demo database: the counts of
// known rows in each grouping and date basis with their subtotals and total,
// the period and agency rules, the columns shown, the demo's generated data and
// the export read back.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "generation/tfli5002.h"
#include "platform/workbook/workbook.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The fields of a row as the tests read them, joined by "/".
QString rowText(TktGrid *grd, int row, const QStringList &fields)
{
    // GetCellOfTextArray takes the column before the row, and FindCi turns the field name into
    // that column. An empty cell leaves two slashes side by side, so 총계//8 means a blank day
    // between the label and the count.
    QStringList texts;
    for (const QString &f : fields)
        texts << grd->GetCellOfTextArray(grd->FindCi(f), row).toString();
    return texts.join(u'/');
}

// Reads the grid from top to bottom with its subtotal and total rows, so comparing the result also
// fixes the row order and the row count.
QStringList rowsOf(TktGrid *grd, const QStringList &fields)
{
    QStringList rows;
    for (int r = 0; r < grd->RecordCount(); ++r)
        rows << rowText(grd, r, fields);
    return rows;
}

// The order here is the order of the seven numbers that end each expected row in groupings_data,
// so reordering it breaks those texts. For example 7/1/1/1/1/2/4 reads as ADDCNT 7, one each of
// CHLSIN, CHLCHK, BANCHK and BANSUN, JNGSAN 2 and TOTHAP 4.
const QStringList kCounts{u"ADDCNT"_s, u"CHLSIN"_s, u"CHLCHK"_s, u"BANCHK"_s,
                          u"BANSUN"_s, u"JNGSAN"_s, u"TOTHAP"_s};

} // namespace

// Qt Test runs the slots in declaration order, so demoDataWithExport has to stay last: it adds
// generated rows to the shared database, while the tests before it compare exact counts of the
// rows inserted by initTestCase.
class tst_TfLI5002 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    TfLI5002 *inquiry(const QString &from, const QString &to, bool daily, bool created);

private slots:
    void initTestCase();
    void init();
    void cleanup() { f.closeScreens(); }
    void groupings_data();
    void groupings();
    void periods_data();
    void periods();
    void agencyUsers();
    void dateBasisShowsCreatedCount();
    void demoDataWithExport();
};

void tst_TfLI5002::initTestCase()
{
    QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
    // Known rows in March 2025, before any generated data: two customers of
    // two agencies, one excluded customer and one without a customer row.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB) VALUES ('DI0001', '일자고객', '22600006'), "
        u"('DI0002', '다른고객', '22600007'), ('SK00003', '제외고객', '22600006')"_s));
    // The values follow the column list of the INSERT below. D03, D06 and D07 have no pickup date,
    // so they count as created but not as picked up. D02 is created on the 1st and picked up on
    // the 2nd, which moves it to another day when the date basis changes. D09 and D10 must appear
    // in no count.
    const QStringList rows{u"'20250301', 'D01', 'DI0001', '1', '1', '20250301', 'H'"_s,
                           u"'20250301', 'D02', 'DI0001', '1', '2', '20250302', 'H'"_s,
                           u"'20250301', 'D03', 'DI0001', '1', '1', '', 'H'"_s,
                           u"'20250302', 'D04', 'DI0001', '2', '1', '20250302', 'H'"_s,
                           u"'20250302', 'D05', 'DI0001', '2', '2', '20250302', 'H'"_s,
                           u"'20250303', 'D06', 'DI0001', '1', '3', '', 'H'"_s,
                           u"'20250303', 'D07', 'DI0001', '1', '3', '', 'H'"_s,
                           u"'20250301', 'D08', 'DI0002', '1', '3', '20250301', 'C'"_s,
                           u"'20250301', 'D09', 'SK00003', '1', '1', '20250301', 'H'"_s,
                           u"'20250301', 'D10', 'DI0009', '1', '1', '20250301', 'H'"_s};
    // Joining with a closing and an opening parenthesis turns the list into one INSERT with ten
    // value groups.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, WIPGBN, GIPDAT, BUNRUU) "
                               u"VALUES ("_s +
                               rows.join(u"), ("_s) + u")"_s));
}

void tst_TfLI5002::init()
{
    // The user globals outlive a test, and agencyUsers changes them, so each test starts again as
    // an employee of department 104 without an agency.
    gUserClass = u"사원"_s;
    gAgencyEmployee.clear();
    gDPTCDE = u"104"_s;
    gSABUNN.clear();
    gKORNME.clear();
}

// Opens a fresh screen and runs one inquiry. The dates and the date basis are set first because
// both ways of starting the inquiry read them. The daily case relies on the screen opening in the
// daily grouping and only presses the inquiry command. A missing command is reported with qFail,
// since QVERIFY would need a function returning void; the screen is still returned.
TfLI5002 *tst_TfLI5002::inquiry(const QString &from, const QString &to, bool daily, bool created)
{
    auto *s = f.open<TfLI5002>();
    s->FRMDAT_SA->setText(from);
    s->TOODAT_SA->setText(to);
    s->Combodat->setCurrentIndex(created ? 1 : 0);
    if (daily) {
        if (!pressCommand(s, FindB))
            QTest::qFail("조회 is not offered", __FILE__, __LINE__);
    } else
        s->RB4->setChecked(true); // its handler runs the inquiry
    return s;
}

void tst_TfLI5002::groupings_data()
{
    QTest::addColumn<bool>("daily");
    QTest::addColumn<bool>("created");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("expected");

    const QStringList byDay = QStringList{u"CUSNME"_s, u"GIPDAT"_s} + kCounts;
    // By creation date the picked-up counts also fall on the creation day: D01 and D02 give the
    // 1st a TOTHAP of 2 beside an ADDCNT of 3, as D03 was not picked up. The 3rd keeps a row with
    // two created and nothing picked up. The customer name stands only on the first row of its
    // group.
    QTest::newRow("by day, creation date") << true << true << byDay
                                           << QStringList{u"일자고객/2025-03-01/3/1/1/0/0/1/2"_s,
                                                          u"/2025-03-02/2/0/0/1/1/1/2"_s,
                                                          u"/2025-03-03/2/0/0/0/0/0/0"_s,
                                                          u"/일자별소계/7/1/1/1/1/2/4"_s,
                                                          u"다른고객/2025-03-01/1/1/0/0/0/1/1"_s,
                                                          u"/일자별소계/1/1/0/0/0/1/1"_s,
                                                          u"총계//8/2/1/1/1/3/5"_s};
    // By pickup date D02 joins D04 and D05 on the 2nd, giving a TOTHAP of 3, and the 3rd has no
    // row at all. ADDCNT is blank on the day rows and 0 on the subtotals and the total.
    QTest::newRow("by day, pickup date")
        << true << false << byDay
        << QStringList{u"일자고객/2025-03-01//1/0/0/0/1/1"_s, u"/2025-03-02//0/1/1/1/1/3"_s,
                       u"/일자별소계/0/1/1/1/1/2/4"_s,        u"다른고객/2025-03-01//1/0/0/0/1/1"_s,
                       u"/일자별소계/0/1/0/0/0/1/1"_s,        u"총계//0/2/1/1/1/3/5"_s};
    // Without days there is one row per customer and no subtotal, and the total label moves to the
    // agency column. The courier name follows BUNRUU, H for the first customer and C for the
    // second.
    QTest::newRow("per customer, pickup date")
        << false << false << QStringList{u"BIZSABDSC"_s, u"CUSNME"_s, u"TAKNME"_s} + kCounts
        << QStringList{u"강남대리점/일자고객/한진택배//1/1/1/1/2/4"_s,
                       u"해운대대리점/다른고객/우체국택배//1/0/0/0/1/1"_s, u"총계///0/2/1/1/1/3/5"_s};
}

void tst_TfLI5002::groupings()
{
    QFETCH(bool, daily);
    QFETCH(bool, created);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    TfLI5002 *s = inquiry(u"20250301"_s, u"20250303"_s, daily, created);
    QCOMPARE(rowsOf(s->grd, fields), expected);
    const int total = s->grd->RecordCount();
    // The total row is numbered like the others, so its COLCNT equals the number of rows in the
    // grid.
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"COLCNT"_s), total - 1).toInt(), total);
    // Columns by grouping: the day, or the agency and the courier.
    QCOMPARE(s->grd->ColVisible(s->grd->FindCi(u"GIPDAT"_s)), daily);
    QCOMPARE(s->grd->ColVisible(s->grd->FindCi(u"BIZSABDSC"_s)), !daily);
    QCOMPARE(s->grd->ColVisible(s->grd->FindCi(u"ADDCNT"_s)), created);
    // Subtotals on money green, the total row on yellow.
    const auto fill = [s](const QString &field, int row) {
        return s->grd->cellFill(s->grd->FindCi(field), row);
    };
    QCOMPARE(fill(u"TOTHAP"_s, total - 1), std::optional<TColor>(clYellow));
    if (daily) {
        // The first subtotal follows the day rows of the first customer: three by creation date
        // put it at row 3, two by pickup date at row 2.
        QCOMPARE(fill(u"GIPDAT"_s, 3 - (created ? 0 : 1)), std::optional<TColor>(0xC0DCC0));
        QVERIFY(fill(u"GIPDAT"_s, 0) != std::optional<TColor>(0xC0DCC0));
    }
}

void tst_TfLI5002::periods_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("refused");
    // The limit is on the difference between the dates, not on the days counted inclusively: March
    // 1 to April 1 is 31 and passes, April 2 makes it 32.
    QTest::newRow("31 days") << u"20250401"_s << false;
    QTest::newRow("32 days") << u"20250402"_s << true;
}

void tst_TfLI5002::periods()
{
    QFETCH(QString, to);
    QFETCH(bool, refused);
    // Messages of earlier tests may still be in the list, so the accepted case compares with the
    // count taken here instead of expecting none.
    const int before = f.messages().count();
    TfLI5002 *s = inquiry(u"20250301"_s, to, true, false);
    if (refused) {
        QCOMPARE(f.messages().last().text, u"조회일자 기간은 31일 범위 이내여야 합니다. "_s);
        QCOMPARE(s->grd->RecordCount(), 0);
    } else {
        QCOMPARE(f.messages().count(), before);
        // The same six rows as the daily pickup case in groupings_data, because the longer period
        // adds no known row.
        QCOMPARE(s->grd->RecordCount(), 6);
    }
}

void tst_TfLI5002::agencyUsers()
{
    gUserClass = u"대리점"_s;
    gSABUNN = u"22600006"_s;
    gKORNME = u"강남대리점"_s;
    TfLI5002 *s = inquiry(u"20250301"_s, u"20250303"_s, false, false);
    QCOMPARE(s->BIZSAB_SA->text(), u"22600006"_s);
    QCOMPARE(s->BIZSABDSC_SA->text(), u"강남대리점"_s);
    QVERIFY(!s->BIZSAB_SA->isEnabled());
    // Only the customer of agency 22600006 is left, with D01, D02, D04 and D05 making 4. The total
    // row has an empty name here because this grouping puts its label in the agency column.
    QCOMPARE(rowsOf(s->grd, {u"CUSNME"_s, u"TOTHAP"_s}), (QStringList{u"일자고객/4"_s, u"/4"_s}));
    // The field is disabled for the user but can still be emptied from code, which reaches the
    // check for a missing agency.
    s->BIZSAB_SA->clear();
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(f.messages().last().text, u" 대리점 코드는 필수 입니다.. "_s);
    f.closeScreens();

    // Staff of department 103 start with an open agency field.
    gUserClass = u"사원"_s;
    gDPTCDE = u"103"_s;
    auto *staff = f.open<TfLI5002>();
    QVERIFY(staff->BIZSAB_SA->isEnabled());
    QCOMPARE(staff->BIZSAB_SA->text(), QString());
}

void tst_TfLI5002::dateBasisShowsCreatedCount()
{
    TfLI5002 *s = inquiry(u"20250301"_s, u"20250303"_s, true, false);
    const int rows = s->grd->RecordCount();
    const int addcnt = s->grd->FindCi(u"ADDCNT"_s);
    QVERIFY(!s->grd->ColVisible(addcnt));
    s->Combodat->setCurrentIndex(1);
    QVERIFY(s->grd->ColVisible(addcnt));
    // Switching the basis only shows or hides the column. A rerun by creation date would have
    // given seven rows instead of six.
    QCOMPARE(s->grd->RecordCount(), rows); // no new inquiry
    s->Combodat->setCurrentIndex(0);
    QVERIFY(!s->grd->ColVisible(addcnt));
}

void tst_TfLI5002::demoDataWithExport()
{
    datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
    // The generator and the inquiry period both take their day from the database, so the generated
    // rows and the period end on the same date.
    o.today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    datagen::DataGenerator generator(f.kdm()->db);
    QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
    const QString to = o.today;
    // 31 days back is the longest period the screen accepts, as periods shows.
    const QString from = QDate::fromString(to, u"yyyyMMdd"_s).addDays(-31).toString(u"yyyyMMdd"_s);
    TfLI5002 *s = inquiry(from, to, true, false);
    const int rows = s->grd->RecordCount();
    QVERIFY(rows > 2);
    // Counts the picked-up rows straight from the tables as a check on the screen's total. The
    // join drops rows without a customer, and the BETWEEN on text dates drops rows with an empty
    // pickup date.
    const QString picked = TestDatabase::scalar(
        u"SELECT COUNT(*) FROM L111 A JOIN L003 B ON (A.CUSCDE = B.CUSCDE) WHERE A.GIPDAT BETWEEN '"_s +
        from + u"' AND '"_s + to +
        u"' AND A.CUSCDE <> 'SK00003' AND (A.PIKCHK = '1' OR (A.PIKCHK = '2' AND A.WIPGBN IN ('1', '2')))"_s);
    QCOMPARE(rowText(s->grd, rows - 1, {u"CUSNME"_s, u"TOTHAP"_s}), u"총계/"_s + picked);
    QCOMPARE(rowText(s->grd, rows - 2, {u"GIPDAT"_s}), u"일자별소계"_s);

    FileDialogSpy dialogs;
    const QString name = scratchFolder() + u"/일자별집하"_s;
    // A workbook left by an earlier run must not stand in for the one exported now.
    QFile::remove(name + u".xlsx"_s);
    // The answer has to be in place before the click, which asks for the file name. It has no
    // extension; lastExport shows that .xlsx is added.
    dialogs.answer(name);
    s->Button1->click();
    // Proposed: the screen's name and the day, in an existing folder.
    QCOMPARE(dialogs.last().caption, u"Save Excel File"_s);
    QCOMPARE(dialogs.last().fileName,
             u"일자별 생성및 집하조회_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s));
    QVERIFY2(QFileInfo(dialogs.last().directory).isDir(), qPrintable(dialogs.last().directory));
    QCOMPARE(f.messages().last().text, u"작업을 완료하였습니다.."_s);
    QCOMPARE(s->lastExport, name + u".xlsx"_s);
    const auto book = workbook::Workbook::open(s->lastExport);
    QVERIFY(book);
    const workbook::Sheet &sheet = book.workbook->sheet(0);
    // Sheet rows count from 1 and the first holds the titles, so the last grid row lands on rows +
    // 1.
    QCOMPARE(sheet.lastRow(), rows + 1);
    QStringList titles;
    for (int c = 1; c <= sheet.lastColumn(); ++c)
        titles << sheet.text(1, c);
    // Only visible columns are exported: the created count is absent by pickup date, and so are
    // the agency and the courier in the daily grouping.
    QCOMPARE(titles, (QStringList{u"행번"_s, u"거래처명"_s, u"일자"_s, u"집하출고"_s, u"집하착불"_s,
                                  u"반품착불"_s, u"반품선불"_s, u"정산합계"_s, u"총합계"_s}));
    QCOMPARE(sheet.text(rows + 1, 2), u"총계"_s);
    QFile::remove(s->lastExport);
}

QTEST_MAIN(tst_TfLI5002)
#include "tst_tfli5002.moc"
