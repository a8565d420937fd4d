// The monthly commissions on the demo data: the generation's years, its
// question, unknown, ended and all customers, an empty amount of the customer
// master, a regenerated month that keeps what the run does not set, a refused
// run that writes nothing; the rows edited one by one; the customer master's
// button and the menu's windows.

#include "customers/tfle5020.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "platform/sqlquote.h"
#include "settlement/commissiongeneration.h"
#include "settlement/tfle5023.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/modaldriver.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QDate>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// The condition is put into the statement as it stands, so callers pass complete SQL with its
// quotes. A result that is not a number counts as 0.
int count(const QString &where)
{
    return scalar(u"SELECT COUNT(*) FROM L010 WHERE "_s + where).toInt();
}

// Read from the clock, because customerMasterOpensItModally expects the window to open on the
// current year.
QString thisYear()
{
    return QString::number(QDate::currentDate().year());
}

} // namespace

// The cases that generate or edit rows stay in the months 202801 to 202912, which cleanup empties
// after each case and data row; the other rows of the demo data are only read. The run itself is
// started with RbButton2 and judged by the rows in L010 and the messages, while the editing case
// works in the grid with real keys. Cases that change tables outside those months put them back
// through scope guards.
class tst_Commissions : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens the window, presets the customer and year and searches. Null means that the window did
    // not open, did not become active in time or did not take the search command.
    TfLE5023 *openFor(const QString &cuscde, const QString &year)
    {
        auto *s = f.open<TfLE5023>(u"LE5023"_s);
        if (!s)
            return nullptr;
        // A window of its own: typing goes to it once it is active.
        if (!QTest::qWaitForWindowActive(s))
            return nullptr;
        s->presetSearch(year, cuscde, QString());
        return clickCommand(s, FindB) ? s : nullptr;
    }
    // Rows count from 1 here, as in the focusCell calls, while the grid's text array counts from
    // 0.
    QString text(TfLE5023 *s, const QString &field, int row)
    {
        return s->grd->GetCellOfTextArray(s->grd->FindCi(field), row - 1).toString();
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    // The screens are closed before their rows are deleted. Qt Test calls this after a failed case
    // too, so one failure does not leave rows for the next count.
    void cleanup()
    {
        f.closeScreens();
        QVERIFY(TestDatabase::exec(u"DELETE FROM L010 WHERE JUKDAT BETWEEN '202801' AND '202912'"_s));
    }

    void generationYears_data();
    void generationYears();
    void generation_data();
    void generation();
    void emptyAmountCountsAsZero();
    void regeneratedMonthKeepsItsOtherColumns_data();
    void regeneratedMonthKeepsItsOtherColumns();
    void refusedRunWritesNothing();
    void rowsEditedOneByOne();
    void customerMasterOpensItModally();
    void menuOpensAWindowEachTime();
    void openedFromTheMenuItCanBeClosed();
};

// A first year of 0 stands for "no range expected"; the value is then not compared.
void tst_Commissions::generationYears_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("two years") << u"2028"_s << u"2029"_s << 2028 << 2029;
    // A last year before the first does not swap the two: the first year wins and the run covers
    // 2029 alone.
    QTest::newRow("last year smaller") << u"2029"_s << u"2028"_s << 2029 << 2029;
    QTest::newRow("last year empty") << u"2028"_s << QString() << 2028 << 2028;
    QTest::newRow("no first year") << QString() << u"2028"_s << 0 << 0;
}

void tst_Commissions::generationYears()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, first);
    QFETCH(int, last);
    const std::optional<settlement::YearRange> years = settlement::generationYears(from, to);
    // The optional must be empty exactly when the row expects no range, and only a filled one may
    // be read.
    QCOMPARE(bool(years), first != 0);
    if (years) {
        QCOMPARE(years->from, first);
        QCOMPARE(years->to, last);
    }
}

void tst_Commissions::generation_data()
{
    QTest::addColumn<QString>("cuscde");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("answer");       // to the question, 0: none expected
    QTest::addColumn<QString>("message");  // the last message
    QTest::addColumn<QString>("written");  // the customers' rows of 2028 and 2029
    QTest::addColumn<QString>("lastYear"); // TOOYMM_SA afterwards
    // Twelve months for each customer without an end date. It is counted from the database, so the
    // case holds when customers are added to the demo data.
    const QString activeRows =
        QString::number(scalar(u"SELECT COUNT(*) FROM L003 WHERE ENDDAT = ''"_s).toInt() * 12);
    // The expected rows are written as code and number: two years of 12 months give "PX00004:24".
    QTest::newRow("one customer, two years")
        << u"PX00004"_s << u"2028"_s << u"2029"_s << 0 << QString() << u"PX00004:24"_s << u"2029"_s;
    // TOOYMM_SA is corrected to the year that was really generated, so the window shows 2029
    // afterwards.
    QTest::newRow("last year smaller")
        << u"PX00004"_s << u"2029"_s << u"2028"_s << 0 << QString() << u"PX00004:12"_s << u"2029"_s;
    QTest::newRow("last year empty") << u"PX00004"_s << u"2028"_s << QString() << 0 << QString()
                                     << u"PX00004:12"_s << u"2028"_s;
    // Chosen by code, an ended customer still gets its 12 rows; a run for all customers leaves it
    // out.
    QTest::newRow("ended customer chosen")
        << u"PX00003"_s << u"2028"_s << u"2028"_s << 0 << QString() << u"PX00003:12"_s << u"2028"_s;
    // An unknown code writes nothing and also says nothing.
    QTest::newRow("unknown customer")
        << u"PX99999"_s << u"2028"_s << u"2028"_s << 0 << QString() << QString() << u"2028"_s;
    QTest::newRow("all customers, No") << QString() << u"2028"_s << u"2028"_s << int(mrNo)
                                       << u"전체 거래처에 적용하시겠습니까..?"_s << QString() << u"2028"_s;
    // The "all:" prefix makes the case compare the number of rows over all customers, not those of
    // one code.
    QTest::newRow("all customers, Yes")
        << QString() << u"2028"_s << u"2028"_s << int(mrYes) << u"전체 거래처에 적용하시겠습니까..?"_s
        << u"all:"_s + activeRows << u"2028"_s;
    // Without a first year the run stops at its message, and the last year is left as it was
    // entered.
    QTest::newRow("no first year") << u"PX00004"_s << QString() << u"2028"_s << 0
                                   << u"생성년도를 입력하여 주세요. "_s << QString() << u"2028"_s;
}

void tst_Commissions::generation()
{
    QFETCH(QString, cuscde);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, written);
    QFETCH(QString, lastYear);
    auto *s = f.open<TfLE5023>(u"LE5023"_s);
    QVERIFY(s);
    // The code as it stands in the edit: an unknown one too.
    s->CUSCDE_SA->setText(cuscde);
    s->FRMYMM_SA->setText(from);
    s->TOOYMM_SA->setText(to);
    s->BANSUU_SA->setValue(300);
    // Drops any message from opening the window, since the count below must cover the run alone.
    f.messages().clear();
    // An answer is prepared before the click only where the question is expected. The value 0 can
    // mean "none" because the other rows use mrNo and mrYes.
    if (answer)
        f.messages().answer(answer == int(mrYes) ? dlgYes : dlgNo);
    // The code as set, not left through its check (a super user may choose an ended customer).
    s->RbButton2->click();
    // One message at most: the question or the missing year. A completed run adds none of its own.
    QCOMPARE(f.messages().count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(f.messages().last().text, message);
    if (answer) {
        QCOMPARE(f.messages().last().caption, u"적용"_s);
        QCOMPARE(f.messages().last().kind, dkConfirmation);
    }
    QCOMPARE(s->TOOYMM_SA->valueText(), lastYear);
    // Counts over all customers and both years, so a row written for a wrong customer or year
    // shows up as well.
    const int rows = count(u"JUKDAT BETWEEN '202801' AND '202912'"_s);
    if (written.isEmpty()) {
        QCOMPARE(rows, 0);
    } else if (written.startsWith(u"all:"_s)) {
        QCOMPARE(rows, written.mid(4).toInt());
        // The run for all customers takes the entered fee of 300 into every row.
        QCOMPARE(count(u"JUKDAT LIKE '2028%' AND BANSUU <> 300"_s), 0);
        QCOMPARE(count(u"CUSCDE = 'PX00003' AND JUKDAT LIKE '2028%'"_s), 0); // ended
    } else {
        const QString code = written.section(u':', 0, 0);
        QCOMPARE(rows, written.section(u':', 1).toInt());
        // Equal to the overall count only if each new row belongs to the chosen customer.
        QCOMPARE(count(u"CUSCDE = '"_s + code + u"' AND JUKDAT BETWEEN '202801' AND '202912'"_s), rows);
        // The months run from 01 to 12 of each year; the one-customer form sets no BANSUU.
        const QString first = from < lastYear ? from : lastYear;
        QCOMPARE(scalar(u"SELECT MIN(JUKDAT) FROM L010 WHERE JUKDAT BETWEEN '202801' AND '202912'"_s),
                 first + u"01"_s);
        QCOMPARE(scalar(u"SELECT MAX(JUKDAT) FROM L010 WHERE JUKDAT BETWEEN '202801' AND '202912'"_s),
                 lastYear + u"12"_s);
        QCOMPARE(count(u"JUKDAT BETWEEN '202801' AND '202912' AND BANSUU <> 0"_s), 0);
        // One month stands for the rest: June of the last year must carry the amounts and the
        // employee of the customer master. The slashes keep neighbouring values apart, so that 1
        // and 23 cannot pass for 12 and 3.
        QCOMPARE(
            scalar(u"SELECT CONCAT(A.CUSDAN, '/', A.BANDAN, '/', A.GIPSUW, '/', A.BIZSUW, '/', A.BIZSAB) "
                   u"FROM L010 A WHERE A.CUSCDE = '"_s +
                   code + u"' AND A.JUKDAT = '"_s + lastYear + u"06'"_s),
            scalar(u"SELECT CONCAT(CUSDAN, '/', BANDAN, '/', GIPSUW, '/', BIZSUW, '/', BIZSAB) FROM L003 "
                   u"WHERE CUSCDE = '"_s +
                   code + u"'"_s));
    }
    QVERIFY(f.messages().problems().isEmpty());
}

void tst_Commissions::emptyAmountCountsAsZero()
{
    // A customer master whose amount came back empty.
    QVERIFY(TestDatabase::exec(u"ALTER TABLE L003 MODIFY GIPSUW INT NULL DEFAULT 0"_s));
    QVERIFY(TestDatabase::exec(u"UPDATE L003 SET GIPSUW = NULL WHERE CUSCDE = 'PX00005'"_s));
    // Set up after both changes, so it also runs when a check below fails and ends the case early.
    // The amount has to be filled before the column becomes NOT NULL again.
    const auto restore = qScopeGuard([] {
        QVERIFY(TestDatabase::exec(u"UPDATE L003 SET GIPSUW = 80 WHERE CUSCDE = 'PX00005'"_s));
        QVERIFY(TestDatabase::exec(u"ALTER TABLE L003 MODIFY GIPSUW INT NOT NULL DEFAULT 0"_s));
    });
    auto *s = f.open<TfLE5023>(u"LE5023"_s);
    s->FRMYMM_SA->setText(u"2028"_s);
    s->TOOYMM_SA->setText(u"2028"_s);
    f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->RbButton2));
    // Only the question: the empty amount brings no error message.
    QCOMPARE(f.messages().count(), 1);
    // The empty amount must not cost any rows: every active customer gets all twelve months,
    // PX00005 included.
    QCOMPARE(count(u"JUKDAT LIKE '2028%'"_s),
             scalar(u"SELECT COUNT(*) FROM L003 WHERE ENDDAT = ''"_s).toInt() * 12);
    QCOMPARE(scalar(u"SELECT GIPSUW FROM L010 WHERE CUSCDE = 'PX00005' AND JUKDAT = '202803'"_s), u"0"_s);
}

void tst_Commissions::regeneratedMonthKeepsItsOtherColumns_data()
{
    // An empty code means a run for all customers. The fee differs between the two: a one-customer
    // run keeps the 777 already in the row, and the other run writes the 300 entered.
    QTest::addColumn<QString>("cuscde");
    QTest::addColumn<QString>("bansuu");
    QTest::newRow("one customer") << u"PX00001"_s << u"777"_s;
    QTest::newRow("all customers") << QString() << u"300"_s;
}

void tst_Commissions::regeneratedMonthKeepsItsOtherColumns()
{
    QFETCH(QString, cuscde);
    QFETCH(QString, bansuu);
    // The prices of 1 are wrong on purpose and must be replaced. 777 and the employee 22600007 are
    // there to show what the run leaves alone.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L010 (JUKDAT, CUSCDE, CUSDAN, BANSUU, BAESAB, GIPSUW) "
                               u"VALUES ('202812', 'PX00001', 1, 777, '22600007', 1)"_s));
    // A fractional pickup rate is copied as it stands.
    const QString rate = scalar(u"SELECT GIPSUR FROM L003 WHERE CUSCDE = 'PX00001'"_s);
    // With a fraction of .75 a copy that went through a whole number would be noticed, as 3 or 4.
    QVERIFY(TestDatabase::exec(u"UPDATE L003 SET GIPSUR = 3.75 WHERE CUSCDE = 'PX00001'"_s));
    // The rate was read before the update, so the customer master gets back the value it really
    // had.
    const auto restore = qScopeGuard([rate] {
        QVERIFY(TestDatabase::exec(u"UPDATE L003 SET GIPSUR = "_s + sqlQuote(rate) +
                                   u" WHERE CUSCDE = 'PX00001'"_s));
    });
    auto *s = f.open<TfLE5023>(u"LE5023"_s);
    s->CUSCDE_SA->setText(cuscde);
    s->FRMYMM_SA->setText(u"2028"_s);
    s->BANSUU_SA->setValue(300);
    // Only the run for all customers asks; for the single customer no answer is prepared.
    if (cuscde.isEmpty())
        f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->RbButton2));
    // The customer's prices come anew; the return employee stays, and the fee
    // of a one-customer run.
    QCOMPARE(scalar(u"SELECT CONCAT(CUSDAN, '/', GIPSUW, '/', BAESAB, '/', BANSUU) FROM L010 "
                    u"WHERE JUKDAT = '202812' AND CUSCDE = 'PX00001'"_s),
             u"2500/100/22600007/"_s + bansuu);
    QCOMPARE(scalar(u"SELECT GIPSUR FROM L010 WHERE JUKDAT = '202812' AND CUSCDE = 'PX00001'"_s), u"3.75"_s);
}

void tst_Commissions::refusedRunWritesNothing()
{
    // The refusal comes in the middle of the second year. If months were stored one after another
    // and kept, the 12 of 2028 and 5 of 2029 would remain.
    QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L010_REFUSE BEFORE INSERT ON L010 FOR EACH ROW "
                               u"IF NEW.JUKDAT = '202906' THEN SIGNAL SQLSTATE '45000'; END IF"_s));
    // The trigger has to go even when a check fails, or later cases could not write June 2029.
    const auto drop = qScopeGuard([] { QVERIFY(TestDatabase::exec(u"DROP TRIGGER L010_REFUSE"_s)); });
    auto *s = f.open<TfLE5023>(u"LE5023"_s);
    s->CUSCDE_SA->setText(u"PX00004"_s);
    s->FRMYMM_SA->setText(u"2028"_s);
    s->TOOYMM_SA->setText(u"2029"_s);
    QVERIFY(clickButton(s->RbButton2));
    QCOMPARE(f.messages().last().kind, dkError);
    // The months before the refused one must be gone too: a run is stored whole or not at all.
    QCOMPARE(count(u"JUKDAT BETWEEN '202801' AND '202912'"_s), 0);
}

void tst_Commissions::rowsEditedOneByOne()
{
    // Three months with different prices, so that a price shows which row it came from after a
    // month is moved.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L010 (JUKDAT, CUSCDE, CUSDAN) VALUES ('202801', 'PX00002', 10), "
                               u"('202802', 'PX00002', 20), ('202803', 'PX00002', 30)"_s));
    TfLE5023 *s = openFor(u"PX00002"_s, u"2028"_s);
    QVERIFY(s);
    // The checks below address these rows by position: row 1 is January, row 2 February and row 3
    // March.
    QCOMPARE(s->grd->RecordCount(), 3);
    QCOMPARE(text(s, u"CUSNME"_s, 1), u"누리쇼핑몰"_s);

    // A value of a month.
    focusCell(s->grd, s->grd->FindCi(u"GIPSUW"_s), 1);
    typeInCell(s->grd, u"120"_s);
    // Leaves the cell, so that the typed value is taken over before F4 saves the row.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_F4);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(scalar(u"SELECT GIPSUW FROM L010 WHERE JUKDAT = '202801' AND CUSCDE = 'PX00002'"_s), u"120"_s);

    // A month moved to a free one: stored there, not under the old month.
    focusCell(s->grd, s->grd->FindCi(u"JUKDAT"_s), 3);
    typeInCell(s->grd, u"202804"_s);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(scalar(u"SELECT GROUP_CONCAT(CONCAT(JUKDAT, ':', CUSDAN) ORDER BY JUKDAT) FROM L010 "
                    u"WHERE CUSCDE = 'PX00002' AND JUKDAT LIKE '2028%'"_s),
             u"202801:10,202802:20,202804:30"_s);
    // Still three records: the row was moved and not copied.
    QCOMPARE(s->grd->RecordCount(), 3);

    // Moved onto a month that has a row: refused, both rows stay.
    focusCell(s->grd, s->grd->FindCi(u"JUKDAT"_s), 2);
    typeInCell(s->grd, u"202801"_s);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    QCOMPARE(scalar(u"SELECT GROUP_CONCAT(CONCAT(JUKDAT, ':', CUSDAN) ORDER BY JUKDAT) FROM L010 "
                    u"WHERE CUSCDE = 'PX00002' AND JUKDAT LIKE '2028%'"_s),
             u"202801:10,202802:20,202804:30"_s);
    // Gives up the refused month, so that the delete below meets the row as it is stored.
    pressKey(Qt::Key_Escape);

    // Deleting asks: No keeps the row, Yes deletes it.
    focusCell(s->grd, s->grd->FindCi(u"CUSDAN"_s), 2);
    f.messages().answer(dlgNo);
    pressKey(Qt::Key_F5);
    QCOMPARE(count(u"CUSCDE = 'PX00002' AND JUKDAT = '202802'"_s), 1);
    // The same key once more with the other answer; the row is counted after each, because the
    // question alone proves nothing about the delete.
    f.messages().answer(dlgYes);
    pressKey(Qt::Key_F5);
    QCOMPARE(f.messages().last().caption, u"삭제"_s);
    QCOMPARE(count(u"CUSCDE = 'PX00002' AND JUKDAT = '202802'"_s), 0);
    // The grid must follow the table: the deleted row is gone from the display without a new
    // search.
    QCOMPARE(s->grd->RecordCount(), 2);
    QVERIFY(f.messages().problems().isEmpty());
}

void tst_Commissions::customerMasterOpensItModally()
{
    auto *master = f.open<TfLE5020>();
    master->CUSCDE_SA->setText(u"PX00001"_s);
    QVERIFY(clickCommand(master, FindB));
    // Makes sure that the customer is loaded in the master before its button is used, since the
    // new window takes its customer from there.
    QCOMPARE(master->CUSCDE_MR->text(), u"PX00001"_s);
    // Counted beforehand to compare with the grid. Zero would make that comparison empty, so the
    // demo data must have rows for this year.
    const int months = count(u"CUSCDE = 'PX00001' AND JUKDAT LIKE '"_s + thisYear() + u"%'"_s);
    QVERIFY(months > 0);
    bool ran = false;
    // Has to be set up before the click: the window is modal, and the click returns only when it
    // has been closed.
    whenShown<TfLE5023>([&](TfLE5023 *s) {
        // A failed check leaves only this lambda. The guard closes the window even then, because
        // otherwise the click below would not come back.
        const auto closing = qScopeGuard([s] { s->close(); });
        ran = true;
        QVERIFY(s->isModal());
        QCOMPARE(s->windowTitle(), u"월별 집화/영업수수료등록-[LE5023]"_s);
        QCOMPARE(s->CUSCDE_SA1->text(), u"PX00001"_s);
        QCOMPARE(s->CUSNME_SA1->text(), u"한빛상사"_s);
        QCOMPARE(s->FRMYMM_SA1->valueText(), thisYear());
        QCOMPARE(s->grd->RecordCount(), months);
        QCOMPARE(s->FRMYMM_SA->valueText(), thisYear());
    });
    QTest::mouseClick(master->btnCommission, Qt::LeftButton);
    // Without this the case would pass if the window never appeared and none of the checks above
    // ran.
    QVERIFY(ran);
    QCOMPARE(f.messages().count(), 0);
}

void tst_Commissions::menuOpensAWindowEachTime()
{
    auto *first = f.open<TfLE5023>(u"LE5023"_s);
    auto *second = f.open<TfLE5023>(u"LE5023"_s);
    QVERIFY(first && second);
    QVERIFY(first != second);
    for (TfLE5023 *s : {first, second}) {
        // Each is a top-level window of its own and not a child in the main form's window area,
        // which the next checks confirm.
        QVERIFY(s->isWindow());
        QVERIFY(s->isVisible());
        QVERIFY(!qobject_cast<QMdiSubWindow *>(s->parentWidget()));
        QCOMPARE(s->size(), QSize(800, 750));
        // From the menu the search is empty and finds nothing.
        QCOMPARE(s->grd->RecordCount(), 0);
    }
    first->close();
    // Carries out a deletion that close() may have posted, so that the check on the second window
    // is made after the first is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second->isVisible());
}

void tst_Commissions::openedFromTheMenuItCanBeClosed()
{
    // Its first search finds nothing: nothing is entered, so F9 closes it.
    QPointer<TfLE5023> s = f.open<TfLE5023>(u"LE5023"_s);
    // The QPointer turns null when the window is deleted, which is what the last check waits for;
    // a plain pointer would keep its old value.
    QVERIFY(s);
    QVERIFY(QTest::qWaitForWindowActive(s));
    // The window must be in browse mode with the close command on offer before the key is pressed,
    // so a failure shows which of the steps went wrong.
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QVERIFY(commandOffered(s, CloseB));
    QVERIFY(pressCommand(s, CloseB));
    // Closing deletes the window through the event loop, so the pointer is polled until it is
    // null.
    QTRY_VERIFY(!s);
}

QTEST_MAIN(tst_Commissions)
#include "tst_commissions.moc"
