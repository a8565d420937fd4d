// The customer shipment status of a month: one row per customer in the order
// first met, the day cells, row totals and the total row (with the waybills
// of no customer), the fare filter of the general tab only, empty months,
// the day range and a failed statement.

#include "framework/areas/tkccaledit.h"
#include "framework/grid/tktgrid.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "statements/tfli5154.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/statementrows.h"
#include "tests/support/testdatabase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The total row is an ordinary grid row, so it comes back as the last value; callers read it with
// last() or list it at the end of the expected values.
QStringList column(TktGrid *g, const QString &field)
{
    QStringList values;
    for (int r = 0; r < g->RecordCount(); ++r)
        values << g->GetCellOfTextArray(g->FindCi(field), r).toString();
    return values;
}

} // namespace

// The waybills are inserted once and shared by all tests, so the expected counts depend on the
// whole table: a waybill added to February 1999 can change several data rows at once.
class tst_TfLI5154 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Fills in the conditions before clicking FindB, because the click runs the search with
    // whatever the screen then holds. fare is the button id in RG2: 0 applies no fare filter, 1 to
    // 3 match WIPGBN. Returns null when the bar does not offer FindB.
    TfLI5154 *search(bool returns, int fare, const QString &month = u"199902"_s, int d1 = 1, int d2 = 31)
    {
        auto *s = f.open<TfLI5154>();
        s->FRMDAT_SA->setText(month);
        // QSpinBox clamps a value to its own range, so the data row with day 32 reaches the range
        // message only while NUM1 accepts more than 31.
        s->NUM1->setValue(d1);
        s->NUM2->setValue(d2);
        s->RG2->button(fare)->setChecked(true);
        s->pc1->setCurrentIndex(returns ? 1 : 0);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so none runs on half the data.
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // SC00001 has the name that sorts first, yet its first February pickup is later than those
        // of the other two. Sorting the month by code or name would therefore give another row
        // order than the expected one.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L003 (CUSCDE, CUSNME, CUSDAN, GIPSUW, BIZSUW, DEFADD, DEFAD1) VALUES "
            u"('SC00001', '가나상사', 2500, 300, 200, '서울 강남구', '역삼동 1'), "
            u"('SC00002', '다라상사', 2400, 0, 0, '', ''), ('SC00003', '마바상사', 0, 0, 0, '', '')"_s));
        // number, customer, kind, fare, pickup date, delivery date
        const QList<QStringList> rows = {
            {u"SS01"_s, u"SC00002"_s, u"1"_s, u"1"_s, u"19990203"_s, {}},
            {u"SS02"_s, u"SC00002"_s, u"1"_s, u"1"_s, u"19990203"_s, {}},
            {u"SS03"_s, u"SC00003"_s, u"1"_s, u"2"_s, u"19990203"_s, {}},
            {u"SS04"_s, {}, u"1"_s, u"1"_s, u"19990203"_s, {}},
            {u"SS05"_s, u"SC00001"_s, u"1"_s, u"1"_s, u"19990205"_s, {}},
            {u"SS06"_s, u"SC00002"_s, u"1"_s, u"3"_s, u"19990210"_s, {}},
            {u"SS07"_s, u"SC00001"_s, u"2"_s, u"2"_s, u"19990201"_s, u"19990204"_s},
            {u"SS08"_s, u"SC00001"_s, u"1"_s, u"1"_s, u"19990301"_s, {}}, // next month
        };
        // The pickup date fills %1, used for both ADDDAT and GIPDAT. The multi-argument arg()
        // replaces all places in one pass, so a percent sign in a value is not taken for a place.
        for (const QStringList &r : rows)
            QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, WIPGBN, GIPDAT, "
                                       u"BAEDAT) VALUES (%1, %2, %3, %4, "
                                       u"%5, %1, %6)"_s.arg(sqlQuote(r[4]), sqlQuote(r[0]), sqlQuote(r[1]),
                                                            sqlQuote(r[2]), sqlQuote(r[3]), sqlQuote(r[5]))));
    }
    // Qt Test calls this after each data row as well, so the next search does not meet screens
    // left open by the last.
    void cleanup() { f.closeScreens(); }

    void month_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<int>("fare");
        QTest::addColumn<QStringList>("codes"); // the rows' CUSCDE, the total row last
        QTest::addColumn<QStringList>("rowhap");
        QTest::addColumn<QString>("day3"); // the total row's 3rd day
        // SC00002 has SS01, SS02 and SS06, the others one each: 3 + 1 + 1 = 5, and SS04 without a
        // customer makes the total 6. The 3rd holds SS01 to SS04, hence 4.
        QTest::newRow("general, all")
            << false << 0 << QStringList{u"SC00002"_s, u"SC00003"_s, u"SC00001"_s, u"합계"_s}
            << QStringList{u"3"_s, u"1"_s, u"1"_s, u"6"_s} << u"4"_s;
        // SS01 and SS02 give 2 and SS05 gives 1; SS04 is prepaid too and raises the total to 4.
        QTest::newRow("general, prepaid") << false << 1 << QStringList{u"SC00002"_s, u"SC00001"_s, u"합계"_s}
                                          << QStringList{u"2"_s, u"1"_s, u"4"_s} << u"3"_s;
        // SS07 has fare 2 as well but is of kind 2, so only SS03 counts.
        QTest::newRow("general, collect")
            << false << 2 << QStringList{u"SC00003"_s, u"합계"_s} << QStringList{u"1"_s, u"1"_s} << u"1"_s;
        // SS07 is counted on its delivery date, the 4th, not on its pickup date, the 1st.
        QTest::newRow("returns") << true << 0 << QStringList{u"SC00001"_s, u"합계"_s}
                                 << QStringList{u"1"_s, u"1"_s} << u"0"_s;
        // SS07 has fare 2, so a fare filter of 1 applied here would empty the grid.
        QTest::newRow("returns ignore the fare")
            << true << 1 << QStringList{u"SC00001"_s, u"합계"_s} << QStringList{u"1"_s, u"1"_s} << u"0"_s;
    }
    void month()
    {
        QFETCH(bool, returns);
        QFETCH(int, fare);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, rowhap);
        QFETCH(QString, day3);
        auto *s = search(returns, fare);
        TktGrid *g = returns ? s->grd2 : s->grd;
        QCOMPARE(column(g, u"CUSCDE"_s), codes);
        QCOMPARE(column(g, u"rowhap"_s), rowhap);
        QCOMPARE(column(g, u"3DAY"_s).last(), day3);
        QCOMPARE(column(g, u"31DAY"_s).last(), u"0"_s); // February has none
        // COLCNT counts the total row itself: three customers give 4.
        QCOMPARE(column(g, u"COLCNT"_s).last(), QString::number(codes.size()));
        QCOMPARE(f.messages().last().text, u"작업을 완료 하였습니다...."_s);
        QVERIFY((returns ? s->grd : s->grd2)->RecordCount() == 0); // the other tab untouched
    }

    // A day's statement against the one it replaced, which joined every
    // waybill to its customer before grouping: the same rows, values and order,
    // a waybill of no customer included.
    void dayStatementAsBefore_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<int>("fare");
        QTest::addColumn<QString>("day");
        QTest::newRow("general, all") << false << 0 << u"19990203"_s;
        QTest::newRow("general, prepaid") << false << 1 << u"19990203"_s;
        QTest::newRow("general, credit") << false << 3 << u"19990210"_s;
        QTest::newRow("returns") << true << 0 << u"19990204"_s;
    }
    void dayStatementAsBefore()
    {
        QFETCH(bool, returns);
        QFETCH(int, fare);
        QFETCH(QString, day);
        // The left joins keep SS04, which matches no customer. MIN only picks one value for the
        // group, as the joined columns depend on CUSCDE. Returns differ in the date column, the
        // kind and the code joined to L225.
        const QString reference =
            u"SELECT A.CUSCDE, COUNT(*) AS M, MIN(B.CUSNME) AS CUSNME, MIN(C.KORNME) AS KORNME, "
            u"MIN(E.KORNME) AS GIPNME, MIN(B.CUSDAN) AS CUSDAN, MIN(B.GIPSUW) AS GIPSUW, MIN(B.BIZSUW) AS "
            u"BIZSUW, "
            u"MIN(B.TAXNME) AS TAXNME, MIN(B.EUBTAE) AS EUBTAE, MIN(B.JONMOK) AS JONMOK, MIN(B.CUSNUM) AS "
            u"CUSNUM, "
            u"MIN(B.OWNNME) AS OWNNME, MIN(CONCAT(B.DEFADD, ' ', B.DEFAD1)) AS DEFADD, MIN(D.BANTME) AS "
            u"CHLNME "
            u"FROM L111 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
            u"LEFT OUTER JOIN L101 C ON (B.BIZSAB = C.SABUNN) LEFT OUTER JOIN L101 E ON (B.GIPSAB = E.SABUNN) "_s +
            (returns
                 ? u"LEFT OUTER JOIN L225 D ON (D.BANCDE = B.BANCDE) WHERE A.BAEDAT = :DAY AND A.PIKCHK = '2'"_s
                 : u"LEFT OUTER JOIN L225 D ON (D.BANCDE = B.CHLCDE) WHERE A.GIPDAT = :DAY AND A.PIKCHK = '1'"_s +
                       (fare > 0 ? u" AND A.WIPGBN = '%1'"_s.arg(fare) : QString())) +
            u" GROUP BY A.CUSCDE ORDER BY MIN(B.CUSNME), A.CUSCDE"_s;
        const QVariantHash params{{u"DAY"_s, day}};
        QString error;
        const QStringList expected = statementrows::rows(fKDM->db, reference, params, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Two empty results would compare equal and prove nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(statementrows::rows(fKDM->db, TfLI5154::dayStatement(returns, fare), params, &error),
                 expected);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void customerRow()
    {
        auto *s = search(false, 0);
        // Rows count from 0: SC00002 and SC00003 are met on the 3rd, SC00001 on the 5th, so it is
        // the third row.
        const int r = s->wf_find_CUSCDE(u"SC00001"_s);
        QCOMPARE(r, 2);
        const auto at = [&](const QString &field) {
            return s->grd->GetCellOfTextArray(s->grd->FindCi(field), r).toString();
        };
        QCOMPARE(at(u"CUSNME"_s), u"가나상사"_s);
        QCOMPARE(at(u"DEFADD"_s), u"서울 강남구 역삼동 1"_s);
        QCOMPARE(at(u"CUSDAN"_s), u"2500"_s);
        QCOMPARE(at(u"GIPSUW"_s), u"300"_s);
        QCOMPARE(at(u"5DAY"_s), u"1"_s);
        // A day without waybills reads as 0, not as an empty cell.
        QCOMPARE(at(u"3DAY"_s), u"0"_s);
        QCOMPARE(s->wf_find_CUSCDE(u"SC00009"_s), -1);
    }

    void empty_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("d2");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("general, empty month") << false << 1 << 31 << 0 << u"조회된 결과가 없습니다..."_s;
        QTest::newRow("general, last day first") << false << 10 << 3 << 0 << u"조회된 결과가 없습니다..."_s;
        // The returns tab keeps a total row and reports completion for an empty month, where the
        // general tab shows no row and another message.
        QTest::newRow("returns, empty month") << true << 1 << 31 << 1 << u"작업을 완료 하였습니다...."_s;
        QTest::newRow("day past 31") << false << 32 << 31 << 0
                                     << u"일자 범위는 1일부터 31일 사이로 입력해 주세요."_s;
    }
    void empty()
    {
        QFETCH(bool, returns);
        QFETCH(int, d1);
        QFETCH(int, d2);
        QFETCH(int, rows);
        QFETCH(QString, message);
        // Reversed days are tried on February, which has waybills, so the empty grid comes from
        // the range. December 1998 has none.
        const QString month = d1 > d2 ? u"199902"_s : u"199812"_s;
        auto *s = search(returns, 0, month, d1, d2);
        TktGrid *g = returns ? s->grd2 : s->grd;
        QCOMPARE(g->RecordCount(), rows);
        if (rows)
            QCOMPARE(column(g, u"rowhap"_s), QStringList{u"0"_s});
        QCOMPARE(f.messages().last().text, message);
    }

    void failedStatement()
    {
        // A search that succeeds fills the grid first; otherwise the 0 rows checked below would
        // not show that the failure cleared it.
        auto *s = search(false, 0);
        QVERIFY(s->grd->RecordCount() > 0);
        QVERIFY(TestDatabase::exec(u"RENAME TABLE L225 TO L225_AWAY"_s));
        QVERIFY(clickCommand(s, FindB));
        // The table gets its name back before the comparisons, since a failed one leaves the
        // function at once.
        QVERIFY(TestDatabase::exec(u"RENAME TABLE L225_AWAY TO L225"_s));
        QCOMPARE(s->grd->RecordCount(), 0);
        QCOMPARE(f.messages().last().text, u"자료를 조회하지 못했습니다. 잠시 후 다시 조회해 주세요."_s);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(tst_TfLI5154)
#include "tst_tfli5154.moc"
