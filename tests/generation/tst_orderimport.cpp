// The order-file import without widgets: where the data rows of a sheet begin
// and end, how the matched cells are copied and cleaned, the stops before any
// row is copied, and the same file saved as .xls.

#include "generation/orderimport.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/xlsxpackage.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;
using generation::ImportResult;
using generation::ImportSettings;
using generation::LayoutField;
using generation::OrderImport;
using generation::OrderRows;
using generation::ResultGridLayout;

namespace {

using Rows = QList<QStringList>;

// A sheet written as a customer's program would: "#12.5" a number cell,
// "@2024-03-05" a date cell, " " a cell of a blank, any other text a text cell.
workbook::Sheet sheetOf(const Rows &rows)
{
    static int serial = 0;
    const QString path = scratchFolder() + u"/sheet%1.xlsx"_s.arg(++serial);
    workbook::WorkbookWriter w(path);
    const int s = w.addSheet(u"주문"_s);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QString v = rows.at(r).at(c);
            if (v.startsWith(u'#'))
                w.writeNumber(s, r + 1, c + 1, v.mid(1).toDouble());
            else if (v.startsWith(u'@'))
                w.writeDate(s, r + 1, c + 1, QDate::fromString(v.mid(1), u"yyyy-MM-dd"_s));
            else if (!v.isEmpty())
                w.writeText(s, r + 1, c + 1, v);
        }
    }
    if (!w.save())
        qFatal("%s", qPrintable(w.errorText()));
    return workbook::Workbook::open(path).workbook->activeSheet();
}

// Layout fields: letters, the file's title, the field code.
QList<LayoutField> fieldsOf(const QList<std::array<QString, 3>> &list)
{
    QList<LayoutField> fields;
    for (const auto &[letters, title, code] : list)
        fields.append(
            {.excelColumn = letters, .excelTitle = title, .caption = u"칼럼 "_s + code, .code = code});
    return fields;
}

// Name, zip, address, items: the order layout most cases read.
const QList<LayoutField> &basicFields()
{
    static const QList<LayoutField> fields = fieldsOf({{u"A"_s, u"받는분"_s, u"MEMNME"_s},
                                                       {u"B"_s, u"우편번호"_s, u"OWNZIP"_s},
                                                       {u"C"_s, u"주소"_s, u"OWNAD1"_s},
                                                       {u"D"_s, u"상품"_s, u"ITMLST"_s}});
    return fields;
}

ImportSettings titled(int width = 4)
{
    return {.courier = u"04"_s, .firstRowKind = u"N"_s, .titleWidth = width};
}

struct Imported
{
    ImportResult result;
    ResultGridLayout layout;

    int count() const { return result.rows.rowCount(); }
    QString value(int row, const QString &code) const { return result.rows.text(layout.column(code), row); }
    int rowNumber(int row) const { return result.rows.text(ResultGridLayout::RowNumberColumn, row).toInt(); }
    QList<int> rowNumbers() const
    {
        QList<int> out;
        for (int r = 0; r < count(); ++r)
            out << rowNumber(r);
        return out;
    }
};

Imported import(const workbook::Sheet &sheet, const ImportSettings &settings,
                const QList<LayoutField> &fields = basicFields(), const OrderImport::RowCheck &check = {})
{
    Imported out;
    out.layout = ResultGridLayout::build(fields, settings.courier);
    out.result = OrderImport::run(sheet, fields, out.layout, settings, check);
    return out;
}

} // namespace

class tst_OrderImport : public QObject
{
    Q_OBJECT
private slots:
    void dataRows_data();
    void dataRows();
    void stopsBeforeAnyRow_data();
    void stopsBeforeAnyRow();
    void cellsAsTheImportStoresThem();
    void itemsAcross();
    void columnsByTheirTitles();
    void hostileCells();
    void rowChecksAndProgress();
    void legacyXls();
};

void tst_OrderImport::dataRows_data()
{
    QTest::addColumn<Rows>("sheet");
    QTest::addColumn<QString>("firstRowKind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("rowNumbers");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("titleRow");

    const QStringList titles = {u"받는분"_s, u"우편번호"_s, u"주소"_s, u"상품"_s};
    QTest::newRow("title row 1") << Rows{titles,
                                         {u"홍길동"_s, u"06164"_s, u"서울 강남구"_s, u"사과"_s},
                                         {u"김철수"_s, u"48058"_s, u"부산 해운대구"_s, u"배"_s}}
                                 << u"N"_s << 4 << QList<int>{1, 2} << QStringList{u"홍길동"_s, u"김철수"_s}
                                 << 1;
    // The rows above the title row are dropped; three rows of blanks at the end are cut.
    QTest::newRow("title row 3, blank rows at the end")
        << Rows{{u"스마트스토어 주문 목록"_s},
                {},
                titles,
                {u"홍길동"_s, u"06164"_s, u"서울"_s, u"사과"_s},
                {u"김철수"_s, u"48058"_s, u"부산"_s, u"배"_s},
                {u" "_s},
                {u""_s, u" "_s},
                {u" "_s}}
        << u"N"_s << 4 << QList<int>{3, 4} << QStringList{u"홍길동"_s, u"김철수"_s} << 3;
    // An empty row between orders is an order row of its own.
    QTest::newRow("empty row inside")
        << Rows{titles, {u"홍길동"_s}, {}, {u"김철수"_s}} << u"N"_s << 4 << QList<int>{1, 2, 3}
        << QStringList{u"홍길동"_s, QString(), u"김철수"_s} << 1;
    QTest::newRow("no title row") << Rows{{u"홍길동"_s, u"06164"_s}, {u"김철수"_s, u"48058"_s}, {u" "_s}}
                                  << u"Y"_s << 4 << QList<int>{1, 2} << QStringList{u"홍길동"_s, u"김철수"_s}
                                  << 0;
    QTest::newRow("no title row, one row")
        << Rows{{u"홍길동"_s}} << QString() << 4 << QList<int>{1} << QStringList{u"홍길동"_s} << 0;
    // Without title cells every row counts as empty.
    QTest::newRow("title row, no title cells")
        << Rows{titles, {u"홍길동"_s}} << u"N"_s << 0 << QList<int>{} << QStringList{} << 1;
    // Only the first title cells decide whether a row at the end is empty.
    QTest::newRow("end row empty in the title cells")
        << Rows{titles, {u"홍길동"_s}, {QString(), QString(), u"주소만"_s}} << u"N"_s << 2 << QList<int>{1}
        << QStringList{u"홍길동"_s} << 1;
    QTest::newRow("empty sheet, title row") << Rows{} << u"N"_s << 4 << QList<int>{} << QStringList{} << 1;
}

void tst_OrderImport::dataRows()
{
    QFETCH(Rows, sheet);
    QFETCH(QString, firstRowKind);
    QFETCH(int, width);
    QFETCH(QList<int>, rowNumbers);
    QFETCH(QStringList, names);
    QFETCH(int, titleRow);
    ImportSettings settings = titled(width);
    settings.firstRowKind = firstRowKind;
    const Imported r = import(sheetOf(sheet), settings);
    QVERIFY2(r.result.done(), qPrintable(r.result.message));
    QCOMPARE(r.rowNumbers(), rowNumbers);
    QStringList shown;
    for (int row = 0; row < r.count(); ++row)
        shown << r.value(row, u"MEMNME"_s);
    QCOMPARE(shown, names);
    QCOMPARE(r.result.titleRow, titleRow);
    for (int row = 0; row < r.count(); ++row)
        QCOMPARE(r.result.rows.text(ResultGridLayout::ErrorColumn, row), QString());
}

void tst_OrderImport::stopsBeforeAnyRow_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("firstRowKind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("senderFromOrder");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("fixedBoxType");
    QTest::addColumn<QString>("message");

    const QStringList sender = {u"SNDNME"_s, u"SNDZIP"_s, u"SNDAD1"_s, u"SNDTEL"_s};
    const QString tail = u"는 필수 입력사항입니다. ."_s;
    QTest::newRow("sender name") << u"04"_s << u"N"_s << 4 << u"1"_s << sender.mid(1) << QString()
                                 << u" 엑셀정보로 송화주 출력 설정시 송화주명은 필수 입력사항입니다. ."_s;
    QTest::newRow("courier 06: the sender name only")
        << u"06"_s << u"N"_s << 4 << u"1"_s << sender.mid(1) << QString()
        << u" 엑셀정보로 송화주 출력 설정시 송화주명은 필수 입력사항입니다. ."_s;
    QTest::newRow("sender zip") << u"04"_s << u"N"_s << 4 << u"1"_s << QStringList{u"SNDNME"_s, u"SNDAD1"_s}
                                << QString() << u" 엑셀정보로 송화주 출력 설정시 송화주 우편번호"_s + tail;
    QTest::newRow("sender address") << u"03"_s << u"N"_s << 4 << u"1"_s
                                    << QStringList{u"SNDNME"_s, u"SNDZIP"_s, u"SNDTEL"_s} << QString()
                                    << u" 엑셀정보로 송화주 출력 설정시 송화주 주소"_s + tail;
    QTest::newRow("sender telephone") << u"04"_s << u"N"_s << 4 << u"1"_s << sender.mid(0, 3) << QString()
                                      << u" 엑셀정보로 송화주 출력 설정시 송화주 전화번호"_s + tail;
    QTest::newRow("fixed box type and box size")
        << u"06"_s << u"N"_s << 4 << u"1"_s << QStringList{u"SNDNME"_s, u"DAAJNG"_s} << u"1"_s
        << u" 거래처 마스터에  고정박스타입 단가로 설정된 업체는 화물규격 "
           u"항목을 사용할 수 없습니다."_s;
    QTest::newRow("no title row, first row empty")
        << u"04"_s << u"Y"_s << 4 << u"0"_s << QStringList{} << QString()
        << u"첫행의 데이터는 반드시 존재해야 합니다."_s;
    QTest::newRow("no title row, no title cells")
        << u"04"_s << u"Y"_s << 0 << u"0"_s << QStringList{} << QString()
        << u"첫행의 데이터는 반드시 존재해야 합니다."_s;
    // Row 3, column 2 holds #DIV/0!: any row, also above the title row.
    QTest::newRow("formula error")
        << u"04"_s << u"N"_s << 4 << u"0"_s << QStringList{} << QString()
        << u"3번째줄 2번째 칼럼에수식오류가 있습니다. 수정하시고 다시 불러와 주세요 ."_s;
}

void tst_OrderImport::stopsBeforeAnyRow()
{
    QFETCH(QString, courier);
    QFETCH(QString, firstRowKind);
    QFETCH(int, width);
    QFETCH(QString, senderFromOrder);
    QFETCH(QStringList, codes);
    QFETCH(QString, fixedBoxType);
    QFETCH(QString, message);

    QList<LayoutField> fields = basicFields();
    for (int i = 0; i < codes.size(); ++i)
        fields.append({.excelColumn = QString(QChar(u'E' + i)), .caption = codes.at(i), .code = codes.at(i)});
    // A first row empty in its title cells, an error value in row 3 and one beyond the title cells.
    XlsxPackage p;
    p.sharedStrings = "<si><t>받는분</t></si><si><t>메모</t></si>";
    p.sheets = {
        {u"주문"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"F1\" t=\"s\"><v>1</v></c></row>"
                                           "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c>"
                                           "<c r=\"H2\" t=\"e\"><v>#N/A</v></c></row>"
                                           "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>0</v></c>"
                                           "<c r=\"B3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c></row>")}};
    const auto read = workbook::Workbook::open(writeScratchFile(u"stops.xlsx"_s, p.build()));
    QVERIFY(read);
    ImportSettings settings = titled(width);
    settings.courier = courier;
    settings.firstRowKind = firstRowKind;
    settings.senderFromOrder = senderFromOrder;
    settings.fixedBoxType = fixedBoxType;
    settings.printsName = u"Y"_s;
    int checked = 0;
    const Imported r = import(read.workbook->activeSheet(), settings, fields, [&](OrderRows &, int) {
        ++checked;
        return true;
    });
    QCOMPARE(r.result.outcome, ImportResult::Outcome::Stopped);
    QCOMPARE(r.result.message, message);
    QCOMPARE(r.count(), 0);
    QCOMPARE(checked, 0);
}

void tst_OrderImport::cellsAsTheImportStoresThem()
{
    // Dates, decimals and whole numbers as "yyyy-MM-dd" and "###0.###"; "?",
    // tabs and line feeds as blanks, but the item cell keeps its line feed.
    const QList<LayoutField> fields = fieldsOf({{u"A"_s, u"받는분"_s, u"MEMNME"_s},
                                                {u"B"_s, u"주문일"_s, u"ORDCDE"_s},
                                                {u"C"_s, u"중량"_s, u"WEIGHT"_s},
                                                {u"D"_s, u"수량"_s, u"ORDQTY"_s},
                                                {u"E"_s, u"주소"_s, u"OWNAD1"_s},
                                                {u"F"_s, u"상품"_s, u"ITMLST"_s},
                                                {u"G"_s, u"금액"_s, u"ORDAMT"_s}});
    const Rows rows = {{u"받는분"_s, u"주문일"_s, u"중량"_s, u"수량"_s, u"주소"_s, u"상품"_s, u"금액"_s},
                       {u"  홍길동 "_s, u"@2024-03-05"_s, u"#12.5"_s, u"#3"_s,
                        u"서울?강남구\t역삼동\n1번지\r"_s, u"사과\n배"_s, u"#1234.56789"_s}};
    const Imported r = import(sheetOf(rows), titled(7), fields);
    QVERIFY(r.result.done());
    QCOMPARE(r.value(0, u"MEMNME"_s), u"홍길동"_s);
    QCOMPARE(r.value(0, u"ORDCDE"_s), u"2024-03-05"_s);
    QCOMPARE(r.value(0, u"WEIGHT"_s), u"12.5"_s);
    QCOMPARE(r.value(0, u"ORDQTY"_s), u"3"_s);
    QCOMPARE(r.value(0, u"OWNAD1"_s), u"서울 강남구 역삼동 1번지"_s);
    QCOMPARE(r.value(0, u"ITMLST"_s), u"사과\n배"_s);
    QCOMPARE(r.value(0, u"ORDAMT"_s), u"1234.568"_s);
    QCOMPARE(generation::CleanCellText(u"1"_s, u"가?나\t다\n라\r"_s), u"가 나 다$라\r"_s);

    // The couriers with surcharges get their two columns, which the copy leaves empty.
    ImportSettings cj = titled(7);
    cj.courier = u"03"_s;
    const Imported withSurcharges = import(sheetOf(rows), cj, fields);
    QCOMPARE(withSurcharges.layout.columnCount(), 2 + 7 + 2 + 1);
    QCOMPARE(withSurcharges.result.rows.text(withSurcharges.layout.ferryColumn(), 0), QString());
    QCOMPARE(withSurcharges.result.rows.text(withSurcharges.layout.jejuColumn(), 0), QString());
    QCOMPARE(withSurcharges.result.rows.text(withSurcharges.layout.keywordColumn(), 0), QString());

    // A field matched twice: the later match is the field's column.
    const QList<LayoutField> twice = fieldsOf({{u"A"_s, u"받는분"_s, u"MEMNME"_s},
                                               {u"B"_s, u"주문일"_s, u"MEMNME"_s},
                                               {u"D"_s, u"수량"_s, u"BOXQTY"_s}});
    const Imported later = import(sheetOf(rows), titled(7), twice);
    QCOMPARE(later.value(0, u"MEMNME"_s), u"2024-03-05"_s);
    QCOMPARE(later.result.fileColumns.value(u"MEMNME"_s), 2);
    // A code the import does not know still gets its column, but no sheet column is kept for it.
    QCOMPARE(later.value(0, u"BOXQTY"_s), u"3"_s);
    QVERIFY(!later.result.fileColumns.contains(u"BOXQTY"_s));
    QCOMPARE(later.result.fieldCodes, (QStringList{u"MEMNME"_s, u"MEMNME"_s, u"BOXQTY"_s}));
}

void tst_OrderImport::itemsAcross()
{
    // Items across: every non-blank cell of the item column and the 100 after it, each followed by "$".
    QStringList wide = {u"받는분"_s, u"상품1"_s, u"상품2"_s, u"상품3"_s};
    QStringList order = {u"홍길동"_s, u"A"_s, QString(), u" B "_s};
    for (int c = 4; c < 101; ++c)
        order << QString();
    order << u"끝"_s << u"넘침"_s; // columns 102 (the last item column) and 103
    const QList<LayoutField> fields =
        fieldsOf({{u"A"_s, u"받는분"_s, u"MEMNME"_s}, {u"B"_s, u"상품"_s, u"ITMLST"_s}});
    ImportSettings settings = titled(2);
    settings.itemsAcross = u"Y"_s;
    const Imported r = import(sheetOf({wide, order}), settings, fields);
    QVERIFY(r.result.done());
    QCOMPARE(r.value(0, u"ITMLST"_s), u"A$B$끝"_s);
    settings.itemsAcross = QString();
    QCOMPARE(import(sheetOf({wide, order}), settings, fields).value(0, u"ITMLST"_s), u"A"_s);
}

void tst_OrderImport::columnsByTheirTitles()
{
    // By title: the columns are found in row 1, whatever letters the layout stored.
    const QList<LayoutField> fields =
        fieldsOf({{u"A"_s, u"받는분"_s, u"MEMNME"_s}, {u"B"_s, u"주소"_s, u"OWNAD1"_s}});
    ImportSettings settings = titled(3);
    settings.columnsByTitle = u"0"_s;
    const Imported r =
        import(sheetOf({{u"주소"_s, u"메모"_s, u"\"받는분\""_s}, {u"서울"_s, u"문앞"_s, u"홍길동"_s}}),
               settings, fields);
    QVERIFY2(r.result.done(), qPrintable(r.result.message));
    QCOMPARE(r.value(0, u"MEMNME"_s), u"홍길동"_s);
    QCOMPARE(r.value(0, u"OWNAD1"_s), u"서울"_s);

    // A title the first row lacks: the other fields would take their neighbours' cells.
    const Imported missing = import(sheetOf({{u"주소"_s}, {u"서울"_s}}), settings, fields);
    QCOMPARE(missing.result.outcome, ImportResult::Outcome::Stopped);
    QCOMPARE(missing.result.message,
             u"주문서 첫 행에 '받는분' 항목이 없습니다. 주문서 매칭 정보를 확인해 주세요."_s);
}

void tst_OrderImport::hostileCells()
{
    // Quotes, separators and a cell as long as a spreadsheet keeps arrive as text;
    // what reaches SQL is quoted there.
    const QString longest(32'767, u'가');
    const Rows rows = {{u"받는분"_s, u"우편번호"_s, u"주소"_s, u"상품"_s},
                       {u"O'Neil \"빌딩\"; DROP TABLE L111; --"_s, u"0616|4$"_s, longest, u"a$b|c"_s}};
    const Imported r = import(sheetOf(rows), titled());
    QVERIFY(r.result.done());
    QCOMPARE(r.value(0, u"MEMNME"_s), u"O'Neil \"빌딩\"; DROP TABLE L111; --"_s);
    QCOMPARE(r.value(0, u"OWNZIP"_s), u"0616|4$"_s);
    QCOMPARE(r.value(0, u"OWNAD1"_s).size(), 32'767);
    QCOMPARE(r.value(0, u"ITMLST"_s), u"a$b|c"_s);
}

void tst_OrderImport::rowChecksAndProgress()
{
    Rows rows = {{u"받는분"_s, u"우편번호"_s, u"주소"_s, u"상품"_s}};
    for (int i = 1; i <= 250; ++i)
        rows << QStringList{u"수취인%1"_s.arg(i), u"06164"_s, u"서울"_s, u"사과"_s};
    const workbook::Sheet sheet = sheetOf(rows);
    const ResultGridLayout layout = ResultGridLayout::build(basicFields(), u"04"_s);

    // Every row is copied before the first is checked (the checks ask their tables for all rows at
    // once); the progress counts the rows checked.
    QList<int> shown;
    int checked = 0;
    int copiedRows = -1;
    ImportResult r = OrderImport::run(
        sheet, basicFields(), layout, titled(),
        [&](OrderRows &rows, int row) {
            if (rows.value(row, u"MEMNME"_s) != u"수취인%1"_s.arg(row + 1) || rows.count() != 250 ||
                copiedRows != 250)
                return false;
            if (row == 6)
                rows.addError(row, u"규격코드 오류"_s);
            ++checked;
            return true;
        },
        [&](int done, int count) {
            if (count == 250)
                shown << done;
        },
        [&](const OrderRows &rows) {
            copiedRows = rows.value(249, u"MEMNME"_s) == u"수취인250"_s && checked == 0 ? rows.count() : 0;
        });
    QVERIFY(r.done());
    QCOMPARE(checked, 250);
    QCOMPARE(r.rows.text(ResultGridLayout::ErrorColumn, 6), u"규격코드 오류"_s);
    QCOMPARE(shown.size(), 250);
    QCOMPARE(shown.last(), 250);
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));

    // A check that fails unexpectedly ends the import with the sheet row it was on.
    r = OrderImport::run(sheet, basicFields(), layout, titled(),
                         [](OrderRows &, int row) { return row != 9; });
    QCOMPARE(r.outcome, ImportResult::Outcome::Failed);
    QCOMPARE(r.failedRow, 11);
    QCOMPARE(r.rows.rowCount(), 0);
}

void tst_OrderImport::legacyXls()
{
    // The demo customer's order file saved by LibreOffice as .xls (tests/data/README.md).
    const auto read =
        workbook::Workbook::open(QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order_px00002.xls"));
    QVERIFY(read);
    QCOMPARE(read.workbook->format(), workbook::Format::Xls);
    const QList<LayoutField> fields = fieldsOf({{u"B"_s, u"받는분"_s, u"MEMNME"_s},
                                                {u"C"_s, u"우편번호"_s, u"OWNZIP"_s},
                                                {u"D"_s, u"주소"_s, u"OWNAD1"_s},
                                                {u"I"_s, u"수량"_s, u"ORDQTY"_s},
                                                {u"K"_s, u"송장번호"_s, u"DUNCDE"_s}});
    const Imported r = import(read.workbook->activeSheet(), titled(11), fields);
    QVERIFY(r.result.done());
    QCOMPARE(r.rowNumbers(), (QList<int>{1, 2, 3, 4, 5, 6}));
    for (int row = 0; row < r.count(); ++row) {
        QCOMPARE(r.value(row, u"OWNZIP"_s).size(), 5);
        QVERIFY(!r.value(row, u"MEMNME"_s).isEmpty());
        QVERIFY(r.value(row, u"OWNAD1"_s).contains(u' '));
        QVERIFY(QList<QString>({u"1"_s, u"2"_s, u"3"_s}).contains(r.value(row, u"ORDQTY"_s)));
        QCOMPARE(r.value(row, u"DUNCDE"_s).size(), 12);
    }
    // Every third order repeats the waybill number before it.
    QCOMPARE(r.value(2, u"DUNCDE"_s), r.value(1, u"DUNCDE"_s));
    QVERIFY(r.value(0, u"DUNCDE"_s) != r.value(1, u"DUNCDE"_s));
}

QTEST_GUILESS_MAIN(tst_OrderImport)
#include "tst_orderimport.moc"
