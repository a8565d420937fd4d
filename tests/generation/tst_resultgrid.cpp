// The result grid without widgets: its columns by layout and courier, the
// order rows by field code, the range delete, and the remembered options.

#include "generation/generationoptions.h"
#include "generation/orderrows.h"
#include "generation/ordertable.h"
#include "generation/resultgridlayout.h"
#include "platform/registrykeys.h"
#include "platform/tregistry.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using generation::LayoutField;
using generation::ResultGridLayout;

namespace {

// The order of the codes matters to the tests: it decides the letter in each column name, and
// TONCDE has to stay last because columnsFollowLayoutAndCourier looks for it just before the
// keyword column.
QList<LayoutField> tenFields()
{
    const QStringList codes = {u"MEMNME"_s, u"OWNZIP"_s, u"OWNAD1"_s, u"OWNAD2"_s, u"OWNTEL"_s,
                               u"ITMLST"_s, u"ORDQTY"_s, u"ORDCDE"_s, u"SNDZIP"_s, u"TONCDE"_s};
    QList<LayoutField> fields;
    for (const QString &code : codes)
        fields.append({.caption = u"필드 "_s + code, .code = code});
    return fields;
}

} // namespace

// The tests build a ResultGridLayout from a field list and a courier, size an OrderTable by its
// column count, and work on the table through OrderRows, which turns field codes into columns. The
// option tests use the settings store instead, and depend on initTestCase having moved it to a
// temporary directory.
class TstResultGrid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void columnsFollowLayoutAndCourier_data();
    void columnsFollowLayoutAndCourier();
    void fieldColumnsAreNamedAndShaped();
    void orderRowsByFieldCode();
    void errorLineAndNavigation();
    void deletes();
    void rangeDelete_data();
    void rangeDelete();
    void rememberedOptions();
    void rememberingWritesOnlyChanges_data();
    void rememberingWritesOnlyChanges();
    void bundlingCaption_data();
    void bundlingCaption();

private:
    // A member, so that the directory lasts for all the slots; it is removed together with the
    // test object.
    QTemporaryDir m_dir;
};

void TstResultGrid::initTestCase()
{
    // The registry of this test only.
    QStandardPaths::setTestModeEnabled(true);
    // If this fails, Qt Test skips the other slots. That matters because two of them delete a
    // whole registry key, which must not happen before the paths below are set.
    QVERIFY(m_dir.isValid());
    // QSettings applies a new path only to objects created afterwards, so this has to come before
    // the first use of the settings. Both formats are redirected, whichever one a caller picks.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

void TstResultGrid::columnsFollowLayoutAndCourier_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("surcharges");
    // Ten fields, the row number, the error text and the keyword make 13 columns. Couriers with
    // surcharges get two more, which makes 15; an empty courier is treated as one without them.
    QTest::newRow("Hanjin 04") << u"04"_s << 13 << false;
    QTest::newRow("postal 02") << u"02"_s << 13 << false;
    QTest::newRow("CJ 03") << u"03"_s << 15 << true;
    QTest::newRow("CJ 05") << u"05"_s << 15 << true;
    QTest::newRow("HD 06") << u"06"_s << 15 << true;
    QTest::newRow("DL 07") << u"07"_s << 15 << true;
    QTest::newRow("none") << QString() << 13 << false;
}

void TstResultGrid::columnsFollowLayoutAndCourier()
{
    QFETCH(QString, courier);
    QFETCH(int, columns);
    QFETCH(bool, surcharges);
    const ResultGridLayout g = ResultGridLayout::build(tenFields(), courier);
    QCOMPARE(g.columnCount(), columns);
    const QList<generation::ResultColumn> &c = g.columns();
    QCOMPARE(c.at(0).name, u"COLROW"_s);
    QCOMPARE(c.at(0).caption, u"행번"_s);
    QCOMPARE(c.at(1).name, u"ERRLST"_s);
    QCOMPARE(c.at(1).caption, u"에러내용"_s);
    QCOMPARE(c.last().name, u"MUKWRD"_s);
    QCOMPARE(c.last().caption, u"묶음키워드"_s);
    // The keyword column is last in both shapes, at index 12 or 14, so its position has to be
    // asked for and not assumed.
    QCOMPARE(g.keywordColumn(), columns - 1);
    QVERIFY(!c.at(0).editable && !c.at(1).editable && !c.last().editable);
    if (surcharges) {
        QCOMPARE(c.at(columns - 3).caption, u"도선료"_s);
        QCOMPARE(c.at(columns - 2).caption, u"제주운임"_s);
        // The surcharge columns continue the letters of the fields: ten fields use A to J, so the
        // first surcharge is K. With 15 columns it sits at index 12 and the Jeju fare at 13.
        QCOMPARE(c.at(columns - 3).name, u"COLUMNK"_s);
        QVERIFY(!c.at(columns - 3).editable && !c.at(columns - 2).editable);
        QCOMPARE(c.at(columns - 2).align, alCenter);
        QCOMPARE(g.ferryColumn(), columns - 3);
        QCOMPARE(g.jejuColumn(), columns - 2);
    } else {
        // Zero means that there is no such column. It cannot be mistaken for a real answer because
        // column 0 holds the row number.
        QCOMPARE(g.ferryColumn(), 0);
        QCOMPARE(c.at(columns - 2).fieldCode, u"TONCDE"_s);
    }
}

void TstResultGrid::fieldColumnsAreNamedAndShaped()
{
    const ResultGridLayout g = ResultGridLayout::build(tenFields(), u"04"_s);
    // One entry per field of tenFields. The type is local and exists to compare the name, width,
    // alignment and zip role together.
    struct Expect
    {
        QString code;
        QString name;
        int width;
        TAlign align;
        generation::ZipColumn zip;
    };
    const QList<Expect> expected = {
        {u"MEMNME"_s, u"COLUMNA"_s, 80, alLeft, generation::ZipColumn::None},
        {u"OWNZIP"_s, u"COLUMNB"_s, 60, alCenter, generation::ZipColumn::Recipient},
        {u"OWNAD1"_s, u"COLUMNC"_s, 350, alLeft, generation::ZipColumn::None},
        {u"OWNAD2"_s, u"COLUMND"_s, 300, alLeft, generation::ZipColumn::None},
        {u"OWNTEL"_s, u"COLUMNE"_s, 90, alLeft, generation::ZipColumn::None},
        {u"ITMLST"_s, u"COLUMNF"_s, 200, alLeft, generation::ZipColumn::None},
        {u"ORDQTY"_s, u"COLUMNG"_s, 60, alCenter, generation::ZipColumn::None},
        {u"ORDCDE"_s, u"COLUMNH"_s, 120, alLeft, generation::ZipColumn::None},
        {u"SNDZIP"_s, u"COLUMNI"_s, 60, alCenter, generation::ZipColumn::Sender},
        {u"TONCDE"_s, u"COLUMNJ"_s, 90, alLeft, generation::ZipColumn::None},
    };
    for (const Expect &e : expected) {
        const int col = g.column(e.code);
        // Field columns start at 2, behind the row number and the error text. The check also stops
        // the test before .at() is used with the 0 of an unknown code, and the message names the
        // code that failed.
        QVERIFY2(col >= 2, qPrintable(e.code));
        const generation::ResultColumn &c = g.columns().at(col);
        QCOMPARE(c.name, e.name);
        QCOMPARE(c.caption, u"필드 "_s + e.code);
        QCOMPARE(c.width, e.width);
        QCOMPARE(c.align, e.align);
        QCOMPARE(c.zip, e.zip);
        QVERIFY(c.editable);
    }
    // A code outside the layout and an empty code both give 0, the same value as for a missing
    // surcharge column. Callers have to test for it before they use the result as an index.
    QCOMPARE(g.column(u"SNDAD1"_s), 0);
    QVERIFY(!g.has(u"SNDAD1"_s));
    QCOMPARE(g.column(QString()), 0);

    // Letters go on past Z: the 27th field is "COLUMNAA".
    QList<LayoutField> many;
    for (int i = 0; i < 27; ++i)
        many.append({.caption = QString::number(i), .code = u"F"_s + QString::number(i)});
    // Index 28 is the 27th field: two fixed columns come first, then A to Z take indexes 2 to 27.
    QCOMPARE(ResultGridLayout::build(many, u"04"_s).columns().at(28).name, u"COLUMNAA"_s);
}

void TstResultGrid::orderRowsByFieldCode()
{
    // Courier 03 is chosen because the test writes to the ferry column further down, which exists
    // only in a layout with surcharges.
    const ResultGridLayout g = ResultGridLayout::build(tenFields(), u"03"_s);
    generation::OrderTable store(g.columnCount());
    generation::OrderRows rows(g, store);
    rows.reset(2);
    QCOMPARE(rows.count(), 2);
    rows.setRowNumber(0, 2);
    rows.setRowNumber(1, 3);
    rows.setValue(0, u"OWNAD1"_s, u"서울 강남구 테헤란로 1"_s);
    // Writing to a code that is not in the layout is silently dropped, and reading it gives an
    // empty text. Since such a code maps to column 0, an unguarded read would return the row
    // number instead.
    rows.setValue(0, u"SNDAD1"_s, u"not in the layout"_s);
    QCOMPARE(rows.value(0, u"OWNAD1"_s), u"서울 강남구 테헤란로 1"_s);
    // OrderRows takes the row first, while OrderTable takes the column first and then the row.
    // Both calls reach the same cell.
    QCOMPARE(store.text(g.column(u"OWNAD1"_s), 0), u"서울 강남구 테헤란로 1"_s);
    QCOMPARE(rows.value(0, u"SNDAD1"_s), QString());
    rows.setCell(0, g.ferryColumn(), u"3000"_s);
    QCOMPARE(rows.cell(0, g.ferryColumn()), u"3000"_s);

    rows.addError(1, u"우편번호 잘못 입력"_s);
    // A second error is joined to the first with a comma and a blank; it does not replace it.
    rows.addError(1, u"익일배송불가예정"_s);
    QCOMPARE(rows.errors(1), u"우편번호 잘못 입력, 익일배송불가예정"_s);
    rows.setKeyword(1, u"홍길동"_s);
    QCOMPARE(store.text(g.keywordColumn(), 1), u"홍길동"_s);
    // The search goes by the number stored in the row, not by the index: number 3 is in row 1. A
    // number that is not there gives -1.
    QCOMPARE(rows.findRowByNumber(3), 1);
    QCOMPARE(rows.findRowByNumber(9), -1);
    // Cells are text, so a row number can be unreadable. It then reads as -1, the same value as a
    // failed search, and not as 0.
    store.setText(ResultGridLayout::RowNumberColumn, 0, u"x"_s);
    QCOMPARE(rows.rowNumber(0), -1);
}

void TstResultGrid::errorLineAndNavigation()
{
    const ResultGridLayout g = ResultGridLayout::build(tenFields(), u"04"_s);
    generation::OrderTable store(g.columnCount());
    generation::OrderRows rows(g, store);
    rows.reset(6);
    QCOMPARE(rows.errorLine(), QString());
    for (int r : {0, 2, 5})
        rows.addError(r, u"규격코드 오류"_s);
    // The line lists positions counted from 1, so rows 0, 2 and 5 appear as 1, 3 and 6. No row
    // numbers were set here, which shows that the stored ones are not used.
    QCOMPARE(rows.errorLine(), u"1, 3, 6"_s);

    // The search starts behind the given row, so a row that has an error itself is not returned
    // again. Going back works the same way, and neither direction wraps around.
    QCOMPARE(rows.nextErrorRow(0), 2);
    QCOMPARE(rows.nextErrorRow(2), 5);
    QCOMPARE(rows.nextErrorRow(5), -1); // past the last error row: nowhere
    QCOMPARE(rows.nextErrorRow(-1), 2); // no focused row: from the second row on
    QCOMPARE(rows.previousErrorRow(5), 2);
    QCOMPARE(rows.previousErrorRow(2), 0);
    QCOMPARE(rows.previousErrorRow(0), -1);
    QCOMPARE(rows.previousErrorRow(-1), -1);
}

void TstResultGrid::deletes()
{
    const ResultGridLayout g = ResultGridLayout::build(tenFields(), u"04"_s);
    generation::OrderTable store(g.columnCount());
    generation::OrderRows rows(g, store);
    rows.reset(6);
    for (int r = 0; r < 6; ++r)
        rows.setRowNumber(r, r + 2);
    rows.setErrors(1, u"배송불가지역"_s);
    rows.setErrors(3, u"우편번호 잘못 입력"_s);
    rows.setErrors(4, u"수취인주소 및 우편번호에러, 배송불가"_s);
    // The text is matched as a part of the error, so it finds the longer word in row 1 and the
    // second of two errors in row 4. The result is the number of rows removed.
    QCOMPARE(rows.removeRowsWithError(u"배송불가"_s), 2);
    QCOMPARE(rows.count(), 4);
    QCOMPARE(rows.errorLine(), u"3"_s); // the other error row stays
    // Rows 0, 2, 3 and 5 are left with the numbers 2, 4, 5 and 7. Index 2 therefore holds number
    // 5, and its error shows as position 3 in the error line.
    QCOMPARE(rows.rowNumber(2), 5);

    // Both ends are included: 0 to 1 removes two rows and leaves the numbers 5 and 7.
    rows.removeRows(0, 1); // the rows above a title row
    QCOMPARE(rows.count(), 2);
    QCOMPARE(rows.rowNumber(0), 5);
    rows.removeRows(0, 10); // never beyond the rows there are
    QCOMPARE(rows.count(), 0);
}

void TstResultGrid::rangeDelete_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const QList<int> rows = {2, 3, 4, 5, 6, 7};
    // The typed values are row numbers, but the result holds indexes: among 2 to 7, number 3 is at
    // index 1 and number 5 at index 3. In this table -1 stands for "nothing to delete".
    QTest::newRow("range") << u"3,5"_s << rows << QString() << 1 << 3;
    QTest::newRow("one row") << u"4,4"_s << rows << QString() << 2 << 2;
    QTest::newRow("blanks around the numbers") << u" 3 , 5 "_s << rows << QString() << 1 << 3;
    // An answer without a comma deletes nothing and gives no message, just like an empty answer.
    QTest::newRow("dash instead of comma") << u"3-5"_s << rows << QString() << -1 << -1;
    QTest::newRow("nothing typed") << QString() << rows << QString() << -1 << -1;
    QTest::newRow("three numbers") << u"3,4,5"_s << rows << u"범위선택 오류입니다."_s << -1 << -1;
    QTest::newRow("comma and dash") << u"3,4-5"_s << rows << u"범위선택 오류입니다."_s << -1 << -1;
    QTest::newRow("a letter") << u"3,a"_s << rows << u"숫자만 입력가능합니다."_s << -1 << -1;
    // An empty part counts as not numeric; it does not mean "to the last row".
    QTest::newRow("no end") << u"3,"_s << rows << u"숫자만 입력가능합니다."_s << -1 << -1;
    QTest::newRow("start after end") << u"5,3"_s << rows
                                     << u"시작 조건값이 마지막 조건값보다 같거나  클수 없습니다."_s << -1
                                     << -1;
    QTest::newRow("start outside") << u"1,3"_s << rows << u"시작조건갑이 조건범위에 포함되어 있지 않습니다."_s
                                   << -1 << -1;
    QTest::newRow("end outside") << u"3,9"_s << rows << u"마지막조건값이 조건범위에 포함되어 있지 않습니다."_s
                                 << -1 << -1;
    // A number too large for a 32-bit integer is still made of digits, so it is reported as
    // outside the range and not as a wrong character.
    QTest::newRow("huge number") << u"3,99999999999999"_s << rows
                                 << u"마지막조건값이 조건범위에 포함되어 있지 않습니다."_s << -1 << -1;
    QTest::newRow("empty grid") << u"1,1"_s << QList<int>()
                                << u"시작조건갑이 조건범위에 포함되어 있지 않습니다."_s << -1 << -1;
    // Rows 4 and 5 were deleted before: the range keeps to the rows that are there.
    const QList<int> gaps = {2, 3, 6, 7};
    // Number 4 is gone, so the start moves up to 6, at index 2 of the remaining rows, where the
    // end lies too. In the next row the end moves down from 5 to 3, at index 1.
    QTest::newRow("deleted start") << u"4,6"_s << gaps << QString() << 2 << 2;
    QTest::newRow("deleted end") << u"3,5"_s << gaps << QString() << 1 << 1;
    // Nothing is left between 3 and 6. Both ends lie within the span of the grid, so there is no
    // message, and no neighbouring row may be deleted in their place.
    QTest::newRow("only deleted rows") << u"4,5"_s << gaps << QString() << -1 << -1;
}

void TstResultGrid::rangeDelete()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, message);
    QFETCH(int, from);
    QFETCH(int, to);
    const generation::DeleteRange range = generation::parseDeleteRange(answer, numbers);
    QCOMPARE(range.message, message);
    // The bounds are read only if the range deletes something; otherwise -1 takes their place, so
    // the test does not depend on what a refused range holds.
    QCOMPARE(range.deletes() ? range.from : -1, from);
    QCOMPARE(range.deletes() ? range.to : -1, to);
}

void TstResultGrid::rememberedOptions()
{
    using generation::RememberedOptions;
    TRegistry reg;
    // The key is removed so that the first read meets no stored values and shows the defaults.
    reg.deleteKey(NorlikLogisKey);
    RememberedOptions o = RememberedOptions::read();
    QVERIFY(o.zipRefine); // no value: ticked
    QVERIFY(!o.nextDayErrors);
    QVERIFY(!o.weightItem);

    QVERIFY(generation::rememberZipRefine(false));
    QVERIFY(generation::rememberNextDayErrors(true));
    QVERIFY(generation::rememberWeight(2, u"5kg"_s));
    QVERIFY(generation::rememberVolume(0, u"없음"_s));
    QVERIFY(generation::rememberLastLayout(true, u"3"_s));
    QVERIFY(generation::rememberBoxPerQuantity(true));
    QVERIFY(generation::rememberOrderDir(u"/home/orders/"_s));
    QVERIFY(reg.openKey(NorlikLogisKey));
    QCOMPARE(reg.readString(u"jusochk2"_s), u"N"_s);
    // A choice is stored as its index, a colon and its text, and the index before the colon is
    // what read() returns: "2:5kg" gives 2.
    QCOMPARE(reg.readString(u"Post_Weight"_s), u"2:5kg"_s);
    QCOMPARE(reg.readString(u"post_Bupi"_s), u"0:없음"_s);

    o = RememberedOptions::read();
    QVERIFY(!o.zipRefine);
    QVERIFY(o.nextDayErrors);
    QCOMPARE(o.weightItem, std::optional<int>(2));
    // Index 0 is a real choice and has to differ from none, which is why the items are optional
    // and not plain integers.
    QCOMPARE(o.volumeItem, std::optional<int>(0));
    QVERIFY(o.lastLayoutChecked);
    QCOMPARE(o.lastLayout, u"3"_s);
    QVERIFY(o.boxPerQuantity);
    QCOMPARE(o.orderDir, u"/home/orders/"_s);

    // Anything but empty or "Y" clears the zip refinement; a choice that is no number is none.
    QVERIFY(reg.writeString(u"jusochk2"_s, u"Y"_s));
    // The name is written with a small p here and read with a capital one above. The test relies
    // on both reaching the same value, so the case of a value name must not matter.
    QVERIFY(reg.writeString(u"post_Weight"_s, u"x:5kg"_s));
    o = RememberedOptions::read();
    QVERIFY(o.zipRefine);
    QVERIFY(!o.weightItem);
    QVERIFY(reg.deleteValue(u"jusochk2"_s));
    QVERIFY(RememberedOptions::read().zipRefine);
    // Neither "N" nor an empty value, yet it clears the option, while deleting the value just
    // above ticked it again.
    QVERIFY(reg.writeString(u"jusochk2"_s, u"0"_s));
    QVERIFY(!RememberedOptions::read().zipRefine);
}

void TstResultGrid::rememberingWritesOnlyChanges_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("the same choices") << u"3"_s << false;
    // The new layout is as long as the old one, so the file keeps its size and the change has to
    // show in its time.
    QTest::newRow("another layout") << u"7"_s << true;
}

// Every write rewrites the whole file: a generation that remembers the
// choices already stored leaves it as it is.
void TstResultGrid::rememberingWritesOnlyChanges()
{
    QFETCH(QString, layout);
    QFETCH(bool, rewritten);
    TRegistry reg;
    // Starting from an empty key, the two calls below store a known state that the second pair of
    // calls is compared with.
    reg.deleteKey(NorlikLogisKey);
    QVERIFY(generation::rememberLastLayout(true, u"3"_s));
    QVERIFY(generation::rememberBoxPerQuantity(false));
    // This QSettings object is created only to learn the path of the file, which lies under the
    // directory set in initTestCase.
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, u"NORLIK"_s, u"Registry"_s).fileName();
    // Time and size are read afresh at each call, because a QFileInfo caches what it has read.
    const auto identity = [&file] {
        const QFileInfo info(file);
        return std::pair(info.fileTime(QFileDevice::FileModificationTime), info.size());
    };
    const auto before = identity();
    QTest::qWait(20); // a rewrite shows in the file's time
    QVERIFY(generation::rememberLastLayout(true, layout));
    QVERIFY(generation::rememberBoxPerQuantity(false));
    // Compared with the file before the second pair of calls. In the first row both calls repeat
    // stored values and must leave the file alone; in the second the layout alone differs, and
    // that is enough for a rewrite.
    QCOMPARE(identity() != before, rewritten);
    QCOMPARE(generation::RememberedOptions::read().lastLayout, layout);
    QVERIFY(!generation::RememberedOptions::read().boxPerQuantity);
}

void TstResultGrid::bundlingCaption_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("mukfil");
    QTest::addColumn<QString>("caption");
    QTest::newRow("order number") << true << u"0"_s << u"묶음여부(체크시 합포:주문번호)"_s;
    QTest::newRow("name and phone") << true << u"2"_s << u"묶음여부(체크시 합포:수취인이름+수취인전화번호)"_s;
    QTest::newRow("order, name, address")
        << true << u"5"_s << u"묶음여부(체크시 합포:주문번호+수취인이름+수취인주소)"_s;
    // A key without a known combination leaves the part after the colon empty, and an empty key
    // does the same.
    QTest::newRow("unknown key") << true << u"6"_s << u"묶음여부(체크시 합포:)"_s;
    QTest::newRow("empty key") << true << QString() << u"묶음여부(체크시 합포:)"_s;
    // With the box cleared the key is ignored, and the colon goes along with the list of fields.
    QTest::newRow("cleared") << false << u"1"_s << u"묶음여부(체크시 합포)"_s;
}

void TstResultGrid::bundlingCaption()
{
    QFETCH(bool, ticked);
    QFETCH(QString, mukfil);
    QFETCH(QString, caption);
    QCOMPARE(generation::bundlingCaption(ticked, mukfil), caption);
}

// No application object is created, so the code tested here must work without one.
QTEST_APPLESS_MAIN(TstResultGrid)
#include "tst_resultgrid.moc"
