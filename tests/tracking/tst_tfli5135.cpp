// The delivery data inquiry over waybills of March 2025 written here: the
// date rule, masking by pickup kind, the rules per user kind, paging with
// equal sort keys, filters, the kept layout, the day totals and both exports.

#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/lists/listexport.h"
#include "framework/lists/listview.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbook.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/tfli5135.h"
#include "trackingstub.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Drives the delivery inquiry screen through its own controls and commands and compares grids,
// counters, messages, clipboard and exported files with known rows. The two SQL blocks fill the
// database once before the first test. Each test then starts from a staff session, opens its own
// screen, and has it closed afterwards. The session lives in global variables, so a test for
// another user kind must set them before it opens the screen. The registration here runs before
// main and lets the double click test find the tracking screen by its class name.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// One customer's waybills of 2025-03-01 and -02; a second customer with
// 5,001 waybills of 2025-03-10, all with the same sort keys.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('IQAG0001', '조회대리점', '601'), ('IQAG0009', '상위대리점', '601');
INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB, LVLCDE, TAXNME, TAXMAN) VALUES
  ('IQ00001', '조회상사', 'IQAG0001', 'IQLV', '원사업', '대표'), ('IQ00002', '대량상사', 'IQAG0009', 'IQLV', '', '');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, PIKCHK, MEMNME, OWNTEL, MODTEL, SNDNME, SNDTEL, SNDMOD,
                  REVMAN, GIPDAT, INNEND, ADMEMO, ITMLST, BUNRUU, ITMAMT) VALUES
  ('20250301', '900000000011', 'IQ00001', 1, 1, '1', '홍길동', '0212345678', '01098765432', '김보냄', '0311112222',
   '01011112222', '이받음', '20250301', 'Y', ' $ $첫째 메모$둘째', '사과 "특"\r\n한 상자', 'J', 3500),
  ('20250301', '900000000022', 'IQ00001', 1, 2, '1', '최', '123', '', '', '031', '0101', '', '', '', '', '배', 'C', 0),
  ('20250302', '900000000033', 'IQ00001', 1, 3, '2', '반품인', '0299998888', '01055556666', '보낸이', '0322223333',
   '01077778888', '인수', '20250302', 'Y', '', '귤', '', 4000);
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, PIKCHK, MEMNME)
  SELECT '20250310', CONCAT('8', LPAD(N, 11, '0')), 'IQ00002', 1, 1, '1', '같은키'
    FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 1 AS N
            FROM (SELECT 0 D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL
                  SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) A
            CROSS JOIN (SELECT 0 D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL
                  SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) B
            CROSS JOIN (SELECT 0 D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL
                  SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) C
            CROSS JOIN (SELECT 0 D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL
                  SELECT 5) E) X
   WHERE N <= 5001;
)";

// A third customer's waybills of 2025-03-20 and -21 with the traps of paging
// by key: equal sort keys, batches and serials 9 and 10, order serials "10"
// and "2", waybill numbers of two lengths, a waybill with two customs rows (one
// key, two rows), quotes and line breaks.
const char16_t *const kTraps = uR"(
INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB) VALUES ('IQ00003', '함정상사', 'IQAG0001');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, ORDSER, PIKCHK, MEMNME, ITMLST, ADMEMO) VALUES
  ('20250320', '700000000001', 'IQ00003', 1, 1, '2', '1', '가', '', ''),
  ('20250320', '700000000002', 'IQ00003', 1, 1, '10', '1', '나', '', ''),
  ('20250320', '70000000003', 'IQ00003', 1, 1, '10', '1', '다', '', ''),
  ('20250320', '700000000004', 'IQ00003', 9, 2, '1', '1', '라', '', ''),
  ('20250320', '700000000005', 'IQ00003', 10, 1, '1', '2', '마', '', ''),
  ('20250320', '700000000006', 'IQ00003', 10, 10, '1', '1', '바', '', ''),
  ('20250320', '700000000007', 'IQ00003', 10, 2, '1', '1', '사', '', ''),
  ('20250321', '700000000008', 'IQ00003', 1, 1, '', '1', '아', '', ''),
  ('20250321', '700000000009', 'IQ00003', 1, 1, '', '1', '자', '사과 "특"\r\n한 상자', '첫째\n메모$둘째'),
  ('20250321', '700000000010', 'IQ00003', 1, 1, '', '1', '차', '"배"', '');
INSERT INTO L111_JOBS (DUNCDE, ADDDAT, BYRGBN) VALUES
  ('700000000008', '20250321', '갑'), ('700000000008', '20250321', '을'), ('700000000009', '20250321', '병');
)";

// A login as the tests describe it. Fields left out of the braces are empty strings, so a test
// names only what matters to it.
struct Session
{
    // Designated initialisers must follow this order; moving a field breaks the calls that name
    // it.
    QString userClass, cuscde, cusnme, customerSelect, sabunn, topSabunn, lvlcde, userid;
};

// Writes every session global, also the empty ones, so nothing of an earlier login stays behind
// when a test changes users halfway.
void setSession(const Session &s)
{
    gUserClass = s.userClass;
    gCUSCDE = s.cuscde;
    gCUSNME = s.cusnme;
    gCustomerSelect = s.customerSelect;
    gSABUNN = s.sabunn;
    // The name follows the number: an agency name is set only when there is an agency number, and
    // the top agency below is treated the same way.
    gKORNME = s.sabunn.isEmpty() ? QString() : u"본인"_s;
    gTopSABUNN = s.topSabunn;
    gTopKORNME = s.topSabunn.isEmpty() ? QString() : u"상위"_s;
    gLVLCDE = s.lvlcde;
    gUSERID = s.userid;
}

// Returns one column of the loaded rows, top to bottom, as the list's own text. It reads the list
// behind the grid, so a filter on the view does not shorten the result, and rows of a page not yet
// loaded are missing.
QStringList column(const TfLI5135 *s, const QString &name)
{
    const framework::lists::ListModel *m = s->cxGridTableView1->list();
    QStringList cells;
    for (int r = 0; r < m->rowCount(); ++r)
        cells << m->text(r, m->column(name));
    return cells;
}

} // namespace

// Qt Test calls init and cleanup around each test function and each data row, so the fixture is
// shared but the screens are not.
class tst_TfLI5135 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens the screen and fills in the dates and the customer, but does not search. The pickup
    // kind and the other choices stay as the screen sets them, so a test changes them before it
    // clicks FindB.
    TfLI5135 *open(const QString &from, const QString &to, const QString &customer = {})
    {
        auto *s = f.open<TfLI5135>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->CUSCDE_SA->setText(customer);
        return s;
    }

private slots:
    // A failure here makes Qt Test skip all the tests, so none runs on half the rows.
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        // kRows goes first because the customer in kTraps belongs to agency IQAG0001, which kRows
        // inserts. The digit tables in kRows yield the numbers 1 to 6000, and the WHERE cuts them
        // at 5001, one row more than the list loads at first.
        for (const char16_t *rows : {kRows, kTraps}) {
            for (const QString &sql : TestDatabase::splitStatements(QString::fromUtf16(rows)))
                QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
        }
    }
    // The starting point of each test: a staff user without customer choice and without an agency
    // or customer of his own.
    void init() { setSession({.userClass = u"사원"_s, .customerSelect = u"N"_s, .userid = u"staff"_s}); }
    // Also runs after a failed check has left the test function early, so an open screen does not
    // reach the next test.
    void cleanup() { f.closeScreens(); }

    void dateRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("total");
        // The outgoing two of the customer, on 2025-03-01.
        QTest::newRow("31 days before") << u"20250201"_s << u"20250304"_s << false << u"2"_s;
        // February 2025 has 28 days, so 1 February to 4 March is 28 + 3 = 31 days and still
        // allowed; starting on 31 January makes 32.
        QTest::newRow("32 days before") << u"20250131"_s << u"20250304"_s << true << u"0"_s;
        // A reversed range does not bring up the range message; it just finds nothing.
        QTest::newRow("from after to") << u"20250305"_s << u"20250301"_s << false << u"0"_s;
    }
    void dateRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, refused);
        QFETCH(QString, total);
        auto *s = open(from, to, u"IQ00001"_s);
        QVERIFY(clickCommand(s, FindB));
        // The count is checked first because last() needs at least one message. The blank at the
        // end belongs to the compared text.
        const bool dateMessage = f.messages().count() > 0 &&
                                 f.messages().last().text == u"조회일자 기간은 31일 범위 이내여야 합니다. "_s;
        QCOMPARE(dateMessage, refused);
        // The range covers three waybills of the customer, but the untouched pickup choice counts
        // only the two with PIKCHK 1. A refused search shows 0.
        QCOMPARE(s->NumTotCount->text(), total);
    }

    // Expected masks per pickup kind. A masked name loses its last character to an asterisk, a
    // masked phone its last three: 0212345678 becomes 0212345***.
    void masksByPickupKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("receivers");
        QTest::addColumn<QStringList>("senders");
        QTest::addColumn<QStringList>("phones");
        QTest::addColumn<QStringList>("takers");
        // Outgoing waybills mask the receiver and leave the sender readable. The second row holds
        // the short cases: a name of one character and a phone of three digits vanish entirely,
        // and an empty taker still shows an asterisk, while the empty unmasked sender stays empty.
        QTest::newRow("일반") << 1 << QStringList{u"홍길*"_s, u"*"_s} << QStringList{u"김보냄"_s, u""_s}
                              << QStringList{u"0212345***"_s, u"***"_s} << QStringList{u"이받*"_s, u"*"_s};
        // Returns turn it around: the sender is masked, the receiver and his phone are shown in
        // full. The taker is masked here too.
        QTest::newRow("반품") << 2 << QStringList{u"반품인"_s} << QStringList{u"보낸*"_s}
                              << QStringList{u"0299998888"_s} << QStringList{u"인*"_s};
        // With both kinds listed, both sides are masked in each row, whatever its own kind. The
        // returned waybill's receiver, readable in the case above, now loses its last character,
        // and the empty sender becomes an asterisk.
        QTest::newRow("전체") << 3 << QStringList{u"홍길*"_s, u"*"_s, u"반품*"_s}
                              << QStringList{u"김보*"_s, u"*"_s, u"보낸*"_s}
                              << QStringList{u"0212345***"_s, u"***"_s, u"0299998***"_s}
                              << QStringList{u"이받*"_s, u"*"_s, u"인*"_s};
    }
    void masksByPickupKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, receivers);
        QFETCH(QStringList, senders);
        QFETCH(QStringList, phones);
        QFETCH(QStringList, takers);
        auto *s = open(u"20250301"_s, u"20250302"_s, u"IQ00001"_s);
        (kind == 1 ? s->cxRB1 : kind == 2 ? s->cxRB2 : s->cxRB3)->setChecked(true);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(column(s, u"MEMNME"_s), receivers);
        QCOMPARE(column(s, u"SNDNME"_s), senders);
        QCOMPARE(column(s, u"OWNTEL"_s), phones);
        QCOMPARE(column(s, u"REVMAN"_s), takers);
        QCOMPARE(column(s, u"COLCNT"_s).first(), u"1"_s);
        // The only returned waybill has an empty BUNRUU, so this holds just for the lists that
        // begin with waybill 900000000011.
        if (kind != 2)
            QCOMPARE(column(s, u"BAEDAEDSC"_s).first(), u"씨제이"_s); // its sorting class J
    }

    // Checks three logins one after the other. Each session is set before its screen opens, since
    // most of the checks look at what opening alone has set up.
    void rulesPerUserKind()
    {
        // A customer user without customer choice: its own rows, no customer controls, no company column.
        setSession({.userClass = u"거래처"_s,
                    .cuscde = u"IQ00001"_s,
                    .cusnme = u"조회상사"_s,
                    .customerSelect = u"N"_s,
                    .userid = u"iquser"_s});
        auto *s = f.open<TfLI5135>();
        QCOMPARE(s->CUSCDE_SA->text(), u"IQ00001"_s);
        // isHidden tells whether the control itself was hidden, so the answer does not depend on
        // its parents being visible.
        QVERIFY(s->CUSCDE_SA->isHidden() && s->Combo->isHidden() && s->SABUNN_SA->isHidden() &&
                s->cb5->isHidden());
        QVERIFY(!s->cxGridTableView1->isColumnShown(u"CUSNME"_s));
        QVERIFY(!s->cxGridTableView1->isColumnShown(u"TAXNME"_s));
        QVERIFY(!s->radio2->isEnabled()); // no bundling option
        f.closeScreens();

        // An agency user with a top agency searches under it.
        setSession({.userClass = u"대리점"_s,
                    .customerSelect = u"N"_s,
                    .sabunn = u"IQAG0001"_s,
                    .topSabunn = u"IQAG0009"_s,
                    .userid = u"agency"_s});
        // No customer is given, so the agency alone decides what is found.
        s = open(u"20250310"_s, u"20250310"_s);
        QCOMPARE(s->BIZSAB_SA->text(), u"IQAG0009"_s);
        QVERIFY(!s->BIZSAB_SA->isEnabled());
        QVERIFY(clickCommand(s, FindB));
        // The customer with the 5,001 waybills belongs to IQAG0009, the top agency. A search under
        // the user's own IQAG0001 would not find them, so the count shows which number was used.
        QCOMPARE(s->NumTotCount->text(), u"5,001"_s);
        f.closeScreens();

        // The operator login of the setting sees the principal operator's columns.
        setSession({.userClass = u"슈퍼"_s, .customerSelect = u"N"_s, .userid = u"파벡"_s});
        s = f.open<TfLI5135>();
        // The same two columns were hidden for the customer user above.
        QVERIFY(s->cxGridTableView1->isColumnShown(u"TAXNME"_s));
        QVERIFY(s->cxGridTableView1->isColumnShown(u"CUSNME"_s));
    }

    // All 5,001 waybills share day, customer, batch and serial, so the border between the two
    // pages falls among rows that the sort keys alone cannot tell apart.
    void pagesWithEqualSortKeys()
    {
        auto *s = open(u"20250310"_s, u"20250310"_s, u"IQ00002"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->NumTotCount->text(), u"5,001"_s);
        QCOMPARE(s->NumCurCount->text(), u"5,000"_s);
        // Reaching the last loaded row loads the rest.
        auto *v = s->cxGridTableView1;
        v->setFocus();
        // Rows count from 0, so 4999 is the last of the first 5,000.
        v->setCurrentIndex(v->model()->index(4999, 1));
        // Waits for the counter, as the rest may arrive only once the event loop has run.
        QTRY_COMPARE(s->NumCurCount->text(), u"5,001"_s);
        const QStringList numbers = column(s, u"DUNCDE"_s);
        // The count alone would miss a waybill read twice in place of another; 5,001 different
        // numbers rule that out.
        QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), 5001);
        // Row numbers continue over the page border. The cell holds the plain number, while the
        // counters group thousands with a comma.
        QCOMPARE(column(s, u"COLCNT"_s).last(), u"5001"_s);
        QCOMPARE(s->NumTotCount->text(), u"5,001"_s);
    }

    void filtersBlockFindAndPaging()
    {
        auto *s = open(u"20250310"_s, u"20250310"_s, u"IQ00002"_s);
        QVERIFY(clickCommand(s, FindB));
        auto *v = s->cxGridTableView1;
        // Leaves one row in view. The filter stays on until the end of this test.
        v->setFilter(u"DUNCDE"_s, u"800000000001"_s);
        QCOMPARE(s->NumCurCount->text(), u"1"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u" 필터를 해제해 주세요."_s);
        QTest::mouseClick(s->SpeedButton2, Qt::LeftButton);
        QCOMPARE(f.messages().last().text, u"필터를 해제하고 작업해 주세요. "_s);
        // One more waybill is waiting in the database, so an unchanged 5,000 shows that the
        // refused click loaded nothing. The list keeps its rows under the filter.
        QCOMPARE(v->list()->rowCount(), 5000);

        // Ctrl+C copies the current cell; a double click opens tracking on its waybill.
        v->setFocus();
        // The index belongs to the filtered view, where row 0 is the one waybill left.
        v->setCurrentIndex(v->model()->index(0, v->list()->column(u"DUNCDE"_s)));
        QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), u"800000000001"_s);
        QVERIFY(doubleClickCell(v, v->currentIndex()));
        TfLI5126 *tracking = nullptr;
        // Keeps the first tracking screen found; the cast gives null for the other open screens.
        for (QWidget *w : framework::mainForm()->openScreens())
            tracking = tracking ? tracking : qobject_cast<TfLI5126 *>(w);
        QVERIFY(tracking);
        QCOMPARE(tracking->DUNCDE_SA->text(), u"800000000001"_s);
    }

    // Moves and widens a column, closes the screen and expects a newly opened one to show both
    // changes.
    void columnLayoutSurvivesReopening()
    {
        auto *s = f.open<TfLI5135>();
        QHeaderView *h = s->cxGridTableView1->horizontalHeader();
        // This is the column's logical index, which stays the same when the column moves.
        // resizeSection wants this one, moveSection wants positions on screen.
        const int duncde = s->cxGridTableView1->list()->column(u"DUNCDE"_s);
        h->moveSection(h->visualIndex(duncde), 1);
        h->resizeSection(duncde, 177);
        f.closeScreens();
        s = f.open<TfLI5135>();
        // The header must be fetched again, as the earlier one belonged to the closed screen.
        h = s->cxGridTableView1->horizontalHeader();
        QCOMPARE(h->visualIndex(duncde), 1);
        QCOMPARE(h->sectionSize(duncde), 177);
        // Back to the start layout for the other tests.
        h->moveSection(1, 25);
    }

    void dailyTotals()
    {
        auto *s = open(u"20250301"_s, u"20250302"_s, u"IQ00001"_s);
        // Without this choice the returned waybill of 2 March would not be counted.
        s->cxRB3->setChecked(true);
        // The open tab decides what FindB fills, so it is switched before the search.
        s->cxPageControl1->setCurrentIndex(1);
        QVERIFY(clickCommand(s, FindB));
        TktGrid *g = s->grd2;
        // A sum row on top and one row for each of the two days.
        QCOMPARE(g->TextArrayRows(), 3);
        const auto cell = [g](const QString &name, int row) {
            return g->GetCellOfTextArray(g->FindCi(name), row).toString();
        };
        QCOMPARE(cell(u"ADDDAT1"_s, 0), u"합   계"_s);
        QCOMPARE(cell(u"ITMCNT"_s, 0), u"3"_s);
        QCOMPARE(cell(u"ITMCN1"_s, 0), u"2"_s); // one waybill has no pickup date
        QCOMPARE(cell(u"ADDDAT"_s, 1), u"20250301"_s);
        QCOMPARE(cell(u"ITMCNT"_s, 1), u"2"_s);
        // Of the two waybills of 1 March only the first has a GIPDAT, so the day shows 2 and 1,
        // and the sum row above 3 and 2.
        QCOMPARE(cell(u"ITMCN1"_s, 1), u"1"_s);
        // The day totals need a customer; without one the search ends in a message.
        s->CUSCDE_SA->setText(QString());
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"거래처를 입력하여 주세요.."_s);
    }

    void exportsTheShownColumns()
    {
        auto *s = open(u"20250301"_s, u"20250302"_s, u"IQ00001"_s);
        s->cxRB3->setChecked(true);
        QVERIFY(clickCommand(s, FindB));
        // Hidden after the search and before the export, to show that the workbook follows the
        // columns in view at that moment.
        s->cxGridTableView1->setColumnShown(u"ITMAMT"_s, false);
        const QString dir = scratchFolder();
        FileDialogSpy dialogs;

        const QString book = dir + u"/delivery"_s;
        QFile::remove(book + u".xlsx"_s);
        // The answer is laid ready before the click, because the dialog opens within the command.
        // It has no suffix; the export adds .xlsx.
        dialogs.answer(book);
        QVERIFY(clickCommand(s, Nick1B));
        QCOMPARE(f.messages().last().text, u" 완료 되었습니다.  "_s);
        const workbook::ReadResult read = workbook::Workbook::open(book + u".xlsx"_s);
        QVERIFY(read);
        const workbook::Sheet &sheet = read.workbook->sheet(0);
        QCOMPARE(read.workbook->sheetNames().first(), u"Sheet1H_V4"_s);
        QCOMPARE(sheet.text(1, 1), u"행번"_s);
        // Sheet columns count from 1, so 0 means the caption was not found.
        int memo = 0, items = 0, fare = 0;
        for (int c = 1; c <= sheet.usedColumnCount(); ++c) {
            memo = sheet.text(1, c) == u"배송메모"_s ? c : memo;
            items = sheet.text(1, c) == u"품목"_s ? c : items;
            fare = sheet.text(1, c) == u"운임"_s ? c : fare;
        }
        QCOMPARE(fare, 0); // hidden: not exported
        // The stored memo is split by dollar signs and starts with two blank parts. The export
        // skips those, takes the first part with text and drops the one after it.
        QCOMPARE(sheet.text(2, memo), u"첫째 메모"_s);
        // The line break inside the item is removed and the quotes stay.
        QCOMPARE(sheet.text(2, items), u"사과 \"특\"한 상자"_s);
        // Row 1 holds the captions, so the third waybill is in row 4.
        QCOMPARE(sheet.text(4, 1), u"3"_s);

        const QString text = dir + u"/delivery.txt"_s;
        // The text export appends to an existing file, so a leftover would upset the line count
        // below.
        QFile::remove(text);
        dialogs.answer(text); // already ends in the suffix: kept as chosen
        QVERIFY(clickCommand(s, Nick2B));
        dialogs.answer(text);
        // The second run into the same file adds a whole new block of four lines, header included.
        QVERIFY(clickCommand(s, Nick2B));
        QCOMPARE(f.messages().last().text, u"TXT 파일 생성완료."_s);
        QFile file(text);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString content = QStringDecoder("windows-949").decode(file.readAll());
        const QStringList lines = content.split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 8); // twice a header and three rows
        QVERIFY(lines.at(0).startsWith(u"행번\t등록현황\t"_s));
        // The memo goes into the workbook but not into the text file.
        QVERIFY(!lines.at(0).contains(u"배송메모"_s));
        QCOMPARE(lines.at(4), lines.at(0));
        // The waybill number is written with an apostrophe in front, between tabs.
        QVERIFY(lines.at(1).contains(u"\t'900000000011\t"_s));
        // The item's quotes and line break split no row: the text's first row holds it whole.
        QVERIFY2(lines.at(1).contains(u"\t사과 \"특\"한 상자\t"_s), qPrintable(lines.at(1)));
    }

    // Three waybills with pages of two: the third comes from the second page and must still be
    // numbered 3.
    void textExportRunsRowNumbersAcrossPages()
    {
        const QString path = scratchFolder() + u"/pages.txt"_s;
        QFile::remove(path);
        // This source carries no key to page by. DUNCDE ends the order so that waybills of one day
        // keep a fixed sequence between the two reads.
        framework::lists::ExportSource source{
            fKDM->db,
            u"SELECT DUNCDE FROM L111 WHERE CUSCDE = :C ORDER BY ADDDAT, DUNCDE"_s,
            {{u"C"_s, u"IQ00001"_s}},
            2};
        const auto result = framework::lists::exportText(
            source,
            {{u"COLCNT"_s, u"행번"_s, framework::lists::ExportColumn::Kind::RowNumber},
             {u"DUNCDE"_s, u"송장"_s}},
            path, "UTF-8");
        QVERIFY2(result.ok, qPrintable(result.error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 u"행번\t송장\r\n1\t900000000011\r\n2\t900000000022\r\n3\t900000000033\r\n"_s);
    }

    // The export reads page by page by the order's key: the same rows, values
    // and order as its ordered statement in one piece.
    void exportPagesByKeyReadTheWholeList_data()
    {
        QTest::addColumn<bool>("excelOrder");
        QTest::addColumn<int>("pageSize");
        for (const bool excelOrder : {false, true}) {
            // The eleven rows split differently each time: pages of 2 end with a single row, 3
            // leaves two, 4 leaves three, and 100 takes them all at once.
            for (const int pageSize : {2, 3, 4, 100})
                QTest::addRow("%s, pages of %d", excelOrder ? "order serial" : "serial", pageSize)
                    << excelOrder << pageSize;
        }
    }
    void exportPagesByKeyReadTheWholeList()
    {
        QFETCH(bool, excelOrder);
        QFETCH(int, pageSize);
        // No search is clicked: the statement, its parameters and the export source are all built
        // from the fields as they stand, so the choices must be made before those calls.
        auto *s = open(u"20250320"_s, u"20250321"_s, u"IQ00003"_s);
        s->cxRB3->setChecked(true);
        (excelOrder ? s->radio2 : s->radio1)->setChecked(true);
        TXDataset whole(fKDM->db);
        whole.setSQL(s->wf_ListSql(true));
        whole.setParams(s->wf_Conditions(false).params);
        QVERIFY2(whole.Open(), qPrintable(whole.lastError()));
        // Takes every field of the statement, not just the columns in view, so a difference in any
        // value shows up.
        QList<framework::lists::ExportColumn> columns;
        for (int i = 0; i < whole.FieldCount(); ++i)
            columns << framework::lists::ExportColumn{whole.FieldNameAt(i), {}};
        QList<QStringList> expected;
        for (whole.First(); !whole.Eof(); whole.Next()) {
            QStringList row;
            for (int i = 0; i < whole.FieldCount(); ++i)
                row << whole.Fields(i).AsString();
            expected << row;
        }
        QCOMPARE(expected.size(), 11); // ten waybills, one of them twice

        const framework::lists::ExportSource source = s->exportSource(pageSize);
        QList<QStringList> read;
        const auto result =
            framework::lists::readExportRows(source, columns, [&](qint64 number, const QStringList &values) {
                // Row numbers must run from 1 without a gap: after the third row is added, the
                // number has to be 3.
                read << values;
                return number == read.size();
            });
        QVERIFY2(result.ok, qPrintable(result.detail));
        QCOMPARE(result.rows, expected.size());
        // Comparing the lists as a whole checks the order as well as the values.
        QCOMPARE(read, expected);
    }

    // Writes the same list twice as a workbook, once paged by offset and once by key, and compares
    // them cell by cell.
    void exportByKeyMatchesTheOffsetPages()
    {
        auto *s = open(u"20250320"_s, u"20250321"_s, u"IQ00003"_s);
        s->cxRB3->setChecked(true);
        QList<framework::lists::ExportColumn> columns;
        const auto *m = s->cxGridTableView1->list();
        for (const int c : s->cxGridTableView1->shownColumnsInViewOrder())
            columns << framework::lists::ExportColumn{m->columns().at(c).name, m->columns().at(c).caption};
        // The row number is the first column in view, and it has to be counted by the export. This
        // relies on no other column having been moved in front of it.
        columns[0].kind = framework::lists::ExportColumn::Kind::RowNumber;
        const QString dir = scratchFolder();
        // Exports one source and reads the sheet back, captions included. A failed export or an
        // unreadable file gives an empty list.
        const auto sheetOf = [&](const framework::lists::ExportSource &source, const QString &name) {
            const QString path = dir + u'/' + name + u".xlsx"_s;
            QFile::remove(path);
            const auto result = framework::lists::exportWorkbook(source, columns, path, u"Sheet1H_V4"_s);
            QList<QStringList> rows;
            const workbook::ReadResult book = workbook::Workbook::open(path);
            if (!result.ok || !book)
                return rows;
            const workbook::Sheet &sheet = book.workbook->sheet(0);
            for (int r = 1; r <= sheet.usedRowCount(); ++r) {
                QStringList row;
                for (int c = 1; c <= columns.size(); ++c)
                    row << sheet.text(r, c);
                rows << row;
            }
            return rows;
        };
        // Before: the ordered statement read past offsets.
        const QList<QStringList> before =
            sheetOf({fKDM->db, s->wf_ListSql(true), s->wf_Conditions(false).params, 2}, u"offsets"_s);
        const QList<QStringList> after = sheetOf(s->exportSource(2), u"keys"_s);
        // Checked before the comparison, because two failed exports would both be empty and
        // therefore equal.
        QCOMPARE(before.size(), 12); // the captions and eleven rows
        QCOMPARE(after, before);
        int items = 0;
        // Relies on ITMLST being in view. The index fits the rows too, since the cells were read
        // in the order of these columns.
        while (columns.at(items).name != u"ITMLST"_s)
            ++items;
        // Makes sure the awkward item text really is among the compared rows, with its quotes kept
        // and its line break gone.
        QVERIFY(std::any_of(after.cbegin(), after.cend(), [&](const QStringList &row) {
            return row.at(items) == u"사과 \"특\"한 상자"_s;
        }));
    }

    // A plain search over both pickup kinds must list rows and leave no problem among the recorded
    // messages.
    void customerDaysListed()
    {
        auto *s = open(u"20250301"_s, u"20250302"_s, u"IQ00001"_s);
        s->cxRB3->setChecked(true);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->cxGridTableView1->list()->rowCount() > 0);
        QVERIFY(f.messages().problems().isEmpty());
    }
};

// Supplies main with the application object the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_TfLI5135)
#include "tst_tfli5135.moc"
