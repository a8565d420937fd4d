// The one SQL reader and its three users: sqlFormat() placeholders, TXDataset
// ":NAME" parameters and the test harness's statement splitter.

#include "platform/sqlquote.h"
#include "platform/sqlscanner.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/testdatabase.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_SqlScanner : public QObject
{
    Q_OBJECT
private slots:
    void piecesCoverTheText();
    void quoteEscapesWhereverTheCharacterStands_data();
    void quoteEscapesWhereverTheCharacterStands();
    void sqlFormatSkipsQuotesAndComments_data();
    void sqlFormatSkipsQuotesAndComments();
    void sqlFormatRefusesCountMismatch_data();
    void sqlFormatRefusesCountMismatch();
    void datasetRefusesFailedTemplate();
    void namedParametersOnlyInCode_data();
    void namedParametersOnlyInCode();
    void harnessSplitsLikeMySql_data();
    void harnessSplitsLikeMySql();
    void shapeNamesKindAndTable_data();
    void shapeNamesKindAndTable();
};

// The pieces must follow one another without a gap or an overlap and reach the end of the text, so
// that a user of the scanner can copy them out and get the statement back.
void tst_SqlScanner::piecesCoverTheText()
{
    // Holds a doubled quote, a backquoted name, a line comment, an escaped quote and, at the end,
    // a block comment that is not closed.
    const QString text = u"a 'b''c' `d` # e\n\"f\\\"\" /* g"_s;
    QStringList seen;
    qsizetype at = 0;
    for (const sql::Piece &p : sql::scan(text)) {
        QCOMPARE(p.begin, at);
        at = p.end();
        // Records a piece as "kind:text", with "…" added when its closing mark is absent.
        seen << u"%1:%2%3"_s.arg(int(p.kind)).arg(text.mid(p.begin, p.length)).arg(p.closed ? u""_s : u"…"_s);
    }
    QCOMPARE(at, text.size());
    QCOMPARE(seen, (QStringList{u"0:a "_s, u"1:'b''c'"_s, u"0: "_s, u"2:`d`"_s, u"0: "_s, u"3:# e"_s,
                                u"0:\n"_s, u"1:\"f\\\"\""_s, u"0: "_s, u"3:/* g…"_s}));
}

void tst_SqlScanner::quoteEscapesWhereverTheCharacterStands_data()
{
    // Text without a character to escape goes in whole; the first one may stand anywhere.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("empty") << QString() << u"''"_s;
    QTest::newRow("plain Korean") << u"서울 강남구 521"_s << u"'서울 강남구 521'"_s;
    QTest::newRow("quote first") << u"'1'='1"_s << u"'\\'1\\'=\\'1'"_s;
    QTest::newRow("after a plain run") << u"O'Brien \"A\""_s << u"'O\\'Brien \\\"A\\\"'"_s;
    QTest::newRow("backslash last") << u"C:\\"_s << u"'C:\\\\'"_s;
    // NUL and Ctrl-Z are added as characters of their own; in the literal they become \0 and \Z.
    QTest::newRow("line breaks, NUL, Ctrl-Z")
        << u"a\r\nb"_s + QChar(0) + QChar(0x1a) << u"'a\\r\\nb\\0\\Z'"_s;
}

// Three ways to the same escaping must agree: sqlQuote() with the quotes, sqlEscape() without
// them, and appendSqlQuoted() behind text already there. For the empty text the literal is '' and
// its inside is empty.
void tst_SqlScanner::quoteEscapesWhereverTheCharacterStands()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(sqlQuote(text), literal);
    QCOMPARE(sqlEscape(text), literal.mid(1, literal.size() - 2));
    QString statement = u"VALUES ("_s;
    appendSqlQuoted(statement, text);
    QCOMPARE(statement, u"VALUES ("_s + literal);
}

void tst_SqlScanner::sqlFormatSkipsQuotesAndComments_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    // The percent signs of DATE_FORMAT stand in quotes and stay as they are; the one %s in code
    // takes the value.
    QTest::newRow("format string")
        << u"SELECT DATE_FORMAT(GIPDAT,'%Y%m%d %H%i%s') FROM L111 WHERE DUNCDE = %s"_s << QStringList{u"1"_s}
        << u"SELECT DATE_FORMAT(GIPDAT,'%Y%m%d %H%i%s') FROM L111 WHERE DUNCDE = '1'"_s;
    QTest::newRow("double quotes") << u"X = \"%s\" AND Y = %s"_s << QStringList{u"v"_s}
                                   << u"X = \"%s\" AND Y = 'v'"_s;
    QTest::newRow("backquoted name") << u"SELECT `a%s` FROM T WHERE B = %s"_s << QStringList{u"v"_s}
                                     << u"SELECT `a%s` FROM T WHERE B = 'v'"_s;
    QTest::newRow("doubled quote") << u"'it''s %s' = %s"_s << QStringList{u"v"_s} << u"'it''s %s' = 'v'"_s;
    QTest::newRow("backslash escape") << u"'a\\'%s' = %s"_s << QStringList{u"v"_s} << u"'a\\'%s' = 'v'"_s;
    // A backslash escapes nothing inside backquotes. The name therefore ends at the second
    // backquote, and the %s after it is a placeholder.
    QTest::newRow("backslash in name") << u"`a\\` = %s"_s << QStringList{u"v"_s} << u"`a\\` = 'v'"_s;
    // The comment ends with its line, so the second value goes to the %s on the next line and not
    // to the one in the comment.
    QTest::newRow("dash comment") << u"A = %s -- not %s\nAND B = %s"_s << QStringList{u"1"_s, u"2"_s}
                                  << u"A = '1' -- not %s\nAND B = '2'"_s;
    QTest::newRow("hash comment") << u"A = %s # %s"_s << QStringList{u"1"_s} << u"A = '1' # %s"_s;
    QTest::newRow("block comment") << u"A = /* %s */ %s"_s << QStringList{u"1"_s} << u"A = /* %s */ '1'"_s;
    // Without a blank after it, "--" is two minus signs and opens no comment, so the %s behind it
    // is filled.
    QTest::newRow("double dash without blank") << u"A = 1--%s"_s << QStringList{u"2"_s} << u"A = 1--'2'"_s;
    // In code %% becomes a single percent sign; inside quotes both signs stay.
    QTest::newRow("percent outside quotes")
        << u"A %% 2 = %s AND B LIKE '1%%'"_s << QStringList{u"0"_s} << u"A % 2 = '0' AND B LIKE '1%%'"_s;
    // An inserted value is not read again: the %s inside it neither counts as a placeholder nor
    // takes another value.
    QTest::newRow("value holding quotes") << u"%s, '%s'"_s << QStringList{u"'%s'"_s} << u"'\\'%s\\'', '%s'"_s;
}

void tst_SqlScanner::sqlFormatSkipsQuotesAndComments()
{
    QFETCH(QString, tmpl);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(sqlFormat(tmpl, values), expected);
}

// What counts is the number of placeholders in code. One value for '%s' is one too many, because
// that placeholder stands in quotes and the count is 0.
void tst_SqlScanner::sqlFormatRefusesCountMismatch_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("fewer values") << u"A = %s AND B = %s"_s << QStringList{u"1"_s};
    QTest::newRow("more values") << u"A = %s"_s << QStringList{u"1"_s, u"2"_s};
    QTest::newRow("placeholder only in quotes") << u"A = '%s'"_s << QStringList{u"1"_s};
    // The open quote reaches to the end of the template and hides the %s, leaving no placeholder
    // for the one value.
    QTest::newRow("unclosed quote") << u"A = 'x AND B = %s"_s << QStringList{u"1"_s};
}

void tst_SqlScanner::sqlFormatRefusesCountMismatch()
{
    QFETCH(QString, tmpl);
    QFETCH(QStringList, values);
    // Also demands the warning: the test fails if no such message comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"sqlFormat.*placeholder"_s));
    const QString sql = sqlFormat(tmpl, values);
    // The result must be null and not just empty, since a null string marks the failed template.
    QVERIFY(sql.isNull());
}

// A statement that could not be formatted must not turn into a run of nothing. ExecSQL() and
// Open() both refuse it with an error on the dataset, while the database records none because it
// was not asked.
void tst_SqlScanner::datasetRefusesFailedTemplate()
{
    TRemoteDBDatabase db; // never reached: the statement is refused before
    db.setServerUri(u"http://127.0.0.1:1/PARVEX/Server1"_s);
    TXDataset q(&db);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"sqlFormat"_s));
    // Two placeholders and one value, so sqlFormat() fails and hands its null string straight to
    // setSQL().
    q.setSQL(sqlFormat(u"DELETE FROM T WHERE A = %s AND B = %s"_s, {u"1"_s}));
    QVERIFY(!q.ExecSQL());
    QVERIFY2(q.lastError().contains(u"SQL"_s), qPrintable(q.lastError()));
    QVERIFY(!q.Open());
    QVERIFY(!q.lastError().isEmpty());
    QVERIFY(!db.lastError());

    TXDataset unset(&db); // no statement at all is another message
    QVERIFY(!unset.Open());
    QCOMPARE(unset.lastError(), u"실행할 SQL 문이 없습니다."_s);
}

void tst_SqlScanner::namedParametersOnlyInCode_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // Names match without regard to case: the parameter set as "x" fills both :X and :x.
    QTest::newRow("code") << u"A = :X AND B=:x"_s << u"A = 'v' AND B='v'"_s;
    QTest::newRow("quotes") << u"':X' \":X\" `:X` :X"_s << u"':X' \":X\" `:X` 'v'"_s;
    QTest::newRow("doubled quote") << u"'it'':X' = :X"_s << u"'it'':X' = 'v'"_s;
    QTest::newRow("hash comment") << u"A = :X # :X"_s << u"A = 'v' # :X"_s;
    QTest::newRow("dash comment") << u"A = :X -- :X\n"_s << u"A = 'v' -- :X\n"_s;
    QTest::newRow("double dash without blank") << u"A = 1--:X"_s << u"A = 1--'v'"_s;
    QTest::newRow("block comment") << u"/* :X */ :X"_s << u"/* :X */ 'v'"_s;
    // A colon right after a letter or another colon starts no parameter, and :XY is a longer name
    // than X. The statement therefore comes back unchanged.
    QTest::newRow("time text and names")
        << u"T = '10:30' AND N = a:X AND ::X AND :XY"_s << u"T = '10:30' AND N = a:X AND ::X AND :XY"_s;
}

void tst_SqlScanner::namedParametersOnlyInCode()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    TXDataset q;
    q.setSQL(sql);
    q.setParam(u"x"_s, u"v"_s);
    QCOMPARE(q.preparedSql(), expected);
}

// Splits at semicolons in code only. Statements come out trimmed, and the blank rest after the
// last semicolon gives none: "a; b;\n" is two statements.
void tst_SqlScanner::harnessSplitsLikeMySql_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("plain") << u"a; b;\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("quotes") << u"x ';' \";\" `;`; y"_s << QStringList{u"x ';' \";\" `;`"_s, u"y"_s};
    QTest::newRow("doubled and escaped quotes")
        << u"x 'a'';b' 'c\\';d'; y"_s << QStringList{u"x 'a'';b' 'c\\';d'"_s, u"y"_s};
    // Comments are dropped from the statements as well, so semicolons inside them split nothing
    // and "x" and "y" remain.
    QTest::newRow("comments") << u"-- a; b\nx # c; d\n; /* e; f */ y"_s << QStringList{u"x"_s, u"y"_s};
    QTest::newRow("double dash without blank")
        << u"select 1--1; select 2"_s << QStringList{u"select 1--1"_s, u"select 2"_s};
}

void tst_SqlScanner::harnessSplitsLikeMySql()
{
    QFETCH(QString, text);
    QFETCH(QStringList, statements);
    QCOMPARE(TestDatabase::splitStatements(text), statements);
}

void tst_SqlScanner::shapeNamesKindAndTable_data()
{
    // What a log names of a statement: the first word and the table outside
    // parentheses, never a word of a quoted value or a comment.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    QTest::newRow("select") << u"select a, 'FROM X' from L222 where b = 1"_s << u"SELECT"_s << u"L222"_s;
    // The FROM of the subquery stands in parentheses and is passed over. The qualified name loses
    // its backquotes and keeps its dot.
    QTest::newRow("subquery first") << u"SELECT (SELECT MAX(A) FROM J110) FROM `pda`.`P400`"_s << u"SELECT"_s
                                    << u"pda.P400"_s;
    // The comment in front gives neither kind nor table, and IGNORE and INTO are stepped over to
    // reach the name.
    QTest::newRow("insert ignore") << u"/* FROM Z */ INSERT IGNORE INTO L111 (A) VALUES ('x')"_s
                                   << u"INSERT"_s << u"L111"_s;
    QTest::newRow("update") << u"update low_priority I102 set DPTNME = 'FROM Q'"_s << u"UPDATE"_s
                            << u"I102"_s;
    QTest::newRow("delete") << u"DELETE FROM L222 WHERE DUNCDE = '1'"_s << u"DELETE"_s << u"L222"_s;
    QTest::newRow("replace") << u"REPLACE INTO J119 VALUES (1)"_s << u"REPLACE"_s << u"J119"_s;
    QTest::newRow("lock") << u"lock tables J110 write"_s << u"LOCK"_s << u"J110"_s;
    // An empty table means that none was found, here because the FROM is part of a quoted value. A
    // statement of nothing but a comment has no kind either.
    QTest::newRow("select without table") << u"select 'from L1'"_s << u"SELECT"_s << QString();
    QTest::newRow("transaction") << u"START TRANSACTION"_s << u"START"_s << QString();
    QTest::newRow("only a comment") << u"-- x"_s << QString() << QString();
}

void tst_SqlScanner::shapeNamesKindAndTable()
{
    QFETCH(QString, statement);
    QFETCH(QString, kind);
    QFETCH(QString, table);
    const sql::Shape shape = sql::shapeOf(statement);
    QCOMPARE(shape.kind, kind);
    QCOMPARE(shape.table, table);
}

QTEST_GUILESS_MAIN(tst_SqlScanner)
#include "tst_sqlscanner.moc"
