// Return completion on the demo database: the row transitions with their
// messages, stored progress columns and moved scans, a second edit that keeps
// every stored value, the pickup on the waybill row where the return rate
// screen counts it, the 31-day range, one transaction per row, and the screen
// opened pre-filled by another screen. Staff number 32600001 is filed under
// two agencies.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "rates/tfli3003.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"
#include "tests/waybills/failedupdate.h"
#include "waybills/tfte5017.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every row the tests add carries this number. init() clears the tables by the prefix 6100, so
// another number must keep that prefix or its rows stay behind for the next test.
const QString kNumber = u"610000000001"_s;
// The refusal text expected by both rows of rowTransitions_data where a pickup or a reason is
// saved with no pickup employee.
const QString kNoStaff = u"(미)집하사원을 입력하세요."_s;

// A value of the return's rows: the SQL's %s is its number.
QString stored(const QString &sql)
{
    // Only for statements whose single percent sequence is the number's %s. A query with
    // DATE_FORMAT patterns goes straight to TestDatabase::scalar, as the one for today's date
    // does.
    return TestDatabase::scalar(sqlFormat(sql, {kNumber}));
}

// A return request taken by 강남대리점 on 2025-01-10, with the pickup date of
// its waybill, the pickup employee and reason of its progress row, and two
// pickup scans and a pickup-dispatch scan.
bool addReturn(const QString &pickup, const QString &staff, const QString &reason)
{
    // The inserts are chained with &&, so the first failure ends the chain and the caller's
    // QVERIFY stops the test. The pickup date goes into L111 and L222 alike, because
    // rowTransitions later expects both to agree. A reason brings the MIGDAT 20261201 with it;
    // without one the date stays empty. Scan 3 is the latest of the two '11' scans, scan 2 the
    // only '12'.
    return TestDatabase::exec(sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, SNDNME, "
                                        u"SNDADD) VALUES ('20250105', %s, 'PX00002', '2', %s, '박반품', "
                                        u"'서울특별시 강남구 역삼로 2')"_s,
                                        {kNumber, pickup})) &&
           TestDatabase::exec(
               sqlFormat(u"INSERT INTO L222 (ADDDAT, DUNCDE, YEADAT, YEADAE, GIPDAT, GIPDAE, "
                         u"GIPSAB, MIGGBN, MIGDAT, REMAR2) VALUES ('20250105', %s, '20250110', "
                         u"'22600006', %s, '22600006', %s, %s, %s, '이전')"_s,
                         {kNumber, pickup, staff, reason, reason.isEmpty() ? QString() : u"20261201"_s})) &&
           TestDatabase::exec(sqlFormat(u"INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGDAT, POSTSA) VALUES "
                                        u"(%s, 1, '11', '20250111', '32600001'), "
                                        u"(%s, 2, '12', '20250111', '32600001'), "
                                        u"(%s, 3, '11', '20250112', '32600001')"_s,
                                        {kNumber, kNumber, kNumber}));
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just every function, so each row
// starts without returns under the test prefix and adds its own through addReturn. The G101 rows
// from initTestCase stay for the whole run.
class tst_TfTE5017 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Fills agency and dates, then presses the search. The default range, all of January 2025,
    // holds the request date 20250110 that addReturn stores. A search that was not offered only
    // gives a warning, because QVERIFY returns without a value and cannot stand in a function that
    // returns a pointer; the caller's checks on the record count then fail.
    TfTE5017 *search(const QString &from = u"20250101"_s, const QString &to = u"20250131"_s)
    {
        auto *s = f.open<TfTE5017>();
        s->DAESAB_SA->setText(u"22600006"_s);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->FRMDAT_SA->setFocus();
        if (!pressCommand(s, FindB))
            qWarning("the search was not offered");
        return s;
    }
    // Reads the first record, counted from 0 here, while the typeInField calls pass 1 for that
    // same record.
    QString shown(TfTE5017 *s, const QString &field)
    {
        return s->grd->GetCellOfTextArray(s->grd->FindCi(field), 0).toString();
    }

private slots:
    // When a check fails here, Qt Test skips all the test functions, so none of them runs on a
    // half-prepared database.
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // The same staff number filed under a second agency: no list may show its row twice.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES "
            u"('22600007', '32600001', '동명이인'), ('22600007', '32600002', '동명이인')"_s));
    }
    // The session globals outlive a test, so they are set again for each data row instead of once
    // in initTestCase.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gSABUNN = u"22600002"_s;
        gKORNME = u"이수진"_s;
        // These are the three tables addReturn fills. A test that writes rows for its number into
        // a further table has to add that table here.
        for (const QString &table : {u"L111"_s, u"L222"_s, u"L117"_s})
            QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + table + u" WHERE DUNCDE LIKE '6100%'"_s));
    }
    // Runs after a failed test too, so a check that returns early leaves no screen open for the
    // next row.
    void cleanup() { f.closeScreens(); }

    void range_data();
    void range();
    void rowTransitions_data();
    void rowTransitions();
    void editAgainKeepsEveryStoredValue_data();
    void editAgainKeepsEveryStoredValue();
    void pickupReachesTheReturnRates();
    void emptiedEmployeeEmptiesTheDate();
    void failedProgressWriteLeavesTheScans();
    void openedPrefilled_data();
    void openedPrefilled();
};

// The limit is the difference between the dates: 20250101 to 20250201 is 31 days and passes, one
// day more is refused and lists nothing. The last row shows that reversed dates are not swapped:
// the search covers 20250111 alone and misses the return of 20250110, which a range from 20250101
// to 20250111 would have found.
void tst_TfTE5017::range_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");
    QTest::newRow("31 days") << u"20250101"_s << u"20250201"_s << QString() << 1;
    QTest::newRow("32 days") << u"20250101"_s << u"20250202"_s << u"조회 기간이 1개월을 넘을 수 없습니다."_s
                             << 0;
    QTest::newRow("no end date: the start day") << u"20250110"_s << QString() << QString() << 1;
    QTest::newRow("end before start: the start day")
        << u"20250111"_s << u"20250101"_s << u"검색된 데이타가 없습니다...."_s << 0;
}

void tst_TfTE5017::range()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QFETCH(int, rows);
    QVERIFY(addReturn(QString(), u"32600001"_s, QString()));
    auto *s = search(from, to);
    // An empty expected message stands for no message at all; the count is tested first because
    // last() must not be called on an empty list.
    QCOMPARE(f.messages().count() ? f.messages().last().text : QString(), message);
    QCOMPARE(s->grd->RecordCount(), rows);
}

// Each row gives the state addReturn stores, the cells typed before one save, and what the
// database must hold afterwards. A refused save must leave the progress row and all three scans as
// they were.
void tst_TfTE5017::rowTransitions_data()
{
    QTest::addColumn<QString>("pickup"); // as stored on both rows
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("field"); // the cells typed into, in order
    // Values for those cells, paired by position and split at commas, so a value cannot contain
    // one. An empty text clears the cell.
    QTest::addColumn<QString>("typed");
    // Also decides the expected outcome: empty means the save went through and the grid is back in
    // smBrowse, a text means it was refused and the grid is still in smEdit.
    QTest::addColumn<QString>("message");
    // After the save: L222 GIPDAT|GIPDAE|GIPSAB|MIGGBN|MIGDAT|REMAR2 ("today":
    // the server's date), and the scans 1 to 3 ('11', '12', '11') as JNGDAT/POSTSA.
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("scans");
    // The six stored columns of a return with an employee but no pickup or reason: empty GIPDAT,
    // agency, employee, empty MIGGBN, empty MIGDAT, remark.
    const QString untouched = u"|22600006|32600001|||이전"_s;
    const QString scans = u"20250111/32600001 20250111/32600001 20250112/32600001"_s;
    QTest::newRow("a new pickup: GIPDAT, the asked agency, GIPSAB, REMAR2; no scan moves")
        << QString() << u"32600001"_s << QString() << u"GIPDAT"_s << u"20261215"_s << QString()
        << u"20261215|22600006|32600001|||이전"_s << scans;
    // Only POSTSA of scan 3 changes. Its date stays 20250112 although the pickup typed is
    // 20261215, because no earlier pickup was stored; a stored pickup that changes does move the
    // scan's date, as the row from 20261201 to 20261215 shows.
    QTest::newRow("a new pickup by another employee: the latest pickup scan takes the employee")
        << QString() << u"32600001"_s << QString() << u"GIPSAB,GIPDAT"_s << u"32600002,20261215"_s
        << QString() << u"20261215|22600006|32600002|||이전"_s
        << u"20250111/32600001 20250111/32600001 20250112/32600002"_s;
    // With no pickup date the change of employee lands on scan 2, the '12' one, and both '11'
    // scans keep theirs.
    QTest::newRow("another employee without pickup: the dispatch scan takes the employee")
        << QString() << u"32600001"_s << QString() << u"GIPSAB"_s << u"32600002"_s << QString()
        << u"|22600006|32600002|||이전"_s << u"20250111/32600001 20250111/32600002 20250112/32600001"_s;
    QTest::newRow("a changed pickup date moves the latest pickup scan")
        << u"20261201"_s << u"32600001"_s << QString() << u"GIPDAT"_s << u"20261215"_s << QString()
        << u"20261215|22600006|32600001|||이전"_s
        << u"20250111/32600001 20250111/32600001 20261215/32600001"_s;
    QTest::newRow("a remark alone keeps the pickup, its agency and the scans")
        << u"20261201"_s << u"32600001"_s << QString() << u"REMAR2"_s << u"메모"_s << QString()
        << u"20261201|22600006|32600001|||메모"_s << scans;
    QTest::newRow("clearing the pickup date is refused")
        << u"20261201"_s << u"32600001"_s << QString() << u"GIPDAT"_s << QString()
        << u"집하완료 처리건은 삭제할 수 없습니다."_s << u"20261201|22600006|32600001|||이전"_s << scans;
    QTest::newRow("a new pickup without employee is refused")
        << QString() << QString() << QString() << u"GIPDAT"_s << u"20261215"_s << kNoStaff
        << u"|22600006||||이전"_s << scans;
    // 20261031 is refused where other rows save 20261215, so this row depends on the closing date
    // in the demo data lying between the two.
    QTest::newRow("a pickup in the closed month is refused")
        << QString() << u"32600001"_s << QString() << u"GIPDAT"_s << u"20261031"_s
        << u"마감일자 이전으로는 작업하실 수 없습니다.."_s << untouched << scans;
    QTest::newRow("a reason without date is stamped today")
        << QString() << u"32600001"_s << QString() << u"MIGGBN"_s << u"01"_s << QString()
        << u"|22600006|32600001|01|today|이전"_s << scans;
    // The MIGDAT 20261201 expected here is the one addReturn stores with a reason, not a date
    // stamped by the save.
    QTest::newRow("clearing a reason is refused")
        << QString() << u"32600001"_s << u"02"_s << u"MIGGBN"_s << QString()
        << u"미집하 처리건은 삭제할 수 없습니다."_s << u"|22600006|32600001|02|20261201|이전"_s << scans;
    QTest::newRow("a changed reason without employee is refused")
        << QString() << QString() << u"02"_s << u"MIGGBN"_s << u"03"_s << kNoStaff
        << u"|22600006||02|20261201|이전"_s << scans;
}

void tst_TfTE5017::rowTransitions()
{
    QFETCH(QString, pickup);
    QFETCH(QString, staff);
    QFETCH(QString, reason);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, progress);
    QFETCH(QString, scans);
    QVERIFY(addReturn(pickup, staff, reason));
    auto *s = search();
    QCOMPARE(s->grd->RecordCount(), 1);
    // The number 32600001 also belongs to another name under 22600007. Seeing this name in a
    // single record means the lookup matched the agency as well as the number.
    QCOMPARE(shown(s, u"KORNME"_s), staff.isEmpty() ? QString() : u"오준호"_s);
    // Drops whatever the search reported, so the message compared below comes from the typing or
    // the save.
    f.messages().clear();
    const QStringList fields = field.split(u',');
    const QStringList texts = typed.split(u',');
    for (int i = 0; i < fields.size(); ++i)
        typeInField(s->grd, fields.at(i), 1, texts.value(i));
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(f.messages().count() ? f.messages().last().text : QString(), message);
    // CONCAT gives NULL as soon as one argument is NULL, so these comparisons also require that
    // unset columns hold empty strings.
    QCOMPARE(stored(u"SELECT CONCAT(GIPDAT, '|', GIPDAE, '|', GIPSAB, '|', MIGGBN, '|', MIGDAT, '|', REMAR2) "
                    u"FROM L222 WHERE DUNCDE = %s"_s),
             QString(progress).replace(u"today"_s,
                                       TestDatabase::scalar(u"SELECT DATE_FORMAT(NOW(), '%Y%m%d')"_s)));
    // Sorted by DUNSLN, so the position in the text is the scan number and a move on the wrong
    // scan shows.
    QCOMPARE(
        stored(u"SELECT GROUP_CONCAT(CONCAT(JNGDAT, '/', POSTSA) ORDER BY DUNSLN SEPARATOR ' ') FROM L117 "
               u"WHERE DUNCDE = %s"_s),
        scans);
    QCOMPARE(s->grd->GetCurStateMode(), message.isEmpty() ? smBrowse : smEdit);
    // The waybill row keeps the pickup its progress row has, with the pickup agency.
    QCOMPARE(stored(u"SELECT GIPDAT FROM L111 WHERE DUNCDE = %s"_s),
             stored(u"SELECT GIPDAT FROM L222 WHERE DUNCDE = %s"_s));
    // Checked only where this save brought the first pickup. addReturn leaves GIPSAB and INNEND
    // out of its L111 insert, so the values found here were written by the save.
    if (pickup.isEmpty() && !stored(u"SELECT GIPDAT FROM L111 WHERE DUNCDE = %s"_s).isEmpty())
        QCOMPARE(stored(u"SELECT CONCAT(GIPSAB, '|', INNEND) FROM L111 WHERE DUNCDE = %s"_s),
                 u"22600006|Y"_s);
}

// Edits are written as field=value and separated by commas. The first save sets up stored values,
// the second changes a single field and must leave the others alone.
void tst_TfTE5017::editAgainKeepsEveryStoredValue_data()
{
    QTest::addColumn<QString>("staff");  // the progress row's pickup employee; empty: only the dispatch one
    QTest::addColumn<QString>("first");  // field=value,... typed and saved first
    QTest::addColumn<QString>("second"); // field=value of the later edit
    QTest::addColumn<bool>("twice");     // F4 pressed twice before the first save is handled
    QTest::newRow("a pickup, then its remark")
        << u"32600001"_s << u"GIPDAT=20261215"_s << u"REMAR2=문앞"_s << false;
    QTest::newRow("a reason for no pickup, then the remark")
        << u"32600001"_s << u"MIGGBN=01"_s << u"REMAR2=\"재방문\" 예정"_s << false;
    // There is no pickup date in this row, so the scan that may change its POSTSA is number 2, the
    // '12' one.
    QTest::newRow("another employee, then the remark")
        << u"32600001"_s << u"GIPSAB=32600002"_s << u"REMAR2=메모"_s << false;
    // GIPSAB is empty here and the grid shows GICSAB in its place. Saving a remark must not copy
    // that shown employee into GIPSAB; the column is not among those allowed, so the sweep would
    // report it.
    QTest::newRow("a remark under the dispatch employee, then another remark")
        << QString() << u"REMAR2=메모"_s << u"REMAR2=다시"_s << false;
    QTest::newRow("each save pressed twice")
        << u"32600001"_s << u"GIPSAB=32600002"_s << u"REMAR2=메모"_s << true;
}

// Two checks work together: the sweep compares tables with their picture from before the first
// save, and changedColumns compares the two rows of this return between the first save and the
// second.
void tst_TfTE5017::editAgainKeepsEveryStoredValue()
{
    QFETCH(QString, staff);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, twice);
    QVERIFY(addReturn(QString(), staff, QString()));
    // addReturn does not set GICSAB, and the search is expected to show it when GIPSAB is empty.
    QVERIFY(
        TestDatabase::exec(sqlFormat(u"UPDATE L222 SET GICSAB = '32600001' WHERE DUNCDE = %s"_s, {kNumber})));
    // Cuts each edit at its first equals sign, so a value may itself contain one. The grid must be
    // back in smBrowse after the save, also when the command was pressed twice.
    const auto typeAndSave = [this, twice](TfTE5017 *s, const QString &edits) {
        for (const QString &edit : edits.split(u','))
            typeInField(s->grd, edit.section(u'=', 0, 0), 1, edit.section(u'=', 1));
        QVERIFY(twice ? pressCommandTwice(s, SaveB) : pressCommand(s, SaveB));
        QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
    };
    const QString waybillSql = sqlFormat(u"SELECT * FROM L111 WHERE DUNCDE = %s"_s, {kNumber});
    const QString progressSql = sqlFormat(u"SELECT * FROM L222 WHERE DUNCDE = %s"_s, {kNumber});
    // What the saves may write: the fields typed, with a pickup or its reason the employee
    // shown and the agency, and the entry time; every table pictured before the first save.
    QStringList written{u"MIGDTM"_s};
    for (const QString &edit : first.split(u','))
        written << edit.section(u'=', 0, 0);
    // Saving a pickup or a reason may write these companion columns as well. A first edit of only
    // the employee or the remark gets no such allowance, so a write to GIPDAE, for example, counts
    // as a difference there.
    if (first.contains(u"GIPDAT="_s) || first.contains(u"MIGGBN="_s))
        written << u"GIPSAB"_s << u"GIPDAE"_s << u"MIGDAT"_s << u"INNEND"_s;
    auto *s = search();
    const writesweep::Picture before = writesweep::picture();
    writesweep::Allowed allowed;
    writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, kNumber}}, written);
    writesweep::allowRows(allowed, before, u"L222"_s, {{u"DUNCDE"_s, kNumber}}, written);
    // The latest pickup scan follows a new pickup employee.
    if (first.contains(u"GIPSAB="_s))
        writesweep::allowRows(allowed, before, u"L117"_s, {{u"DUNCDE"_s, kNumber}, {u"DUNSLN"_s, u"2"_s}},
                              {u"POSTSA"_s});
    const auto alsoWrote = [&](const QString &saved) {
        const QStringList lines = writesweep::differences(before, writesweep::picture(), allowed);
        QVERIFY2(lines.isEmpty(), qPrintable(u"saving "_s + saved + u" also wrote\n"_s + lines.join(u'\n')));
    };
    typeAndSave(s, first);
    // Read between the two saves, as the baseline for the second one; read any later, they would
    // already contain its changes.
    const QHash<QString, QString> waybill = TestDatabase::row(waybillSql);
    const QHash<QString, QString> progress = TestDatabase::row(progressSql);
    alsoWrote(first);

    // A new search shows what the progress row stores.
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    for (const QString &field : {u"GIPDAT"_s, u"MIGGBN"_s, u"MIGDAT"_s, u"REMAR2"_s})
        QCOMPARE(shown(s, field), progress.value(field));
    // The employee shown is GIPSAB, or GICSAB when GIPSAB is empty.
    QCOMPARE(shown(s, u"GIPSAB"_s), progress.value(u"GIPSAB"_s).isEmpty() ? progress.value(u"GICSAB"_s)
                                                                          : progress.value(u"GIPSAB"_s));

    // The grid was loaded afresh by the search above, so a column that the search loads wrongly
    // and the save writes back would turn up as a second changed column.
    typeAndSave(s, second);
    const QString edited = second.section(u'=', 0, 0);
    QCOMPARE(TestDatabase::changedColumns(progress, TestDatabase::row(progressSql)), QStringList{edited});
    QCOMPARE(TestDatabase::changedColumns(waybill, TestDatabase::row(waybillSql)), QStringList());
    // The picture still dates from before the first save, so the field of the second edit is added
    // to the columns already allowed instead of replacing them.
    writesweep::allowRows(allowed, before, u"L222"_s, {{u"DUNCDE"_s, kNumber}}, {edited});
    alsoWrote(first + u", then "_s + second);
}

// Connects two screens through the database alone: the pickup saved on the first must be counted
// by the search on the second.
void tst_TfTE5017::pickupReachesTheReturnRates()
{
    // Picked up on the screen, the return counts as picked up where the rate screen reads it.
    QVERIFY(addReturn(QString(), u"32600001"_s, QString()));
    auto *s = search();
    typeInField(s->grd, u"GIPDAT"_s, 1, u"20261215"_s);
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
    // No longer one of the returns not picked up.
    s->rg1->button(1)->click();
    s->FRMDAT_SA->setFocus();
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 0);
    f.closeScreens();
    auto *r = f.open<TfLI3003>();
    // The rate screen is asked for 20250105, the ADDDAT of the waybill, not for 20250110, the
    // request date this screen searches by.
    r->FRMDAT_SA->setText(u"20250105"_s);
    r->TOODAT_SA->setText(u"20250105"_s);
    r->FRMDAT_SA->setFocus();
    QVERIFY(pressCommand(r, FindB));
    const int record = recordWith(r, u"YEADAT"_s, u"2025-01-05"_s);
    QVERIFY(record >= 0);
    // Exact counts, so they hold only while no other return falls into this record: one picked up,
    // none outstanding.
    QCOMPARE(cell(r, record, u"GIPCNT"_s), u"1"_s);
    QCOMPARE(cell(r, record, u"YEAMII"_s), u"0"_s);
}

// Nothing is saved here; the grid itself must empty the date. The date is checked before the
// employee is cleared, so the empty cell at the end cannot come from typing that never arrived.
void tst_TfTE5017::emptiedEmployeeEmptiesTheDate()
{
    QVERIFY(addReturn(QString(), u"32600001"_s, QString()));
    auto *s = search();
    typeInField(s->grd, u"GIPDAT"_s, 1, u"20261215"_s);
    QCOMPARE(shown(s, u"GIPDAT"_s), u"20261215"_s);
    typeInField(s->grd, u"GIPSAB"_s, 1, QString());
    QCOMPARE(shown(s, u"GIPDAT"_s), QString());
}

// Starts from a stored pickup, so that the new date and the new employee both move scan 3 before
// the progress row is written.
void tst_TfTE5017::failedProgressWriteLeavesTheScans()
{
    QVERIFY(addReturn(u"20261201"_s, u"32600001"_s, QString()));
    auto *s = search();
    typeInField(s->grd, u"GIPSAB"_s, 1, u"32600002"_s);
    typeInField(s->grd, u"GIPDAT"_s, 1, u"20261215"_s);
    {
        // The fault is confined to this block. The second F4 must come after the closing brace,
        // since that save is expected to succeed.
        FailedUpdate fault(u"L222"_s, kNumber);
        QVERIFY(fault.ok());
        pressKey(Qt::Key_F4);
    }
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    // Both scan moves ran before the progress row failed; both were taken back.
    QCOMPARE(stored(u"SELECT CONCAT(JNGDAT, '/', POSTSA) FROM L117 WHERE DUNCDE = %s AND DUNSLN = 3"_s),
             u"20250112/32600001"_s);
    QCOMPARE(s->grd->GetCurStateMode(), smEdit);
    // The grid stayed in smEdit with the typed values, so the same key saves them without typing
    // again, and this time scan and progress row both change.
    pressKey(Qt::Key_F4);
    QCOMPARE(stored(u"SELECT CONCAT(JNGDAT, '/', POSTSA) FROM L117 WHERE DUNCDE = %s AND DUNSLN = 3"_s),
             u"20261215/32600002"_s);
    QCOMPARE(stored(u"SELECT GIPSAB FROM L222 WHERE DUNCDE = %s"_s), u"32600002"_s);
}

void tst_TfTE5017::openedPrefilled_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("shown, then filled") << true;
    QTest::newRow("filled before its first show") << false;
}

// Fills the screen through openPrefilled either after or before it is shown; both orders must end
// with the caller's values and a list.
void tst_TfTE5017::openedPrefilled()
{
    QFETCH(bool, shownFirst);
    QVERIFY(addReturn(QString(), u"32600001"_s, QString()));
    // Created by its class name and called through the meta-object. A changed name or parameter
    // list of openPrefilled therefore still compiles and only fails here, when invokeMethod
    // returns false.
    QWidget *w = framework::formclasses::create(u"TfTE5017"_s);
    QVERIFY(w);
    if (shownFirst)
        framework::mainForm()->openScreen(w);
    QVERIFY(QMetaObject::invokeMethod(w, "openPrefilled", Q_ARG(QString, u"20250105"_s),
                                      Q_ARG(QString, u"20250115"_s), Q_ARG(QString, u"22600006"_s),
                                      Q_ARG(QString, u"강남대리점"_s), Q_ARG(int, 1)));
    if (!shownFirst)
        framework::mainForm()->openScreen(w);
    auto *s = qobject_cast<TfTE5017 *>(w);
    // The show did not put the start state over what the caller wrote.
    QCOMPARE(s->FRMDAT_SA->valueText(), u"20250105"_s);
    QCOMPARE(s->TOODAT_SA->valueText(), u"20250115"_s);
    QCOMPARE(s->DAESAB_SA->text(), u"22600006"_s);
    QCOMPARE(s->DAESABDSC_SA->text(), u"강남대리점"_s);
    QCOMPARE(s->rg1->checkedId(), 1);
    // No search command is pressed in this test, so the record must come from opening the screen.
    // It qualifies because 20250110 lies within the range and the return has no pickup, which is
    // what button 1 selects.
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(shown(s, u"KORNME"_s), u"오준호"_s);
}

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included after it.
QTEST_MAIN(tst_TfTE5017)
#include "tst_tfte5017.moc"
