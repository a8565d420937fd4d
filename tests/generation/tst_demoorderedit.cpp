// The demo's order files as a branch-office user works them on 배송정보생성, against the demo's
// data and its address and courier services: each file loaded, every row left again in the grid
// (the re-check of a row agrees with the load), a row spoilt and corrected, a row deleted from the
// row menu, and the rest generated. Rows loaded for one customer and layout are not generated
// under another; a generation that stored nothing keeps what was loaded; a hidden sender choice
// does not apply.

#include "framework/session.h"
#include "generation/tflb5101.h"
#include "platform/sqlquote.h"
#include "shell/tflm0002.h"
#include "tests/generation/demoaddressconfig.h"
#include "tests/generation/demoorderscreen.h"
#include "tests/generation/orderfileload.h"
#include "tests/support/demoorders.h"
#include "tests/support/demoservices.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class tst_DemoOrderEdit : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ScreenFixture f;
    FakeHttpService m_services;
    quint16 m_deadPort = 0;

    void pointRelay(quint16 port);
    TfLB5101 *load(const QString &customer, const QString &sender = {}, TfLB5101 *open = nullptr);
    QString said();
    static QString today();
    // The consignees of the customer's waybills of the day's batch, sorted and joined with ",".
    static QString consigneesOf(const QString &customer, const QString &batch);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editDeleteGenerate_data();
    void editDeleteGenerate();
    void rowsBelongToTheirCustomer_data();
    void rowsBelongToTheirCustomer();
    void failedRunKeepsTheRows();
    void hiddenSenderChoiceDoesNotApply();
    void maximiseAsksNothing();
    void boxQuantityGeneration();
};

void tst_DemoOrderEdit::pointRelay(quint16 port)
{
    demoorderscreen::pointRelay(u"http://127.0.0.1:%1"_s.arg(port), m_services.url());
}

void tst_DemoOrderEdit::initTestCase()
{
    demoorderscreen::setUp(f, m_dir);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_services.isListening());
    m_deadPort = demoorderscreen::refusingPort();
}

void tst_DemoOrderEdit::init()
{
    orderfileload::asStaffWithoutOptions();
    demoservices::serve(m_services);
    demoaddressconfig::pointAt(m_dir.filePath(u"adrilo.ini"_s), m_services, 2000);
    pointRelay(m_services.port());
}

void tst_DemoOrderEdit::cleanup()
{
    f.closeScreens();
}

TfLB5101 *tst_DemoOrderEdit::load(const QString &customer, const QString &sender, TfLB5101 *open)
{
    TfLB5101 *s = open ? open : f.open<TfLB5101>(u"LB5101"_s);
    if (!s)
        return nullptr;
    const auto &files = demoorders::files();
    const auto file = std::find_if(files.cbegin(), files.cend(),
                                   [&](const demoorders::OrderFile &o) { return o.customer == customer; });
    if (file == files.cend())
        return nullptr;
    const QString step = orderfileload::load(s, customer, file->layout,
                                             m_dir.filePath(u"orders/"_s + file->fileName()), sender);
    if (!step.isEmpty()) {
        qWarning("%s", qPrintable(step));
        return nullptr;
    }
    return s;
}

QString tst_DemoOrderEdit::said()
{
    QStringList texts;
    for (const auto &m : f.messages().requests())
        texts << m.text;
    return texts.join(u" | "_s);
}

QString tst_DemoOrderEdit::today()
{
    return TestDatabase::scalar(u"SELECT DATE_FORMAT(NOW(), '%Y%m%d')"_s);
}

QString tst_DemoOrderEdit::consigneesOf(const QString &customer, const QString &batch)
{
    return TestDatabase::scalar(
        sqlFormat(u"SELECT IFNULL(GROUP_CONCAT(MEMNME ORDER BY MEMNME SEPARATOR ','), '') FROM L111 "
                  u"WHERE CUSCDE = %s AND ADDDAT = %s AND ADMCHH = %s"_s,
                  {customer, today(), batch}));
}

void tst_DemoOrderEdit::editDeleteGenerate_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("sender"); // a sender title to choose
    for (const demoorders::OrderFile &file : demoorders::files())
        QTest::newRow(qPrintable(file.customer))
            << file.customer << (file.customer == u"PX00002"_s ? u"AA"_s : QString());
}

void tst_DemoOrderEdit::editDeleteGenerate()
{
    QFETCH(QString, customer);
    QFETCH(QString, sender);
    TfLB5101 *s = load(customer, sender);
    QVERIFY(s);
    QVERIFY2(s->grdview->RecordCount() == 5 && s->LblErrLine->text().isEmpty(),
             qPrintable(s->LblErrLine->text() + u" / "_s + said()));
    generation::OrderRows rows = s->rows();
    TktGrid *g = s->grdview;
    const int address = s->gridLayout.column(u"OWNAD1"_s);
    QVERIFY(address > 0);
    const auto errors = [&] {
        QStringList e;
        for (int r = 0; r < rows.count(); ++r)
            if (!rows.errors(r).isEmpty())
                e << QString::number(r + 1) + u": "_s + rows.errors(r);
        return e.join(u" / "_s);
    };

    // Down through the rows and up again: every row left is checked again, and stays good.
    focusCell(g, address, 1);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up,
                              Qt::Key_Up, Qt::Key_Up, Qt::Key_Down})
        pressKey(key);
    QCOMPARE(g->CurrentDataRow(), 2);
    QVERIFY2(errors().isEmpty(), qPrintable(errors()));
    QCOMPARE(s->LblErrLine->text(), QString());

    // The third order's address spoilt and left: an error; written again as it was: none.
    const QString street = rows.value(2, u"OWNAD1"_s);
    focusCell(g, address, 3);
    typeInCell(g, u"없는주소 1"_s);
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Down);
    QCOMPARE(s->LblErrLine->text(), u"3"_s);
    focusCell(g, address, 3);
    typeInCell(g, street);
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Up);
    QVERIFY2(errors().isEmpty(), qPrintable(errors()));
    QCOMPARE(s->LblErrLine->text(), QString());

    // The fourth order deleted from the row menu.
    const QString deleted = rows.value(3, u"MEMNME"_s);
    clickCell(g, address, 4);
    orderfileload::fromRowMenu(s, 0);
    QCOMPARE(g->RecordCount(), 4);
    QStringList expected;
    for (int r = 0; r < rows.count(); ++r)
        expected << rows.value(r, u"MEMNME"_s);
    QVERIFY(!expected.contains(deleted));
    std::sort(expected.begin(), expected.end());

    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed && g->RecordCount() == 0, qPrintable(said()));
    QCOMPARE(consigneesOf(customer, s->state.gBatchNo), expected.join(u','));
    // The customers that print their own numbers load the same file again below.
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"DELETE FROM L111 WHERE CUSCDE = %s AND ADDDAT = %s"_s, {customer, today()})));
}

void tst_DemoOrderEdit::rowsBelongToTheirCustomer_data()
{
    QTest::addColumn<QString>("customer"); // typed after the load
    QTest::addColumn<QString>("layout");
    QTest::newRow("another customer") << u"PX00002"_s << u"1"_s;
    QTest::newRow("another layout") << u"PX00004"_s << u"2"_s;
}

void tst_DemoOrderEdit::rowsBelongToTheirCustomer()
{
    QFETCH(QString, customer);
    QFETCH(QString, layout);
    TfLB5101 *s = load(u"PX00004"_s);
    QVERIFY(s);
    QCOMPARE(s->grdview->RecordCount(), 5);
    const QString stored = u"SELECT COUNT(*) FROM L111 WHERE CUSCDE IN ('PX00002', 'PX00004')"_s;
    const QString before = TestDatabase::scalar(stored);
    QVERIFY(orderfileload::typeAndLeave(s->CUSCDE_SA, customer));
    QVERIFY(orderfileload::typeAndLeave(s->CUSSLN_SA, layout));
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QCOMPARE(f.messages().last().text,
             u"불러온 주문서는 거래처 PX00004, 주문서 타입 1(으)로 불러온 것입니다.\r거래처나 주문서 타입을 "
             u"되돌리거나 주문서를 다시 불러와 주세요."_s);
    QCOMPARE(TestDatabase::scalar(stored), before);
    QCOMPARE(s->grdview->RecordCount(), 5);
    // Back to the customer and layout of the load, the rows generate.
    QVERIFY(orderfileload::typeAndLeave(s->CUSCDE_SA, u"PX00004"_s));
    QVERIFY(orderfileload::typeAndLeave(s->CUSSLN_SA, u"1"_s));
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed && s->grdview->RecordCount() == 0, qPrintable(said()));
    QCOMPARE(TestDatabase::scalar(stored).toInt(), before.toInt() + 5);
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"DELETE FROM L111 WHERE CUSCDE = 'PX00004' AND ADDDAT = %s"_s, {today()})));
}

void tst_DemoOrderEdit::failedRunKeepsTheRows()
{
    TfLB5101 *s = load(u"PX00008"_s);
    QVERIFY(s);
    QCOMPARE(s->grdview->RecordCount(), 5);
    const QString file = s->EdFilePath->text();
    pointRelay(m_deadPort);
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QCOMPARE(
        f.messages().last().text,
        u"한진api 통신오류로 인하여 등록 생성활 자료가 없습니다.\r택배사 송장 중계 서비스에 연결할 수 없습니다(연결 거부)."_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00008'"_s), u"0"_s);
    // What was loaded stays for another try; no batch is shown that was not made.
    QCOMPARE(s->grdview->RecordCount(), 5);
    QVERIFY(s->grdview->isEnabled());
    QCOMPARE(s->CUSSLN_SA->text(), u"1"_s);
    QCOMPARE(s->EdFilePath->text(), file);
    QCOMPARE(s->lbladmchh->text(), QString());
    saveScreenshot(f.mainForm(), u"LB5101_relay_refused"_s);
    // The relay answers again: the same rows generate, and their batch is shown.
    pointRelay(m_services.port());
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed && s->grdview->RecordCount() == 0, qPrintable(said()));
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00008'"_s), u"5"_s);
    QVERIFY(!s->state.gBatchNo.isEmpty());
    QCOMPARE(s->lbladmchh->text(), s->state.gBatchNo + u"차 "_s);
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'PX00008'"_s));
}

void tst_DemoOrderEdit::hiddenSenderChoiceDoesNotApply()
{
    // 누리쇼핑몰 prints its sender title, "기본" unticked; 새봄식품 has no sender choice.
    TfLB5101 *s = load(u"PX00002"_s, u"AA"_s);
    QVERIFY(s);
    QVERIFY(!s->CheckBox1->isChecked());
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed && s->grdview->RecordCount() == 0, qPrintable(said()));
    QVERIFY(load(u"PX00005"_s, {}, s));
    QVERIFY(s->CheckBox1->isHidden());
    QCOMPARE(s->grdview->RecordCount(), 5);
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed && s->grdview->RecordCount() == 0, qPrintable(said()));
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"DELETE FROM L111 WHERE CUSCDE IN ('PX00002', 'PX00005') AND ADDDAT = %s"_s, {today()})));
}

void tst_DemoOrderEdit::maximiseAsksNothing()
{
    // A fresh screen, the customer field empty and focused: its window's maximise button clicked.
    auto *s = f.open<TfLB5101>(u"LB5101"_s);
    QVERIFY(s);
    QTRY_COMPARE(QApplication::focusWidget(), s->CUSCDE_SA);
    auto *sub = qobject_cast<QMdiSubWindow *>(s->parentWidget());
    QVERIFY(sub && !sub->isMaximized());
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
    const QPoint button =
        sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarMaxButton, sub).center();
    f.messages().clear();
    QTest::mouseMove(sub, button);
    QTest::mouseClick(sub, Qt::LeftButton, {}, button);
    QTRY_VERIFY(sub->isMaximized());
    saveScreenshot(f.mainForm(), u"LB5101_maximised"_s);
    // No leave check: the field keeps the focus and takes what the user types.
    QCOMPARE(said(), QString());
    QCOMPARE(sub->mdiArea()->activeSubWindow(), sub);
    QCOMPARE(QApplication::focusWidget(), s->CUSCDE_SA);
    typeText(s->CUSCDE_SA, u"PX00004"_s);
    QCOMPARE(s->CUSCDE_SA->text(), u"PX00004"_s);
}

void tst_DemoOrderEdit::boxQuantityGeneration()
{
    // 해외구매대행's customs orders, "박스수량별 운송장번호 생성" ticked: one row per box, each passing the
    // customs checks, and one waybill per box with its item line and customs row.
    auto *s = f.open<TfLB5101>(u"LB5101"_s);
    QVERIFY(s);
    QVERIFY(orderfileload::typeAndLeave(s->CUSCDE_SA, u"PX00012"_s));
    QVERIFY(!s->boxdunchk->isChecked());
    QTest::mouseClick(s->boxdunchk, Qt::LeftButton, {}, QPoint(4, s->boxdunchk->height() / 2));
    QVERIFY(s->boxdunchk->isChecked());
    QVERIFY(load(u"PX00012"_s, {}, s));
    QVERIFY2(s->grdview->RecordCount() == 8 && s->LblErrLine->text().isEmpty(),
             qPrintable(QString::number(s->grdview->RecordCount()) + u": "_s + s->LblErrLine->text() +
                        u" / "_s + said()));
    // The expanded copy the load read is gone again.
    QCOMPARE(QDir(m_dir.filePath(u"orders"_s)).entryList({u"TempNorlik_*"_s}, QDir::Files), QStringList());
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed && s->grdview->RecordCount() == 0, qPrintable(said()));
    const QString stored = TestDatabase::scalar(sqlFormat(
        u"SELECT GROUP_CONCAT(CONCAT_WS('|', W.ORDCDE, W.MEMNME, W.ORDQTY, I.ITMLST, J.PANGBN, J.PANREG, "
        u"J.TRDGBN, J.BYRGBN, J.GTBUHO, J.MEMENG, J.HSCODE, J.HWUNBU) ORDER BY W.ORDCDE, W.DUNCDE SEPARATOR "
        u"'\n') FROM L111 W JOIN L109 I ON I.DUNCDE = W.DUNCDE JOIN L111_JOBS J ON J.DUNCDE = W.DUNCDE "
        u"WHERE W.CUSCDE = 'PX00012' AND W.ADDDAT = %s AND W.ADMCHH = %s"_s,
        {today(), s->state.gBatchNo}));
    QCOMPARE(
        stored,
        QStringList(
            {
                u"GX-2001|김민준|1|주방세제 세트|A|SELLER101|A|1|P123456789010|KIM MINJUN|3304990010|FWD0000001"_s,
                u"GX-2002|이서연|2|면 티셔츠|A|SELLER102|A|1|P123456789011|LEE SEOYEON|3304990011|FWD0000001"_s,
                u"GX-2002|이서연|2|면 티셔츠|A|SELLER102|A|1|P123456789011|LEE SEOYEON|3304990011|FWD0000001"_s,
                u"GX-2003|박지훈|3|무선 키보드|A|SELLER103|A|1|P123456789012|PARK JIHOON|3304990012|FWD0000001"_s,
                u"GX-2004|최하은|1|건강즙 30포|A|SELLER104|A|1|P123456789013|CHOI HAEUN|3304990013|FWD0000001"_s,
                u"GX-2004|최하은|1|건강즙 30포|A|SELLER104|A|1|P123456789013|CHOI HAEUN|3304990013|FWD0000001"_s,
                u"GX-2004|최하은|1|건강즙 30포|A|SELLER104|A|1|P123456789013|CHOI HAEUN|3304990013|FWD0000001"_s,
                u"GX-2005|정도윤|2|아동 도서|A|SELLER105|A|1|P123456789014|JUNG DOYUN|3304990014|FWD0000001"_s,
            })
            .join(u'\n'));
    // No waybill without its item line and customs row.
    QCOMPARE(TestDatabase::scalar(sqlFormat(
                 u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00012' AND ADDDAT = %s AND ADMCHH = %s"_s,
                 {today(), s->state.gBatchNo})),
             u"8"_s);
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"DELETE FROM L111 WHERE CUSCDE = 'PX00012' AND ADDDAT = %s"_s, {today()})));
}

QTEST_MAIN(tst_DemoOrderEdit)
#include "tst_demoorderedit.moc"
