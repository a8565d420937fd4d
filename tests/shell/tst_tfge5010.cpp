// The agencies' staff on the demo agencies: listing, numbering, the checks of
// a save (a staff id and a scan phone taken checked on edits too), scan-phone
// placeholders, a move to another agency, a second edit that keeps every
// stored value, and what agency users see.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfge5010.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/writesweep.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the staff screen as a user would, by typing into its edits and pressing its commands, and
// then compares three things: the message raised, the state of the screen and the rows in G101.
// openFor lists an agency's staff and typeNew builds on it to fill in a new member. The demo
// database is set up once and shared, and Qt Test runs the slots in the order declared, so staff
// saved by one slot are still there for the next; slots that would upset later ones restore their
// rows. The user globals are reset before each slot.
QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// Gives the row's values joined by a bar, or an empty string when no row has the id. The columns
// are SQL, so an expression such as LENGTH(ENTTME) works as well as a name. CONCAT_WS leaves out a
// NULL together with its bar but keeps an empty string, so a NULL column shows as a missing field.
QString staff(const QString &id, const QString &columns)
{
    return scalar(u"SELECT CONCAT_WS('|', "_s + columns + u") FROM G101 WHERE SABUN1 = '"_s + id + u"'"_s);
}

// The staff-id prefix of the server's year: its first digit plus one and its 3rd and 4th.
QString idPrefix()
{
    // In 2026 this gives 2 + 1 = 3 and then 26, so 326; in 2031 it gives 331. The year is read
    // from the database server, not from the local clock, so the expected id agrees with the
    // server near the turn of the year.
    const QString year = scalar(u"SELECT YEAR(NOW())"_s);
    return QString::number(year.left(1).toInt() + 1) + year.mid(2, 2);
}

} // namespace

class tst_TfGE5010 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Types the agency into the search field and runs the search; the first member found is then
    // the one shown in the edits. It only warns when the search is not offered, because QVERIFY
    // returns without a value and cannot stand in a function that returns a pointer. The caller's
    // own checks then fail.
    TfGE5010 *openFor(const QString &agency)
    {
        auto *s = f.open<TfGE5010>();
        s->GIISAA_SA->setFocus();
        typeText(s->GIISAA_SA, agency);
        if (!pressCommand(s, FindB))
            qWarning("the search was not offered");
        return s;
    }

    // A new staff member of the agency with the fields a save needs.
    TfGE5010 *typeNew(const QString &agency, const QString &name, const QString &phone,
                      const QString &password)
    {
        TfGE5010 *s = openFor(agency);
        // Whatever the search said is dropped here, so that the messages a test sees come from New
        // or later.
        f.messages().clear();
        if (!pressCommand(s, NewB))
            return nullptr; // the bar does not offer it
        typeText(s->KORNME_MR, name);
        typeText(s->SABTEL_MR, phone);
        typeText(s->MODTEL_MR, u"0212345678"_s);
        typeText(s->SABJUU_MR, password);
        return s;
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    // Runs before each slot and again before each data row. agencyUsersSeeTheirOwnAgency changes
    // these globals and leaves them changed, so without this the slot after it would run as an
    // agency user.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gSABUNN = u"22600002"_s;
        gKORNME = u"이수진"_s;
        gLoginOK = u"Y"_s;
    }
    void cleanup() { f.closeScreens(); }

    // The number of digits picks the grouping, and the leading digits decide between two groupings
    // of equal length: ten digits split 2-4-4 after 02 but 3-3-4 otherwise, eleven split 4-3-4
    // after 050 but 3-4-4 otherwise.
    void phoneLayout_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("9 digits") << u"021234567"_s << u"02-123-4567"_s;
        QTest::newRow("10 digits from 02") << u"0212345678"_s << u"02-1234-5678"_s;
        QTest::newRow("10 digits") << u"0311234567"_s << u"031-123-4567"_s;
        QTest::newRow("11 digits from 050") << u"05012345678"_s << u"0501-234-5678"_s;
        // The hyphens typed here are not counted as digits: thirteen characters still take the
        // layout for eleven.
        QTest::newRow("11 digits") << u"010-1234-5678"_s << u"010-1234-5678"_s;
        QTest::newRow("8 digits") << u"15881255"_s << u"1588-1255"_s;
        QTest::newRow("12 digits") << u"123456789012"_s << u"1234-5678-9012"_s;
        QTest::newRow("blanks around it") << u" 0212345678 "_s << u"02-1234-5678"_s;
        // Too short for a layout: the outer blanks go, but the typed hyphen stays where it is,
        // even though it does not follow a grouping.
        QTest::newRow("7 digits stay as typed") << u" 12-34567 "_s << u"12-34567"_s;
    }
    void phoneLayout()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(TfGE5010::wf_TelFormat(typed), stored);
    }

    void listsTheAgencysStaff()
    {
        // Two rows the list must leave out, one by its leaving date and one by its id starting
        // with 2. They are deleted at the end because later slots count this agency's rows.
        QVERIFY(TestDatabase::exec(u"INSERT INTO G101 (SABUNN, SABUN1, KORNME, SABTEL, ENDDAT) VALUES "
                                   u"('22600006', '32500099', '퇴사자', '010-9', '20251231'), "
                                   u"('22600006', '29900001', '옛번호', '010-8', '')"_s));
        TfGE5010 *s = openFor(u"22600006"_s);
        QCOMPARE(s->GIINME_SA->text(), u"강남대리점"_s);
        // Neither the agency's own row, nor ids from 2, nor staff that left.
        QCOMPARE(s->grd->RecordCount(), 2);
        QCOMPARE(s->SABUN1_MR->text(), u"32600001"_s);
        QCOMPARE(s->KORNME_MR->text(), u"오준호"_s);
        QVERIFY(s->smchk->isChecked());
        QCOMPARE(f.messages().count(), 0);
        // Nothing found says so.
        typeText(s->KORNME_SA, u"없는사람"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조건에 맞는 자료가 없습니다. "_s);
        QVERIFY(TestDatabase::exec(u"DELETE FROM G101 WHERE SABUN1 IN ('32500099', '29900001')"_s));
    }

    void newStaffMemberIsNumberedAndSaved()
    {
        // Read before New is pressed, because the serial is taken at that moment and not at the
        // save; the counter is compared again while the new member is still unsaved.
        const QString before = scalar(u"SELECT CURNUM FROM J110 WHERE TAKCDE = '10' AND TAKCD1 = '3'"_s);
        TfGE5010 *s = typeNew(u"22600006"_s, u"신입사원"_s, u"01033334444"_s, u"pw12345"_s);
        QVERIFY(s);
        // With the prefix 326 the demo staff already hold numbers, so the next one expected is 4.
        // Any other prefix has no staff yet and starts at 1.
        const QString id = idPrefix() == u"326"_s ? u"32600004"_s : idPrefix() + u"00001"_s;
        QCOMPARE(s->SABUN1_MR->text(), id);
        QVERIFY(!s->SABUN1_MR->isEnabled());
        QCOMPARE(s->SABUNN_MR->text(), u"22600006"_s);
        // One serial of the staff block was reserved.
        QCOMPARE(scalar(u"SELECT CURNUM FROM J110 WHERE TAKCDE = '10' AND TAKCD1 = '3'"_s),
                 QString::number(before.toInt() + 1));
        // The screen keeps the serial padded to five places, so a counter going from 7 to 8 gives
        // 00008. The save stores it in SABUN3, apart from the staff id.
        QCOMPARE(s->reservedSerial(), QString::number(before.toInt() + 1).rightJustified(5, u'0'));
        s->smchk->setChecked(true);
        typeText(s->JIKGUP_MR, u"02"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, u"저장 되었습니다. "_s);
        QCOMPARE(staff(id, u"SABUNN, KORNME, SABTEL, MODTEL, SABJUU, SMUSES, JIKGUP, SABUN3"_s),
                 u"22600006|신입사원|010-3333-4444|02-1234-5678|pw12345|Y|02|"_s + s->reservedSerial());
        QCOMPARE(staff(id, u"LENGTH(ENTTME)"_s), u"10"_s); // the server's date and seconds
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        QCOMPARE(s->SABUN1_MR->text(), id);
        // The two listed members and the new one. This holds only while the slots before it leave
        // the agency's rows as they found them.
        QCOMPARE(s->grd->RecordCount(), 3);
    }

    // The second press arrives before the first save is handled, so a save that did not guard
    // against it would insert a second row. The row count is read first rather than written as a
    // number, as it depends on what other slots have saved.
    void newStaffPressedTwiceIsSavedOnce()
    {
        const QString rows = scalar(u"SELECT COUNT(*) FROM G101 WHERE SABUNN = '22600007'"_s);
        TfGE5010 *s = typeNew(u"22600007"_s, u"두번저장"_s, u"01044445555"_s, u"pw12345"_s);
        QVERIFY(s);
        const QString id = s->SABUN1_MR->text();
        QVERIFY(pressCommandTwice(s, SaveB));
        QCOMPARE(f.messages().last().text, u"저장 되었습니다. "_s);
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM G101 WHERE SABUNN = '22600007'"_s),
                 QString::number(rows.toInt() + 1));
        QCOMPARE(staff(id, u"KORNME"_s), u"두번저장"_s);
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    }

    // Each row breaks one rule and keeps the other fields valid, so the message tells which check
    // refused the save.
    void refusedSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << QString() << u"01077770000"_s << u"pw12345"_s
                                 << u"사원명을 입력하세요 "_s;
        // 41 is the first length refused; fortyCharactersAreANameStill covers the other side of
        // the limit.
        QTest::newRow("41 characters") << QString(41, u'가') << u"01077770000"_s << u"pw12345"_s
                                       << u"글자크기는 20자를 넘을수 없습니다. "_s;
        QTest::newRow("password of 6")
            << u"홍길동"_s << u"01077770000"_s << u"pw1234"_s << u"비번은 7자리 고정입니다. "_s;
        // The digits are laid out as 010-2222-0001 before the comparison, and that is the phone
        // staff member 32600001 of this agency holds.
        QTest::newRow("scan phone of another staff member of the agency")
            << u"홍길동"_s << u"01022220001"_s << u"pw12345"_s << u"중복된 스캔폰 번호 입니다.."_s;
    }
    void refusedSaves()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(QString, message);
        const QString staffRows = scalar(u"SELECT COUNT(*) FROM G101"_s);
        TfGE5010 *s = typeNew(u"22600006"_s, name, phone, password);
        QVERIFY(s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, message);
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM G101"_s), staffRows);
        // A refused save leaves the screen in the insert state, so what was typed can be corrected
        // and saved again.
        QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    }

    void fortyCharactersAreANameStill()
    {
        TfGE5010 *s = typeNew(u"22600007"_s, QString(40, u'나'), u"01077770001"_s, u"pw12345"_s);
        QVERIFY(s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, u"저장 되었습니다. "_s);
        // CHAR_LENGTH counts characters; LENGTH would count bytes, and a Hangul syllable takes
        // more than one.
        QCOMPARE(staff(s->SABUN1_MR->text(), u"CHAR_LENGTH(KORNME)"_s), u"40"_s);
    }

    // A leaving date makes the save store a placeholder instead of the typed phone. Both rounds
    // type the same phone for the same agency, which the duplicate check would refuse if it were
    // kept. The numbers start at A00001 because no earlier slot saves a member with a leaving
    // date.
    void leftStaffGetPlaceholderPhones()
    {
        QStringList phones;
        for (int i = 0; i < 2; ++i) {
            TfGE5010 *s = typeNew(u"22600007"_s, u"퇴사예정"_s, u"01099990000"_s, u"pw12345"_s);
            QVERIFY(s);
            s->ENDDAT_MR->setText(u"20261231"_s);
            QVERIFY(pressCommand(s, SaveB));
            QCOMPARE(f.messages().last().text, u"저장 되었습니다. "_s);
            phones << staff(s->SABUN1_MR->text(), u"SABTEL"_s);
            f.closeScreens();
        }
        QCOMPARE(phones, (QStringList{u"A00001"_s, u"A00002"_s}));
    }

    void editKeepsTheRow()
    {
        TfGE5010 *s = openFor(u"22600006"_s);
        QCOMPARE(s->SABUN1_MR->text(), u"32600001"_s);
        s->KORNME_MR->setFocus();
        s->KORNME_MR->selectAll();
        typeText(s->KORNME_MR, u"오준호2"_s);
        // Typing into a field is enough to leave the browse state; no command is pressed for it.
        QCOMPARE(s->CA->GetCurStateMode(), smEdit);
        s->smchk->setChecked(false);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, u"저장 되었습니다. "_s);
        QCOMPARE(staff(u"32600001"_s, u"KORNME, SMUSES, SABTEL"_s), u"오준호2|N|010-2222-0001"_s);
        // The grid row has to follow the save as well as the table; column 5 holds the name.
        QCOMPARE(s->grd->Cell(5, s->grd->CurrentDataRow()), u"오준호2"_s);
    }

    void editChecks_data()
    {
        QTest::addColumn<QString>("field"); // the edit typed into for staff member 32600001 of 강남대리점
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("stored");  // G101 rows of 32600001 as SABUNN/SABTEL/YCAPCD
        QTest::addColumn<QString>("other");   // a staff member of 22600007 stored before: SABUN1/SABTEL
        QTest::newRow("the staff id filed under another agency too")
            << u"KORNME_MR"_s << u"오준호"_s
            << u"   중복된 사번이 발생하였습니다. 전산담당자한테 말씀해 주세요. "_s
            << u"22600006/010-2222-0001/B01 22600007/010-9999-0001/"_s << u"32600001/010-9999-0001"_s;
        // On an edit the member's own row must not count as a duplicate, but another row of the
        // agency with the same phone must.
        QTest::newRow("the scan phone of another staff member of the agency")
            << u"SABTEL_MR"_s << u"010-2222-0002"_s << u"중복된 스캔폰 번호 입니다.."_s
            << u"22600006/010-2222-0001/B01"_s << QString();
        QTest::newRow("moved to another agency, its zone kept")
            << u"SABUNN_MR"_s << u"22600007"_s << u"저장 되었습니다. "_s << u"22600007/010-2222-0001/B01"_s
            << u"32600099/010-9999-0099"_s;
        // The phone is checked against the agency the member moves to, not the one left:
        // 010-2222-0001 is taken in 22600007, so the row stays where it was. The row above moves
        // the same member past a colleague with a different phone and is saved.
        QTest::newRow("moved to another agency whose staff member has its scan phone")
            << u"SABUNN_MR"_s << u"22600007"_s << u"중복된 스캔폰 번호 입니다.."_s
            << u"22600006/010-2222-0001/B01"_s << u"32600099/010-2222-0001"_s;
    }
    void editChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, other);
        // The rows as the fixture has them, also after a row that failed halfway.
        const auto restore = qScopeGuard([] {
            // The delete has to come first. In the first data row the inserted member shares the
            // id 32600001, and the update, which goes by id alone, would move that row into
            // 22600006 too.
            TestDatabase::exec(u"DELETE FROM G101 WHERE KORNME = '동명이인'"_s);
            TestDatabase::exec(u"UPDATE G101 SET SABUNN = '22600006' WHERE SABUN1 = '32600001'"_s);
        });
        if (!other.isEmpty())
            QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO G101 (SABUNN, SABUN1, KORNME, SABTEL) VALUES "
                                                 u"('22600007', %s, '동명이인', %s)"_s,
                                                 {other.section(u'/', 0, 0), other.section(u'/', 1)})));
        TfGE5010 *s = openFor(u"22600006"_s);
        QCOMPARE(s->SABUN1_MR->text(), u"32600001"_s);
        auto *edit = s->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        retypeText(edit, typed);
        QCOMPARE(s->CA->GetCurStateMode(), smEdit);
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, message);
        // Both agencies are read at once, so a row moved, doubled or lost shows up as a different
        // string. A trailing slash, as in the first data row, is an empty zone.
        QCOMPARE(scalar(u"SELECT GROUP_CONCAT(CONCAT_WS('/', SABUNN, SABTEL, YCAPCD) ORDER BY SABUNN "
                        u"SEPARATOR ' ') FROM G101 WHERE SABUN1 = '32600001'"_s),
                 stored);
    }

    void editAgainKeepsEveryStoredValue_data()
    {
        QTest::addColumn<QString>("first");  // edit=text typed and saved first
        QTest::addColumn<QString>("second"); // edit=text of the later edit
        QTest::addColumn<bool>("twice");     // F4 pressed twice before the first save is handled
        // The quotation marks inside the name must come through both saves unchanged.
        QTest::newRow("the name, then the mobile")
            << u"KORNME_MR=오준호 \"주임\""_s << u"MODTEL_MR=01055556666"_s << false;
        QTest::newRow("the address, then the scan phone")
            << u"SABADD_MR=서울특별시 강남구 역삼동 1"_s << u"SABTEL_MR=01077778888"_s << false;
        QTest::newRow("each save pressed twice")
            << u"KORNME_MR=한지민 대리"_s << u"SABADD_MR=삼성동"_s << true;
    }
    void editAgainKeepsEveryStoredValue()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, twice);
        const QString row = u"SELECT * FROM G101 WHERE SABUNN = '22600006' AND SABUN1 = '32600002'"_s;
        // The row as it stood before any edit. It shows that the first save changed something, and
        // it is written back at the end.
        const QHash<QString, QString> demo = TestDatabase::row(row);
        const auto editAndSave = [this, twice](TfGE5010 *s, const QString &edit) {
            const int r = s->wf_find_SABUN1_row(u"32600002"_s);
            s->grd->setFocus();
            // The row found counts from 0 while goCell counts data rows from 1, hence the added 1.
            s->grd->goCell(1, r + 1);
            QCOMPARE(s->SABUN1_MR->text(), u"32600002"_s);
            retypeText(s->findChild<QLineEdit *>(edit.section(u'=', 0, 0)), edit.section(u'=', 1));
            f.messages().clear();
            QVERIFY(twice ? pressCommandTwice(s, SaveB) : pressCommand(s, SaveB));
            // One message even for two presses: the second must not save again or complain.
            QCOMPARE(f.messages().count(), 1);
            QCOMPARE(f.messages().last().text, u"저장 되었습니다. "_s);
        };
        // Every table pictured before the first save: only the staff row's typed fields and its
        // stamp may differ after each save.
        const writesweep::Picture before = writesweep::picture();
        const writesweep::Row staff{{u"SABUNN"_s, u"22600006"_s}, {u"SABUN1"_s, u"32600002"_s}};
        // Kept outside the lambda because it grows. Both saves are compared with the same first
        // picture, so after the second one the columns of the first edit still differ and must
        // still be allowed: for the first data row KORNME, MODTEL and ENTTME.
        writesweep::Allowed allowed;
        const auto allowedAfter = [&](const QString &edit) {
            writesweep::allowRows(allowed, before, u"G101"_s, staff,
                                  {edit.section(u'=', 0, 0).chopped(3), u"ENTTME"_s});
            const QStringList lines = writesweep::differences(before, writesweep::picture(), allowed);
            QVERIFY2(lines.isEmpty(),
                     qPrintable(u"saving "_s + edit + u" also wrote\n"_s + lines.join(u'\n')));
        };
        TfGE5010 *s = openFor(u"22600006"_s);
        editAndSave(s, first);
        allowedAfter(first);
        const QHash<QString, QString> saved = TestDatabase::row(row);
        // Cutting the last three characters turns the edit's name into its column: KORNME_MR gives
        // KORNME.
        const QString firstColumn = first.section(u'=', 0, 0).chopped(3);
        QVERIFY(saved.value(firstColumn) != demo.value(firstColumn)); // the typed value stored
        // The second edit starts from a newly opened screen, so its fields are filled from the
        // stored row. A value that loads incompletely would be written back changed and appear in
        // the differences.
        f.closeScreens();
        s = openFor(u"22600006"_s);
        editAndSave(s, second);
        allowedAfter(second);
        const QString column = second.section(u'=', 0, 0).chopped(3);
        QVERIFY(TestDatabase::row(row).value(column) != saved.value(column));
        // The demo row back for the other tests.
        QStringList sets;
        for (auto it = demo.cbegin(); it != demo.cend(); ++it)
            sets << it.key() + u" = "_s + sqlQuote(it.value());
        QVERIFY(TestDatabase::exec(u"UPDATE G101 SET "_s + sets.join(u", "_s) +
                                   u" WHERE SABUNN = '22600006' AND SABUN1 = '32600002'"_s));
    }

    // Without a search no agency is known for the new member. New is offered all the same, but
    // answers with a message and stays in the browse state.
    void newNeedsAnAgency()
    {
        auto *s = f.open<TfGE5010>();
        QVERIFY(pressCommand(s, NewB));
        QCOMPARE(f.messages().last().text, u"대리점 조회 코드를 등록해 주세요. "_s);
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    }

    void agencyUsersSeeTheirOwnAgency()
    {
        // Set before the screen is opened, because it is already tied to the agency when it
        // appears: the search field is filled and locked with nothing typed.
        gUserClass = u"대리점"_s;
        gAgencyEmployee = u"대리점사원"_s;
        gSABUNN = u"22600006"_s;
        gKORNME = u"강남대리점"_s;
        auto *s = f.open<TfGE5010>();
        QCOMPARE(s->GIISAA_SA->text(), u"22600006"_s);
        QVERIFY(!s->GIISAA_SA->isEnabled());
        QVERIFY(!s->CA->VisibleButtons().contains(DeleteB));
        QVERIFY(!s->grd->ColVisible(s->grd->FindCi(u"SABUNN"_s)));
        // The choice of agency is narrowed in the query itself, so its list cannot offer another
        // agency.
        QVERIFY(s->SABUNN_MR->GetAttribute()->Query.contains(u"SABUNN='22600006'"_s));
        QVERIFY(pressCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() >= 2);
        QVERIFY(pressCommand(s, NewB));
        QCOMPARE(s->SABUNN_MR->text(), u"22600006"_s);
        QVERIFY(!s->SABUNN_MR->isEnabled());
        QVERIFY(s->GIINME_MR->isVisible());
    }

    void deletesAStaffMember()
    {
        TfGE5010 *s = openFor(u"22600007"_s);
        const int before = s->grd->RecordCount();
        const QString id = s->SABUN1_MR->text();
        s->KORNME_MR->setFocus();
        // The answer is queued before the press, as the question is asked while the command runs.
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        // Deleting the last member leaves an empty list and one more message after the question.
        // With 3 rows before, the question is the last message (count - 1); with 1 row it is the
        // one before that (count - 2).
        QCOMPARE(f.messages().requests().at(f.messages().count() - (before > 1 ? 1 : 2)).text,
                 u"자료를 삭제 하시겠습니까..?"_s);
        QCOMPARE(staff(id, u"SABUN1"_s), QString());
        QCOMPARE(s->grd->RecordCount(), before - 1);
    }
};

QTEST_MAIN(tst_TfGE5010)
#include "tst_tfge5010.moc"
