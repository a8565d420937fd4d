// The EDI link counts per day by either date, the unlinked waybills of a day,
// dates refused before any statement, the export's file name and content,
// and a close that only minimises the window.

#include "framework/areas/tkccaledit.h"
#include "framework/grid/bandedgrid.h"
#include "platform/sqlquote.h"
#include "platform/workbook/workbook.h"
#include "shell/tflm0002.h"
#include "statements/tfli0001.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/recordclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using framework::grid::BandedGrid;

namespace {

// Reads the column from every record in grid order, so comparing it with a list checks the order
// and number of rows as well as the text. An empty grid gives an empty list.
QStringList column(const BandedGrid *g, const QString &name)
{
    QStringList values;
    for (int r = 0; r < g->RecordCount(); ++r)
        values << g->text(r, name);
    return values;
}

} // namespace

// The four waybills go in once and are only read afterwards. Each test row works on its own window
// in s, opened by init() and destroyed by cleanup(), because the window survives a normal close
// with its rows and would carry them into the next test.
class tst_TfLI0001 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    TfLI0001 *s = nullptr;

    // Basis 0 searches by receipt date and 1 by pickup date. A check that fails in here returns
    // only from this helper: the failure is recorded, but the calling test goes on.
    void search(int basis, const QString &from = u"20260401"_s, const QString &to = u"20260402"_s)
    {
        s->combodat->setCurrentIndex(basis);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        QVERIFY(clickButton(s->cxButton1));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // SE01 carries this customer's code and counts as linked; the other waybills carry 미등록 and
        // do not.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB) VALUES ('SE00001', '연계상사', 'AG01')"_s));
        // number, customer, receipt, pickup, kind, registered at
        const QList<QStringList> rows = {
            {u"SE01"_s, u"SE00001"_s, u"20260401"_s, u"20260401"_s, u"1"_s, u"0900"_s},
            {u"SE02"_s, u"미등록"_s, u"20260401"_s, u"20260402"_s, u"1"_s, u"1000"_s},
            {u"SE03"_s, u"미등록"_s, u"20260401"_s, u"20260401"_s, u"2"_s, u"1100"_s}, // a return
            {u"SE04"_s, u"미등록"_s, u"20260402"_s, u"20260402"_s, u"1"_s, u"0800"_s},
        };
        // The postcode starts with a zero so that unlinkedList() can tell whether it is kept as
        // text.
        for (const QStringList &r : rows)
            QVERIFY(TestDatabase::exec(
                u"INSERT INTO L111 (DUNCDE, CUSCDE, ADDDAT, GIPDAT, PIKCHK, ENTTME, OWNZIP) "
                u"VALUES (%1, %2, %3, %4, %5, %6, '01234')"_s.arg(sqlQuote(r[0]), sqlQuote(r[1]),
                                                                  sqlQuote(r[2]), sqlQuote(r[3]),
                                                                  sqlQuote(r[4]), sqlQuote(r[5]))));
    }
    void init()
    {
        s = f.open<TfLI0001>(u"LI0001"_s);
        QVERIFY(s);
    }
    void cleanup()
    {
        // The window outlives its close; the test ends it.
        f.closeScreens();
        // Deleting the MDI subwindow takes the screen with it as its child. The pointer is null if
        // init() could not open the screen, and it is cleared afterwards so that it never dangles.
        if (s)
            delete s->parentWidget();
        s = nullptr;
    }

    void counts_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QStringList>("linked"); // an empty cell for 0
        QTest::addColumn<QStringList>("unlinked");
        // By receipt the first day has SE01 linked and SE02 unlinked, the second only SE04. SE03
        // is a return and counts on neither basis.
        QTest::newRow("receipt date") << 0 << QStringList{u"20260401"_s, u"20260402"_s}
                                      << QStringList{u"1"_s, {}} << QStringList{u"1"_s, u"1"_s};
        // By pickup SE02 moves to the second day and joins SE04, which leaves the first day's
        // unlinked cell empty.
        QTest::newRow("pickup date") << 1 << QStringList{u"20260401"_s, u"20260402"_s}
                                     << QStringList{u"1"_s, {}} << QStringList{{}, u"2"_s};
    }
    void counts()
    {
        QFETCH(int, basis);
        QFETCH(QStringList, days);
        QFETCH(QStringList, linked);
        QFETCH(QStringList, unlinked);
        search(basis);
        QCOMPARE(column(s->cxGrid2TableView1, u"COLCNT"_s), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(column(s->cxGrid2TableView1, u"ADDDAT"_s), days);
        QCOMPARE(column(s->cxGrid2TableView1, u"JUNNUM"_s), linked);
        QCOMPARE(column(s->cxGrid2TableView1, u"MIINUM"_s), unlinked);
    }

    void unlinkedList_data()
    {
        QTest::addColumn<int>("basis");  // at the double click
        QTest::addColumn<int>("record"); // of the receipt-date counts
        QTest::addColumn<QStringList>("waybills");
        QTest::newRow("receipt date") << 0 << 0 << QStringList{u"SE02"_s};
        // The basis is read at the double click.
        QTest::newRow("basis changed after the search") << 1 << 1 << QStringList{u"SE04"_s, u"SE02"_s};
        QTest::newRow("no such record") << 0 << 5 << QStringList{};
    }
    void unlinkedList()
    {
        QFETCH(int, basis);
        QFETCH(int, record);
        QFETCH(QStringList, waybills);
        // The counts are always searched by receipt date and the basis is changed only afterwards.
        // Record 1 is 20260402 either way, but by pickup the double click lists SE04 and SE02,
        // where receipt would give SE04 alone.
        search(0);
        s->combodat->setCurrentIndex(basis);
        BandedGrid *days = s->cxGrid2TableView1;
        // Only two days are listed, so record 5 cannot be clicked. The click lands 5 pixels above
        // the grid's lower edge instead, which works as long as the rows do not reach that far.
        if (record < days->RecordCount())
            QVERIFY(doubleClickRecord(days, record, u"COLCNT"_s));
        else // below the rows
            QTest::mouseDClick(days->viewport(), Qt::LeftButton, {},
                               QPoint(5, days->viewport()->height() - 5));
        QCOMPARE(column(s->cxGrid3TableView1, u"DUNCDE"_s), waybills);
        if (!waybills.isEmpty()) {
            QCOMPARE(s->cxGrid3TableView1->text(0, u"COLCN2"_s), u"1"_s);
            QCOMPARE(s->cxGrid3TableView1->text(0, u"OWNZIP"_s), u"01234"_s);
        }
    }

    void badDates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // This has eight digits and is still no date, so a check of the length alone would let it
        // through.
        QTest::newRow("no such day") << u"20260231"_s << u"20260402"_s;
        QTest::newRow("partly typed") << u"20260401"_s << u"2026"_s;
        QTest::newRow("empty") << QString() << u"20260402"_s;
    }
    void badDates()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // A good search comes first so that there are two counts to lose: the refused one must
        // leave them standing and not clear the grid.
        search(0);
        QCOMPARE(s->cxGrid2TableView1->RecordCount(), 2);
        search(0, from, to);
        QCOMPARE(f.messages().last().text, u"일자를 바르게 입력해 주세요."_s);
        QCOMPARE(s->cxGrid2TableView1->RecordCount(), 2);
    }

    void exportName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain name") << u"links"_s << u"links.XLS"_s;
        // The ending is added whatever was chosen, so a name that already has one ends up with
        // two.
        QTest::newRow("already .xls") << u"links.xls"_s << u"links.xls.XLS"_s;
        QTest::newRow("cancelled") << QString() << QString();
    }
    void exportName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        FileDialogSpy files;
        const QString dir = scratchFolder();
        // An empty answer plays the user cancelling. It must come back as an empty name, without
        // the ending added to it.
        files.answer(chosen.isEmpty() ? QString() : QDir(dir).filePath(chosen));
        const QString name = s->wf_ExcelFileName();
        QCOMPARE(name, written.isEmpty() ? QString() : QDir(dir).filePath(written));
        QCOMPARE(files.last().caption, u"Save Excel File"_s);
    }

    void exportList()
    {
        QStringList opened;
        const auto keep = std::exchange(TfLI0001::fileOpener(), [&](const QString &p) { opened << p; });
        const auto restore = qScopeGuard([&] { TfLI0001::fileOpener() = keep; });
        FileDialogSpy files;
        const QString path = QDir(scratchFolder()).filePath(u"unlinked"_s);
        // Removed first, so that the check after the refusal cannot meet a file from an earlier
        // run.
        QFile::remove(path + u".XLS"_s);
        // Nothing listed yet: the file is asked for first, then refused.
        files.answer(path);
        QVERIFY(clickButton(s->cxButton2));
        QCOMPARE(files.count(), 1);
        QCOMPARE(f.messages().last().text, u" 조회를 한 다음 작업해 주세요 ."_s);
        QVERIFY(!QFile::exists(path + u".XLS"_s));

        // Searched by pickup, the second day lists SE04 and SE02, which gives the export something
        // to write.
        search(1);
        QVERIFY(doubleClickRecord(s->cxGrid2TableView1, 1, u"COLCNT"_s));
        files.answer(path);
        QVERIFY(clickButton(s->cxButton2));
        QCOMPARE(opened, QStringList{path + u".XLS"_s});
        // Reading the file back shows that it is a real workbook and not just a file of that name.
        // The result is checked before its workbook is used.
        const workbook::ReadResult read = workbook::Workbook::open(opened.first());
        QVERIFY(read);
        const workbook::Sheet &sheet = read.workbook->activeSheet();
        bool found = false;
        for (int r = 1; r <= sheet.lastRow(); ++r)
            found = found || sheet.text(r, 2) == u"SE04"_s;
        QVERIFY(found);

        // A folder that does not exist: the user is told, nothing is opened.
        files.answer(QDir(scratchFolder()).filePath(u"missing/unlinked"_s));
        // The list is still filled, so the missing folder is what stops this export, and opened
        // keeps its single entry.
        QVERIFY(clickButton(s->cxButton2));
        QCOMPARE(opened.size(), 1);
        QVERIFY(f.messages().last().text.startsWith(u"엑셀 파일을 저장하지 못했습니다."_s));
    }

    void closeMinimises()
    {
        // The screen sits inside an MDI subwindow, and that is what gets closed and minimised.
        auto *sub = qobject_cast<QMdiSubWindow *>(s->parentWidget());
        QVERIFY(sub);
        search(0);
        sub->close();
        // Carries out any deletion the close may have put off. Without it, a window already marked
        // for deletion would still be in the list and the next check would pass wrongly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.mainForm()->mdiArea()->subWindowList().contains(sub));
        QVERIFY(sub->isMinimized());
        QCOMPARE(s->cxGrid2TableView1->RecordCount(), 2); // kept as it was
        // The menu brings the same window back.
        QCOMPARE(f.open<TfLI0001>(u"LI0001"_s), s);
    }
};

QTEST_MAIN(tst_TfLI0001)
#include "tst_tfli0001.moc"
