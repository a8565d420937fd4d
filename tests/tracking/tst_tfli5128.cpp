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
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tracking/tfli5128.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// C/S records numbered from the first waybill "4" + 11 digits, one each, on the day.
bool addRecords(int first, int count, const QString &day, const QString &state = u"1"_s)
{
    // A derived table of the ten digits 0 to 9. Joined with itself four times it serves as ones,
    // tens, hundreds and thousands, so one statement can make thousands of rows.
    const QString digit = u"(SELECT 0 D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL "
                          u"SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
                          u"SELECT 8 UNION ALL SELECT 9)"_s;
    // N runs from 0 to 9999, so first + count - 1 must not exceed 9999; beyond that fewer rows
    // come out and no error is raised. With first 3 and count 1 the number is 400000000003. The
    // four %s are filled in the order day, state, first, last, so the list must keep that order.
    return TestDatabase::exec(
        sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN) "
                  u"SELECT CONCAT('4', LPAD(N, 11, '0')), 1, '22600001', %s, '10:00', %s FROM "
                  u"(SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N FROM "_s +
                      digit + u" A, "_s + digit + u" B, "_s + digit + u" C, "_s + digit +
                      u" E) X WHERE N BETWEEN %s AND %s"_s,
                  {day, state, QString::number(first), QString::number(first + count - 1)}));
}

// Reads one value straight from the database, so a test can tell what was saved from what the
// screen shows.
QString stored(const QString &sql, const QStringList &values = {})
{
    return TestDatabase::scalar(sqlFormat(sql, values));
}

} // namespace

// The tests write to L111 and L114 of one shared database. init() clears their rows before every
// test and data row, so each may number its waybills from 400000000001 again; tests that use other
// tables clear those themselves.
class tst_TfLI5128 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Clicks a radio button on its indicator.
    static void clickRadio(QRadioButton *b)
    {
        // A click in the middle of the widget, the default of QTest, can miss where the widget is
        // wider than its indicator and text. The point taken is the middle of the indicator at
        // half the height.
        const int indicator = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(indicator / 2 + 1, b->height() / 2));
        // In a helper QVERIFY marks the test as failed but returns from the helper alone; the
        // calling test runs on.
        QVERIFY(b->isChecked());
    }

    // Types the number into 송장번호 and, with find, searches by F2.
    static void findNumber(TfLI5128 *s, const QString &number, bool find = true)
    {
        QVERIFY(focusByTab(s->DUNCDE_SA));
        // The old number is selected so that the typed one replaces it.
        s->DUNCDE_SA->selectAll();
        // Typing an empty text sends no key and would leave the old number standing, so it is
        // deleted by key.
        if (number.isEmpty())
            QTest::keyClick(s->DUNCDE_SA, Qt::Key_Delete);
        typeText(s->DUNCDE_SA, number);
        if (find)
            QVERIFY(pressCommand(s, FindB));
    }

    // Sets the fields directly and calls wf_Display itself, without keys or buttons. With both =
    // false the screen keeps the choice it opens with, records in progress.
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
        // The same number addRecords writes as author, so the records it makes belong to the user
        // logged in.
        gSABUNN = u"22600001"_s;
        gKORNME = u"이수진"_s;
        gCUSCDE.clear();
        gAgencyEmployee.clear();
        // All C/S records go, whatever their waybill, because the tests count rows over whole date
        // ranges; of the waybills only numbers starting with 4 are removed.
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
    void csRecordCases_data();
    void csRecordCases();
    void latestRecordShowsTheWaybill();
    void staffNameOfItsAgency();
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
    // Both bounds are included, so a range of a single day finds the record of that day.
    QTest::newRow("one day") << u"20200131"_s << u"20200131"_s << true << 1;
    // As text, 20200102 sorts after 202001, so an unpadded bound would find nothing. Padded, it
    // takes in the 2nd and the 31st of January and leaves out 1 February.
    QTest::newRow("month as upper bound") << u"20200101"_s << u"202001"_s << true << 2;
    // An empty upper bound leaves the range open; it must not be compared as an empty text, which
    // no date would pass.
    QTest::newRow("no upper bound") << u"20200102"_s << QString() << true << 3;
    QTest::newRow("no lower bound") << QString() << u"20200131"_s << true << 2;
    // Without dates the state alone decides: one of the three records is in progress.
    QTest::newRow("in progress only") << QString() << QString() << false << 1;
}

void tst_TfLI5128::dateRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, both);
    QFETCH(int, rows);
    // Three waybills with one record each, so the number of lines equals the number of records in
    // the range.
    QVERIFY(addRecords(1, 1, u"20200102"_s));
    QVERIFY(addRecords(2, 1, u"20200131"_s, u"2"_s));
    QVERIFY(addRecords(3, 1, u"20200201"_s, u"2"_s));
    auto *s = search(from, to, both);
    QCOMPARE(s->grd->RecordCount(), rows);
    // The total shown above the list is counted apart from the rows loaded, so it is checked as
    // well.
    QCOMPARE(int(s->NumTotCount->Value()), rows);
}

void tst_TfLI5128::oneRowPerWaybill()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME) VALUES "
                               u"('20200101', '400000000001', 'PX00001', '김수신')"_s));
    // The serials do not follow the days: serial 1 is of the 5th, serial 2 of the 3rd, serial 3 of
    // the 7th. That lets the checks tell the earliest record from the first one by serial.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN, CUSRMK) VALUES "
        u"('400000000001', 1, '22600001', '20200105', '09:00', '1', '첫 문의'), "
        u"('400000000001', 2, '22600001', '20200103', '10:00', '1', '둘째'), "
        u"('400000000001', 3, '22600001', '20200107', '11:00', '2', '셋째')"_s));
    auto *s = search(u"20200101"_s, u"20200131"_s);
    QCOMPARE(s->grd->RecordCount(), 1);
    // The line shows the earliest day in the range, the 3rd, though serial 1 is of the 5th.
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"CSSDAT"_s), 0).toString(), u"2020-01-03"_s);
    // The name is read from L101 and not written out, so the check holds whatever name the test
    // data gives this employee.
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"CSSWAN"_s), 0).toString(),
             stored(u"SELECT KORNME FROM L101 WHERE SABUNN = '22600001'"_s));
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"MEMNME"_s), 0).toString(), u"김수신"_s);
    // The C/S grid holds every record of the waybill.
    QCOMPARE(s->GRD1->RecordCount(), 3);
    // Its number typed with dashes: the day of its first record becomes the range.
    s->DUNCDE_SA->setText(u"4000-0000-0001"_s);
    s->wf_Display();
    // Here the first record is the one with serial 1, of 5 January, not the earliest by date. The
    // waybill is still listed, although its record of the 3rd now lies before the range.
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
    // Exactly one full page: the button finds nothing more to add. With 5001 a single waybill is
    // left for the second page.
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
    // The total is known from the first page on, while the current count follows the rows loaded.
    QCOMPARE(int(s->NumTotCount->Value()), waybills);
    // The next page is added to the rows already there, so 5,000 becomes 5,001 and not 1.
    s->SpeedButton2->click();
    QCOMPARE(s->grd->RecordCount(), waybills);
    QCOMPARE(int(s->NumCurCount->Value()), waybills);
    // Pressed again at the end, it must neither load the last page twice nor empty the list.
    s->SpeedButton2->click();
    QCOMPARE(s->grd->RecordCount(), waybills);
}

void tst_TfLI5128::claimNeedsItsAgency()
{
    // The record is dated with the day the program itself works with, and the same value serves as
    // search range and as the expected CSSDAT further down.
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
    QVERIFY(clickCommand(s->CA1, SaveB));
    QCOMPARE(f.messages().last().text, u"클레임대리점을 입력하여 주세요..."_s);
    // The refusal also moves the cursor to the cell to be filled. CurrentDataCol counts one higher
    // than FindCi, hence the - 1.
    QCOMPARE(g->CurrentDataCol() - 1, g->FindCi(u"CLISAB"_s));
    // State and type are read together: "1" is the old state 1 followed by a type that is still
    // empty. Neither of the two typed values got through.
    QCOMPARE(stored(u"SELECT CONCAT(CSSGBN, CSSCDE) FROM L114 WHERE DUNCDE = '400000000001'"_s), u"1"_s);
    // With the agency (an agency of department 601) it is saved.
    const QString agency = stored(u"SELECT MIN(SABUNN) FROM L101 WHERE DPTCDE = '601' AND ENDDAT = ''"_s);
    // Types into the current cell, which is the agency's because the refusal left the cursor
    // there; the type and state typed before are still in the grid.
    typeInCell(g, agency);
    pressKey(Qt::Key_Return);
    QVERIFY(clickCommand(s->CA1, SaveB));
    QCOMPARE(
        stored(u"SELECT CONCAT_WS('|', CSSGBN, CSSCDE, CLISAB) FROM L114 WHERE DUNCDE = '400000000001'"_s),
        u"2|12|"_s + agency);
    // Saving a record also writes its day into the waybill itself.
    QCOMPARE(stored(u"SELECT CSSDAT FROM L111 WHERE DUNCDE = '400000000001'"_s), today);
}

void tst_TfLI5128::csRecordCases_data()
{
    // The number searched first (empty: today's records) and what follows it:
    // "done" searches the completed records, "typed:N" types N without a
    // search; the user; the waybill's record (author, type, claim confirmed);
    // the user's change (add, or field=value in record 1) saved by the C/S
    // bar; refused with; the waybill holding the added record.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("userClass");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("claim");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("storedUnder");
    const QString staff = u"사원"_s;
    const QString w = u"400000000001"_s;
    const QString noWaybill = u"조회된 운송장이 없습니다. 운송장을 조회한 후 입력해 주세요."_s;
    const QString noChange = u"클레임 확정이 되어 있는 데이터는 수정이 불가능 합니다."_s;
    const QString onlyAuthor = u"입력사원만 수정 가능합니다."_s;
    const QString n;
    // Today's only record is in progress, so the search for completed ones empties the list and
    // there is no waybill to add a record to.
    QTest::newRow("search finds nothing: add")
        << n << u"done"_s << staff << u"me"_s << u"01"_s << false << u"add"_s << noWaybill << n;
    QTest::newRow("unknown number: add")
        << u"400000000099"_s << n << staff << u"me"_s << u"01"_s << false << u"add"_s << noWaybill << n;
    // The number in the field is no longer the one displayed. The record must go to the waybill on
    // display, 400000000001, not to the number just typed.
    QTest::newRow("number changed after display: add")
        << n << u"typed:400000000099"_s << staff << u"me"_s << u"01"_s << false << u"add"_s << n << w;
    QTest::newRow("scan-only number: add")
        << u"800000000041"_s << n << staff << u"me"_s << u"01"_s << false << u"add"_s << noWaybill << n;
    QTest::newRow("confirmed claim: edit")
        << n << n << staff << u"me"_s << u"12"_s << true << u"RESRMK=처리함"_s << noChange << n;
    // The claim is confirmed as in the case above, but type 01 is not held by it: the lock depends
    // on the type of the record, not on the waybill alone.
    QTest::newRow("confirmed claim: a record of another type is edited")
        << n << n << staff << u"me"_s << u"01"_s << true << u"RESRMK=처리함"_s << n << n;
    QTest::newRow("another employee's record: edit")
        << n << n << staff << u"other"_s << u"01"_s << false << u"RESRMK=처리함"_s << onlyAuthor << n;
    // For someone else's record the text is locked while the state may be changed, so the rule is
    // applied by field.
    QTest::newRow("another employee's record: state only")
        << n << n << staff << u"other"_s << u"01"_s << false << u"CSSGBN=2"_s << n << n;
    // No refusal is expected here, because the cells take no key and so no change ever reaches the
    // saving.
    QTest::newRow("read-only user: edit")
        << n << n << u"대리점"_s << u"me"_s << u"01"_s << false << u"RESRMK=처리함"_s << n << n;
}

void tst_TfLI5128::csRecordCases()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QString, userClass);
    QFETCH(QString, author);
    QFETCH(QString, type);
    QFETCH(bool, claim);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    QFETCH(QString, storedUnder);
    const QString w = u"400000000001"_s;
    // The quotes and blanks have to survive the saving. The text also serves as the key by which
    // the added record is found again.
    const QString text = u"배송 문의 '급함'"_s;
    const QString today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    // init() does not clear L118, and a confirmation left by an earlier data row would lock the
    // record in this one.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L118 WHERE DUNCDE = '400000000001'"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ORDCDE) VALUES ('20200101', '400000000001', 'PX00001', "
        u"'ORD-1')"_s));
    // "me" becomes 22600001, the employee init() logs in, and any other word 22600002. RESRMK is
    // not given, which is why it is expected to be empty when a change is refused.
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN, CSSCDE, CLISAB) VALUES "
                  u"(%s, 1, %s, %s, '09:00', '1', %s, '')"_s,
                  {w, author == u"me"_s ? u"22600001"_s : u"22600002"_s, today, type})));
    if (claim)
        QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO L118 (DUNCDE, CLIEND) VALUES (%s, 'Y')"_s, {w})));
    gUserClass = userClass;

    auto *s = f.open<TfLI5128>();
    // An empty number is searched as well; the screen then lists by its own dates, which take in
    // the record dated today.
    findNumber(s, first);
    if (then == u"done"_s) {
        clickRadio(s->RB2);
        findNumber(s, {});
        QCOMPARE(s->grd->RecordCount(), 0);
    } else if (then.startsWith(u"typed:"_s)) {
        // mid(6) cuts off "typed:", which has six characters; false leaves the number in the field
        // without a search.
        findNumber(s, then.mid(6), false);
    }
    TktGrid *g = s->GRD1;
    // The searches above may already have given a message, as with the unknown number, so a silent
    // save is measured from here.
    const int before = f.messages().count();
    if (userClass != u"사원"_s) {
        // The records are listed, and no cell takes a key.
        QCOMPARE(g->RecordCount(), 1);
        focusCell(g, g->FindCi(u"RESRMK"_s), 1);
        QTest::keyClicks(g, u"abc"_s);
        QWidget *focus = QApplication::focusWidget();
        // Focus on a line edit inside the grid would mean that the keys had opened a cell for
        // input.
        QVERIFY(!(qobject_cast<QLineEdit *>(focus) && g->isAncestorOf(focus)));
        QVERIFY(!clickCommand(s->CA1, SaveB));
    } else if (change == u"add"_s) {
        // Rows count from 1, so this is the one after the last record; in an empty grid it is row
        // 1.
        const int row = g->RecordCount() + 1;
        typeInField(g, u"CUSRMK"_s, row, text);
        typeInField(g, u"CSSGBN"_s, row, u"1"_s);
        QVERIFY(clickCommand(s->CA1, SaveB));
    } else {
        const QStringList fieldValue = change.split(u'=');
        typeInField(g, fieldValue.at(0), 1, fieldValue.at(1));
        QVERIFY(clickCommand(s->CA1, SaveB));
    }
    if (refusal.isEmpty())
        QCOMPARE(f.messages().count(), before);
    else
        QCOMPARE(f.messages().last().text, refusal);

    // GROUP_CONCAT gives NULL without rows, which IFNULL turns into an empty text. A record saved
    // twice would show its number twice and fail as well.
    QCOMPARE(stored(u"SELECT IFNULL(GROUP_CONCAT(DUNCDE), '') FROM L114 WHERE CUSRMK = %s"_s, {text}),
             storedUnder);
    // A record added with no waybill on display must not end up under an empty number.
    QCOMPARE(stored(u"SELECT COUNT(*) FROM L114 WHERE DUNCDE = ''"_s), u"0"_s);
    if (!storedUnder.isEmpty()) {
        QCOMPARE(g->RecordCount(), 2);
        // The order number was not typed; it has to come over from the waybill, where it is stored
        // as ORD-1.
        QCOMPARE(stored(u"SELECT ORDCDE FROM L114 WHERE CUSRMK = %s"_s, {text}), u"ORD-1"_s);
    }
    if (change.contains(u'=')) {
        const QStringList fieldValue = change.split(u'=');
        const bool saved = refusal.isEmpty() && userClass == u"사원"_s;
        // Unless saved, the field keeps its inserted value: 1 for the state, empty for the answer.
        // The read-only case has no refusal text, so the user class is tested too.
        QCOMPARE(stored(u"SELECT "_s + fieldValue.at(0) + u" FROM L114 WHERE DUNCDE = %s"_s, {w}),
                 saved ? fieldValue.at(1) : (fieldValue.at(0) == u"CSSGBN"_s ? u"1"_s : QString()));
    }
}

void tst_TfLI5128::latestRecordShowsTheWaybill()
{
    // Three records in the range, the latest (by date and time, not by serial)
    // still open; a fourth, later one outside the range.
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ('20200101', '400000000001', "
                           u"'PX00001'), ('20200101', '400000000002', 'PX00001')"_s));
    // For waybill 1 the latest record in the range is serial 2, of 10:30; serial 3 has the same
    // day but 08:00, and serial 4 is of February. Waybill 2 has its record at the very same time
    // as serial 2.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN, CSSCDE, CUSRMK, RESRMK) VALUES "
        u"('400000000001', 1, '22600001', '20200105', '09:00', '2', '01', '첫 문의', '처리함'), "
        u"('400000000001', 2, '22600001', '20200110', '10:30', '1', '', '다시 문의', ''), "
        u"('400000000001', 3, '22600001', '20200110', '08:00', '2', '01', '셋째', '끝'), "
        u"('400000000001', 4, '22600001', '20200201', '08:00', '2', '01', '범위 밖', '밖'), "
        u"('400000000002', 1, '22600001', '20200110', '10:30', '2', '01', '같은 시각', '완료함')"_s));
    auto *s = f.open<TfLI5128>();
    const std::pair<TkcCalEdit *, QString> range[] = {{s->FRMDAT_SA, u"20200101"_s},
                                                      {s->TOODAT_SA, u"20200131"_s}};
    for (const auto &[edit, date] : range) {
        QVERIFY(focusByTab(edit));
        // The screen opens with dates of its own, so they are selected for the typed ones to
        // replace.
        edit->selectAll();
        typeText(edit, date);
    }
    clickRadio(s->RB3);
    QVERIFY(pressCommand(s, FindB));
    const auto line = [s](int row, const QStringList &fields) {
        QStringList cells;
        for (const QString &field : fields)
            cells << s->grd->GetCellOfTextArray(s->grd->FindCi(field), row).toString();
        return cells.join(u'|');
    };
    const QStringList shown{u"DUNCDE"_s, u"CSSGBNDSC"_s, u"REMAR1"_s, u"REMAR2"_s, u"CSSDAT"_s};
    // Lines of one time come by number.
    QCOMPARE(s->grd->RecordCount(), 2);
    // The line mixes two records: state and texts come from the latest, serial 2, and the date
    // from the first, of 5 January.
    QCOMPARE(line(0, shown), u"400000000001|진행|다시 문의||2020-01-05"_s);
    QCOMPARE(line(1, shown), u"400000000002|완료|같은 시각|완료함|2020-01-10"_s);
    // The completed ones: each waybill's latest completed record of the range.
    clickRadio(s->RB2);
    QVERIFY(pressCommand(s, FindB));
    // The order turns round here. Among completed records waybill 1 has 08:00 as its latest,
    // waybill 2 has 10:30, and the later one comes first.
    QCOMPARE(line(0, shown), u"400000000002|완료|같은 시각|완료함|2020-01-10"_s);
    // Serial 3 now supplies the texts, since serial 2 is still open; serial 4 is completed and
    // later but outside the range.
    QCOMPARE(line(1, shown), u"400000000001|완료|셋째|끝|2020-01-05"_s);
}

void tst_TfLI5128::staffNameOfItsAgency()
{
    // One staff number filed under two agencies: each waybill names the staff of
    // its own delivering agency, a return that of its pickup agency.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L222 WHERE DUNCDE LIKE '4%'"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM G101 WHERE SABUNN IN ('PXAG9001', 'PXAG9002')"_s));
    // The staff number alone fits two rows. Joined without the agency, a waybill would get two
    // lines or the wrong name.
    QVERIFY(TestDatabase::exec(u"INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES "
                               u"('PXAG9001', 'PXST9001', '가배송'), ('PXAG9002', 'PXST9001', '나배송')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK) VALUES "
                               u"('20200101', '400000000001', 'PX00001', '1'), "
                               u"('20200101', '400000000002', 'PX00001', '1'), "
                               u"('20200101', '400000000003', 'PX00001', '2'), "
                               u"('20200101', '400000000004', 'PX00001', '2')"_s));
    // Waybills 1 and 3 have the same agencies and differ in PIKCHK, as do 2 and 4. So 1 takes the
    // name of PXAG9001, its BAEDAE, and 3 that of PXAG9002, its GIPDAE.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L222 (ADDDAT, DUNCDE, BAEDAE, BAESAB, GIPDAE, GIPSAB) VALUES "
        u"('20200101', '400000000001', 'PXAG9001', 'PXST9001', 'PXAG9002', 'PXST9001'), "
        u"('20200101', '400000000002', 'PXAG9002', 'PXST9001', 'PXAG9001', 'PXST9001'), "
        u"('20200101', '400000000003', 'PXAG9001', 'PXST9001', 'PXAG9002', 'PXST9001'), "
        u"('20200101', '400000000004', 'PXAG9002', 'PXST9001', 'PXAG9001', 'PXST9001')"_s));
    QVERIFY(addRecords(1, 4, u"20200110"_s));
    auto *s = search(u"20200110"_s, u"20200110"_s);
    QStringList shown;
    for (int r = 0; r < s->grd->RecordCount(); ++r)
        shown << s->grd->GetCellOfTextArray(s->grd->FindCi(u"DUNCDE"_s), r).toString() + u' ' +
                     s->grd->GetCellOfTextArray(s->grd->FindCi(u"SMNAME"_s), r).toString();
    // The whole list is compared, so a waybill shown twice fails too. The records share one day
    // and time, which leaves the number to decide the order.
    QCOMPARE(shown, (QStringList{u"400000000001 가배송"_s, u"400000000002 나배송"_s, u"400000000003 나배송"_s,
                                 u"400000000004 가배송"_s}));
}

void tst_TfLI5128::customerNeedsANumber()
{
    gUserClass = u"거래처"_s;
    gCUSCDE = u"PX00001"_s;
    auto *s = f.open<TfLI5128>();
    // A customer user cannot choose another customer: the field is locked from the opening on.
    QVERIFY(!s->CUSCDE_SA->isEnabled());
    // Neither the customer nor the dates are enough for this user class; without a number the
    // search is refused.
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
    // A file left by an earlier run could otherwise be read back below and hide an export that
    // wrote nothing.
    QFile::remove(path + u".xlsx"_s);
    // The answer is laid down before the command, since the dialog opens while the command runs.
    // The name has no extension, so the export has to add .xlsx itself.
    files.answer(path);
    QVERIFY(clickCommand(s, Nick1B));
    QVERIFY(files.last().save);
    // Proposed: the screen's name (its "/" made safe) and the day, in an existing folder.
    QCOMPARE(files.last().fileName,
             u"C_S 진행내역 조회_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".xlsx"_s);
    QVERIFY2(QFileInfo(files.last().directory).isDir(), qPrintable(files.last().directory));
    QCOMPARE(f.messages().last().text, u"작업을 완료하였습니다.."_s);
    const workbook::ReadResult read = workbook::Workbook::open(path + u".xlsx"_s);
    QVERIFY(read);
    const workbook::Sheet &sheet = read.workbook->sheet(0);
    QCOMPARE(sheet.name(), u"Sheet1"_s);
    // One heading and the three records; nothing is written below them.
    QCOMPARE(sheet.usedRowCount(), 4);
    QCOMPARE(sheet.text(1, 1), u"행번"_s);
    // Rows and columns count from 1, so this is the second column of the first record, with the
    // date written as the list shows it.
    QCOMPARE(sheet.text(2, 2), u"2020-01-10"_s);
}

// Makes main() with a QApplication for the widgets. The moc file is included after the class
// because the class is declared in this .cpp file and not in a header.
QTEST_MAIN(tst_TfLI5128)
#include "tst_tfli5128.moc"
