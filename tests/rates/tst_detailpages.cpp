// The waybill list behind a rate count read a page at a time against the
// whole list in its order: the same rows, values and order on every page, on
// waybills entered before and after the pickup period they were picked up in,
// several on one entry date, and rows the conditions leave out.

#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "rates/detaillist.h"
#include "tests/support/statementrows.h"
#include "tests/support/testdatabase.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;
using statementrows::rows;

class tst_DetailPages : public QObject
{
    Q_OBJECT
    TRemoteDBDatabase db;

private slots:
    void initTestCase()
    {
        QVERIFY2(TestDatabase::setUp(false), qPrintable(TestDatabase::errorText()));
        TestDatabase::configureConnections(&db, nullptr);
        QVERIFY(db.Connect());
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L003 (CUSCDE, CUSNME) VALUES ('DP00001', '가상사'), ('DP00002', '나상사'), "
            u"('SK00003', '제외')"_s));
        // 40 waybills picked up from 1 to 12 February, entered from 25 January on
        // (four on each entry date, some after their pickup); every fifth a return,
        // every seventh of the excluded customer, every third arrived.
        QStringList waybills, progress;
        for (int i = 1; i <= 40; ++i) {
            const QString entered = QDate(2024, 1, 25).addDays(i / 4).toString(u"yyyyMMdd"_s);
            const QString picked = QDate(2024, 2, 1).addDays((i * 7) % 12).toString(u"yyyyMMdd"_s);
            const QString number = u"7100%1"_s.arg(100 - i, 8, 10, QChar(u'0'));
            const QString customer = i % 7 == 0 ? u"SK00003"_s : i % 2 ? u"DP00001"_s : u"DP00002"_s;
            waybills << u"(%1, %2, %3, %4, %5)"_s.arg(sqlQuote(entered), sqlQuote(number), sqlQuote(customer),
                                                      sqlQuote(i % 5 == 0 ? u"2"_s : u"1"_s),
                                                      sqlQuote(picked));
            progress << u"(%1, %2, %3, %4)"_s.arg(sqlQuote(entered), sqlQuote(number), sqlQuote(picked),
                                                  sqlQuote(i % 3 == 0 ? picked : QString()));
        }
        // A progress row without its waybill, within the period.
        progress << u"('20240201', '710099999999', '20240201', '')"_s;
        QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT) VALUES "_s +
                                   waybills.join(u", "_s)));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L222 (ADDDAT, DUNCDE, GIPDAT, WIPDAT) VALUES "_s +
                                   progress.join(u", "_s)));
    }
    void pagesAsTheWholeList_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("pageRows");
        const QString period = u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s;
        const QString kept = u" AND B.PIKCHK = '1' AND B.CUSCDE <> 'SK00003'"_s;
        QTest::newRow("the period, pages of 1") << period + kept << u"20240203"_s << u"20240209"_s << 1;
        QTest::newRow("the period, pages of 4") << period + kept << u"20240201"_s << u"20240212"_s << 4;
        QTest::newRow("the arrived, pages of 3")
            << period + kept + u" AND A.WIPDAT <> ''"_s << u"20240202"_s << u"20240210"_s << 3;
        QTest::newRow("one day's row, pages of 1")
            << period + kept + u" AND B.GIPDAT = '20240205'"_s << u"20240201"_s << u"20240212"_s << 1;
        QTest::newRow("a customer's row, pages of 5")
            << period + kept + u" AND B.CUSCDE = 'DP00002'"_s << u"20240201"_s << u"20240212"_s << 5;
    }
    void pagesAsTheWholeList()
    {
        QFETCH(QString, where);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, pageRows);
        const rates::detaillist::Statement statement{.where = where,
                                                     .floor = rates::detaillist::floorOf(where)};
        QVERIFY(rates::detaillist::pagedByFloor(statement));
        const QVariantHash params{{u"FRMDAT"_s, from}, {u"TOODAT"_s, to}};
        QString error;
        QVariantHash paging = params;
        paging.insert(u"PG_FLOOR"_s, rows(&db, statement.floor, params, &error).value(0).section(u'=', 1));
        const QString whole = rates::detaillist::sql(statement);
        const QStringList all = rows(&db, whole, params, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(all.size() > pageRows);
        QStringList paged;
        for (int offset = 0; offset <= all.size(); offset += pageRows) {
            const QStringList page =
                rows(&db, rates::detaillist::pageSql(statement, offset, pageRows), paging, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(page, rows(&db, whole + u" LIMIT %1, %2"_s.arg(offset).arg(pageRows), params, &error));
            paged << page;
        }
        QCOMPARE(paged, all);
    }
};

QTEST_GUILESS_MAIN(tst_DetailPages)
#include "tst_detailpages.moc"
