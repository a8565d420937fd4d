// Delivery completion on the demo database: the row transitions typed into the
// grid with their messages and the values both rows store, a second edit that
// keeps every stored value, the rate screens that count the completion, the
// closed month, one transaction per row, the number tab with its agency limit
// and paging. Staff number 32600001 is filed under two agencies.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "rates/tfli3001.h"
#include "rates/tfli3002.h"
#include "shell/tfkdm.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"
#include "tests/waybills/failedupdate.h"
#include "tracking/pagedlistbar.h"
#include "waybills/tfte5014.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Waybill numbers used here must start with 6000: init() clears the rows of L111 and L222 by that
// prefix, and a number outside it would stay behind for the next test.
const QString kNumber = u"600000000001"_s;
// Shown both for clearing a result and for saving a result 02. rowTransitions() also takes this
// text as the sign that the result cell must be back at its old value.
const QString kNoDelete = u"배송완료 처리건은 삭제할 수 없습니다."_s;
const QString kClosed = u"마감일자 이전으로는 작업하실 수 없습니다.."_s;

// A waybill of 한빛상사 picked up on 2025-01-05, delivered by 강남대리점; the
// result, its day (a failed delivery's in MIIDAT) and the delivery employee
// are on both rows, as a completion leaves them; relation 본인, remark 이전.
// dispatch: the employee the parcel went out with (L222.SACSAB).
bool addWaybill(const QString &number, const QString &result = {}, const QString &date = {},
                const QString &staff = u"32600001"_s, const QString &agency = u"22600006"_s,
                const QString &dispatch = {})
{
    // The day goes to one place only. With 05 and 20261215, BAEDAT stays empty on both rows and
    // MIIDAT of L222 holds 20261215; with 01 both BAEDAT columns hold it and MIIDAT is empty.
    const bool failed = result == u"05"_s;
    const QString delivered = failed ? QString() : date;
    // The progress row is inserted only if the waybill row was. An employee and the agency it is
    // filed under go together: without staff BAEDAE stays empty too, and without dispatch so does
    // SACDAE.
    return TestDatabase::exec(
               sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, MEMNME, OWNADD, BAECDE, "
                         u"BAEDAT, REVCON, REMARK) VALUES ('20250105', %s, 'PX00001', '1', '20250105', "
                         u"'김수신', '서울특별시 강남구 테헤란로 1', %s, %s, '01', '이전')"_s,
                         {number, result, delivered})) &&
           TestDatabase::exec(sqlFormat(
               u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAT, WIPDAT, BAECDE, BAEDAT, MIIDAT, BAESAB, "
               u"BAEDAE, SACSAB, SACDAE, REVCON, REMARK) VALUES ('20250105', %s, %s, '20250105', '20250106', "
               u"%s, %s, %s, %s, %s, %s, %s, '01', '이전')"_s,
               {number, agency, result, delivered, failed ? date : QString(), staff,
                staff.isEmpty() ? QString() : agency, dispatch, dispatch.isEmpty() ? QString() : agency}));
}

// The statement needs exactly one %s, which receives kNumber, so this reads only the waybill most
// tests work on.
QString stored(const QString &sql)
{
    return TestDatabase::scalar(sqlFormat(sql, {kNumber}));
}

// Asked from the database, so a test machine with another clock or time zone still expects the day
// the save stamps.
QString today()
{
    return TestDatabase::scalar(u"SELECT DATE_FORMAT(NOW(), '%Y%m%d')"_s);
}

} // namespace

// The tests share one demo database and the global session values. init() puts both back before
// each test and each data row, so a test may log in as an agency or leave waybills without tidying
// up; the staff added in initTestCase() stays for the whole run.
class tst_TfTE5014 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // 강남대리점's deliveries picked up on 2025-01-05, searched with F2.
    TfTE5014 *search()
    {
        // Sets agency and both dates, so the list holds just the waybills a test added for that
        // day. A search that is not offered only warns; the caller's check of the record count
        // then fails.
        auto *s = f.open<TfTE5014>();
        s->DAESAB_SA->setText(u"22600006"_s);
        s->FRMDAT_SA->setText(u"20250105"_s);
        s->TOODAT_SA->setText(u"20250105"_s);
        s->FRMDAT_SA->setFocus();
        if (!pressCommand(s, FindB))
            qWarning("the search was not offered");
        return s;
    }
    QString shown(TfTE5014 *s, const QString &field, int row = 1)
    {
        // Rows count from 1 as in typeInField, the cell array from 0: row 3 reads record 2.
        return s->grd->GetCellOfTextArray(s->grd->FindCi(field), row - 1).toString();
    }
    // The rate screen of class T for 2025-01-05, searched with F2.
    template <class T> T *rates(const QString &customer = {})
    {
        // CUSCDE_SA is compiled in for each T, so a screen class used here needs that field even
        // when no customer is passed. Without a customer the field keeps what the screen put
        // there.
        auto *r = f.open<T>();
        r->FRMDAT_SA->setText(u"20250105"_s);
        r->TOODAT_SA->setText(u"20250105"_s);
        if (!customer.isEmpty())
            r->CUSCDE_SA->setText(customer);
        r->FRMDAT_SA->setFocus();
        if (!pressCommand(r, FindB))
            qWarning("the rate search was not offered");
        return r;
    }

private slots:
    void initTestCase()
    {
        // The fixture comes first, since the staff rows below go into its tables. From then on a
        // join on the staff number alone finds 32600001 twice and doubles the list row; it must
        // match the agency as well.
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // The same staff number filed under a second agency: no list may show its row twice.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES "
            u"('22600007', '32600001', '동명이인'), ('22600007', '32600002', '동명이인')"_s));
    }
    void init()
    {
        // Back to a head office employee: the agency tests change these globals and do not restore
        // them. The screens must be opened after this, not before.
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gSABUNN = u"22600002"_s;
        gKORNME = u"이수진"_s;
        // Runs before each data row as well, so every case starts without the pair of rows the
        // previous one left and addWaybill() can insert the same number again.
        QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE LIKE '6000%'"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM L222 WHERE DUNCDE LIKE '6000%'"_s));
    }
    void cleanup() { f.closeScreens(); }

    void rowTransitions_data();
    void rowTransitions();
    void editAgainKeepsEveryStoredValue_data();
    void editAgainKeepsEveryStoredValue();
    void completionReachesTheRates_data();
    void completionReachesTheRates();
    void closingMonthUnreadStopsTheSave();
    void failedWaybillWriteLeavesTheProgressRow();
    void numberTab();
    void numberTabKeepsAgenciesToTheirOwn();
    void pagesAndTheNumberTabsNextPage();
    void pagesAsTheWholeList_data();
    void pagesAsTheWholeList();
    void agencyStaffPopup();
    void openedByNumberFromAnotherScreen();
};

// Empty waybill and progress columns mean that the save must leave both rows as they were; every
// refused case uses them that way, and every accepted case spells out both rows.
void tst_TfTE5014::rowTransitions_data()
{
    QTest::addColumn<QString>("startResult");
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("field"); // the cell typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // After the save ("today" for the server's date; empty: as the fixture wrote them):
    // L111 BAECDE|BAEDAT|REVMAN|REMARK, L222 BAESAB|BAEDAE|BAECDE|BAEDAT|MIIDAT|REVMAN|MIIGBN|REMARK.
    QTest::addColumn<QString>("waybill");
    QTest::addColumn<QString>("progress");
    // In the progress string the two bars after today are the empty MIIDAT, the two after 본인 the
    // empty MIIGBN. The receiver 본인 was not typed: it follows from the relation 01 that
    // addWaybill() stores.
    QTest::newRow("'' to 01 stamps today, receiver from the relation")
        << QString() << QString() << u"32600001"_s << u"BAECDE"_s << u"01"_s << QString()
        << u"01|today|본인|이전"_s << u"32600001|22600006|01|today||본인||이전"_s;
    // The day it failed stays in MIIDAT next to the new delivery day, so a later success does not
    // wipe out the earlier attempt.
    QTest::newRow("05 to 01 stamps today over the day it failed")
        << u"05"_s << u"20261215"_s << u"32600001"_s << u"BAECDE"_s << u"01"_s << QString()
        << u"01|today|본인|이전"_s << u"32600001|22600006|01|today|20261215|본인||이전"_s;
    // Only MIIDAT gets today. BAEDAT stays empty on both rows, since a day there would mean a
    // delivery.
    QTest::newRow("'' to 05 without a date: failed today, no delivery date")
        << QString() << QString() << u"32600001"_s << u"BAECDE"_s << u"05"_s << QString()
        << u"05||본인|이전"_s << u"32600001|22600006|05||today|본인||이전"_s;
    QTest::newRow("clearing a result is refused") << u"01"_s << u"20261215"_s << u"32600001"_s << u"BAECDE"_s
                                                  << QString() << kNoDelete << QString() << QString();
    // Only the remark is typed, yet the save is refused: the check looks at the result the row
    // carries, not just at a changed one.
    QTest::newRow("a result 02 cannot be saved") << u"02"_s << u"20261215"_s << u"32600001"_s << u"REMARK"_s
                                                 << u"메모"_s << kNoDelete << QString() << QString();
    QTest::newRow("a result without employee is refused")
        << QString() << QString() << QString() << u"BAECDE"_s << u"01"_s << u"배송사원을 입력하여 주세요"_s
        << QString() << QString();
    // For a result 05 the day checked is the one in MIIDAT. This case and the next stand on both
    // sides of the border: 20261031 is still closed, 20261101 is open.
    QTest::newRow("day 31 of the closed month is refused")
        << u"05"_s << u"20261031"_s << u"32600001"_s << u"REMARK"_s << u"메모"_s << kClosed << QString()
        << QString();
    // The result was there before, so nothing is stamped: the day stays 20261101 and the receiver
    // stays empty, unlike a newly typed 05.
    QTest::newRow("the first day after it passes and is kept")
        << u"05"_s << u"20261101"_s << u"32600001"_s << u"REMARK"_s << u"메모"_s << QString()
        << u"05|||메모"_s << u"32600001|22600006|05||20261101|||메모"_s;
    // The date alone is checked too; no result has to be typed for the closed month to refuse it.
    QTest::newRow("a date typed in the closed month is refused")
        << QString() << QString() << u"32600001"_s << u"BAEDAT"_s << u"20261015"_s << kClosed << QString()
        << QString();
    // The six bars before 메모 enclose five empty fields, BAECDE to MIIGBN: a save without a result
    // stores neither a day nor a receiver.
    QTest::newRow("no result: the remark on both rows, no date")
        << QString() << QString() << u"32600001"_s << u"REMARK"_s << u"메모"_s << QString() << u"|||메모"_s
        << u"32600001|22600006||||||메모"_s;
}

void tst_TfTE5014::rowTransitions()
{
    QFETCH(QString, startResult);
    QFETCH(QString, startDate);
    QFETCH(QString, staff);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, waybill);
    QFETCH(QString, progress);
    QVERIFY(addWaybill(kNumber, startResult, startDate, staff));
    // CONCAT_WS leaves out NULL values together with their bar, so the expected strings also tell
    // an empty string from NULL.
    const QString waybillSql =
        u"SELECT CONCAT_WS('|', BAECDE, BAEDAT, REVMAN, REMARK) FROM L111 WHERE DUNCDE = %s"_s;
    const QString progressSql =
        u"SELECT CONCAT_WS('|', BAESAB, BAEDAE, BAECDE, BAEDAT, MIIDAT, REVMAN, MIIGBN, "
        u"REMARK) FROM L222 WHERE DUNCDE = %s"_s;
    // Read before the screen opens; refused cases are compared with these two strings.
    const QString waybillBefore = stored(waybillSql), progressBefore = stored(progressSql);
    auto *s = search();
    QCOMPARE(s->grd->RecordCount(), 1);
    // The name is found through the employee on the row. The namesake filed under the other agency
    // must not appear here, and a row with no employee shows a blank.
    QCOMPARE(shown(s, u"KORNME"_s), staff.isEmpty() ? QString() : u"오준호"_s);
    // Drops what the search may have reported, so that an accepted save can be told by an empty
    // list.
    f.messages().clear();
    typeInField(s->grd, field, 1, typed);
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(f.messages().count() ? f.messages().last().text : QString(), message);
    // The word today is filled in only now, after the save, so the expected day is as close to the
    // stamped one as can be.
    QCOMPARE(stored(waybillSql),
             waybill.isEmpty() ? waybillBefore : QString(waybill).replace(u"today"_s, today()));
    QCOMPARE(stored(progressSql),
             progress.isEmpty() ? progressBefore : QString(progress).replace(u"today"_s, today()));
    if (message.isEmpty()) {
        QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
        // Both rows must carry the same entry time. It is read from L222 and compared with L111,
        // so no fixed time is needed.
        const QString stamp = stored(u"SELECT DATETM FROM L222 WHERE DUNCDE = %s"_s);
        QVERIFY(!stamp.isEmpty());
        QCOMPARE(stored(u"SELECT DATETM FROM L111 WHERE DUNCDE = %s"_s), stamp);
    } else {
        // After a refusal the row stays in edit and the user can correct it; an accepted save
        // returns the grid to browsing.
        QCOMPARE(s->grd->GetCurStateMode(), smEdit);
        // A refused result comes back as it was.
        if (message == kNoDelete)
            QCOMPARE(shown(s, u"BAECDE"_s), startResult);
    }
}

// Edits are written as field=value, with commas between several, so a value here cannot contain a
// comma. The case with quotation marks in its remark checks that such text reaches the table and
// comes back unchanged.
void tst_TfTE5014::editAgainKeepsEveryStoredValue_data()
{
    QTest::addColumn<QString>("startResult");
    QTest::addColumn<QString>("first");  // field=value typed and saved first
    QTest::addColumn<QString>("second"); // field=value of the later edit
    QTest::addColumn<bool>("twice");     // F4 pressed twice before the first save is handled
    QTest::newRow("a delivery, then its remark") << QString() << u"BAECDE=01"_s << u"REMARK=문앞"_s << false;
    QTest::newRow("a failed delivery with its reason, then the receiver")
        << QString() << u"BAECDE=05,MIIGBN=01"_s << u"REVMAN=김경비"_s << false;
    QTest::newRow("a remark without result, then the relation")
        << QString() << u"REMARK=메모"_s << u"REVCON=03"_s << false;
    QTest::newRow("a recorded delivery's receiver, then its remark")
        << u"01"_s << u"REVMAN=김가족"_s << u"REMARK=\"부재\" 경비실"_s << false;
    QTest::newRow("each save pressed twice") << QString() << u"BAECDE=01"_s << u"REMARK=문앞"_s << true;
}

void tst_TfTE5014::editAgainKeepsEveryStoredValue()
{
    QFETCH(QString, startResult);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, twice);
    // No delivery employee yet: the grid shows the dispatch one, which only a new result stores.
    QVERIFY(addWaybill(kNumber, startResult, startResult.isEmpty() ? QString() : u"20261215"_s, QString(),
                       u"22600006"_s, u"32600001"_s));
    // The checks inside leave only this lambda when they fail; the test function goes on with its
    // next line. Capturing twice lets both saves of a case use the same way of pressing F4.
    const auto typeAndSave = [this, twice](TfTE5014 *s, const QString &edits) {
        for (const QString &edit : edits.split(u',')) {
            // The part before the first = is the field, all that follows it the value:
            // BAECDE=05,MIIGBN=01 types 05 into BAECDE and then 01 into MIIGBN, both before one
            // save.
            const QString field = edit.section(u'=', 0, 0);
            typeInField(s->grd, field, 1, edit.section(u'=', 1));
        }
        QVERIFY(twice ? pressCommandTwice(s, SaveB) : pressCommand(s, SaveB));
        QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
    };
    const QString waybillSql = sqlFormat(u"SELECT * FROM L111 WHERE DUNCDE = %s"_s, {kNumber});
    const QString progressSql = sqlFormat(u"SELECT * FROM L222 WHERE DUNCDE = %s"_s, {kNumber});
    auto *s = search();
    QCOMPARE(shown(s, u"KORNME"_s), u"오준호"_s);
    // Every table pictured before the first save. What the saves may write: the fields typed, with a
    // new result its day, the receiver where none was typed and the employee shown, and the entry time.
    const writesweep::Picture before = writesweep::picture();
    // The entry time changes with every save, so it is allowed in each case.
    QStringList written{u"DATETM"_s};
    for (const QString &edit : first.split(u','))
        written << edit.section(u'=', 0, 0);
    // Only a typed BAECDE counts as a new result. The case that starts with a recorded 01 and
    // edits the receiver is therefore not allowed to write a day or an employee.
    const bool newResult = first.contains(u"BAECDE="_s);
    if (newResult)
        written << u"BAEDAT"_s << u"MIIDAT"_s << u"REVMAN"_s;
    writesweep::Allowed allowed;
    writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, kNumber}}, written);
    // BAESAB and BAEDAE are added to a copy of the list, for L222 only: the waybill row is not
    // expected to hold the employee.
    writesweep::allowRows(allowed, before, u"L222"_s, {{u"DUNCDE"_s, kNumber}},
                          newResult ? QStringList(written) << u"BAESAB"_s << u"BAEDAE"_s : written);
    // Compares the whole picture with the one taken before the first save and lists each
    // difference not allowed, so a write to another waybill or table fails the test by name.
    const auto alsoWrote = [&](const QString &saved) {
        const QStringList lines = writesweep::differences(before, writesweep::picture(), allowed);
        QVERIFY2(lines.isEmpty(), qPrintable(u"saving "_s + saved + u" also wrote\n"_s + lines.join(u'\n')));
    };
    typeAndSave(s, first);
    // Both rows as the first save left them; the second edit is measured against these.
    const QHash<QString, QString> waybill = TestDatabase::row(waybillSql);
    const QHash<QString, QString> progress = TestDatabase::row(progressSql);
    QVERIFY(!waybill.value(u"DATETM"_s).isEmpty());
    // The grid shows the dispatch employee in every case, but it becomes the delivery employee
    // only with a new result. Saving a mere remark must leave BAESAB empty.
    QCOMPARE(progress.value(u"BAESAB"_s), newResult ? u"32600001"_s : QString());
    alsoWrote(first);

    // A new search shows what both rows store.
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    // These fields exist on both rows, and the grid has one cell for each; comparing the cell with
    // both tables shows that the two rows agree.
    for (const QString &field : {u"BAECDE"_s, u"REVCON"_s, u"REVMAN"_s, u"MIIGBN"_s, u"REMARK"_s}) {
        QCOMPARE(shown(s, field), progress.value(field));
        QCOMPARE(shown(s, field), waybill.value(field));
    }
    // The grid has a single day cell. It shows MIIDAT for a result 05 and BAEDAT otherwise, so
    // after BAECDE=05 the cell holds today although BAEDAT is empty.
    const QString day =
        progress.value(u"BAECDE"_s) == u"05"_s ? progress.value(u"MIIDAT"_s) : progress.value(u"BAEDAT"_s);
    QCOMPARE(shown(s, u"BAEDAT"_s), day);

    typeAndSave(s, second);
    const QString edited = second.section(u'=', 0, 0);
    // Exactly the edited column may differ on each row. Any field the save fills in again, such as
    // the receiver or the day, would show up as a second name in the list.
    QCOMPARE(TestDatabase::changedColumns(waybill, TestDatabase::row(waybillSql)), QStringList{edited});
    QCOMPARE(TestDatabase::changedColumns(progress, TestDatabase::row(progressSql)), QStringList{edited});
    QCOMPARE(TestDatabase::row(progressSql).value(edited), shown(s, edited));
    // Widens the allowance of the first save instead of replacing it, because the final comparison
    // still starts from the picture before both saves.
    writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, kNumber}}, {edited});
    writesweep::allowRows(allowed, before, u"L222"_s, {{u"DUNCDE"_s, kNumber}}, {edited});
    alsoWrote(first + u", then "_s + second);
}

void tst_TfTE5014::completionReachesTheRates_data()
{
    QTest::addColumn<QString>("result");
    // Counted for 2025-01-05: delivered, still undelivered, undelivered with a reason.
    QTest::addColumn<QString>("counts");
    QTest::newRow("delivered") << u"01"_s << u"1|0|0"_s;
    // A failed delivery counts in two columns, as undelivered and as undelivered with a reason,
    // even though only BAECDE is typed and MIIGBN is left alone.
    QTest::newRow("not delivered") << u"05"_s << u"0|1|1"_s;
}

void tst_TfTE5014::completionReachesTheRates()
{
    QFETCH(QString, result);
    QFETCH(QString, counts);
    // Picked up on 2025-01-05 and with no result yet, so the counts can only come from the
    // completion typed below.
    QVERIFY(addWaybill(kNumber));
    auto *s = search();
    typeInField(s->grd, u"BAECDE"_s, 1, result);
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
    // The completion screen is closed first; the rate screens open afterwards and search the
    // stored rows afresh.
    f.closeScreens();

    // Takes the common base class, so one lambda reads both screens. The rate grid shows the day
    // with dashes, unlike the eight digits stored. A missing day gives "(no row)", which then
    // stands in the failure text instead of blank counts.
    const auto countsOf = [](RateScreen *r) {
        const int record = recordWith(r, u"GIPDAT"_s, u"2025-01-05"_s);
        if (record < 0)
            return u"(no row)"_s;
        return QStringList{cell(r, record, u"BAECNT"_s), cell(r, record, u"GIPMII"_s),
                           cell(r, record, u"MIICNT"_s)}
            .join(u'|');
    };
    // The counts are compared as exact numbers, so the demo data must hold no other waybill that
    // falls into the same line on this day. The second screen is searched for the customer of the
    // added waybill.
    QCOMPARE(countsOf(rates<TfLI3001>()), counts);
    QCOMPARE(countsOf(rates<TfLI3002>(u"PX00001"_s)), counts);
}

void tst_TfTE5014::closingMonthUnreadStopsTheSave()
{
    // 20261215 lies after the closed month, so the save could only be stopped here because the
    // month cannot be read.
    QVERIFY(addWaybill(kNumber, u"05"_s, u"20261215"_s));
    auto *s = search();
    typeInField(s->grd, u"REMARK"_s, 1, u"메모"_s);
    // Without the table the closing month cannot be read. It is renamed back right after the key
    // and before any comparison, since a failing check leaves the function and would take J104
    // away from the tests that follow.
    QVERIFY(TestDatabase::exec(u"RENAME TABLE J104 TO J104_AWAY"_s));
    pressKey(Qt::Key_F4);
    QVERIFY(TestDatabase::exec(u"RENAME TABLE J104_AWAY TO J104"_s));
    QCOMPARE(f.messages().last().text, u"마감일자를 확인하지 못했습니다. 다시 저장하여 주세요."_s);
    QCOMPARE(stored(u"SELECT REMARK FROM L111 WHERE DUNCDE = %s"_s), u"이전"_s);
    QCOMPARE(s->grd->GetCurStateMode(), smEdit);
}

void tst_TfTE5014::failedWaybillWriteLeavesTheProgressRow()
{
    QVERIFY(addWaybill(kNumber, QString(), QString(), u"32600001"_s));
    auto *s = search();
    // Another employee and a result are typed, so both rows have something to write and a
    // half-finished save would be visible in BAESAB and REVMAN.
    typeInField(s->grd, u"SABUNN"_s, 1, u"32600002"_s);
    typeInField(s->grd, u"BAECDE"_s, 1, u"01"_s);
    {
        // The fault lasts as long as this object. The braces end it before the second F4, which
        // has to succeed.
        FailedUpdate fault(u"L111"_s, kNumber);
        QVERIFY(fault.ok());
        // Logged once, where it failed, by table and kind.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^statement failed: UPDATE L111 \\| 1644 no$"_s));
        // Every other warning in this test fails it, so the error must not be logged a second time
        // further up. The expected one is announced before the key is pressed, as QTest requires.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        pressKey(Qt::Key_F4);
    }
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    // The progress row's update went first and was taken back with the waybill's.
    QCOMPARE(stored(u"SELECT CONCAT(BAESAB, '|', REVMAN) FROM L222 WHERE DUNCDE = %s"_s), u"32600001|"_s);
    // The typed values are still in the open row; the next F4 saves them without any typing in
    // between.
    QCOMPARE(s->grd->GetCurStateMode(), smEdit);
    // Saved again without the fault, both rows are written.
    pressKey(Qt::Key_F4);
    QCOMPARE(stored(u"SELECT CONCAT(BAESAB, '|', REVMAN) FROM L222 WHERE DUNCDE = %s"_s), u"32600002|본인"_s);
    QCOMPARE(stored(u"SELECT BAECDE FROM L111 WHERE DUNCDE = %s"_s), u"01"_s);
}

void tst_TfTE5014::numberTab()
{
    QVERIFY(addWaybill(kNumber, u"05"_s, u"20261215"_s));
    // A second waybill with nearly the same number: the search below must list one record, not
    // both.
    QVERIFY(addWaybill(u"600000000012"_s));
    auto *s = f.open<TfTE5014>();
    s->PC->setCurrentWidget(s->TS2);
    s->DUNCDE_SA->setFocus();
    // Searching with an empty number asks for it and puts the cursor back into the field rather
    // than listing everything.
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(f.messages().last().text, u"송장번호를 입력하여 주세요."_s);
    QCOMPARE(QApplication::focusWidget(), s->DUNCDE_SA);
    typeText(s->DUNCDE_SA, kNumber);
    // Return in the number field starts the search by itself; FindB is not pressed for this one.
    QTest::keyClick(s->DUNCDE_SA, Qt::Key_Return);
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(shown(s, u"DUNCDE"_s), kNumber);
    typeInField(s->grd, u"BAECDE"_s, 1, u"01"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(stored(u"SELECT BAECDE FROM L111 WHERE DUNCDE = %s"_s), u"01"_s);
    // Ready for the next waybill.
    QCOMPARE(QApplication::focusWidget(), s->DUNCDE_SA);
}

void tst_TfTE5014::numberTabKeepsAgenciesToTheirOwn()
{
    QVERIFY(addWaybill(kNumber));
    // The session must be that of the agency before the screen opens: the checks below expect the
    // agency field hidden and already filled with its number.
    gUserClass = u"대리점"_s;
    gSABUNN = u"22600007"_s;
    gKORNME = u"해운대대리점"_s;
    auto *s = f.open<TfTE5014>();
    QVERIFY(!s->DAESAB_SA->isVisible());
    QCOMPARE(s->DAESAB_SA->text(), u"22600007"_s);
    s->PC->setCurrentWidget(s->TS2);
    s->DUNCDE_SA->setFocus();
    typeText(s->DUNCDE_SA, kNumber);
    QVERIFY(pressCommand(s, FindB));
    // The waybill exists but belongs to 22600006. On this tab too the agency's own number limits
    // the search, and the message is the one for an unknown number.
    QCOMPARE(f.messages().last().text, u"검색된 데이타가 없습니다...."_s);
    QCOMPARE(s->grd->RecordCount(), 0);
    // Its own agency's waybill is listed.
    QVERIFY(
        TestDatabase::exec(sqlFormat(u"UPDATE L222 SET SABUNN = '22600007' WHERE DUNCDE = %s"_s, {kNumber})));
    // The same number is searched again with nothing retyped; only the agency on the progress row
    // has changed, so that alone decides whether it is listed.
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
}

void tst_TfTE5014::pagesAndTheNumberTabsNextPage()
{
    // The counter is padded to two digits, giving 600000000001 to 600000000005, so the order by
    // number is also the order of insertion.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(addWaybill(u"6000000000%1"_s.arg(i, 2, 10, QLatin1Char('0'))));
    auto *s = f.open<TfTE5014>();
    // Set before the search, so that its first page already has 2 rows. The total of 5 is known at
    // that point, although only 2 are loaded.
    s->pager->setPageSize(2);
    s->DAESAB_SA->setText(u"22600006"_s);
    s->FRMDAT_SA->setText(u"20250105"_s);
    s->TOODAT_SA->setText(u"20250105"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 2);
    QCOMPARE(s->bar->NumTotCount->text(), u"5"_s);
    // The next page is added below the first: 4 rows, the third being 600000000003. A fifth row
    // stays unloaded, so there is still a page to fetch later on.
    s->bar->SpeedButton2->click();
    QCOMPARE(s->grd->RecordCount(), 4);
    QCOMPARE(s->bar->NumCurCount->text(), u"4"_s);
    QCOMPARE(shown(s, u"DUNCDE"_s, 3), u"600000000003"_s);
    // The running number goes on across pages instead of starting again at 1.
    QCOMPARE(shown(s, u"COLCNT"_s, 4).toInt(), 4);
    // An edit on a row of the second page is cancelled, to show that added rows get their old
    // values back just like those of the first page.
    typeInField(s->grd, u"BAECDE"_s, 4, u"01"_s);
    QVERIFY(pressCommand(s, CancelB));
    QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
    QCOMPARE(shown(s, u"BAECDE"_s, 4), QString());
    // A single number has no further page: the button leaves it alone.
    s->PC->setCurrentWidget(s->TS2);
    s->DUNCDE_SA->setFocus();
    typeText(s->DUNCDE_SA, u"600000000002"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    // The earlier list still had a row to fetch. The click must not add it to the single number
    // now shown.
    s->bar->SpeedButton2->click();
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(shown(s, u"DUNCDE"_s), u"600000000002"_s);
}

// The condition names the date column that belongs to the dateKind chosen on the screen; the two
// must be changed together. With a page size of 1 each row is a page of its own, so any slip at a
// page border shows.
void tst_TfTE5014::pagesAsTheWholeList_data()
{
    QTest::addColumn<int>("dateKind");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("condition");
    QTest::newRow("pickup date, pages of 2") << 0 << QString() << 2 << u"B.GIPDAT"_s;
    QTest::newRow("pickup date, pages of 3") << 0 << QString() << 3 << u"B.GIPDAT"_s;
    QTest::newRow("arrival date") << 1 << QString() << 1 << u"A.WIPDAT"_s;
    QTest::newRow("delivery date") << 2 << QString() << 1 << u"A.BAEDAT"_s;
    QTest::newRow("dispatch employee") << 0 << u"32600001"_s << 1 << u"B.GIPDAT"_s;
}

// The range search page by page against the statement it replaced, the whole
// list joined, ordered and limited at once: the same rows in the same order, on
// a number received on two days, progress rows without their waybill row, of
// another agency, not picked up, unregistered or outside the dates.
void tst_TfTE5014::pagesAsTheWholeList()
{
    QFETCH(int, dateKind);
    QFETCH(QString, employee);
    QFETCH(int, pageSize);
    QFETCH(QString, condition);
    // Inserted out of order on purpose of the sort. By pickup date the rows ending in 108, 101,
    // 109, 105, 109 and 102 remain, ordered by ADDDAT and then number. The one ending in 107 is
    // picked up on 20250110 and drops out there, but counts by arrival or delivery date. With the
    // dispatch employee 108, 101, 105 and the later 109 are left.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, CODAMT) VALUES "
                               u"('20250106', '600000000105', 'PX00001', '1', '20250106', 1), "
                               u"('20250105', '600000000109', 'PX00001', '1', '20250106', 0), "
                               u"('20250106', '600000000109', 'PX00001', '1', '20250107', 0), "
                               u"('20250105', '600000000101', 'PX00001', '1', '20250105', 0), "
                               u"('20250107', '600000000102', 'PX00001', '1', '20250107', 0), "
                               u"('20250105', '600000000103', 'PX00001', '2', '20250105', 0), "
                               u"('20250105', '600000000104', '미등록', '1', '20250105', 0), "
                               u"('20250105', '600000000106', 'PX00001', '1', '20250105', 0), "
                               u"('20250105', '600000000107', 'PX00001', '1', '20250110', 0), "
                               u"('20250104', '600000000108', 'PX00001', '1', '20250105', 0)"_s));
    // The number ending in 110 has no waybill row, and the one ending in 109 has two progress
    // rows, each joined to the waybill row of its own ADDDAT. A join on the number alone would
    // list it four times.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, WIPDAT, BAEDAT, SACDAE, SACSAB) VALUES "
        u"('20250106', '600000000105', '22600006', '20250106', '20250107', '22600006', '32600001'), "
        u"('20250105', '600000000109', '22600006', '20250107', '20250106', '', ''), "
        u"('20250106', '600000000109', '22600006', '20250105', '20250106', '22600006', '32600001'), "
        u"('20250105', '600000000101', '22600006', '20250105', '20250105', '22600006', '32600001'), "
        u"('20250107', '600000000102', '22600006', '20250107', '20250107', '', ''), "
        u"('20250105', '600000000103', '22600006', '20250105', '20250105', '', ''), "
        u"('20250105', '600000000104', '22600006', '20250105', '20250105', '', ''), "
        u"('20250105', '600000000106', '22600007', '20250105', '20250105', '', ''), "
        u"('20250105', '600000000107', '22600006', '20250105', '20250105', '', ''), "
        u"('20250104', '600000000108', '22600006', '20250106', '20250105', '22600006', '32600001'), "
        u"('20250105', '600000000110', '22600006', '20250105', '20250105', '', '')"_s));
    // init() does not clear L117, and this runs once per data row, hence REPLACE. Only the waybill
    // with CODAMT 1 matches DUNSLN 1 and gets a JNGCDE from it.
    QVERIFY(TestDatabase::exec(u"REPLACE INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE) VALUES "
                               u"('600000000105', 1, '10', '라벨발행')"_s));
    // The conditions on B also drop a progress row without a waybill: its B columns are NULL after
    // the outer join, so PIKCHK = '1' is not true.
    QString where = condition + u" BETWEEN '20250105' AND '20250107' AND A.SABUNN = '22600006' AND "
                                u"B.PIKCHK = '1' AND (B.CUSCDE <> '미등록' AND NOT (B.DUNCDE IS NULL)) "_s;
    if (!employee.isEmpty())
        where += u"AND (A.SACSAB = '"_s + employee + u"') "_s;
    // KORNME and JNGCDE come from joined tables, so the comparison covers those look-ups as well
    // as the order of the rows.
    const QStringList fields = {u"DUNCDE"_s, u"ADDDAT"_s, u"GIPDAT"_s, u"KORNME"_s, u"JNGCDE"_s};
    TXDataset whole(fKDM->db);
    whole.setSQL(
        u"SELECT A.DUNCDE, A.ADDDAT, B.GIPDAT, IF(A.BAESAB <> '', C.KORNME, I.KORNME) AS KORNME, "
        u"K.JNGCDE FROM L222 A LEFT OUTER JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "
        u"LEFT OUTER JOIN G101 C ON (C.SABUNN = A.BAEDAE AND C.SABUN1 = A.BAESAB) "
        u"LEFT OUTER JOIN G101 I ON (I.SABUNN = A.SACDAE AND I.SABUN1 = A.SACSAB) "
        u"LEFT OUTER JOIN L117 K ON (B.DUNCDE = K.DUNCDE AND B.CODAMT = K.DUNSLN) WHERE "_s +
        where + u" ORDER BY A.ADDDAT, A.DUNCDE "_s);
    QVERIFY2(whole.Open(), qPrintable(whole.lastError()));
    QStringList expected;
    for (whole.First(); !whole.Eof(); whole.Next()) {
        QStringList row;
        for (const QString &field : fields)
            row << whole.FieldByName(field).AsString();
        expected << row.join(u'|');
    }
    // Makes sure that there is at least one page beyond the first; otherwise the case would pass
    // without any paging.
    QVERIFY(expected.size() > pageSize);

    auto *s = f.open<TfTE5014>();
    s->pager->setPageSize(pageSize);
    s->Combodat->setCurrentIndex(dateKind);
    s->DAESAB_SA->setText(u"22600006"_s);
    s->FRMDAT_SA->setText(u"20250105"_s);
    s->TOODAT_SA->setText(u"20250107"_s);
    s->SABUNN_SA->setText(employee);
    s->FRMDAT_SA->setFocus();
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->bar->NumTotCount->text().toInt(), expected.size());
    // Ends also when the pager has nothing more, so a list that stops short fails in the
    // comparison below instead of looping forever.
    while (s->grd->RecordCount() < expected.size() && s->pager->canFetchMore())
        s->bar->SpeedButton2->click();
    // Built from the grid in the same form as expected, one string per row, so a row that is
    // missing, doubled or out of place shows with its values.
    QStringList listed;
    for (int r = 1; r <= s->grd->RecordCount(); ++r) {
        QStringList row;
        for (const QString &field : fields)
            row << shown(s, field, r);
        listed << row.join(u'|');
        QCOMPARE(shown(s, u"COLCNT"_s, r).toInt(), r);
    }
    QCOMPARE(listed, expected);
}

void tst_TfTE5014::agencyStaffPopup()
{
    // An agency employee is offered the staff of the own agency.
    QVERIFY(addWaybill(kNumber, QString(), QString(), QString()));
    // Both globals are needed: the class of the agency and the mark that one of its employees is
    // logged in. The agency field is not filled in by the test.
    gUserClass = u"대리점"_s;
    gAgencyEmployee = u"대리점사원"_s;
    gSABUNN = u"22600006"_s;
    gKORNME = u"강남대리점"_s;
    auto *s = f.open<TfTE5014>();
    s->FRMDAT_SA->setText(u"20250105"_s);
    s->TOODAT_SA->setText(u"20250105"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    // The row starts without an employee, so an empty cell afterwards means that the other
    // agency's number was not taken.
    typeInField(s->grd, u"SABUNN"_s, 1, u"32600003"_s); // 해운대대리점's
    QCOMPARE(shown(s, u"SABUNN"_s), QString());
    typeInField(s->grd, u"SABUNN"_s, 1, u"32600002"_s);
    // 32600002 is also filed under 22600007 with another name; the name shown must be the one from
    // the own agency.
    QCOMPARE(shown(s, u"KORNME"_s), u"한지민"_s);
}

void tst_TfTE5014::openedByNumberFromAnotherScreen()
{
    QVERIFY(addWaybill(kNumber));
    // The screen is created by its class name, as a caller that does not include its header would
    // do it. An unknown name is caught by the check on the pointer.
    QWidget *w = framework::formclasses::create(u"TfTE5014"_s);
    QVERIFY(w);
    framework::mainForm()->openScreen(w);
    // Called by name at run time: after a renaming or a changed parameter type this still compiles
    // and only fails here. Caller and screen are in the same thread, so the search has run when
    // the call returns.
    QVERIFY(QMetaObject::invokeMethod(w, "openForNumber", Q_ARG(QString, kNumber)));
    auto *s = qobject_cast<TfTE5014 *>(w);
    QCOMPARE(s->PC->currentWidget(), s->TS2);
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(shown(s, u"DUNCDE"_s), kNumber);
}

QTEST_MAIN(tst_TfTE5014)
#include "tst_tfte5014.moc"
