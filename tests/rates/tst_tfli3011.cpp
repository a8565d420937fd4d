// Return delivery completion: the requests per customer with their bands over
// whole days 1 to 4, the rates of the pickups, the fare class as a parameter,
// and the send-back request workbook read from generated .xlsx and a stored
// .xls, looked up and written beside it.

#include "framework/areas/tkccaledit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "rates/tfli3011.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/xlsxpackage.h"
#include "tests/tracking/trackingstub.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTest>

// Tests two separate jobs of one screen. The first is the summary of return requests on 19991101,
// with its lists and text export, checked against eight waybills loaded once. The second reads
// waybill numbers from column A of a workbook, looks them up in L111 and L111_JOBS, and writes the
// result as a new workbook into the same folder. The workbook tests go from the bare number
// reader, through the filled records, to the full command with its file dialog. The initialiser
// below registers the TfLI5126 stub before main runs.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

class tst_TfLI3011 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Scratch folder of this test, emptied at the start of the run. The workbook test finds new
    // output by comparing its listings.
    QString m_dir;

    // Opens a screen and finds the day of the test rows. fare is an index into the fare class box,
    // and 0 counts the waybills of both classes used here.
    TfLI3011 *search(int fare = 0)
    {
        auto *s = f.open<TfLI3011>();
        s->FRMDAT_SA->setText(u"19991101"_s);
        s->TOODAT_SA->setText(u"19991101"_s);
        s->WIPGBN_SA->setCurrentIndex(fare);
        return clickCommand(s, FindB) ? s : nullptr;
    }

    // Column A of a new workbook: texts, a number and a date.
    QString numbersWorkbook(const QString &name)
    {
        // Row 4 is left out on purpose, so a reader that stops at the first empty cell would miss
        // rows 5 to 7. The last number has the form of a waybill number but no row in L111. An
        // empty path is returned when saving fails.
        const QString path = QDir(m_dir).filePath(name);
        workbook::WorkbookWriter w(path);
        const int sheet = w.addSheet(u"목록"_s);
        w.writeText(sheet, 1, 1, u"운송장번호"_s);
        w.writeText(sheet, 2, 1, u" 3011-0000-0001 "_s);
        w.writeNumber(sheet, 3, 1, 301100000002.0);
        w.writeText(sheet, 5, 1, u"AB12"_s);
        w.writeDate(sheet, 6, 1, QDate(2024, 3, 5));
        w.writeText(sheet, 7, 1, u"999999999999"_s);
        return w.save() ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        m_dir = QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"tfli3011"_s);
        // Workbooks of an earlier run would take this run's names.
        QVERIFY(QDir(m_dir).removeRecursively() && QDir().mkpath(m_dir));
        const QString d = u"19991101"_s;
        // Rows 1 to 6 are the requests of RS00001. Row 6 has no pickup date, which leaves 5
        // pickups, and of these rows 1 and 2 are delivered. Row 8 belongs to SK00003 and must not
        // add to the 6 requests.
        const QList<Waybill> rows = {
            {.duncde = u"RS000001"_s, .date = d, .sooyoo = 0, .baedat = d, .cuscde = u"RS00001"_s},
            {.duncde = u"RS000002"_s, .date = d, .sooyoo = 1, .baedat = d, .cuscde = u"RS00001"_s},
            {.duncde = u"RS000003"_s, .date = d, .sooyoo = 2, .cuscde = u"RS00001"_s},
            {.duncde = u"RS000004"_s, .date = d, .sooyoo = 4, .wipgbn = u"2"_s, .cuscde = u"RS00001"_s},
            {.duncde = u"RS000005"_s, .date = d, .sooyoo = 5, .cuscde = u"RS00001"_s},
            {.duncde = u"RS000006"_s, .date = d, .baecde = u"05"_s, .cuscde = u"RS00001"_s, .gipdat = {}},
            {.duncde = u"RS000007"_s, .date = d, .cuscde = u"RS00001"_s}, // no request
            {.duncde = u"RS000008"_s, .date = d, .cuscde = u"SK00003"_s},
        };
        for (const Waybill &w : rows)
            QVERIFY2(insert(w), qPrintable(w.duncde));
        for (
            const QString &sql : {
                // A waybill counts as a request through YEADAE. It is set after the inserts and
                // leaves out RS000007, which then must not appear in any count.
                u"UPDATE L222 SET YEADAE = 'RSAG0001' WHERE DUNCDE LIKE 'RS%' AND DUNCDE <> 'RS000007'"_s,
                u"INSERT INTO L003 (CUSCDE, CUSNME) VALUES ('RS00001', '반품상사')"_s,
                u"INSERT INTO L111 (ADDDAT, DUNCDE, ORDQTY, ORDAMT, MEMNME, ITMLST) VALUES "
                u"('19991102', '301100000001', 3, 15000, '홍길동', '신발'), "
                u"('19991102', '301100000002', 1, 990, '', '')"_s,
                u"INSERT INTO L111_JOBS (DUNCDE, ALIGBN) VALUES ('301100000001', '1'), ('301100000002', '2')"_s,
            })
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    // Messages are cleared as well, because sendBackNothing compares the whole list of them and
    // not just the last.
    void init()
    {
        gUserClass = u"사원"_s;
        gDPTCDE = u"103"_s;
        RateScreen::stateOf(u"LI3011"_s) = {};
        f.messages().clear();
    }
    void cleanup() { f.closeScreens(); }

    void counts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("requests") << u"YEACNT"_s << u"6"_s;
        QTest::newRow("picked up") << u"GIPCNT"_s << u"5"_s;
        QTest::newRow("not picked up") << u"YEAMII"_s << u"1"_s;
        QTest::newRow("1 day") << u"D10CNT"_s << u"1"_s;
        // The bands are cumulative: 1 day holds RS000002, 1-2 days adds RS000003, 1-3 days adds
        // nothing and 1-4 days adds RS000004. RS000003 has no delivery date, so the bands go by
        // the days alone.
        QTest::newRow("1-2 days") << u"D15CNT"_s << u"2"_s;
        QTest::newRow("1-3 days") << u"D30CNT"_s << u"2"_s;
        QTest::newRow("1-4 days, not 0 nor 5") << u"D40CNT"_s << u"3"_s;
        QTest::newRow("delivered") << u"BAECNT"_s << u"2"_s;
        // Taken from the pickups: 5 less 2 delivered is 3. RS000006 was not picked up and is not
        // among them.
        QTest::newRow("not delivered") << u"MIIBAE"_s << u"3"_s;
        QTest::newRow("result 05") << u"MIICNT"_s << u"1"_s;
        // 3 of the 6 requests. The two rates below divide by the 5 pickups instead, 2 of 5 and 3
        // of 5.
        QTest::newRow("band rate of the requests") << u"D40RTO"_s << u"50.00%"_s;
        QTest::newRow("delivered of the pickups") << u"YEARTO"_s << u"40.00%"_s;
        QTest::newRow("not delivered of the pickups") << u"GICRTO"_s << u"60.00%"_s;
    }
    // With a single customer the total and the customer row must show the same value.
    void counts()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        auto *s = search();
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 2);
        QCOMPARE(cell(s, 1, u"CUSNME"_s), u"반품상사"_s);
        QCOMPARE(cell(s, 1, column), value);
        QCOMPARE(cell(s, 0, column), value);
    }

    // Index 2 selects fare class 2, which only RS000004 has. Opening the list shows that the class
    // is passed on to it, and that the phone number is masked there.
    void fareClass()
    {
        auto *s = search(2);
        QCOMPARE(cell(s, 0, u"YEACNT"_s), u"1"_s);
        QVERIFY(doubleClickSummary(s, 1, u"YEACNT"_s));
        QCOMPARE(listColumn(s, u"DUNCDE"_s), QStringList{u"RS000004"_s});
        QCOMPARE(listColumn(s, u"OWNTEL"_s), QStringList{u"021234****"_s});
    }

    void listsFollowCounts()
    {
        auto *s = search();
        QStringList columns;
        // The columns come from the screen's own count table, so a count added there is tested
        // without a change here.
        for (const rates::CountSpec &c : TfLI3011::counts())
            columns << c.name;
        const QString mismatches = listMismatches(s, {0, 1}, columns);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
    }

    // The list's text export writes the rows of its count, with the list's
    // own columns and masking.
    void listExport()
    {
        auto *s = search();
        QVERIFY(doubleClickSummary(s, 1, u"GIPCNT"_s));
        const QString path = QDir(m_dir).filePath(u"returns.txt"_s);
        QFile::remove(path);
        QVERIFY(s->wf_Save_Exl(path, s->state().column));
        QCOMPARE(f.messages().last().text, u"엑셀파일 생성완료."_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        // A header and the 5 pickups.
        QCOMPARE(lines.size(), 1 + 5);
        const QStringList header = lines.first().split(u'\t');
        QCOMPARE(header.mid(0, 3), (QStringList{u"행번"_s, u"거래처"_s, u"송장번호"_s}));
        const int number = int(header.indexOf(u"송장번호"_s));
        const int phone = int(header.indexOf(u"전화번호"_s));
        // indexOf gives -1 for a missing column, which would make the reads below go wrong.
        QVERIFY(phone > 0);
        QStringList numbers;
        for (const QString &line : lines.mid(1)) {
            numbers << line.split(u'\t').at(number);
            QCOMPARE(line.split(u'\t').at(phone), u"021234****"_s);
        }
        // Same numbers in the same order as on the screen.
        QCOMPARE(numbers, listColumn(s, u"DUNCDE"_s));
    }

    // Loads the workbook into the records without writing anything, and checks both how the
    // numbers are read and what the lookup adds to them.
    void sendBackCells()
    {
        const QString path = numbersWorkbook(u"cells.xlsx"_s);
        QVERIFY(!path.isEmpty());
        auto *s = f.open<TfLI3011>();
        QVERIFY(s->wf_Grd_Display(path));
        QStringList numbers;
        for (const auto &r : s->records)
            numbers << r.duncde;
        // Dashes and blanks go, the number and the date read as digits, the
        // title and letters are skipped.
        QCOMPARE(numbers,
                 (QStringList{u"301100000001"_s, u"301100000002"_s, u"20240305"_s, u"999999999999"_s}));
        // The text follows ALIGBN in L111_JOBS: 1 gives this one, and 2 gives the one expected for
        // the second record.
        QCOMPARE(s->records.at(0).bangbn, u"폐기"_s);
        QCOMPARE(s->records.at(0).ordqty, 3);
        QCOMPARE(s->records.at(0).itmlst, u"신발"_s);
        QCOMPARE(s->records.at(1).bangbn, u"반송"_s);
        QCOMPARE(s->records.at(3).adddat, QString()); // not a waybill: the number alone
        // The bar has to be full at the end even though some cells were skipped.
        QCOMPARE(s->Gauge1->value(), 100);
    }

    // Column A as the tool reads it from other workbooks: errors and blank
    // texts skipped, dashes dropped, numbers as digits; and a stored .xls.
    void sendBackNumbers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("numbers");
        XlsxPackage p;
        // Built as raw XML to get cells that hold errors, one with a formula and one without. The
        // two real numbers stand between and after the cells to skip, so the reader has to go on
        // past each of them.
        p.sheets = {{u"S"_s, XlsxPackage::worksheet(
                                 "<row r=\"1\"><c r=\"A1\" t=\"e\"><f>NA()</f><v>#N/A</v></c></row>"
                                 "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>  </t></is></c></row>"
                                 "<row r=\"3\"><c r=\"A3\"><v>301100000003</v></c></row>"
                                 "<row r=\"4\"><c r=\"A4\" t=\"e\"><v>#VALUE!</v></c></row>"
                                 "<row r=\"5\"><c r=\"A5\" t=\"inlineStr\"><is><t>3011-0000-0005</t></is></c>"
                                 "</row>")}};
        QTest::newRow("errors and blanks") << writeScratchFile(u"sendback-errors.xlsx"_s, p.build())
                                           << QStringList{u"301100000003"_s, u"301100000005"_s};
        // Expects the same four numbers as the generated workbook in sendBackCells, so both
        // formats must read alike.
        QTest::newRow("stored xls") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/sendback.xls")
                                    << QStringList{u"301100000001"_s, u"301100000002"_s, u"20240305"_s,
                                                   u"999999999999"_s};
    }
    // Calls the number reader directly on the active sheet, with no screen or database lookup
    // involved.
    void sendBackNumbers()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, numbers);
        const workbook::ReadResult read = workbook::Workbook::open(path);
        QVERIFY2(read, qPrintable(read.error.message));
        QCOMPARE(rates::sendback::waybillNumbers(read.workbook->activeSheet()), numbers);
    }

    // Runs the whole command twice on one source file, then opens the first result and checks its
    // cells.
    void sendBackWorkbook()
    {
        const QString path = numbersWorkbook(u"numbers.xlsx"_s);
        auto *s = f.open<TfLI3011>();
        FileDialogSpy dialogs;
        QStringList written;
        for (int run = 0; run < 2; ++run) {
            const QStringList before = QDir(m_dir).entryList({u"BanSong_*"_s});
            // The answer is set before the command, which asks for the file while it runs.
            dialogs.answer(path);
            s->wf_nick2_ca();
            QCOMPARE(f.messages().last().text, u"완료되었습니다."_s);
            QStringList after = QDir(m_dir).entryList({u"BanSong_*"_s});
            // What is left after removing the earlier names is the output of this run. A run that
            // overwrote the first file would leave nothing.
            for (const QString &b : before)
                after.removeOne(b);
            QCOMPARE(after.size(), 1); // a second run within the minute keeps the first
            written << after.first();
        }
        // The blank after the pattern matters: without it, *.xlsx would match as well.
        QVERIFY(dialogs.last().filter.contains(u"*.xls "_s));
        QVERIFY(written.first().startsWith(u"BanSong_"_s) && written.first().endsWith(u"_.xlsx"_s));
        const workbook::ReadResult read = workbook::Workbook::open(QDir(m_dir).filePath(written.first()));
        QVERIFY(read);
        const workbook::Sheet &sheet = read.workbook->activeSheet();
        QCOMPARE(sheet.name(), u"Sheet2H_V4"_s);
        // The title row and four records, including the number that was not found in L111.
        QCOMPARE(sheet.lastRow(), 5);
        QCOMPARE(sheet.text(1, 1), u"운송장번호"_s);
        QCOMPARE(sheet.text(1, 15), u"상품명"_s);
        // Waybill numbers are written as text, while the amount in column 6 stays a number.
        QCOMPARE(sheet.cell(2, 1).type(), workbook::CellType::Text);
        QCOMPARE(sheet.text(2, 1), u"301100000001"_s);
        QCOMPARE(sheet.text(2, 2), u"폐기"_s);
        QCOMPARE(sheet.text(2, 3), u"19991102"_s);
        QCOMPARE(sheet.cell(2, 6).type(), workbook::CellType::Number);
        QCOMPARE(sheet.text(2, 6), u"15000"_s);
        QCOMPARE(sheet.text(2, 8), u"홍길동"_s); // nothing masked
        QCOMPARE(sheet.text(3, 2), u"반송"_s);
    }

    void sendBackNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("xls without numbers") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.xls")
                                             << QStringList{u"생성할 자료가 없습니다."_s};
        QTest::newRow("not a workbook")
            << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/README.md")
            << QStringList{u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 "
                           u"열어서 엑셀형식으로 저장해 주세요."_s,
                           u"생성할 자료가 없습니다."_s};
    }
    // Compares all messages in order. A workbook that opens but holds no numbers gives one
    // message; a file that cannot be read gives the format error first and then the same message.
    void sendBackNothing()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, texts);
        auto *s = f.open<TfLI3011>();
        FileDialogSpy dialogs;
        dialogs.answer(file);
        s->wf_nick2_ca();
        QStringList shown;
        for (const auto &r : f.messages().requests())
            shown << r.text;
        QCOMPARE(shown, texts);
    }
};

QTEST_MAIN(tst_TfLI3011)
#include "tst_tfli3011.moc"
