// Calendar generation and holidays: a year's days with their weekdays and
// day numbers, generation and regeneration of a year in one transaction, and
// the holiday registration writing the day kind, its name and its class.

#include "framework/areas/tkccaledit.h"
#include "shell/calendarday.h"
#include "shell/tflb1070.h"
#include "shell/tfle1070.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// CONCAT_WS leaves out a NULL but keeps an empty string, so an empty SUMNME shows as a trailing
// slash, as in 1/, while a NULL would drop its field. The column list goes into the SQL as it
// stands.
QString day(const QString &caldat, const QString &columns)
{
    return scalar(u"SELECT CONCAT_WS('/', "_s + columns + u") FROM J107 WHERE CALDAT = '"_s + caldat +
                  u"'"_s);
}

} // namespace

// The tests share one fixture and the table J107. The demo year 2026 outlives each test, so a test
// that changes it puts it back; the other years are made by the tests themselves.
class tst_Calendar : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // A non-null result only says that the command could be clicked. Whether the year was written
    // shows in the messages and in J107, and an answer to an expected question has to be set
    // before the call.
    TfLB1070 *generate(const QString &year)
    {
        auto *s = f.open<TfLB1070>();
        s->CALDAT_MR->setText(year);
        return clickCommand(s, Nick1B) ? s : nullptr; // the bar's own: no key runs it
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    // QTest runs this after each test function and each data row, so a test starts with no
    // calendar but 2026.
    void cleanup()
    {
        f.closeScreens();
        QVERIFY(TestDatabase::exec(u"DELETE FROM J107 WHERE CALDAT NOT LIKE '2026%'"_s));
    }

    void yearDays_data();
    void yearDays();
    void generatesAYear();
    void regeneratesOnlyOnYes();
    void failureKeepsTheOldYear();
    void emptyYearIsRefused();
    void holidayIsSaved();
    void yearWithoutDaysShowsNoRow();
    void editCalendarOpensTheYear();
};

// The expected string reads off the rules: weekdays count from Sunday as 1 to Saturday as 7, and
// JULDAT counts days from 2000-01-01 as 1. 2024-01-01 is therefore 8767 (24 years of 365 days, 6
// leap days, plus 1) and the 29th of February, 59 days on, is 8826. SUMTYP and SUMNUM come out as
// 1 and 0 on a working day, 4 and 1 on a Saturday, 2 and 2 on a Sunday.
void tst_Calendar::yearDays_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("weekday"); // YOILCD/KSYOIL/USYOIL/JULDAT/SUMTYP/SUMNUM
    QTest::newRow("leap year, its 29th of February")
        << u"2024"_s << 366 << u"20240229"_s << u"5/목/THU/8826/1/0"_s;
    QTest::newRow("common year") << u"2026"_s << 365 << u"20260101"_s << u"5/목/THU/9498/1/0"_s;
    QTest::newRow("2000-01-01 is day 1, a Saturday")
        << u"2000"_s << 366 << u"20000101"_s << u"7/토/SAT/1/4/1"_s;
    QTest::newRow("before 2000: day 0 and below") << u"1999"_s << 365 << u"19991231"_s << u"6/금/FRI/0/1/0"_s;
    // From 1900-01-01 to 2000-01-01 there are 36524 days, which makes the first day -36523 and the
    // 7th -36517. The weekday has to hold for negative day numbers too.
    QTest::newRow("1900 was no leap year, a Sunday")
        << u"1900"_s << 365 << u"19000107"_s << u"1/일/SUN/-36517/2/2"_s;
    QTest::newRow("no year") << u"20"_s << 0 << QString() << QString();
}

void tst_Calendar::yearDays()
{
    QFETCH(QString, year);
    QFETCH(int, days);
    QFETCH(QString, date);
    QFETCH(QString, weekday);
    const QList<shell::CalendarDay> all = shell::calendarYear(year);
    QCOMPARE(all.size(), days);
    // An empty list has no first or last day to look at.
    if (days == 0)
        return;
    QCOMPARE(all.first().CALDAT, year + u"0101"_s);
    QCOMPARE(all.last().CALDAT, year + u"1231"_s);
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const shell::CalendarDay &d) { return d.CALDAT == date; });
    QVERIFY(it != all.end());
    QCOMPARE(QStringList({QString::number(it->YOILCD), it->KSYOIL, it->USYOIL, QString::number(it->JULDAT),
                          it->SUMTYP, QString::number(it->SUMNUM)})
                 .join(u'/'),
             weekday);
    QCOMPARE(it->JULPRD, 0);
}

void tst_Calendar::generatesAYear()
{
    TfLB1070 *s = generate(u"2028"_s);
    QVERIFY(s);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM J107 WHERE CALDAT LIKE '2028%'"_s), u"366"_s);
    QCOMPARE(day(u"20280229"_s, u"YOILCD, KSYOIL, USYOIL, JULDAT, JULPRD, SUMTYP, SUMNUM, SUMNME"_s),
             u"3/화/TUE/10287/0/1/0/"_s);
    QCOMPARE(day(u"20280101"_s, u"KSYOIL, SUMTYP, SUMNUM"_s), u"토/4/1"_s);
    QCOMPARE(day(u"20280102"_s, u"KSYOIL, SUMTYP, SUMNUM"_s), u"일/2/2"_s);
    // With 365 of 366 rows counted the whole percentage is 99, so a complete run does not end on
    // 100.
    QCOMPARE(s->Gauge1->value(), 99); // set before each row is counted
    // The keys F6 and F7 are not the bar's own commands here.
    QTest::keyClick(s->CALDAT_MR, Qt::Key_F6);
    QCOMPARE(f.messages().count(), 0);
}

void tst_Calendar::regeneratesOnlyOnYes()
{
    QVERIFY(generate(u"2027"_s));
    QVERIFY(TestDatabase::exec(
        u"UPDATE J107 SET SUMTYP = '3', SUMNME = '창립기념일' WHERE CALDAT = '20270301'"_s));
    // Closing the screens also starts the message count anew, which is why both passes below
    // expect exactly one message.
    f.closeScreens();

    f.messages().answer(dlgNo);
    QVERIFY(generate(u"2027"_s));
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"이미 생성된 데이타가 있습니다. 새로 생성하시겠습니까..?"_s);
    QCOMPARE(f.messages().last().caption, u"삭제"_s);
    QCOMPARE(day(u"20270301"_s, u"SUMTYP, SUMNME"_s), u"3/창립기념일"_s);
    f.closeScreens();

    f.messages().answer(dlgYes);
    QVERIFY(generate(u"2027"_s));
    QCOMPARE(f.messages().count(), 1);
    // 365 and not 730: the old days are replaced, not added to.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM J107 WHERE CALDAT LIKE '2027%'"_s), u"365"_s);
    QCOMPARE(day(u"20270301"_s, u"SUMTYP, SUMNME"_s), u"1/"_s); // the holiday goes with the old year
}

void tst_Calendar::failureKeepsTheOldYear()
{
    QVERIFY(generate(u"2029"_s));
    QVERIFY(TestDatabase::exec(u"UPDATE J107 SET SUMNME = '기존' WHERE CALDAT LIKE '2029%'"_s));
    f.closeScreens();
    // 15 June is the 166th day of 2029, so a write in date order breaks off with 165 new days
    // already inserted. Only a rollback of both the delete and these inserts brings the old year
    // back.
    QVERIFY(TestDatabase::exec(u"CREATE TRIGGER J107_REFUSE BEFORE INSERT ON J107 FOR EACH ROW "
                               u"IF NEW.CALDAT = '20290615' THEN SIGNAL SQLSTATE '45000'; END IF"_s));
    f.messages().answer(dlgYes);
    QVERIFY(generate(u"2029"_s));
    // Dropped before the results are compared, because a failing QCOMPARE leaves the function at
    // once and the trigger would refuse inserts in later tests.
    QVERIFY(TestDatabase::exec(u"DROP TRIGGER J107_REFUSE"_s));
    // The question whether to generate anew comes first, then the error.
    QCOMPARE(f.messages().count(), 2);
    QCOMPARE(f.messages().last().kind, dkError);
    QVERIFY(f.messages().last().text.startsWith(u"달력 생성중 오류가 발생하였습니다."_s));
    // Nothing of the new year, the old one whole.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM J107 WHERE CALDAT LIKE '2029%' AND SUMNME = '기존'"_s), u"365"_s);
}

void tst_Calendar::emptyYearIsRefused()
{
    auto *s = generate(QString());
    QVERIFY(s);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"생성년을 입력하여 주세요..."_s);
    QCOMPARE(f.messages().last().caption, s->windowTitle());
    QVERIFY(s->CALDAT_MR->hasFocus());

    // The holiday grid entered without a year says the same.
    auto *h = f.open<TfLE1070>();
    // Focus entering the grid is what starts the listing, so the check for the year runs without
    // any command. The count goes on from the first screen, as nothing was closed in between.
    h->grd->setFocus(Qt::OtherFocusReason);
    QCOMPARE(f.messages().count(), 2);
    QCOMPARE(f.messages().last().text, u"생성년을 입력하여 주세요..."_s);
    QVERIFY(h->CALDAT_SA->hasFocus());
}

void tst_Calendar::holidayIsSaved()
{
    auto *s = f.open<TfLE1070>();
    QCOMPARE(s->windowTitle(), u"휴일 등록-[LE1070]"_s);
    typeText(s->CALDAT_SA, u"2026"_s);
    s->grd->setFocus(Qt::OtherFocusReason); // entering the empty grid lists the year
    QCOMPARE(s->grd->RecordCount(), 365);
    QCOMPARE(s->grd->GetCellOfTextArray(0, 364).toInt(), 365); // numbered in their order
    // GetFindRow() gives a row counted from 1, as focusCell() and CurrentDataRow() use it;
    // GetCellOfTextArray() counts from 0, hence the row - 1 below.
    const int row = s->grd->GetFindRow(1, u"20260714"_s);
    QVERIFY(row > 0);
    QCOMPARE(s->grd->GetCellOfTextArray(3, row - 1).toString(), u"화"_s);

    focusCell(s->grd, 7, row);
    typeInCell(s->grd, u"3"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"제헌절"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"2"_s);
    pressKey(Qt::Key_Down); // leaving the row writes it
    QCOMPARE(f.messages().count(), 0);
    // The weekday and day number must survive the edit: 14 July is the 195th day of 2026, and 9498
    // + 194 is 9692.
    QCOMPARE(day(u"20260714"_s, u"YOILCD, KSYOIL, JULDAT, SUMTYP, SUMNME, SUMNUM"_s),
             u"3/화/9692/3/제헌절/2"_s);

    // A day kind left empty is refused and keeps the row.
    focusCell(s->grd, 7, row);
    typeInCell(s->grd, QString());
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"휴일구분 칼럼은 필수입력입니다."_s);
    QCOMPARE(s->grd->CurrentDataRow(), row);
    pressKey(Qt::Key_Escape);
    QCOMPARE(day(u"20260714"_s, u"SUMTYP"_s), u"3"_s);
    // Back to what generation gives a Tuesday, since cleanup() spares the year 2026.
    QVERIFY(TestDatabase::exec(
        u"UPDATE J107 SET SUMTYP = '1', SUMNME = '', SUMNUM = 0 WHERE CALDAT = '20260714'"_s));
}

void tst_Calendar::yearWithoutDaysShowsNoRow()
{
    // A year that has no calendar yet: the grid's one row shows nothing, no zeros.
    auto *s = f.open<TfLE1070>(u"LE1070"_s);
    QVERIFY(s);
    typeText(s->CALDAT_SA, u"1999"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 0);
    const QAbstractItemModel *shown = s->grd->model();
    // Goes by the model's own row count, because RecordCount() is 0 even when the model still
    // holds a blank row.
    for (int row = 0; row < shown->rowCount(); ++row)
        for (int col = 0; col < shown->columnCount(); ++col)
            QVERIFY2(shown->index(row, col).data().toString().isEmpty(),
                     qPrintable(shown->index(row, col).data().toString()));
}

void tst_Calendar::editCalendarOpensTheYear()
{
    auto *s = f.open<TfLB1070>();
    s->CALDAT_MR->setText(u"2026"_s);
    int rows = -1;
    QString year;
    // Queued before the click, because the opened window is dealt with while clickCommand() is
    // still running: the timer fires in that event loop, reads the window and closes it. The
    // results are compared after the click; if no window was found, the empty year and the -1 make
    // the comparison fail.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *h = qobject_cast<TfLE1070 *>(w); h && h->isVisible()) {
                year = h->CALDAT_SA->text();
                QVERIFY(waitForScreenFocus(h));
                QVERIFY(pressCommand(h, FindB));
                rows = h->grd->RecordCount();
                h->close();
            }
        }
    });
    QVERIFY(clickCommand(s, Nick2B));
    QCOMPARE(year, u"2026"_s);
    QCOMPARE(rows, 365);
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_Calendar)
#include "tst_calendar.moc"
