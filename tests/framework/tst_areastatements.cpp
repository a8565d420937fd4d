// The statements a data area sends, for given edits and values, and the code
// lookup's statement: the texts the screens rely on, with every value quoted.

#include "framework/areas/areastatements.h"
#include "framework/areas/codelookup.h"

#include <QTest>

using namespace Qt::StringLiterals;
using framework::areas::AreaField;
using framework::areas::EditKind;

// Checks the exact SQL text that makeTransSql and codeLookupSql return, with no database involved.
// Small helpers build fields whose previous value equals the current one, so a field counts as
// unchanged until a test makes the two differ. The data functions list inputs with their expected
// text and the matching test functions compare them row by row, while keyChange calls the builder
// directly because it passes a fourth argument. Whole strings are compared, so spacing and keyword
// case count, down to the two spaces in "DELETE FROM I102  WHERE".
Q_DECLARE_METATYPE(QList<framework::areas::AreaField>)

namespace {

// Leaves kind and dataType at their AreaField defaults; a test that needs another kind or a
// numeric type sets it afterwards.
AreaField text(const QString &name, const QString &value, TFieldType ft = ftGeneral,
               TTransactionType tt = ttAll)
{
    AreaField f;
    f.fieldName = name;
    f.fieldType = ft;
    f.transactionType = tt;
    f.text = value;
    f.previousText = value;
    return f;
}

// Fills value and previousValue instead of the text pair. Fields of kind Num are expected unquoted
// in the SQL.
AreaField number(const QString &name, double value, TFieldType ft = ftGeneral)
{
    AreaField f;
    f.kind = EditKind::Num;
    f.fieldName = name;
    f.fieldType = ft;
    f.dataType = dttNumeric;
    f.value = f.previousValue = value;
    return f;
}

// The department area: key DPTCDE, name and remark.
QList<AreaField> department(const QString &code, const QString &name, const QString &remark)
{
    // Tests index into this list, so the order matters: 0 is the key, 1 the name, 2 the remark.
    return {text(u"DPTCDE"_s, code, ftPrimaryKey), text(u"DPTNME"_s, name), text(u"REMARK"_s, remark)};
}

// A field whose value was read as before and is now after.
AreaField changed(AreaField f, const QString &before)
{
    // The field comes in by value, so the caller's copy keeps its own previous text.
    f.previousText = before;
    return f;
}

// Number fields are compared by value, so this overload sets previousValue and leaves the texts
// alone.
AreaField changed(AreaField f, double before)
{
    f.previousValue = before;
    return f;
}

} // namespace

// Qt Test pairs each slot with the one of the same name plus _data and runs it once per row, so
// the two must be renamed together.
class tst_AreaStatements : public QObject
{
    Q_OBJECT
private slots:
    void statements_data();
    void statements();
    void keyChange();
    void lookup_data();
    void lookup();
};

void tst_AreaStatements::statements_data()
{
    // The mode travels as an int, which lets a row carry a number outside the enum; statements()
    // casts it back. QFETCH finds columns by name and type, so both must match these.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<AreaField>>("fields");
    QTest::addColumn<QString>("sql");

    const auto dept = department(u"100"_s, u"영업부"_s, QString());
    QTest::newRow("insert") << int(tmInsert) << u"I102"_s << dept
                            << u"INSERT INTO I102 (DPTCDE,DPTNME,REMARK) VALUES('100','영업부','')"_s;
    // An update writes what changed since the read, each guarded by its value as read.
    auto renamed = dept;
    // The second argument is the old value: the row was read as 영업1부 and now holds 영업부. The guard
    // accepts either, so a row that already has the new name still matches.
    renamed[1] = changed(renamed[1], u"영업1부"_s);
    QTest::newRow("update")
        << int(tmUpdate) << u"I102"_s << renamed
        << u"UPDATE I102 SET DPTNME='영업부' WHERE DPTCDE='100' AND (DPTNME='영업1부' OR DPTNME='영업부')"_s;
    // With no difference between read and current values the result is an empty string, not an
    // UPDATE without assignments.
    QTest::newRow("update of nothing changed") << int(tmUpdate) << u"I102"_s << dept << QString();
    auto remarked = dept;
    remarked[2].text = u"급함"_s; // read empty: NULL or ''
    QTest::newRow("update from empty")
        << int(tmUpdate) << u"I102"_s << remarked
        << u"UPDATE I102 SET REMARK='급함' WHERE DPTCDE='100' AND (REMARK IS NULL OR REMARK='' OR REMARK='급함')"_s;
    auto emptied = dept;
    // Here the value as read was not empty, so the guard has no IS NULL branch, unlike the row
    // above.
    emptied[2] = changed(emptied[2], u"급함"_s);
    QTest::newRow("update to empty")
        << int(tmUpdate) << u"I102"_s << emptied
        << u"UPDATE I102 SET REMARK='' WHERE DPTCDE='100' AND (REMARK='급함' OR REMARK='')"_s;
    // Delete and duplicate check use the key alone; name and remark do not appear.
    QTest::newRow("delete") << int(tmDelete) << u"I102"_s << dept
                            << u"DELETE FROM I102  WHERE DPTCDE='100'"_s;
    QTest::newRow("dupcheck") << int(tmDupCheck) << u"I102"_s << dept
                              << u"Select * From I102 Where DPTCDE ='100'"_s;

    QTest::newRow("number first") << int(tmInsert) << u"T"_s
                                  << QList<AreaField>{number(u"QTY"_s, 5), text(u"NME"_s, u"x"_s)}
                                  << u"INSERT INTO T (QTY,NME) VALUES( 5,'x')"_s;
    // The key text is typed with blanks around it and expected trimmed, ' 100 ' giving '100',
    // while the number key stays unquoted.
    QTest::newRow("number key dupcheck")
        << int(tmDupCheck) << u"I102"_s
        << QList<AreaField>{text(u"DPTCDE"_s, u" 100 "_s, ftPrimaryKey), number(u"SEQNUM"_s, 3, ftPrimaryKey)}
        << u"Select * From I102 Where DPTCDE ='100' and SEQNUM =3"_s;
    // A stamp goes along with a change, unguarded, and is no change of its own.
    auto stamped = renamed;
    stamped << changed(text(u"ENTTME"_s, u"20261230 10:00:00"_s), u"20261229 09:00:00"_s);
    stamped.last().stamp = true;
    QTest::newRow("stamp along with a change") << int(tmUpdate) << u"I102"_s << stamped
                                               << u"UPDATE I102 SET DPTNME='영업부',ENTTME='20261230 "
                                                  u"10:00:00' WHERE DPTCDE='100' AND (DPTNME='영업1부' OR "
                                                  u"DPTNME='영업부')"_s;
    auto onlyStamp = dept;
    // Reuses the stamp whose text differs from its previous text, so it is the stamp flag, not
    // equal values, that makes the result empty.
    onlyStamp << stamped.last();
    QTest::newRow("only a stamp changed") << int(tmUpdate) << u"I102"_s << onlyStamp << QString();
    // Numbers are written in their short form: 12000.0 becomes 12000 and 1234.5 keeps its
    // fraction.
    QTest::newRow("number update") << int(tmUpdate) << u"T"_s
                                   << QList<AreaField>{number(u"SEQ"_s, 2, ftPrimaryKey),
                                                       changed(number(u"AMT"_s, 1234.5), 12000.0)}
                                   << u"UPDATE T SET AMT=1234.5 WHERE SEQ=2 AND (AMT=12000 OR AMT=1234.5)"_s;
    // A previous 0 may stand for NULL in the row, so the guard tests both, as it does for text
    // read empty.
    QTest::newRow("number update from 0")
        << int(tmUpdate) << u"T"_s
        << QList<AreaField>{number(u"SEQ"_s, 2, ftPrimaryKey), changed(number(u"AMT"_s, 500), 0.0)}
        << u"UPDATE T SET AMT=500 WHERE SEQ=2 AND (AMT IS NULL OR AMT=0 OR AMT=500)"_s;

    // A typed number in a plain edit is text like any other.
    AreaField typedNumber = text(u"SEQ"_s, u"1 or 1=1"_s, ftPrimaryKey);
    // Only dataType says numeric here; kind is not Num, so the whole text ends up inside one
    // quoted literal.
    typedNumber.dataType = dttNumeric;
    QTest::newRow("plain numeric key") << int(tmDupCheck) << u"T"_s << QList<AreaField>{typedNumber}
                                       << u"Select * From T Where SEQ ='1 or 1=1'"_s;

    // Select-only and auxiliary fields.
    const QList<AreaField> mixed{text(u"K"_s, u"1"_s, ftPrimaryKey), text(u"V"_s, u"a"_s),
                                 text(u"SHOWN"_s, u"s"_s, ftGeneral, ttSelectOnly),
                                 text(u"AUX"_s, u"2"_s, ftPrimaryKey, ttNone)};
    // AUX is left out of the insert although it is a key, because its transaction type is ttNone.
    QTest::newRow("select-only not written")
        << int(tmInsert) << u"T"_s << mixed << u"INSERT INTO T (K,V) VALUES('1','a')"_s;
    auto mixedChanged = mixed;
    for (AreaField &f : mixedChanged)
        f.previousText = u"b"_s;
    // The loop gave every field a different previous text; restoring the key's keeps this an
    // ordinary update of V rather than a key change.
    mixedChanged[0].previousText = u"1"_s;
    QTest::newRow("select-only not updated") << int(tmUpdate) << u"T"_s << mixedChanged
                                             << u"UPDATE T SET V='a' WHERE K='1' AND (V='b' OR V='a')"_s;
    // The duplicate check does use the ttNone key, while the select below leaves AUX out of both
    // its columns and its WHERE.
    QTest::newRow("ttNone key in dupcheck")
        << int(tmDupCheck) << u"T"_s << mixed << u"Select * From T Where K ='1' and AUX ='2'"_s;
    QTest::newRow("select columns") << int(tmSelect) << u"T"_s << mixed
                                    << u"SELECT T.K,T.V,T.SHOWN From T WHERE T.K='1'"_s;

    // A changed key: the delete addresses the row by the key it was loaded with.
    auto moved = department(u"200"_s, u"영업부"_s, QString());
    moved[0].previousText = u"100"_s;
    QTest::newRow("delete by previous key")
        << int(tmDelete) << u"I102"_s << moved << u"DELETE FROM I102  WHERE DPTCDE='100'"_s;

    // Typed quotes, backslashes and line breaks stay values.
    const auto hostile = department(u"1' OR '1'='1"_s, u"O'Brien \\ \"부\""_s, u"a\nb\r\\'c"_s);
    // The expected text is a raw string, so its backslashes are real characters of the SQL. A line
    // break becomes a backslash and the letter n, and a typed backslash is doubled, so that it
    // cannot escape the character after it.
    QTest::newRow("hostile insert")
        << int(tmInsert) << u"I102"_s << hostile
        << uR"(INSERT INTO I102 (DPTCDE,DPTNME,REMARK) VALUES('1\' OR \'1\'=\'1','O\'Brien \\ \"부\"','a\nb\r\\\'c'))"_s;
    QTest::newRow("hostile delete") << int(tmDelete) << u"I102"_s << hostile
                                    << uR"(DELETE FROM I102  WHERE DPTCDE='1\' OR \'1\'=\'1')"_s;
    auto hostileChange = hostile;
    // The old value goes into the guard, so it needs the same escaping as the new one: it's
    // becomes 'it\'s'.
    hostileChange[1] = changed(hostileChange[1], u"it's"_s);
    QTest::newRow("hostile update")
        << int(tmUpdate) << u"I102"_s << hostileChange
        << uR"(UPDATE I102 SET DPTNME='O\'Brien \\ \"부\"' WHERE DPTCDE='1\' OR \'1\'=\'1' AND (DPTNME='it\'s' OR DPTNME='O\'Brien \\ \"부\"'))"_s;

    // A code edit that shows its name from the common code table.
    AreaField courier = text(u"TAKCDE"_s, u"04"_s, ftForeignKey);
    // The name comes from J104 under the alias TAKNME, and the ttNone name field adds no I102
    // column. The group condition sits in the ON clause, so a row whose code has no match is still
    // returned, with a NULL name.
    courier.kind = EditKind::Pop;
    courier.joinTable = u"J104"_s;
    courier.joinField = u"JOBCDE"_s;
    courier.joinCriteria = u"C-025"_s;
    courier.returnFieldName = u"TAKNME"_s;
    AreaField courierName = text(u"TAKNME"_s, u"한진택배"_s, ftForeignKeyName, ttNone);
    QTest::newRow("select with J104 name")
        << int(tmSelect) << u"I102"_s
        << QList<AreaField>{text(u"DPTCDE"_s, u"100"_s, ftPrimaryKey), courier, courierName}
        << u"SELECT I102.DPTCDE,I102.TAKCDE,J104.CDENME AS TAKNME From I102 LEFT OUTER JOIN J104 ON "
           u"(J104.JOBCDE='C-025' AND I102.TAKCDE=J104.CDEKEY) WHERE I102.DPTCDE='100'"_s;
    QTest::newRow("mode outside") << 9 << u"T"_s << dept << QString();
}

void tst_AreaStatements::statements()
{
    QFETCH(int, mode);
    QFETCH(QString, table);
    QFETCH(QList<AreaField>, fields);
    QFETCH(QString, sql);
    QCOMPARE(framework::areas::makeTransSql(TTransactionMode(mode), table, fields), sql);
}

void tst_AreaStatements::keyChange()
{
    // The row moves from the key it was read with; a changed name goes along, guarded.
    auto moved = department(u"200"_s, u"영업부"_s, QString());
    // Key and name both differ from what was read. With KeyValues::Previous the new key 200 goes
    // into SET and the old key 100 into WHERE; the name keeps its usual guard, and the key needs
    // no second one.
    moved[0].previousText = u"100"_s;
    moved[1].previousText = u"영업1부"_s;
    QCOMPARE(
        framework::areas::makeTransSql(tmUpdate, u"I102"_s, moved, framework::areas::KeyValues::Previous),
        u"UPDATE I102 SET DPTCDE='200',DPTNME='영업부' WHERE DPTCDE='100' AND (DPTNME='영업1부' OR DPTNME='영업부')"_s);
}

void tst_AreaStatements::lookup_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sql");
    // Bracketed column titles turn into SQL comments, and since the query already has a WHERE, the
    // code is added with AND.
    QTest::newRow("J104 group")
        << u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s << u"04"_s
        << u"SELECT CDEKEY/*코드*/, CDENME/*코드명*/ FROM J104 WHERE JOBCDE = 'C-025'   AND CDEKEY ='04'"_s;
    // Without a WHERE the code condition has to open one. The ORDER BY is dropped; a condition
    // appended after it would not be valid SQL.
    QTest::newRow("no where, order cut")
        << u"select DPTCDE[코드], DPTNME[코드명] from I102 order by DPTCDE"_s << u"100"_s
        << u"SELECT DPTCDE/*코드*/, DPTNME/*코드명*/ FROM I102   WHERE DPTCDE ='100'"_s;
    // Double-quoted text becomes single-quoted and the star between quotes is removed. The
    // expected string is not raw, so \\' in it means one backslash before the quote of a'b.
    QTest::newRow("double quotes and star")
        << u"select CDEKEY[코드], CDENME[코드명] from J104 where JOBCDE = \"C-010\" and '*' <> ''"_s
        << u"a'b"_s
        << u"SELECT CDEKEY/*코드*/, CDENME/*코드명*/ FROM J104 WHERE JOBCDE = 'C-010' AND '' <> ''  AND CDEKEY ='a\\'b'"_s;
}

void tst_AreaStatements::lookup()
{
    QFETCH(QString, query);
    QFETCH(QString, code);
    QFETCH(QString, sql);
    QCOMPARE(framework::areas::codeLookupSql(query, code), sql);
}

// No application object is created, which suffices for building strings. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_AreaStatements)
#include "tst_areastatements.moc"
