// What grid cells show and how they are edited, sorted, taken back into the
// text array and copied, by their column attributes.

#include "framework/grid/griddisplay.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace framework::grid;

Q_DECLARE_METATYPE(framework::grid::CellEditor)
Q_DECLARE_METATYPE(framework::grid::SortFormat)

namespace {

TkcGridColAttr col(TDataType type, const QString &picture = QString(), TInputType input = itKeyInput)
{
    TkcGridColAttr c;
    c.DataType = type;
    c.MaskDefsPicture = picture;
    c.InputType = input;
    return c;
}

} // namespace

class tst_GridDisplay : public QObject
{
    Q_OBJECT
private slots:
    void display_data();
    void display();
    void editors_data();
    void editors();
    void sorting_data();
    void sorting();
    void valuesFromCells_data();
    void valuesFromCells();
    void clipboard();
};

void tst_GridDisplay::display_data()
{
    QTest::addColumn<TkcGridColAttr>("attr");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::newRow("amount") << col(dttNumeric, u"#,##0"_s) << u"1234567"_s << u"1,234,567"_s;
    // Text that does not parse as a number here, such as 1,5 or abc, is shown unchanged instead of
    // being formatted.
    QTest::newRow("amount with separators") << col(dttNumeric, u"#,##0"_s) << u"1,5"_s << u"1,5"_s;
    // An empty number shows 0 with or without a picture, while an empty text cell stays empty.
    QTest::newRow("empty number") << col(dttNumeric) << QString() << u"0"_s;
    QTest::newRow("empty amount") << col(dttNumeric, u"#,##0"_s) << QString() << u"0"_s;
    QTest::newRow("plain number") << col(dttNumeric) << u"1500"_s << u"1500"_s;
    QTest::newRow("decimals") << col(dttNumeric, u"#,##0.00"_s) << u"1234.5"_s << u"1,234.50"_s;
    QTest::newRow("not a number") << col(dttNumeric, u"#,##0"_s) << u"abc"_s << u"abc"_s;
    QTest::newRow("text") << col(dttCharacter) << u"1500"_s << u"1500"_s;
    QTest::newRow("empty text") << col(dttCharacter) << QString() << QString();
}

void tst_GridDisplay::display()
{
    QFETCH(TkcGridColAttr, attr);
    QFETCH(QString, cell);
    QTEST(displayText(attr, cell), "shown");
}

void tst_GridDisplay::editors_data()
{
    QTest::addColumn<TkcGridColAttr>("attr");
    QTest::addColumn<CellEditor>("editor");
    QTest::newRow("popup") << col(dttCharacter, {}, itPopup) << CellEditor::EditBtn;
    // The popup input outranks the data type: a date column without it gets the Normal editor.
    QTest::newRow("calendar popup") << col(dttDate, {}, itPopup) << CellEditor::EditBtn;
    QTest::newRow("check box") << col(dttBool) << CellEditor::CheckBox;
    QTest::newRow("whole numbers") << col(dttNumeric, u"#,##0"_s) << CellEditor::Numeric;
    // Both pictures are numeric; the decimal place in this one selects Float instead of Numeric.
    QTest::newRow("decimals") << col(dttNumeric, u"#,##0.0"_s) << CellEditor::Float;
    QTest::newRow("text") << col(dttCharacter) << CellEditor::Normal;
    QTest::newRow("date") << col(dttDate) << CellEditor::Normal;
}

void tst_GridDisplay::editors()
{
    QFETCH(TkcGridColAttr, attr);
    QTEST(cellEditor(attr), "editor");
    QCOMPARE(editorMaxLength(0), 0);
    QCOMPARE(editorMaxLength(8), 8);
    // Five digits, the point and two decimals make 5 + 1 + 2 = 8 characters.
    QCOMPARE(editorMaxLength(5.2), 8); // 99999.99
    QCOMPARE(cellAlignment(col(dttCharacter)), Qt::AlignLeft | Qt::AlignVCenter);
}

void tst_GridDisplay::sorting_data()
{
    QTest::addColumn<TkcGridColAttr>("attr");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QList<int>>("order");
    // The expected lists hold row indexes, not values. As numbers the cells are 900, 1500, 0 for
    // the empty one and -3, so the ascending order is rows 3, 2, 0, 1.
    QTest::newRow("amounts") << col(dttNumeric) << QStringList{u"900"_s, u"1,500"_s, u""_s, u"-3"_s} << true
                             << QList<int>{3, 2, 0, 1};
    QTest::newRow("amounts down") << col(dttNumeric) << QStringList{u"900"_s, u"1,500"_s, u"20"_s} << false
                                  << QList<int>{1, 0, 2};
    // Compared as text, 1500 comes before 900 because 1 precedes 9.
    QTest::newRow("text") << col(dttCharacter) << QStringList{u"900"_s, u"1500"_s, u"B"_s, u"A"_s} << true
                          << QList<int>{1, 0, 3, 2};
    QTest::newRow("dates") << col(dttDate) << QStringList{u"2024-03-05"_s, u"2023-12-31"_s} << true
                           << QList<int>{1, 0};
    // Descending order keeps equal cells as they stood: B comes first, then the A of row 0 and the
    // A of row 2. Reversing an ascending result would give 1, 2, 0 instead.
    QTest::newRow("equal keep their order")
        << col(dttCharacter) << QStringList{u"A"_s, u"B"_s, u"A"_s} << false << QList<int>{1, 0, 2};
}

void tst_GridDisplay::sorting()
{
    QFETCH(TkcGridColAttr, attr);
    QFETCH(QStringList, cells);
    QFETCH(bool, ascending);
    QFETCH(QList<int>, order);
    const std::vector<int> got = sortedOrder({cells.begin(), cells.end()}, sortFormat(attr), ascending);
    QCOMPARE(QList<int>(got.begin(), got.end()), order);
}

void tst_GridDisplay::valuesFromCells_data()
{
    QTest::addColumn<TkcGridColAttr>("attr");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    // The cell text 7 is ignored; the value is the zero-based row plus one, 2 + 1 = 3.
    QTest::newRow("row number") << col(dttNumeric, {}, itAutoRowCount) << u"7"_s << 2 << QVariant(3);
    // Dates lose their hyphens and amounts their separators, while the text row keeps both marks.
    QTest::newRow("date") << col(dttDate) << u"2024-03-05"_s << 0 << QVariant(u"20240305"_s);
    QTest::newRow("amount") << col(dttNumeric) << u"1,500"_s << 0 << QVariant(1500.0);
    QTest::newRow("empty amount") << col(dttNumeric) << QString() << 0 << QVariant(0.0);
    // An empty check box cell is taken back as N, not as empty text.
    QTest::newRow("check box") << col(dttBool) << QString() << 0 << QVariant(u"N"_s);
    QTest::newRow("text") << col(dttCharacter) << u"a-b,c"_s << 0 << QVariant(u"a-b,c"_s);
}

void tst_GridDisplay::valuesFromCells()
{
    QFETCH(TkcGridColAttr, attr);
    QFETCH(QString, cell);
    QFETCH(int, row);
    QTEST(valueFromCell(attr, cell, row), "value");
}

void tst_GridDisplay::clipboard()
{
    // Tabs separate columns and line feeds separate rows, so tabs and line breaks inside a cell
    // are taken out. Empty titles and plain empty cells become one space. In the column flagged
    // true, N stays N and an empty cell is copied as Y.
    const QString text = clipboardText({u"행번"_s, QString(), u"사용"_s},
                                       {{u"1"_s, u"두 줄\r\n메모\t끝"_s, u"N"_s}, {u"2"_s, QString(), u""_s}},
                                       {false, false, true});
    QCOMPARE(text, u"행번\t \t사용\n1\t두 줄메모끝\tN\n2\t \tY"_s);
    // With no rows the header stands alone, without a line feed after it.
    QCOMPARE(clipboardText({u"코드"_s}, {}, {false}), u"코드"_s);
}

// These checks need no widget or event loop, so they run without an application object.
QTEST_APPLESS_MAIN(tst_GridDisplay)
#include "tst_griddisplay.moc"
