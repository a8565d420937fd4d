// What a grid writes and looks up, without widgets: the statements of a row,
// the code check's statement, the keys of new rows and the page statements.

#include "framework/grid/gridkeys.h"
#include "framework/grid/gridpaging.h"
#include "framework/grid/gridstatements.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Values = std::vector<QVariant>;

Q_DECLARE_METATYPE(Values)

namespace {

TkcGridColAttr column(const QString &field, TFieldType ft = ftGeneral, TDataType dt = dttCharacter,
                      TTransactionType tt = ttAll)
{
    return {.FieldName = field, .TransactionType = tt, .FieldType = ft, .DataType = dt};
}

// A detail grid: row number (shown only), master key, serial, name, quantity, date.
TkcGridColAttrs detailColumns()
{
    // A row's values line up with these columns by position, so adding or moving a column here
    // means changing the Values of the detail rows too.
    TkcGridColAttrs cols;
    cols.add({.Title = u"행번"_s,
              .InputType = itAutoRowCount,
              .FieldName = u"COLCNT"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric});
    cols.add(column(u"MSTCDE"_s, ftMasterForeignKey));
    cols.add(column(u"DTLSEQ"_s, ftPrimaryKey, dttNumeric));
    cols.add(column(u"ITMNME"_s));
    cols.add(column(u"QTY"_s, ftGeneral, dttNumeric));
    cols.add(column(u"GIPDAT"_s, ftGeneral, dttDate));
    return cols;
}

TkcGridColAttrs departmentColumns()
{
    TkcGridColAttrs cols;
    cols.add(column(u"DPTCDE"_s, ftPrimaryKey));
    cols.add(column(u"DPTNME"_s));
    // The name is shown but not written, as ttNone marks it, so it must be absent from the row
    // statements expected below.
    cols.add(column(u"TAKNME"_s, ftForeignKeyName, dttCharacter, ttNone));
    cols.add(column(u"REMARK"_s));
    return cols;
}

} // namespace

class tst_GridCore : public QObject
{
    Q_OBJECT
private slots:
    void rowStatements_data();
    void rowStatements();
    void codeCheckStatement_data();
    void codeCheckStatement();
    void keyLimits_data();
    void keyLimits();
    void pageStatements();
};

void tst_GridCore::rowStatements_data()
{
    QTest::addColumn<bool>("detail");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Values>("row");
    QTest::addColumn<Values>("before");
    QTest::addColumn<QString>("sql");

    const Values dept{u"100"_s, u"영업부"_s, u"택배사"_s, QString()};
    QTest::newRow("insert: shown-only columns stay out")
        << false << int(tmInsert) << dept << dept
        << u"INSERT INTO I102 (DPTCDE,DPTNME,REMARK) VALUES('100','영업부','')"_s;
    // An update writes the cells changed since the row edit began, each guarded by its value then.
    QTest::newRow("update: a changed cell, guarded")
        << false << int(tmUpdate) << Values{u"100"_s, u"영업부"_s, u"택배사"_s, u"급함"_s} << dept
        << u"UPDATE I102 SET REMARK='급함' WHERE DPTCDE='100' AND (REMARK IS NULL OR REMARK='' OR REMARK='급함')"_s;
    QTest::newRow("update of nothing changed") << false << int(tmUpdate) << dept << dept << QString();
    // Code 100 becomes 110: SET takes the new key and WHERE the old one, else the stored row would
    // not be found. The emptied TAKNME counts as no change because it is not written.
    QTest::newRow("update of a changed key finds the row by its old key")
        << false << int(tmUpdate) << Values{u"110"_s, u"영업부"_s, QVariant(), QString()} << dept
        << u"UPDATE I102 SET DPTCDE='110' WHERE DPTCDE='100'"_s;
    // Without earlier values nothing can be compared or guarded, so each writable column is set
    // and the WHERE takes its key from the row itself.
    QTest::newRow("update without the row as it was: every column, by its keys")
        << false << int(tmUpdate) << dept << Values{}
        << u"UPDATE I102 SET DPTCDE='100',DPTNME='영업부',REMARK='' WHERE DPTCDE='100'"_s;
    QTest::newRow("delete by the key the row had")
        << false << int(tmDelete) << Values{u"110"_s, u"x"_s, QVariant(), QString()} << dept
        << u"DELETE FROM I102  WHERE DPTCDE='100'"_s;
    // The C++ literals double each backslash once more: the value a\b must reach the statement as
    // a\\b, and a single quote as \'.
    QTest::newRow("quotes in values stay values")
        << false << int(tmInsert) << Values{u"1' OR '1'='1"_s, u"12\"A"_s, QVariant(), u"a\\b"_s} << Values{}
        << u"INSERT INTO I102 (DPTCDE,DPTNME,REMARK) VALUES('1\\' OR \\'1\\'=\\'1','12\\\"A','a\\\\b')"_s;

    // The quantity 1,5 does not read as a number and is written as 0. That also makes 0 the old
    // value in the guard of the update row below, with NULL accepted beside it.
    const Values line{3, u"M01"_s, 7.0, u"상자"_s, u"1,5"_s, u"20240305"_s};
    QTest::newRow("detail insert: numbers unquoted, a number typed wrong is 0")
        << true << int(tmInsert) << line << line
        << u"INSERT INTO TS_GDTL (MSTCDE,DTLSEQ,ITMNME,QTY,GIPDAT) VALUES('M01',7,'상자',0,'20240305')"_s;
    // The serial 7.0 and the text 7 count as the same value, so DTLSEQ stays out of SET. The date
    // had a value before, so its guard accepts the old or the new value but not NULL.
    QTest::newRow("detail update: master key and serial make the WHERE")
        << true << int(tmUpdate) << Values{3, u"M01"_s, u"7"_s, u"상자"_s, 2.5, QString()} << line
        << u"UPDATE TS_GDTL SET QTY=2.5,GIPDAT='' WHERE MSTCDE='M01' AND DTLSEQ=7 AND (QTY IS NULL OR QTY=0 "
           u"OR QTY=2.5) "
           u"AND (GIPDAT='20240305' OR GIPDAT='')"_s;
    QTest::newRow("detail delete") << true << int(tmDelete) << line << line
                                   << u"DELETE FROM TS_GDTL  WHERE MSTCDE='M01' and DTLSEQ=7"_s;
    // An empty Values has fewer entries than there are columns; the missing ones are written as ''
    // or 0 according to the data type.
    QTest::newRow("unfilled values: empty text and 0")
        << true << int(tmInsert) << Values{} << Values{}
        << u"INSERT INTO TS_GDTL (MSTCDE,DTLSEQ,ITMNME,QTY,GIPDAT) VALUES('',0,'',0,'')"_s;
}

void tst_GridCore::rowStatements()
{
    QFETCH(bool, detail);
    QFETCH(int, mode);
    QFETCH(Values, row);
    QFETCH(Values, before);
    QFETCH(QString, sql);
    const TkcGridColAttrs cols = detail ? detailColumns() : departmentColumns();
    const QString table = detail ? u"TS_GDTL"_s : u"I102"_s;
    // Statements are compared character by character, so the double space before WHERE in a delete
    // and the lower-case "and" of the detail delete are part of the expectation.
    QCOMPARE(framework::grid::rowStatement(TTransactionMode(mode), table, cols, row, before), sql);
}

void tst_GridCore::codeCheckStatement_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("returned");

    QTest::newRow("captions become comments, the key column is read after SELECT")
        << u"select DPTCDE[코드],DPTNME[코드명] from I102"_s << u"20"_s
        << u"SELECT DPTCDE/*코드*/,DPTNME/*코드명*/ FROM I102  WHERE DPTCDE ='20'"_s << 0;
    // The trailing order by is dropped before the condition is added, since a WHERE cannot follow
    // it, and the key keeps its alias A in that condition.
    QTest::newRow("a joined query's key keeps its alias")
        << u"select A.DPTCDE[코드], A.DPTNME[코드명] from I102 A LEFT JOIN J104 B ON (B.CDEKEY = A.TAKCDE) "
           u"order by 1"_s
        << u"20"_s
        << u"SELECT A.DPTCDE/*코드*/, A.DPTNME/*코드명*/ FROM I102 A LEFT JOIN J104 B ON (B.CDEKEY = "
           u"A.TAKCDE)  "
           u" WHERE A.DPTCDE='20'"_s
        << 0;
    // This query already has a WHERE, so the key condition joins it with AND. The two marked
    // columns give the count 2, and their marks are gone from the statement.
    QTest::newRow("returned columns are marked with *; the code is quoted")
        << u"select SABUNN*[사번], KORNME*[사원명], DPTCDE[부서] from L101 WHERE ENDDAT = '' "_s << u"1' --"_s
        << u"SELECT SABUNN/*사번*/, KORNME/*사원명*/, DPTCDE/*부서*/ FROM L101 WHERE ENDDAT = ''   AND SABUNN ='1\\' --'"_s
        << 2;
}

void tst_GridCore::codeCheckStatement()
{
    QFETCH(QString, query);
    QFETCH(QString, code);
    QFETCH(QString, sql);
    QFETCH(int, returned);
    QCOMPARE(framework::grid::gridCodeLookupSql(query, code), sql);
    QCOMPARE(framework::grid::returnedColumns(query), returned);
}

void tst_GridCore::keyLimits_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("next"); // empty: the column is full

    // The next key is the largest counted value plus 1, and numbers and numeric text may mix: 1, 7
    // and 3 give 8.
    QTest::newRow("length 3, largest 7") << 3.0 << Values{1.0, u"7"_s, 3} << 999.0 << u"8"_s;
    QTest::newRow("empty column starts at 1") << 3.0 << Values{QVariant(), QString()} << 999.0 << u"1"_s;
    QTest::newRow("length 2 holding 99 is full") << 2.0 << Values{u"99"_s} << 99.0 << QString();
    QTest::newRow("values above the limit do not count") << 2.0 << Values{5.0, 150.0} << 99.0 << u"6"_s;
    // The length 5.2 means five whole digits and two decimals, hence 99999.99. The step is still
    // 1, so 12.5 leads to 13.5.
    QTest::newRow("length 5.2") << 5.2 << Values{12.5} << 99999.99 << u"13.5"_s;
    QTest::newRow("length 1.0 reads as 1") << 1.0 << Values{8} << 9.0 << u"9"_s;
    QTest::newRow("length 0 holds nothing") << 0.0 << Values{} << 0.0 << QString();
    QTest::newRow("text that is no number counts as 0") << 2.0 << Values{u"A1"_s} << 99.0 << u"1"_s;
}

void tst_GridCore::keyLimits()
{
    QFETCH(double, length);
    QFETCH(Values, values);
    QFETCH(double, limit);
    QFETCH(QString, next);
    // QCOMPARE on doubles allows for rounding, so 99999.99 need not match to the last bit.
    QCOMPARE(framework::grid::keyLimit(length), limit);
    const std::optional<double> key = framework::grid::nextKey(values, length);
    QCOMPARE(key.has_value(), !next.isEmpty());
    if (key)
        QCOMPARE(framework::grid::valueText(*key), next);
}

void tst_GridCore::pageStatements()
{
    const QString base = u"SELECT 0 AS COLCNT, A.* FROM I102 A ORDER BY DPTCDE"_s;
    QCOMPARE(framework::grid::pageSql(base, 0), base + u" limit 0,5000 "_s);
    // A trailing space in the query is absorbed, so a single space stands before limit. The first
    // number is the row offset: 10000 skips two pages of 5000.
    QCOMPARE(framework::grid::pageSql(base + u' ', 10000, 5000), base + u" limit 10000,5000 "_s);
    // The whole query, ORDER BY included, becomes a derived table under the name PAGECOUNT.
    QCOMPARE(framework::grid::countSql(base), u"SELECT COUNT(*) FROM ("_s + base + u") PAGECOUNT"_s);
}

QTEST_APPLESS_MAIN(tst_GridCore)
#include "tst_gridcore.moc"
