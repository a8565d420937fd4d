// Every screen of the administration that writes data, as a row of the two
// checks of tests/support/writesweep.h: a second edit of a saved row keeps
// what the first saved and every value the screen does not show, also in the
// rows it mirrors into; a command pressed twice writes what one press writes.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/session.h"
#include "shell/orgtreeview.h"
#include "shell/tfge5021.h"
#include "shell/tflb1070.h"
#include "shell/tflb7002.h"
#include "shell/tfle1070.h"
#include "shell/tfle5010.h"
#include "shell/tfle5013.h"
#include "shell/tfle5022.h"
#include "shell/tfle5401.h"
#include "shell/tfle5401_1.h"
#include "shell/tfle5401_2.h"
#include "shell/tfli5126z.h"
#include "shell/tfte5001.h"
#include "shell/tfte5002.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/modaldriver.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/writesweep.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace writesweep;

namespace {

// An agency whose staff row GE5010 keeps (rank, mobile, address, zone), with
// business data whose phone differs from the one the employee master holds.
const QString kAgency = u"92600001"_s;
// A login whose employee row the employee master ended later.
const QString kUser = u"sweepuser"_s;
const QString kUserEmployee = u"22690001"_s;
// The code is also written out in the I102 insert, in the DPTCDE of the seeded employee 22690001
// and in the where clause of departments(), so all of them change together.
const QString kDepartment = u"930"_s;

// Seeds the rows that the where clauses below select, with keys written out as literals: renaming
// kAgency or kUser alone would leave the searches without a match. Agency 92600001 has a row in
// L101, G101 and G102, each with another MODTEL (010-1111-2222, 010-9999-0000, 010-3333-4444), so
// a save that carried the wrong one across would show as a changed value. Double quotes and CR LF
// inside some values make a save that alters unshown text visible too.
QStringList fixture()
{
    return {
        u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE, BUNRUU, SHTCDE) VALUES "
        u"('930', '점검\"부서', '비고 \"A\"', '04', 'D', 'S1')"_s,
        u"INSERT INTO L101 (SABUNN, KORNME, KORNM1, DPTCDE, SABGBN, GIIGBN, GIICDE, GIPCHK, SABJUU, SABZIP, "
        u"SABADD, "
        u"SABTEL, MODTEL, CARNUM, SEMAIL, STRDAT, ENDDAT, ENTCDE) VALUES "
        u"('92600001', '점검대리점', '점검', '601', '01', 'Y', 'Y', 'Y', '8001011234567', '04524', '부산 "
        u"\"본점\"', "
        u"'051-111-2222', '010-1111-2222', '', '', '20250101', '', 'admin'), "
        u"('22690001', '점검사용자', '사용자별칭', '930', '02', 'S', '', '', '', '', '', '02-555-0000', '', "
        u"'', "
        u"'', "
        u"'20250101', '20261130', 'admin')"_s,
        u"INSERT INTO G101 (SABUNN, SABUN1, SABUN3, KORNME, SABTEL, JIKGUP, CHAGII, JUNGII, MODTEL, SABADD, "
        u"SMUSES, "
        u"ENTTME, STRDAT, YCAPCD) VALUES ('92600001', '92600001', '7', '점검대리점', '1', '02', '01', '03', "
        u"'010-9999-0000', '부산 해운대구', 'Y', '2026120110', '20250101', 'Z1')"_s,
        u"INSERT INTO G102 (SABUNN, CUSNME, CUSNUM, OWNNME, JUMINN, EUBTAE, JONMOK, CUSZIP, CUSADD, CUSAD1, "
        u"CUSTEL, "
        u"MODTEL, OPNDAT, ENDDAT, REMARK, SAAGBN, IKKDAN, DANDAN, YAADAN, BANDAN) VALUES ('92600001', "
        u"'점검상사', "
        u"'123-45-67890', '대표', '800101', '운수', '택배', '612020', '부산 해운대구', '\"A\"동', "
        u"'051-000-0000', "
        u"'010-3333-4444', '20250101', '', '비고', 'Y', 1200, 1500, 1800, 900)"_s,
        u"INSERT INTO L001 (USERID, USERNM, PASSWD, NEWPASS, CUSCDE, SABUNN, LVLCDE, USERCK, SABGBN, STRDAT, "
        u"ENDDAT, "
        u"EEMAIL, MODTEL) VALUES ('sweepuser', '점검사용자', '', "
        u"'5994471abb01112afcc18159f6cc74b4f511b99806da59b3caf5a9c173cacfc5', '', '22690001', '0101', NULL, "
        u"'01', '20260101', '', 'old@parvex.kr', '010-1234-0000'), ('sweepgrid', '점검그리드', '', '', '', "
        u"'92600001', '0101', NULL, '', '', '', 'grid@parvex.kr', '010-4321-0000')"_s,
        u"INSERT INTO J107 (CALDAT, YOILCD, KSYOIL, USYOIL, JULDAT, JULPRD, SUMTYP, SUMNME, SUMNUM) VALUES "
        u"('20310101', 4, '수', 'WED', 11324, 7000, '2', '신정', 2), ('20310102', 5, '목', 'THU', 11325, "
        u"7001, "
        u"'1', '', 0)"_s,
        u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, NXTFRM, NXTTOO) "
        u"VALUES "
        u"('09', '09', 88, 'Y', 300000, 399999, 300123, 89, 400000, 499999)"_s,
        u"INSERT INTO S105 (BBSSER, SABUNN, USRTTL, CONTXT, ADFILE, REGDAT, SCHCNT, SAUPJA) VALUES "
        u"(901, '22600002', '점검 공지', '첫 줄\r\n\"둘째\" 줄', 'old.pdf', '20260514', 4, 'X')"_s};
}

// Called straight after typing, to leave the field or cell that was just filled.
void pressTab()
{
    pressKey(Qt::Key_Tab);
}

// ---- LE5022: departments ----

StoredRow departments()
{
    // The first edit saves DPTNME, the second only REMARK, so a second save that wrote back an old
    // record would lose the new name. The apostrophe in the new name would end the SQL literal
    // early if the value reached the statement unescaped.
    return {
        .open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5022>(); },
        .find =
            [](TSuperForm *s) {
                // The department chosen in the chart, as a user picks it.
                auto *d = static_cast<TfLE5022 *>(s);
                // The check comes before the scroll and the click, which both need a real item. A
                // failed QVERIFY returns from this lambda only.
                QTreeWidgetItem *node = d->TV->findDepartment(kDepartment);
                QVERIFY(node);
                // visualItemRect() is in viewport coordinates, so an item scrolled out of view
                // would give a point outside the visible area and the click would miss it.
                d->TV->scrollToItem(node);
                QTest::mouseClick(d->TV->viewport(), Qt::LeftButton, {},
                                  d->TV->visualItemRect(node).center());
                // Proves that the click loaded department 930 into the record fields before an
                // edit is typed over them.
                QCOMPARE(d->DPTCDE_MR->text(), kDepartment);
            },
        .table = u"I102"_s,
        .where = u"DPTCDE = '930'"_s,
        .first = {.column = u"DPTNME"_s, .value = u"물류'본부"_s, .type = typedInto(&TfLE5022::DPTNME_MR)},
        .second = {.column = u"REMARK"_s, .value = u"두 번째"_s, .type = typedInto(&TfLE5022::REMARK_MR)},
        .readers =
            [](ScreenFixture &f, const Row &row) {
                // The employee master names the department of its staff.
                auto *e = f.open<TfLE5010>();
                // The seeded employee of this name belongs to department 930, so his line must
                // show the name that the row under test now holds. The expected text comes from
                // the row passed in, not from the literal of the first edit.
                retype(e->USERNM_SA, u"점검사용자"_s);
                QVERIFY(pressCommand(e, FindB));
                QCOMPARE(e->grd->GetCellOfTextArray(e->grd->FindCi(u"DPTNME"_s), 0).toString(),
                         row.value(u"DPTNME"_s));
            }};
}

// Inserts a department instead of changing one. The round makes the code: round 1 types 931, round
// 2 types 932. A round of 0 would type 930, which the fixture has already taken.
Press newDepartment()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5022>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    auto *d = static_cast<TfLE5022 *>(s);
                    QVERIFY(pressCommand(s, NewB));
                    typeText(d->DPTCDE_MR, u"93"_s + QString::number(round));
                    pressTab();
                    typeText(d->DPTNME_MR, u"신설"_s);
                }};
}

// ---- LE5010: employees ----

TfLE5010 *listedEmployees(TSuperForm *s, const QString &name)
{
    // Leaves the entry row before the search field is touched, so the function can be called again
    // on a screen where an earlier edit left the cursor in the grid.
    auto *e = static_cast<TfLE5010 *>(s);
    leaveEntryRow(e);
    retype(e->USERNM_SA, name);
    // QVERIFY returns without a value and so can't be used in a function that returns a pointer. A
    // failed search comes back as nullptr instead, and both callers check it.
    if (!pressCommand(e, FindB))
        return nullptr;
    return e;
}

Edit employeeCell(const QString &field, const QString &value)
{
    // The row is named by its SABUNN, 92600001, and not by its position, so the edit doesn't
    // depend on how the list is sorted.
    return cellEdit(&TfLE5010::grd, u"SABUNN"_s, kAgency, field, value);
}

StoredRow employees()
{
    // CARNUM and SEMAIL both start empty in the seeded row. After the second save CARNUM must
    // still read 12가3456, and the agency's G101 row must keep what it held, such as its own MODTEL
    // and SABADD.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5010>(); },
            .find = [](TSuperForm *s) { QVERIFY(listedEmployees(s, u"점검대리점"_s)); },
            .table = u"L101"_s,
            .where = u"SABUNN = '92600001'"_s,
            .first = employeeCell(u"CARNUM"_s, u"12가3456"_s),
            .second = employeeCell(u"SEMAIL"_s, u"a@parvex.kr"_s),
            .alsoKept = {{u"G101"_s, u"SABUNN = '92600001' AND SABUN1 = '92600001'"_s}}};
}

Press newEmployee()
{
    // Fills a new line of the grid. The search first lists a known row, and the name carries the
    // round (점검신입1, 점검신입2), so the employees of different rounds can be told apart.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5010>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    auto *e = listedEmployees(s, u"점검대리점"_s);
                    QVERIFY(e);
                    e->grd->setFocus();
                    QVERIFY(pressCommand(e, NewB));
                    // Taken once, right after NewB, so that the name and the department go into
                    // the same new line even though the focus moves between the cells.
                    const int row = e->grd->CurrentDataRow();
                    focusCell(e->grd, e->grd->FindCi(u"KORNME"_s), row);
                    typeInCell(e->grd, u"점검신입"_s + QString::number(round));
                    focusCell(e->grd, e->grd->FindCi(u"DPTCDE"_s), row);
                    typeInCell(e->grd, u"601"_s);
                    pressTab();
                }};
}

// ---- TE5001: users (grid) ----

Edit userCell(const QString &field, const QString &value)
{
    // Fixes the row to sweepgrid. The record-area check below works on sweepuser, so the two
    // checks on L001 don't edit each other's row.
    return cellEdit(&TfTE5001::grd, u"USERID"_s, u"sweepgrid"_s, field, value);
}

StoredRow userGrid()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfTE5001>(); },
            .find =
                [](TSuperForm *s) {
                    auto *u = static_cast<TfTE5001 *>(s);
                    // The names of both seeded users begin with this text, so the list may hold
                    // more than the row under test. The edits find theirs by USERID.
                    retype(u->USERNM_SA, u"점검"_s);
                    QVERIFY(pressCommand(u, FindB));
                },
            .table = u"L001"_s,
            .where = u"USERID = 'sweepgrid'"_s,
            .first = userCell(u"MODTEL"_s, u"010-5555-6666"_s),
            .second = userCell(u"EEMAIL"_s, u"new@parvex.kr"_s)};
}

// ---- TE5002: the user master (record area) ----

StoredRow userMaster()
{
    // sweepuser points to employee 22690001 through SABUNN, and that L101 row is watched as well.
    // The two disagree on purpose-built values: the login has an empty ENDDAT and STRDAT 20260101,
    // the employee has ENDDAT 20261130 and STRDAT 20250101. Copying the login's dates over the
    // employee's would therefore be noticed.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfTE5002>(); },
            .find =
                [](TSuperForm *s) {
                    auto *u = static_cast<TfTE5002 *>(s);
                    retype(u->USERID_SA, kUser);
                    QVERIFY(pressCommand(u, FindB));
                    // The edits type into whatever record is loaded, so the search must have
                    // brought up sweepuser before they start.
                    QCOMPARE(u->USERID_MR->text(), kUser);
                },
            .table = u"L001"_s,
            .where = u"USERID = 'sweepuser'"_s,
            .first = {.column = u"EEMAIL"_s,
                      .value = u"sweep@parvex.kr"_s,
                      .type = typedInto(&TfTE5002::EEMAIL_MR)},
            .second = {.column = u"MODTEL"_s,
                       .value = u"010-2222-3333"_s,
                       .type = typedInto(&TfTE5002::MODTEL_MR)},
            .alsoKept = {{u"L101"_s, u"SABUNN = '22690001'"_s}}};
}

// ---- GE5021: agencies' business data ----

StoredRow businessData()
{
    // Both edits touch G102 alone, while the L101 row of the same agency is watched. The telephone
    // is 051-000-0000 in G102 and 051-111-2222 in L101, so a save that pushed the business number
    // into the employee master would be seen.
    return {
        .open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfGE5021>(); },
        .find =
            [](TSuperForm *s) {
                auto *b = static_cast<TfGE5021 *>(s);
                retype(b->SABUNN_SA, kAgency);
                QVERIFY(pressCommand(b, FindB));
                QCOMPARE(b->SABUNN_MR->text(), kAgency);
            },
        .table = u"G102"_s,
        .where = u"SABUNN = '92600001'"_s,
        .first = {.column = u"REMARK"_s, .value = u"계약 갱신"_s, .type = typedInto(&TfGE5021::REMARK_MR)},
        .second = {.column = u"OWNNME"_s, .value = u"새대표"_s, .type = typedInto(&TfGE5021::OWNNME_MR)},
        .alsoKept = {{u"L101"_s, u"SABUNN = '92600001'"_s}}};
}

// ---- LE1070: holidays ----

Edit holidayCell(const QString &field, const QString &value)
{
    // Addresses the day by its date, 20310101. The other seeded day, 20310102, is listed beside it
    // and isn't edited.
    return cellEdit(&TfLE1070::grd, u"CALDAT"_s, u"20310101"_s, field, value);
}

void listHolidays(TSuperForm *s)
{
    // Serves both as the find step of holidays() and as the start of holidayEdit(), so it must
    // work on a fresh screen and on one whose grid has just been edited. That is why it leaves the
    // entry row first.
    auto *h = static_cast<TfLE1070 *>(s);
    leaveEntryRow(h);
    QVERIFY(focusByTab(h->CALDAT_SA));
    // The field may already hold a date. Without the selection the typed year would be added to
    // that text instead of replacing it.
    h->CALDAT_SA->selectAll();
    typeText(h->CALDAT_SA, u"2031"_s);
    QVERIFY(pressCommand(h, FindB));
    // The fixture seeds exactly two days of 2031, so the count shows that the search was limited
    // to that year. Another seeded day in 2031 needs a new number here.
    QCOMPARE(h->grd->RecordCount(), 2);
}

StoredRow holidays()
{
    // SUMNME goes from 신정 to 신정 연휴 and is saved first. SUMNUM then goes from 2 to 1, and that save
    // must leave the new name alone.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1070>(); },
            .find = listHolidays,
            .table = u"J107"_s,
            .where = u"CALDAT = '20310101'"_s,
            .first = holidayCell(u"SUMNME"_s, u"신정 연휴"_s),
            .second = holidayCell(u"SUMNUM"_s, u"1"_s)};
}

Press holidayEdit()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE1070>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    listHolidays(s);
                    // The Edit is built only for its type function, which takes the text as an
                    // argument: round 1 types 휴일 1, not the 휴일 passed to holidayCell(). The text
                    // changes with the round, so each round has something new to save.
                    holidayCell(u"SUMNME"_s, u"휴일"_s).type(s, u"휴일 %1"_s.arg(round));
                }};
}

// ---- LB1070: the calendar of a year ----

Press calendar()
{
    // Round 1 asks for the year 2041 and round 2 for 2042. Each round so works on a year of its
    // own, well away from the 2031 days that the holiday checks count.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLB1070>(); },
            .prepare =
                [](TSuperForm *s, int round) {
                    auto *c = static_cast<TfLB1070 *>(s);
                    QVERIFY(focusByTab(c->CALDAT_MR));
                    c->CALDAT_MR->selectAll();
                    typeText(c->CALDAT_MR, QString::number(2040 + round));
                },
            .press =
                [](TSuperForm *s, bool twice) {
                    // The screen writes through Nick1B and not through a save, so it brings its
                    // own press. The conditional evaluates one branch only: either a double click
                    // or a single one is sent.
                    QVERIFY(twice ? doubleClickCommand(s, Nick1B) : clickCommand(s, Nick1B));
                }};
}

// ---- LE5013: waybill-number blocks ----

Edit blockCell(const QString &field, const QString &value)
{
    // Finds the row by TAKCDE alone, while the where clause of numberBlocks() also asks for FIXNUM
    // 88. Both mean the same row only as long as the grid lists a single block with TAKCDE 09.
    return cellEdit(&TfLE5013::grd, u"TAKCDE"_s, u"09"_s, field, value);
}

// Both new ends keep the block consistent. TOONUM drops from 399999 to 399000, still above CURNUM
// 300123 and below NXTFRM 400000, and NXTTOO drops from 499999 to 498000, still above NXTFRM.
// Other values would have to respect the same order.
StoredRow numberBlocks()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLE5013>(); },
            .find =
                [](TSuperForm *s) {
                    leaveEntryRow(s);
                    QVERIFY(pressCommand(s, FindB));
                },
            .table = u"J110"_s,
            .where = u"TAKCDE = '09' AND FIXNUM = 88"_s,
            .first = blockCell(u"TOONUM"_s, u"399000"_s),
            .second = blockCell(u"NXTTOO"_s, u"498000"_s)};
}

// ---- LE5401: the notice board ----

// Opens post 901 as a double click on its row does and acts in the dialog.
void inPost(TSuperForm *s, const std::function<void(TfLE5401_1 *)> &act)
{
    auto *board = static_cast<TfLE5401 *>(s);
    const int row = board->grd4->GetFindRow(TfLE5401::BBSSER, u"901"_s);
    QVERIFY(row >= 1);
    // Set up before the double click, because the dialog appears as a result of that click and the
    // handler must already be waiting for it.
    whenShown<TfLE5401_1>([act](TfLE5401_1 *view) {
        // Closes the dialog however act ends, also when a check inside it fails and returns early.
        // A dialog left open would stand in the way of the steps that follow.
        const auto closing = qScopeGuard([view] { view->close(); });
        act(view);
    });
    const QPoint at =
        board->grd4->visualRect(board->grd4->model()->index(row - 1, TfLE5401::USRTTL)).center();
    // A user's double click begins with an ordinary click on the row, so that one is sent first,
    // at the same point.
    QTest::mouseClick(board->grd4->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(board->grd4->viewport(), Qt::LeftButton, {}, at);
}

Edit postField(const QString &column, const QString &value)
{
    return {.column = column, .value = value, .type = [column](TSuperForm *s, const QString &v) {
                // The lambda captures column and v by reference, so it may run only while this
                // call is still active. inPost() must not return before the dialog has been dealt
                // with.
                inPost(s, [&](TfLE5401_1 *view) {
                    // Only USRTTL goes to the title field. Any other column lands in the memo, so
                    // an edit of a third column needs a branch of its own.
                    if (column == u"USRTTL"_s) {
                        retype(view->Edit1, v);
                    } else {
                        QVERIFY(focusByTab(view->Memo1));
                        view->Memo1->selectAll();
                        typeText(view->Memo1, v);
                    }
                    // The edit saves itself inside the dialog, which is why the save step of
                    // notices() does nothing.
                    QTest::mouseClick(view->btnSave, Qt::LeftButton);
                });
            }};
}

StoredRow notices()
{
    return {.open = [](ScreenFixture &f) -> TSuperForm * {
                // The number matches the SABUNN of the seeded post 901. It is set before the
                // screen opens and, being global, stays set for the screens opened afterwards.
                gSABUNN = u"22600002"_s;
                return f.open<TfLE5401>();
            },
            .find = [](TSuperForm *) {}, // the dialog reads the post each time it opens
            .table = u"S105"_s,
            .where = u"BBSSER = 901"_s,
            .first = postField(u"USRTTL"_s, u"고친 공지"_s),
            .second = postField(u"CONTXT"_s, u"고친 내용"_s),
            .stamped = {u"REGDAT"_s, u"SCHCNT"_s}, // the day of the change; each reading counts
            .save = [](TSuperForm *) {}};
}

Press newNotice()
{
    // There is nothing to prepare on the board itself: the entry dialog is opened, filled and sent
    // within the press, so all of it sits in that step.
    return {.open = [](ScreenFixture &f) -> TSuperForm * {
                gSABUNN = u"22600002"_s;
                return f.open<TfLE5401>();
            },
            .prepare = [](TSuperForm *, int) {},
            .press =
                [](TSuperForm *s, bool twice) {
                    whenShown<TfLE5401_2>([twice](TfLE5401_2 *entry) {
                        const auto closing = qScopeGuard([entry] { entry->close(); });
                        typeText(entry->Edit1, u"새 공지"_s);
                        // Only the insert button is pressed twice. NewB is pressed once in either
                        // case, so two posts could come only from the second click on btnInsert.
                        if (twice)
                            doubleClick(entry->btnInsert);
                        else
                            QTest::mouseClick(entry->btnInsert, Qt::LeftButton);
                    });
                    QVERIFY(pressCommand(s, NewB));
                }};
}

// ---- LB7002 and LI5126Z: text messages ----

Press bulkMessages()
{
    // The list holds two numbers, and the screen queues one row for each. A single press therefore
    // writes two rows, and a second run of the same list would show as four.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLB7002>(); },
            .prepare =
                [](TSuperForm *s, int) {
                    auto *m = static_cast<TfLB7002 *>(s);
                    m->rbSms->setChecked(true);
                    m->mMessage->setPlainText(u"내일 배송 예정입니다"_s);
                    m->eCallBack->setText(u"0215880000"_s);
                    m->mList->setPlainText(u"01012345678\n01087654321"_s);
                },
            .press =
                [](TSuperForm *s, bool twice) {
                    auto *m = static_cast<TfLB7002 *>(s);
                    if (twice)
                        doubleClick(m->btn_run);
                    else
                        QTest::mouseClick(m->btn_run, Qt::LeftButton);
                }};
}

Press trackingMessage()
{
    // Opened directly, without a waybill, so the number, the sender and the text are all filled in
    // here. One recipient means one queued row for a press.
    return {.open = [](ScreenFixture &f) -> TSuperForm * { return f.open<TfLI5126Z>(); },
            .prepare =
                [](TSuperForm *s, int) {
                    auto *m = static_cast<TfLI5126Z *>(s);
                    m->mMessage->setPlainText(u"배송 안내입니다"_s);
                    m->edt_send->setText(u"0215880000"_s);
                    m->edt_tel->setText(u"01012345678"_s);
                },
            .press =
                [](TSuperForm *s, bool twice) {
                    auto *m = static_cast<TfLI5126Z *>(s);
                    if (twice)
                        doubleClick(m->sbtn_Send);
                    else
                        QTest::mouseClick(m->sbtn_Send, Qt::LeftButton);
                }};
}

QHash<QString, StoredRow> storedRows()
{
    // The labels double as keys: clickedRows() names four of them, and those four also appear in
    // presses(). A renamed screen must be changed in each place.
    return {{u"LE5022 departments"_s, departments()},
            {u"LE5010 employees"_s, employees()},
            {u"TE5001 users"_s, userGrid()},
            {u"TE5002 user master"_s, userMaster()},
            {u"GE5021 business data"_s, businessData()},
            {u"LE1070 holidays"_s, holidays()},
            {u"LE5013 number blocks"_s, numberBlocks()},
            {u"LE5401 notices"_s, notices()}};
}

QHash<QString, Press> presses()
{
    // editedTwice() reuses a stored row's description for screens where pressing twice means
    // saving the same edit twice. The others bring a Press of their own, because they insert rows,
    // run another command or vary the text with the round.
    return {{u"LE5022 new department"_s, newDepartment()},
            {u"LE5010 new employee"_s, newEmployee()},
            {u"TE5001 users"_s, editedTwice(userGrid())},
            {u"TE5002 user master"_s, editedTwice(userMaster())},
            {u"GE5021 business data"_s, editedTwice(businessData())},
            {u"LE1070 holidays"_s, holidayEdit()},
            {u"LE5013 number blocks"_s, editedTwice(numberBlocks())},
            {u"LB1070 calendar"_s, calendar()},
            {u"LE5401 new notice"_s, newNotice()},
            {u"LB7002 text messages"_s, bulkMessages()},
            {u"LI5126Z text message"_s, trackingMessage()}};
}

} // namespace

// Hands the tables above to Suite, which holds the checks. This class adds only data: a new screen
// is covered by writing its StoredRow or Press and entering it in the matching hash.
class tst_ShellWrites : public Suite
{
    Q_OBJECT

    QHash<QString, StoredRow> storedRows() const override { return ::storedRows(); }
    // The leading :: reaches the function of the unnamed namespace. Without it the name would
    // resolve to this member, which would call itself without end.
    QHash<QString, Press> presses() const override { return ::presses(); }
    QList<std::pair<QString, TNickName>> clickedRows() const override
    {
        // Each label must be spelled exactly as in the hashes, since a QHash lookup with an
        // unknown key finds nothing.
        return cancelAndSave({u"TE5001 users"_s, u"TE5002 user master"_s, u"LE5013 number blocks"_s,
                              u"GE5021 business data"_s});
    }
    QStringList fixture() const override { return ::fixture(); }
};

// The class uses Q_OBJECT inside a .cpp file, so the output of moc has to be included below it.
// Without that line its meta-object would be undefined at link time.
QTEST_MAIN(tst_ShellWrites)
#include "tst_shellwrites.moc"
