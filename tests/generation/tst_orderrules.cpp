// The rules of order rows without a database: box and fare types, box sizes,
// English texts, next-day zones, waybill-number rules, duplicate waybill
// numbers, the expansion by box quantity and the credit-code verdict.

#include "generation/orderload.h"
#include "generation/orderrules.h"
#include "generation/ordertable.h"
#include "generation/resultgridlayout.h"

#include <QTest>

using namespace Qt::StringLiterals;
using generation::LayoutField;
using generation::OrderRows;
using generation::ResultGridLayout;

using Rows = QList<QStringList>;

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills a
// table first, and the slot without that suffix then runs once per row. The link is by text: each
// name given to addColumn must equal the variable name in a QFETCH and have the same type, and the
// values of a row must follow the order of the addColumn calls.
class tst_OrderRules : public QObject
{
    Q_OBJECT
private slots:
    void boxOrFareType_data();
    void boxOrFareType();
    void textRules();
    void waybillNumberRule_data();
    void waybillNumberRule();
    void duplicateWaybills();
    void boxQuantityExpansion_data();
    void boxQuantityExpansion();
    void creditCodeVerdict_data();
    void creditCodeVerdict();
};

void tst_OrderRules::boxOrFareType_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("fare");
    QTest::addColumn<QStringList>("customer"); // CJBOXT, CJBOX2, WUNTYP, HYBOXT
    QTest::addColumn<QString>("expected");
    // Fare "2" asks for the second customer value first. It is empty here, so the first one, "03",
    // is the answer; the next row fills it with "04" and gets "04".
    QTest::newRow("05 collect, no collect box")
        << u"05"_s << u"2"_s << QStringList{u"03"_s, u""_s, u""_s, u""_s} << u"03"_s;
    QTest::newRow("03 collect box") << u"03"_s << u"2"_s << QStringList{u"03"_s, u"04"_s, u""_s, u""_s}
                                    << u"04"_s;
    // The same customer as in the row before, but with fare "3": the second value is passed over
    // and the first, "03", is taken.
    QTest::newRow("03 credit") << u"03"_s << u"3"_s << QStringList{u"03"_s, u"04"_s, u""_s, u""_s} << u"03"_s;
    // With all four values empty, each courier has its own default: "01" for 03, "A" for 44 and
    // "1" for 06.
    QTest::newRow("03 nothing set") << u"03"_s << u"2"_s << QStringList{u""_s, u""_s, u""_s, u""_s}
                                    << u"01"_s;
    QTest::newRow("44 no fare type") << u"44"_s << u"1"_s << QStringList{u""_s, u""_s, u""_s, u""_s}
                                     << u"A"_s;
    QTest::newRow("01 fare type") << u"01"_s << u"1"_s << QStringList{u""_s, u""_s, u"C"_s, u""_s} << u"C"_s;
    QTest::newRow("06 fixed box") << u"06"_s << u"2"_s << QStringList{u""_s, u""_s, u""_s, u"2"_s} << u"2"_s;
    QTest::newRow("06 nothing set") << u"06"_s << u"2"_s << QStringList{u""_s, u""_s, u""_s, u""_s} << u"1"_s;
    // All four values are filled and the answer is still empty, so 02 uses none of them. A null
    // and an empty QString compare equal, so this row does not tell the two apart.
    QTest::newRow("02") << u"02"_s << u"2"_s << QStringList{u"03"_s, u"04"_s, u"C"_s, u"2"_s} << QString();
}

void tst_OrderRules::boxOrFareType()
{
    QFETCH(QString, courier);
    QFETCH(QString, fare);
    QFETCH(QStringList, customer);
    QFETCH(QString, expected);
    // The list is indexed without a size check, so each row of the table has to supply four
    // values, with empty strings for those not set.
    QCOMPARE(wf_find_wuntyp(courier, fare, {customer[0], customer[1], customer[2], customer[3]}), expected);
}

void tst_OrderRules::textRules()
{
    QCOMPARE(wf_box_size_code(u"소"_s), u"1"_s);
    QCOMPARE(wf_box_size_code(u"중"_s), u"2"_s);
    QCOMPARE(wf_box_size_code(u"대"_s), u"3"_s);
    // A size that is not one of the three known words comes back unchanged. The match is on the
    // whole text: neither the ending of this word nor a trailing blank, as in the next check,
    // leads to a code.
    QCOMPARE(wf_box_size_code(u"특대"_s), u"특대"_s);
    QCOMPARE(wf_box_size_code(u"소 "_s), u"소 "_s);

    QVERIFY(wf_chk_EngText(QString()));
    QVERIFY(wf_chk_EngText(u"Hong Gil-dong 12, Apt. (3F) [A]_~@"_s));
    QVERIFY(wf_chk_EngText(u"a^b`c"_s)); // the characters between "Z" and "a" count as letters
    QVERIFY(!wf_chk_EngText(u"Hong 길동"_s));
    QVERIFY(!wf_chk_EngText(u"a/b"_s));
    // The brace is the first character after "z", so it marks the upper end of the accepted span,
    // just as the characters in the check for "a^b`c" lie inside it.
    QVERIFY(!wf_chk_EngText(u"a{b}"_s));

    const QStringList listed = {u"23008"_s, u" 40200 "_s, QString(), u"123456"_s};
    QVERIFY(wf_post_dosan(u"40200"_s, listed)); // an entry written with blanks around it
    // The list is empty here, so the match comes from the rule itself and not from an entry. The
    // next check adds a digit and fails: starting with 63 is not enough, the length counts too.
    QVERIFY(wf_post_dosan(u"63100"_s, {}));     // Jeju
    QVERIFY(!wf_post_dosan(u"631000"_s, listed));
    QVERIFY(wf_post_dosan(u"123456"_s, listed));
    QVERIFY(!wf_post_dosan(u"06164"_s, listed));
    QVERIFY(!wf_post_dosan(QString(), listed)); // an empty entry names no zip
    // The text is cut at the commas only. Tab, carriage return and line feed each turn into one
    // blank, so the second entry has one blank in front and two behind. Entries are not trimmed
    // here, which is why wf_post_dosan has to accept blanks around them.
    QCOMPARE(generation::nextDayOffZips(u"23008,\t40200\r\n,63000"_s),
             (QStringList{u"23008"_s, u" 40200  "_s, u"63000"_s}));

    // The digits that remain are joined into one number text, whatever stood between them: 2, 3
    // and 4 become "234".
    QCOMPARE(KeepDigits(u"2개, 3-4"_s), u"234"_s);
    QCOMPARE(KeepDigits(u"１２3"_s), u"3"_s); // only the ASCII digits
}

void tst_OrderRules::waybillNumberRule_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QStringList>("blocks"); // first, last, first, last, ...
    QTest::addColumn<bool>("passes");
    // 12345678901 mod 7 = 3
    QTest::newRow("check digit right") << u"123456789013"_s << u"04"_s << QStringList{} << true;
    // The first eleven digits leave 3 when divided by 7, but the twelfth is 2. Courier 44 is held
    // to the same check digit as 04.
    QTest::newRow("check digit wrong") << u"123456789012"_s << u"44"_s << QStringList{} << false;
    // For 06 the number is not looked at, so even letters pass.
    QTest::newRow("another courier") << u"abc"_s << u"06"_s << QStringList{} << true;
    QTest::newRow("a dash among 12 characters") << u"1234567890-3"_s << u"04"_s << QStringList{} << false;
    QTest::newRow("11 digits") << u"12345678901"_s << u"04"_s << QStringList{} << false;
    QTest::newRow("a letter") << u"12345678a013"_s << u"04"_s << QStringList{} << false;
    // A block is compared with the first eleven digits, without the check digit: 12345678901 lies
    // between 12345600000 and 12345699999. One matching block is enough, and it need not be the
    // first. With no blocks at all, as in the rows above, the check digit alone decides.
    QTest::newRow("in the second block")
        << u"123456789013"_s << u"04"_s
        << QStringList{u"100-0000-0000"_s, u"100-0000-9999"_s, u"12345600000"_s, u"12345699999"_s} << true;
    // The upper bound 12345678900 is one below 12345678901, so a correct check digit does not save
    // a number outside the blocks.
    QTest::newRow("above every block")
        << u"123456789013"_s << u"04"_s << QStringList{u"12345600000"_s, u"12345678900"_s} << false;
    // The number lies below the upper bound, but a block with an unreadable first bound must not
    // count as open at that end.
    QTest::newRow("a bound that is no number")
        << u"123456789013"_s << u"04"_s << QStringList{u"x"_s, u"99999999999"_s} << false;
}

void tst_OrderRules::waybillNumberRule()
{
    QFETCH(QString, number);
    QFETCH(QString, courier);
    QFETCH(QStringList, blocks);
    QFETCH(bool, passes);
    QList<WaybillRange> ranges;
    // Bounds are taken in pairs. An empty list leaves the ranges empty, and a last entry without a
    // partner would be dropped.
    for (int i = 0; i + 1 < blocks.size(); i += 2)
        ranges.append({blocks.at(i), blocks.at(i + 1)});
    QCOMPARE(wf_bacode_chk(number, courier, ranges), passes);
}

void tst_OrderRules::duplicateWaybills()
{
    const QList<LayoutField> fields = {{.caption = u"송장번호"_s, .code = u"DUNCDE"_s}};
    const ResultGridLayout layout = ResultGridLayout::build(fields, u"04"_s);
    generation::OrderTable table(layout.columnCount());
    OrderRows rows(layout, table);
    // Row numbers are index plus 2, so the number at indexes 1, 4 and 8 is reported as 3, 6 and
    // 10, and 222 at indexes 2 and 5 as 4 and 7.
    const QStringList numbers = {u"111"_s,  u"900000000012"_s, u"222"_s,  u"333"_s,         u"900000000012"_s,
                                 u" 222"_s, u"'333'"_s,        QString(), u"900000000012"_s};
    rows.reset(int(numbers.size()));
    for (int r = 0; r < rows.count(); ++r) {
        rows.setRowNumber(r, r + 2); // a title row in the file's first row
        rows.setValue(r, u"DUNCDE"_s, numbers.at(r));
    }
    // This error is set before the search to show that a mark is appended to what the row already
    // has. An appended mark has a blank before the bracket; a mark standing alone has none.
    rows.setErrors(4, u"우편번호 잘못 입력"_s);
    QList<TReck> list;
    wf_dup_dunchk(rows, list);
    QCOMPARE(rows.errors(1), u"중복송장 에러(3,6,10)"_s);
    QCOMPARE(rows.errors(4), u"우편번호 잘못 입력, 중복송장 에러 (3,6,10)"_s);
    QCOMPARE(rows.errors(8), u"중복송장 에러(3,6,10)"_s);
    QCOMPARE(rows.errors(2), u"중복송장 에러(4,7)"_s); // blanks around a number do not make it another
    QCOMPARE(rows.errors(5), u"중복송장 에러(4,7)"_s);
    // A number that matched only without its quotes joins the list but marks nobody.
    QCOMPARE(rows.errors(3), QString());
    QCOMPARE(rows.errors(6), QString());
    QCOMPARE(rows.errors(0), QString());
    // The four entries are 111, the long number, 222 and 333, in order of first appearance. The
    // row with an empty number adds no entry.
    QCOMPARE(list.size(), 4);
    QCOMPARE(wf_dup_find(list, u"333"_s), 3);
    QCOMPARE(list.at(3).SUNSER, u"5,8"_s);
    QCOMPARE(list.at(3).JUNCNT, 0);
    QCOMPARE(wf_dup_find(list, u"444"_s), -1);

    // Again, with an error appended behind a mark: the marks are not repeated.
    rows.addError(1, u"수화인명 에러"_s);
    // The old mark is taken out and a new one is put at the end, so the error added later now
    // comes first. The list of the first run is passed in again, and the row numbers still appear
    // once each.
    wf_dup_dunchk(rows, list);
    QCOMPARE(rows.errors(1), u"수화인명 에러, 중복송장 에러 (3,6,10)"_s);
    QCOMPARE(rows.errors(4), u"우편번호 잘못 입력, 중복송장 에러 (3,6,10)"_s);
    QCOMPARE(rows.errors(8), u"중복송장 에러(3,6,10)"_s);

    // Rows deleted and a number corrected: the marks follow the rows that are left.
    rows.removeRow(0);
    rows.setValue(7, u"DUNCDE"_s, u"900000000023"_s);
    wf_dup_dunchk(rows, list);
    QCOMPARE(rows.errors(0), u"수화인명 에러, 중복송장 에러 (3,6)"_s);
    QCOMPARE(rows.errors(3), u"우편번호 잘못 입력, 중복송장 에러 (3,6)"_s);
    QCOMPARE(rows.errors(7), QString());
}

void tst_OrderRules::boxQuantityExpansion_data()
{
    QTest::addColumn<Rows>("sheet");
    QTest::addColumn<int>("quantityColumn");
    QTest::addColumn<bool>("titleRow");
    QTest::addColumn<Rows>("expected");
    QTest::addColumn<QString>("message");
    const QStringList title = {u"받는분"_s, u"수량"_s};
    // A quantity of 3 gives three rows of quantity 1, a 0 removes the row, and a text counts as
    // one box. The title row is copied once and not expanded.
    QTest::newRow("3, 0 and a text")
        << Rows{title, {u"홍길동"_s, u"3"_s}, {u"김철수"_s, u"0"_s}, {u"이영희"_s, u"두개"_s}} << 1 << true
        << Rows{title,
                {u"홍길동"_s, u"1"_s},
                {u"홍길동"_s, u"1"_s},
                {u"홍길동"_s, u"1"_s},
                {u"이영희"_s, u"1"_s}}
        << QString();
    // Blanks around the quantity are ignored, and an empty quantity gives one row, unlike a 0.
    QTest::newRow("no title row") << Rows{{u"홍길동"_s, u" 2 "_s}, {u"김철수"_s, QString()}} << 1 << false
                                  << Rows{{u"홍길동"_s, u"1"_s}, {u"홍길동"_s, u"1"_s}, {u"김철수"_s, u"1"_s}}
                                  << QString();
    const QString column = u"매칭된 수량 칼럼의 위치를 확인하시거나 첫타이틀 적용 여부를 확인해 주세요."_s;
    // Columns count from 0, so 4 lies outside a sheet of two columns. A refused sheet returns a
    // message and no rows, not a partial result.
    QTest::newRow("quantity column outside the sheet")
        << Rows{title, {u"홍길동"_s, u"3"_s}} << 4 << true << Rows{} << column;
    QTest::newRow("no quantity column") << Rows{title} << -1 << true << Rows{} << column;
    // The quantity does not fit a 32-bit integer. It must be refused for its size, not taken for a
    // text, which would give one row.
    QTest::newRow("a quantity beyond a workbook")
        << Rows{title, {u"홍길동"_s, u"99999999999999"_s}} << 1 << true << Rows{}
        << u"박스 수량의 합계가 너무 큽니다. 한 번에 200,000행까지 만들 수 있습니다. 수량 칼럼을 확인해 주세요."_s;
}

void tst_OrderRules::boxQuantityExpansion()
{
    QFETCH(Rows, sheet);
    QFETCH(int, quantityColumn);
    QFETCH(bool, titleRow);
    QFETCH(Rows, expected);
    QFETCH(QString, message);
    const generation::BoxExpansion e = generation::expandByBoxQuantity(sheet, quantityColumn, titleRow);
    QCOMPARE(e.message, message);
    QCOMPARE(e.rows, expected);
}

void tst_OrderRules::creditCodeVerdict_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");
    // The answer is cut as text, not parsed as JSON: the part before the first comma, then what
    // follows its colon, without the quotes. That gives 1 here. In the row "fine" there is no
    // comma, so the closing brace stays in the verdict.
    QTest::newRow("blocked") << uR"({"result":"1","message":"사용중지"})"_s << u"1"_s;
    QTest::newRow("not the courier's") << u"result:2,x:y"_s << u"2"_s;
    QTest::newRow("fine") << uR"({"result":"0"})"_s << u"0}"_s;
    QTest::newRow("no colon before the comma") << u"1,result:1"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_OrderRules::creditCodeVerdict()
{
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    QCOMPARE(generation::creditCodeVerdict(answer), verdict);
}

// This main creates a QCoreApplication, so the test needs no display. The .moc include below it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_OrderRules)
#include "tst_orderrules.moc"
