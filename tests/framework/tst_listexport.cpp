// The text export of the inquiry lists read back as a spreadsheet program
// reads a tab-separated file: a value with double quotes, line breaks or a
// tab, in the first, a middle or the last column, keeps its row and column.

#include "framework/lists/listexport.h"
#include "platform/tremotedbdatabase.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/spreadsheettext.h"
#include "tests/support/testdatabase.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using framework::lists::ExportColumn;

// One connection is opened in initTestCase() and shared by all the rows; the test itself writes
// nothing to the database and only selects constants and bound values.
class tst_ListExport : public QObject
{
    Q_OBJECT
    std::unique_ptr<TRemoteDBDatabase> db;

private slots:
    void initTestCase()
    {
        // The database must be set up before a connection is asked for. On failure this returns at
        // once, and Qt Test then skips the test functions, so none of them runs without a
        // connection.
        QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
        db = TestDatabase::newConnection(TestDatabase::dataUri(), u"tst_listexport"_s);
    }

    void textKeepsRowsAndColumns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("read");
        struct Case
        {
            const char *name;
            ExportColumn::Kind kind;
            QString value, read;
        };
        // Unquoted drops the double quotes, Field keeps those inside a value, and KeptText puts an
        // apostrophe in front so that 0012 is not read as the number 12. Line breaks and tabs are
        // removed in each case.
        const QList<Case> cases = {
            {"leading quote", ExportColumn::Kind::Unquoted, u"\"12인치 모니터"_s, u"12인치 모니터"_s},
            {"quoted word", ExportColumn::Kind::Unquoted, u"서울 \"A동\""_s, u"서울 A동"_s},
            {"line breaks and tab", ExportColumn::Kind::Unquoted, u"가\r\n나\r다\n라\t마"_s, u"가나다라마"_s},
            // The lists that keep quotes: inside a value a spreadsheet reads them as they are.
            {"field", ExportColumn::Kind::Field, u"서울 \"A동\"\r\n101호\t2층"_s, u"서울 \"A동\"101호2층"_s},
            {"kept text", ExportColumn::Kind::KeptText, u"0012\t34\r\n"_s, u"'001234"_s},
        };
        for (const Case &c : cases) {
            // Five cases in three columns make 15 rows. The last column matters because a line
            // break follows it, the others because a tab does.
            for (int column = 0; column < 3; ++column)
                QTest::addRow("%s in column %d", c.name, column + 1)
                    << int(c.kind) << column << c.value << c.read;
        }
    }
    void textKeepsRowsAndColumns()
    {
        QFETCH(int, kind);
        QFETCH(int, column);
        QFETCH(QString, value);
        QStringList values = {u"앞"_s, u"가운데"_s, u"뒤"_s};
        // The value reaches the query as a bound parameter, so its quotes and line breaks need no
        // escaping in the SQL text.
        values[column] = value;
        QList<ExportColumn> columns = {{u"A"_s, u"첫째"_s}, {u"B"_s, u"둘째"_s}, {u"C"_s, u"셋째"_s}};
        columns[column].kind = ExportColumn::Kind(kind);
        // The second record is plain text that would shift if the first one leaked a tab or line
        // break. ORDER BY is needed because UNION ALL promises no order.
        const framework::lists::ExportSource source{
            db.get(),
            u"SELECT 1 AS N, :A AS A, :B AS B, :C AS C UNION ALL SELECT 2, '다음', '줄', '끝' ORDER BY N"_s,
            {{u"A"_s, values[0]}, {u"B"_s, values[1]}, {u"C"_s, values[2]}}};
        const QString path = scratchFolder() + u"/list.txt"_s;
        // The path is the same for every row, so a file left by the row before could otherwise be
        // read as this one's output.
        QFile::remove(path);
        const framework::lists::ExportResult result =
            framework::lists::exportText(source, columns, path, "UTF-8");
        QVERIFY2(result.ok, qPrintable(result.error + u' ' + result.detail));
        QCOMPARE(result.rows, 2);

        const QList<QStringList> rows = readTabSeparated(QString::fromUtf8(readWholeFile(path)));
        QFETCH(QString, read);
        QStringList expected = {u"앞"_s, u"가운데"_s, u"뒤"_s};
        expected[column] = read;
        // The result counts the two records; the file has the caption line as well.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), QStringList({u"첫째"_s, u"둘째"_s, u"셋째"_s}));
        QCOMPARE(rows.at(1), expected);
        // The kind applies to the whole column, so with KeptText the plain value of the second
        // record gets the apostrophe too.
        QStringList next = {u"다음"_s, u"줄"_s, u"끝"_s};
        if (ExportColumn::Kind(kind) == ExportColumn::Kind::KeptText)
            next[column].prepend(u'\'');
        QCOMPARE(rows.at(2), next);
    }
};

QTEST_MAIN(tst_ListExport)
#include "tst_listexport.moc"
