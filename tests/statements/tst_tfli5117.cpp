// The daily statements of a customer (created and picked-up counts per day,
// the total row first, the level code and the agency's customers), and the
// day's detail windows: their waybills, the credit and collect counts, the
// workbook read back and a save that fails.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/workbook/workbook.h"
#include "statements/tfli5117.h"
#include "statements/tflw5117.h"
#include "statements/tflw5134.h"
#include "tests/support/commands.h"
#include "tests/support/modaldriver.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads one field record by record, so the list keeps the grid's row order and a test can compare
// a whole column at once. Records count from 0 here, while goCell counts from 1: record 0, the
// total row, is grid row 1.
QStringList column(const TktGrid *g, const QString &field)
{
    QStringList values;
    for (int r = 0; r < g->RecordCount(); ++r)
        values << g->GetCellOfTextArray(g->FindCi(field), r).toString();
    return values;
}

// The login values that vary between cases, bundled so that a single data column can carry them.
struct Session
{
    QString dpt, sabunn, level;
};

// Sets the login globals in one step. The user class goes back to staff on each call because
// workbook() changes it, and gTopSABUNN is cleared so that no case rests on a value left there.
void useSession(const Session &s)
{
    gUserClass = u"사원"_s;
    gDPTCDE = s.dpt;
    gSABUNN = s.sabunn;
    gTopSABUNN.clear();
    gLVLCDE = s.level;
}

} // namespace

// Has to stand outside the unnamed namespace, because the macro specialises a global Qt template.
// It makes Session known to the metatype system that addColumn and QFETCH work through.
Q_DECLARE_METATYPE(Session)

class tst_TfLI5117 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens a fresh screen on 1 to 3 March 2026 and runs the search. The result is null when the
    // command could not be clicked. Login globals must be set before the call, as dailyCounts()
    // and pickupDetail() do.
    TfLI5117 *search(const QString &customer = u"SD00001"_s)
    {
        auto *s = f.open<TfLI5117>();
        s->FRMDAT_SA->setText(u"20260301"_s);
        s->TOODAT_SA->setText(u"20260303"_s);
        s->CUSCDE_SA->setText(customer);
        return clickCommand(s, FindB) ? s : nullptr;
    }
    // The detail of the statement's day row (the first day is grid row 2).
    TfLW5117 *detailOf(TfLI5117 *s, int gridRow)
    {
        // The current cell picks the day, so it is set before the window is initialised.
        s->grd->goCell(s->grd->FindCi(u"ADDDAT1"_s), gridRow);
        auto *d = new TfLW5117();
        // Qt::Window keeps the detail a window of its own although the statement screen is its
        // parent and deletes it.
        d->setParent(s, Qt::Window);
        // The owner has to be known before wf_InitForm, which lists the day's waybills from it;
        // without an owner the list stays empty, as withoutOwner() shows.
        d->OwnForm = s;
        d->wf_InitForm();
        return d;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // Both customers belong to agency AG01, so a login of AG01 finds SD00001 and one of AG02
        // finds nothing.
        QVERIFY(TestDatabase::exec(u"INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB) VALUES "
                                   u"('SD00001', '일별상사', 'AG01'), ('SD00002', '다른상사', 'AG01')"_s));
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L101 (SABUNN, KORNME) VALUES ('GP01', '김집하'), ('GP02', '박집하')"_s));
        // Two pickups of one shared customer on the same day by different employees.
        // pickupDetail() logs in as GP01 and must see SP01 but not SP02.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L111 (DUNCDE, CUSCDE, ADDDAT, GIPDAT, INNEND, PIKCHK, GIPSAB) VALUES "
            u"('SP01', 'PA00001', '20260301', '20260301', 'Y', '1', 'GP01'), "
            u"('SP02', 'PA00001', '20260301', '20260301', 'Y', '1', 'GP02')"_s));
        // IGNORE leaves code rows that are already in the table as they are instead of failing on
        // a duplicate key.
        QVERIFY(TestDatabase::exec(u"INSERT IGNORE INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES "
                                   u"('C-010', '1', '선불'), ('C-010', '2', '착불'), ('C-010', '3', '신용'), "
                                   u"('C-008', '1', '출고'), ('C-008', '2', '반품집하')"_s));
        // Only two of the three days get a calendar row here. The label of 3 March is therefore
        // expected to be empty, while its counts still appear.
        QVERIFY(TestDatabase::exec(u"INSERT IGNORE INTO J107 (CALDAT, KSYOIL) VALUES "
                                   u"('20260301', '일'), ('20260302', '월')"_s));
        // number, customer, receipt, pickup, registered, level, fare, kind, receiver zip (not listed)
        const QList<QStringList> rows = {
            {u"SD01"_s, u"SD00001"_s, u"20260301"_s, u"20260301"_s, u"Y"_s, u"AB01"_s, u"3"_s, u"1"_s,
             u"01234"_s},
            {u"SD02"_s, u"SD00001"_s, u"20260301"_s, {}, {}, u"CD02"_s, u"2"_s, u"1"_s, {}},
            {u"SD03"_s, u"SD00001"_s, u"20260301"_s, u"20260302"_s, u"Y"_s, u"AB01"_s, u"3"_s, u"1"_s, {}},
            {u"SD04"_s, u"SD00001"_s, u"20260302"_s, u"20260302"_s, u"Y"_s, u"AB01"_s, u"1"_s, u"1"_s, {}},
            {u"SD05"_s, u"SD00001"_s, u"20260303"_s, u"20260301"_s, u"Y"_s, u"CD02"_s, u"1"_s, u"2"_s, {}},
            {u"SD06"_s, u"SD00002"_s, u"20260301"_s, u"20260301"_s, u"Y"_s, {}, u"3"_s, u"1"_s, {}},
            {u"SD07"_s, u"SD00001"_s, u"20260228"_s, u"20260301"_s, {}, {}, u"2"_s, u"1"_s, {}},
        };
        // Turns the table above into waybills; i + 1 gives each a serial number of its own within
        // the same ADMCHH.
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList &r = rows.at(i);
            // All ten values go into one arg() call, which replaces the markers in a single pass,
            // so a percent sign inside a value is never taken for a marker. %10 is read as marker
            // ten, not as marker one followed by a zero.
            QVERIFY(TestDatabase::exec(
                u"INSERT INTO L111 (DUNCDE, CUSCDE, ADDDAT, GIPDAT, INNEND, LVLCDE, WIPGBN, PIKCHK, OWNZIP, "
                u"ADMCHH, ADMSER, GIPSAB, SNDZIP, MEMNME, MODTEL) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, "
                u"%9, 1, %10, "
                u"'GP01', '01234', '수화인', '010-1234-5678')"_s.arg(
                    sqlQuote(r[0]), sqlQuote(r[1]), sqlQuote(r[2]), sqlQuote(r[3]), sqlQuote(r[4]),
                    sqlQuote(r[5]), sqlQuote(r[6]), sqlQuote(r[7]), sqlQuote(r[8]), QString::number(i + 1))));
        }
    }
    void init() { useSession({u"103"_s, u"EMP01"_s, {}}); }
    // Runs after failed tests too, so a changed user class or session does not reach the next one.
    void cleanup()
    {
        f.closeScreens();
        useSession({u"103"_s, u"EMP01"_s, {}});
    }

    // Created counts go by receipt date: SD01, SD02 and SD03 on the 1st, SD04 on the 2nd, SD05 on
    // the 3rd, 5 in all. SD07 was received on 28 February and is not among them. Picked-up counts
    // go by pickup date, so the two columns of a row need not cover the same waybills.
    void dailyCounts_data()
    {
        QTest::addColumn<Session>("session");
        QTest::addColumn<QStringList>("days"); // ADDDAT1, the total row first
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QStringList>("picked");
        const QStringList all = {u"합   계"_s, u"20260301(일)"_s, u"20260302(월)"_s, {}};
        QTest::newRow("every waybill")
            << Session{u"103"_s, u"EMP01"_s, {}} << all << QStringList{u"5"_s, u"3"_s, u"1"_s, u"1"_s}
            << QStringList{u"4"_s, u"2"_s, u"2"_s, u"0"_s};
        // The level limits what was created, not what was picked up.
        QTest::newRow("level code") << Session{u"103"_s, u"EMP01"_s, u"AB"_s} << all.mid(0, 3)
                                    << QStringList{u"3"_s, u"2"_s, u"1"_s}
                                    << QStringList{u"4"_s, u"2"_s, u"2"_s};
        // For department 601 the employee number is matched with the customer's agency: AG01 gets
        // the full statement, AG02 no rows at all.
        QTest::newRow("own sales agency")
            << Session{u"601"_s, u"AG01"_s, {}} << all << QStringList{u"5"_s, u"3"_s, u"1"_s, u"1"_s}
            << QStringList{u"4"_s, u"2"_s, u"2"_s, u"0"_s};
        QTest::newRow("another sales agency")
            << Session{u"601"_s, u"AG02"_s, {}} << QStringList{} << QStringList{} << QStringList{};
    }
    void dailyCounts()
    {
        QFETCH(Session, session);
        QFETCH(QStringList, days);
        QFETCH(QStringList, created);
        QFETCH(QStringList, picked);
        useSession(session);
        auto *s = search();
        QCOMPARE(column(s->grd, u"ADDDAT1"_s), days);
        QCOMPARE(column(s->grd, u"ITMCNT"_s), created);
        QCOMPARE(column(s->grd, u"ITMCN1"_s), picked);
        // An empty result has no first row to look at, so the case ends with the message.
        if (days.isEmpty()) {
            QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
            return;
        }
        // The total row carries no number and the days count from 1: four rows end with number 3.
        QCOMPARE(column(s->grd, u"COLCNT"_s).first(), QString());
        QCOMPARE(column(s->grd, u"COLCNT"_s).last(), QString::number(days.size() - 1));
        // Cell() addresses the grid as drawn, one column further than FindCi, with row 1 as the
        // first record. The total must show there as well as in the data.
        QCOMPARE(s->grd->Cell(s->grd->FindCi(u"ITMCNT"_s) + 1, 1), created.first());
    }

    // Two ways to get no new result. A search without a customer is turned down before anything is
    // touched, so the four rows stay; a statement that fails in the database clears them.
    void refusedSearches()
    {
        auto *s = search();
        QCOMPARE(s->grd->RecordCount(), 4);
        s->CUSCDE_SA->setText({});
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"거래처를 입력하여 주세요.."_s);
        QCOMPARE(s->grd->RecordCount(), 4);
        // A statement that fails leaves none of the rows before.
        s->CUSCDE_SA->setText(u"SD00001"_s);
        // Taking away the calendar table makes the statement fail. The name is restored before the
        // results are compared, because a failed compare returns at once and later tests need the
        // table.
        QVERIFY(TestDatabase::exec(u"RENAME TABLE J107 TO J107_AWAY"_s));
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(TestDatabase::exec(u"RENAME TABLE J107_AWAY TO J107"_s));
        QCOMPARE(s->grd->RecordCount(), 0);
        QCOMPARE(f.messages().last().kind, dkError);
    }

    // Fare 3 counts as credit and fare 2 as collect. On the first day SD01 and SD03 are credit,
    // SD07 and SD02 collect, and the prepaid SD05 is in neither count. SD03 appears on two days,
    // received on the 1st and picked up on the 2nd.
    void detail_data()
    {
        QTest::addColumn<int>("gridRow");
        QTest::addColumn<QStringList>("waybills");
        QTest::addColumn<int>("credit");
        QTest::addColumn<int>("collect");
        // Picked up or received that day.
        QTest::newRow("first day") << 2 << QStringList{u"SD07"_s, u"SD01"_s, u"SD02"_s, u"SD03"_s, u"SD05"_s}
                                   << 2 << 2;
        QTest::newRow("second day") << 3 << QStringList{u"SD03"_s, u"SD04"_s} << 1 << 0;
        QTest::newRow("prepaid only") << 4 << QStringList{u"SD05"_s} << 0 << 0;
    }
    void detail()
    {
        QFETCH(int, gridRow);
        QFETCH(QStringList, waybills);
        QFETCH(int, credit);
        QFETCH(int, collect);
        auto *d = detailOf(search(), gridRow);
        QCOMPARE(column(d->grd1, u"DUNCDE"_s), waybills);
        QCOMPARE(int(d->SINQTY_MR->Value()), credit);
        QCOMPARE(int(d->CHKQTY_MR->Value()), collect);
        QCOMPARE(column(d->grd1, u"CUSCDE"_s).first(), u"SD00001"_s);
    }

    void doubleClickOpensTheDay()
    {
        auto *s = search();
        s->grd->goCell(s->grd->FindCi(u"ADDDAT1"_s), 1);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex())); // the total row opens nothing
        // An opened detail would be a child of the screen, so an empty search for children proves
        // that none was made.
        QVERIFY(s->findChildren<TfLW5117 *>().isEmpty());
        s->grd->goCell(s->grd->FindCi(u"ADDDAT1"_s), 3);
        QStringList shown;
        // Set up before the double click, so that it is in place when the window appears. It
        // copies the list while the window exists and then closes it.
        whenShown<TfLW5117>([&](TfLW5117 *d) {
            shown = column(d->grd1, u"DUNCDE"_s);
            d->close();
        });
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(shown, (QStringList{u"SD03"_s, u"SD04"_s}));
    }

    void withoutOwner()
    {
        TfLW5117 d;
        d.wf_InitForm();
        QCOMPARE(d.grd1->RecordCount(), 0);
        QCOMPARE(int(d.SINQTY_MR->Value()), 0);
        // The pickup detail has no 조회 of its own: its opener lists it.
        TfLW5134 p;
        p.wf_Display();
        QCOMPARE(p.grd1->RecordCount(), 0);
    }

    // SD05 has the same pickup date but is a return, so it is left out; SD07 is listed although
    // its registered mark is empty.
    void pickupDetail_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("waybills");
        QTest::addColumn<QStringList>("staff");
        // Outgoing pickups of that pickup date only, with their pickup employee.
        QTest::newRow("customer") << u"SD00001"_s << QStringList{u"SD07"_s, u"SD01"_s}
                                  << QStringList{u"김집하"_s, u"김집하"_s};
        // The shared customer lists the user's own agency's pickups only.
        QTest::newRow("shared customer")
            << u"PA00001"_s << QStringList{u"SP01"_s} << QStringList{u"김집하"_s};
    }
    void pickupDetail()
    {
        QFETCH(QString, customer);
        QFETCH(QStringList, waybills);
        QFETCH(QStringList, staff);
        // The login comes before the search, since the shared customer's rows depend on the
        // employee's agency.
        useSession({u"103"_s, u"GP01"_s, {}});
        auto *s = search(customer);
        s->grd->goCell(s->grd->FindCi(u"ADDDAT1"_s), 2);
        TfLW5134 d;
        d.OwnForm = s;
        d.wf_Display();
        QCOMPARE(column(d.grd1, u"DUNCDE"_s), waybills);
        QCOMPARE(column(d.grd1, u"GIPSABDSC"_s), staff);
    }

    void workbook_data()
    {
        QTest::addColumn<bool>("customerUser");
        QTest::newRow("staff") << false;
        QTest::newRow("customer user, name column hidden") << true;
    }
    void workbook()
    {
        QFETCH(bool, customerUser);
        auto *s = search();
        // Set after the search but before the detail is built, because the detail decides on its
        // columns when it is initialised.
        if (customerUser)
            gUserClass = u"거래처"_s;
        std::unique_ptr<TfLW5117> d(detailOf(s, 2));
        // Detached from the screen, the window belongs to the unique_ptr alone.
        d->setParent(nullptr);
        const QString path = QDir(scratchFolder()).filePath(u"daily.xlsx"_s);
        QVERIFY(d->wf_Save_Exl(path));
        QCOMPARE(f.messages().last().text, u"작업을 완료하였습니다.."_s);
        const workbook::ReadResult read = workbook::Workbook::open(path);
        QVERIFY(read);
        const workbook::Sheet &sheet = read.workbook->activeSheet();
        // Sheet columns count from 1 and FindCi from 0, hence the + 1.
        const auto at = [&](int row, const QString &field) {
            return sheet.cell(row, d->grd1->FindCi(field) + 1);
        };
        // Five waybills give five rows, so sheet row 1 is already the first waybill.
        QCOMPARE(sheet.lastRow(), 5); // no title row
        // Every column, the hidden ones too; the last holds the mobile number.
        QCOMPARE(d->grd1->FindCi(u"MODTEL"_s) + 1, d->grd1->ColCount());
        QCOMPARE(sheet.lastColumn(), d->grd1->ColCount());
        QCOMPARE(at(1, u"MODTEL"_s).textValue(), u"010-1234-5678"_s);
        QCOMPARE(sheet.text(1, 1), u"1"_s); // the row number
        QCOMPARE(at(1, u"DUNCDE"_s).textValue(), u"SD07"_s);
        QCOMPARE(at(2, u"DUNCDE"_s).textValue(), u"SD01"_s);
        // The hidden sender zip, a text with its leading zero.
        QCOMPARE(at(2, u"SNDZIP"_s).type(), workbook::CellType::Text);
        QCOMPARE(at(2, u"SNDZIP"_s).textValue(), u"01234"_s);
        QCOMPARE(at(2, u"CUSNME"_s).textValue(), u"일별상사"_s);
        // The customer name was found in the sheet above for both users; only its display in the
        // grid differs.
        QCOMPARE(d->grd1->ColVisible(d->grd1->FindCi(u"CUSNME"_s)), !customerUser);
    }

    // The target folder does not exist, so the file cannot be created. The save must return false,
    // report the error, leave no file and not leave Pln showing.
    void failedSave()
    {
        std::unique_ptr<TfLW5117> d(detailOf(search(), 2));
        d->setParent(nullptr);
        const QString path = QDir(scratchFolder()).filePath(u"no such folder/daily.xlsx"_s);
        QVERIFY(!d->wf_Save_Exl(path));
        QCOMPARE(f.messages().last().kind, dkError);
        QVERIFY(f.messages().last().text.startsWith(u"엑셀 파일을 저장하지 못했습니다."_s));
        QVERIFY(!QFile::exists(path));
        QVERIFY(d->Pln->isHidden());
    }

    // The rows were listed while the owner was set; they must still be there once the window is
    // detached and shown by itself.
    void detailShownOnItsOwn()
    {
        auto *s = search();
        std::unique_ptr<TfLW5117> d(detailOf(s, 2));
        d->setParent(nullptr);
        d->show();
        QVERIFY(d->isVisible());
        QVERIFY(d->grd1->RecordCount() > 0);
    }
};

QTEST_MAIN(tst_TfLI5117)
#include "tst_tfli5117.moc"
