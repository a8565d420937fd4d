// The accident reception: a known number gets its reception row once, an
// unknown one and one outside the user's scope are refused.

#include "claims/tfge3330.h"
#include "framework/areas/tkcedit.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Drives the accident reception screen against a test database and checks the G333 row it leaves.
// One number is put into L111 for PX00001 before the tests; init then resets the session values
// and deletes the 555 receptions, so no case sees a row written by another. receives goes through
// the field and the Return key, while receivesOnce calls wf_save_chk itself to repeat a reception.
class tst_TfGE3330 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES "
                                   u"('20261201', '555000000101', 'PX00001')"_s));
    }
    void init()
    {
        gUserClass = u"사원"_s;
        gCUSCDE.clear();
        gUSERNM = u"이수진"_s;
        QVERIFY(TestDatabase::exec(u"DELETE FROM G333 WHERE DUNCDE LIKE '555%'"_s));
    }
    void cleanup() { f.closeScreens(); }

    void receives_data();
    void receives();
    void receivesOnce();
};

void tst_TfGE3330::receives_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("userClass");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("refusal");
    // The dashes are not stored: 5550-0000-0101 must end up as 555000000101, the number in L111.
    QTest::newRow("known, dashes") << u"5550-0000-0101"_s << u"사원"_s << QString() << QString();
    QTest::newRow("unknown") << u"555000000999"_s << u"사원"_s << QString()
                             << u"존재하지 않는 운송장번호 입니다.  "_s;
    QTest::newRow("customer's own") << u"555000000101"_s << u"거래처"_s << u"PX00001"_s << QString();
    QTest::newRow("another customer's")
        << u"555000000101"_s << u"거래처"_s << u"PX00002"_s << u"해당 송장번호의 사용권한이 없습니다."_s;
}

void tst_TfGE3330::receives()
{
    QFETCH(QString, typed);
    QFETCH(QString, userClass);
    QFETCH(QString, customer);
    QFETCH(QString, refusal);
    gUserClass = userClass;
    gCUSCDE = customer;
    auto *s = f.open<TfGE3330>();
    s->DUNCDE_SA->setText(typed);
    QTest::keyClick(s->DUNCDE_SA, Qt::Key_Return);
    // CONCAT_WS leaves out NULL columns, so an unfilled column shortens the text and fails the
    // comparison below.
    const QString row =
        TestDatabase::scalar(u"SELECT CONCAT_WS('|', DUNCDE, ADDDAT, KORNME, CUSCDE) FROM G333 "
                             u"WHERE DUNCDE LIKE '555%'"_s);
    if (!refusal.isEmpty()) {
        QCOMPARE(f.messages().last().text, refusal);
        QVERIFY(row.isEmpty());
        return;
    }
    // ADDDAT is the day of reception, not the 20261201 of the L111 row; KORNME is the gUSERNM set
    // by init, and CUSCDE comes from L111.
    QCOMPARE(row, u"555000000101|"_s + f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s) + u"|이수진|PX00001"_s);
    QCOMPARE(s->DUNCDE_MR->text(), u"555000000101"_s);
    QCOMPARE(s->CUSNME_MR->text(), u"한빛상사"_s);
}

void tst_TfGE3330::receivesOnce()
{
    auto *s = f.open<TfGE3330>();
    QVERIFY(s->wf_save_chk(u"555000000101"_s));
    // The remark and the changed user name are markers: a second insert would raise COUNT, and an
    // overwrite would change KORNME or PUMRMK.
    QVERIFY(TestDatabase::exec(u"UPDATE G333 SET PUMRMK = '유리컵' WHERE DUNCDE = '555000000101'"_s));
    gUSERNM = u"다른사람"_s;
    QVERIFY(s->wf_save_chk(u"555000000101"_s));
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT_WS('|', COUNT(*), MAX(KORNME), MAX(PUMRMK)) FROM G333 "
                                  u"WHERE DUNCDE = '555000000101'"_s),
             u"1|이수진|유리컵"_s);
}

QTEST_MAIN(tst_TfGE3330)
#include "tst_tfge3330.moc"
