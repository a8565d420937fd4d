// Sender titles TfLE1120 on the demo data, as a user types them into the
// grid: the codes the screen gives, an edit that moves a title to a new code
// (and keeps the old row when the write fails), zip codes without dashes, the
// fixed titles of a customer, the zip-code search from the grid, deleting.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "customers/tfle1120.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "tests/customers/customersession.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/zipsearchdriver.h"

using namespace Qt::StringLiterals;

namespace {

// GROUP_CONCAT returns the customer's codes as one sorted, comma-joined string, so a single
// comparison such as "AA,AC,AD,AE" catches a missing, an extra and a renamed row at once.
QString codes(const QString &cuscde)
{
    return TestDatabase::scalar(u"SELECT GROUP_CONCAT(SNDCDE ORDER BY SNDCDE) FROM L008 WHERE CUSCDE = '"_s +
                                cuscde + u"'"_s);
}

// CONCAT_WS skips NULL but keeps empty strings. An expected value with "||", as in newTitle(),
// therefore also proves that SNDAD2 was stored empty and not as NULL.
QString title(const QString &cuscde, const QString &code)
{
    return TestDatabase::scalar(
        u"SELECT CONCAT_WS('|', SNDNME, SNDZIP, SNDAD1, SNDAD2, SNDTEL) FROM L008 WHERE "
        u"CUSCDE = '"_s +
        cuscde + u"' AND SNDCDE = '"_s + code + u"'"_s);
}

// Types into a cell of the current row; the cursor goes there first.
void typeCell(TktGrid *g, const QString &field, const QString &text)
{
    // Focus goes to the grid before the cell is chosen, because a screen may still have it in the
    // customer code box when typing starts.
    g->setFocus(Qt::OtherFocusReason);
    g->goCell(g->FindCi(field), g->CurrentDataRow());
    typeInCell(g, text);
}

} // namespace

// Every test works on the real table L008. Its rows are copied once before the first test, and
// cleanup() puts them back after each test function and each data row, so no test sees titles
// written by another.
class tst_TfLE1120 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    FakeHttpService fake;

private slots:
    void initTestCase()
    {
        // The database has to be up before the copy is taken, and the copy has to be taken before
        // any test writes.
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        QVERIFY(TestDatabase::exec(u"CREATE TABLE SAVED_L008 AS SELECT * FROM L008"_s));
    }
    void cleanup()
    {
        // Screens close before the session values and the rows under them are put back, so no open
        // grid still shows rows of the finished test.
        f.closeScreens();
        resetCustomerSession();
        // The rows are replaced and the table itself stays: CREATE TABLE ... AS SELECT copies
        // columns and rows but no indexes, so SAVED_L008 could not stand in for L008.
        QVERIFY(TestDatabase::exec(u"DELETE FROM L008"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L008 SELECT * FROM SAVED_L008"_s));
    }

    void nextCode_data();
    void nextCode();
    void newTitle_data();
    void newTitle();
    void editMovesToANewCode();
    void failedWriteKeepsTheOldRow();
    void fixedTitles_data();
    void fixedTitles();
    void zipSearchFromTheGrid();
    void removeBrackets_data();
    void removeBrackets();
    void deleteAndRefusals();

private:
    // Opens the screen and searches as a user would, with the code typed into the search box and
    // F2 pressed there. It fits only sessions in which that box is shown; fixedTitles() takes
    // another way for a customer user.
    TfLE1120 *openOn(const QString &cuscde)
    {
        auto *s = f.open<TfLE1120>();
        s->CUSCDE_SA->setFocus();
        QTest::keyClicks(s->CUSCDE_SA, cuscde);
        QTest::keyClick(s->CUSCDE_SA, Qt::Key_F2);
        return s;
    }
    // A new title typed into the entry row; the row is left with Up.
    void typeTitle(TfLE1120 *s, const QString &zip)
    {
        // F3 has to come first: typeCell() writes to the current row, which without it would be an
        // existing title. SNDAD2 stays untouched, and nothing is saved here. The caller's next key
        // does that, F4 in newTitle() and Up in fixedTitles().
        QTest::keyClick(s->grd, Qt::Key_F3);
        typeCell(s->grd, u"SNDNME"_s, u"새 송화인"_s);
        typeCell(s->grd, u"SNDZIP"_s, zip);
        typeCell(s->grd, u"SNDAD1"_s, u"서울특별시 종로구 종로 1"_s);
        typeCell(s->grd, u"SNDTEL"_s, u"02-735-1000"_s);
    }
};

// Codes count like two-digit numbers made of letters: after Z the last letter returns to A and the
// first moves on, so AZ is followed by BA. ZZ has no successor and yields "**".
void tst_TfLE1120::nextCode_data()
{
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("next");
    QTest::newRow("none") << QString() << u"AA"_s;
    QTest::newRow("AA") << u"AA"_s << u"AB"_s;
    QTest::newRow("AZ") << u"AZ"_s << u"BA"_s;
    QTest::newRow("ZY") << u"ZY"_s << u"ZZ"_s;
    QTest::newRow("ZZ") << u"ZZ"_s << u"**"_s;
    // A code with one letter gets A as its second, so B leads to BA and not to C.
    QTest::newRow("a one-letter code") << u"B"_s << u"BA"_s;
}

void tst_TfLE1120::nextCode()
{
    QFETCH(QString, highest);
    QFETCH(QString, next);
    QCOMPARE(TfLE1120::nextSndCde(highest), next);
}

// The next code follows the highest one in use and gaps are not filled: AA and AZ lead to BA
// although AB is free, and with ZZ taken the title is refused although AA is free.
void tst_TfLE1120::newTitle_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("the first title") << QString() << u"AA"_s << QString();
    QTest::newRow("after AZ") << u"AA,AZ"_s << u"AA,AZ,BA"_s << QString();
    QTest::newRow("ZZ taken, lower codes free")
        << u"AB,ZZ"_s << u"AB,ZZ"_s << u"송화주 코드 연번이 꽉찼습니다. 전산 담당자한테 말씀해 주세요."_s;
}

void tst_TfLE1120::newTitle()
{
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    // SkipEmptyParts matters for the first data row: splitting an empty string would otherwise
    // give one empty part and insert a title with an empty code.
    for (const QString &code : existing.split(u',', Qt::SkipEmptyParts))
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L008 (CUSCDE, SNDCDE, SNDNME, SNDAD1, SNDTEL) VALUES ('PX00006', '"_s + code +
            u"', '기존', '주소', '02-000-0000')"_s));
    TfLE1120 *s = openOn(u"PX00006"_s);
    typeTitle(s, u"041-52"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(codes(u"PX00006"_s), expected);
    if (message.isEmpty()) {
        // The new code sorts last, so the final two characters of the expected list name it:
        // "AA,AZ,BA" gives BA.
        QCOMPARE(f.messages().count(), 0);
        // The zip code without its dash.
        QCOMPARE(title(u"PX00006"_s, expected.right(2)),
                 u"새 송화인|04152|서울특별시 종로구 종로 1||02-735-1000"_s);
        QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
    } else {
        QCOMPARE(f.messages().last().text, message);
        QCOMPARE(s->grd->GetCurStateMode(), smInsert); // the row stays in edit
    }
}

void tst_TfLE1120::editMovesToANewCode()
{
    // A fourth title, AD, joins AA, AB and AC, so the edited AB has to become AE and the result
    // cannot be mistaken for a reused neighbour.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L008 (CUSCDE, SNDCDE, SNDNME, SNDAD1, SNDTEL) VALUES ('PX00001', 'AD', "
        u"'한빛 반품센터', '경기도 군포시', '031-000-0000')"_s));
    TfLE1120 *s = openOn(u"PX00001"_s);
    QCOMPARE(s->grd->RecordCount(), 4);
    s->grd->goCell(s->grd->FindCi(u"SNDNME"_s), 2); // AB
    typeCell(s->grd, u"SNDNME"_s, u"한빛상사 부산센터"_s);
    // The key goes to the focused widget, which is the open cell editor, so the save also has to
    // take over text that is still being edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(f.messages().count(), 0);
    // AB is gone and AE is there, while the count below stays at 4: the edit is a delete and an
    // insert together. The next check shows that the fields not typed move along.
    QCOMPARE(codes(u"PX00001"_s), u"AA,AC,AD,AE"_s);
    QCOMPARE(title(u"PX00001"_s, u"AE"_s),
             u"한빛상사 부산센터|48058|부산광역시 해운대구 센텀중앙로 79|8층|051-744-0001"_s);
    QCOMPARE(s->grd->GetCurStateMode(), smBrowse);
    QCOMPARE(s->grd->RecordCount(), 4);
    QCOMPARE(s->grd->CurrentDataRow(), 3); // Save moves one row down
}

void tst_TfLE1120::failedWriteKeepsTheOldRow()
{
    TfLE1120 *s = openOn(u"PX00001"_s);
    s->grd->goCell(s->grd->FindCi(u"SNDNME"_s), 1); // AA
    // Typing one character puts the row into edit. The long name is then set straight into the
    // grid's text array, whose rows count from 0, so index 0 is data row 1.
    typeCell(s->grd, u"SNDNME"_s, u"가"_s);
    // A name longer than the column: the new row cannot be written.
    s->grd->SetCellOfTextArray(QString(40, u'가'), s->grd->FindCi(u"SNDNME"_s), 0);
    pressKey(Qt::Key_Down);
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    // Had the old row been removed before the failed write and not restored, AA would be missing
    // here.
    QCOMPARE(codes(u"PX00001"_s), u"AA,AB,AC"_s);
    QCOMPARE(title(u"PX00001"_s, u"AA"_s),
             u"한빛상사 물류센터|15850|경기도 군포시 엘에스로 45|B동 2층|031-456-0001"_s);
    QCOMPARE(s->grd->CurrentDataRow(), 1);
    QCOMPARE(s->grd->GetCurStateMode(), smEdit);
    QCOMPARE(s->grd->RecordCount(), 3);

    // Corrected, the same row is written then, under the next code.
    typeCell(s->grd, u"SNDNME"_s, u"물류센터"_s);
    pressKey(Qt::Key_Down);
    // The failed attempt used up no code: AC is still the highest, so the corrected title gets AD
    // and only now does AA disappear.
    QCOMPARE(codes(u"PX00001"_s), u"AB,AC,AD"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT SNDNME FROM L008 WHERE CUSCDE = 'PX00001' AND SNDCDE = 'AD'"_s),
             u"물류센터"_s);
}

void tst_TfLE1120::fixedTitles_data()
{
    QTest::addColumn<QString>("userClass");
    QTest::addColumn<bool>("written");
    QTest::newRow("customer user: refused") << u"거래처"_s << false;
    QTest::newRow("staff") << u"사원"_s << true;
}

void tst_TfLE1120::fixedTitles()
{
    QFETCH(QString, userClass);
    QFETCH(bool, written);
    // The user class and the customer values are set before the screen opens, because the checks
    // right after opening already depend on them.
    gUserClass = userClass;
    TfLE1120 *s = nullptr;
    if (userClass == u"거래처"_s) {
        gCUSCDE = u"PX00002"_s;
        gCUSNME = u"누리쇼핑몰"_s;
        gCustomerSelect = u"N"_s;
        s = f.open<TfLE1120>();
        // With the search panel hidden there is no box to type into; the code comes from the
        // session, and the search runs through the command instead of F2.
        QVERIFY(!s->SA->isVisibleTo(s));
        QCOMPARE(s->CUSCDE_SA->text(), u"PX00002"_s);
        QVERIFY(pressCommand(s, FindB));
    } else {
        s = openOn(u"PX00002"_s);
    }
    QCOMPARE(s->grd->RecordCount(), 1);
    typeTitle(s, u"06164"_s);
    // Leaving the row with Up triggers the save, just as F4 does elsewhere. For staff the title
    // after AA becomes AB.
    pressKey(Qt::Key_Up);
    QCOMPARE(codes(u"PX00002"_s), written ? u"AA,AB"_s : u"AA"_s);
    if (!written)
        QCOMPARE(f.messages().last().text, u" 송화주 타이틀 마스터 고정  설정으로 인하여 현 업체는 \r 사용이 "
                                           u"불가합니다.\r 사용하려면 해당 영업대리점에 문의해 주세요."_s);
}

void tst_TfLE1120::zipSearchFromTheGrid()
{
    fake.on(
        "GET", "/apijuso/jusoApi.asp",
        FakeHttpService::Answer::text(
            R"j({"status":"정상","result":[{"zipcde":"03154","rAddr":"서울특별시 종로구 종로 1 (종로1가) (교보빌딩)","jAddr":"서울특별시 종로구 종로1가 1"}]})j",
            "application/json"));
    gFIXIP2 = fake.url(u"/apijuso/jusoApi.asp"_s).toString() + u"?keyword="_s;
    TfLE1120 *s = openOn(u"PX00006"_s);
    QTest::keyClick(s->grd, Qt::Key_F3);
    typeCell(s->grd, u"SNDNME"_s, u"온누리 물류"_s);
    // The empty text only moves the cursor to the zip cell, so that F1 is pressed there.
    typeCell(s->grd, u"SNDZIP"_s, QString());
    bool ran = false;
    // The answer has to be arranged before F1, since the dialog appears while that key is handled.
    // The flag proves that it really opened.
    answerZipSearch(u"종로 1"_s, 0, u"5층"_s, &ran);
    pressKey(Qt::Key_F1);
    QVERIFY(ran);
    TktGrid *g = s->grd;
    // CurrentDataRow() counts from 1 and the text array from 0.
    const int row = g->CurrentDataRow() - 1;
    // The three blanks at the end of the expected address are the one before the first bracket,
    // the one that replaces it and the one before the second bracket.
    QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"SNDZIP"_s), row).toString(), u"03154"_s);
    // The dialog gives the address with its first bracketed part as a blank; the second goes here.
    QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"SNDAD1"_s), row).toString(), u"서울특별시 종로구 종로 1   "_s);
    QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"SNDAD2"_s), row).toString(), u"5층"_s);
    // The zip cell's editor is open again on the chosen zip code.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()) &&
                g->isAncestorOf(QApplication::focusWidget()));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QCOMPARE(editor->text(), u"03154"_s);

    typeCell(g, u"SNDTEL"_s, u"02-720-0006"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(title(u"PX00006"_s, u"AA"_s),
             u"온누리 물류|03154|서울특별시 종로구 종로 1   |5층|02-720-0006"_s);
}

void tst_TfLE1120::removeBrackets_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("round part in the middle: both blanks stay")
        << u"종로 1 (종로1가) 5층"_s << u"종로 1  5층"_s;
    // Only the first bracketed part is looked up, but every copy of it goes: "(가) 종로 (가)" keeps
    // just the blanks around 종로.
    QTest::newRow("every occurrence of the first part") << u"(가) 종로 (가)"_s << u" 종로 "_s;
    QTest::newRow("square brackets") << u"종로 [본관] 1"_s << u"종로  1"_s;
    // Round brackets win even when square ones come earlier, and only one kind is removed per
    // call.
    QTest::newRow("round before square") << u"[A] (B)"_s << u"[A] "_s;
    QTest::newRow("unclosed") << u"종로 (1가"_s << u"종로 (1가"_s;
}

void tst_TfLE1120::removeBrackets()
{
    QFETCH(QString, address);
    QFETCH(QString, cleaned);
    QCOMPARE(TfLE1120::wf_remove_garoCharacter(address), cleaned);
}

void tst_TfLE1120::deleteAndRefusals()
{
    // No customer: Find and New say so.
    auto *s = f.open<TfLE1120>();
    QTest::keyClick(s->CUSCDE_SA, Qt::Key_F2);
    QCOMPARE(f.messages().last().text, u"거래처 코드를 입력하여 주세요."_s);
    // A customer the user may not choose (an ended one) is refused alike.
    QTest::keyClicks(s->CUSCDE_SA, u"PX00003"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(f.messages().last().text, u"거래처 코드를 입력하여 주세요."_s);
    QCOMPARE(s->grd->RecordCount(), 0);
    f.closeScreens();

    s = openOn(u"PX00001"_s);
    s->grd->goCell(s->grd->FindCi(u"SNDNME"_s), 2);
    // Replies are queued before the key that raises the question. After No the cursor is still on
    // row 2, so the second F5 asks about the same title, AB.
    f.messages().answer(dlgNo);
    QTest::keyClick(s->grd, Qt::Key_F5);
    QCOMPARE(f.messages().last().text, u"자료를 삭제 하시겠습니까..?"_s);
    QCOMPARE(f.messages().last().caption, u"삭제"_s);
    QCOMPARE(codes(u"PX00001"_s), u"AA,AB,AC"_s);
    f.messages().answer(dlgYes);
    QTest::keyClick(s->grd, Qt::Key_F5);
    QCOMPARE(codes(u"PX00001"_s), u"AA,AC"_s);
    QCOMPARE(s->grd->RecordCount(), 2);
}

QTEST_MAIN(tst_TfLE1120)
#include "tst_tfle1120.moc"
