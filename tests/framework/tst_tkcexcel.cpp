/*
 * Checks import from and export to spreadsheet files by feeding TkcExcel small workbooks built as
 * XML in memory and written to a scratch folder. The file dialogs are answered in advance through
 * one spy, and message boxes are read back from another, so nothing waits for a user. An answer
 * must be queued before the call that opens the dialog, and cleanup() fails a test that leaves one
 * unused. The sheet measuring functions are tested on their own first, then whole imports and
 * exports against a table widget.
 */
#include "framework/tkcexcel.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/messagedlgspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/xlsxpackage.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Column numbers start at 1 and have no zero digit, hence the c - 1 in both places. For 28, 27 %
// 26 = 1 gives B and 27 / 26 = 1 goes round again to give A, so the name is AB. Zero gives an
// empty name.
QByteArray columnName(int column)
{
    QByteArray name;
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(char('A' + (c - 1) % 26));
    return name;
}

// A workbook whose header row holds these titles ("" is no cell, " " a blank text),
// with the cursor in the given column and one data row under the header.
workbook::Workbook headerBook(const QStringList &titles, int cursorColumn)
{
    QByteArray row1 = "<row r=\"1\">";
    for (int i = 0; i < titles.size(); ++i) {
        // Skipping the cell still advances i, so later titles keep their column.
        if (titles[i].isEmpty())
            continue;
        // xml:space="preserve" keeps a title of one space from being read as empty. Titles go in
        // unescaped, so they must not contain & or <.
        row1 += "<c r=\"" + columnName(i + 1) + "1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                titles[i].toUtf8() + "</t></is></c>";
    }
    row1 += "</row><row r=\"2\"><c r=\"A2\"><v>1</v></c></row>";
    XlsxPackage p;
    // The cursor's row is fixed at 5 and just its column varies: cursor 16 becomes the active cell
    // P5.
    p.sheets = {{u"S"_s, XlsxPackage::worksheet(
                             row1, "<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"" +
                                       columnName(cursorColumn) + "5\"/></sheetView></sheetViews>")}};
    // The counter gives each workbook a file name of its own, so one data row does not overwrite
    // the file of another.
    static int n = 0;
    const workbook::ReadResult r =
        workbook::Workbook::open(writeScratchFile(u"header%1.xlsx"_s.arg(++n), p.build()));
    // The QtTest check macros return without a value, which a function returning a workbook cannot
    // do, so a failure here ends the program.
    if (!r)
        qFatal("%s", qPrintable(r.error.message));
    return *r.workbook;
}

// split() keeps empty parts, so the position in the list is the column: ten bars before "k" put it
// in column 11.
QStringList titles(const char *cells)
{
    // "a|b||c": cells A, B, (none), D
    return QString::fromUtf8(cells).split(u'|');
}

} // namespace

class tst_TkcExcel : public QObject
{
    Q_OBJECT
    MessageDlgSpy messages;
    FileDialogSpy dialogs;

private slots:
    void cleanup()
    {
        messages.clear();
        QVERIFY(dialogs.unusedAnswers().isEmpty());
    }

    // The expected values follow from two steps: move left from the cursor to the edge of a block
    // of titles, then read right until six blank cells come in a row. With titles in 1 to 3 and 10
    // to 12, cursor 16 moves to 12 and stays there, while cursor 1 ends at 3.
    void lastColumn_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("expected");
        QTest::newRow("titles A to E") << titles("a|b|c|d|e") << 1 << 5;
        QTest::newRow("gap of 5 blank cells") << titles("a|b||||||h") << 1 << 8;
        QTest::newRow("gap of 6 blank cells") << titles("a|b|||||||i") << 1 << 2;
        QTest::newRow("blank texts are blank") << titles("a| | | | | | |h") << 1 << 1;
        QTest::newRow("empty header row") << QStringList() << 1 << 0;
        QTest::newRow("cursor at A1, second block beyond the gap") << titles("a|b|c|||||||k|l|m") << 1 << 3;
        QTest::newRow("cursor right of the data") << titles("a|b|c|||||||k|l|m") << 16 << 12;
        QTest::newRow("cursor inside a block") << titles("|b|c|d|e|f") << 4 << 6;
        QTest::newRow("cursor on a block's first title") << titles("a||c|d|e") << 3 << 5;
        // From a title with nothing to its left the end movement reaches column 1, and the gap follows.
        QTest::newRow("no title left of the cursor") << titles("||||||||||k") << 11 << 0;
        // The titles land in columns 257 and 258, so moving left from 258 stops at 257, already
        // past the limit, and the result is 0.
        QStringList far(256, QString());
        far << u"x"_s << u"y"_s;
        QTest::newRow("scan starting after column 256") << far << 258 << 0;
    }
    void lastColumn()
    {
        QFETCH(QStringList, header);
        QFETCH(int, cursor);
        QFETCH(int, expected);
        TkcExcel excel;
        QCOMPARE(excel.ExcelLastCol(headerBook(header, cursor)), expected);
    }

    void lastRow()
    {
        XlsxPackage p;
        p.sheets = {{u"S"_s, XlsxPackage::worksheet("<row r=\"3\"><c r=\"B3\"><v>1</v></c></row>"
                                                    "<row r=\"7\"><c r=\"B7\"><v>2</v></c></row>")},
                    {u"빈시트"_s, XlsxPackage::worksheet({})}};
        const workbook::ReadResult r = workbook::Workbook::open(writeScratchFile(u"rows.xlsx"_s, p.build()));
        QVERIFY(r);
        TkcExcel excel;
        QCOMPARE(excel.ExcelLastRow(*r.workbook), 5); // rows 3 to 7: five used rows, not the last row's 7
        // The same package is written again under another name with the empty second sheet active,
        // where no used row gives 0.
        p.activeTab = 1;
        QCOMPARE(excel.ExcelLastRow(
                     *workbook::Workbook::open(writeScratchFile(u"rows2.xlsx"_s, p.build())).workbook),
                 0);
        QVERIFY(excel.ExcelCheck());
    }

    void importLoadsTheActiveSheet()
    {
        XlsxPackage p;
        // A sheet that is not active: its 9 would turn up in the grid if the import simply took
        // the first sheet.
        p.sheets = {{u"안내"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\"><v>9</v></c></row>")},
                    {u"주문"_s, XlsxPackage::worksheet(
                                    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>이름</t></is></c>"
                                    "<c r=\"B1\" t=\"inlineStr\"><is><t>수량</t></is></c>"
                                    "<c r=\"C1\" t=\"inlineStr\"><is><t>오류</t></is></c></row>"
                                    "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>홍길동</t></is></c><c "
                                    "r=\"B2\"><v>1.25</v></c>"
                                    "<c r=\"C2\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c></row>"
                                    "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>김철수</t></is></c><c "
                                    "r=\"B3\"><v>3</v></c></row>")}};
        p.activeTab = 1;
        const QString file = writeScratchFile(u"import.xlsx"_s, p.build());

        QTableWidget grid;
        QProgressBar progress;
        TkcExcel excel;
        excel.setSTringGrd(&grid);
        excel.setProgressBar(&progress);
        // Queued beforehand, because ImportToExcel() opens the dialog and needs the answer at
        // once.
        dialogs.answer(file);
        excel.ImportToExcel();

        QCOMPARE(messages.count(), 0);
        QCOMPARE(dialogs.last().save, false);
        QVERIFY(dialogs.last().filter.contains(u"*.xls"_s));
        QCOMPARE(excel.fileName(), file);
        QCOMPARE(grid.columnCount(), 3);
        // Three used rows less the header row leave two. The header titles go to the horizontal
        // header, and the vertical one numbers the data rows from 1.
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.horizontalHeaderItem(0)->text(), u"이름"_s);
        QCOMPARE(grid.horizontalHeaderItem(2)->text(), u"오류"_s);
        QCOMPARE(grid.verticalHeaderItem(0)->text(), u"1"_s);
        QCOMPARE(grid.verticalHeaderItem(1)->text(), u"2"_s);
        QCOMPARE(grid.item(0, 0)->text(), u"홍길동"_s);
        QCOMPARE(grid.item(0, 1)->text(), u"1.25"_s);
        // An error cell comes in as its stored error text, not as the formula or a blank.
        QCOMPARE(grid.item(0, 2)->text(), u"#DIV/0!"_s);
        QCOMPARE(grid.item(1, 1)->text(), u"3"_s);
        QCOMPARE(progress.value(), 0);

        grid.resize(420, 160);
        const QString shot = scratchFolder() + u"/import.png"_s;
        QVERIFY(grid.grab().save(shot));
    }

    // Row 2 alone is one used row: the grid keeps its fixed row and column only.
    void importWithEmptyHeaderKeepsOnlyTheFixedColumn()
    {
        XlsxPackage p;
        p.sheets = {{u"S"_s, XlsxPackage::worksheet("<row r=\"2\"><c r=\"A2\"><v>1</v></c></row>")}};
        QTableWidget grid;
        TkcExcel excel;
        excel.setSTringGrd(&grid);
        dialogs.answer(writeScratchFile(u"noheader.xlsx"_s, p.build()));
        excel.ImportToExcel();
        // No title in row 1 means no columns, and the single used row counts as the header, so 1 -
        // 1 = 0 data rows remain.
        QCOMPARE(grid.columnCount(), 0);
        QCOMPARE(grid.rowCount(), 0);
    }

    void importRefusals_data()
    {
        QTest::addColumn<bool>("stringGrid");
        QTest::addColumn<bool>("ktGrid");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QString>("message");
        // The space after the last hex escape matters: a letter from a to f or a digit there would
        // be read as part of the escape.
        const QString broken =
            writeScratchFile(u"broken.xlsx"_s, QByteArray("PK\x03\x04 not really a workbook"));
        QTest::newRow("no grid set") << false << false << QString() << 0
                                     << u"StringGrid or tsGrid중 하나의 프로퍼티를 설정하여 주세요"_s;
        // An empty answer stands for a cancelled dialog, which ends the import without a message.
        QTest::newRow("dialog cancelled") << true << false << QString() << 1 << QString();
        QTest::newRow("workbook does not open")
            << true << false << broken << 1
            << u"Excel File 이 Open 되지 않았습니다\n\n파일이 손상되어 읽을 수 없습니다."_s;
        QTest::newRow("only the data grid set")
            << false << true << writeScratchFile(u"k.xlsx"_s, XlsxPackage{}.build()) << 1 << QString();
    }
    void importRefusals()
    {
        QFETCH(bool, stringGrid);
        QFETCH(bool, ktGrid);
        QFETCH(QString, answer);
        // This local hides the member of the same name, which is why the spy is reached through
        // this-> below.
        QFETCH(int, dialogs);
        QFETCH(QString, message);
        QTableWidget grid(2, 2);
        grid.setItem(0, 0, new QTableWidgetItem(u"그대로"_s));
        TktGrid dataGrid; // the import loads nothing into the data grid
        TkcExcel excel;
        if (stringGrid)
            excel.setSTringGrd(&grid);
        if (ktGrid)
            excel.setKtGrid(&dataGrid);
        const int before = this->dialogs.count();
        // An answer queued for a dialog that never opens would fail cleanup().
        if (dialogs > 0)
            this->dialogs.answer(answer);
        excel.ImportToExcel();
        QCOMPARE(this->dialogs.count() - before, dialogs);
        if (message.isEmpty()) {
            QCOMPARE(messages.count(), 0);
        } else {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.last().text, message);
            QVERIFY(messages.last().plain);
        }
        // Whatever stopped the import, the old contents of the grid must survive.
        QCOMPARE(grid.item(0, 0)->text(), u"그대로"_s);
        QCOMPARE(dataGrid.Rows(), 0);
    }

    void exportWritesTabSeparatedLines_data()
    {
        // cel is the first column, counted from 0. row 0 starts with the header and row 1 with the
        // first data row, so cel 1 and row 2 leave just the last cell of the grid.
        QTest::addColumn<int>("cel");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("expected");
        // A cell's line breaks, tab and double quotes stay out: one row a line, one cell a column.
        QTest::newRow("data rows, all columns")
            << 0 << 1 << QByteArray("a1\tb1\t\r\na2\t서울 A동101호2층\t\r\n");
        QTest::newRow("with the header row")
            << 0 << 0 << QByteArray("이름\t전화\t\r\na1\tb1\t\r\na2\t서울 A동101호2층\t\r\n");
        QTest::newRow("from the second column") << 1 << 2 << QByteArray("서울 A동101호2층\t\r\n");
    }
    void exportWritesTabSeparatedLines()
    {
        QFETCH(int, cel);
        QFETCH(int, row);
        QFETCH(QByteArray, expected);
        QTableWidget grid(2, 2);
        grid.setHorizontalHeaderLabels({u"이름"_s, u"전화"_s});
        // The spaces around the text are trimmed in the output, which has a1.
        grid.setItem(0, 0, new QTableWidgetItem(u" a1 "_s));
        grid.setItem(0, 1, new QTableWidgetItem(u"b1"_s));
        grid.setItem(1, 0, new QTableWidgetItem(u"a2"_s));
        grid.setItem(1, 1, new QTableWidgetItem(u"\"서울 A동\"\r\n101호\t2층"_s));
        TkcExcel excel;
        excel.setSTringGrd(&grid);
        const QString file = scratchFolder() + u"/export.xls"_s;
        dialogs.answer(file);
        excel.ExportToExcel(cel, row);
        QVERIFY(dialogs.last().save);
        QCOMPARE(dialogs.last().defaultSuffix, u"xls"_s);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file starts with the UTF-8 byte order mark. A tab follows each cell, including the
        // last, and each row ends with CR LF.
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8(expected).toUtf8());
        QCOMPARE(messages.count(), 0);
    }

    void exportWithoutGrid()
    {
        TkcExcel excel;
        excel.ExportToExcel(0, 1);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, u"프로퍼티 설정을 하여 주세요"_s);
        {
            // The inner block destroys the data grid while excel still refers to it. With that
            // grid alone set, the export shows neither a message nor a dialog.
            TktGrid dataGrid;
            excel.setKtGrid(&dataGrid);
            const int asked = dialogs.count();
            excel.ExportToExcel(0, 1);
            QCOMPARE(messages.count(), 1);
            QCOMPARE(dialogs.count(), asked);
        }
        // A grid that is gone counts as none.
        QCOMPARE(excel.KtGrid(), nullptr);
        excel.ExportToExcel(0, 1);
        QCOMPARE(messages.count(), 2);
    }

    void findFile_data()
    {
        // Both kinds of path separator are accepted. Flag 1 gives .xls, while 0 and 2 give .txt.
        // The last four characters are replaced unseen: order.xlsx loses "xlsx", keeps its dot and
        // becomes order..xls.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("windows path, xls") << u"C:\\주문\\0305.xls"_s << 1 << u"0305.xls"_s;
        QTest::newRow("text") << u"C:\\주문\\0305.xls"_s << 0 << u"0305.txt"_s;
        QTest::newRow("local path") << u"/home/u/주문.xls"_s << 2 << u"주문.txt"_s;
        QTest::newRow("four characters are cut whatever they are") << u"order.xlsx"_s << 1 << u"order..xls"_s;
    }
    void findFile()
    {
        QFETCH(QString, file);
        QFETCH(int, flag);
        QFETCH(QString, expected);
        QCOMPARE(TkcExcel().FindFile(file, flag), expected);
    }
};

QTEST_MAIN(tst_TkcExcel)
#include "tst_tkcexcel.moc"
