// The customer and layout tables with the demo data: each customer's layout
// kind from its master row, the demo's couriers and kinds, the templates with
// their title rows and matches, and rows that name only their key.

#include <QTest>

#include "customers/layoutkind.h"
#include "shell/tfkdm.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

class tst_CustomerTables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!TestDatabase::setUp(true))
            QFAIL(qPrintable(TestDatabase::errorText()));
        m_kdm = std::make_unique<TfKDM>();
        fKDM = m_kdm.get();
    }
    void cleanupTestCase() { m_kdm.reset(); }

    void customerKind_data();
    void customerKind();
    void failedRead();
    void demoCouriers();
    void templates_data();
    void templates();
    void catalogueNames();
    void keyOnlyRows();

private:
    std::unique_ptr<TfKDM> m_kdm;
};

void tst_CustomerTables::customerKind_data()
{
    QTest::addColumn<QString>("cuscde");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("templateLayout");
    QTest::newRow("no customs information") << u"PX00001"_s << u"C-031"_s << 1;
    QTest::newRow("customs, first broker") << u"PX00011"_s << u"B-031"_s << 2;
    QTest::newRow("customs, another broker") << u"PX00012"_s << u"D-031"_s << 3;
    QTest::newRow("no master row") << u"PX99999"_s << u"C-031"_s << 1;
    QTest::newRow("a quote in the code reads no row") << u"PX' OR '1'='1"_s << u"C-031"_s << 1;
}

void tst_CustomerTables::customerKind()
{
    QFETCH(QString, cuscde);
    QFETCH(QString, catalogue);
    QFETCH(int, templateLayout);
    const auto kind = customers::customerLayoutKind(fKDM->db, cuscde);
    QVERIFY2(kind.hasValue(), qPrintable(kind.error()));
    QCOMPARE(kind->catalogue, catalogue);
    QCOMPARE(kind->templateLayout, templateLayout);
}

void tst_CustomerTables::failedRead()
{
    TRemoteDBDatabase offline;
    const auto kind = customers::customerLayoutKind(&offline, u"PX00001"_s);
    QVERIFY(!kind.hasValue());
    QVERIFY(!kind.error().isEmpty());
}

void tst_CustomerTables::demoCouriers()
{
    // A customer of every courier the code list offers, each with its courier settings row, but for
    // 07 and 08, which have no courier code on the generation screen: their demo customers' files
    // are of couriers it routes.
    QCOMPARE(
        TestDatabase::scalar(u"SELECT IFNULL(GROUP_CONCAT(C.CDEKEY ORDER BY C.CDEKEY), '') FROM J104 C "
                             u"WHERE C.JOBCDE = 'C-025' AND C.JOBNME = '택배사코드' AND C.TONJAE = 'Y' AND "
                             u"NOT EXISTS (SELECT 1 FROM L003 L JOIN L005 S ON (S.CUSCDE = L.CUSCDE AND "
                             u"S.TAKCDE = L.TAKCDE) WHERE L.TAKCDE = C.CDEKEY)"_s),
        u"07,08"_s);
    // Customers of all three layout kinds.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(DISTINCT CASE WHEN KGBOXT <> 'Y' THEN 'C' WHEN TONBIZ = '0' "
                                  u"THEN 'B' ELSE 'D' END) FROM L003"_s),
             u"3"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L003 WHERE CUSCDE = 'SYS0001'"_s), u"0"_s);
}

void tst_CustomerTables::templates_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("1") << 1 << u"C-031"_s;
    QTest::newRow("2") << 2 << u"B-031"_s;
    QTest::newRow("3") << 3 << u"D-031"_s;
}

void tst_CustomerTables::templates()
{
    QFETCH(int, layout);
    QFETCH(QString, catalogue);
    const QString n = QString::number(layout);
    QCOMPARE(TestDatabase::scalar(u"SELECT JOBTAB FROM J117 WHERE CUSCDE = 'SYS0001' AND CUSSLN = "_s + n),
             catalogue);
    // The title row is whole and lettered by position; the waybill column is in it.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J119 WHERE CUSCDE = 'SYS0001' AND CUSSLN = "_s + n +
                                  u" AND (EXLSER < 1 OR EXLSER > 26 OR EXLCDE <> CHAR(64 + EXLSER))"_s),
             u"0"_s);
    QCOMPARE(TestDatabase::scalar(
                 u"SELECT MAX(EXLSER) = COUNT(*) FROM J119 WHERE CUSCDE = 'SYS0001' AND CUSSLN = "_s + n),
             u"1"_s);
    QCOMPARE(
        TestDatabase::scalar(u"SELECT COUNT(*) FROM J117 H JOIN J119 T ON (T.CUSCDE = H.CUSCDE AND "
                             u"T.CUSSLN = H.CUSSLN AND T.EXLCDE = H.TYPE01) WHERE H.CUSCDE = 'SYS0001' AND "
                             u"H.CUSSLN = "_s +
                             n),
        u"1"_s);
    // Every match names a field of the layout's catalogue and a column of its title row, by its title.
    QVERIFY(TestDatabase::scalar(u"SELECT COUNT(*) FROM J118 WHERE CUSCDE = 'SYS0001' AND CUSSLN = "_s + n)
                .toInt() > 5);
    QCOMPARE(TestDatabase::scalar(
                 u"SELECT COUNT(*) FROM J118 M JOIN J117 H ON (H.CUSCDE = M.CUSCDE AND H.CUSSLN = M.CUSSLN) "
                 u"LEFT JOIN J104 C ON (C.JOBCDE = H.JOBTAB AND C.CDEKEY = M.MATCDE AND C.TONJAE = 'Y') "
                 u"LEFT JOIN J119 T ON (T.CUSCDE = M.CUSCDE AND T.CUSSLN = M.CUSSLN AND T.EXLCDE = M.EXLCDE "
                 u"AND T.EXLNME = M.EXLNME) WHERE (C.CDEKEY IS NULL OR T.EXLSER IS NULL)"_s),
             u"0"_s);
}

void tst_CustomerTables::catalogueNames()
{
    // The field names the layout screens recognise fields by, and the two product options.
    const QStringList names{u"수화인명"_s, u"수화인우편번호"_s, u"수화인주소1"_s,      u"수화인주소2"_s,
                            u"배송메모"_s, u"수화인전화번호"_s, u"수화인핸드폰번호"_s, u"상품명"_s,
                            u"상품옵션"_s, u"상품옵션2"_s,      u"상품수량"_s,         u"주문번호"_s,
                            u"정산구분"_s, u"주문처명"_s,       u"픽업구분"_s};
    for (const QString &name : names)
        QVERIFY2(
            TestDatabase::scalar(u"SELECT COUNT(*) FROM J104 WHERE JOBCDE = 'C-031' AND TONJAE = 'Y' AND "
                                 u"CDENME = '"_s +
                                 name + u"'"_s) == u"1"_s,
            qPrintable(name));
    QCOMPARE(
        TestDatabase::scalar(u"SELECT GROUP_CONCAT(CDENME ORDER BY CDEKEY) FROM J104 WHERE JOBCDE = 'C-031' "
                             u"AND CDEKEY IN ('23-1', '23-2')"_s),
        u"상품옵션,상품옵션2"_s);
}

void tst_CustomerTables::keyOnlyRows()
{
    // Writers that know only the key (the courier save, the data generators)
    // get every other column from its default.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L003 (CUSCDE) VALUES ('PX90001')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO L004 (CUSCDE) VALUES ('PX90001')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO L005 (CUSCDE) VALUES ('PX90001')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO L008 (CUSCDE, SNDCDE) VALUES ('PX90001', 'AA')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO HJCHKAMT (CUSCDE, HJBOXT) VALUES ('PX90001', 'A')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO J117 (CUSCDE, CUSSLN) VALUES ('PX90001', 1)"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE) VALUES ('PX90001', 1, '01-1')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER) VALUES ('PX90001', 1, 1)"_s));
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT(ENDDAT, '|', CUSDAN, '|', KGBOXT, '|', TONBIZ) FROM L003 "
                                  u"WHERE CUSCDE = 'PX90001'"_s),
             u"|0||"_s);
    // The layout kind of such a customer, and an options row read as generation reads it.
    QCOMPARE(customers::customerLayoutKind(fKDM->db, u"PX90001"_s)->catalogue, u"C-031"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT(EXLGBN, '|', MUKAMT, '|', SONPRN) FROM L004 WHERE CUSCDE = "
                                  u"'PX90001'"_s),
             u"1|0|0"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT JOBTAB FROM J117 WHERE CUSCDE = 'PX90001'"_s), QString());
}

QTEST_GUILESS_MAIN(tst_CustomerTables)
#include "tst_customertables.moc"
