// The C/S progress inquiry on the test database: the date range and its padded
// upper bound, one row per waybill, paging by 5,000, the claim rules of its
// C/S grid, and the export under a new file name.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/workbook/workbook.h"
#include "shell/tfkdm.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/tfli5128.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// C/S records numbered from the first waybill "4" + 11 digits, one each, on the day.
bool addRecords(int first, int count, const QString &day, const QString &state = u"1"_s)
{
    const QString digit = u"(SELECT 0 D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL "
                          u"SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
                          u"SELECT 8 UNION ALL SELECT 9)"_s;
    return TestDatabase::exec(
        sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN) "
                  u"SELECT CONCAT('4', LPAD(N, 11, '0')), 1, '22600001', %s, '10:00', %s FROM "
                  u"(SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N FROM "_s +
                      digit + u" A, "_s + digit + u" B, "_s + digit + u" C, "_s + digit +
                      u" E) X WHERE N BETWEEN %s AND %s"_s,
                  {day, state, QString::number(first), QString::number(first + count - 1)}));
}

QString stored(const QString &sql, const QStringList &values = {})
{
    return TestDatabase::scalar(sqlFormat(sql, values));
}

} // namespace

class tst_TfLI5128 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    TfLI5128 *search(const QString &from, const QString &to, bool both = true)
    {
        auto *s = f.open<TfLI5128>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        if (both)
            s->RB3->setChecked(true);
        s->wf_Display();
        return s;
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(true), qPrintable(f.errorText())); }
    void init()
    {
        gUserClass = u"사원"_s;
        gSABUNN = u"22600001"_s;
        gKORNME = u"이수진"_s;
        gCUSCDE.clear();
        gAgencyEmployee.clear();
        QVERIFY(TestDatabase::exec(u"DELETE FROM L114"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE LIKE '4%'"_s));
    }
    void cleanup() { f.closeScreens(); }

    void dateRange_data();
    void dateRange();
    void oneRowPerWaybill();
    void paging_data();
    void paging();
    void claimNeedsItsAgency();
    void customerNeedsANumber();
    void exportsUnderANewName();
};

void tst_TfLI5128::dateRange_data()
{
    // Records on 20200102 (in progress), 20200131 and 20200201 (completed).
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("both");
    QTest::addColumn<int>("rows");
    QTest::newRow("one day") << u"20200131"_s << u"20200131"_s << true << 1;
    QTest::newRow("month as upper bound") << u"20200101"_s << u"202001"_s << true << 2;
    QTest::newRow("no upper bound") << u"20200102"_s << QString() << true << 3;
    QTest::newRow("no lower bound") << QString() << u"20200131"_s << true << 2;
    QTest::newRow("in progress only") << QString() << QString() << false << 1;
}

void tst_TfLI5128::dateRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, both);
    QFETCH(int, rows);
    QVERIFY(addRecords(1, 1, u"20200102"_s));
    QVERIFY(addRecords(2, 1, u"20200131"_s, u"2"_s));
    QVERIFY(addRecords(3, 1, u"20200201"_s, u"2"_s));
    auto *s = search(from, to, both);
    QCOMPARE(s->grd->RecordCount(), rows);
    QCOMPARE(int(s->NumTotCount->Value()), rows);
}

void tst_TfLI5128::oneRowPerWaybill()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME) VALUES "
                               u"('20200101', '400000000001', 'PX00001', '김수신')"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN, CUSRMK) VALUES "
        u"('400000000001', 1, '22600001', '20200105', '09:00', '1', '첫 문의'), "
        u"('400000000001', 2, '22600001', '20200103', '10:00', '1', '둘째'), "
        u"('400000000001', 3, '22600001', '20200107', '11:00', '2', '셋째')"_s));
    auto *s = search(u"20200101"_s, u"20200131"_s);
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"CSSDAT"_s), 0).toString(), u"2020-01-03"_s);
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"CSSWAN"_s), 0).toString(),
             stored(u"SELECT KORNME FROM L101 WHERE SABUNN = '22600001'"_s));
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"MEMNME"_s), 0).toString(), u"김수신"_s);
    // The C/S grid holds every record of the waybill.
    QCOMPARE(s->GRD1->RecordCount(), 3);
    QVERIFY(!f.screenshot(u"li5128"_s).isEmpty());
    // Its number typed with dashes: the day of its first record becomes the range.
    s->DUNCDE_SA->setText(u"4000-0000-0001"_s);
    s->wf_Display();
    QCOMPARE(s->FRMDAT_SA->valueText(), u"20200105"_s);
    QCOMPARE(s->grd->RecordCount(), 1);
    // A number the waybills do not hold.
    s->DUNCDE_SA->setText(u"400000000099"_s);
    s->wf_Display();
    QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
}

void tst_TfLI5128::paging_data()
{
    QTest::addColumn<int>("waybills");
    QTest::addColumn<int>("firstPage");
    QTest::newRow("5000") << 5000 << 5000;
    QTest::newRow("5001") << 5001 << 5000;
}

void tst_TfLI5128::paging()
{
    QFETCH(int, waybills);
    QFETCH(int, firstPage);
    QVERIFY(addRecords(1, waybills, u"20200110"_s));
    auto *s = search(u"20200110"_s, u"20200110"_s);
    QCOMPARE(s->grd->RecordCount(), firstPage);
    QCOMPARE(int(s->NumCurCount->Value()), firstPage);
    QCOMPARE(int(s->NumTotCount->Value()), waybills);
    s->SpeedButton2->click();
    QCOMPARE(s->grd->RecordCount(), waybills);
    QCOMPARE(int(s->NumCurCount->Value()), waybills);
    s->SpeedButton2->click();
    QCOMPARE(s->grd->RecordCount(), waybills);
}

void tst_TfLI5128::claimNeedsItsAgency()
{
    const QString today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ('20200101', '400000000001', "
                           u"'PX00001')"_s));
    QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN) "
                                         u"VALUES ('400000000001', 1, '22600001', %s, '09:00', '1')"_s,
                                         {today})));
    auto *s = search(today, today);
    TktGrid *g = s->GRD1;
    QCOMPARE(g->RecordCount(), 1);
    // A claim type of two characters, completed without its claim agency.
    typeInField(g, u"CSSCDE"_s, 1, u"12"_s);
    typeInField(g, u"CSSGBN"_s, 1, u"2"_s);
    s->wf_Save_CA();
    QCOMPARE(f.messages().last().text, u"클레임대리점을 입력하여 주세요..."_s);
    QCOMPARE(g->CurrentDataCol() - 1, g->FindCi(u"CLISAB"_s));
    QCOMPARE(stored(u"SELECT CONCAT(CSSGBN, CSSCDE) FROM L114 WHERE DUNCDE = '400000000001'"_s), u"1"_s);
    // With the agency (an agency of department 601) it is saved.
    const QString agency = stored(u"SELECT MIN(SABUNN) FROM L101 WHERE DPTCDE = '601' AND ENDDAT = ''"_s);
    typeInCell(g, agency);
    pressKey(Qt::Key_Return);
    s->wf_Save_CA();
    QCOMPARE(
        stored(u"SELECT CONCAT_WS('|', CSSGBN, CSSCDE, CLISAB) FROM L114 WHERE DUNCDE = '400000000001'"_s),
        u"2|12|"_s + agency);
    QCOMPARE(stored(u"SELECT CSSDAT FROM L111 WHERE DUNCDE = '400000000001'"_s), today);
}

void tst_TfLI5128::customerNeedsANumber()
{
    gUserClass = u"거래처"_s;
    gCUSCDE = u"PX00001"_s;
    auto *s = f.open<TfLI5128>();
    QVERIFY(!s->CUSCDE_SA->isEnabled());
    s->wf_Display();
    QCOMPARE(f.messages().last().text, u"송장번호는 필수 입력 사항입니다."_s);
}

void tst_TfLI5128::exportsUnderANewName()
{
    QVERIFY(addRecords(1, 3, u"20200110"_s));
    auto *s = search(u"20200110"_s, u"20200110"_s);
    FileDialogSpy files;
    const QDir folder(qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath()));
    QVERIFY(folder.mkpath(u"."_s));
    const QString path = folder.filePath(u"cs목록"_s);
    QFile::remove(path + u".xlsx"_s);
    files.answer(path);
    s->wf_Nick1_CA();
    QVERIFY(files.last().save);
    QCOMPARE(f.messages().last().text, u"작업을 완료하였습니다.."_s);
    const workbook::ReadResult read = workbook::Workbook::open(path + u".xlsx"_s);
    QVERIFY(read);
    const workbook::Sheet &sheet = read.workbook->sheet(0);
    QCOMPARE(sheet.name(), u"Sheet1"_s);
    QCOMPARE(sheet.usedRowCount(), 4);
    QCOMPARE(sheet.text(1, 1), u"행번"_s);
    QCOMPARE(sheet.text(2, 2), u"2020-01-10"_s);
}

QTEST_MAIN(tst_TfLI5128)
#include "tst_tfli5128.moc"
