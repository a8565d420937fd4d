// The C/S progress list read a page at a time against the statement it
// replaced, which joined every matching waybill before its limit: the same
// rows, values and order on every page, for each kind of search, on records
// whose waybills have two L111 rows, whose dates and times tie, and that lie on
// several days.

#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/statementrows.h"
#include "tests/support/testdatabase.h"
#include "tracking/csprogressquery.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using statementrows::rows;

QString dashedDate(const QString &column)
{
    return u"IF(IFNULL("_s + column + u", '') = '', '', CONCAT(LEFT("_s + column +
           u", 4), '-', SUBSTRING("_s + column + u", 5, 2), '-', SUBSTRING("_s + column + u", 7, 2)))"_s;
}

// The list as it was: every matching record numbered per waybill, all of them
// joined and grouped, the page taken from the whole by the limit after it.
QString referenceList(const QString &where)
{
    const QString matched =
        u"SELECT A.*, ROW_NUMBER() OVER (PARTITION BY A.DUNCDE ORDER BY A.CSSDAT DESC, A.CSSTIM DESC, "
        u"A.SLINEE DESC) AS CSSORD, MIN(A.CSSDAT) OVER (PARTITION BY A.DUNCDE) AS CSSFIRST "
        u"FROM L114 A LEFT OUTER JOIN L111 B ON (A.DUNCDE = B.DUNCDE) "_s +
        where;
    return u"SELECT 0 AS COLCNT, "_s + dashedDate(u"A.CSSFIRST"_s) +
           u" AS CSSDAT, IF(A.CSSGBN = '1', '진행', '완료') AS CSSGBNDSC, I.CDENME AS PIKCHKDSC, "
           u"C.CDENME AS TAKCDEDSC, "
           u"(SELECT D2.KORNME FROM L114 A2 LEFT OUTER JOIN L101 D2 ON (A2.SABUNN = D2.SABUNN) "
           u"WHERE A2.DUNCDE = A.DUNCDE AND A2.CSSGBN = '2' ORDER BY A2.SLINEE DESC LIMIT 1) AS CSSWAN, "
           u"CASE WHEN H.CTCBAE IN ('D', 'E') AND H.YAAGAN = 'N' THEN '당배' "
           u"WHEN H.CTCBAE IN ('D', 'E') AND H.YAAGAN = 'Y' THEN '야간' WHEN H.CTCBAE = 'G' THEN '익배' "
           u"ELSE ' ' END AS BAEGBNDSC, S.KORNME AS GIINME, B.CUSCDE, H.CUSNME, A.DUNCDE, K.KORNME AS "
           u"GIPSABDSC, "_s +
           dashedDate(u"B.GIPDAT"_s) +
           u" AS GIPDAT, L.CDENME AS INDNME, F.CDENME AS INSNME, U.JNGCDE, "
           u"IF(B.PIKCHK = '1', E.KORNME, G.KORNME) AS SMNAME, Z.CDENME AS CSSCDDDSC, T.CDENME AS CSSCDEDSC, "
           u"D.KORNME, B.MEMNME, B.OWNZIP, B.OWNADD, A.CUSRMK AS REMAR1, A.RESRMK AS REMAR2, B.ADDDAT, "
           u"B.ORDCDE "
           u"FROM ("_s +
           matched +
           u") A "
           u"LEFT OUTER JOIN L111 B ON (A.DUNCDE = B.DUNCDE) "
           u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-025' AND C.CDEKEY = B.TAKCDE) "
           u"LEFT OUTER JOIN L003 H ON (B.CUSCDE = H.CUSCDE) "
           u"LEFT OUTER JOIN J104 I ON (I.JOBCDE = 'C-008' AND I.CDEKEY = B.PIKCHK) "
           u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND J.CDEKEY = B.WIPGBN) "
           u"LEFT OUTER JOIN L222 R ON (B.ADDDAT = R.ADDDAT AND B.DUNCDE = R.DUNCDE) "
           u"LEFT OUTER JOIN L101 S ON (R.SABUNN = S.SABUNN) "
           u"LEFT OUTER JOIN J104 T ON (T.JOBCDE = 'C-032' AND T.CDEKEY = A.CSSCDE) "
           u"LEFT OUTER JOIN L117 U ON (B.DUNCDE = U.DUNCDE AND B.CODAMT = U.DUNSLN) "
           u"LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'E-055' AND F.CDEKEY = A.INSTAT) "
           u"LEFT OUTER JOIN L101 D ON (A.SABUNN = D.SABUNN) "
           u"LEFT OUTER JOIN G101 E ON (R.BAEDAE = E.SABUNN AND R.BAESAB = E.SABUN1) "
           u"LEFT OUTER JOIN G101 G ON (R.GIPDAE = G.SABUNN AND R.GIPSAB = G.SABUN1) "
           u"LEFT OUTER JOIN L101 K ON (H.GIPSAB = K.SABUNN) "
           u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'E-056' AND L.CDEKEY = A.INSTAD) "
           u"LEFT OUTER JOIN J104 Z ON (Z.JOBCDE = 'C-024' AND Z.CDEKEY = A.CSSCDD) "
           u"WHERE A.CSSORD = 1 GROUP BY A.DUNCDE ORDER BY A.CSSDAT DESC, A.CSSTIM DESC, A.DUNCDE "_s;
}

// Its conditions, the customer on the joined waybill rows.
QString referenceWhere(const tracking::CsProgressFilter &f)
{
    using State = tracking::CsProgressFilter::State;
    QString w = u"WHERE A.CSSDAT BETWEEN :FRMDAT AND :TOODAT "_s;
    if (!f.customer.isEmpty())
        w += u" AND B.CUSCDE = :CUSCDE"_s;
    w += f.state == State::Open   ? u" AND A.CSSGBN = '1' "_s
         : f.state == State::Done ? u" AND A.CSSGBN = '2' "_s
                                  : u" AND A.CSSGBN IN ('1', '2') "_s;
    if (!f.employee.isEmpty())
        w += u" AND A.SABUNN = :SABUNN"_s;
    if (!f.csType.isEmpty())
        w += u" AND A.CSSCDE = :CSSCDE"_s;
    if (!f.waybill.isEmpty())
        w += u" AND A.DUNCDE = :DUNCDE "_s;
    return w;
}

QString number(int i)
{
    return u"4000000000%1"_s.arg(i, 2, 10, QChar(u'0'));
}

} // namespace

Q_DECLARE_METATYPE(tracking::CsProgressFilter)

class tst_CsProgressQuery : public QObject
{
    Q_OBJECT
    TRemoteDBDatabase db;

private slots:
    void initTestCase();
    void pagesAsTheWholeList_data();
    void pagesAsTheWholeList();
};

void tst_CsProgressQuery::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(true), qPrintable(TestDatabase::errorText()));
    TestDatabase::configureConnections(&db, nullptr);
    QVERIFY(db.Connect());
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114"_s));
    // 14 waybills with one to four records over three days at two times, so
    // that waybills tie on their latest date and time; the first two records of
    // every third waybill tie with each other as well, and differ in state,
    // employee and text. Most waybills have two L111 rows, of two customers;
    // waybill 7 has none.
    QStringList records, waybills, deliveries;
    const QStringList days = {u"20200110"_s, u"20200111"_s, u"20200112"_s};
    for (int i = 1; i <= 14; ++i) {
        const int count = 1 + i % 4;
        for (int j = 1; j <= count; ++j) {
            const bool tie = i % 3 == 0 && j == 2;
            const int k = tie ? 1 : j;
            records << sqlFormat(u"(%s, %s, %s, %s, %s, %s, %s, %s, %s)"_s,
                                 {number(i), QString::number(j), j % 2 ? u"22600001"_s : u"22600002"_s,
                                  days.at((i + k) % 3), (i * k) % 2 ? u"09:00"_s : u"10:00"_s,
                                  (i + j) % 2 ? u"1"_s : u"2"_s, i % 2 ? u"01"_s : u"02"_s,
                                  u"문의 %1-%2"_s.arg(i).arg(j), u"답변 %1"_s.arg(j)});
        }
        if (i == 7)
            continue;
        // The later row goes in first.
        if (i % 5 != 0)
            waybills << sqlFormat(u"('20200105', %s, 'PX00002', %s, '20200106', '2', 0)"_s,
                                  {number(i), u"나중 %1"_s.arg(i)});
        waybills << sqlFormat(u"('20200102', %s, %s, %s, '20200103', '1', 0)"_s,
                              {number(i), i % 2 ? u"PX00001"_s : u"PX00002"_s, u"먼저 %1"_s.arg(i)});
        deliveries << sqlFormat(u"('20200102', %s, '22600002')"_s, {number(i)});
    }
    QVERIFY(TestDatabase::exec(u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN, CSSCDE, "
                               u"CUSRMK, RESRMK) VALUES "_s +
                               records.join(u", "_s)));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE LIKE '40000000%'"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME, GIPDAT, PIKCHK, CODAMT) VALUES "_s +
        waybills.join(u", "_s)));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L222 WHERE DUNCDE LIKE '40000000%'"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN) VALUES "_s +
                               deliveries.join(u", "_s)));
}

void tst_CsProgressQuery::pagesAsTheWholeList_data()
{
    using State = tracking::CsProgressFilter::State;
    QTest::addColumn<tracking::CsProgressFilter>("filter");
    QTest::addColumn<int>("pageRows");
    const auto days = [](const QString &from, const QString &to, State state) {
        tracking::CsProgressFilter f;
        f.fromDate = from;
        f.toDate = to;
        f.state = state;
        return f;
    };
    const tracking::CsProgressFilter all = days(u"20200110"_s, u"20200112"_s, State::Both);
    QTest::newRow("three days, both states, by 3") << all << 3;
    QTest::newRow("three days, both states, by 1") << all << 1;
    QTest::newRow("in progress") << days(u"20200110"_s, u"20200112"_s, State::Open) << 2;
    QTest::newRow("completed") << days(u"20200110"_s, u"20200112"_s, State::Done) << 2;
    QTest::newRow("one day") << days(u"20200111"_s, u"20200111"_s, State::Both) << 2;
    QTest::newRow("month as upper bound") << days(QString(), u"202001"_s, State::Both) << 4;
    tracking::CsProgressFilter f = all;
    f.customer = u"PX00002"_s;
    QTest::newRow("customer of either waybill row") << f << 2;
    f.customer = u"PX00001"_s;
    QTest::newRow("customer of the first waybill row") << f << 2;
    f = all;
    f.employee = u"22600002"_s;
    QTest::newRow("employee") << f << 2;
    f = all;
    f.csType = u"02"_s;
    QTest::newRow("processing type") << f << 2;
    f = all;
    f.waybill = number(6);
    QTest::newRow("one waybill") << f << 1;
}

void tst_CsProgressQuery::pagesAsTheWholeList()
{
    QFETCH(tracking::CsProgressFilter, filter);
    QFETCH(int, pageRows);
    const tracking::CsProgressQuery query = tracking::csProgressQuery(filter);
    const QString reference = referenceList(referenceWhere(filter));
    QString error;
    const QStringList whole = rows(&db, reference, query.params, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!whole.isEmpty());
    QStringList paged;
    for (int offset = 0; offset <= whole.size(); offset += pageRows) {
        const QStringList page = rows(&db, query.page(offset, pageRows), query.params, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString limit = u"limit %1,%2 "_s.arg(offset).arg(pageRows);
        QCOMPARE(page, rows(&db, reference + limit, query.params, &error));
        paged << page;
    }
    QCOMPARE(paged, whole);
    // The count, by its value.
    const QString referenceCount = u"SELECT COUNT(DISTINCT A.DUNCDE) FROM L114 A LEFT OUTER JOIN L111 B ON "
                                   u"(A.DUNCDE = B.DUNCDE) "_s +
                                   referenceWhere(filter);
    QCOMPARE(rows(&db, query.count, query.params, &error).value(0).section(u'=', 1),
             rows(&db, referenceCount, query.params, &error).value(0).section(u'=', 1));
}

QTEST_GUILESS_MAIN(tst_CsProgressQuery)
#include "tst_csprogressquery.moc"
