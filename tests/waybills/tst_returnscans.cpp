// The return parcel scans on the demo rows: the scan dialog's number and
// customer rules and the settlement cut-off, the warehousing list's edits and
// deletes, the workbook batch's cells and its one transaction, and the
// return list's pages per customer.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tflm0002.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/gridtyping.h"
#include "tests/support/modaldriver.h"
#include "tests/support/pdfpages.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/viewerspy.h"
#include "tests/support/xlsxpackage.h"
#include "waybills/tfle5114w.h"
#include "waybills/tfle5227.h"
#include "waybills/tfle5227scans.h"
#include "waybills/tflw5127.h"
#include "waybills/tfmr0008.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using waybills::returnscans::customerCodeOf;

namespace {

// The customer text has the form name, colon, code, which customerCodeOf() accepts. The tests put
// it whole into the combo and then look for PX00001 alone in M007.
const QString kHanbit = u"한빛상사:PX00001"_s;
// The message texts are compared whole, with their leading, trailing and doubled spaces, so a
// change of spacing in a screen fails these tests too.
const QString kRepeat = u" 동일한 송장번호로 작업 할 수 없습니다."_s;
const QString kBadNumber = u" 송장번호 값이 유효하지 않습니다. "_s;
const QString kClosedList = u" 정산마감  이전의 자료는  수정 또는 삭제가 불가능 합니다. "_s;
const QString kBatchFailed =
    u"등록중 에러가 발생하였습니다. 중복 송장이 있는지 확인하시고  다시 작업해 주세요.."_s;

// Reads one value of a return scan's M007 row, past the screens. The field goes into the SQL as it
// stands, so a caller can pass an expression such as CONCAT(YOOGUM, '/', SNDNME) to check several
// columns at once. Nothing is escaped: both arguments must be plain text of the test's own. The
// tests take an empty result to mean that the number has no row.
QString scanned(const QString &number, const QString &field)
{
    return TestDatabase::scalar(u"SELECT "_s + field + u" FROM M007 WHERE DUNCDE = '"_s + number + u"'"_s);
}

// The day comes from the database's clock, the one the cut-off test's NOW() reads too, and in the
// eight-digit form that GIPDAT holds.
QString today()
{
    return TestDatabase::scalar(u"SELECT DATE_FORMAT(NOW(), '%Y%m%d')"_s);
}

// An inline-text cell, a number cell and an error cell of a worksheet row.
QByteArray textCell(const char *ref, const QString &text)
{
    // An inline string keeps the text in the cell itself, so the package needs no shared string
    // for it. The escaping keeps characters such as & and < from breaking the XML.
    return "<c r=\"" + QByteArray(ref) + "\" t=\"inlineStr\"><is><t>" + text.toHtmlEscaped().toUtf8() +
           "</t></is></c>";
}
// The value is written as the bytes given, with no conversion on the way. The style is an index
// into the package's cell formats, not a format number: 0 is the first entry of the list given to
// stylesWith().
QByteArray numberCell(const char *ref, const QByteArray &value, int style = 0)
{
    return "<c r=\"" + QByteArray(ref) + "\" s=\"" + QByteArray::number(style) + "\"><v>" + value +
           "</v></c>";
}
QByteArray errorCell(const char *ref)
{
    return "<c r=\"" + QByteArray(ref) + "\" t=\"e\"><v>#N/A</v></c>";
}
// The number n has to agree with the references of the cells passed in: row(2, ...) takes A2, B2
// and so on.
QByteArray row(int n, const QByteArray &cells)
{
    return "<row r=\"" + QByteArray::number(n) + "\">" + cells + "</row>";
}

// Rows of text cells written as a new workbook: a title row, then rows.
QString workbookOf(const QString &name, const QList<QStringList> &rows)
{
    // Returns the path of the saved file, or an empty text when saving failed. The columns are
    // those of the title row, A to E: courier, waybill number, settlement, surcharge, customer.
    const QString path = QDir(scratchFolder()).filePath(name);
    workbook::WorkbookWriter w(path);
    const int sheet = w.addSheet(u"반품"_s);
    w.writeRow(sheet, 1, {u"택배사"_s, u"송장번호"_s, u"정산"_s, u"추가운임"_s, u"거래처"_s});
    // Sheet rows count from 1 and the title has the first, so rows[0] lands in row 2 and, of 65
    // rows, the last in row 66.
    for (int i = 0; i < rows.size(); ++i)
        w.writeRow(sheet, i + 2, rows[i]);
    return w.save() ? path : QString();
}

// Report files go to the temp folder of a home folder of the test's own while it lives.
struct ReportHome
{
    // The order of the two members matters: saved is initialised from dir.path(), so dir has to be
    // declared, and with that constructed, first. At the end the destructor's body puts the old
    // home back before dir removes its folder, so gHomeDir doesn't name a deleted folder.
    QTemporaryDir dir;
    QString saved = std::exchange(gHomeDir, dir.path());
    ~ReportHome() { gHomeDir = saved; }
};

} // namespace

// Drives the real screens by keys and buttons and then checks the M007 rows by SQL. cleanup()
// closes the screens and empties the messages but leaves M007 alone, so rows written by one test
// are there for the next. For this reason the tests use number ranges of their own (32 for scans,
// 33 for the delete, 34 to 37 for the batches); a number used twice would be refused or passed
// over as already scanned.
class tst_ReturnScans : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Runs act in the scan dialog the list's "등 록" opens, then closes it.
    void inScanDialog(const std::function<void(TfLE5114W *)> &act)
    {
        // The handler has to be set before the command is pressed, since the command is what opens
        // the dialog. A failed check within act leaves that function alone: the dialog is still
        // closed, and the calling test goes on with its checks after inScanDialog().
        auto *s = f.open<TfLE5227>();
        whenShown<TfLE5114W>([act](TfLE5114W *d) {
            // The guard also runs when a check returns early, so a failure doesn't leave the
            // dialog open.
            const auto closing = qScopeGuard([d] { d->Exit_SA->click(); });
            // Keys go where the focus is once the dialog is the active window.
            QVERIFY(QTest::qWaitForWindowActive(d));
            act(d);
        });
        QVERIFY(pressCommand(s, Nick1B));
    }

    // Types a number and Enter into the scan dialog.
    static void scan(TfLE5114W *d, const QString &number)
    {
        // The field is emptied first because a refused number may still stand in it, and the typed
        // keys would be added to that text. Enter is what hands the number to the dialog.
        d->DUNCDE_SA->setFocus(Qt::OtherFocusReason);
        d->DUNCDE_SA->clear();
        QTest::keyClicks(d->DUNCDE_SA, number);
        QTest::keyClick(d->DUNCDE_SA, Qt::Key_Return);
    }

    // The batch dialog reading path.
    void batch(const QString &path)
    {
        // Opens the list, presses its batch command and clicks the dialog's Button1. The file
        // dialog's answer is given beforehand, and the spy has to live until the command returns,
        // as the click is what asks for the file. The outcome is left to the caller, in the
        // messages and in M007.
        auto *s = f.open<TfLE5227>();
        FileDialogSpy files;
        files.answer(path);
        whenShown<TfLW5127>([](TfLW5127 *d) {
            const auto closing = qScopeGuard([d] { d->close(); });
            d->Button1->click();
        });
        QVERIFY(pressCommand(s, Nick3B));
    }

private slots:
    // When this fails, Qt Test skips the test functions, so none of them runs on half-prepared
    // data.
    void initTestCase() { QVERIFY2(f.setUp(true), qPrintable(f.errorText())); }
    void cleanup()
    {
        // Runs after each test function and after each data row. With the messages emptied, last()
        // and count() in the next test tell of its own messages.
        f.closeScreens();
        f.messages().clear();
        // The main form gets the focus back from a closed dialog.
        f.mainForm()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.mainForm()));
    }

    void customerText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        // The code is the seven characters after the colon, two letters and five digits here. One
        // character fewer or more, or a letter among the digits, gives an empty code, not a
        // shortened one.
        QTest::newRow("name and code") << kHanbit << u"PX00001"_s;
        QTest::newRow("no colon") << u"한빛상사PX00001"_s << QString();
        QTest::newRow("six characters") << u"한빛상사:PX0001"_s << QString();
        QTest::newRow("eight characters") << u"한빛상사:PX000011"_s << QString();
        QTest::newRow("letter among digits") << u"한빛상사:PX0A001"_s << QString();
        // A comma before the colon cuts the text there, so the well-formed code behind it is not
        // found. A semicolon after the code, in the next row, merely ends it.
        QTest::newRow("comma separates first") << u"한빛,상사:PX00001"_s << QString();
        QTest::newRow("semicolon ends the code") << u"한빛상사:PX00001;비고"_s << u"PX00001"_s;
    }
    void customerText()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(customerCodeOf(text), code);
    }

    void scanNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("taken");
        // Nine digits are one too few, while ten and thirteen are taken. The letter and the dash
        // stand in texts of ten and eleven characters, so these are refused for the character and
        // not for being short. The numbers differ from row to row, since a taken one stays in M007
        // and would count as a repeat.
        QTest::newRow("nine digits") << u"320000001"_s << false;
        QTest::newRow("a letter") << u"32000000A2"_s << false;
        QTest::newRow("a dash") << u"3200-000003"_s << false;
        QTest::newRow("ten digits") << u"3200000004"_s << true;
        QTest::newRow("thirteen digits") << u"3200000000005"_s << true;
    }
    void scanNumber()
    {
        QFETCH(QString, number);
        QFETCH(bool, taken);
        inScanDialog([&](TfLE5114W *d) {
            // The customer is set first, so that the number alone decides whether the scan is
            // taken.
            d->CUSCDE_SA->setEditText(kHanbit);
            scan(d, number);
            QCOMPARE(d->count(), taken ? 1 : 0);
            QCOMPARE(d->label3->text(), taken ? u"Count:1"_s : u"Count:0"_s);
            if (!taken)
                QCOMPARE(f.messages().last().text, kBadNumber);
        });
        QCOMPARE(scanned(number, u"CUSCDE"_s), taken ? u"PX00001"_s : QString());
        if (taken) {
            // What a scan stores when the dialog's other choices are left as they open: courier
            // 04, fare class 2, the database's day and no surcharge, which the column gives with
            // two decimals.
            QCOMPARE(scanned(number, u"TAKCUS"_s), u"04"_s);
            QCOMPARE(scanned(number, u"WIPGBN"_s), u"2"_s);
            QCOMPARE(scanned(number, u"GIPDAT"_s), today());
            QCOMPARE(scanned(number, u"YOOGUM"_s), u"0.00"_s);
        }
    }

    void repeatedScanIsRefused()
    {
        inScanDialog([&](TfLE5114W *d) {
            // Without the kept customer the second scan could stop for want of a customer, and the
            // test would not reach the refusal of the repeat.
            d->cxgo->click(); // the customer stays for the next scan
            d->CUSCDE_SA->setEditText(kHanbit);
            scan(d, u"3200000011"_s);
            scan(d, u"3200000011"_s);
            QCOMPARE(f.messages().last().text, kRepeat);
            QCOMPARE(d->count(), 1);
            QCOMPARE(d->focusWidget(), d->DUNCDE_SA); // the dialog's focus, active or not
        });
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM M007 WHERE DUNCDE = '3200000011'"_s), u"1"_s);
    }

    void customerComesFromTheWaybillUnlessKept()
    {
        // Both waybills belong to PX00002 and have fare class 1, so a scan that takes its values
        // from the dialog instead can be told apart in the stored row.
        QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, WIPGBN) VALUES "
                                   u"('20261201', '3200000022', 'PX00002', '1'), "
                                   u"('20261201', '3200000033', 'PX00002', '1')"_s));
        inScanDialog([&](TfLE5114W *d) {
            // Without a customer typed: the waybill's own, and its fare class.
            scan(d, u"3200000022"_s);
            QCOMPARE(d->count(), 1);
            // Kept: every scan takes the kept customer.
            d->cxgo->click();
            d->radioCollect->setChecked(true);
            d->CUSCDE_SA->setEditText(kHanbit);
            scan(d, u"3200000033"_s);
            QCOMPARE(d->count(), 2);
            QCOMPARE(d->CUSCDE_SA->currentText(), kHanbit);
            // Neither a waybill nor a customer: the focus waits in the combo, whose Enter tells why.
            d->cxgo->click();
            // The text has no colon and code, and there is no L111 row for 3200000044 either, so
            // neither source gives a customer.
            d->CUSCDE_SA->setEditText(u"누리"_s);
            scan(d, u"3200000044"_s);
            QCOMPARE(d->count(), 2);
            // An editable combo may report the focus on itself or on its inner line edit; both
            // count as waiting in the combo.
            QVERIFY(d->focusWidget() == d->CUSCDE_SA || d->focusWidget() == d->CUSCDE_SA->lineEdit());
            QTest::keyClick(d->CUSCDE_SA, Qt::Key_Return);
            QCOMPARE(f.messages().last().text, u" 업체항목을 다시 지정해 주세요 "_s);
        });
        // Customer and fare class are read as one text. The first scan has the waybill's PX00002
        // and 1. The second has the kept PX00001 and the chosen class 2, although its waybill says
        // PX00002 and 1.
        QCOMPARE(scanned(u"3200000022"_s, u"CONCAT(CUSCDE, WIPGBN)"_s), u"PX000021"_s);
        QCOMPARE(scanned(u"3200000033"_s, u"CONCAT(CUSCDE, WIPGBN)"_s), u"PX000012"_s);
        QCOMPARE(scanned(u"3200000044"_s, u"CUSCDE"_s), QString());
    }

    void surchargeAndSender()
    {
        inScanDialog([&](TfLE5114W *d) {
            // With both boxes on, Enter in the number field saves nothing yet. Enter in the
            // surcharge moves on to the sender, and Enter there stores the row, so the count goes
            // from 0 to 1 at the last step.
            d->chk_yoo->click();
            d->chk_snd->click();
            d->CUSCDE_SA->setEditText(kHanbit);
            scan(d, u"3200000055"_s);
            QCOMPARE(d->count(), 0); // the surcharge and the sender come first
            d->YOOGUM_SA->setFocus(Qt::OtherFocusReason);
            d->YOOGUM_SA->clear();
            QTest::keyClicks(d->YOOGUM_SA, u"1,500"_s);
            QTest::keyClick(d->YOOGUM_SA, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), d->SNDNME_SA);
            typeText(d->SNDNME_SA, u"김반품"_s);
            QTest::keyClick(d->SNDNME_SA, Qt::Key_Return);
            QCOMPARE(d->count(), 1);
        });
        // The typed 1,500 is stored without its comma, as 1500.00.
        QCOMPARE(scanned(u"3200000055"_s, u"CONCAT(YOOGUM, '/', SNDNME)"_s), u"1500.00/김반품"_s);
    }

    void cutOffDay_data()
    {
        QTest::addColumn<int>("daysBack"); // the latest period ends this many days before today
        QTest::addColumn<bool>("taken");
        // The last day of a closed period is itself closed: with 0 the period ends today and the
        // scan is refused, with 1 it ended yesterday and the scan is taken.
        QTest::newRow("the period's last day") << 0 << false;
        QTest::newRow("the day after") << 1 << true;
    }
    void cutOffDay()
    {
        QFETCH(int, daysBack);
        QFETCH(bool, taken);
        // arg() fills in %1 alone; the %Y%m%d of the date format has no digits after its percent
        // signs and stays as it is.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO J733 (JUUMON, ADMCHH, FRMDAT, TOODAT, BANGBN) VALUES ('299901', '1', '20261101', "
            u"DATE_FORMAT(NOW() - INTERVAL %1 DAY, '%Y%m%d'), 'Y')"_s.arg(daysBack)));
        // The period must go even when a check fails: one that ends today would have the scans of
        // later tests refused.
        const auto restore =
            qScopeGuard([] { TestDatabase::exec(u"DELETE FROM J733 WHERE JUUMON = '299901'"_s); });
        // Gives 3200000100 and 3200000101, ten digits and so long enough to be taken; the refusal
        // can then come from the date alone.
        const QString number = u"320000010%1"_s.arg(daysBack);
        inScanDialog([&](TfLE5114W *d) {
            d->CUSCDE_SA->setEditText(kHanbit);
            scan(d, number);
            QCOMPARE(d->count(), taken ? 1 : 0);
            if (!taken)
                QCOMPARE(f.messages().last().text,
                         u" 정산마감 일 이후에 작업이 가능합니다 다음날 작업해 주세요. "_s);
        });
        QCOMPARE(scanned(number, u"DUNCDE"_s), taken ? number : QString());
    }

    void listedNewestFirstAndCorrected()
    {
        auto *s = f.open<TfLE5227>();
        s->ADDDAT_SA->setText(u"20261208"_s);
        s->ADDDA1_SA->setText(u"20261210"_s);
        s->BIZSAB_SA->setText(u"22600008"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->NumTotCount->text(), u"6"_s);
        // Columns are looked up by field name, so their order in the grid may change. Rows count
        // from 0 in GetCellOfTextArray() but from 1 in typeInField() and focusCell(): 0 here and 1
        // below are the same newest row.
        const int number = s->grd->FindCi(u"DUNCDE"_s);
        QCOMPARE(s->grd->GetCellOfTextArray(number, 0).toString(), u"310000000066"_s);
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"CUSNME"_s), 0).toString(), u"새봄식품"_s);
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"WIPGBNDSC"_s), 0).toString(), u"착불"_s);
        // The sender and the surcharge of the newest row, saved with F4.
        typeInField(s->grd, u"SNDNME"_s, 1, u"정새봄2"_s);
        focusCell(s->grd, s->grd->FindCi(u"YOOGUM"_s), 1);
        typeInCell(s->grd, u"700"_s);
        pressKey(Qt::Key_F4);
        // A save that works shows no message. The receipt date, checked last, must not move with
        // the edit.
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(scanned(u"310000000066"_s, u"CONCAT(YOOGUM, '/', SNDNME)"_s), u"700.00/정새봄2"_s);
        QCOMPARE(scanned(u"310000000066"_s, u"GIPDAT"_s), u"20261210"_s);
    }

    void closedRowsStayAsTheyAre()
    {
        auto *s = f.open<TfLE5227>();
        // This demo row lies before the settlement cut-off. The agency is left empty at first,
        // because its check comes before the one for the cut-off and has a message of its own.
        s->DUNCDE_SA->setText(u"310000000077"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        // Without an agency nothing is written.
        typeInField(s->grd, u"SNDNME"_s, 1, u"바뀜"_s);
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().last().text, u"대리점 코드를 등록해 주세요. "_s);
        s->BIZSAB_SA->setText(u"22600008"_s);
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().last().text, kClosedList);
        // The bar has no 취소: the refused edit stays until the screen is left. Opened again, the row
        // cannot be deleted either.
        QVERIFY(!commandOffered(s, CancelB));
        f.closeScreens();
        // The screen was closed, so the old pointer must not be used again and the fields have to
        // be filled anew.
        s = f.open<TfLE5227>();
        s->DUNCDE_SA->setText(u"310000000077"_s);
        s->BIZSAB_SA->setText(u"22600008"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        s->grd->setFocus();
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(f.messages().last().text, kClosedList);
        QCOMPARE(s->grd->RecordCount(), 1);
        // Neither the two refused saves nor the refused delete has touched the stored sender.
        QCOMPARE(scanned(u"310000000077"_s, u"SNDNME"_s), u"한지난"_s);
    }

    void deletesAnOpenRowAtOnce()
    {
        // The row is made here, dated after the cut-off, so that no demo row is lost to the
        // delete.
        QVERIFY(TestDatabase::exec(u"INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, CUSCDE, ENTTME) VALUES "
                                   u"('04', '3300000001', '20261210', 'PX00001', '20261210 10:00:00')"_s));
        auto *s = f.open<TfLE5227>();
        s->DUNCDE_SA->setText(u"3300000001"_s);
        s->BIZSAB_SA->setText(u"22600008"_s);
        QVERIFY(pressCommand(s, FindB));
        s->grd->setFocus();
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(f.messages().count(), 0); // no question
        QCOMPARE(scanned(u"3300000001"_s, u"DUNCDE"_s), QString());
        QCOMPARE(s->grd->RecordCount(), 0);
    }

    void batchCells()
    {
        // Courier padding, dashes, a date, numbers, errors, an empty surcharge,
        // a repeated waybill and rows passed over.
        XlsxPackage package;
        package.styles = XlsxPackage::stylesWith({0, 14});
        // Row 2 has courier 4 to be padded to 04, a number with dashes, a surcharge with a comma
        // and a customer with spaces around it. It must be stored as 04, 340000000001, 1500.00 and
        // PX00001.
        QByteArray rows = row(1, textCell("A1", u"택배사"_s) + textCell("B1", u"송장"_s));
        rows += row(2, numberCell("A2", "4") + textCell("B2", u"3400-0000-0001"_s) + numberCell("C2", "2") +
                           textCell("D2", u"1,500"_s) + textCell("E2", u" PX00001 "_s));
        rows += row(3, textCell("A3", u"04"_s) + numberCell("B3", "340000000002") + textCell("C3", u"1"_s) +
                           textCell("E3", u"PX00002"_s));
        rows += row(4, numberCell("A4", "3") + numberCell("B4", "46357", 1) + numberCell("C4", "2") +
                           errorCell("D4") + textCell("E4", u"PX00005"_s));
        rows += row(5, numberCell("A5", "4") + errorCell("B5") + numberCell("C5", "2") +
                           textCell("E5", u"PX00001"_s));
        // The same waybill as row 2, written without dashes and with other values. The first one
        // wins: the stored row keeps class 2, 1500.00 and PX00001.
        rows += row(6, numberCell("A6", "4") + textCell("B6", u"340000000001"_s) + numberCell("C6", "1") +
                           numberCell("D6", "900") + textCell("E6", u"PX00002"_s));
        rows += row(7, textCell("A7", u"04"_s) + textCell("B7", u"310000000011"_s) + numberCell("C7", "2") +
                           textCell("E7", u"PX00001"_s));
        // Row 8 has no customer and row 9 no settlement class, and both are passed over without
        // stopping the batch.
        rows += row(8, numberCell("A8", "4") + textCell("B8", u"340000000003"_s) + numberCell("C8", "2"));
        rows +=
            row(9, numberCell("A9", "4") + textCell("B9", u"340000000004"_s) + textCell("E9", u"PX00001"_s));
        package.sheets = {{u"반품"_s, XlsxPackage::worksheet(rows)}};
        const QString path = writeScratchFile(u"returns-cells.xlsx"_s, package.build());
        batch(path);
        QCOMPARE(f.messages().last().text, u"완료 되었습니다."_s);
        QCOMPARE(scanned(u"340000000001"_s, u"CONCAT_WS('/', TAKCUS, WIPGBN, YOOGUM, CUSCDE)"_s),
                 u"04/2/1500.00/PX00001"_s);
        QCOMPARE(scanned(u"340000000002"_s, u"CONCAT_WS('/', TAKCUS, WIPGBN, YOOGUM, CUSCDE)"_s),
                 u"04/1/0.00/PX00002"_s);
        // The date cell reads 2026-12-01 and loses its dashes; the error surcharge is none.
        QCOMPARE(scanned(u"20261201"_s, u"CONCAT_WS('/', TAKCUS, YOOGUM, CUSCDE)"_s), u"03/0.00/PX00005"_s);
        QCOMPARE(scanned(u"340000000001"_s, u"GIPDAT"_s), today());
        // The pattern covers 340000000001 to 340000000009, so a count of 2 also shows that rows 8
        // and 9 were not stored.
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM M007 WHERE DUNCDE LIKE '34000000000%'"_s),
                 u"2"_s);
        QCOMPARE(scanned(u"310000000011"_s, u"ENTTME"_s), u"20261208 09:12:30"_s); // already scanned
    }

    void storedXlsNamedEitherWay_data()
    {
        QTest::addColumn<QString>("name");
        // The same bytes are saved under both names and must give the same rows: the content
        // decides how the file is read, not its ending.
        QTest::newRow("as .xls") << u"returns.xls"_s;
        QTest::newRow("named .xlsx") << u"returns-xls.xlsx"_s;
    }
    void storedXlsNamedEitherWay()
    {
        QFETCH(QString, name);
        // Both data rows load the same numbers, so the second would find them already scanned if
        // the first one's rows stayed.
        QVERIFY(TestDatabase::exec(u"DELETE FROM M007 WHERE DUNCDE LIKE '350000000%'"_s));
        QFile source(TestDatabase::sourceDir() + u"/tests/data/returns.xls"_s);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString path = writeScratchFile(name, source.readAll());
        batch(path);
        QCOMPARE(f.messages().last().text, u"완료 되었습니다."_s);
        QCOMPARE(scanned(u"350000000001"_s, u"CONCAT_WS('/', TAKCUS, WIPGBN, YOOGUM, CUSCDE)"_s),
                 u"04/2/2000.00/PX00001"_s);
        QCOMPARE(scanned(u"350000000002"_s, u"CONCAT_WS('/', TAKCUS, WIPGBN, YOOGUM, CUSCDE)"_s),
                 u"03/1/0.00/PX00002"_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM M007 WHERE DUNCDE LIKE '350000000%'"_s), u"3"_s);
    }

    void batchIsOneTransaction()
    {
        QList<QStringList> rows;
        // The counter is padded to ten digits, giving 360000000001 to 360000000065. With 30 rows
        // to a statement, 65 rows make two full ones and a third of five.
        for (int i = 1; i <= 65; ++i)
            rows << QStringList{u"4"_s, u"36%1"_s.arg(i, 10, 10, QChar(u'0')), u"2"_s, QString(),
                                u"PX00001"_s};
        const QString path = workbookOf(u"returns-65.xlsx"_s, rows);
        QVERIFY(!path.isEmpty());
        // The third statement (rows 61 to 65) fails: the first two go back too.
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER M007_FAIL BEFORE INSERT ON M007 FOR EACH ROW "
                                   u"IF NEW.DUNCDE = '360000000061' THEN SIGNAL SQLSTATE '45000' "
                                   u"SET MESSAGE_TEXT = 'no'; END IF"_s));
        batch(path);
        // The trigger is dropped before the results are compared, so a failed comparison can't
        // leave it behind for other tests.
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER M007_FAIL"_s));
        QCOMPARE(f.messages().last().text, kBatchFailed);
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM M007 WHERE DUNCDE LIKE '36%'"_s), u"0"_s);
        // The same file goes through on the second run, which it could not do in full if the
        // failed run had left rows behind.
        batch(path);
        // The messages of both runs add up, as they are emptied only between tests: the failure is
        // at 0, and the second run's two are at 1 and 2.
        QCOMPARE(f.messages().count(), 3);
        QCOMPARE(f.messages().requests().at(1).text, u" 등록이 완료 되었습니다.."_s);
        QCOMPARE(f.messages().last().text, u"완료 되었습니다."_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM M007 WHERE DUNCDE LIKE '36%'"_s), u"65"_s);
    }

    void batchWithoutRows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("title only") << u"title"_s << u"등록할 자료가 없습나다."_s;
        QTest::newRow("no workbook") << u"text"_s
                                     << u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 "
                                        u"엑셀형식으로 저장해 주세요."_s;
        // The message counts rows as the sheet does, so the first data row, below the title, is
        // row 2.
        QTest::newRow("surcharge not a number")
            << u"letters"_s << u"2행의 추가운임(D열) 값이 숫자가 아닙니다. 확인하시고 다시 작업해 주세요."_s;
    }
    void batchWithoutRows()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QString path;
        if (file == u"title"_s)
            path = workbookOf(u"returns-title.xlsx"_s, {});
        else if (file == u"letters"_s)
            path = workbookOf(u"returns-letters.xlsx"_s,
                              {{u"4"_s, u"370000000001"_s, u"2"_s, u"천원"_s, u"PX00001"_s}});
        else
            path = writeScratchFile(u"returns.xlsx"_s, "택배사,송장번호\n");
        batch(path);
        QCOMPARE(f.messages().last().text, message);
        // A surcharge in letters stops the batch and its row is not stored, unlike the error cell
        // in batchCells(), which counts as no surcharge.
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM M007 WHERE DUNCDE LIKE '37%'"_s), u"0"_s);
    }

    void returnListPagePerCustomer()
    {
        const ReportHome home;
        auto *s = f.open<TfLE5227>();
        auto *d = new TfMR0008(s);
        // The dialog is a child of the list screen but is deleted here, at the end of the test.
        // That is before home goes, and before cleanup() closes the screen; a deleted child leaves
        // its parent's list, so it isn't deleted twice.
        const auto freed = qScopeGuard([d] { delete d; });
        d->FRMDAT_SA->setText(u"20261208"_s);
        d->TOODAT_SA->setText(u"20261209"_s);
        d->BIZSAB_SA->setText(u"22600008"_s);
        QVERIFY(d->OpenReportData());
        // COLCNT starts again at 1 with a new customer: three rows of PX00001 and one of PX00002.
        QStringList numbered;
        for (const TfMR0008::ReportRecord &r : d->records())
            numbered << r.CUSCDE + u'#' + QString::number(r.COLCNT);
        QCOMPARE(numbered, QStringList({u"PX00001#1"_s, u"PX00001#2"_s, u"PX00001#3"_s, u"PX00002#1"_s}));

        ViewerSpy viewer;
        QVERIFY(d->wf_PrintOfReport(u"-v"_s));
        // Printed twice in a row on purpose: the names of the two files must differ even when both
        // are made within the same second.
        QVERIFY(d->wf_PrintOfReport(u"-v"_s));
        QCOMPARE(viewer.started.size(), 2);
        const QString file = viewer.started[0].value(0);
        QCOMPARE(viewer.started[0].value(1), u"-v"_s);
        QVERIFY(QFileInfo(file).fileName().startsWith(u"MR0008"_s));
        QVERIFY(file.endsWith(u".tmp"_s));
        QCOMPARE(QFileInfo(file).absolutePath(), QDir(home.dir.path()).absoluteFilePath(u"temp"_s));
        // QFile::copy() doesn't overwrite, so the copy of an earlier run has to go first. The copy
        // and the page image below are kept in the scratch folder for looking at.
        QFile::remove(QDir(scratchFolder()).filePath(u"return-list.pdf"_s));
        QVERIFY(QFile::copy(file, QDir(scratchFolder()).filePath(u"return-list.pdf"_s)));
        QVERIFY(viewer.started[1].value(0) != file); // two reports of one second
        PdfPages pdf(file);
        QVERIFY(pdf.ok());
        // Two customers make two pages, although four rows would fit on one.
        QCOMPARE(pdf.count(), 2);
        const QString first = pdf.text(0);
        const QString second = pdf.text(1);
        QVERIFY2(first.contains(u"(한빛상사)"_s) && first.contains(u"일 반품 입고 리스트"_s),
                 qPrintable(first));
        QVERIFY(first.contains(u"310000000033"_s) && !first.contains(u"310000000044"_s));
        QVERIFY(first.contains(u"1,500"_s) && first.contains(u"계"_s));
        QVERIFY2(second.contains(u"(누리쇼핑몰)"_s) && second.contains(u"2,000"_s), qPrintable(second));
        QVERIFY(first.contains(u"PAGE : 1"_s) && second.contains(u"PAGE : 2"_s));
        QVERIFY(first.contains(u"Norlikware"_s) && first.contains(u"(MR0008)"_s));
        QVERIFY(pdf.render(0, 100).save(QDir(scratchFolder()).filePath(u"return-list-page1.png"_s)));
    }

    void returnListWithoutRows()
    {
        const ReportHome home;
        auto *s = f.open<TfLE5227>();
        auto *d = new TfMR0008(s);
        const auto freed = qScopeGuard([d] { delete d; });
        d->FRMDAT_SA->setText(u"20200101"_s);
        d->TOODAT_SA->setText(u"20200101"_s);
        ViewerSpy viewer;
        // The result isn't checked here; what counts is the message and that no viewer was
        // started.
        d->wf_PrintOfReport(u"-v"_s);
        QCOMPARE(f.messages().last().text, u"조건에 맞는 자료가 없습니다."_s);
        QCOMPARE(viewer.started.size(), 0);
    }

    // Through the registry, as the menu opens it; its three commands open their dialogs.
    void opensItsDialogs()
    {
        auto *s = f.open<TfLE5227>(u"LE5227"_s);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), u"반품 입고스캔등록-[LE5227]"_s);
        s->ADDDAT_SA->setText(u"20261208"_s);
        s->ADDDA1_SA->setText(u"20261210"_s);
        QVERIFY(pressCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() > 0);
        QStringList shown;
        // Each handler is set just before the command that opens its dialog, and closes the dialog
        // again so that the command can return.
        whenShown<TfLE5114W>([&shown](TfLE5114W *d) {
            shown << d->windowTitle();
            d->Exit_SA->click();
        });
        QVERIFY(pressCommand(s, Nick1B));
        whenShown<TfLW5127>([&shown](TfLW5127 *d) {
            shown << d->windowTitle();
            d->close();
        });
        QVERIFY(pressCommand(s, Nick3B));
        whenShown<TfMR0008>([&shown](TfMR0008 *d) {
            shown << d->windowTitle();
            d->close();
        });
        QVERIFY(clickCommand(s, Nick2B));
        // A dialog that did not open would add no title, so three entries mean that all three were
        // shown.
        QCOMPARE(shown.size(), 3);
        for (const QString &title : shown)
            QVERIFY2(!title.isEmpty(), qPrintable(shown.join(u',')));
    }
};

// Makes the main() that runs the private slots as tests. The class is declared in a .cpp file, so
// its generated moc code has to be included below it.
QTEST_MAIN(tst_ReturnScans)
#include "tst_returnscans.moc"
