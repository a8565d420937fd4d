/*
 * Checks what the workbook reader makes of xlsx, xls, ods and csv files, and that it refuses
 * broken, encrypted or oversized ones with a fitting kind of error and message. Most inputs are
 * built in memory by the package, zip, compound-file and BIFF helpers, written to a scratch folder
 * and opened through Workbook::open(); one test drives BiffScan directly. Tables of rows feed the
 * slots whose names they carry without "_data". The memory tests compare counters of the running
 * process before and after a read, so the order of measuring and building matters there.
 */
#include "bench/procstatus.h"
#include "platform/workbook/biffscan.h"
#include "platform/workbook/numberformat.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "platform/workbook/zipdirectory.h"
#include "tests/support/compoundfilebuilder.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/workbookcorpus.h"
#include "tests/support/xlsxpackage.h"
#include "tests/support/zipbuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace workbook;

// Lets these types be columns of a test table and be fetched again by QFETCH.
Q_DECLARE_METATYPE(workbook::Cell)
Q_DECLARE_METATYPE(workbook::CellType)
Q_DECLARE_METATYPE(workbook::ReadErrorKind)
Q_DECLARE_METATYPE(workbook::Format)

namespace {

// The order workbook every format is read from: the generated xlsx, and the
// xls and ods that LibreOffice made of it (tests/data/README.md).
XlsxPackage orderPackage()
{
    XlsxPackage p;
    // A cell's s attribute is an index into this list, counted from 0: s="1" is the date format
    // 14, "2" and "3" are the two custom formats, "4" is the time format 20 and "5" the text
    // format 49. A new format belongs at the end, or the cells change their meaning.
    p.styles = XlsxPackage::stylesWith({0, 14, 164, 165, 20, 49},
                                       {{164, "yyyy-mm-dd hh:mm"}, {165, "yyyy\"년\" m\"월\" d\"일\""}});
    // Cells refer to these texts by position: 0 to 9 are the headings, 10 to 15 belong to the
    // order rows and 16 to the guide sheet. Inserting one in the middle shifts the ones behind it.
    // Number 12 is split into two runs that must be read as one name.
    p.sharedStrings =
        "<si><t>이름</t></si><si><t>전화</t></si><si><t>수량</t></si><si><t>금액</t></si>"
        "<si><t>주문일</t></si><si><t>시각</t></si><si><t>나눗셈</t></si><si><t>없음</t></si>"
        "<si><t>합계</t></si><si><t>문자</t></si><si><t>홍길동</t></si><si><t>010-1234-5678</t></si>"
        "<si><r><t>김</t></r><r><rPr><b/></rPr><t>철수</t></r></si><si><t>007</t></si>"
        "<si><t xml:space=\"preserve\">  공백  </t></si><si><t>끝</t></si>"
        "<si><t>안내문</t></si>";
    // Row 2 is left out, so the 123 has to land in row 3 by its own number.
    const QByteArray guide = XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>16</v></c></row>"
                                                    "<row r=\"3\"><c r=\"B3\"><v>123</v></c></row>");
    // Headings A1 to J1, where column i shows shared string i.
    QByteArray header = "<row r=\"1\">";
    for (int i = 0; i < 10; ++i)
        header +=
            "<c r=\"" + QByteArray(1, char('A' + i)) + "1\" t=\"s\"><v>" + QByteArray::number(i) + "</v></c>";
    header += "</row>";
    // K2, H4 and the whole of row 3 are missing on purpose: gaps must read as empty cells. The
    // rows mix shared, inline and formula texts, numbers, dates, a boolean and two errors, and the
    // selection stands on C4.
    const QByteArray order = XlsxPackage::worksheet(
        header +
            "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>10</v></c><c r=\"B2\" t=\"s\"><v>11</v></c>"
            "<c r=\"C2\"><v>3</v></c><c r=\"D2\"><v>12345.678</v></c>"
            "<c r=\"E2\" s=\"1\"><v>45356</v></c><c r=\"F2\" s=\"2\"><v>45356.604166666664</v></c>"
            "<c r=\"G2\" t=\"e\"><f>C2/0</f><v>#DIV/0!</v></c><c r=\"H2\" t=\"e\"><f>NA()</f><v>#N/A</v></c>"
            "<c r=\"I2\"><f>C2*2</f><v>6</v></c><c r=\"J2\" t=\"str\"><f>\"가\"&amp;\"나\"</f><v>가나</v></c>"
            "<c r=\"L2\" t=\"s\"><v>15</v></c></row>"
            "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>12</v></c><c r=\"B4\" t=\"s\" s=\"5\"><v>13</v></c>"
            "<c r=\"C4\"><v>1.5</v></c><c r=\"D4\"><v>-0.0004</v></c><c r=\"E4\" s=\"3\"><v>45291</v></c>"
            "<c r=\"F4\" s=\"4\"><v>0.5</v></c><c r=\"G4\" t=\"b\"><v>1</v></c>"
            "<c r=\"I4\" t=\"s\"><v>14</v></c><c r=\"J4\" t=\"inlineStr\"><is><t>인라인</t></is></c></row>",
        "<dimension ref=\"A1:L4\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
        "<selection activeCell=\"C4\" sqref=\"C4\"/></sheetView></sheetViews>");
    p.sheets = {{u"안내"_s, guide}, {u"주문"_s, order}};
    // Counted from 0: the order sheet, second in the list, is the active one.
    p.activeTab = 1;
    return p;
}

// What one cell must give: text() in text and displayText() in display. The formula flag is
// checked only where it is true.
struct Expected
{
    const char *cell;
    CellType type;
    QString text;
    QString display;
    bool formula = false;
};

const QList<Expected> &orderCells()
{
    // Text and display differ where the first is made for importing: F2 gives just its date but
    // displays the time too, D4 rounds -0.0004 to "0", and errors have no text at all.
    static const QList<Expected> cells = {
        {"A1", CellType::Text, u"이름"_s, u"이름"_s},
        {"J1", CellType::Text, u"문자"_s, u"문자"_s},
        {"A2", CellType::Text, u"홍길동"_s, u"홍길동"_s},
        {"B2", CellType::Text, u"010-1234-5678"_s, u"010-1234-5678"_s},
        {"C2", CellType::Number, u"3"_s, u"3"_s},
        {"D2", CellType::Number, u"12345.678"_s, u"12345.678"_s},
        {"E2", CellType::DateTime, u"2024-03-05"_s, u"2024-03-05"_s},
        {"F2", CellType::DateTime, u"2024-03-05"_s, u"2024-03-05 14:30:00"_s},
        {"G2", CellType::Error, QString(), u"#DIV/0!"_s, true},
        {"H2", CellType::Error, QString(), u"#N/A"_s, true},
        {"I2", CellType::Number, u"6"_s, u"6"_s, true},
        {"J2", CellType::Text, u"가나"_s, u"가나"_s, true},
        {"K2", CellType::Empty, QString(), QString()},
        {"L2", CellType::Text, u"끝"_s, u"끝"_s},
        {"A3", CellType::Empty, QString(), QString()},
        {"A4", CellType::Text, u"김철수"_s, u"김철수"_s},
        {"B4", CellType::Text, u"007"_s, u"007"_s},
        {"C4", CellType::Number, u"1.5"_s, u"1.5"_s},
        {"D4", CellType::Number, u"0"_s, u"-0.0004"_s},
        {"E4", CellType::DateTime, u"2023-12-31"_s, u"2023-12-31"_s},
        {"F4", CellType::DateTime, u"12:00:00"_s, u"12:00:00"_s},
        {"G4", CellType::Boolean, u"TRUE"_s, u"TRUE"_s},
        {"H4", CellType::Empty, QString(), QString()},
        {"I4", CellType::Text, u"  공백  "_s, u"  공백  "_s},
        {"J4", CellType::Text, u"인라인"_s, u"인라인"_s},
    };
    return cells;
}

// Turns a name such as "L2" into row and column, both counted from 1 and in that order. Letters
// are digits of base 26 without a zero: L is 12, and AB would be 1 * 26 + 2 = 28.
QPair<int, int> position(const char *cell)
{
    const QByteArray c(cell);
    int column = 0, i = 0;
    for (; i < c.size() && c[i] >= 'A' && c[i] <= 'Z'; ++i)
        column = column * 26 + (c[i] - 'A' + 1);
    return {c.mid(i).toInt(), column};
}

// A BIFF8 record.
QByteArray record(quint16 type, const QByteArray &data)
{
    // Four bytes go in front, the type and the length of the data, both 16 bits and little-endian.
    // The length field limits the data to 65,535 bytes.
    QByteArray r(4, '\0');
    qToLittleEndian(type, r.data());
    qToLittleEndian(quint16(data.size()), r.data() + 2);
    return r + data;
}

// The file's byte order is fixed, so the number is converted and not copied as the machine holds
// it.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Opens a part of the stream: 0x0600 is the BIFF8 version, and the kind is 0x0005 for the workbook
// globals or 0x0010 for a worksheet. The other 12 bytes stay zero.
QByteArray bof(quint16 kind)
{
    return record(0x0809, le16(0x0600) + le16(kind) + QByteArray(12, '\0'));
}

// A BIFF8 workbook stream of one sheet named sheet whose records are sheetRecords;
// globals go between the opening and the sheet list.
QByteArray biffStream(const QByteArray &sheetRecords, const QByteArray &globals = {})
{
    // The sheet is called Sheet1 in every stream made here, and expected messages quote that name.
    const QByteArray name = "Sheet1";
    QByteArray head = bof(0x0005) + globals;
    // Starts with four bytes for the sheet's position, which is not known yet. Then come two zero
    // bytes, the length of the name, a zero for one-byte characters and the name.
    const QByteArray sheetEntry = le32(0) + QByteArray(1, '\0') + QByteArray(1, '\0') +
                                  QByteArray(1, char(name.size())) + QByteArray(1, '\0') + name;
    // The sheet begins behind the sheet list and the record that ends the globals, whose headers
    // take 4 bytes each. Without extra globals that is 20 + 4 + 14 + 4 = 42. The sum must follow
    // any change to the layout in the return line, or the reader would look for the sheet in the
    // wrong place.
    const qsizetype sheetOffset = head.size() + 4 + sheetEntry.size() + 4;
    QByteArray entry = sheetEntry;
    qToLittleEndian(quint32(sheetOffset), entry.data());
    return head + record(0x0085, entry) + record(0x000A, {}) + bof(0x0010) + sheetRecords +
           record(0x000A, {});
}

// An xls is a compound file whose stream "Workbook" holds the records.
QByteArray xlsFile(const QByteArray &stream)
{
    CompoundFileBuilder cfb;
    cfb.addStream(u"Workbook"_s, stream);
    return cfb.build();
}

// The package with the Zip64 field of its first directory entry claiming size unpacked bytes.
QByteArray zip64Claiming(QByteArray zip, quint64 size)
{
    // Looks for the first entry of the central directory by its signature. The entry has 46 fixed
    // bytes, with the name's length at offset 28 and that of the extra fields at 30; name and
    // extra fields follow.
    const qsizetype entry = zip.indexOf(QByteArray("PK\x01\x02", 4));
    if (entry < 0)
        return {};
    const quint16 nameLength = qFromLittleEndian<quint16>(zip.constData() + entry + 28);
    qsizetype extra = entry + 46 + nameLength;
    const qsizetype extraEnd = extra + qFromLittleEndian<quint16>(zip.constData() + entry + 30);
    // An extra field is an id, a length and that many bytes, so the step to the next one is 4 plus
    // the length. The walk stops at id 1, the Zip64 field, or where no further field header fits.
    while (extra + 4 <= extraEnd && qFromLittleEndian<quint16>(zip.constData() + extra) != 0x0001)
        extra += 4 + qFromLittleEndian<quint16>(zip.constData() + extra + 2);
    // The field needs its 4-byte header and 8 bytes of size. Without them the result is empty, and
    // the test using it fails, because an empty file is refused as no workbook and not as too
    // large.
    if (extra + 12 > extraEnd)
        return {};
    qToLittleEndian(size, zip.data() + extra + 4); // the first field: the unpacked size
    return zip;
}

// From here on VmHWM counts the most memory held.
void resetPeak()
{
    // Writing 5 to this Linux file sets the peak counter back to the memory held now. If the file
    // cannot be opened, the old peak stays.
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace

class tst_WorkbookReader : public QObject
{
    Q_OBJECT
private slots:
    void xlsxEscapes()
    {
        // Carriage returns and other control characters are written as "_xHHHH_", a literal "_x" as
        // "_x005F_x".
        XlsxPackage p;
        // In string 0 an escaped carriage return stands before a real line feed. In string 2
        // "_x005F_" gives an underscore and the "x0041_" after it must not be decoded in a second
        // round, while "_x12_" has too few digits to be an escape.
        p.sharedStrings = "<si><t>서울_x000D_\n강남</t></si><si><r><t>A_x0009_</t></r><r><t>B</t></r></si>"
                          "<si><t>_x005F_x0041_ _x12_</t></si>"
                          "<si><t>韓國</t><rPh sb=\"0\" eb=\"2\"><t>한국</t></rPh></si>";
        // Escapes are tried in the three places a text can stand: shared strings, inline strings
        // and the stored result of a formula.
        p.sheets = {{u"주문"_s,
                     XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                                            "<c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
                                            "<c r=\"D1\" t=\"inlineStr\"><is><t>x_x000D_y</t></is></c>"
                                            "<c r=\"E1\" t=\"str\"><f>\"a\"</f><v>a_x000A_b</v></c>"
                                            "<c r=\"F1\" t=\"s\"><v>3</v></c></row>")}};
        const ReadResult r = Workbook::open(writeScratchFile(u"escapes.xlsx"_s, p.build()));
        QVERIFY2(r, qPrintable(r.error.message));
        const Sheet &s = r.workbook->activeSheet();
        QCOMPARE(s.text(1, 1), u"서울\r\n강남"_s);
        QCOMPARE(s.text(1, 2), u"A\tB"_s);
        QCOMPARE(s.text(1, 3), u"_x0041_ _x12_"_s);
        QCOMPARE(s.text(1, 4), u"x\ry"_s);
        QCOMPARE(s.text(1, 5), u"a\nb"_s);
        QCOMPARE(s.text(1, 6), u"韓國"_s); // the reading above the text is no part of it
    }
    void readsOrderWorkbook_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<workbook::Format>("format");
        // The sheet counts from 0 and the row from 1. Both differ between the files, since the
        // converted ones do not carry the cursor of the generated one.
        QTest::addColumn<int>("activeSheet");
        QTest::addColumn<int>("activeRow");
        // The generated package is kept, for making the fixtures again. The converter keeps no cursor.
        QTest::newRow("xlsx") << writeScratchFile(u"order.xlsx"_s, orderPackage().build()) << Format::Xlsx
                              << 1 << 4;
        QTest::newRow("xls") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.xls") << Format::Xls << 1
                             << 1;
        QTest::newRow("ods") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.ods") << Format::Ods << 0
                             << 1;
    }
    void readsOrderWorkbook()
    {
        QFETCH(QString, path);
        QFETCH(workbook::Format, format);
        QFETCH(int, activeSheet);
        QFETCH(int, activeRow);
        const ReadResult result = Workbook::open(path);
        QVERIFY2(result, qPrintable(result.error.message));
        const Workbook &book = *result.workbook;
        QCOMPARE(book.format(), format);
        QCOMPARE(book.sheetNames(), QStringList({u"안내"_s, u"주문"_s}));
        QCOMPARE(book.activeSheetIndex(), activeSheet);
        QCOMPARE(book.sheet(0).text(3, 2), u"123"_s);

        const Sheet &sheet = book.sheet(1);
        QCOMPARE(sheet.name(), u"주문"_s);
        // The used area reaches column 12 on account of L2 alone; the headings stop at J.
        QCOMPARE(sheet.firstRow(), 1);
        QCOMPARE(sheet.lastRow(), 4);
        QCOMPARE(sheet.firstColumn(), 1);
        QCOMPARE(sheet.lastColumn(), 12);
        QCOMPARE(sheet.usedRowCount(), 4);
        QCOMPARE(sheet.activeRow(), activeRow);
        // Row 4 stands for the cursor on C4, which is column 3. Files without a kept cursor report
        // A1.
        QCOMPARE(sheet.activeColumn(), activeRow == 4 ? 3 : 1);
        for (const Expected &e : orderCells()) {
            const auto [row, column] = position(e.cell);
            if (format == Format::Ods && row == 4 && column == 7) {
                QCOMPARE(sheet.cell(row, column).text(), u"1"_s); // the converter's number for TRUE
                continue;
            }
            const Cell &cell = sheet.cell(row, column);
            // Names the cell in the failure message; the type is compared first because a wrong
            // type explains a wrong text.
            const QByteArray what = QByteArray(e.cell) + ": " + cell.displayText().toUtf8();
            QVERIFY2(cell.type() == e.type, what.constData());
            QCOMPARE(cell.text(), e.text);
            QCOMPARE(cell.displayText(), e.display);
            // Cells not marked as formulas are not checked the other way round here.
            if (e.formula)
                QVERIFY2(cell.isFormula(), e.cell);
        }
        // Serial 45356 is 2024-03-05, and the fraction .604166... of F2 is 14.5 hours.
        QCOMPARE(sheet.cell(2, 5).dateValue(), QDate(2024, 3, 5));
        QCOMPARE(sheet.cell(2, 6).dateTimeValue().time(), QTime(14, 30));
        // Asking outside the used area gives an empty cell, and so does row 0, although rows count
        // from 1. Callers need no bounds check before reading.
        QVERIFY(sheet.cell(100, 100).isEmpty());
        QVERIFY(sheet.cell(0, 0).isEmpty());
    }

    // The rules the imports read cells by.
    void cellText_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("display");
        QTest::newRow("whole number") << Cell::makeNumber(1234) << u"1234"_s << u"1234"_s;
        // A 12-digit number is beyond 32 bits and must come out in full, without exponent or
        // grouping, because it identifies a parcel.
        QTest::newRow("waybill number")
            << Cell::makeNumber(510012345673.0) << u"510012345673"_s << u"510012345673"_s;
        // The text keeps three decimals, while the display shows the number as stored.
        QTest::newRow("three decimals") << Cell::makeNumber(1.23456) << u"1.235"_s << u"1.23456"_s;
        QTest::newRow("trailing zeros") << Cell::makeNumber(2.5) << u"2.5"_s << u"2.5"_s;
        QTest::newRow("negative") << Cell::makeNumber(-12.0004) << u"-12"_s << u"-12.0004"_s;
        // Rounds to zero from below, and the minus sign has to go: the text is "0" and not "-0".
        QTest::newRow("negative zero") << Cell::makeNumber(-0.0001) << u"0"_s << u"-0.0001"_s;
        // The sum is 0.30000000000000004 as a double, so even the display must not print its last
        // digits.
        QTest::newRow("binary fraction") << Cell::makeNumber(0.1 + 0.2) << u"0.3"_s << u"0.3"_s;
        QTest::newRow("text kept") << Cell::makeText(u" 007 "_s) << u" 007 "_s << u" 007 "_s;
        // The two flags say whether the value has a date part and a time part. They decide what is
        // written, whatever the number holds.
        QTest::newRow("date") << Cell::makeDateTime(45356, true, false) << u"2024-03-05"_s << u"2024-03-05"_s;
        // The fraction .75 of a day is 18:00. The text leaves it out whenever there is a date.
        QTest::newRow("date and time")
            << Cell::makeDateTime(45356.75, true, true) << u"2024-03-05"_s << u"2024-03-05 18:00:00"_s;
        QTest::newRow("time") << Cell::makeDateTime(0.25, false, true) << u"06:00:00"_s << u"06:00:00"_s;
        // The last flag marks an elapsed time, whose hours run on past 24: 1.5 days are 36 hours.
        QTest::newRow("elapsed time")
            << Cell::makeDateTime(1.5, false, true, true) << u"36:00:00"_s << u"36:00:00"_s;
        QTest::newRow("last date") << Cell::makeDateTime(2958465, true, false) << u"9999-12-31"_s
                                   << u"9999-12-31"_s;
        // The value lies about 9 milliseconds before midnight. Rounding to the second reaches the
        // next day, and the date has to move with it instead of showing 24:00:00 or the old day.
        QTest::newRow("just before midnight")
            << Cell::makeDateTime(45356.9999999, true, true) << u"2024-03-06"_s << u"2024-03-06 00:00:00"_s;
        QTest::newRow("boolean") << Cell::makeBoolean(false) << u"FALSE"_s << u"FALSE"_s;
        // An error displays its code but has no text, so an import cannot take "#REF!" for a
        // value.
        QTest::newRow("error") << Cell::makeError(u"#REF!"_s) << QString() << u"#REF!"_s;
        QTest::newRow("empty") << Cell() << QString() << QString();
    }
    void cellText()
    {
        QFETCH(Cell, cell);
        QFETCH(QString, text);
        QFETCH(QString, display);
        QCOMPARE(cell.text(), text);
        QCOMPARE(cell.displayText(), display);
    }

    void dateFormats_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("time");
        QTest::newRow("General") << u"General"_s << false << false;
        QTest::newRow("0.00") << u"0.00"_s << false << false;
        QTest::newRow("#,##0") << u"#,##0"_s << false << false;
        // The E of an exponent is no date letter.
        QTest::newRow("scientific") << u"0.00E+00"_s << false << false;
        QTest::newRow("text") << u"@"_s << false << false;
        // The d in [Red] belongs to a colour and must not make a date of the number.
        QTest::newRow("red negative") << u"[Red]-0.00"_s << false << false;
        // Letters in quotes are plain text: "days" holds d, y and s and still means nothing.
        QTest::newRow("quoted letters") << u"0\" days\""_s << false << false;
        // Escaped hyphens and the text section after the semicolon do not disturb the date.
        QTest::newRow("yyyy-mm-dd") << u"yyyy\\-mm\\-dd;@"_s << true << false;
        // The bracket in front names a locale. The quoted units are text, and the y, m and d
        // outside them make the date.
        QTest::newRow("korean date") << u"[$-412]yyyy\"년\" m\"월\" d\"일\""_s << true << false;
        QTest::newRow("d-mmm") << u"d-mmm"_s << true << false;
        // Alone, mm is the month. Next to hours or seconds, as in the rows "h:mm" and "mm:ss", it
        // is minutes, so the letters around it have to be looked at.
        QTest::newRow("mm only") << u"mm"_s << true << false;
        QTest::newRow("h:mm") << u"h:mm"_s << false << true;
        QTest::newRow("mm:ss") << u"mm:ss"_s << false << true;
        // Brackets around h or mm mean elapsed time and count as time, unlike those around a
        // colour or a locale.
        QTest::newRow("elapsed") << u"[h]:mm:ss"_s << false << true;
        QTest::newRow("elapsed hours and minutes") << u"[h]:mm"_s << false << true;
        QTest::newRow("elapsed minutes") << u"[mm]:ss"_s << false << true;
        QTest::newRow("am/pm") << u"h AM/PM"_s << false << true;
        QTest::newRow("date time") << u"yyyy-mm-dd hh:mm"_s << true << true;
        QTest::newRow("m/d/yy h:mm") << u"m/d/yy h:mm"_s << true << true;
    }
    void dateFormats()
    {
        QFETCH(QString, code);
        QFETCH(bool, date);
        QFETCH(bool, time);
        const DateKind kind = formatCodeDateKind(code);
        QCOMPARE(kind.date, date);
        QCOMPARE(kind.time, time);
    }

    void datesOfTheFileSystem()
    {
        // 1904 dates count from 1904-01-01; the 1900 system's early days run one ahead.
        XlsxPackage p;
        // The same serial number means another day in this system: 0 is its first day, 1904-01-01.
        p.date1904 = true;
        p.styles = XlsxPackage::stylesWith({0, 14});
        p.sheets = {{u"S"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c></row>")}};
        ReadResult r = Workbook::open(writeScratchFile(u"date1904.xlsx"_s, p.build()));
        QVERIFY2(r, qPrintable(r.error.message));
        QCOMPARE(r.workbook->sheet(0).cell(1, 1).dateValue(), QDate(1904, 1, 1));

        p.date1904 = false;
        // By the calendar, March 1 is day 31 + 28 + 1 = 60 of 1900, but its serial is 61, since
        // the format counts a February 29 that did not exist. Days before and after that gap
        // therefore need different offsets, and one of each is tested.
        p.sheets = {{u"S"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1</v></c>"
                                                    "<c r=\"B1\" s=\"1\"><v>61</v></c></row>")}};
        r = Workbook::open(writeScratchFile(u"date1900.xlsx"_s, p.build()));
        QVERIFY2(r, qPrintable(r.error.message));
        QCOMPARE(r.workbook->sheet(0).cell(1, 1).dateValue(), QDate(1900, 1, 1));
        QCOMPARE(r.workbook->sheet(0).cell(1, 2).dateValue(), QDate(1900, 3, 1));
    }

    // Positions the file leaves out follow from the cell before; error constants without formula count too.
    void xlsxWithoutPositions()
    {
        XlsxPackage p;
        // The first row and its cells take the places 1, A and B. In the second row C2 is given,
        // and the cell after it must go on to D2, not start again at A.
        p.sheets = {{u"S"_s, XlsxPackage::worksheet("<row><c><v>1</v></c><c t=\"e\"><v>#VALUE!</v></c></row>"
                                                    "<row><c r=\"C2\"><v>3</v></c><c><v>4</v></c></row>")}};
        const ReadResult r = Workbook::open(writeScratchFile(u"nopositions.xlsx"_s, p.build()));
        QVERIFY2(r, qPrintable(r.error.message));
        const Sheet &s = r.workbook->sheet(0);
        QCOMPARE(s.text(1, 1), u"1"_s);
        QCOMPARE(s.cell(1, 2).errorCode(), u"#VALUE!"_s);
        QVERIFY(!s.cell(1, 2).isFormula());
        QCOMPARE(s.text(2, 4), u"4"_s);
        QCOMPARE(s.lastColumn(), 4);
    }

    void mislabelled_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<workbook::Format>("format");
        // A source that is no absolute path means the generated package. The contents decide the
        // format and the name given to the file does not, which is what these rows turn round.
        QTest::newRow("xlsx named .xls") << u"order.xlsx"_s << u"renamed.xls"_s << Format::Xlsx;
        QTest::newRow("xls named .xlsx")
            << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.xls") << u"renamed.xlsx"_s << Format::Xls;
        QTest::newRow("ods named .xlsx")
            << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.ods") << u"renamed2.xlsx"_s << Format::Ods;
    }
    void mislabelled()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(workbook::Format, format);
        // The fixtures have absolute paths, so a leading slash tells them from the generated
        // source.
        const QByteArray data = source.startsWith(u'/') ? readWholeFile(source) : orderPackage().build();
        const ReadResult r = Workbook::open(writeScratchFile(name, data));
        QVERIFY2(r, qPrintable(r.error.message));
        QCOMPARE(r.workbook->format(), format);
        // Looked up by name, because the ods does not open on the order sheet.
        QCOMPARE(r.workbook->sheet(r.workbook->sheetIndex(u"주문"_s)).text(2, 1), u"홍길동"_s);
    }

    void hostileFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<workbook::ReadErrorKind>("kind");
        // A part of the expected message is enough; the test looks for it inside the whole text.
        QTest::addColumn<QString>("message");

        // The valid package, from which the truncated file is cut.
        const QByteArray good = orderPackage().build();
        // A zip keeps its directory at the end, so the first half has lost it. Its start is still
        // that of a zip, hence damaged and not something other than a workbook.
        QTest::newRow("truncated zip")
            << u"truncated.xlsx"_s << good.left(good.size() / 2) << ReadErrorKind::Damaged << u"손상"_s;
        QByteArray noise(64 * 1024, '\0');
        // The seed is fixed to give the same bytes in every run. The range is filled in 32-bit
        // words, a quarter of the byte count.
        QRandomGenerator gen(16);
        gen.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTest::newRow("random bytes") << u"random.xlsx"_s << noise << ReadErrorKind::NotWorkbook
                                      << u"엑셀 파일(xlsx, xls, ods)이 아닙니다."_s;
        QTest::newRow("empty file") << u"empty.xlsx"_s << QByteArray() << ReadErrorKind::NotWorkbook
                                    << u"아닙니다"_s;
        // Web pages saved under an .xls name get a message of their own instead of the general
        // one.
        QTest::newRow("web page named .xls")
            << u"page.xls"_s << QByteArray("<html><body><table><tr><td>1</td></tr></table></body></html>")
            << ReadErrorKind::NotWorkbook << u"웹 문서"_s;

        // A protected xlsx is no zip but a compound file with these two streams. Their contents
        // here are filler, so their presence must be enough for the answer.
        CompoundFileBuilder encrypted;
        encrypted.addStream(u"EncryptionInfo"_s, QByteArray(200, '\x04'));
        encrypted.addStream(u"EncryptedPackage"_s, QByteArray(5000, '\x33'));
        QTest::newRow("password-protected xlsx")
            << u"secret.xlsx"_s << encrypted.build() << ReadErrorKind::Encrypted << u"암호"_s;
        // In an xls the sign of encryption is a record of type 0x002F among the globals.
        QTest::newRow("password-protected xls")
            << u"secret.xls"_s << xlsFile(biffStream({}, record(0x002F, QByteArray(54, '\x01'))))
            << ReadErrorKind::Encrypted << u"암호"_s;
        // Compound files hold other documents too; one without a workbook stream is not taken for
        // a damaged workbook.
        CompoundFileBuilder document;
        document.addStream(u"WordDocument"_s, QByteArray(100, 'w'));
        QTest::newRow("word document")
            << u"letter.xls"_s << document.build() << ReadErrorKind::NotWorkbook << u"아닙니다"_s;
        QByteArray brokenChain = xlsFile(biffStream({}));
        // The table of sector links follows the 512-byte header, with 4 bytes for each link, and
        // the stream starts at sector 3 as the builder lays it out. Link 0x7FFF points far past
        // the end of this small file.
        qToLittleEndian(quint32(0x7FFF), brokenChain.data() + 512 + 4 * 3); // the stream's first link
        QTest::newRow("broken sector chain")
            << u"broken.xls"_s << brokenChain << ReadErrorKind::Damaged << u"손상"_s;

        // One real cell, but a declared range of the whole sheet. The declaration alone leads to
        // the refusal, with the sheet and its size in the message.
        XlsxPackage huge;
        huge.sheets = {{u"큰시트"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
                                                            "<dimension ref=\"A1:XFD1048576\"/>")}};
        QTest::newRow("declared 1048576 x 16384") << u"huge.xlsx"_s << huge.build() << ReadErrorKind::TooLarge
                                                  << u"'큰시트' 시트가 너무 큽니다(1,048,576행 16,384열)."_s;
        // The opposite case: no range is declared, and a single cell lies at the far corner.
        XlsxPackage far;
        far.sheets = {
            {u"S"_s, XlsxPackage::worksheet("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")}};
        QTest::newRow("cell at XFD1048576")
            << u"far.xlsx"_s << far.build() << ReadErrorKind::TooLarge << u"1,048,576행 16,384열"_s;
        // The record gives the first row, the row after the last one, and the same for the
        // columns, so 300,000 and 256 are the counts in the message.
        QTest::newRow("xls declaring 300000 x 256")
            << u"huge.xls"_s
            << xlsFile(biffStream(record(0x0200, le32(0) + le32(300'000) + le16(0) + le16(256) + le16(0))))
            << ReadErrorKind::TooLarge << u"'Sheet1' 시트가 너무 큽니다(300,000행 256열)."_s;
        // A thousand sheets on the records of one: the stream would be read a thousand times.
        QTest::newRow("xls sheets sharing their records") << u"shared.xls"_s << [] {
            // Builds a list of sheets S0 to S999 whose positions are filled in later.
            QByteArray sheets;
            for (int i = 0; i < 1000; ++i) {
                const QByteArray name = "S" + QByteArray::number(i);
                sheets += record(0x0085, le32(0) + QByteArray(2, '\0') + QByteArray(1, char(name.size())) +
                                             QByteArray(1, '\0') + name);
            }
            QByteArray stream = bof(0x0005) + sheets + record(0x000A, {});
            // The end of the globals is where the one sheet will start, which is known only after
            // the list is complete.
            const qsizetype sheetAt = stream.size();
            // Goes from one sheet entry to the next by its record type and writes the common
            // position behind the 4-byte header.
            for (qsizetype at = stream.indexOf(QByteArray("\x85\x00", 2)); at >= 0;
                 at = stream.indexOf(QByteArray("\x85\x00", 2), at + 4))
                qToLittleEndian(quint32(sheetAt), stream.data() + at + 4);
            QByteArray number(8, '\0');
            // The shared sheet has a single number cell in A1.
            stream += bof(0x0010) + record(0x0203, le16(0) + le16(0) + le16(0) + number) + record(0x000A, {});
            return xlsFile(stream);
        }() << ReadErrorKind::Damaged << u"손상"_s;
        // orcus's parser aborts on a character reference beyond U+10FFFF.
        XlsxPackage beyondUnicode;
        // 1114112 is 0x110000, one past the last code point; the 44032 before it is the valid
        // character 가.
        beyondUnicode.sharedStrings = "<si><t>&#44032;&#1114112;</t></si>";
        beyondUnicode.sheets = {
            {u"S"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")}};
        QTest::newRow("character reference beyond Unicode")
            << u"beyond.xlsx"_s << beyondUnicode.build() << ReadErrorKind::Damaged << u"손상"_s;
        XlsxPackage negative;
        // A minus sign in a hexadecimal reference, this time in an inline string, so the check has
        // to cover the sheet parts as well as the shared strings.
        negative.sheets = {{u"S"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\">"
                                                           "<is><t>&#x-1;</t></is></c></row>")}};
        QTest::newRow("negative character reference")
            << u"negative.xlsx"_s << negative.build() << ReadErrorKind::Damaged << u"손상"_s;
        // A package that says its part unpacks to a terabyte in its Zip64 field.
        QTest::newRow("Zip64 terabyte part")
            << u"zip64bomb.xlsx"_s
            << zip64Claiming(readWholeFile(corpusPath(u"zip64_infozip.xlsx"_s)), 1ULL << 40)
            << ReadErrorKind::TooLarge << u"압축을 푼 내용이 너무 큽니다"_s;
        // All the entries name the same sheet part, so the package stays small while the list
        // grows far past the 1,024 sheets allowed.
        XlsxPackage manySheets;
        manySheets.sheets = {{u"S"_s, XlsxPackage::worksheet({})}};
        QByteArray sheetList;
        for (int i = 0; i < 100'000; ++i)
            sheetList += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"1\" r:id=\"rId1\"/>";
        manySheets.extraSheetElements = sheetList;
        QTest::newRow("100,000 sheets") << u"manysheets.xlsx"_s << manySheets.build()
                                        << ReadErrorKind::TooLarge << u"시트가 너무 많습니다. 1,024개까지"_s;

        XlsxPackage longCell;
        // 10 * 1024 * 1024 is the 10,485,760 in the message. The text lies among the shared
        // strings, yet the message has to name the cell B2 that uses it.
        longCell.sharedStrings = "<si><t>" + QByteArray(10 * 1024 * 1024, 'x') + "</t></si>";
        longCell.sheets = {
            {u"S"_s, XlsxPackage::worksheet("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>")}};
        QTest::newRow("10 MB cell") << u"longcell.xlsx"_s << longCell.build() << ReadErrorKind::TooLarge
                                    << u"'S' 시트 B2 셀의 내용이 너무 깁니다(10,485,760자)."_s;

        // The shared strings are read before the sheets: their fault is the one reported.
        XlsxPackage brokenStrings;
        // The attribute has no name, which is not well-formed XML.
        brokenStrings.sharedStrings = "<si><t>가</t></si><si =\"나\"></si>";
        // These sheets would be refused as too large on their own, so a result of damaged shows
        // which fault was met first.
        brokenStrings.sheets = far.sheets;
        QTest::newRow("broken shared strings, cell at XFD1048576")
            << u"brokenstrings.xlsx"_s << brokenStrings.build() << ReadErrorKind::Damaged << u"손상"_s;
        XlsxPackage missingString;
        // There is one string, number 0, and the cell asks for number 1.
        missingString.sharedStrings = "<si><t>가</t></si>";
        missingString.sheets = {
            {u"S"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>")}};
        QTest::newRow("string past the shared strings")
            << u"missingstring.xlsx"_s << missingString.build() << ReadErrorKind::Damaged << u"손상"_s;

        // A package whose directory promises a gigabyte must be refused before anything is unpacked.
        ZipBuilder bomb;
        orderPackage().addTo(bomb);
        // A thousand real bytes that claim 1,073,741,824.
        bomb.addClaiming("xl/media/big.bin", QByteArray(1000, 'a'), 1u << 30);
        QTest::newRow("gigabyte part")
            << u"bomb.xlsx"_s << bomb.build() << ReadErrorKind::TooLarge << u"압축을 푼 내용이 너무 큽니다"_s;
        // A part that unpacks to more than it declares is broken.
        ZipBuilder liar;
        XlsxPackage small;
        // The sheet's contents are left empty here; the part itself is added below with its claim
        // of 40 bytes, fewer than it really has.
        small.sheets = {{u"S"_s, QByteArray()}};
        small.addTo(liar);
        liar.addClaiming("xl/worksheets/sheet1.xml",
                         XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"), 40);
        QTest::newRow("part larger than declared")
            << u"liar.xlsx"_s << liar.build() << ReadErrorKind::Damaged << u"손상"_s;
        QTest::newRow("docx") << u"letter.xlsx"_s <<
            [] {
                // A valid zip package of another kind, without any workbook part.
                ZipBuilder z;
                z.add("[Content_Types].xml", "<Types/>");
                z.add("word/document.xml", "<w:document/>");
                return z.build();
            }() << ReadErrorKind::NotWorkbook
                              << u"아닙니다"_s;
    }
    void hostileFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(workbook::ReadErrorKind, kind);
        QFETCH(QString, message);
        const ReadResult r = Workbook::open(writeScratchFile(name, data));
        QVERIFY(!r);
        QCOMPARE(r.error.kind, kind);
        QVERIFY2(r.error.message.contains(message), qPrintable(r.error.message));
    }

    // What fuzzing found (tests/data/workbooks/fuzz/FORMAT/): each reads or is refused with a message.
    void fuzzFindings_data()
    {
        // Each file in the folder becomes a row named after it, so a new finding needs no change
        // here.
        QTest::addColumn<QString>("path");
        QDirIterator it(QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/workbooks/fuzz"), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        }
    }
    void fuzzFindings()
    {
        QFETCH(QString, path);
        const ReadResult r = Workbook::open(path);
        // Both outcomes will do, but a refusal without words would leave the user with nothing. A
        // crash ends the whole test program.
        QVERIFY(r || !r.error.message.isEmpty());
    }

    // Hostile files of a few hundred KB whose objects would fill gigabytes: each is refused or read
    // within the budget, however its bytes are spent.
    void hostileFilesStayWithinBudget_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("refusal"); // empty: the file reads

        QTest::newRow("four shared-strings parts of empty items")
            << readWholeFile(corpusPath(u"strings_bomb.xlsx"_s)) << u"문자열이 너무 많습니다"_s;
        // A thousand sheets, all the one part with two cells 199,998 rows apart.
        XlsxPackage apart;
        // With the 1,000 sheets added below there are 1,001, still under the limit of 1,024, so
        // the file must be read. Storage for every row up to the last would mean about 200 million
        // rows.
        apart.sheets = {
            {u"S"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                            "<row r=\"199999\"><c r=\"A199999\"><v>2</v></c></row>")}};
        for (int i = 0; i < 1000; ++i)
            apart.extraSheetElements +=
                "<sheet name=\"T" + QByteArray::number(i) + "\" sheetId=\"1\" r:id=\"rId1\"/>";
        QTest::newRow("a thousand sheets of far rows") << apart.build() << QString();
    }
    void hostileFilesStayWithinBudget()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, refusal);
        // Written before the peak is reset, so that making the file does not count as memory of
        // the reader.
        const QString path = writeScratchFile(u"budget.xlsx"_s, data);
        resetPeak();
        const qint64 before = statusKiB("VmHWM:");
        // The result stays alive until the peak is read again, but the peak would keep the highest
        // amount even if it did not.
        const ReadResult r = Workbook::open(path);
        const qint64 grown = statusKiB("VmHWM:") - before;
        if (refusal.isEmpty()) {
            QVERIFY2(r, qPrintable(r.error.message));
        } else {
            QVERIFY(!r);
            QVERIFY2(r.error.message.contains(refusal), qPrintable(r.error.message));
        }
        // The bound is 256 MiB, for files that are read and files that are refused alike.
        QVERIFY2(grown < 256 * 1024, qPrintable(u"peak grew by %1 KiB"_s.arg(grown)));
    }

    // Thousands of shared strings, the sheet asking for them from the last one back.
    void manySharedStrings()
    {
        // Row n asks for string 5000 - n: row 1 for 4999 and row 5000 for 0. A reader that handed
        // out strings in the order of the file would fail on almost all rows.
        constexpr int kStrings = 5000;
        XlsxPackage p;
        QByteArray rows;
        for (int i = 0; i < kStrings; ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            p.sharedStrings += "<si><t>문자" + QByteArray::number(i) + "</t></si>";
            rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>" +
                    QByteArray::number(kStrings - 1 - i) + "</v></c></row>";
        }
        p.sheets = {{u"S"_s, XlsxPackage::worksheet(rows)}};
        const ReadResult r = Workbook::open(writeScratchFile(u"manystrings.xlsx"_s, p.build()));
        QVERIFY2(r, qPrintable(r.error.message));
        const Sheet &sheet = r.workbook->sheet(0);
        QCOMPARE(sheet.lastRow(), kStrings);
        // The first and last rows and some in between, among them 3977, which asks for string
        // 1023.
        for (const int row : {1, 1024, 1025, 3977, kStrings})
            QCOMPARE(sheet.text(row, 1), u"문자%1"_s.arg(kStrings - row));
    }

    void unreadablePaths()
    {
        // A missing file is reported with its name in the message.
        ReadResult r = Workbook::open(scratchFolder() + u"/없는파일.xlsx"_s);
        QCOMPARE(r.error.kind, ReadErrorKind::Unreadable);
        QVERIFY2(r.error.message.contains(u"없는파일.xlsx"_s), qPrintable(r.error.message));
        // A folder exists but cannot be read as a file, and gets the same kind of error.
        r = Workbook::open(scratchFolder());
        QCOMPARE(r.error.kind, ReadErrorKind::Unreadable);
    }

    void limitsHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("maxFileBytes");
        // The order workbook has 32 cells on its two sheets, so 20 is too few. Three of them, G2,
        // H2 and J4, are errors or inline text, so 2 is too few for the scan that collects those
        // first.
        QTest::addColumn<qint64>("maxCells");
        QTest::addColumn<int>("maxRows");
        // A row makes one limit tight and leaves the others wide, so that the message can come
        // from that limit alone.
        QTest::newRow("file") << u"order.xlsx"_s << u"파일이 너무 큽니다"_s << qint64(1000) << qint64(100)
                              << 100;
        QTest::newRow("cells xlsx") << u"order.xlsx"_s << u"셀이 너무 많습니다. 20개까지"_s << qint64(1 << 20)
                                    << qint64(20) << 100;
        // Error and inline-text cells, which the package scan collects before orcus reads the sheet.
        QTest::newRow("cells xlsx scan")
            << u"order.xlsx"_s << u"셀이 너무 많습니다. 2개까지"_s << qint64(1 << 20) << qint64(2) << 100;
        // The message gives the size of the sheet, 4 rows by 12 columns, and then the limit of 3
        // rows.
        QTest::newRow("rows xlsx") << u"order.xlsx"_s << u"'주문' 시트가 너무 큽니다(4행 12열). 3행"_s
                                   << qint64(1 << 20) << qint64(100) << 3;
        QTest::newRow("cells xls") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.xls")
                                   << u"셀이 너무 많습니다"_s << qint64(1 << 20) << qint64(20) << 100;
        QTest::newRow("cells ods") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.ods")
                                   << u"셀이 너무 많습니다"_s << qint64(1 << 20) << qint64(20) << 100;
    }
    void limitsHold()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(qint64, maxFileBytes);
        QFETCH(qint64, maxCells);
        QFETCH(int, maxRows);
        // A leading slash marks a fixture to be opened in place; other names are written from the
        // generated package.
        const QString path = name.startsWith(u'/') ? name : writeScratchFile(name, orderPackage().build());
        ReadLimits limits;
        limits.maxFileBytes = maxFileBytes;
        limits.maxCells = maxCells;
        limits.maxRows = maxRows;
        const ReadResult r = Workbook::open(path, limits);
        QVERIFY(!r);
        QCOMPARE(r.error.kind, ReadErrorKind::TooLarge);
        QVERIFY2(r.error.message.contains(message), qPrintable(r.error.message));
    }

    // Cells whose values cannot be read are kept to be reported: they count as cells.
    void unreadableCellsCount()
    {
        XlsxPackage p;
        // Three booleans that hold no boolean, against a limit of two cells. If they did not
        // count, a file could fill memory with its errors.
        p.sheets = {{u"S"_s, XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>ja</v></c>"
                                                    "<c r=\"B1\" t=\"b\"><v>ja</v></c>"
                                                    "<c r=\"C1\" t=\"b\"><v>ja</v></c></row>")}};
        ReadLimits limits;
        limits.maxCells = 2;
        const ReadResult r = Workbook::open(writeScratchFile(u"unreadable.xlsx"_s, p.build()), limits);
        QVERIFY(!r);
        QVERIFY2(r.error.message.contains(u"셀이 너무 많습니다. 2개까지"_s), qPrintable(r.error.message));
    }

    // Rows an ods repeats are many cells: they count against the limits one by one.
    void odsRepeatedRowsCount()
    {
        ZipBuilder z;
        // The last argument stores the part without compression, as the format asks for its first
        // entry, by which a file can be told to be an ods.
        z.add("mimetype", "application/vnd.oasis.opendocument.spreadsheet", false);
        z.add("META-INF/manifest.xml", "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:"
                                       "xmlns:manifest:1.0\"/>");
        // One row element repeated 1,048,576 times with one cell element repeated 16,384 times:
        // about 17 billion cells in less than a kilobyte. The limits have to stop the expansion
        // while it runs.
        z.add(
            "content.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
            "<table:table table:name=\"T\"><table:table-row table:number-rows-repeated=\"1048576\">"
            "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
            "office:value=\"1\"><text:p>1</text:p></table:table-cell></table:table-row></table:table>"
            "</office:spreadsheet></office:body></office:document-content>");
        // Measured before the file is written, so the difference includes the little that this
        // takes.
        const qint64 before = statusKiB("VmRSS:");
        const ReadResult r = Workbook::open(writeScratchFile(u"repeated.ods"_s, z.build()));
        QVERIFY(!r);
        QCOMPARE(r.error.kind, ReadErrorKind::TooLarge);
        QVERIFY2(statusKiB("VmRSS:") - before < 512 * 1024, "the refused sheet must not fill the memory");
    }

    // Tables, cells and the view settings by namespace, whatever prefixes the writer chose.
    void odsByNamespace()
    {
        ZipBuilder z;
        z.add("mimetype", "application/vnd.oasis.opendocument.spreadsheet", false);
        // The usual prefixes office, table and text are replaced by o, t and x. The second sheet
        // starts with a row repeated twice, holding two empty cells and a percentage; a row of
        // text, boolean and date follows as row 3.
        z.add("content.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><o:document-content "
              "xmlns:o=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
              "xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
              "xmlns:x=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><o:body><o:spreadsheet>"
              "<t:table t:name=\"하나\"><t:table-row><t:table-cell o:value-type=\"float\" o:value=\"1\"/>"
              "</t:table-row></t:table><t:table t:name=\"둘\"><t:table-row t:number-rows-repeated=\"2\">"
              "<t:table-cell t:number-columns-repeated=\"2\"/><t:table-cell o:value-type=\"percentage\" "
              "o:value=\"0.25\"><x:p>25%</x:p></t:table-cell></t:table-row><t:table-row>"
              "<t:table-cell o:value-type=\"string\"><x:p>첫 줄</x:p><x:p>둘째<x:tab/>줄</x:p></t:table-cell>"
              "<t:table-cell o:value-type=\"boolean\" o:boolean-value=\"false\"/>"
              "<t:table-cell o:value-type=\"date\" o:date-value=\"2024-03-05T09:30:00\"/></t:table-row>"
              "</t:table></o:spreadsheet></o:body></o:document-content>");
        // Names the active sheet and its cursor. The cursor positions count from 0, so X 2 and Y 1
        // mean column 3 and row 2.
        z.add("settings.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-settings "
              "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
              "xmlns:config=\"urn:oasis:names:tc:opendocument:xmlns:config:1.0\"><office:settings>"
              "<config:config-item-set config:name=\"ooo:view-settings\">"
              "<config:config-item-map-indexed config:name=\"Views\"><config:config-item-map-entry>"
              "<config:config-item config:name=\"ActiveTable\" config:type=\"string\">둘</config:config-item>"
              "<config:config-item-map-named config:name=\"Tables\"><config:config-item-map-entry "
              "config:name=\"둘\">"
              "<config:config-item config:name=\"CursorPositionX\" config:type=\"int\">2</config:config-item>"
              "<config:config-item config:name=\"CursorPositionY\" config:type=\"int\">1</config:config-item>"
              "</config:config-item-map-entry></config:config-item-map-named></config:config-item-map-entry>"
              "</config:config-item-map-indexed></config:config-item-set></office:settings>"
              "</office:document-settings>");
        const ReadResult r = Workbook::open(writeScratchFile(u"views.ods"_s, z.build()));
        QVERIFY2(r, qPrintable(r.error.message));
        QCOMPARE(r.workbook->sheetNames(), QStringList({u"하나"_s, u"둘"_s}));
        QCOMPARE(r.workbook->activeSheetIndex(), 1);
        const Sheet &s = r.workbook->activeSheet();
        QCOMPARE(s.activeRow(), 2);
        QCOMPARE(s.activeColumn(), 3);
        // A percentage gives its stored number, not the "25%" written beside it, and the repeated
        // row gives it a second time in row 2.
        QCOMPARE(s.text(1, 3), u"0.25"_s);
        QCOMPARE(s.text(2, 3), u"0.25"_s);
        QVERIFY(s.cell(2, 2).isEmpty());
        // Paragraphs of a cell are joined by a line feed, and the tab element becomes a tab
        // character.
        QCOMPARE(s.text(3, 1), u"첫 줄\n둘째\t줄"_s);
        QCOMPARE(s.text(3, 2), u"FALSE"_s);
        QCOMPARE(s.displayText(3, 3), u"2024-03-05 09:30:00"_s);
        QCOMPARE(r.workbook->sheet(0).text(1, 1), u"1"_s);
    }

    void csvText_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("utf-8") << QString(u"이름,전화\n홍길동,010-1234-5678\n"_s).toUtf8();
        // The byte order mark must not become part of the first cell, which is compared with the
        // bare heading.
        QTest::newRow("utf-8 with mark")
            << QByteArray("\xEF\xBB\xBF") + QString(u"이름,전화\n홍길동,010-1234-5678\n"_s).toUtf8();
        // Korean bytes of this code page are not valid UTF-8, so the reader has to notice and
        // decode them differently. This row also ends its lines with a carriage return and line
        // feed.
        QStringEncoder cp949("windows-949");
        QTest::newRow("code page 949")
            << QByteArray(cp949.encode(u"이름,전화\r\n홍길동,010-1234-5678\r\n"_s));
    }
    void csvText()
    {
        QFETCH(QByteArray, data);
        const ReadResult r = Workbook::open(writeScratchFile(u"order.csv"_s, data));
        QVERIFY2(r, qPrintable(r.error.message));
        QCOMPARE(r.workbook->format(), Format::Csv);
        const Sheet &s = r.workbook->activeSheet();
        QCOMPARE(s.text(1, 1), u"이름"_s);
        QCOMPARE(s.text(2, 1), u"홍길동"_s);
        // Fields of a csv stay text: a phone number must not be taken for a number or a date.
        QCOMPARE(s.cell(2, 2).type(), CellType::Text);
        QCOMPARE(s.text(2, 2), u"010-1234-5678"_s);
        // The line end after the last record starts no third row.
        QCOMPARE(s.lastRow(), 2);
    }

    // Copies of good files with bytes changed at random: each reads or is refused, none crashes.
    void damagedCopiesNeverCrash_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        // An empty source stands for the generated package, the others are files.
        QTest::newRow("xlsx") << QString() << u"mutated.xlsx"_s;
        QTest::newRow("xls") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.xls") << u"mutated.xls"_s;
        QTest::newRow("ods") << QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order.ods") << u"mutated.ods"_s;
    }
    void damagedCopiesNeverCrash()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        // Stored parts, so that changed bytes reach the parsers and not only the unpacker.
        QByteArray good;
        if (source.isEmpty()) {
            // Changing a byte in compressed data mostly spoils the unpacking. The package is
            // therefore built, unpacked part by part and packed again uncompressed.
            ZipBuilder z;
            const XlsxPackage p = orderPackage();
            ZipBuilder packed;
            p.addTo(packed);
            good = [&] {
                // The same parts, stored.
                ZipDirectory dir;
                const QByteArray deflated = packed.build();
                // Each part may unpack to at most 1 MiB here, which is ample for this package. One
                // that failed would be stored empty.
                dir.read(deflated);
                for (const ZipDirectory::Entry &e : dir.entries())
                    z.add(e.name, dir.unpack(e, 1 << 20).value_or(QByteArray()), false);
                return z.build();
            }();
        } else {
            good = readWholeFile(source);
        }
        // The fixed seed makes the same 300 copies in each run, so a crash can be brought back by
        // running the test again.
        QRandomGenerator gen(0x16);
        int read = 0;
        for (int round = 0; round < 300; ++round) {
            QByteArray bad = good;
            // Between 1 and 8 bytes are changed: bounded(8) gives 0 to 7.
            const int changes = 1 + int(gen.bounded(8));
            for (int i = 0; i < changes; ++i)
                bad[int(gen.bounded(quint32(bad.size())))] = char(gen.bounded(256));
            const ReadResult r = Workbook::open(writeScratchFile(name, bad));
            if (r)
                ++read;
            else
                QVERIFY(!r.error.message.isEmpty());
        }
        // Reported for information and not checked, since how many copies survive depends on where
        // the changes fall.
        qInfo("%d of 300 damaged copies still read", read);
    }

    // The records of an .xls stream besides plain numbers and texts.
    void biffRecords()
    {
        const QByteArray formulaTail = QByteArray(2, '\0') + le32(0) + le16(0); // grbit, chn, cce
        // A formula cell in row 1 and the given column, both counted from 0, with 8 bytes for its
        // result. The tail holds no formula code.
        auto formula = [&](quint16 col, const QByteArray &value) {
            return record(0x0006, le16(1) + le16(col) + le16(0) + value + formulaTail);
        };
        QByteArray number(8, '\0');
        const double six = 6.0;
        // The double is copied as the machine stores it, which is the file's order on
        // little-endian machines.
        memcpy(number.data(), &six, 8);
        // A result that is no number is marked by FF in the last two of its 8 bytes. The first
        // byte then tells the kind: 0 a text in a record of its own, 1 a boolean, 2 an error. The
        // third holds the boolean or the error code.
        auto specialValue = [](quint8 kind, quint8 value) {
            QByteArray v(8, '\0');
            v[0] = char(kind);
            v[2] = char(value);
            v[6] = v[7] = char(0xFF);
            return v;
        };
        // A text result split over a CONTINUE record, the second half in two-byte characters.
        const QString korean = u"가나다"_s;
        QByteArray wide;
        for (QChar c : korean)
            wide += le16(c.unicode());
        // The text is announced with 5 characters. Two follow as single bytes; the CONTINUE record
        // opens with a new flags byte and brings the other three in two bytes each.
        const QByteArray stringResult = record(0x0207, le16(5) + QByteArray(1, '\0') + "ab") +
                                        record(0x003C, QByteArray(1, '\x01') + wide);
        // Declares rows up to 2 and 5 columns, puts the cursor at row 1 and column 4, and holds
        // four formulas and an error constant. The string record has to come right after the
        // formula it belongs to.
        const QByteArray sheet =
            record(0x0200, le32(1) + le32(2) + le16(0) + le16(5) + le16(0)) +
            record(0x001D, QByteArray(1, '\x03') + le16(1) + le16(4) + QByteArray(9, '\0')) +
            formula(0, number) + formula(1, specialValue(0, 0)) + stringResult +
            formula(2, specialValue(2, 0x07)) + formula(3, specialValue(1, 1)) +
            record(0x0205, le16(1) + le16(4) + le16(0) + QByteArray(1, '\x2A') + QByteArray(1, '\x01'));
        // The scanner works in two steps: read() goes through the globals and finds the sheets,
        // readSheet() then takes one sheet by its index.
        BiffScan scan;
        QCOMPARE(
            scan.read(biffStream(sheet, record(0x003D, QByteArray(10, '\0') + le16(0) + QByteArray(6, '\0'))),
                      ReadLimits{}),
            BiffScan::Status::Ok);
        QCOMPARE(scan.sheets().size(), std::size_t(1));
        QCOMPARE(scan.sheets().front().name, u"Sheet1"_s);
        BiffScan::SheetInfo s;
        std::vector<Cell> cells;
        // Both callbacks answer true throughout, so nothing is held back here. The second collects
        // the cells in the order of their records.
        QCOMPARE(scan.readSheet(
                     0, [](qint64, qint64) { return true; },
                     [&](qint64, qint64, const Cell &c) {
                         cells.push_back(c);
                         return true;
                     },
                     s),
                 BiffScan::Status::Ok);
        // The counts come straight from the record that declares the range. The cursor below still
        // counts from 0 at this level, unlike the activeRow() of a sheet.
        QCOMPARE(s.declaredRows, 2);
        QCOMPARE(s.declaredColumns, 5);
        QCOMPARE(s.activeRow, 1);
        QCOMPARE(s.activeColumn, 4);
        // Five cells from six records: the string record completes the formula before it and makes
        // no cell of its own.
        QCOMPARE(cells.size(), std::size_t(5));
        QCOMPARE(cells[0].text(), u"6"_s);
        QVERIFY(cells[0].isFormula());
        QCOMPARE(cells[1].textValue(), u"ab가나다"_s);
        QCOMPARE(cells[2].errorCode(), u"#DIV/0!"_s);
        QCOMPARE(cells[3].type(), CellType::Boolean);
        QCOMPARE(cells[4].errorCode(), u"#N/A"_s);
        // The error constant has the same type as the failed formula but must not be called a
        // formula.
        QVERIFY(!cells[4].isFormula());

        // A record that runs past the stream's end.
        QByteArray cut = biffStream(sheet);
        // The last 8 bytes are the closing record of 4 and half of the data of the error cell. The
        // globals are untouched, so read() still succeeds and the damage is noticed only when the
        // sheet is read.
        cut.chop(8);
        QCOMPARE(scan.read(cut, ReadLimits{}), BiffScan::Status::Ok);
        QCOMPARE(
            scan.readSheet(
                0, [](qint64, qint64) { return true; }, [](qint64, qint64, const Cell &) { return true; }, s),
            BiffScan::Status::Damaged);
    }

    // Strings of the shared table whose parts run on in CONTINUE records: the characters after a
    // fresh flags byte, the rich-text runs and the extension straight on.
    void biffStringsAcrossRecords_data()
    {
        // The first string of the table is split between the two columns, at a different spot in
        // each row. The second one, "끝", lies wholly in the continuation: it comes out right only
        // if the reader stops exactly where the first string ends.
        QTest::addColumn<QByteArray>("table");     // the SST record's strings
        QTest::addColumn<QByteArray>("continued"); // the CONTINUE record's
        QTest::addColumn<QString>("first");
        const auto wide = [](const QString &s) {
            QByteArray b;
            for (const QChar c : s)
                b += le16(c.unicode());
            return b;
        };
        // Four characters, two of one byte before the break. The continuation starts with a flags
        // byte that switches to two-byte characters.
        QTest::newRow("width changes at the record's end")
            << le16(4) + QByteArray(1, '\0') + "ab"
            << QByteArray(1, '\x01') + wide(u"가나"_s) + le16(1) + QByteArray(1, '\x01') + wide(u"끝"_s)
            << u"ab가나"_s;
        // Flag 0x08 announces formatting runs, here one of 4 bytes. Two of them lie on each side
        // of the break, and no flags byte comes between; taking one would shift the rest by a
        // byte.
        QTest::newRow("rich-text runs past the record's end")
            << le16(4) + QByteArray(1, '\x08') + le16(1) + "abcd" + QByteArray(2, '\0')
            << QByteArray(2, '\0') + le16(1) + QByteArray(1, '\x01') + wide(u"끝"_s) << u"abcd"_s;
        // Flag 0x04 announces an extension with a 32-bit length, here 5 bytes: three before the
        // break and two after.
        QTest::newRow("extension past the record's end")
            << le16(4) + QByteArray(1, '\x04') + le32(5) + "abcd" + QByteArray(3, '\0')
            << QByteArray(2, '\0') + le16(1) + QByteArray(1, '\x01') + wide(u"끝"_s) << u"abcd"_s;
    }
    void biffStringsAcrossRecords()
    {
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, continued);
        QFETCH(QString, first);
        // The two counts in front say that the table has 2 strings and that 2 uses are made of
        // them.
        const QByteArray sst = record(0x00FC, le32(2) + le32(2) + table) + record(0x003C, continued);
        // A cell in row 0 that shows the string with the given index.
        const auto labelSst = [](quint16 column, quint32 index) {
            return record(0x00FD, le16(0) + le16(column) + le16(0) + le32(index));
        };
        const ReadResult r = Workbook::open(
            writeScratchFile(u"continued.xls"_s, xlsFile(biffStream(labelSst(0, 0) + labelSst(1, 1), sst))));
        QVERIFY2(r, qPrintable(r.error.message));
        const Sheet &s = r.workbook->sheet(0);
        QCOMPARE(s.text(1, 1), first);
        QCOMPARE(s.text(1, 2), u"끝"_s);
    }

    // A 20,000-row order file stays within a bound (bench_workbook_read measures it in a process of its own).
    void memoryOfALargeSheet()
    {
        const QString path = scratchFolder() + u"/large.xlsx"_s;
        {
            // The writer has a block of its own, so it is gone before the memory is measured for
            // the first time.
            WorkbookWriter w(path);
            const int sheet = w.addSheet(u"주문"_s);
            w.writeRow(sheet, 1, {u"이름"_s, u"전화"_s, u"주소"_s, u"수량"_s, u"금액"_s, u"주문일"_s});
            // Names and addresses carry the row number, so the texts cannot be shared between rows
            // and the file costs what a real one would.
            for (int r = 2; r <= 20'001; ++r) {
                w.writeText(sheet, r, 1, u"홍길동%1"_s.arg(r));
                w.writeText(sheet, r, 2,
                            u"010-%1-5678"_s.arg(QString::number(r % 10000).rightJustified(4, u'0')));
                w.writeText(sheet, r, 3, u"서울특별시 강남구 테헤란로 %1길 %2"_s.arg(r % 300).arg(r));
                w.writeNumber(sheet, r, 4, r % 7);
                w.writeNumber(sheet, r, 5, r * 1.5);
                w.writeDate(sheet, r, 6, QDate(2024, 1, 1).addDays(r % 365));
            }
            QVERIFY2(w.save(), qPrintable(w.errorText()));
        }
        // Taken after the writer is gone and before the read, so the difference is about what the
        // open workbook holds, while the result is still alive.
        const qint64 before = statusKiB("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        const ReadResult r = Workbook::open(path);
        const qint64 ms = timer.elapsed();
        QVERIFY2(r, qPrintable(r.error.message));
        const qint64 held = statusKiB("VmRSS:") - before;
        QCOMPARE(r.workbook->activeSheet().lastRow(), 20'001);
        // The last row checks the end of the file: 20,001 % 365 is 291, which gives 2024-10-18.
        QCOMPARE(r.workbook->activeSheet().text(20'001, 6),
                 QDate(2024, 1, 1).addDays(20'001 % 365).toString(u"yyyy-MM-dd"_s));
        // The bound is 100 MiB. The time is only printed with a failure and has no limit, since it
        // depends on the machine.
        QVERIFY2(held < 100 * 1024, qPrintable(u"%1 KiB held, read in %2 ms"_s.arg(held).arg(ms)));
    }
};

QTEST_GUILESS_MAIN(tst_WorkbookReader)
#include "tst_workbookreader.moc"
