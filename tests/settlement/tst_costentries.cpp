// The three cost-line screens on the demo data: lines entered, moved to
// another date, edited and deleted with their serials and total; refused
// writes that keep the stored line; a remark stored as typed; two users
// adding a line to one date at once; the return amount from the customer's
// return unit price; the search by sales agency.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "platform/kdmtransaction.h"
#include "platform/serialnumber.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "settlement/costlines.h"
#include "settlement/tfle4999.h"
#include "settlement/tfle5003.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QDate>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// The table's lines of 2027 as "date/serial/customer/amount", in key order.
QString lines(const QString &table)
{
    return scalar(u"SELECT GROUP_CONCAT(CONCAT_WS('/', BALDAT, BALSLN, CUSCDE, BALAMT) ORDER BY BALDAT, "
                  u"BALSLN SEPARATOR ' ') FROM "_s +
                  table + u" WHERE BALDAT LIKE '2027%'"_s);
}

} // namespace

class tst_CostEntries : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The screen of the program id, listing January 2027.
    TfLE4999 *openJanuary(const QString &id)
    {
        auto *s = f.open<TfLE4999>(id);
        if (!s)
            return nullptr;
        s->FRMDAT_SA->setText(u"20270101"_s);
        s->TOODAT_SA->setText(u"20270131"_s);
        return clickCommand(s, FindB) ? s : nullptr;
    }
    QString text(TfLE4999 *s, const QString &field, int row)
    {
        return s->grd->GetCellOfTextArray(s->grd->FindCi(field), row - 1).toString();
    }
    // A new line typed as a user does and saved with F4; its grid row.
    int addLine(TfLE4999 *s, const QString &date, const QString &cuscde, const QString &amount,
                const QString &remark = QString())
    {
        // The entry row a save went on to is given up first, as Esc does.
        s->grd->setFocus(Qt::OtherFocusReason);
        if (s->CA->GetCurStateMode() != smBrowse)
            pressKey(Qt::Key_Escape);
        pressKey(Qt::Key_F3);
        const int row = s->grd->CurrentDataRow();
        typeInField(s->grd, u"BALDAT"_s, row, date);
        typeInField(s->grd, u"CUSCDE"_s, row, cuscde);
        if (s->grd->FindCi(u"ORDQTY"_s) >= 0)
            typeInField(s->grd, u"ORDQTY"_s, row, u"1"_s);
        typeInField(s->grd, u"BALAMT"_s, row, amount);
        if (!remark.isEmpty())
            typeInField(s->grd, u"REMARK"_s, row, remark);
        focusCell(s->grd, s->grd->FindCi(u"BALAMT"_s), row);
        pressKey(Qt::Key_F4);
        return row;
    }
    // A stored line's cell typed over and saved with F4.
    void retype(TfLE4999 *s, int row, const QString &field, const QString &value)
    {
        focusCell(s->grd, s->grd->FindCi(field), row);
        typeInCell(s->grd, value);
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_F4);
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    void cleanup()
    {
        f.closeScreens();
        for (const QString &t : {u"L500"_s, u"L501"_s, u"L503"_s})
            QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + t + u" WHERE BALDAT LIKE '2027%'"_s));
    }

    void linesThroughTheirLife_data();
    void linesThroughTheirLife();
    void refusedWriteKeepsTheStoredLine_data();
    void refusedWriteKeepsTheStoredLine();
    void remarkStoredAsTyped();
    void twoUsersAddToOneDate();
    void returnAmountFromUnitPrice();
    void searchBySalesAgency();
    void emptySearchCanBeClosed_data();
    void emptySearchCanBeClosed();
    void demoLinesListed();
};

void tst_CostEntries::linesThroughTheirLife_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("table");
    QTest::newRow("other payment costs") << u"LE4999"_s << u"L501"_s;
    QTest::newRow("head-office billed costs") << u"LE5000"_s << u"L500"_s;
    QTest::newRow("arbitrary returns") << u"LE5003"_s << u"L503"_s;
}

void tst_CostEntries::linesThroughTheirLife()
{
    QFETCH(QString, id);
    QFETCH(QString, table);
    TfLE4999 *s = openJanuary(id);
    QVERIFY(s);
    QCOMPARE(s->tableName(), table);
    QCOMPARE(s->grd->RecordCount(), 0);

    // The first line of a date is 1, the next 2, whatever its customer.
    addLine(s, u"20270105"_s, u"PX00001"_s, u"1000"_s);
    addLine(s, u"20270105"_s, u"PX00002"_s, u"2500"_s);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(lines(table), u"20270105/1/PX00001/1000 20270105/2/PX00002/2500"_s);
    QCOMPARE(s->totamt_1->Value(), 3500.0);
    QCOMPARE(text(s, u"BALSLN"_s, 2), u"2"_s);
    pressKey(Qt::Key_Escape);

    // Moved to a date of its own: its old date and serial go, the new date's next serial comes.
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO "_s + table +
                           u" (BALDAT, BALSLN, CUSCDE, BALAMT) VALUES ('20270110', 1, 'PX00004', 700)"_s));
    retype(s, 1, u"BALDAT"_s, u"20270110"_s);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(lines(table), u"20270105/2/PX00002/2500 20270110/1/PX00004/700 20270110/2/PX00001/1000"_s);
    QCOMPARE(s->grd->RecordCount(), 2);
    QCOMPARE(text(s, u"BALSLN"_s, 1), u"2"_s);

    // Only the customer changed: the line found by its date and serial.
    retype(s, 2, u"CUSCDE"_s, u"PX00005"_s);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(lines(table), u"20270105/2/PX00005/2500 20270110/1/PX00004/700 20270110/2/PX00001/1000"_s);
    // And the amount.
    retype(s, 2, u"BALAMT"_s, u"4000"_s);
    QCOMPARE(lines(table), u"20270105/2/PX00005/4000 20270110/1/PX00004/700 20270110/2/PX00001/1000"_s);
    QCOMPARE(s->totamt_1->Value(), 5000.0);

    // Deleted after the question: the total drops it.
    focusCell(s->grd, s->grd->FindCi(u"BALAMT"_s), 2);
    f.messages().answer(dlgNo);
    pressKey(Qt::Key_F5);
    QCOMPARE(f.messages().last().text, u"자료를 삭제 하시겠습니까..?"_s);
    QCOMPARE(s->grd->RecordCount(), 2);
    f.messages().answer(dlgYes);
    pressKey(Qt::Key_F5);
    QCOMPARE(lines(table), u"20270110/1/PX00004/700 20270110/2/PX00001/1000"_s);
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(s->totamt_1->Value(), 1000.0);
    // The cursor is left on the entry row: a new line, given up with Esc before a search.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(commandOffered(s, CancelB));
    QVERIFY(!commandOffered(s, FindB));
    QVERIFY(pressCommand(s, CancelB));

    // A search lists the stored lines with their total.
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 2);
    QCOMPARE(s->totamt_1->Value(), 1700.0);
    QVERIFY(f.messages().problems().isEmpty());
}

void tst_CostEntries::refusedWriteKeepsTheStoredLine_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("table");
    QTest::newRow("other payment costs") << u"LE4999"_s << u"L501"_s;
    QTest::newRow("arbitrary returns") << u"LE5003"_s << u"L503"_s;
}

void tst_CostEntries::refusedWriteKeepsTheStoredLine()
{
    QFETCH(QString, id);
    QFETCH(QString, table);
    // The table refuses lines of 31 January, new or moved there.
    for (const QString &when : {u"INSERT"_s, u"UPDATE"_s})
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER REFUSE_"_s + when + u" BEFORE "_s + when + u" ON "_s +
                                   table +
                                   u" FOR EACH ROW IF NEW.BALDAT = '20270131' THEN SIGNAL SQLSTATE '45000'; "
                                   u"END IF"_s));
    const auto dropTriggers = qScopeGuard([] {
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER IF EXISTS REFUSE_INSERT"_s));
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER IF EXISTS REFUSE_UPDATE"_s));
    });
    TfLE4999 *s = openJanuary(id);
    QVERIFY(s);
    const int row = addLine(s, u"20270131"_s, u"PX00001"_s, u"1000"_s);
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    QCOMPARE(f.messages().last().kind, dkInformation);
    // The line waits for another try, with what was typed.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QCOMPARE(s->grd->CurrentDataRow(), row);
    QCOMPARE(text(s, u"CUSCDE"_s, row), u"PX00001"_s);
    QCOMPARE(lines(table), QString());
    pressKey(Qt::Key_Escape);
    f.messages().clear();

    // A stored line moved there stays where it was.
    addLine(s, u"20270120"_s, u"PX00002"_s, u"800"_s);
    QCOMPARE(f.messages().count(), 0);
    pressKey(Qt::Key_Escape);
    retype(s, 1, u"BALDAT"_s, u"20270131"_s);
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    QCOMPARE(lines(table), u"20270120/1/PX00002/800"_s);
    pressKey(Qt::Key_Escape);
}

void tst_CostEntries::remarkStoredAsTyped()
{
    TfLE4999 *s = openJanuary(u"LE4999"_s);
    QVERIFY(s);
    const QString remark = u"O'Neil's 박스, 2개; 50% 할인 \\ 끝"_s;
    addLine(s, u"20270107"_s, u"PX00001"_s, u"1200"_s, remark);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(scalar(u"SELECT REMARK FROM L501 WHERE BALDAT = '20270107' AND BALSLN = 1"_s), remark);
    pressKey(Qt::Key_Escape);
}

void tst_CostEntries::twoUsersAddToOneDate()
{
    // Another user holds the date's serial and its new line, not yet committed.
    std::atomic<bool> holding = false;
    QString otherError;
    std::thread other([&] {
        TRemoteDBDatabase db;
        TestDatabase::configureConnections(&db, nullptr);
        if (!db.Connect()) {
            otherError = db.lastErrorText();
            holding = true;
            return;
        }
        platform::SerialLock lock(&db, settlement::costSerialLockName(u"L501"_s, u"20270201"_s));
        KdmTransaction tx(&db);
        const platform::Result<int> serial = settlement::nextCostSerial(&db, u"L501"_s, u"20270201"_s);
        otherError = serial.error();
        TXDataset q(&db);
        q.setSQL(u"INSERT INTO L501 (BALDAT, BALSLN, CUSCDE, BALAMT, REMARK) "
                 u"VALUES ('20270201', :BALSLN, 'PX00002', 500, '먼저')"_s);
        q.setParam(u"BALSLN"_s, serial.valueOr(0));
        if (!lock || !tx || !serial || !q.ExecSQL())
            otherError = u"the other user's line: "_s + q.lastError() + lock.lastError();
        holding = true;
        QThread::msleep(700);
        if (!tx.commit())
            otherError = tx.lastError();
    });
    while (!holding)
        QThread::msleep(10);
    TfLE4999 *s = f.open<TfLE4999>(u"LE4999"_s);
    QVERIFY(s);
    s->FRMDAT_SA->setText(u"20270201"_s);
    s->TOODAT_SA->setText(u"20270201"_s);
    QVERIFY(clickCommand(s, FindB));
    addLine(s, u"20270201"_s, u"PX00001"_s, u"900"_s, u"나중"_s);
    other.join();
    QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    // This save waited for the other one and took the next serial.
    QCOMPARE(scalar(u"SELECT GROUP_CONCAT(CONCAT(BALSLN, REMARK) ORDER BY BALSLN) FROM L501 "
                    u"WHERE BALDAT = '20270201'"_s),
             u"1먼저,2나중"_s);
    pressKey(Qt::Key_Escape);
}

void tst_CostEntries::returnAmountFromUnitPrice()
{
    auto *s = static_cast<TfLE5003 *>(openJanuary(u"LE5003"_s));
    QVERIFY(s);
    QVERIFY(clickCommand(s, NewB));
    const int row = s->grd->CurrentDataRow();
    // A new return line starts without a date.
    QCOMPARE(text(s, u"BALDAT"_s, row), QString());
    typeInField(s->grd, u"BALDAT"_s, row, u"20270115"_s);
    typeInField(s->grd, u"CUSCDE"_s, row, u"PX00001"_s);
    typeInField(s->grd, u"ORDQTY"_s, row, u"3"_s);
    focusCell(s->grd, s->grd->FindCi(u"BALAMT"_s), row);
    const QString bandan = scalar(u"SELECT BANDAN FROM L003 WHERE CUSCDE = 'PX00001'"_s);
    QCOMPARE(text(s, u"BALAMT"_s, row).toDouble(), 3 * bandan.toDouble());
    // The amount stays editable.
    typeInCell(s->grd, u"5000"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(scalar(u"SELECT CONCAT(ORDQTY, '/', BALAMT) FROM L503 WHERE BALDAT = '20270115'"_s),
             u"3/5000"_s);
    pressKey(Qt::Key_Escape);
}

void tst_CostEntries::searchBySalesAgency()
{
    // PX00001 has the sales agency 22600008, PX00003 none.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L500 (BALDAT, BALSLN, CUSCDE, BALAMT) VALUES "
                               u"('20270103', 1, 'PX00001', 100), ('20270103', 2, 'PX00003', 200)"_s));
    TfLE4999 *s = openJanuary(u"LE5000"_s);
    QVERIFY(s);
    QCOMPARE(s->grd->RecordCount(), 2);
    s->BIZSAB_SA->setText(u"22600008"_s);
    QVERIFY(clickCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(text(s, u"CUSCDE"_s, 1), u"PX00001"_s);
    QCOMPARE(s->totamt_1->Value(), 100.0);
    // The customer edit is shown only.
    QVERIFY(!s->CUSCDE_SA->isEnabled());
}

void tst_CostEntries::emptySearchCanBeClosed_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("other payment costs") << u"LE4999"_s;
    QTest::newRow("head-office billed costs") << u"LE5000"_s;
    QTest::newRow("arbitrary returns") << u"LE5003"_s;
}

void tst_CostEntries::emptySearchCanBeClosed()
{
    // A search that finds nothing leaves nothing entered: the screen stays in
    // browse and closes with F9.
    QFETCH(QString, id);
    QPointer<TfLE4999> s = f.open<TfLE4999>(id);
    QVERIFY(s);
    s->FRMDAT_SA->setText(u"20270101"_s);
    s->TOODAT_SA->setText(u"20270131"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 0);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QVERIFY(commandOffered(s, NewB));
    QVERIFY(pressCommand(s, CloseB));
    QTRY_VERIFY(!s);
    QVERIFY(f.messages().problems().isEmpty());
}

void tst_CostEntries::demoLinesListed()
{
    for (const QString &id : {u"LE4999"_s, u"LE5003"_s}) {
        TfLE4999 *s = f.open<TfLE4999>(id);
        QVERIFY(s);
        s->FRMDAT_SA->setText(u"20261101"_s);
        s->TOODAT_SA->setText(u"20261231"_s);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY2(s->grd->RecordCount() > 0, qPrintable(id));
        QVERIFY(s->totamt_1->Value() > 0);
    }
}

QTEST_MAIN(tst_CostEntries)
#include "tst_costentries.moc"
