// The rate screens' shared helpers: rates and their texts, count cells, the
// search dates, the pieces of a text, masking and the masking table.

#include "rates/detaillist.h"
#include "rates/ratecounts.h"
#include "rates/returnlist.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the functions of the rates namespace directly, with no database and no window. Most tests
// come in pairs: Qt calls the _data method once to fill a table of rows, then runs the test of the
// same name once per row, where QFETCH reads each column by its name and type. The other tests
// build their specs, lists and SQL texts in place and compare parts of the result. No test leaves
// state for another, so they may run in any order.
class tst_RateCounts : public QObject
{
    Q_OBJECT
private slots:
    // The rate is count over divisor in percent with two decimals: 191 / 200 gives 95.50%. A
    // divisor of 0 must give 0.00%, not an infinite value or an error.
    void texts_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<QString>("rate");
        QTest::newRow("95.5") << 191.0 << 200.0 << u"95.50%"_s;
        QTest::newRow("whole") << 3.0 << 3.0 << u"100.00%"_s;
        QTest::newRow("divisor 0") << 5.0 << 0.0 << u"0.00%"_s;
        QTest::newRow("small") << 1.0 << 100.0 << u"1.00%"_s;
    }
    void texts()
    {
        QFETCH(double, count);
        QFETCH(double, divisor);
        QFETCH(QString, rate);
        QCOMPARE(rates::rateText(rates::rateOf(count, divisor)), rate);
    }

    void ratesFromCounts()
    {
        // The last name of a spec is the count taken off before dividing: GIPRTO is (10 - 7) / 10
        // = 30.00% and SACRTO is (4 - 1) / 4 = 75.00%. Two specs in one call show that each reads
        // its own counts.
        const QList<rates::RateSpec> specs = {{u"GIPRTO"_s, u"GIPCNT"_s, u"GIPCNT"_s, u"GIPMII"_s},
                                              {u"SACRTO"_s, u"SACCNT"_s, u"SACCNT"_s, u"SACMII"_s}};
        const auto r =
            rates::ratesOf(specs, {{u"GIPCNT"_s, 10}, {u"GIPMII"_s, 7}, {u"SACCNT"_s, 4}, {u"SACMII"_s, 1}});
        QCOMPARE(rates::rateText(r.value(u"GIPRTO"_s)), u"30.00%"_s);
        QCOMPARE(rates::rateText(r.value(u"SACRTO"_s)), u"75.00%"_s);
        // With no counts at all there is nothing to divide by, and the text is still 0.00%.
        QCOMPARE(rates::rateText(rates::ratesOf(specs, {}).value(u"SACRTO"_s)), u"0.00%"_s);
    }

    // An empty cell and the total row's label are no counts and must be refused, which is not the
    // same as the text "0", an accepted count of 0.
    void countCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("count");
        QTest::newRow("separators") << u"1,234"_s << true << qint64(1234);
        QTest::newRow("zero") << u"0"_s << true << qint64(0);
        QTest::newRow("empty") << QString() << false << qint64(0);
        QTest::newRow("total label") << u"합계"_s << false << qint64(0);
    }
    void countCells()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, count);
        // Starts at a value no row expects, so a call that answers true without setting n fails
        // even for the row whose count is 0.
        qint64 n = -1;
        QCOMPARE(rates::countOfText(text, n), ok);
        // After a refusal n is not compared: callers can rely on the answer only.
        if (ok)
            QCOMPARE(n, count);
        // The opposite direction, from number to text; it does not depend on the row.
        QCOMPARE(rates::countText(1234567), u"1,234,567"_s);
    }

    // An end before the start, or an empty end, becomes the start: 20250305 to 20250301 turns into
    // 20250305 to 20250305. A range already in order keeps its end.
    void dates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("in order") << u"20250301"_s << u"20250331"_s << u"20250331"_s;
        QTest::newRow("from after to") << u"20250305"_s << u"20250301"_s << u"20250305"_s;
        QTest::newRow("empty to") << u"20250305"_s << QString() << u"20250305"_s;
    }
    void dates()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, corrected);
        // Changes its argument in place. QFETCH has made local copies, so the table's row stays as
        // it was.
        rates::correctDates(from, to);
        QCOMPARE(to, corrected);
    }

    // Pieces count from 0. Two separators in a row enclose an empty piece, so "A,,B" has B at 2
    // and not at 1. An index past the end gives the last piece, as 5 does for "A:B", while a
    // negative one gives an empty text.
    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("idx");
        QTest::addColumn<QString>("piece");
        QTest::newRow("A:B 0") << u"A:B"_s << 0 << u"A"_s;
        QTest::newRow("A:B 1") << u"A:B"_s << 1 << u"B"_s;
        QTest::newRow("A,,B 1") << u"A,,B"_s << 1 << QString();
        QTest::newRow("A,,B 2") << u"A,,B"_s << 2 << u"B"_s;
        QTest::newRow("A:B 5") << u"A:B"_s << 5 << u"B"_s;
        QTest::newRow("no separator") << u"20250301"_s << 0 << u"20250301"_s;
        QTest::newRow("every separator") << u"a+b,c.d:e;f"_s << 5 << u"f"_s;
        QTest::newRow("empty") << QString() << 0 << QString();
        QTest::newRow("negative") << u"A:B"_s << -1 << QString();
    }
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(int, idx);
        QFETCH(QString, piece);
        QCOMPARE(rates::wm_rtn_CaseString(text, idx), piece);
    }

    // The last n characters become asterisks. A text shorter than n, even an empty one, still
    // gives n asterisks: "123" with 4 gives "****", so neither its characters nor its length show.
    void masking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("masked");
        QTest::newRow("name") << u"가나다"_s << 1 << u"가나*"_s;
        QTest::newRow("telephone") << u"ABCDEFG"_s << 4 << u"ABC****"_s;
        QTest::newRow("empty name") << QString() << 1 << u"*"_s;
        QTest::newRow("empty telephone") << QString() << 4 << u"****"_s;
        QTest::newRow("short") << u"123"_s << 4 << u"****"_s;
    }
    void masking()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, masked);
        QCOMPARE(rates::wf_rtn_replace_astrick(text, n), masked);
    }

    // Which fields are masked depends on screen, department and export together. Department 104
    // sees LI3001 unmasked but exports it masked, whereas LI3006 is masked for it on the screen
    // too. Department 100 is exempt on those two screens, yet not on LI3004.
    void maskingTable_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("forExport");
        QTest::addColumn<QStringList>("masked");
        // Kept in alphabetical order, like the shorter lists below, because the test sorts the
        // names it gets before comparing.
        const QStringList all = {u"MEMNME"_s, u"MODTEL"_s, u"OWNTEL"_s,
                                 u"SNDMOD"_s, u"SNDNME"_s, u"SNDTEL"_s};
        QTest::newRow("by date, 100") << u"LI3001"_s << u"100"_s << false << QStringList();
        QTest::newRow("by date, 100, export") << u"LI3001"_s << u"100"_s << true << QStringList();
        QTest::newRow("by date, 104") << u"LI3001"_s << u"104"_s << false << QStringList();
        QTest::newRow("by date, 104, export") << u"LI3001"_s << u"104"_s << true << all;
        QTest::newRow("by branch, 601") << u"LI3005"_s << u"601"_s << false << all;
        QTest::newRow("by customer, 104") << u"LI3006"_s << u"104"_s << false << all;
        QTest::newRow("by customer, 100") << u"LI3006"_s << u"100"_s << true << QStringList();
        QTest::newRow("return, 100") << u"LI3004"_s << u"100"_s << false
                                     << QStringList{u"MEMNME"_s, u"MODTEL"_s, u"OWNTEL"_s, u"SNDNME"_s};
        QTest::newRow("return by date") << u"LI3003"_s << u"601"_s << false
                                        << QStringList{u"MEMNME"_s, u"SNDMOD"_s, u"SNDNME"_s, u"SNDTEL"_s};
        QTest::newRow("by employee") << u"TI5102"_s << u"601"_s << false << QStringList();
    }
    void maskingTable()
    {
        QFETCH(QString, screen);
        QFETCH(QString, dept);
        QFETCH(bool, forExport);
        QFETCH(QStringList, masked);
        const QHash<QString, int> fields = rates::maskedFields(screen, dept, forExport);
        QStringList names = fields.keys();
        // A QHash gives its keys in no fixed order; unsorted, the comparison could fail from one
        // run to the next.
        names.sort();
        QCOMPARE(names, masked);
        // The value is the number of characters to mask: one for a name, four for a telephone
        // number.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            QCOMPARE(it.value(), it.key().endsWith(u"NME"_s) ? 1 : 4);
    }

    void detailList()
    {
        const QStringList order = rates::detaillist::defaultOrder();
        // The size and both ends pin the default order, so a column added, dropped or moved to
        // either end has to be changed here as well.
        QCOMPARE(order.size(), 61);
        QCOMPARE(order.first(), u"COLCNT"_s);
        QCOMPARE(order.last(), u"REMARK"_s);
        const TkcGridColAttrs staff = rates::detaillist::gridColumns(order);
        // Fields named in the second argument stay in the grid's columns but are hidden, which is
        // why the lookup below still finds CUSNME.
        const TkcGridColAttrs customer = rates::detaillist::gridColumns(order, {u"CUSNME"_s});
        QVERIFY(staff.findByFieldName(u"CUSNME"_s)->Visible);
        QVERIFY(!customer.findByFieldName(u"CUSNME"_s)->Visible);
        // Masking happens in the statement itself, so the full name never reaches the grid: a name
        // of three characters is selected as its first two and an asterisk.
        const QString sql =
            rates::detaillist::sql({.where = u"B.GIPDAT = :GIPDAT"_s, .masked = {{u"MEMNME"_s, 1}}});
        QVERIFY(sql.contains(u"concat(left(B.MEMNME,char_length(B.MEMNME)-1),'*') AS MEMNME"_s));
        QVERIFY(sql.endsWith(u"ORDER BY A.ADDDAT, A.DUNCDE"_s));
        // The export asks the callback whether a field is shown, so it follows the grid's columns
        // as they stand.
        const auto columns = rates::detaillist::exportColumns(
            staff, [&](const QString &f) { return staff.findByFieldName(f)->Visible; });
        QVERIFY(std::none_of(columns.cbegin(), columns.cend(),
                             [](const auto &c) { return c.name == u"ADMEMO"_s; }));
        QCOMPARE(columns.first().kind, framework::lists::ExportColumn::Kind::RowNumber);
    }

    // A name outside the catalogues is a programmer error: logged as a failed
    // check in every build and left out, so no statement is built from it.
    void unknownNamesAreLoggedAndLeftOut_data()
    {
        // The text chooses the branch of the test. A new row needs its own branch, since an
        // unmatched text falls through to the last one, the select.
        QTest::addColumn<QString>("list");
        QTest::newRow("lead-time count") << u"counts"_s;
        QTest::newRow("list column") << u"columns"_s;
        QTest::newRow("return list column") << u"return columns"_s;
        QTest::newRow("return list select") << u"return select"_s;
    }
    void unknownNamesAreLoggedAndLeftOut()
    {
        QFETCH(QString, list);
        // One known and one unknown name: a result of exactly one column shows that the unknown
        // one is dropped without taking the known one along.
        const QStringList names = {u"COLCNT"_s, u"XXXCNT"_s};
        // Has to come before the call that logs. Qt also fails the test if the expected message
        // does not arrive, so this line checks the logging as well as silencing it.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^check failed: "_s));
        if (list == u"counts"_s) {
            const QList<rates::CountSpec> specs = rates::leadTimeCounts({u"D10CNT"_s, u"XXXCNT"_s});
            QCOMPARE(specs.size(), 1);
            QCOMPARE(specs.first().name, u"D10CNT"_s);
        } else if (list == u"columns"_s) {
            const TkcGridColAttrs cols = rates::detaillist::gridColumns(names);
            QCOMPARE(cols.count(), 1);
        } else if (list == u"return columns"_s) {
            const TkcGridColAttrs cols = rates::returnlist::gridColumns(names);
            QCOMPARE(cols.count(), 1);
        } else {
            const QString sql = rates::returnlist::sql(names, {.where = u"A.ADDDAT = :ADDDAT"_s});
            QVERIFY(!sql.contains(u"XXXCNT"_s));
        }
    }
};

// Creates a QCoreApplication only, so a test added here must not create widgets.
QTEST_GUILESS_MAIN(tst_RateCounts)
#include "tst_ratecounts.moc"
