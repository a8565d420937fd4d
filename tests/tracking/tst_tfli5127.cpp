// The multi-condition waybill search: its month slices, how its conditions
// combine on stored waybills, the masking for customer users and its messages.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tracking/multisearch.h"
#include "tracking/tfli5127.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace tracking::multisearch;

namespace {

using Slices = QList<MonthSlice>;

// Waybills of a customer in three months; telephones stored with and without dashes.
const char *const kWaybills =
    "INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, INNEND, MEMNME, OWNTEL, MODTEL, SNDNME, SNDTEL, SNDMOD, "
    "ORDCDE) "
    "VALUES "
    "('20260105', '900000000011', 'PXT0001', 'Y', '가나다', '02-555-1234', '010-1234-5678', '한빛상사', "
    "'031-777-8888', '', 'ORD-100'),"
    "('20260210', '900000000022', 'PXT0001', 'Y', '가나라', '', '01098765678', '한빛상사', '0317778888', "
    "'', 'ORD-101'),"
    "('20260315', '900000000033', 'PXT0001', '', '가나다', '', '010-1234-5678', '누리', '02-333-4444', "
    "'010-3333-4444', 'ORD-200'),"
    "('20260320', '900000000044', 'PXT0002', 'Y', '홍길동', '', '010-2222-5678', '누리', '031-777-9999', "
    "'', 'X''Y'),"
    "('20250110', '900000000055', 'PXT0001', 'Y', '가나다', '', '010-1234-5678', '한빛상사', '', '', '')";

// One receiver's number written in every way over four months of 2024 (no other
// test searches that year), rows of a day whose numbers sort against their
// waybill numbers, one waybill on two days, and numbers that do not match.
const char *const kTelephoneWaybills =
    "INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, INNEND, MEMNME, OWNTEL, MODTEL) VALUES "
    "('20240105', '900000000101', 'PXT0001', 'Y', '이순신', '', '010-4321-8765'),"
    "('20240105', '900000000102', 'PXT0001', 'Y', '이순신', '01043218765', ''),"
    "('20240105', '900000000103', 'PXT0001', '', '이몽룡', '', '(010)4321-8765'),"
    "('20240120', '900000000100', 'PXT0004', '', '이몽룡', '02-4321-8765', '010 4321 8765'),"
    "('20240214', '900000000104', 'PXT0004', 'Y', '성춘향', '010-4321-8765', '010-4321-8765'),"
    "('20240214', '900000000105', 'PXT0001', '', '성춘향', '', '010-9999-0000'),"
    "('20240301', '900000000106', 'PXT0001', 'Y', '이순신', '010 4321 8765', ''),"
    "('20240331', '900000000107', 'PXT0001', 'Y', '이순신', '0104321-8765', '02-1-8765'),"
    "('20240401', '900000000101', 'PXT0001', 'Y', '이순신', '', '010-4321-8765')";

// The search's statement as it was before the telephone index: without the
// index named and without the order, the whole rows of the slice tested one by
// one, in the order they came.
QString wholeRowStatement(QString sql)
{
    // The pattern starts with the blank before FORCE, so "A FORCE INDEX (X) WHERE" becomes "A
    // WHERE", and [^)]* ends at the first closing parenthesis. QString::remove leaves a text it
    // does not match untouched, without a sign. Both spellings here must therefore follow the
    // statement sliceQuery builds, or the comparison would run the same text twice.
    static const QRegularExpression index(u" FORCE INDEX \\([^)]*\\)"_s);
    return sql.remove(index).remove(u" ORDER BY A.ADDDAT, A.DUNCDE"_s);
}

// Every row of a statement with every column, in the order they came.
QStringList rowsOf(TfKDM *kdm, const QString &sql, const QVariantHash &params, QString *error)
{
    // A failed open fills error and returns an empty list, just as a statement without rows does.
    // Callers have to look at error before they trust an empty result; error is not cleared on
    // success.
    TXDataset q(kdm->db);
    q.setSQL(sql);
    q.setParams(params);
    if (!q.Open()) {
        *error = q.lastError();
        return {};
    }
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next()) {
        // Values are joined with their column names, as in "DUNCDE=900000000101|...", so a
        // renamed, missing or moved column makes two rows differ even when the values agree.
        QStringList values;
        for (int i = 0; i < q.FieldCount(); ++i)
            values << q.FieldNameAt(i) + u'=' + q.Fields(i).AsString();
        rows << values.join(u'|');
    }
    return rows;
}

// Runs a check at every paint of a widget while it lives.
class PaintWatch : public QObject
{
public:
    // The watch holds a plain pointer to the widget and takes itself off in its destructor, so the
    // widget must outlive it. As a local of a test slot it ends before cleanup() closes the
    // screens.
    PaintWatch(QWidget *w, std::function<void()> check) : m_w(w), m_check(std::move(check))
    {
        w->installEventFilter(this);
    }
    ~PaintWatch() override { m_w->removeEventFilter(this); }
    // An event filter runs before the widget handles the event, so the check sees the state that
    // is about to be painted. Returning false lets the paint go on as usual.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            m_check();
        return false;
    }

private:
    QWidget *m_w;
    std::function<void()> m_check;
};

// Waybill numbers in the order the list holds them. Comparing the result with a QStringList thus
// checks order and duplicates as well as which waybills were found.
QStringList found(TfLI5127 *s)
{
    QStringList numbers;
    const int col = s->grd->FindCi(u"DUNCDE"_s);
    for (int r = 0; r < s->grd->TextArrayRows(); ++r)
        numbers << s->grd->GetCellOfTextArray(col, r).toString();
    return numbers;
}

} // namespace

// The tests share one fixture and the rows that initTestCase stores once. A test that adds
// waybills has to delete them again, and the session variables it changes are put back by
// cleanup(), which Qt Test runs after every test and every data row, also after a failed one.
class tst_TfLI5127 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens the screen and sets the two dates without starting a search; the test adds its
    // conditions and then starts it by button or by Return.
    TfLI5127 *search(const QString &from, const QString &to)
    {
        auto *s = f.open<TfLI5127>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // The statement is a plain char literal holding Korean names, so it has to be converted as
        // UTF-8.
        QVERIFY(TestDatabase::exec(QString::fromUtf8(kWaybills)));
        // A name for PXT0001 alone; enterSearchesAndRowsAreNumbered() reads it back in the CUSNME
        // column.
        QVERIFY(TestDatabase::exec(u"INSERT INTO L003 (CUSCDE, CUSNME) VALUES ('PXT0001', '한빛상사')"_s));
        gUserClass = u"사원"_s;
    }
    void cleanup()
    {
        f.closeScreens();
        gUserClass = u"사원"_s;
        gCUSCDE.clear();
    }

    void slices_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<Slices>("slices");
        QTest::addColumn<bool>("truncated");
        // The outer slices keep the days typed, the 15th and the 10th, while the month between is
        // whole. 2024 is a leap year, so February must end on the 29th; a fixed 28 would lose a
        // day of waybills.
        QTest::newRow("leap-year February") << u"20240115"_s << u"20240310"_s
                                            << Slices{{u"20240115"_s, u"20240131"_s},
                                                      {u"20240201"_s, u"20240229"_s},
                                                      {u"20240301"_s, u"20240310"_s}}
                                            << false;
        QTest::newRow("one month") << u"20261203"_s << u"20261220"_s << Slices{{u"20261203"_s, u"20261220"_s}}
                                   << false;
        QTest::newRow("one day") << u"20261203"_s << u"20261203"_s << Slices{{u"20261203"_s, u"20261203"_s}}
                                 << false;
        // A reversed range is still a valid plan, only without slices. That differs from a text
        // that is no date, for which monthSlices returns no plan at all.
        QTest::newRow("reversed") << u"20261220"_s << u"20261203"_s << Slices{} << false;
        QTest::newRow("reversed over months") << u"20261220"_s << u"20260903"_s << Slices{} << false;
    }
    void slices()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(Slices, slices);
        QFETCH(bool, truncated);
        const auto plan = monthSlices(from, to);
        // The plan is optional and must be checked before it is dereferenced; QVERIFY leaves the
        // slot when there is none.
        QVERIFY(plan);
        QCOMPARE(plan->slices, slices);
        QCOMPARE(plan->truncated, truncated);
    }

    void twentyMonthsSearchThirteen()
    {
        // January 2025 to August 2026 touches twenty months. The first thirteen are kept, counted
        // from the lower date, so the last slice is January 2026 and ends on the 31st, not on the
        // day typed as upper bound.
        const auto plan = monthSlices(u"20250110"_s, u"20260831"_s);
        QVERIFY(plan);
        QCOMPARE(plan->slices.size(), kMaxSlices);
        QCOMPARE(plan->slices.first(), (MonthSlice{u"20250110"_s, u"20250131"_s}));
        QCOMPARE(plan->slices.last(), (MonthSlice{u"20260101"_s, u"20260131"_s}));
        QVERIFY(plan->truncated);
        // Exactly thirteen months are whole.
        QVERIFY(!monthSlices(u"20250101"_s, u"20260131"_s)->truncated);
    }

    void datesThatAreNoDates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("empty lower") << QString() << u"20261220"_s;
        QTest::newRow("empty upper") << u"20261201"_s << QString();
        QTest::newRow("both empty") << QString() << QString();
        // Eight digits are not enough: February 2026 has 28 days, so the 30th must be refused
        // rather than moved into March.
        QTest::newRow("no such day") << u"20260230"_s << u"20260310"_s;
        QTest::newRow("half typed") << u"202612"_s << u"20261220"_s;
    }
    void datesThatAreNoDates()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The same input is tried twice, on the function and then on the screen, which has to turn
        // the missing plan into a message.
        QVERIFY(!monthSlices(from, to));
        TfLI5127 *s = search(from, to);
        // With a receiver name given, the refusal can come from the dates alone and not from the
        // demand for at least one condition.
        s->MEMNME_SA->setText(u"가나"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 1);
        QVERIFY(f.messages().last().text.startsWith(u"접수일자를 바르게 입력하여 주세요"_s));
    }

    void mask_data()
    {
        // A customer user's waybill with the value in the column; what the list shows of it.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("masked");
        // A name loses its last character, so three become two and a star; with a single character
        // nothing but the star is left.
        QTest::newRow("name") << u"MEMNME"_s << u"가나다"_s << u"가나*"_s;
        QTest::newRow("telephone") << u"MODTEL"_s << u"010-1234-5678"_s << u"010-1234-****"_s;
        // An empty number gives the same four stars as the short "123" below, so the list does not
        // tell a customer user whether a number is stored.
        QTest::newRow("empty telephone") << u"OWNTEL"_s << QString() << u"****"_s;
        QTest::newRow("short") << u"SNDTEL"_s << u"123"_s << u"****"_s;
        QTest::newRow("one character") << u"SNDNME"_s << u"김"_s << u"*"_s;
    }
    void mask()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, masked);
        // Found by no other search of this test.
        const auto gone =
            qScopeGuard([] { TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE = '900000000066'"_s); });
        // The guard is set up before the insert, so the row goes even when a later check fails. It
        // has to go: messages() searches December 2025 for 가나다, the value of the first data row,
        // and would count this waybill too. The column name is joined into the text because a name
        // cannot be passed as a value; the value itself goes through %s.
        QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, INNEND, ORDCDE, "_s +
                                                 column +
                                                 u") VALUES ('20251215', '900000000066', 'PXT0003', "
                                                 u"'Y', 'MASK-1', %s)"_s,
                                             {value})));
        gUserClass = u"거래처"_s;
        gCUSCDE = u"PXT0003"_s;
        TfLI5127 *s = search(u"20251201"_s, u"20251231"_s);
        // The condition is entered as a user does it, by Tab, keys and Return, and the order
        // number is used because it is not masked in any of the data rows.
        QVERIFY(focusByTab(s->ORDCDE_SA));
        typeText(s->ORDCDE_SA, u"MASK"_s);
        QTest::keyClick(s->ORDCDE_SA, Qt::Key_Return);
        QCOMPARE(found(s), QStringList{u"900000000066"_s});
        const int col = s->grd->FindCi(column);
        // The text array and the drawn cell are both read, as either could still hold the clear
        // value. The array counts its rows and columns from 0; in Cell the first data row is 1 and
        // the column is one higher.
        QCOMPARE(s->grd->GetCellOfTextArray(col, 0).toString(), masked);
        QCOMPARE(s->grd->Cell(col + 1, 1), masked);
    }

    void customerRowsAreMaskedBeforeTheyShow()
    {
        // Every paint of the list while the months come in; the second month's
        // statement fails (its table gone), so January's rows are all there is.
        gUserClass = u"거래처"_s;
        gCUSCDE = u"PXT0001"_s;
        TfLI5127 *s = search(u"20260101"_s, u"20260331"_s);
        // With RB3 registered and unregistered waybills are searched, so the kind of registration
        // does not narrow the rows.
        QTest::mouseClick(s->RB3, Qt::LeftButton);
        QStringList painted;
        bool renamed = false;
        // Locals are destroyed in reverse order: first the watch takes its filter off, then this
        // guard gives the table its name back. Without it the tests that follow would find no
        // L111. The flag keeps it from renaming a table that was never moved.
        const auto restore = qScopeGuard([&] {
            if (renamed)
                TestDatabase::exec(u"RENAME TABLE L111_GONE TO L111"_s);
        });
        // The check runs inside the search, between the arrival of January's rows and February's
        // statement. Row 0 is the heading, so reading starts at 1.
        PaintWatch watch(s->grd->viewport(), [&] {
            for (int r = 1; r < s->grd->RowCount(); ++r)
                painted << s->grd->Cell(s->grd->FindCi(u"MEMNME"_s) + 1, r) + u'|' +
                               s->grd->Cell(s->grd->FindCi(u"MODTEL"_s) + 1, r);
            // The first paint with records in the grid takes the table away, once; the flag is set
            // only if the rename succeeded, otherwise the next paint tries again.
            if (!renamed && s->grd->RecordCount() > 0)
                renamed = TestDatabase::exec(u"RENAME TABLE L111 TO L111_GONE"_s);
        });
        QVERIFY(focusByTab(s->MEMNME_SA));
        typeText(s->MEMNME_SA, u"가나"_s);
        QTest::keyClick(s->MEMNME_SA, Qt::Key_Return);
        // Shows that a paint with records did happen while the search ran. Without this the error
        // below could not be put down to the missing table.
        QVERIFY(renamed);
        QCOMPARE(f.messages().last().kind, dkError);
        QCOMPARE(found(s), QStringList{u"900000000011"_s});
        // With no paint recorded the loop below would pass without having looked at anything.
        QVERIFY(!painted.isEmpty());
        // A painted row may be blank or fully masked. A clear name, a clear telephone or a mix of
        // the two fails, and the row is printed.
        for (const QString &row : std::as_const(painted))
            QVERIFY2(row.isEmpty() || row == u"|"_s || row == u"가나*|010-1234-****"_s, qPrintable(row));
        QCOMPARE(s->grd->Cell(s->grd->FindCi(u"MEMNME"_s) + 1, 1), u"가나*"_s);
    }

    void conditions_data()
    {
        QTest::addColumn<QString>("memnme");
        QTest::addColumn<QString>("ordcde");
        QTest::addColumn<QString>("sndnme");
        QTest::addColumn<QString>("owntel");
        QTest::addColumn<QString>("sndtel");
        QTest::addColumn<int>("registration"); // 0 등록, 1 미등록, 2 전체
        QTest::addColumn<QString>("cuscde");
        QTest::addColumn<QStringList>("expected");
        const QString n = QString();
        // Number 33 also matches the name but has an empty INNEND, so it counts as unregistered.
        // The two found lie in January and February and come in the order of the months.
        QTest::newRow("receiver name, registered, month by month")
            << u"가나"_s << n << n << n << n << 0 << n << QStringList{u"900000000011"_s, u"900000000022"_s};
        QTest::newRow("receiver name, unregistered")
            << u"가나"_s << n << n << n << n << 1 << n << QStringList{u"900000000033"_s};
        QTest::newRow("receiver name, all")
            << u"가나"_s << n << n << n << n << 2 << n
            << QStringList{u"900000000011"_s, u"900000000022"_s, u"900000000033"_s};
        // 5678 ends the mobile number of all four waybills of 2026, also 22, stored as
        // 01098765678. Waybill 55 has it too but lies in January 2025, before the range.
        QTest::newRow("receiver telephone anywhere, with or without dashes")
            << n << n << n << u"5678"_s << n << 2 << n
            << QStringList{u"900000000011"_s, u"900000000022"_s, u"900000000033"_s, u"900000000044"_s};
        // Waybill 22 drops out: its digits before 5678 are 9876, not 1234.
        QTest::newRow("receiver telephone typed with dashes")
            << n << n << n << u"1234-5678"_s << n << 2 << n
            << QStringList{u"900000000011"_s, u"900000000033"_s};
        QTest::newRow("sender telephone alone, stored with or without dashes")
            << n << n << n << n << u"031-777"_s << 2 << n
            << QStringList{u"900000000011"_s, u"900000000022"_s, u"900000000044"_s};
        // Number 44 has a matching sender telephone but another receiver name, so the conditions
        // are joined by AND.
        QTest::newRow("sender telephone after a name finds the same numbers")
            << u"가나"_s << n << n << n << u"031-777"_s << 2 << n
            << QStringList{u"900000000011"_s, u"900000000022"_s};
        // The digits stand in SNDMOD of 33, stored as 010-3333-4444, while its SNDTEL is
        // 02-333-4444; the one field searches both columns.
        QTest::newRow("sender mobile")
            << n << n << n << n << u"0103333"_s << 2 << n << QStringList{u"900000000033"_s};
        QTest::newRow("sender and receiver telephone must both match")
            << n << n << n << u"2222"_s << u"031777"_s << 2 << n << QStringList{u"900000000044"_s};
        // 1234 fits the receivers of 11 and 33, 031-777-9999 the sender of 44. No single waybill
        // has both, so nothing may be found.
        QTest::newRow("sender telephone of one, receiver telephone of another")
            << n << n << n << u"1234"_s << u"031-777-9999"_s << 2 << n << QStringList{};
        // ORD-1 is the beginning of ORD-100 and ORD-101 but not of ORD-200.
        QTest::newRow("order number and sender name") << n << u"ORD-1"_s << u"한빛"_s << n << n << 2 << n
                                                      << QStringList{u"900000000011"_s, u"900000000022"_s};
        // The stored order number is X'Y, written with a doubled quote in the insert. The typed
        // quote has to reach the statement as data, or it would end the literal.
        QTest::newRow("a quote typed is a character")
            << n << u"X'"_s << n << n << n << 2 << n << QStringList{u"900000000044"_s};
        // The blank name is ignored and the customer alone is condition enough. If the blanks were
        // searched for, neither waybill would match.
        QTest::newRow("blanks add no condition") << u"  "_s << n << n << n << n << 0 << u"PXT0001"_s
                                                 << QStringList{u"900000000011"_s, u"900000000022"_s};
        QTest::newRow("customer") << n << n << n << u"5678"_s << n << 2 << u"PXT0002"_s
                                  << QStringList{u"900000000044"_s};
    }
    void conditions()
    {
        QFETCH(QString, memnme);
        QFETCH(QString, ordcde);
        QFETCH(QString, sndnme);
        QFETCH(QString, owntel);
        QFETCH(QString, sndtel);
        QFETCH(int, registration);
        QFETCH(QString, cuscde);
        QFETCH(QStringList, expected);
        TfLI5127 *s = search(u"20260101"_s, u"20260331"_s);
        s->MEMNME_SA->setText(memnme);
        s->ORDCDE_SA->setText(ordcde);
        s->SNDNME_SA->setText(sndnme);
        s->OWNTEL_SA->setText(owntel);
        s->SNDTEL_SA->setText(sndtel);
        // The position in this array is the registration number of the data row: 0 RB1, 1 RB2, 2
        // RB3.
        QRadioButton *rb[] = {s->RB1, s->RB2, s->RB3};
        rb[registration]->setChecked(true);
        s->CUSCDE_SA->setText(cuscde);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(found(s), expected);
        // An empty result has to be announced, and a search with rows must stay silent, hence the
        // count of 0.
        if (expected.isEmpty())
            QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        else
            QCOMPARE(f.messages().count(), 0);
    }

    void telephoneSearchAsBefore_data()
    {
        QTest::addColumn<QString>("owntel");
        QTest::addColumn<QString>("memnme");
        QTest::addColumn<int>("registration"); // 0 등록, 1 미등록, 2 전체
        QTest::addColumn<QString>("cuscde");
        const QString n = QString();
        // The rows give conditions and no expected numbers, because the statement without the
        // index supplies the expectation. A new row must still match at least one waybill of
        // kTelephoneWaybills, or the last check of the test fails.
        QTest::newRow("last four digits") << u"8765"_s << n << 2 << n;
        QTest::newRow("typed with a dash") << u"4321-8765"_s << n << 2 << n;
        QTest::newRow("whole number with dashes, registered") << u"010-4321-8765"_s << n << 0 << n;
        QTest::newRow("whole number without dashes") << u"01043218765"_s << n << 2 << n;
        QTest::newRow("last four digits, unregistered") << u"8765"_s << n << 1 << n;
        QTest::newRow("typed with a space") << u"4321 8765"_s << n << 2 << n;
        QTest::newRow("a dash between the digits") << u"21-87"_s << n << 2 << n;
        QTest::newRow("one digit") << u"1"_s << n << 2 << n;
        QTest::newRow("a wildcard typed") << u"%"_s << n << 2 << n;
        QTest::newRow("with a receiver name") << u"8765"_s << u"이순"_s << 2 << n;
        QTest::newRow("one customer") << u"8765"_s << n << 2 << u"PXT0004"_s;
    }
    void telephoneSearchAsBefore()
    {
        QFETCH(QString, owntel);
        QFETCH(QString, memnme);
        QFETCH(int, registration);
        QFETCH(QString, cuscde);
        // The waybills are stored anew for each data row and removed by the guard, so they are
        // there only while this test runs.
        QVERIFY(TestDatabase::exec(QString::fromUtf8(kTelephoneWaybills)));
        const auto gone = qScopeGuard(
            [] { TestDatabase::exec(u"DELETE FROM L111 WHERE ADDDAT BETWEEN '20240101' AND '20241231'"_s); });
        Conditions c;
        c.owntel = owntel;
        c.memnme = memnme;
        // The number is cast straight to the enumeration, so its values must stay 0, 1 and 2 in
        // the order given at the data column.
        c.registration = Registration(registration);
        c.cuscde = cuscde;
        // One statement serves all the slices; paramsFor supplies the values for the month. The
        // scope comes from the session, here that of an employee as cleanup() leaves it.
        const SliceQuery query = sliceQuery(c, Scope::fromSession());
        const QString before = wholeRowStatement(query.sql);
        int found = 0;
        // January to April 2024 gives four slices, which cover the dates of all the rows in
        // kTelephoneWaybills.
        const auto plan = monthSlices(u"20240101"_s, u"20240430"_s);
        for (const MonthSlice &slice : plan->slices) {
            QString error;
            const QStringList rows = rowsOf(f.kdm(), query.sql, query.paramsFor(slice), &error);
            // This has to come before the comparison: a failed statement returns an empty list,
            // and two failures would compare as equal.
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // The lists are compared with their order. On 5 January, for example, the numbers sort
            // differently from the waybills 101 to 103, so reading along the telephone index must
            // not show in the result.
            QCOMPARE(rows, rowsOf(f.kdm(), before, query.paramsFor(slice), &error));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            found += rows.size();
            // The slice is read on the index of the numbers, not row by row.
            TXDataset explain(f.kdm()->db);
            // No blank is put between the two texts, so the statement has to begin with one of its
            // own.
            explain.setSQL(u"EXPLAIN"_s + query.sql);
            explain.setParams(query.paramsFor(slice));
            QVERIFY2(explain.Open(), qPrintable(explain.lastError()));
            // The first line of the plan must concern the waybill table under its alias A; its key
            // column names the index MySQL chose.
            QCOMPARE(explain.FieldByName(u"table"_s).AsString(), u"A"_s);
            const QString key = explain.FieldByName(u"key"_s).AsString();
            // With a customer given, the index on the customer is accepted as well, since either
            // narrows the slice; in the other cases it has to be the telephone index.
            QVERIFY2(key == u"L111_ADDTEL"_s || (!cuscde.isEmpty() && key == u"L111_CUSDAT"_s),
                     qPrintable(key));
        }
        // Two empty lists are equal too, so at least one row over the four months is needed for
        // the comparison to mean something.
        QVERIFY(found > 0);
    }

    void enterSearchesAndRowsAreNumbered()
    {
        TfLI5127 *s = search(u"20260101"_s, u"20260331"_s);
        s->RB3->setChecked(true);
        s->MEMNME_SA->setFocus();
        typeText(s->MEMNME_SA, u"가나"_s);
        QTest::keyClick(s->MEMNME_SA, Qt::Key_Return);
        QCOMPARE(s->grd->TextArrayRows(), 3);
        // The third row is the March waybill and carries number 3: the count runs on over the
        // months instead of starting again with each slice.
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"COLCNT"_s), 2).toInt(), 3);
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"INNENDDSC"_s), 2).toString(), u"미등록"_s);
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"CUSNME"_s), 0).toString(), u"한빛상사"_s);
        // After a search by Return the focus has moved from the condition to the list.
        QVERIFY(s->grd->hasFocus());
    }

    void customerUsersSeeMaskedValues()
    {
        gUserClass = u"거래처"_s;
        gCUSCDE = u"PXT0001"_s;
        TfLI5127 *s = search(u"20260101"_s, u"20260131"_s);
        QVERIFY(!s->CUSCDE_SA->isVisible());
        // The own customer, whatever the hidden field holds.
        s->CUSCDE_SA->setText(u"PXT0002"_s);
        // January holds no waybill of PXT0002, so if the hidden field counted, the list would be
        // empty instead of showing number 11.
        s->OWNTEL_SA->setText(u"5678"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(found(s), QStringList{u"900000000011"_s});
        const auto cell = [s](const char *field) {
            return s->grd->GetCellOfTextArray(s->grd->FindCi(QString::fromLatin1(field)), 0).toString();
        };
        QCOMPARE(cell("MEMNME"), u"가나*"_s);
        QCOMPARE(cell("MODTEL"), u"010-1234-****"_s);
        QCOMPARE(cell("OWNTEL"), u"02-555-****"_s);
        QCOMPARE(cell("SNDNME"), u"한빛상*"_s);
        // The sender's mobile of this waybill is stored empty and shows as stars all the same.
        QCOMPARE(cell("SNDMOD"), u"****"_s);
        QVERIFY(!s->grd->ColVisible(s->grd->FindCi(u"CUSNME"_s)));
    }

    void messages()
    {
        TfLI5127 *s = search(u"20260101"_s, u"20260331"_s);
        // The dates alone are not a condition, so a search with nothing else entered is refused.
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"하나이상의 조건을 입력하여 주세요..."_s);
        QCOMPARE(f.messages().last().caption, s->windowTitle());

        // A search that finds nothing after one that found rows empties the grid.
        s->MEMNME_SA->setText(u"가나"_s);
        QVERIFY(clickCommand(s, FindB));
        // Two rows and not three: no radio button was touched, and the unregistered number 33 is
        // left out.
        QCOMPARE(s->grd->TextArrayRows(), 2);
        s->MEMNME_SA->setText(u"없는이름"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->grd->TextArrayRows(), 0);
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);

        // Beyond thirteen months: what was left out is said; January 2025 is within.
        s->FRMDAT_SA->setText(u"20250101"_s);
        s->TOODAT_SA->setText(u"20260331"_s);
        s->MEMNME_SA->setText(u"가나다"_s);
        // Earlier steps have already given messages, so the one expected here is counted from this
        // point.
        const int before = f.messages().count();
        QVERIFY(clickCommand(s, FindB));
        // The plan ends with January 2026, so 33, of March, stays out although its name matches.
        // The older waybill comes first.
        QCOMPARE(found(s), (QStringList{u"900000000055"_s, u"900000000011"_s}));
        QCOMPARE(f.messages().count(), before + 1);
        QCOMPARE(f.messages().last().text,
                 u"조회기간은 13개월까지입니다. 처음 13개월(2025-01-01 ∼ 2026-01-31)만 조회하였습니다."_s);
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT stands in a
// .cpp file, so its moc output has to be included below it.
QTEST_MAIN(tst_TfLI5127)
#include "tst_tfli5127.moc"
