// Attribute objects: what Clear() leaves, and the grid's column list.

#include "framework/areas/lib_attr.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_LibAttr : public QObject
{
    Q_OBJECT
private slots:
    void popEditClearKeepsFieldAndJoin();
    void clearDefaults();
    void columnList();
};

void tst_LibAttr::popEditClearKeepsFieldAndJoin()
{
    // The length is 2 and the flag false so that the 0.0 and true checked after Clear() cannot be
    // leftovers. The field name and the three join fields must come through unchanged.
    TkcPopEditAttr a{.FieldName = u"TAKCDE"_s,
                     .Title = u"택배사"_s,
                     .Length = 2,
                     .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s,
                     .JoinTable = u"J104"_s,
                     .JoinField = u"JOBCDE"_s,
                     .JoinCritiriaValue = u"C-025"_s,
                     .IsChkValidation = false,
                     .DisplayControlList = u"A,B"_s};
    a.Clear();
    QCOMPARE(a.FieldName, u"TAKCDE"_s);
    QCOMPARE(a.JoinTable, u"J104"_s);
    QCOMPARE(a.JoinField, u"JOBCDE"_s);
    QCOMPARE(a.JoinCritiriaValue, u"C-025"_s);
    QVERIFY(a.Title.isEmpty());
    QVERIFY(a.Query.isEmpty());
    QVERIFY(a.DisplayControlList.isEmpty());
    QVERIFY(a.IsChkValidation);
    QCOMPARE(a.Length, 0.0);
}

void tst_LibAttr::clearDefaults()
{
    // Clear() takes a calendar field back to a date of length 8, not to length 0 as in the pop-up
    // edit. The values given here differ from all three defaults, so each reset shows.
    TkcCalEditAttr cal{
        .FieldName = u"STRDAT"_s, .DataType = dttCharacter, .Length = 4, .IsChkValidation = false};
    cal.Clear();
    QCOMPARE(cal.Length, 8.0);
    QCOMPARE(cal.DataType, dttDate);
    QVERIFY(cal.IsChkValidation);

    TkcEditAttr edit{.Index = 7, .FieldName = u"X"_s, .IsModeChange = false, .IsValueClearCheck = false};
    edit.Clear();
    // Index outlives Clear() while the field name does not, so code that refills a cleared
    // attribute must set the index itself if it needs another.
    QCOMPARE(edit.Index, 7);
    QVERIFY(edit.FieldName.isEmpty());
    QVERIFY(edit.IsModeChange && edit.IsValueClearCheck && edit.Visible);

    TkcNumEditAttr num{.DataType = dttCharacter};
    num.Clear();
    QCOMPARE(num.DataType, dttNumeric);

    TkcGridAttr grid{.GridType = gtInquiry};
    grid.Clear();
    QCOMPARE(grid.EntryType, etInARec);
    QCOMPARE(grid.FocusBackColor, TColor(0x0000FFFF));
}

void tst_LibAttr::columnList()
{
    TkcGridColAttrs list;
    TkcGridColAttr col;
    col.FieldName = u"DPTCDE"_s;
    col.Width = 80;
    col.DataType = dttDate;
    col.MaskDefsPicture = u"####-##-##;0;_"_s;
    QCOMPARE(list.add(col), 0);
    // The same object is refilled for the next column. Clear() keeps the date type and mask out of
    // it, and the mask still found on item 0 further down shows that the list holds its own copy.
    col.Clear();
    col.FieldName = u"DPTNME"_s;
    col.Width = 100;
    col.DataType = dttBool;
    col.MaskDefsPicture = u"!"_s;
    QCOMPARE(list.add(col), 1);
    col.Clear();
    col.FieldName = u"DPTCDE"_s; // names may repeat
    col.Width = 60;
    QCOMPARE(list.add(col), 2);

    QCOMPARE(list.count(), 3);
    // The first column went in with 80 and is stored with 85; the other two keep the width they
    // were given.
    QCOMPARE(list.itemAt(0)->Width, 85);
    QCOMPARE(list.itemAt(1)->Width, 100);
    QCOMPARE(list.itemAt(2)->Width, 60);
    // ColIndex counts from 1, so the third item has 3 although add() returned 2 for it.
    QCOMPARE(list.itemAt(2)->ColIndex, 3);
    QCOMPARE(list.itemAt(0)->MaskDefsPicture, u"####-##-##;0;_"_s);
    // The mask given with the dttBool column is not kept.
    QVERIFY(list.itemAt(1)->MaskDefsPicture.isEmpty());

    // Two columns have this name and the first one is found. The match is by exact case.
    QCOMPARE(list.findByFieldName(u"DPTCDE"_s), list.itemAt(0));
    QVERIFY(!list.findByFieldName(u"dptcde"_s));
    // This lookup returns a position from 0, or -1 for no match, while findByColIndex() takes the
    // number from 1: 2 gives the item at position 1, and 0 gives nothing.
    QCOMPARE(list.FindByColIndexNumber(u"dptcde"_s), -1);
    QCOMPARE(list.FindByColIndexNumber(u"DPTNME"_s), 1);
    QVERIFY(!list.findByColIndex(0));
    QCOMPARE(list.findByColIndex(2), list.itemAt(1));

    // A grid that takes the list through add() widens the first column again.
    TkcGridColAttrs gridCopy;
    // The items go in with the width they already have in the list, so 80 became 85 there and
    // becomes 90 here.
    for (int i = 0; i < list.count(); ++i)
        gridCopy.add(*list.itemAt(i));
    QCOMPARE(gridCopy.itemAt(0)->Width, 90);
}

QTEST_APPLESS_MAIN(tst_LibAttr)
#include "tst_libattr.moc"
