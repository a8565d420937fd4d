// Freight information correction on the demo rows and rows of its own: the
// clean-ups of a saved row, the closing month by department, the linked
// waybill's takeover, a renumbered waybill with every row that belongs to it,
// a second edit that keeps every stored value, the delete rights and a failure
// in the middle of each save or delete leaving nothing changed.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/secondprogram.h"
#include "tests/support/testdatabase.h"
#include "tests/support/writesweep.h"
#include "tests/support/zipsearchdriver.h"
#include "tests/waybills/companions.h"
#include "tracking/pagedlistbar.h"
#include "waybills/tfle5127.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The field text is pasted into the SELECT as it stands, so a caller may pass an expression as
// well as a column: stored(n, "CONCAT_WS('/', MEMNME, GIPDAT)") reads two columns at once. Nothing
// is escaped, so neither argument may carry a stray quote.
QString stored(const QString &number, const QString &field)
{
    return TestDatabase::scalar(u"SELECT "_s + field + u" FROM L111 WHERE DUNCDE = '"_s + number + u"'"_s);
}

// The result stays text, which is why callers compare it with u"0"_s or u"2"_s and not with a
// number. It works on a table only if that table has a DUNCDE column.
QString count(const QString &table, const QString &number)
{
    return TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE DUNCDE = '"_s + number +
                                u"'"_s);
}

// A waybill of 한빛상사 received on 2026-12-01 with a progress row on two dates.
// extra: further statements, separated by ";".
bool waybill(const QString &number, const QString &extra = {})
{
    // The extras run last, so they can update the rows that the two fixed inserts have just made,
    // as defaultCreditAmount() does with WIPGBN and ITMAMT.
    const QStringList extras = TestDatabase::splitStatements(extra);
    // The && chain stops at the first statement that fails, and the test's QVERIFY then reports
    // it. Several expectations hang on these values: OWNAD2 begins with a blank, so that OWNAD1
    // and OWNAD2 joined without a separator read "서울 중구 3층"; and the second progress row has a
    // date other than the receipt date, which deleteRights() needs.
    return TestDatabase::exec(
               u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, MEMNME, OWNAD1, OWNAD2, ITMOPT, "
               u"ENTTME, ORDQTY) VALUES ('20261201', '"_s +
               number +
               u"', 'PX00001', 998, 1, '김수취', '서울 중구', ' 3층', '원래옵션', '20261201 10:00:00', 1)"_s) &&
           TestDatabase::exec(u"INSERT INTO L222 (ADDDAT, DUNCDE) VALUES ('20261201', '"_s + number +
                              u"'), ('20261202', '"_s + number + u"')"_s) &&
           std::all_of(extras.cbegin(), extras.cend(),
                       [](const QString &sql) { return TestDatabase::exec(sql); });
}

// The second program's part: the waybill searched in the freight correction, one
// field of its row typed, saved; 0 when saved without a message.
int correctWaybill()
{
    // Runs as a process of its own, so it needs its own fixture and can't reach the state of the
    // test that started it. What to edit comes in through the environment variables DUNCDE, FIELD
    // and VALUE. The numbers 10 to 13 tell at which step it stopped.
    ScreenFixture f;
    if (!f.setUp())
        return 10;
    // Department 601, the same one openOn() uses by default, set before the screen is opened.
    gDPTCDE = u"601"_s;
    auto *s = f.open<TfLE5127>();
    s->pc->setCurrentIndex(1);
    s->DUNCDE_SA->setText(qEnvironmentVariable("DUNCDE"));
    s->DUNCDE_SA->setFocus();
    // The record count is looked at only once the search has been pressed. Exactly one row must be
    // listed, because the typing below goes to row 1 without checking which waybill that is.
    if (!pressCommand(s, FindB) || s->grd->RecordCount() != 1)
        return 11;
    typeInField(s->grd, qEnvironmentVariable("FIELD"), 1, qEnvironmentVariable("VALUE"));
    if (!pressCommand(s, SaveB))
        return 12;
    // A refused save also shows up as a message, so 13 covers a refusal as well as an error.
    // twoProgramsOnOneWaybill() needs 0 here, since its own edit is to come second.
    return f.messages().count() == 0 ? 0 : 13;
}

} // namespace

// Runs its tests on one database that is set up once, and cleanup() deletes no rows. Tests
// therefore keep apart by waybill number: 3800000001xx for the clean-ups, 3800000002xx for the
// closing month, 3800000007xx for the delete rights, 3810000001xx for the paged search, and so on.
// A new test needs numbers that no other test uses, and an open date range such as the one in
// searchesAndPages() will also find the rows left by tests before it.
class tst_TfLE5127 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // A member and not a local, so the address that zipUnderTheCell() puts into gFIXIP2 still has
    // its server after that test returns; cleanup() doesn't set gFIXIP2 back.
    FakeHttpService zipService;
    // The department in force after the set-up. openOn() and some tests overwrite the global
    // gDPTCDE, and cleanup() restores it from here.
    QString m_department;

    // Opens a new correction screen and searches one waybill by number. The department is set
    // first, so the screen is built and searched under the rights being tested. A search that
    // can't be pressed only gives a warning and the screen is returned all the same; the caller's
    // own checks on the grid then fail. Two calls for one number give two separate windows, which
    // twoWindowsOnOneWaybill() uses.
    TfLE5127 *openOn(const QString &number, const QString &department = u"601"_s)
    {
        gDPTCDE = department;
        auto *s = f.open<TfLE5127>();
        s->pc->setCurrentIndex(1);
        s->DUNCDE_SA->setText(number);
        s->DUNCDE_SA->setFocus();
        if (!pressCommand(s, FindB))
            qWarning("the search was not offered");
        return s;
    }

    // Gives the column as GetCellOfTextArray() and focusCell() count it. getGridColAttr() takes
    // one more and CurrentDataCol() gives one more, hence the + 1 and - 1 in the tests. Rows
    // differ too: the first row is 1 for typeInField() and focusCell() but 0 for
    // GetCellOfTextArray().
    static int col(TfLE5127 *s, const QString &field) { return s->grd->FindCi(field); }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // Read after setUp() has succeeded and before a test has chosen a department of its own.
        m_department = gDPTCDE;
    }
    void cleanup()
    {
        // Qt Test calls this after each data row, also after a failed one, so a test may return
        // early at any point. Escape goes first, while the screen still has the focus; the
        // messages are cleared after the screens are closed, so that one raised by the closing
        // doesn't count in the next test.
        pressKey(Qt::Key_Escape);
        f.closeScreens();
        f.messages().clear();
        gDPTCDE = m_department;
    }

    void cleanUps_data()
    {
        // The first three columns are typed into the grid, the last three are what the database
        // must hold afterwards.
        QTest::addColumn<QString>("telephone");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("storedTelephone");
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("storedQuantity");
        // The outer blanks are dropped, while "/" and "." each turn into "-". A quantity of 0 is
        // stored as 1, and without an employee the INNEND mark stays empty.
        QTest::newRow("slash and dot, no employee, no quantity")
            << u" 010/1234.5678 "_s << QString() << u"0"_s << u"010-1234-5678"_s << QString() << u"1"_s;
        // A blank inside the telephone number becomes a hyphen, unlike the outer blanks of the row
        // before. Typing an employee is what sets INNEND to "Y"; the pickup date is typed in the
        // other rows too and doesn't do it.
        QTest::newRow("colon and blank, employee, three")
            << u"010:1234 5678"_s << u"22600006"_s << u"3"_s << u"010-1234-5678"_s << u"Y"_s << u"3"_s;
        QTest::newRow("comma") << u"02,555,0101"_s << QString() << u"2"_s << u"02-555-0101"_s << QString()
                               << u"2"_s;
    }
    void cleanUps()
    {
        QFETCH(QString, telephone);
        QFETCH(QString, employee);
        QFETCH(QString, quantity);
        QFETCH(QString, storedTelephone);
        QFETCH(QString, registered);
        QFETCH(QString, storedQuantity);
        // Static, because the function is called anew for each data row while the waybills of the
        // earlier rows are still stored. The number is padded to two digits: 380000000101, then
        // 380000000102, then 380000000103.
        static int serial = 0;
        const QString number = u"3800000001%1"_s.arg(++serial, 2, 10, QChar(u'0'));
        QVERIFY(waybill(number));
        auto *s = openOn(number);
        QCOMPARE(s->grd->RecordCount(), 1);
        // Typing goes through the grid's cell editor, so clean-ups done on leaving a cell and
        // those done on saving are both covered; the checks below look only at the stored result.
        typeInField(s->grd, u"OWNTEL"_s, 1, telephone);
        // With no employee the cell isn't entered at all, so the row is saved with GIPSAB
        // untouched.
        if (!employee.isEmpty())
            typeInField(s->grd, u"GIPSAB"_s, 1, employee);
        typeInField(s->grd, u"ORDQTY"_s, 1, quantity);
        typeInField(s->grd, u"GIPDAT"_s, 1, u"20261203"_s);
        // Saves by the function key; other tests use pressCommand() with SaveB.
        pressKey(Qt::Key_F4);
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QCOMPARE(stored(number, u"OWNTEL"_s), storedTelephone);
        QCOMPARE(stored(number, u"INNEND"_s), registered);
        QCOMPARE(stored(number, u"ORDQTY"_s), storedQuantity);
        // OWNADD wasn't set by waybill(). The save builds it from OWNAD1 "서울 중구" and OWNAD2 " 3층",
        // the blank between them being the one OWNAD2 begins with.
        QCOMPARE(stored(number, u"OWNADD"_s), u"서울 중구 3층"_s);
        QCOMPARE(stored(number, u"ITMOPT"_s), u"원래옵션"_s); // outside the grid, kept
        // Every progress row of the number takes the pickup.
        QCOMPARE(TestDatabase::scalar(
                     u"SELECT GROUP_CONCAT(CONCAT(GIPDAT, ':', GIPSAB) ORDER BY ADDDAT) FROM L222 "
                     u"WHERE DUNCDE = '"_s +
                     number + u"'"_s),
                 u"20261203:%1,20261203:%1"_s.arg(employee));
    }

    void closingMonthByDepartment_data()
    {
        // The pickup date decides, not the receipt date: the waybill is received on 2026-12-01 in
        // each case.
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("pickup");
        QTest::addColumn<bool>("saved");
        // The demo's closed month is 2026-10.
        QTest::newRow("agency, closed month") << u"601"_s << u"20261015"_s << false;
        // September lies before the closed month and still is accepted, so the check is for the
        // closed month itself and not for everything up to it.
        QTest::newRow("agency, an earlier month") << u"601"_s << u"20260915"_s << true;
        QTest::newRow("agency, an open month") << u"601"_s << u"20261115"_s << true;
        // The same date that an agency is refused; department 103 is exempt.
        QTest::newRow("103, closed month") << u"103"_s << u"20261015"_s << true;
    }
    void closingMonthByDepartment()
    {
        QFETCH(QString, department);
        QFETCH(QString, pickup);
        QFETCH(bool, saved);
        static int serial = 0;
        const QString number = u"3800000002%1"_s.arg(++serial, 2, 10, QChar(u'0'));
        QVERIFY(waybill(number));
        auto *s = openOn(number, department);
        typeInField(s->grd, u"GIPDAT"_s, 1, pickup);
        pressKey(Qt::Key_F4);
        // A refused save must leave GIPDAT as waybill() left it. A null QString equals an empty
        // one, so QString() matches an empty column.
        QCOMPARE(stored(number, u"GIPDAT"_s), saved ? pickup : QString());
        if (!saved) {
            QCOMPARE(f.messages().last().text, u"마감된 자료는 입력/수정을하실 수 없습니다."_s);
            // After the refusal the cursor stands on CHNCDE, not on the pickup date that caused
            // it.
            QCOMPARE(s->grd->CurrentDataCol() - 1, col(s, u"CHNCDE"_s));
        }
    }

    void linkedWaybillIsTakenOver()
    {
        // The L110 row is there so that the takeover has a BAEDAT to fill in; waybill() itself
        // makes none.
        QVERIFY(waybill(u"380000000301"_s, u"INSERT INTO L110 (DUNCDE) VALUES ('380000000301')"_s));
        // The waybill to be linked, received a day earlier. It has a row in L111 but no progress
        // rows of its own.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ('20261130', '380000000302', '미등록')"_s));
        // Two history rows with different days, codes and employees. The pickup expected below is
        // that of the first, 20261128 by 22600006, so a takeover that simply used the latest row
        // would fail.
        QVERIFY(TestDatabase::exec(u"INSERT INTO L115 (DUNCDE, HISDAT, HISGBN, SABUNN) VALUES "
                                   u"('380000000302', '20261128', '05', '22600006'), "
                                   u"('380000000302', '20261129', '17', '22600003')"_s));
        auto *s = openOn(u"380000000301"_s);
        // Only the linked number is typed. Pickup date, employee and the INNEND mark have to come
        // from the linked waybill's history during the save.
        typeInField(s->grd, u"CHNCDE"_s, 1, u"380000000302"_s);
        pressKey(Qt::Key_F4);
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QCOMPARE(stored(u"380000000301"_s, u"CONCAT_WS('/', GIPDAT, GIPSAB, INNEND, CHNCDE)"_s),
                 u"20261128/22600006/Y/380000000302"_s);
        // The agency's name is expected in the grid straight after the save, without another
        // search.
        QCOMPARE(s->grd->GetCellOfTextArray(col(s, u"GIPSABDSC"_s), 0).toString(), u"강남대리점"_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT BAEDAT FROM L110 WHERE DUNCDE = '380000000301'"_s),
                 u"20261128"_s);
        // The history moves and isn't copied: both rows are now found under the first number and
        // none under the second, whose L111 row is gone as well.
        QCOMPARE(count(u"L115"_s, u"380000000301"_s), u"2"_s);
        QCOMPARE(count(u"L115"_s, u"380000000302"_s), u"0"_s);
        QCOMPARE(count(u"L111"_s, u"380000000302"_s), u"0"_s);
        // Both progress rows of the first waybill carry the pickup that was taken over, whatever
        // their own date.
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '380000000301' AND GIPDAT = "
                                      u"'20261128' AND GIPSAB = '22600006'"_s),
                 u"2"_s);
    }

    void failedSaveChangesNothing()
    {
        QVERIFY(waybill(u"380000000401"_s));
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ('20261130', '380000000402', '미등록')"_s));
        // One history row, enough for the save to have a pickup to take over and rows to move
        // before it fails.
        QVERIFY(TestDatabase::exec(u"INSERT INTO L115 (DUNCDE, HISDAT, HISGBN, SABUNN) VALUES "
                                   u"('380000000402', '20261128', '05', '22600006')"_s));
        // The progress update, the last statement of the save, fails.
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L222_FAIL BEFORE UPDATE ON L222 FOR EACH ROW "
                                   u"IF NEW.DUNCDE = '380000000401' THEN SIGNAL SQLSTATE '45000' "
                                   u"SET MESSAGE_TEXT = 'no'; END IF"_s));
        // The guard drops the trigger on whatever way the test ends, including the early return of
        // a failed QCOMPARE. It is created after the trigger, so a trigger that couldn't be made
        // isn't dropped.
        const auto dropped = qScopeGuard([] { TestDatabase::exec(u"DROP TRIGGER L222_FAIL"_s); });
        auto *s = openOn(u"380000000401"_s);
        // The link makes the save write to several tables and the new name changes the waybill
        // itself, so a partial rollback would show in one of the checks below.
        typeInField(s->grd, u"CHNCDE"_s, 1, u"380000000402"_s);
        typeInField(s->grd, u"MEMNME"_s, 1, u"바뀐이름"_s);
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
        // CONCAT_WS leaves out NULL values but keeps empty ones, so the three slashes show that
        // GIPDAT, CHNCDE and INNEND are still there as empty texts. A NULL among them would make
        // the text one slash shorter.
        QCOMPARE(stored(u"380000000401"_s, u"CONCAT_WS('/', MEMNME, GIPDAT, CHNCDE, INNEND)"_s),
                 u"김수취///"_s);
        // The linked waybill must still own its history row and its L111 row, both of which a
        // successful save would have taken away.
        QCOMPARE(count(u"L115"_s, u"380000000402"_s), u"1"_s);
        QCOMPARE(count(u"L111"_s, u"380000000402"_s), u"1"_s);
        QVERIFY(s->grd->GetCurStateMode() != smBrowse); // the row stays to be corrected
    }

    void renumberedWaybillKeepsItsRow()
    {
        // Every row of it in every table that holds them by its number, and the prior's link.
        QVERIFY(waybill(u"380000000501"_s, u"INSERT INTO L111 (ADDDAT, DUNCDE, NEWCDE) VALUES ('20261120', "
                                           u"'380000000509', '380000000501')"_s));
        // Adds rows under the old number, marked with a text of their own so that they can be
        // recognised after the move.
        QVERIFY(companions::add(u"20261201"_s, u"380000000501"_s, u"옮길행"_s));
        // Pictured before the renumbering; afterwards the rows of the old number can't be read any
        // more.
        const QMap<QString, QString> rows = companions::of(u"380000000501"_s);
        auto *s = openOn(u"380000000501"_s, u"103"_s);
        // The right to change the number comes from the department: 103 may type into DUNCDE,
        // while the end of the test finds it read-only for 601.
        QVERIFY(!s->grd->getGridColAttr(col(s, u"DUNCDE"_s) + 1)->ReadOnly);
        typeInField(s->grd, u"DUNCDE"_s, 1, u"380000000502"_s);
        QVERIFY(pressCommand(s, SaveB));
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QCOMPARE(count(u"L111"_s, u"380000000501"_s), u"0"_s);
        // None of these columns was typed, so they show that the row was renumbered in place or
        // carried over whole, and not inserted again from the grid's fields alone.
        QCOMPARE(stored(u"380000000502"_s, u"CONCAT_WS('/', ADDDAT, ITMOPT, ENTTME, ADMCHH)"_s),
                 u"20261201/원래옵션/20261201 10:00:00/998"_s);
        // The old number's rows as they were, against the new number's rows as they are. An empty
        // list means that nothing was lost, added or altered on the way.
        QStringList moved = companions::differences(rows, companions::of(u"380000000502"_s));
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));
        // The same comparison turned round: the old number must now have as little as a number
        // that never had any rows.
        const QStringList left =
            companions::differences(companions::none(), companions::of(u"380000000501"_s));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        // The earlier waybill 380000000509 pointed to the old number through NEWCDE, and has to
        // follow the change.
        QCOMPARE(stored(u"380000000509"_s, u"NEWCDE"_s), u"380000000502"_s);
        // The next pickup reaches its progress rows under the new number.
        typeInField(s->grd, u"GIPDAT"_s, 1, u"20261205"_s);
        // Saved from the same grid row without a new search, so the row must have taken the new
        // number as its key. If it still held the old one, this update would reach no progress
        // row.
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L222 WHERE DUNCDE = '380000000502' AND GIPDAT = "
                                      u"'20261205'"_s),
                 u"2"_s);
        // Anyone else sees the number read-only.
        f.closeScreens();
        // Opened under the default department 601.
        auto *other = openOn(u"380000000502"_s);
        QVERIFY(other->grd->getGridColAttr(col(other, u"DUNCDE"_s) + 1)->ReadOnly);
    }

    // Another waybill's number typed in: the two are never made one.
    void renumberingOntoATakenNumberIsRefused_data()
    {
        QTest::addColumn<QString>("otherDate"); // the other waybill's receipt date
        // Both cases matter, since a row's date could otherwise let two waybills with the same
        // number exist side by side. The outcome must not depend on it.
        QTest::newRow("another receipt date") << u"20261130"_s;
        QTest::newRow("the same receipt date") << u"20261201"_s;
    }
    void renumberingOntoATakenNumberIsRefused()
    {
        QFETCH(QString, otherDate);
        static int serial = 0;
        // Two numbers are used up per data row: the first run takes ...01 and ...02, the second
        // ...03 and ...04.
        ++serial;
        const QString number = u"3800000011%1"_s.arg(serial * 2 - 1, 2, 10, QChar(u'0'));
        const QString other = u"3800000011%1"_s.arg(serial * 2, 2, 10, QChar(u'0'));
        QVERIFY(waybill(number));
        // This side's rows are marked 이쪽 and the other's 저쪽, so rows that changed owner or were
        // overwritten can be told apart even where the counts stay the same.
        QVERIFY(companions::add(u"20261201"_s, number, u"이쪽"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME) VALUES ('"_s +
                                   otherDate + u"', '"_s + other + u"', 'PX00002', '다른수취')"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L222 (ADDDAT, DUNCDE, REMARK) VALUES ('"_s + otherDate +
                                   u"', '"_s + other + u"', '저쪽')"_s));
        QVERIFY(companions::add(otherDate, other, u"저쪽"_s));
        // One picture over both numbers, so a row that moved from one to the other shows up as a
        // difference too.
        const QMap<QString, QString> before = companions::everything({number, other});
        auto *s = openOn(number, u"103"_s);
        typeInField(s->grd, u"DUNCDE"_s, 1, other);
        // Cleared after the typing, so that the count of exactly one below is about the save
        // alone.
        f.messages().clear();
        // A true result says that the command could be pressed, not that the row was saved; the
        // refusal is read from the message.
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"이미 입력된 데이타가 존재합니다..."_s);
        const QStringList changed = companions::differences(before, companions::everything({number, other}));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
        // The row stays to be corrected, the cursor on the number.
        QVERIFY(s->grd->GetCurStateMode() != smBrowse);
        // Here the cursor goes to the field at fault, ready for another number.
        QCOMPARE(s->grd->CurrentDataCol() - 1, col(s, u"DUNCDE"_s));
    }

    void editAgainKeepsEveryStoredValue_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("first");  // field=value typed and saved first
        QTest::addColumn<QString>("second"); // field=value of the later edit
        QTest::addColumn<bool>("twice");     // F4 pressed twice before the first save is handled
        // The second value contains double quotes, which are stored as another character; the
        // comparison after the second save allows for that.
        QTest::newRow("the receiver, then the delivery memo")
            << u"601"_s << u"MEMNME=김바뀐"_s << u"ADMEMO=\"문 앞\" 두세요"_s << false;
        QTest::newRow("the pickup date, then the receiver")
            << u"601"_s << u"GIPDAT=20261203"_s << u"MEMNME=박수취"_s << false;
        // The new number is outside the range of the starting numbers, which run from 380000000551
        // to 380000000554.
        QTest::newRow("a new number, then the order number")
            << u"103"_s << u"DUNCDE=380000000590"_s << u"ORDCDE=ORD-1"_s << false;
        // A second press must find nothing left to do: no message, and no write beyond what one
        // save may make.
        QTest::newRow("each save pressed twice")
            << u"103"_s << u"DUNCDE=380000000591"_s << u"MEMNME=박수취"_s << true;
    }
    void editAgainKeepsEveryStoredValue()
    {
        QFETCH(QString, department);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, twice);
        // The progress rows name the pickup employee, the waybill its agency.
        static int serial = 0;
        // Counting from 51 keeps clear of 380000000501, 502 and 509, which
        // renumberedWaybillKeepsItsRow() uses.
        const QString start = u"3800000005%1"_s.arg(50 + ++serial);
        // INNEND and OWNADD are set beforehand to what a save works out by itself, so it has no
        // reason to change them and any difference counts as an unwanted write. GIPSAB differs on
        // purpose between the waybill and its progress rows: copying one to the other would show.
        QVERIFY(
            waybill(start, u"UPDATE L111 SET GIPSAB = '22600006', INNEND = 'Y', OWNADD = '서울 중구 3층' "
                           u"WHERE DUNCDE = '%1'; UPDATE L222 SET GIPSAB = '32600001', GIPDAE = '22600006' "
                           u"WHERE DUNCDE = '%1'"_s.arg(start)));
        // The edit is split at its first "=", so a value may contain further ones. A QVERIFY that
        // fails in here returns from the lambda only; the test is marked as failed but goes on
        // with its next line.
        const auto typeAndSave = [this, twice](TfLE5127 *s, const QString &edit) {
            typeInField(s->grd, edit.section(u'=', 0, 0), 1, edit.section(u'=', 1));
            QVERIFY(twice ? pressCommandTwice(s, SaveB) : pressCommand(s, SaveB));
            QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        };
        auto *s = openOn(start, department);
        // Every table pictured before the first save: each save may change the waybill in the fields
        // edited so far and its stamp, and only a pickup the progress rows' pickup agency and employee.
        const writesweep::Picture before = writesweep::picture();
        // The number to search from now on. "DUNCDE=380000000590" gives 380000000590, while
        // "MEMNME=김바뀐" leaves the starting number.
        const QString number = first.startsWith(u"DUNCDE="_s) ? first.section(u'=', 1) : start;
        const QString firstField = first.section(u'=', 0, 0);
        writesweep::Allowed allowed;
        // The permitted rows are named by the starting number even for a renumbering, because
        // alsoWritten() maps the rows back to it before comparing.
        writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, start}}, {u"DATETM"_s, firstField});
        // Progress rows may change only when the pickup date was typed. For the other first edits
        // any write to L222 is reported.
        if (firstField == u"GIPDAT"_s)
            writesweep::allowRows(allowed, before, u"L222"_s, {{u"DUNCDE"_s, start}},
                                  {u"GIPDAT"_s, u"GIPDAE"_s, u"GIPSAB"_s});
        // A renumbering moves the waybill's rows to the new number: they are followed there.
        const auto alsoWritten = [&] {
            return writesweep::differences(
                before, writesweep::renumberedBack(before, writesweep::picture(), start, number), allowed);
        };
        typeAndSave(s, first);
        const QString waybillSql = u"SELECT * FROM L111 WHERE DUNCDE = '"_s + number + u"'"_s;
        // The row as stored after the first save, used to check what the new search shows. It
        // hides the function waybill() for the rest of the test.
        const QHash<QString, QString> waybill = TestDatabase::row(waybillSql);
        QVERIFY(!waybill.isEmpty());
        QStringList wrote = alsoWritten();
        QVERIFY2(wrote.isEmpty(),
                 qPrintable(u"saving "_s + firstField + u" also wrote\n"_s + wrote.join(u'\n')));
        // A new search shows what was stored.
        s->DUNCDE_SA->setText(number);
        s->DUNCDE_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        QCOMPARE(s->grd->GetCellOfTextArray(col(s, firstField), 0).toString(), waybill.value(firstField));
        typeAndSave(s, second);
        const QString secondField = second.section(u'=', 0, 0);
        // A typed double quote is kept as "＂".
        QCOMPARE(TestDatabase::row(waybillSql).value(secondField),
                 second.section(u'=', 1).replace(u'"', u"＂"_s));
        // The second field is added to those already allowed, as the comparison still goes back to
        // the picture taken before the first save.
        writesweep::allowRows(allowed, before, u"L111"_s, {{u"DUNCDE"_s, start}}, {secondField});
        wrote = alsoWritten();
        QVERIFY2(wrote.isEmpty(), qPrintable(u"saving "_s + firstField + u", then "_s + secondField +
                                             u" also wrote\n"_s + wrote.join(u'\n')));
    }

    void twoWindowsOnOneWaybill_data()
    {
        QTest::addColumn<QString>("second"); // field=value typed in the second window, after the first saved
        QTest::addColumn<bool>("refused");
        // The windows may both save as long as they touch different columns, so the check must go
        // by field and not by row.
        QTest::newRow("different fields: both kept") << u"ADMEMO=문 앞"_s << false;
        QTest::newRow("same field: the second refused") << u"MEMNME=박수취"_s << true;
    }
    void twoWindowsOnOneWaybill()
    {
        QFETCH(QString, second);
        QFETCH(bool, refused);
        static int serial = 0;
        // Gives 380000000611 and 380000000612, apart from the 380000000601 and 380000000651 of
        // other tests.
        const QString number = u"3800000006%1"_s.arg(10 + ++serial);
        // OWNADD already holds the joined address, otherwise the first save would fill it in and
        // add a third name to the changed columns.
        QVERIFY(waybill(
            number,
            u"UPDATE L111 SET ADMEMO = '', OWNADD = '서울 중구 3층' WHERE DUNCDE = '%1'"_s.arg(number)));
        const QString waybillSql = u"SELECT * FROM L111 WHERE DUNCDE = '"_s + number + u"'"_s;
        // Folds both progress rows into one value, in date order, so a single comparison at the
        // end covers them.
        const QString progressSql = u"SELECT GROUP_CONCAT(CONCAT_WS('|', ADDDAT, GIPDAT, GIPDAE, GIPSAB) "
                                    u"ORDER BY ADDDAT) AS PROGRESS FROM L222 WHERE DUNCDE = '"_s +
                                    number + u"'"_s;
        const QHash<QString, QString> before = TestDatabase::row(waybillSql);
        const QHash<QString, QString> progress = TestDatabase::row(progressSql);
        // Both windows have to search before either saves: the second then still holds the old
        // receiver when the first has already changed it.
        TfLE5127 *a = openOn(number);
        TfLE5127 *b = openOn(number);
        QCOMPARE(b->grd->RecordCount(), 1);
        // The other window was opened later and has the focus, so a click is needed before keys
        // reach this one.
        QVERIFY(clickInto(a->grd));
        typeInField(a->grd, u"MEMNME"_s, 1, u"김바뀐"_s);
        QVERIFY(pressCommand(a, SaveB));
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QVERIFY(clickInto(b->grd));
        const QString field = second.section(u'=', 0, 0);
        typeInField(b->grd, field, 1, second.section(u'=', 1));
        QVERIFY(pressCommand(b, SaveB));
        const QHash<QString, QString> after = TestDatabase::row(waybillSql);
        // The first window's name must survive in both cases, whether the second save is accepted
        // or refused.
        QCOMPARE(after.value(u"MEMNME"_s), u"김바뀐"_s);
        if (refused) {
            QCOMPARE(f.messages().last().text,
                     u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
            // Only the first save's column differs, so the refused one left nothing behind.
            QCOMPARE(TestDatabase::changedColumns(before, after), QStringList{u"MEMNME"_s});
        } else {
            QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
            QCOMPARE(after.value(field), second.section(u'=', 1));
            // Sorted, so the comparison doesn't depend on the order in which the columns are
            // returned.
            QStringList changed = TestDatabase::changedColumns(before, after);
            changed.sort();
            QCOMPARE(changed, (QStringList{u"ADMEMO"_s, u"MEMNME"_s}));
        }
        // No pickup was typed in either window, so the progress rows must be just as they were.
        QCOMPARE(TestDatabase::row(progressSql), progress);
    }

    void twoProgramsOnOneWaybill_data()
    {
        QTest::addColumn<QString>("other"); // field=value the other program saves meanwhile
        QTest::addColumn<bool>("refused");
        QTest::newRow("different fields: both kept") << u"ADMEMO=경비실"_s << false;
        QTest::newRow("same field: this one refused") << u"MEMNME=박다른"_s << true;
    }
    void twoProgramsOnOneWaybill()
    {
        QFETCH(QString, other);
        QFETCH(bool, refused);
        static int serial = 0;
        // Gives 380000000681 and 380000000682, clear of the numbers of the two-window test.
        const QString number = u"3800000006%1"_s.arg(80 + ++serial);
        QVERIFY(waybill(
            number,
            u"UPDATE L111 SET ADMEMO = '', OWNADD = '서울 중구 3층' WHERE DUNCDE = '%1'"_s.arg(number)));
        const QString waybillSql = u"SELECT * FROM L111 WHERE DUNCDE = '"_s + number + u"'"_s;
        const QHash<QString, QString> before = TestDatabase::row(waybillSql);
        // This program lists the waybill and types a new receiver; the other saves its change first.
        TfLE5127 *s = openOn(number);
        QCOMPARE(s->grd->RecordCount(), 1);
        // The new name is typed but the cell isn't left yet: the Enter comes only after the other
        // program has saved. The edit is thus still open while the stored row changes beneath it.
        focusCell(s->grd, col(s, u"MEMNME"_s), 1);
        typeInCell(s->grd, u"김이쪽"_s);
        // The name must be the one registered with the main macro at the end; the pairs are what
        // correctWaybill() reads from its environment.
        SecondProgram program(u"correctWaybill"_s, {{u"DUNCDE"_s, number},
                                                    {u"FIELD"_s, other.section(u'=', 0, 0)},
                                                    {u"VALUE"_s, other.section(u'=', 1)}});
        // The other program has to finish successfully before this one goes on, or there would be
        // no earlier change to collide with.
        QVERIFY2(program.run(), qPrintable(program.output()));
        pressKey(Qt::Key_Return);
        QVERIFY(pressCommand(s, SaveB));
        const QHash<QString, QString> after = TestDatabase::row(waybillSql);
        QStringList changed = TestDatabase::changedColumns(before, after);
        changed.sort();
        if (refused) {
            QCOMPARE(f.messages().last().text,
                     u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
            // The name saved by the other program stands and the one typed here is not written.
            QCOMPARE(after.value(u"MEMNME"_s), u"박다른"_s);
            QCOMPARE(changed, QStringList{u"MEMNME"_s});
        } else {
            QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
            QCOMPARE(after.value(u"MEMNME"_s), u"김이쪽"_s);
            QCOMPARE(after.value(u"ADMEMO"_s), u"경비실"_s);
            // Two columns changed, one from each program. Had this save written its whole row
            // back, it would have put the old empty ADMEMO over the other's text.
            QCOMPARE(changed, (QStringList{u"ADMEMO"_s, u"MEMNME"_s}));
        }
    }

    void zipUnderTheCell()
    {
        zipService.on("GET", "/apijuso/jusoApi.asp",
                      FakeHttpService::Answer::text(
                          R"j({"status":"정상","result":[{"zipcde":"03154","rAddr":"서울특별시 )j"
                          R"j(종로구 종로 1 (종로1가) (교보빌딩)","jAddr":"서울특별시 종로구 )j"
                          R"j(종로1가 1"}]})j",
                          "application/json"));
        // The address ends in "?keyword=", so the search text can be appended directly. It points
        // to the fake service, and no request leaves the machine.
        gFIXIP2 = zipService.url(u"/apijuso/jusoApi.asp"_s).toString() + u"?keyword="_s;
        QVERIFY(waybill(u"380000000651"_s));
        auto *s = openOn(u"380000000651"_s);
        focusCell(s->grd, col(s, u"OWNZIP"_s), 1);
        bool ran = false;
        // The answer is arranged before F1, because the dialog has to be served while the key
        // press is still being handled. The flag tells afterwards that the dialog really came up.
        answerZipSearch(u"종로 1"_s, 0, u"5층"_s, &ran);
        pressKey(Qt::Key_F1);
        QVERIFY(ran);
        // Both bracketed parts go: the dialog's first as a blank, the second here.
        QCOMPARE(s->grd->GetCellOfTextArray(col(s, u"OWNAD1"_s), 0).toString(),
                 u"서울특별시 종로구 종로 1   "_s);
        // Offscreen, the main form is made active again by hand once the dialog is gone.
        f.mainForm()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.mainForm()));
        s->grd->setFocus(Qt::OtherFocusReason);
        pressKey(Qt::Key_F4);
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        // OWNADD is again OWNAD1 and OWNAD2 with nothing put between them; the blanks before "5층"
        // are those at the end of OWNAD1.
        QCOMPARE(stored(u"380000000651"_s, u"CONCAT_WS('|', OWNZIP, OWNAD1, OWNAD2, OWNADD)"_s),
                 u"03154|서울특별시 종로구 종로 1   |5층|서울특별시 종로구 종로 1   5층"_s);
    }

    void defaultCreditAmount()
    {
        QVERIFY(waybill(u"380000000601"_s,
                        u"UPDATE L111 SET WIPGBN = '3', ITMAMT = 0 WHERE DUNCDE = '380000000601'"_s));
        auto *s = openOn(u"380000000601"_s);
        typeInField(s->grd, u"MEMNME"_s, 1, u"김수취2"_s);
        // Entering WIPGBNDSC and then moving on to ORDQTY makes the screen leave the cell, and
        // that fills in the amount. Nothing is typed there; the stored WIPGBN of '3' and the
        // amount of 0 are what call for a default.
        focusCell(s->grd, col(s, u"WIPGBNDSC"_s), 1);
        focusCell(s->grd, col(s, u"ORDQTY"_s), 1);
        // The customer's unit delivery price, saved with the receiver's new name.
        QCOMPARE(s->grd->GetCellOfTextArray(col(s, u"ITMAMT"_s), 0).toDouble(), 2500.0);
        s->grd->setFocus(Qt::OtherFocusReason);
        // Whatever was shown while moving between the cells doesn't count; only the save must be
        // silent.
        f.messages().clear();
        pressKey(Qt::Key_F4);
        QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
        QCOMPARE(stored(u"380000000601"_s, u"CONCAT_WS('|', MEMNME, ITMAMT)"_s), u"김수취2|2500"_s);
    }

    void deleteRights_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("agency") << u"601"_s << false;
        QTest::newRow("103") << u"103"_s << true;
        QTest::newRow("202") << u"202"_s << true;
    }
    void deleteRights()
    {
        QFETCH(QString, department);
        QFETCH(bool, deleted);
        static int serial = 0;
        const QString number = u"3800000007%1"_s.arg(++serial, 2, 10, QChar(u'0'));
        QVERIFY(waybill(number));
        // A row in each further table that a delete has to clear, added singly because L114 and
        // L113 below are given another column besides the number.
        for (const QString &table : {u"L109"_s, u"L110"_s, u"L115"_s})
            QVERIFY(
                TestDatabase::exec(u"INSERT INTO "_s + table + u" (DUNCDE) VALUES ('"_s + number + u"')"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L114 (DUNCDE, SLINEE) VALUES ('"_s + number + u"', 1)"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L113 (ADDDAT, DUNCDE) VALUES ('20261201', '"_s + number +
                                   u"')"_s));
        auto *s = openOn(number, department);
        s->grd->setFocus();
        // The answer is prepared only where a question is expected. An agency gets none, which the
        // message count of 0 confirms.
        if (deleted)
            f.messages().answer(dlgYes);
        // The command can be pressed for an agency as well; it just has no effect on the data.
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(f.messages().count(), deleted ? 1 : 0);
        const QString left = deleted ? u"0"_s : u"1"_s;
        for (const QString &table : {u"L109"_s, u"L110"_s, u"L114"_s, u"L115"_s, u"L113"_s, u"L111"_s})
            QCOMPARE(count(table, number), left);
        QCOMPARE(count(u"L222"_s, number), deleted ? u"1"_s : u"2"_s); // the other receipt date stays
    }

    void failedDeleteKeepsEverything()
    {
        // The L115 row is there to show a rollback: it must be back, or never gone, once deleting
        // the L111 row has failed.
        QVERIFY(waybill(u"380000000801"_s, u"INSERT INTO L115 (DUNCDE) VALUES ('380000000801')"_s));
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L111_NODEL BEFORE DELETE ON L111 FOR EACH ROW "
                                   u"IF OLD.DUNCDE = '380000000801' THEN SIGNAL SQLSTATE '45000' "
                                   u"SET MESSAGE_TEXT = 'no'; END IF"_s));
        // Dropped on every way out, as in failedSaveChangesNothing().
        const auto dropped = qScopeGuard([] { TestDatabase::exec(u"DROP TRIGGER L111_NODEL"_s); });
        auto *s = openOn(u"380000000801"_s, u"103"_s);
        s->grd->setFocus();
        // Yes to the question, so the delete really starts; the last message is then the one about
        // the failure.
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(f.messages().last().text,
                 u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
        QCOMPARE(count(u"L111"_s, u"380000000801"_s), u"1"_s);
        QCOMPARE(count(u"L115"_s, u"380000000801"_s), u"1"_s);
        QCOMPARE(count(u"L222"_s, u"380000000801"_s), u"2"_s);
        // The row must stay in the grid too, since it still exists in the database.
        QCOMPARE(s->grd->RecordCount(), 1);
    }

    // The detailed search page by page against the statement it replaced, the
    // whole list ordered and limited at once: the same rows in the same order,
    // on waybills tied in customer, date and serial, outside the dates, on a
    // ferry zip code and picked up on another day than received.
    void pagesAsTheWholeList_data()
    {
        // dateKind is the index chosen in Combodat and condition the column it stands for, 0 for
        // A.ADDDAT and 1 for A.GIPDAT. The two have to be changed together, as one drives the
        // screen and the other the comparing statement.
        QTest::addColumn<int>("dateKind");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("ferryOnly");
        QTest::addColumn<bool>("notEntered");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QString>("condition");
        QTest::newRow("receipt date, pages of 2") << 0 << QString() << false << false << 2 << u"A.ADDDAT"_s;
        QTest::newRow("receipt date, pages of 3") << 0 << QString() << false << false << 3 << u"A.ADDDAT"_s;
        QTest::newRow("pickup date") << 1 << QString() << false << false << 2 << u"A.GIPDAT"_s;
        QTest::newRow("one customer") << 0 << u"FP00002"_s << false << false << 1 << u"A.ADDDAT"_s;
        QTest::newRow("ferry zip codes") << 0 << QString() << true << false << 1 << u"A.ADDDAT"_s;
        QTest::newRow("not entered") << 0 << QString() << false << true << 1 << u"A.ADDDAT"_s;
    }
    void pagesAsTheWholeList()
    {
        QFETCH(int, dateKind);
        QFETCH(QString, customer);
        QFETCH(bool, ferryOnly);
        QFETCH(bool, notEntered);
        QFETCH(int, pageSize);
        QFETCH(QString, condition);
        // The waybills are shared by all data rows and inserted once. The flag is set last, so
        // after a failed insert the next data row tries again.
        static bool inserted = false;
        if (!inserted) {
            // Numbers ending in 101, 103 and 105 tie in customer, date and serial, as do 104 and
            // 107. By receipt date the order is 104, 107, 101, 103, 105, 102, 106, so pages of 2
            // split the first tie between 103 and 105, and pages of 3 between 101 and 103. 108 and
            // 109 are outside by receipt date but inside by pickup date, and 102 is the reverse.
            QVERIFY(TestDatabase::exec(
                u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMSER, GIPDAT, OWNZIP, PIKCHK) VALUES "
                u"('20230301', '381000000105', 'FP00002', 1, '20230302', '', '1'), "
                u"('20230301', '381000000101', 'FP00002', 1, '20230301', '69001', '1'), "
                u"('20230301', '381000000103', 'FP00002', 1, '20230301', '', '1'), "
                u"('20230302', '381000000102', 'FP00002', 0, '20230305', '', '1'), "
                u"('20230302', '381000000104', 'FP00001', 7, '20230302', '69001', '1'), "
                u"('20230301', '381000000106', 'FP00003', 2, '20230301', '', '2'), "
                u"('20230302', '381000000107', 'FP00001', 7, '20230302', '', '1'), "
                u"('20230228', '381000000108', 'FP00001', 1, '20230301', '', '1'), "
                u"('20230303', '381000000109', 'FP00002', 1, '20230302', '69001', '1')"_s));
            QVERIFY(TestDatabase::exec(u"INSERT INTO J708 (ZIPCDE) VALUES ('69001')"_s));
            QVERIFY(TestDatabase::exec(u"UPDATE L111 SET INNEND = 'Y' WHERE DUNCDE = '381000000103'"_s));
            inserted = true;
        }
        // The conditions name the aliases A and L of the statement below, so they only work
        // together with its joins.
        QString where = condition + u" BETWEEN '20230301' AND '20230302' "_s;
        if (!customer.isEmpty())
            where += u" AND A.CUSCDE = '"_s + customer + u"' "_s;
        if (ferryOnly)
            where += u" AND (L.ZIPCDE IS NOT NULL) "_s;
        if (notEntered)
            where += u" AND A.INNEND = '' "_s;
        TXDataset whole(fKDM->db);
        // The waybill number comes last in the order and settles the ties; without it the database
        // could return tied rows in any order and the comparison would mean nothing.
        whole.setSQL(u"SELECT A.DUNCDE, A.ADMSER, B.CUSNME, H.CDENME AS PIKCHKDSC FROM L111 A "
                     u"LEFT OUTER JOIN L003 B ON (B.CUSCDE = A.CUSCDE) "
                     u"LEFT OUTER JOIN J104 H ON (H.JOBCDE = 'C-008' AND H.CDEKEY = A.PIKCHK) "
                     u"LEFT OUTER JOIN J708 L ON (L.ZIPCDE = A.OWNZIP) WHERE "_s +
                     where + u" order by A.CUSCDE,A.ADDDAT,A.ADMSER,A.DUNCDE"_s);
        QVERIFY2(whole.Open(), qPrintable(whole.lastError()));
        QStringList expected;
        for (whole.First(); !whole.Eof(); whole.Next())
            expected << QStringList{whole.FieldByName(u"DUNCDE"_s).AsString(),
                                    whole.FieldByName(u"ADMSER"_s).AsString(),
                                    whole.FieldByName(u"CUSNME"_s).AsString(),
                                    whole.FieldByName(u"PIKCHKDSC"_s).AsString()}
                            .join(u'|');
        // Makes sure that there is more than one page. The tightest case is the ferry zip code,
        // where 104 and 101 are found with a page size of 1.
        QVERIFY(expected.size() > pageSize);

        gDPTCDE = u"601"_s;
        auto *s = f.open<TfLE5127>(u"LE5127"_s);
        QVERIFY(s);
        // Set before the search, which already loads the first page.
        s->pager->setPageSize(pageSize);
        s->Combodat->setCurrentIndex(dateKind);
        s->ADDDAT_SA->setText(u"20230301"_s);
        s->ADDDA1_SA->setText(u"20230302"_s);
        s->CUSCDE_SA->setText(customer);
        (ferryOnly ? s->rb_4 : s->rb_1)->setChecked(true);
        (notEntered ? s->rb3 : s->rb1)->setChecked(true);
        s->ADDDAT_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        // The total counts what the search matches, although only the first page is in the grid so
        // far.
        QCOMPARE(s->bar->NumTotCount->text().toInt(), expected.size());
        // Stops when the pager has no more, even if rows are missing; the comparison at the end
        // then fails and the loop can't run forever.
        while (s->grd->RecordCount() < expected.size() && s->pager->canFetchMore())
            s->bar->SpeedButton2->click();
        QStringList shown;
        for (int r = 0; r < s->grd->RecordCount(); ++r) {
            QStringList row;
            for (const QString &field : {u"DUNCDE"_s, u"ADMSER"_s, u"CUSNME"_s, u"PIKCHKDSC"_s})
                row << s->grd->GetCellOfTextArray(col(s, field), r).toString();
            shown << row.join(u'|');
            // COLCNT runs on across the pages, so row r shows r + 1 and doesn't start again at 1
            // on a new page.
            QCOMPARE(s->grd->GetCellOfTextArray(col(s, u"COLCNT"_s), r).toInt(), r + 1);
        }
        QCOMPARE(shown, expected);
    }

    void searchesAndPages()
    {
        for (int i = 1; i <= 5; ++i)
            QVERIFY(waybill(u"38000000090%1"_s.arg(i)));
        gDPTCDE = u"601"_s;
        auto *s = f.open<TfLE5127>(u"LE5127"_s);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), u"화물정보수정입력-[LE5127]"_s);
        s->pager->setPageSize(2);
        s->ADDDAT_SA->setText(u"20261201"_s);
        s->ADDDA1_SA->setText(QString()); // an open upper date runs to the end
        s->ADDDAT_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        const int total = s->bar->NumTotCount->text().toInt();
        // At least five and not exactly five, because waybills of other tests received on the same
        // day are still stored.
        QVERIFY(total >= 5);
        QCOMPARE(s->grd->RecordCount(), 2);
        // The next page is added below the first: 2 rows become 4, and the fourth is numbered 4.
        s->bar->SpeedButton2->click();
        QCOMPARE(s->grd->RecordCount(), 4);
        QCOMPARE(s->grd->GetCellOfTextArray(col(s, u"COLCNT"_s), 3).toInt(), 4);
        // After a search by number the next-page button has nothing more.
        s->pc->setCurrentIndex(1);
        s->DUNCDE_SA->setText(u"380000000903"_s);
        s->DUNCDE_SA->setFocus();
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        QCOMPARE(s->bar->NumTotCount->text(), u"1"_s);
        // Must not fetch the next page of the earlier search by date, whose total was larger.
        s->bar->SpeedButton2->click();
        QCOMPARE(s->grd->RecordCount(), 1);
        // The thirteenth character starts the search by itself.
        s->DUNCDE_SA->clear();
        s->DUNCDE_SA->setFocus(Qt::OtherFocusReason);
        // The first twelve characters are the number of a stored waybill and the thirteenth makes
        // it one that doesn't exist. The grid going from 1 row to 0 therefore shows that a search
        // ran, and on the whole text, with no command pressed.
        QTest::keyClicks(s->DUNCDE_SA, u"3800000009041"_s);
        QCOMPARE(s->grd->RecordCount(), 0);
    }
};

// The name given here is how SecondProgram finds the function to run, so it has to match the one
// in twoProgramsOnOneWaybill().
PARVEX_TEST_MAIN_WITH_SECOND_PROGRAMS(tst_TfLE5127, {{u"correctWaybill"_s, correctWaybill}})
#include "tst_tfle5127.moc"
