// Order-sheet layouts on the demo data: a type made by name, the title row of
// a customer's workbook, matching by drag and drop and automatically, the
// import options, the standard type and the sample workbook, deleting; and
// the plain type list.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "customers/tfle1117.h"
#include "customers/tfle1118.h"
#include "customers/tfle1118x.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "generation/resultgridlayout.h"
#include "generation/tflb5101.h"
#include "platform/installationconfig.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"
#include "tests/customers/customersession.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/gridtyping.h"
#include "tests/support/modaldriver.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/writesweep.h"

using namespace Qt::StringLiterals;
using writesweep::comeForward;

namespace {

// The tables copied at the start and refilled after each case. newNumbersPassOverLeftRows() takes
// the first three as the layout tables, so L004, which holds customer options, has to stay last.
const QStringList kTables{u"J117"_s, u"J118"_s, u"J119"_s, u"L004"_s};

QString q(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// "MATCDE=EXLCDE" of a layout's matches, by code.
QString matches(const QString &cuscde, int layout)
{
    // Gives for example "01-1=B,03-1=C,06-1=A". GROUP_CONCAT over no rows is NULL, so a layout
    // without matches compares equal to QString().
    return q(
        u"SELECT GROUP_CONCAT(CONCAT(MATCDE, '=', EXLCDE) ORDER BY MATCDE) FROM J118 WHERE CUSCDE = '"_s +
        cuscde + u"' AND CUSSLN = "_s + QString::number(layout));
}

// Gives for example "A:주문번호|B:받는분|C:주소", ordered by the column's number and not by its letter. As
// with matches(), no title row compares equal to QString().
QString titleRow(const QString &cuscde, int layout)
{
    return q(
        u"SELECT GROUP_CONCAT(CONCAT(EXLCDE, ':', EXLNME) ORDER BY EXLSER SEPARATOR '|') FROM J119 WHERE "
        u"CUSCDE = '"_s +
        cuscde + u"' AND CUSSLN = "_s + QString::number(layout));
}

// Joins the named columns of one layout header. An empty column stays visible as an empty field,
// so "C|G|H|D|" means that the fifth column is empty. A layout that does not exist compares equal
// to QString(), which the delete checks rely on.
QString header(const QString &cuscde, int layout, const QString &columns)
{
    return q(u"SELECT CONCAT_WS('|', "_s + columns + u") FROM J117 WHERE CUSCDE = '"_s + cuscde +
             u"' AND CUSSLN = "_s + QString::number(layout));
}

// An order workbook whose first row holds the titles; empty texts leave the cell blank.
QString orderWorkbook(const QString &name, const QStringList &titles)
{
    const QString path = scratchFolder() + u'/' + name;
    workbook::WorkbookWriter w(path);
    const int sheet = w.addSheet(u"주문"_s);
    // The sheet counts rows and columns from 1 while the list counts from 0, so titles[0] goes to
    // column A. A skipped text leaves a real blank cell and not a cell with an empty text.
    for (int i = 0; i < titles.size(); ++i)
        if (!titles[i].isEmpty())
            w.writeText(sheet, 1, i + 1, titles[i]);
    w.writeText(sheet, 2, 1, u"A-1"_s);
    // QVERIFY returns without a value and cannot be used in a function that returns a path, so a
    // failed write aborts the run.
    if (!w.save())
        qFatal("the order workbook could not be written");
    return path;
}

} // namespace

// The cases drive the layout screen, its name dialog and the plain type screen against the demo
// layouts, mostly PX00001 layout 1, and check the layout header J117, the matches J118 and the
// title row J119. Cases may rewrite these tables and the templates of SYS0001 freely, because
// cleanup() refills them from the copies made at the start.
class tst_TfLE1118 : public QObject
{
    Q_OBJECT
    QTemporaryDir m_registry;
    ScreenFixture f;

private slots:
    void initTestCase()
    {
        // The generation screen's registry values stay in the test's own folder.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_registry.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_registry.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_registry.path());
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // The copies are made once, before any case has changed a row, and serve every later
        // cleanup.
        for (const QString &t : kTables)
            QVERIFY(TestDatabase::exec(u"CREATE TABLE SAVED_"_s + t + u" AS SELECT * FROM "_s + t));
    }
    void cleanup()
    {
        // Screens go first, so none of them is still working on the tables while these are emptied
        // and refilled.
        f.closeScreens();
        resetCustomerSession();
        for (const QString &t : kTables) {
            QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + t));
            QVERIFY(TestDatabase::exec(u"INSERT INTO "_s + t + u" SELECT * FROM SAVED_"_s + t));
        }
    }

    void specialCharacters_data();
    void specialCharacters();
    void newTypeFromWorkbookMatchedByHandAndAutomatically();
    void notAWorkbook();
    void dropRules_data();
    void dropRules();
    void layoutNumbers();
    void typedLayoutNumber_data();
    void typedLayoutNumber();
    void newNumbersPassOverLeftRows_data();
    void newNumbersPassOverLeftRows();
    void standardTypeCopiesTheTemplate();
    void sampleWorkbook();
    void deleteMatchesAndLayout();
    void uploadCondition();
    void titleSaveFailures_data();
    void titleSaveFailures();
    void twoWindowsRewriteTheTitles_data();
    void twoWindowsRewriteTheTitles();
    void twoWindowsDropOnOneField_data();
    void twoWindowsDropOnOneField();
    void twoWindowsOnTheOptions_data();
    void twoWindowsOnTheOptions();
    void optionRefusals();
    void horizontalListing();
    void typeScreen();

private:
    // Sets the code and number directly instead of using the popup. With layout 0 nothing is
    // searched and just the customer is entered, as the commands that make a new type need it. A
    // null result means that Find could not be pressed, so callers check the pointer.
    TfLE1118 *openOn(const QString &cuscde, int layout = 0)
    {
        auto *s = f.open<TfLE1118>();
        s->CUSCDE_SA->setText(cuscde);
        if (layout > 0) {
            s->CUSSLN_SA->setText(QString::number(layout));
            // The layout's name has to be filled in as well, since the screen judges by it whether
            // a layout is chosen; notAWorkbook() clears the name alone and is told to enter the
            // type.
            s->CUSSLNDSC_SA->setText(q(u"SELECT LAYNME FROM J117 WHERE CUSCDE = '"_s + cuscde +
                                       u"' AND CUSSLN = "_s + QString::number(layout)));
            if (!pressCommand(s, FindB))
                return nullptr; // the bar does not offer it
        }
        return s;
    }
    // Drops the title of a title-list row on a field row as a drag from the list would.
    static void drop(TfLE1118 *s, int titleRow, const QString &field)
    {
        // A failed check in here returns from drop() and not from the test function. The failure
        // is recorded, but the caller goes on to its next line.
        const int target = s->wf_find_grd1name(field);
        QVERIFY2(target >= 0, qPrintable(field));
        const QModelIndex index = s->grd1->model()->index(target, s->grd1->FindCi(u"EXLNME1"_s));
        // The cell has to be scrolled into view first, because the drop position is taken from its
        // visible rectangle.
        s->grd1->scrollTo(index);
        const QPoint at = s->grd1->visualRect(index).center();
        std::unique_ptr<QMimeData> data(s->titleDragData(titleRow));
        QVERIFY(data);
        // The enter event comes before the drop as in a real drag, and both go to the viewport,
        // where an item view receives its drag events. The title row passed in counts from 1: row
        // 2 is the title of column B.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s->grd1->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s->grd1->viewport(), &dropped);
    }
    // The row counts from 0 here, as in the result of wf_find_grd1name(), while goCell() counts
    // from 1. That is why callers add 1 when they move the cursor to a row they have looked up.
    static QString gridCell(TktGrid *g, const QString &field, int row)
    {
        return g->GetCellOfTextArray(g->FindCi(field), row).toString();
    }
};

void tst_TfLE1118::specialCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::newRow("full stop") << u"v1.2"_s << u"."_s;
    QTest::newRow("inner space") << u"쿠팡 로켓"_s << u" "_s;
    QTest::newRow("hyphen and underscore") << u"쿠팡-로켓_2"_s << QString();
    // The name holds "^" before "%", yet "%" is reported: the search goes through the list of
    // characters in its own order and not through the name from left to right.
    QTest::newRow("the earlier entry of the list") << u"a^b%c"_s << u"%"_s;
    QTest::newRow("backslash") << u"a\\b"_s << u"\\"_s;
}

// The function returns the first character found, or an empty text for an acceptable name, so
// hyphen and underscore count as ordinary.
void tst_TfLE1118::specialCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    QCOMPARE(TfLE1118X::FindSpecialChar(name), found);
}

// Follows one layout through its whole life: named in the dialog, given a title row from a
// workbook, matched by hand, matched automatically, and finally used by the generation screen to
// read the same workbook. Each stage works on what the one before has stored, so the order
// matters.
void tst_TfLE1118::newTypeFromWorkbookMatchedByHandAndAutomatically()
{
    TfLE1118 *s = openOn(u"PX00002"_s);
    QVERIFY(s);
    // A name with a special character is refused in the dialog, then a good one is taken.
    whenShown<TfLE1118X>([&](TfLE1118X *d) {
        // The guard closes the dialog even when a check inside fails and returns early. Otherwise
        // the click that opened it would not come back.
        const auto closing = qScopeGuard([d] { d->close(); });
        typeText(d->laynme_SA, u"쿠팡/로켓"_s);
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        QCOMPARE(f.messages().last().text, u"특수문자:'/'빼주세요.."_s);
        d->laynme_SA->clear();
        typeText(d->laynme_SA, u"쿠팡"_s);
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    // The click runs the dialog and returns after it has closed, so the steps inside the dialog
    // have to be registered before it.
    QTest::mouseClick(s->BitBtn1, Qt::LeftButton);
    // The customer has layout 1, so the new one gets 2. Its catalogue C-031 comes from the
    // customer's layout kind.
    QCOMPARE(header(u"PX00002"_s, 2, u"LAYNME, JOBTAB"_s), u"쿠팡|C-031"_s);
    QCOMPARE(s->CUSSLN_SA->text(), u"2"_s);
    QCOMPARE(s->CUSSLNDSC_SA->text(), u"쿠팡"_s);

    const QString path = scratchFolder() + u"/coupang.xlsx"_s;
    {
        // A date and a number as titles.
        workbook::WorkbookWriter w(path);
        const int sheet = w.addSheet(u"주문"_s);
        // The titles are chosen for the rules of the title row: a blank in column C, quotation
        // marks in J and an apostrophe in K, followed by a date in L and a number in M.
        const QStringList texts{u"주문번호"_s, u"수취인"_s,       QString(),   u"주소1"_s,
                                u"주소2"_s,    u"연락처"_s,       u"상품명"_s, u"수량"_s,
                                u"송장번호"_s, u"배송\"메모\""_s, u"it's"_s};
        for (int i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty())
                w.writeText(sheet, 1, i + 1, texts[i]);
        w.writeDate(sheet, 1, 12, QDate(2026, 3, 5));
        w.writeNumber(sheet, 1, 13, 12.50, {});
        w.writeRow(sheet, 2,
                   {u"ORD-1"_s, u"김민준"_s, QString(), u"서울특별시 강남구 테헤란로 521"_s, u"12층"_s,
                    u"02-555-0002"_s, u"티셔츠"_s, u"2"_s, QString(), u"문 앞"_s});
        QVERIFY(w.save());
    }
    FileDialogSpy files;
    files.answer(path);
    QVERIFY(pressCommand(s, Nick3B));
    QCOMPARE(files.last().caption, u"Open Excel File"_s);
    // What becomes of the special titles: the blank cell is stored as 공란, the quotation marks are
    // dropped, the apostrophe becomes a prime sign, the date is written as 2026-03-05 and 12.50 as
    // 12.5.
    QCOMPARE(titleRow(u"PX00002"_s, 2),
             u"A:주문번호|B:수취인|C:공란|D:주소1|E:주소2|F:연락처|G:상품명|H:수량|"
             u"I:송장번호|J:배송메모|K:it′s|L:2026-03-05|M:12.5"_s);
    // Eleven texts including the blank one, the date and the number make 13 rows. A blank title
    // still takes its row, otherwise the letters of the columns after it would shift.
    QCOMPARE(s->grd->RecordCount(), 13);
    QCOMPARE(gridCell(s->grd, u"EXLNME"_s, 10), u"it's"_s); // the list keeps the text as read

    // By hand: the receiver's name, with characters to remove typed afterwards.
    drop(s, 2, u"수화인명"_s);
    QCOMPARE(matches(u"PX00002"_s, 2), u"01-1=B"_s);
    const int nameRow = s->wf_find_grd1name(u"수화인명"_s);
    QCOMPARE(gridCell(s->grd1, u"EXLCDE"_s, nameRow), u"B"_s);
    // The main window active again after the dialog.
    QApplication::setActiveWindow(s->window());
    s->grd1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), s->grd1);
    s->grd1->goCell(s->grd1->FindCi(u"DELCDE"_s), nameRow + 1);
    typeInCell(s->grd1, u"님"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(q(u"SELECT DELCDE FROM J118 WHERE CUSCDE = 'PX00002' AND CUSSLN = 2 AND MATCDE = '01-1'"_s),
             u"님"_s);

    // Automatically: every match made again from the titles, the characters to remove gone.
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(s, Nick2B));
    QCOMPARE(f.messages().last().caption, u"진행"_s);
    QCOMPARE(matches(u"PX00002"_s, 2), u"01-1=B,03-1=D,03-2=E,04-1=F,05-1=J,06-1=A,22-1=G,24-1=H"_s);
    QCOMPARE(q(u"SELECT COUNT(*) FROM J118 WHERE CUSCDE = 'PX00002' AND CUSSLN = 2 AND DELCDE <> ''"_s),
             u"0"_s);
    QCOMPARE(header(u"PX00002"_s, 2, u"TYPE01"_s), u"I"_s);
    QCOMPARE(s->SONOUT_MR->text(), u"I"_s);
    // Twelve separators mean 13 titles, so the automatic matching has left the title row complete.
    QCOMPARE(titleRow(u"PX00002"_s, 2).count(u'|'), 12);
    QCOMPARE(gridCell(s->grd1, u"EXLNME"_s, s->wf_find_grd1name(u"수화인주소2"_s)), u"주소2"_s);

    // The result grid of the order-file load follows the new layout.
    const auto read = generation::readLayoutFields(fKDM->db, u"C-031"_s, u"PX00002"_s, u"2"_s);
    QVERIFY2(read, qPrintable(read.error()));
    const QList<generation::LayoutField> &fields = *read;
    QStringList columns;
    const generation::ResultGridLayout layout = generation::ResultGridLayout::build(fields, u"04"_s);
    for (const generation::ResultColumn &c : layout.columns())
        columns << c.caption;
    // The eight matched fields stand between the line number and error text in front and the
    // bundling keyword at the end, which gives eleven columns. Unmatched fields get no column.
    QCOMPARE(columns, (QStringList{u"행번"_s, u"에러내용"_s, u"수화인명"_s, u"수화인주소1"_s,
                                   u"수화인주소2"_s, u"수화인전화번호"_s, u"배송메모"_s, u"주문번호"_s,
                                   u"상품명"_s, u"상품수량"_s, u"묶음키워드"_s}));
    QVERIFY(f.messages().problems().isEmpty());

    // The generation screen's order-file load reads the customer's file through it.
    f.closeScreens();
    auto *g = f.open<TfLB5101>();
    retypeText(g->CUSCDE_SA, u"PX00002"_s);
    QVERIFY(focusByTab(g->CUSSLN_SA)); // leaving the code looks the customer up
    g->CUSSLN_SA->setText(u"2"_s);
    g->juso_chk2->setChecked(false);
    files.answer(path);
    QVERIFY(clickCommand(g->CA, Nick1B));
    QCOMPARE(g->state.gLoadFailed, false);
    // The first sheet row holds the titles and is not an order, so a workbook with two rows gives
    // one order.
    QCOMPARE(g->grdview->RecordCount(), 1);
    const generation::OrderRows rows = g->rows();
    // Each value has travelled through its match: the name from column B, the second address line
    // from E, the product from G, the quantity from H, the memo from J and the order number from
    // A.
    QCOMPARE(rows.value(0, u"MEMNME"_s), u"김민준"_s);
    QCOMPARE(rows.value(0, u"OWNAD2"_s), u"12층"_s);
    QCOMPARE(rows.value(0, u"ITMLST"_s), u"티셔츠"_s);
    QCOMPARE(rows.value(0, u"ORDQTY"_s), u"2"_s);
    QCOMPARE(rows.value(0, u"ADMEMO"_s), u"문 앞"_s);
    QCOMPARE(rows.value(0, u"ORDCDE"_s), u"ORD-1"_s);
}

void tst_TfLE1118::notAWorkbook()
{
    TfLE1118 *s = openOn(u"PX00001"_s, 1);
    QVERIFY(s);
    const QString before = titleRow(u"PX00001"_s, 1);
    FileDialogSpy files;
    // Plain text under an .xlsx name: the content has to be recognised as no workbook, and the
    // title row that was stored before has to survive.
    files.answer(writeScratchFile(u"orders.xlsx"_s, "주문번호,수취인\n"));
    QVERIFY(pressCommand(s, Nick3B));
    QCOMPARE(
        f.messages().last().text,
        u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 저장해 주세요."_s);
    QCOMPARE(titleRow(u"PX00001"_s, 1), before);

    // Without a chosen layout nothing is read.
    s->CUSSLNDSC_SA->clear();
    // This file is a valid workbook, so the refusal can come from nothing but the missing layout.
    // The number field still holds 1; the empty name is enough.
    files.answer(orderWorkbook(u"any.xlsx"_s, {u"주문번호"_s}));
    QVERIFY(pressCommand(s, Nick3B));
    QCOMPARE(f.messages().last().text, u"레이아웃타입을 입력하여 주세요.."_s);
    QCOMPARE(titleRow(u"PX00001"_s, 1), before);
}

void tst_TfLE1118::dropRules_data()
{
    QTest::addColumn<bool>("across");     // horizontal listing ticked
    QTest::addColumn<QString>("product"); // the column matched to 상품명 before ('' unmatched)
    QTest::addColumn<int>("title");       // the dropped title's row (PX00001 layout 1: row n is column n)
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("answer"); // to the question: 1 Yes, 2 No
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // the field's column afterwards
    // The pickup kind asks before it is matched. No leaves the field without a column, Yes stores
    // C for title row 3.
    QTest::newRow("pickup kind, No") << false << u"I"_s << 3 << u"픽업구분"_s << 2
                                     << u" (*) 주의: 픽업구분 코드는 1 : 일반출고, 2: 반품접수 입니다.    \r "
                                        u"등록하시겠습니까 ?                          "_s
                                     << QString();
    QTest::newRow("pickup kind, Yes") << false << u"I"_s << 3 << u"픽업구분"_s << 1 << QString() << u"C"_s;
    QTest::newRow("across: an option field")
        << true << u"I"_s << 10 << u"상품옵션"_s << 0
        << u" 가로나열방식을 사용할때 상품옵션은 사용할 수 없습니다. ."_s << QString();
    // The product stands at I, and title 15 is column O. With horizontal listing no other field
    // may lie right of the product, so the memo keeps its F.
    QTest::newRow("across: right of the product")
        << true << u"I"_s << 15 << u"배송메모"_s << 0
        << u" 가로나열방식을 사용할때 상품칼럼의 위치는 다른 칼럼보다  아래여야 합니다. ."_s << u"F"_s;
    // The same drop as above is accepted once the product has no column, because there is no
    // position to compare with.
    QTest::newRow("across: product unmatched")
        << true << QString() << 15 << u"배송메모"_s << 0 << QString() << u"O"_s;
    // The opposite direction: moving the product to H would put it level with the second address,
    // which is matched to H, so it stays at I.
    QTest::newRow("across: product left of a match")
        << true << u"I"_s << 8 << u"상품명"_s << 0
        << u" 가로나열방식을 사용할때 상품칼럼의 위치는 매칭된 다른 칼럼보다  아래여야 합니다. ."_s << u"I"_s;
}

void tst_TfLE1118::dropRules()
{
    QFETCH(bool, across);
    QFETCH(QString, product);
    QFETCH(int, title);
    QFETCH(QString, field);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    // PX00001 layout 1 has product I, option J and matches up to O; across, only columns up to I
    // stay, the delivery memo moved to F.
    if (across)
        QVERIFY(
            TestDatabase::exec(u"DELETE FROM J118 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND EXLCDE > 'I' "
                               u"AND MATCDE <> '05-1'"_s));
    // The delete above spares the memo 05-1 although it lies right of I, so that it can be moved
    // to F here. The across cases then start from a layout that keeps the position rule.
    if (across)
        QVERIFY(
            TestDatabase::exec(u"UPDATE J118 SET EXLCDE = 'F' WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND "
                               u"MATCDE = '05-1'"_s));
    if (product.isEmpty())
        QVERIFY(TestDatabase::exec(u"DELETE FROM J118 WHERE CUSCDE = 'PX00001' AND MATCDE = '22-1'"_s));
    if (across)
        QVERIFY(
            TestDatabase::exec(u"UPDATE J117 SET PGAROO = 'Y' WHERE CUSCDE = 'PX00001' AND CUSSLN = 1"_s));
    // The rows are prepared before the screen opens, because it reads matches and options when it
    // searches. The check box that follows PGAROO confirms that the preparation has arrived.
    TfLE1118 *s = openOn(u"PX00001"_s, 1);
    QVERIFY(s);
    QCOMPARE(s->chk_itmList->isChecked(), across);
    f.messages().clear();
    if (answer)
        f.messages().answer(answer == 1 ? dlgYes : dlgNo);
    drop(s, title, field);
    const QString code = gridCell(s->grd1, u"MATCDE"_s, s->wf_find_grd1name(field));
    // Without an expected message the count has to be exact: one for the question, none for a drop
    // that is simply taken. The messages were cleared just before the drop for this reason.
    if (message.isEmpty())
        QCOMPARE(f.messages().count(), answer ? 1 : 0);
    else
        QCOMPARE(f.messages().last().text, message);
    QCOMPARE(q(u"SELECT EXLCDE FROM J118 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND MATCDE = '"_s + code +
               u"'"_s),
             stored);
}

// Two numbering rules side by side. The dialog continues the numbers below 900, so 1, 2 and 900
// give 3. The standard type continues after the highest number, so 900 gives 901.
void tst_TfLE1118::layoutNumbers()
{
    // Layouts 1, 2 and 900: the dialog gives 3, the standard type 901.
    QVERIFY(TestDatabase::exec(u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES ('PX00001', 900, "
                               u"'오픈마켓', 'C-031')"_s));
    TfLE1118 *s = openOn(u"PX00001"_s);
    QVERIFY(s);
    whenShown<TfLE1118X>([&](TfLE1118X *d) {
        const auto closing = qScopeGuard([d] { d->close(); });
        QCOMPARE(d->mCuscde, u"PX00001"_s);
        // The trailing space counts as part of the name and has to come back from the table, while
        // a space inside a name is refused as a special character.
        typeText(d->laynme_SA, u"자사몰2 "_s); // stored as typed
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(s->BitBtn1, Qt::LeftButton);
    QCOMPARE(header(u"PX00001"_s, 3, u"LAYNME, JOBTAB"_s), u"자사몰2 |C-031"_s);

    f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->cxButton1));
    QCOMPARE(header(u"PX00001"_s, 901, u"LAYNME"_s), u"표준"_s);
    QCOMPARE(s->CUSSLN_SA->text(), u"901"_s);

    // A customer without layouts and without a master row: 1, and the plain catalogue.
    s->CUSCDE_SA->setText(u"PX09999"_s);
    whenShown<TfLE1118X>([&](TfLE1118X *d) {
        const auto closing = qScopeGuard([d] { d->close(); });
        typeText(d->laynme_SA, u"신규"_s);
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(s->BitBtn1, Qt::LeftButton);
    // With no layout at all the numbering starts at 1, and the missing master row is not an error:
    // the customer counts as one without customs information.
    QCOMPARE(header(u"PX09999"_s, 1, u"LAYNME, JOBTAB"_s), u"신규|C-031"_s);
}

void tst_TfLE1118::typedLayoutNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("a layout of the customer") << u"1"_s << u"1"_s << u"스마트스토어"_s;
    // A number the customer does not have is cleared together with the name, so a wrong number
    // cannot stay behind and be searched.
    QTest::newRow("no such layout") << u"77"_s << QString() << QString();
}

void tst_TfLE1118::typedLayoutNumber()
{
    // The customer and the layout number typed and left with Tab, as a user
    // does without the popup: a known number shows its name, and F2 lists it.
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(QString, name);
    auto *s = f.open<TfLE1118>(u"LE1118"_s);
    QVERIFY(s);
    QTRY_COMPARE(QApplication::focusWidget(), s->CUSCDE_SA);
    typeText(s->CUSCDE_SA, u"PX00001"_s);
    // Leaving the field with Tab sets off the lookup, so the tests of the lookup type and leave as
    // a user does instead of setting the text.
    QTest::keyClick(s->CUSCDE_SA, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), s->CUSSLN_SA);
    typeText(s->CUSSLN_SA, typed);
    QTest::keyClick(s->CUSSLN_SA, Qt::Key_Tab);
    QCOMPARE(s->CUSSLN_SA->text(), number);
    QCOMPARE(s->CUSSLNDSC_SA->text(), name);
    // For the unknown number the emptied fields are the whole result, as there is no layout to
    // search.
    if (number.isEmpty())
        return;
    QVERIFY(pressCommand(s, FindB));
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(s->grd->RecordCount(),
             int(q(u"SELECT COUNT(*) FROM J119 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1"_s).toInt()));
    QVERIFY(s->grd->RecordCount() > 0);
}

void tst_TfLE1118::newNumbersPassOverLeftRows_data()
{
    // A type deleted on the type screen leaves its matches and title row; where
    // they lie; which command makes the next type; its number.
    QTest::addColumn<QString>("left");
    // The expected numbers follow from where rows are left. Rows under 2 in J118 or J119 block
    // that number although J117 has no such layout, so the next type is 3. Rows under 950 do not
    // concern the dialog, which stays below 900 and gives 2, but push the standard type to 951.
    QTest::addColumn<int>("leftNumber");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<int>("number");
    // J117: the type itself is there and is deleted on the type screen first.
    QTest::newRow("type screen, deleted there") << u"J117 J118 J119"_s << 2 << u"type screen"_s << 3;
    QTest::newRow("type screen, matches left") << u"J118"_s << 2 << u"type screen"_s << 3;
    QTest::newRow("type screen, title row left") << u"J119"_s << 2 << u"type screen"_s << 3;
    QTest::newRow("type dialog, both left") << u"J118 J119"_s << 2 << u"dialog"_s << 3;
    QTest::newRow("type dialog, left above 900") << u"J118"_s << 950 << u"dialog"_s << 2;
    QTest::newRow("standard type, matches left") << u"J118"_s << 2 << u"standard"_s << 3;
    QTest::newRow("standard type, title row left above 900") << u"J119"_s << 950 << u"standard"_s << 951;
}

// A new type that reused the number of a deleted one would take over its old matches and titles.
// Each case leaves such rows, makes a type in one of three ways, and checks that the new number is
// free in all three tables.
void tst_TfLE1118::newNumbersPassOverLeftRows()
{
    QFETCH(QString, left);
    QFETCH(int, leftNumber);
    QFETCH(QString, maker);
    QFETCH(int, number);
    const QString n = QString::number(leftNumber);
    // The customer's own type 1 only, whatever layouts the demo gives it.
    for (const QString &t : kTables.mid(0, 3))
        QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + t + u" WHERE CUSCDE = 'PX00005'"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES ('PX00005', 1, "
                               u"'기존', 'C-031')"_s));
    // Eleven matches of the standard template's fields, and an old title.
    if (left.contains(u"J118"_s))
        QVERIFY(TestDatabase::exec(u"INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME) SELECT "
                                   u"'PX00005', "_s +
                                   n +
                                   u", MATCDE, EXLCDE, EXLNME FROM J118 WHERE CUSCDE = 'SYS0001' AND "
                                   u"CUSSLN = 1 ORDER BY MATCDE LIMIT 11"_s));
    if (left.contains(u"J119"_s))
        QVERIFY(TestDatabase::exec(u"INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLCDE, EXLNME) VALUES "
                                   u"('PX00005', "_s +
                                   n + u", 1, 'A', '옛 제목')"_s));
    if (left.contains(u"J117"_s))
        QVERIFY(
            TestDatabase::exec(u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES ('PX00005', "_s +
                               n + u", '지운타입', 'C-031')"_s));
    // Taken before the new type is made and compared at the end, so a way of making types that
    // tidied up or overwrote the left rows would be noticed.
    const QString leftRows = matches(u"PX00005"_s, leftNumber) + titleRow(u"PX00005"_s, leftNumber);
    const QString name = u"새타입"_s;
    if (maker == u"type screen"_s) {
        auto *s = f.open<TfLE1117>();
        QVERIFY(focusByTab(s->CUSCDE_SA));
        typeText(s->CUSCDE_SA, u"PX00005"_s);
        QVERIFY(pressCommand(s, FindB));
        if (left.contains(u"J117"_s)) {
            // Row 2 of the type list is the layout to be deleted, since the customer has just
            // types 1 and 2 in this case. Afterwards its header has gone, but its matches and
            // titles are still there.
            focusCell(s->grd, s->grd->FindCi(u"LAYNME"_s), 2);
            f.messages().answer(dlgYes);
            QVERIFY(pressCommand(s, DeleteB));
            QCOMPARE(header(u"PX00005"_s, leftNumber, u"LAYNME"_s), QString());
            QCOMPARE(s->grd->RecordCount(), 1);
        }
        QVERIFY(pressCommand(s, NewB));
        typeInCell(s->grd, name);
        pressKey(Qt::Key_F4);
    } else {
        TfLE1118 *s = openOn(u"PX00005"_s);
        QVERIFY(s);
        if (maker == u"dialog"_s) {
            whenShown<TfLE1118X>([&](TfLE1118X *d) {
                const auto closing = qScopeGuard([d] { d->close(); });
                typeText(d->laynme_SA, name);
                QTest::mouseClick(d->Button1, Qt::LeftButton);
            });
            QTest::mouseClick(s->BitBtn1, Qt::LeftButton);
        } else {
            f.messages().answer(dlgYes);
            QTest::mouseClick(s->cxButton1, Qt::LeftButton);
            QCOMPARE(f.messages().last().text, u"복사가 되었습니다.."_s);
        }
    }
    QVERIFY2(f.messages().problems().isEmpty(), qPrintable(f.messages().problems().join(u'\n')));
    QCOMPARE(header(u"PX00005"_s, number, u"LAYNME"_s), maker == u"standard"_s ? u"표준"_s : name);
    // The new type starts with its own rows only; the left ones stay where they were.
    QCOMPARE(matches(u"PX00005"_s, number), maker == u"standard"_s ? matches(u"SYS0001"_s, 1) : QString());
    QCOMPARE(titleRow(u"PX00005"_s, number), maker == u"standard"_s ? titleRow(u"SYS0001"_s, 1) : QString());
    QCOMPARE(matches(u"PX00005"_s, leftNumber) + titleRow(u"PX00005"_s, leftNumber), leftRows);
}

// The template is chosen by the customer's layout kind: B-031 leads to layout 2 of SYS0001.
// Header, matches and title row are compared with the template, so a change of the demo template
// needs a change in the header texts only.
void tst_TfLE1118::standardTypeCopiesTheTemplate()
{
    // PX00011 keeps customs information with the first broker: template 2 (B-031).
    TfLE1118 *s = openOn(u"PX00011"_s);
    QVERIFY(s);
    f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->cxButton1));
    // The first request is the question and the last is the report of the copy, so the text of
    // each is taken from its own end of the list.
    QCOMPARE(f.messages().requests().at(0).text, u"표준 양식을 등록 하시겠습니까.?"_s);
    QCOMPARE(f.messages().last().text, u"복사가 되었습니다.."_s);
    QCOMPARE(
        header(u"PX00011"_s, 2, u"LAYNME, JOBTAB, TYPE01, TYPE02, TYPE03, TYPE04, TYPE05, TYPE07, REMARK"_s),
        u"표준|B-031|L|B|F|G|H|A|"_s);
    QCOMPARE(matches(u"PX00011"_s, 2), matches(u"SYS0001"_s, 2));
    QCOMPARE(titleRow(u"PX00011"_s, 2), titleRow(u"SYS0001"_s, 2));
    // The screen shows the new type.
    QCOMPARE(s->grd->RecordCount(), 12);
    QCOMPARE(gridCell(s->grd1, u"EXLCDE"_s, s->wf_find_grd1name(u"개인통관고유부호"_s)), u"D"_s);

    // Without a template header the type stays empty and nothing is said.
    QVERIFY(TestDatabase::exec(u"DELETE FROM J117 WHERE CUSCDE = 'SYS0001' AND CUSSLN = 1"_s));
    s->CUSCDE_SA->setText(u"PX00005"_s);
    f.messages().clear();
    f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->cxButton1));
    QCOMPARE(f.messages().count(), 1);
    // Its next type, after the layout it has.
    QCOMPARE(header(u"PX00005"_s, 2, u"LAYNME, JOBTAB"_s), u"표준|C-031"_s);
    QCOMPARE(matches(u"PX00005"_s, 2), QString());
}

void tst_TfLE1118::sampleWorkbook()
{
    FakeHttpService site;
    QVERIFY(site.isListening());
    site.on("GET", "/download/sampleLogis2.XLSX", FakeHttpService::Answer::text("xlsx bytes 2"));
    site.on("GET", "/download/sampleLogis.XLSX", FakeHttpService::Answer::text("xlsx bytes 1"));
    // The site address is taken from the configuration, so it has to point at the local service
    // before the button is pressed.
    platform::InstallationConfig::instance().setValue(u"SampleWorkbooks/SiteUrl"_s, site.url().toString());
    TfLE1118 *s = openOn(u"PX00011"_s);
    QVERIFY(s);
    FileDialogSpy files;
    const QString saved = scratchFolder() + u"/sample2.xlsx"_s;
    files.answer(saved);
    QTest::mouseClick(s->cxButton2, Qt::LeftButton);
    QVERIFY(files.last().save);
    // The proposed file name tells which sample was chosen: the customer with kind B-031 gets the
    // second file. The content saved under the other name proves that the answer of the dialog was
    // used as the target.
    QCOMPARE(files.last().fileName, u"sampleLogis2.XLSX"_s);
    QCOMPARE(readWholeFile(saved), QByteArray("xlsx bytes 2"));

    // A customer without a master row gets the plain catalogue's sample.
    s->CUSCDE_SA->setText(u"PX09999"_s);
    files.answer(scratchFolder() + u"/sample1.xlsx"_s);
    QVERIFY(clickButton(s->cxButton2));
    QCOMPARE(readWholeFile(scratchFolder() + u"/sample1.xlsx"_s), QByteArray("xlsx bytes 1"));

    // The site not answering: a message, nothing asked.
    site.on("GET", "/download/sampleLogis.XLSX", FakeHttpService::Answer::text("", "text/plain", 404));
    QVERIFY(clickButton(s->cxButton2));
    QVERIFY(f.messages().last().text.startsWith(u"기본양식을 내려받지 못했습니다."_s));
    QVERIFY(files.unusedAnswers().isEmpty());

    s->CUSCDE_SA->clear();
    QVERIFY(clickButton(s->cxButton2));
    QCOMPARE(f.messages().last().text, u"업체코드를 등로해  주세요."_s);
}

// Three deletions of growing reach: one match without a question, then all matches and titles with
// the header kept, then the header too. Each leaves the screen on the state that the next one
// starts from.
void tst_TfLE1118::deleteMatchesAndLayout()
{
    TfLE1118 *s = openOn(u"PX00001"_s, 1);
    QVERIFY(s);
    // One match (F5), without a question.
    s->grd1->setFocus();
    // The delete command works on the row with the cursor, so the cursor has to be on the
    // product's row in the match grid, not in the title list.
    s->grd1->goCell(s->grd1->FindCi(u"DELCDE"_s), s->wf_find_grd1name(u"상품명"_s) + 1);
    QVERIFY(pressCommand(s, DeleteB));
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(q(u"SELECT COUNT(*) FROM J118 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND MATCDE = '22-1'"_s),
             u"0"_s);
    QCOMPARE(gridCell(s->grd1, u"DELCDE"_s, s->wf_find_grd1name(u"상품명"_s)), QString());

    // Every match and the title row, the header kept; No keeps them.
    f.messages().answer(dlgNo);
    // Answering No has to leave the matches as they are. The same command is then repeated with
    // Yes, so the answer is the one difference between the two.
    QVERIFY(pressCommand(s, Nick1B));
    QVERIFY(!matches(u"PX00001"_s, 1).isEmpty());
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(s, Nick1B));
    QCOMPARE(matches(u"PX00001"_s, 1), QString());
    QCOMPARE(titleRow(u"PX00001"_s, 1), QString());
    QCOMPARE(q(u"SELECT COUNT(*) FROM J117 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1"_s), u"1"_s);
    QCOMPARE(s->grd->RecordCount(), 0);

    // The whole layout.
    f.messages().answer(dlgYes);
    QTest::mouseClick(s->BitBtn2, Qt::LeftButton);
    QCOMPARE(f.messages().last().text, u" 레이아웃이 삭제 되었습니다."_s);
    QCOMPARE(q(u"SELECT COUNT(*) FROM J117 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1"_s), u"0"_s);
    QCOMPARE(s->CUSSLN_SA->text(), QString());
    // The customer's other layout is still there, so the deletion went by number and not by
    // customer alone.
    QCOMPARE(q(u"SELECT COUNT(*) FROM J117 WHERE CUSCDE = 'PX00001'"_s), u"1"_s);
}

void tst_TfLE1118::uploadCondition()
{
    // PX00001 layout 1: name C, address 1 G, address 2 H, telephone D, order number A.
    TfLE1118 *s = openOn(u"PX00001"_s, 1);
    QVERIFY(s);
    QCOMPARE(s->ComboBox2->currentIndex(),
             4); // name, telephone and order number set: the addresses do not count
    s->ComboBox2->setCurrentIndex(3);
    QTest::mouseClick(s->BitBtn4, Qt::LeftButton);
    QCOMPARE(f.messages().last().text, u"완료 하였습니다.."_s);
    // Choice 3 stores name, both addresses and telephone (C, G, H, D) and leaves the order number
    // empty. Choice 4 stores name, telephone and order number (C, D, A) and empties the addresses.
    // The letters come from the layout's matches.
    QCOMPARE(header(u"PX00001"_s, 1, u"TYPE02, TYPE03, TYPE04, TYPE05, TYPE07"_s), u"C|G|H|D|"_s);
    s->ComboBox2->setCurrentIndex(4);
    QVERIFY(clickButton(s->BitBtn4));
    QCOMPARE(header(u"PX00001"_s, 1, u"TYPE02, TYPE03, TYPE04, TYPE05, TYPE07"_s), u"C|||D|A"_s);
    // The choice itself is not read back as a number: the search works it out from which of the
    // columns are filled, and C, D and A lead to choice 4 again.
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->ComboBox2->currentIndex(), 4);

    // No choice: the condition stays, the columns and the separator are stored.
    s->ComboBox2->setCurrentIndex(-1);
    s->SONOUT_MR->setText(u"P"_s);
    s->ADDWUN_MR->setText(u"Q"_s);
    s->GUUMSK_MR->setText(u" / "_s);
    QVERIFY(clickButton(s->BitBtn4));
    QCOMPARE(header(u"PX00001"_s, 1, u"TYPE01, TYPE06, GUUMSK, TYPE02, TYPE07"_s), u"P|Q|/|C|A"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->ComboBox2->currentIndex(), 4);
    QCOMPARE(s->GUUMSK_MR->text(), u"/"_s);
}

void tst_TfLE1118::titleSaveFailures_data()
{
    // The title-row message only for a title the table refuses; any other failure is a failed save.
    // Each is logged once, by table and kind, without a value.
    QTest::addColumn<QString>("refusing");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    const QString failed = u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s;
    // The expected line is used as a regular expression, so the bar is escaped. 1644 is the number
    // the server gives to an error raised with SIGNAL, here by the trigger of the test.
    QTest::newRow("the old titles' delete refused")
        << u"BEFORE DELETE"_s << u"받는분"_s << failed << u"statement failed: DELETE J119 \\| 1644 refused"_s;
    QTest::newRow("a title's insert refused")
        << u"BEFORE INSERT"_s << u"받는분"_s << failed << u"statement failed: INSERT J119 \\| 1644 refused"_s;
    // 201 characters are more than the title column takes, so the server itself refuses the value
    // with 1406. The column's name is masked in the logged line.
    QTest::newRow("a title longer than the column")
        << QString() << QString(201, u'가')
        << u"주문서 첫행의 타이틀은 각 칼럼의 제목명이 와야 합니다.  주문서 편집후 다시 작업해 주세요."_s
        << u"statement failed: INSERT J119 \\| 1406 Data too long for column '…' at row 1"_s;
}

void tst_TfLE1118::titleSaveFailures()
{
    QFETCH(QString, refusing);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, line);
    TfLE1118 *s = openOn(u"PX00001"_s, 1);
    QVERIFY(s);
    const QString stored = titleRow(u"PX00001"_s, 1);
    if (!refusing.isEmpty())
        QVERIFY(TestDatabase::exec(
            u"CREATE TRIGGER J119_REFUSE "_s + refusing +
            u" ON J119 FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"_s));
    // The trigger has to be gone before cleanup() empties and refills J119, or it would refuse
    // that too. The guard runs on leaving the function, also after a failed check.
    const auto dropTrigger = qScopeGuard([] { TestDatabase::exec(u"DROP TRIGGER IF EXISTS J119_REFUSE"_s); });
    FileDialogSpy files;
    files.answer(orderWorkbook(u"titles.xlsx"_s, {u"주문번호"_s, title}));
    f.messages().clear();
    // This expects the line exactly once, and the rule after it turns any other warning into a
    // failure. Together they prove that the failure is logged once and with nothing beside it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u'^' + line + u'$'));
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    QVERIFY(pressCommand(s, Nick3B));
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, message);
    // The old titles are deleted before the new ones are inserted. Finding them complete after a
    // refused insert shows that the whole replacement is undone and not left half done.
    QCOMPARE(titleRow(u"PX00001"_s, 1), stored);
}

void tst_TfLE1118::twoWindowsRewriteTheTitles_data()
{
    QTest::addColumn<bool>("automatic");
    // The second window saves a match with F4 (its title list as read is not written again: both
    // kept), or matches automatically from the titles it lists (refused).
    QTest::newRow("the second saves a match") << false;
    QTest::newRow("the second matches automatically") << true;
}

void tst_TfLE1118::twoWindowsRewriteTheTitles()
{
    // Both windows list layout 1; the first loads a workbook, whose titles replace the stored ones.
    QFETCH(bool, automatic);
    TfLE1118 *a = openOn(u"PX00001"_s, 1);
    // Both windows have to be opened before the first one saves. The second then holds titles that
    // are no longer stored, which is the situation under test.
    TfLE1118 *b = openOn(u"PX00001"_s, 1);
    QVERIFY(a && b && a != b);
    FileDialogSpy files;
    files.answer(orderWorkbook(u"first.xlsx"_s, {u"주문번호"_s, u"받는분"_s, u"주소"_s}));
    comeForward(f, a);
    QVERIFY(pressCommand(a, Nick3B));
    const QString titles = u"A:주문번호|B:받는분|C:주소"_s;
    QCOMPARE(titleRow(u"PX00001"_s, 1), titles);
    // Loading a workbook changes the titles but not the matches, so this is what the refused
    // automatic matching has to leave behind.
    const QString matched = matches(u"PX00001"_s, 1);

    f.messages().clear();
    comeForward(f, b);
    if (!automatic) {
        const int row = b->wf_find_grd1name(u"수화인명"_s);
        QVERIFY(row >= 0);
        b->grd1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), b->grd1);
        b->grd1->goCell(b->grd1->FindCi(u"DELCDE"_s), row + 1);
        typeInCell(b->grd1, u"님"_s);
        pressKey(Qt::Key_F4);
        QVERIFY(f.messages().problems().isEmpty());
        // The second window still lists the old titles. Saving a match must not write that list
        // back over the titles of the first window.
        QCOMPARE(titleRow(u"PX00001"_s, 1), titles);
        QCOMPARE(q(u"SELECT DELCDE FROM J118 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND MATCDE = '01-1'"_s),
                 u"님"_s);
        return;
    }
    // It read the titles before: its automatic matching is refused, nothing written.
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(b, Nick2B));
    QCOMPARE(f.messages().last().text,
             u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
    QCOMPARE(titleRow(u"PX00001"_s, 1), titles);
    QCOMPARE(matches(u"PX00001"_s, 1), matched);

    // Searched again, it lists the stored titles, and its matching is stored.
    QVERIFY(pressCommand(b, FindB));
    QCOMPARE(b->grd->RecordCount(), 3);
    f.messages().clear();
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(b, Nick2B));
    QVERIFY(f.messages().problems().isEmpty());
    QCOMPARE(titleRow(u"PX00001"_s, 1), titles);
    QCOMPARE(matches(u"PX00001"_s, 1), u"01-1=B,03-1=C,06-1=A"_s);
}

void tst_TfLE1118::twoWindowsDropOnOneField_data()
{
    QTest::addColumn<QString>("secondField");
    QTest::addColumn<QString>("stored");
    // The first window drops title B on the receiver's name; the second, which listed the
    // matches before, drops title C on the telephone (both kept) or on the name (refused).
    QTest::newRow("different fields: both kept") << u"수화인전화번호"_s << u"01-1=B,04-1=C"_s;
    QTest::newRow("same field: the second refused") << u"수화인명"_s << u"01-1=B"_s;
}

void tst_TfLE1118::twoWindowsDropOnOneField()
{
    QFETCH(QString, secondField);
    QFETCH(QString, stored);
    // With all matches removed, both windows read every field as unmatched. The second window's
    // view of the receiver's name is therefore out of date as soon as the first one drops there.
    QVERIFY(TestDatabase::exec(u"DELETE FROM J118 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1"_s));
    TfLE1118 *a = openOn(u"PX00001"_s, 1);
    TfLE1118 *b = openOn(u"PX00001"_s, 1);
    QVERIFY(a && b && a != b);
    comeForward(f, a);
    drop(a, 2, u"수화인명"_s);
    QCOMPARE(matches(u"PX00001"_s, 1), u"01-1=B"_s);

    f.messages().clear();
    comeForward(f, b);
    // The conflict is judged by field: title C on the telephone is stored beside the first
    // window's match, while on the receiver's name it meets a match this window has not seen.
    drop(b, 3, secondField);
    QCOMPARE(matches(u"PX00001"_s, 1), stored);
    if (secondField == u"수화인명"_s) {
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text,
                 u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
        // A refused drop must not show in the grid either. The cell stays empty, as it was read,
        // and does not take the title that was dropped.
        QCOMPARE(gridCell(b->grd1, u"EXLCDE"_s, b->wf_find_grd1name(u"수화인명"_s)), QString());
    } else {
        QVERIFY(f.messages().problems().isEmpty());
    }
}

void tst_TfLE1118::twoWindowsOnTheOptions_data()
{
    QTest::addColumn<bool>("sameField");
    QTest::addColumn<QString>("stored");
    // The first window stores the waybill column P; the second the extra fare column Q, or the waybill column
    // R.
    QTest::newRow("different fields: both kept") << false << u"P|Q"_s;
    QTest::newRow("same field: the second refused") << true << u"P|"_s;
}

void tst_TfLE1118::twoWindowsOnTheOptions()
{
    QFETCH(bool, sameField);
    QFETCH(QString, stored);
    // Both columns start empty, so the letters found at the end can come from nothing but the two
    // windows.
    QVERIFY(TestDatabase::exec(
        u"UPDATE J117 SET TYPE01 = '', TYPE06 = '' WHERE CUSCDE = 'PX00001' AND CUSSLN = 1"_s));
    TfLE1118 *a = openOn(u"PX00001"_s, 1);
    TfLE1118 *b = openOn(u"PX00001"_s, 1);
    QVERIFY(a && b && a != b);
    const QString before = header(u"PX00001"_s, 1, u"TYPE02, TYPE03, TYPE04, TYPE05, TYPE07, GUUMSK"_s);
    comeForward(f, a);
    // The letter is typed into the field and not set, so the window sees an edit by the user.
    QVERIFY(focusByTab(a->SONOUT_MR));
    typeText(a->SONOUT_MR, u"P"_s);
    QTest::mouseClick(a->BitBtn4, Qt::LeftButton);
    QCOMPARE(f.messages().last().text, u"완료 하였습니다.."_s);
    QCOMPARE(header(u"PX00001"_s, 1, u"TYPE01, TYPE06"_s), u"P|"_s);

    f.messages().clear();
    QLineEdit *field = sameField ? b->SONOUT_MR : b->ADDWUN_MR;
    comeForward(f, b);
    QVERIFY(focusByTab(field));
    typeText(field, sameField ? u"R"_s : u"Q"_s);
    QTest::mouseClick(b->BitBtn4, Qt::LeftButton);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text,
             sameField ? u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s
                       : u"완료 하였습니다.."_s);
    // "P|Q" shows that the second save wrote just the column it had changed and did not put its
    // old empty waybill column over P. "P|" shows that a refused save writes nothing.
    QCOMPARE(header(u"PX00001"_s, 1, u"TYPE01, TYPE06"_s), stored);
    // The condition columns and the separator were changed in neither window and have to be the
    // same after both saves.
    QCOMPARE(header(u"PX00001"_s, 1, u"TYPE02, TYPE03, TYPE04, TYPE05, TYPE07, GUUMSK"_s), before);
}

void tst_TfLE1118::optionRefusals()
{
    TfLE1118 *s = openOn(u"PX00001"_s, 1);
    QVERIFY(s);
    const QString before = header(u"PX00001"_s, 1, u"TYPE01, TYPE06, GUUMSK"_s);
    // The two columns are compared without regard to case and outer spaces: h and H are the same
    // column, and so are "H " and "H".
    for (const auto &[waybill, fare] : {std::pair{u"h"_s, u"H"_s}, std::pair{u"H "_s, u"H"_s}}) {
        s->SONOUT_MR->setText(waybill);
        s->ADDWUN_MR->setText(fare);
        QVERIFY(clickButton(s->BitBtn4));
        QCOMPARE(f.messages().last().text, u"송장표시열과 추가운임표시열은 동일할 수 없습니다."_s);
    }
    QCOMPARE(header(u"PX00001"_s, 1, u"TYPE01, TYPE06, GUUMSK"_s), before);

    // A separator with the matched option: told, stored.
    s->ADDWUN_MR->clear();
    s->GUUMSK_MR->setText(u"/"_s);
    f.messages().clear();
    QVERIFY(clickButton(s->BitBtn4));
    // This is a notice and not a refusal: it comes first, and the last message reports the
    // finished save.
    QCOMPARE(f.messages().requests().at(0).text,
             u"품목구분자 사용시에는 상품옵션  매칭값어 적용되지 않습니다."_s);
    QCOMPARE(f.messages().last().text, u"완료 하였습니다.."_s);

    // Option line break against the separator, and a separator against it.
    s->chk_itmopt->setChecked(true);
    QCOMPARE(f.messages().last().text, u"옵션개행 기능을 사용시에는 품목구분자를 등록  할 수 없습니다."_s);
    QCOMPARE(header(u"PX00001"_s, 1, u"JNGBOK"_s), u"N"_s);
    s->chk_itmopt->setChecked(false);
    // Emptying the field is enough to allow the line break, although "/" is still stored in J117:
    // the rule looks at the field on the screen. That is also why the stored separator is found
    // unchanged further down.
    s->GUUMSK_MR->clear();
    s->chk_itmopt->setChecked(true);
    QCOMPARE(header(u"PX00001"_s, 1, u"JNGBOK"_s), u"Y"_s);
    s->GUUMSK_MR->setText(u"/"_s);
    QVERIFY(clickButton(s->BitBtn4));
    QCOMPARE(f.messages().last().text, u"품목구분자 사용시에는 옵션개행 기능을 사용 할 수 없습니다."_s);
    QCOMPARE(header(u"PX00001"_s, 1, u"GUUMSK"_s), u"/"_s); // the earlier save, untouched

    // A dropped option under a separator asks first; No keeps the field unmatched.
    s->chk_itmopt->setChecked(false);
    QCOMPARE(header(u"PX00001"_s, 1, u"JNGBOK"_s), u"N"_s);
    f.messages().answer(dlgNo);
    // The line break is switched off before this, so the question comes from the separator alone.
    // Title row 9 is column I, and after No no row for 23-2 may exist.
    drop(s, 9, u"상품옵션2"_s);
    QCOMPARE(f.messages().last().text, u" 품목구분자 등록시에는 상품옵션2 매칭이 불가합니다.   "_s);
    QCOMPARE(q(u"SELECT COUNT(*) FROM J118 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND MATCDE = '23-2'"_s),
             u"0"_s);
}

void tst_TfLE1118::horizontalListing()
{
    // Product I lies left of the match O: refused, the box cleared again.
    TfLE1118 *s = openOn(u"PX00001"_s, 1);
    QVERIFY(s);
    s->chk_itmList->setChecked(true);
    QCOMPARE(f.messages().last().text,
             u" 가로나열방식을 사용할때 상품칼럼의 위치는  매칭된 다른 칼럼보다  아래여야 합니다. ."_s);
    QVERIFY(!s->chk_itmList->isChecked());
    // The box is cleared by the screen itself, and the refusal leaves PGAROO empty, so screen and
    // table agree.
    QCOMPARE(header(u"PX00001"_s, 1, u"PGAROO"_s), QString());

    // With the product rightmost: stored, "$" for the customer, the option matches gone.
    QVERIFY(TestDatabase::exec(u"DELETE FROM J118 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND MATCDE IN "
                               u"('25-1', '17-1', '18-1', '20-1')"_s));
    QVERIFY(TestDatabase::exec(
        u"UPDATE J118 SET EXLCDE = 'O' WHERE CUSCDE = 'PX00001' AND CUSSLN = 1 AND MATCDE = '22-1'"_s));
    QVERIFY(pressCommand(s, FindB));
    f.messages().clear();
    s->chk_itmList->setChecked(true);
    QCOMPARE(f.messages().last().text, u"가능한 묶음 갯수는 101 까지 입니다."_s);
    QCOMPARE(header(u"PX00001"_s, 1, u"PGAROO"_s), u"Y"_s);
    // The "$" goes into the customer's options in L004, not into the layout header, so it concerns
    // the customer as a whole. The separator field on the screen shows it at once.
    QCOMPARE(q(u"SELECT GUUMSK FROM L004 WHERE CUSCDE = 'PX00001'"_s), u"$"_s);
    QCOMPARE(q(u"SELECT COUNT(*) FROM J118 WHERE CUSCDE = 'PX00001' AND MATCDE IN ('23-1', '23-2')"_s),
             u"0"_s);
    QCOMPARE(gridCell(s->grd1, u"EXLCDE"_s, s->wf_find_grd1name(u"상품옵션"_s)), QString());
    QCOMPARE(s->GUUMSK_MR->text(), u"$"_s);
    // Option line break is refused beside it.
    s->chk_itmopt->setChecked(true);
    QCOMPARE(f.messages().last().text, u"옵션개행 기능을 사용시에는 품목구분자를 등록  할 수 없습니다."_s);

    // Loading a layout without it stores '' again; a customer without options still gets 'Y'.
    s->CUSSLN_SA->setText(u"2"_s);
    s->CUSSLNDSC_SA->setText(u"자사몰"_s);
    // Loading a layout clears the box when PGAROO is not set, and the change of the box writes the
    // empty value back. This must not turn into a "Y" for layout 2.
    QVERIFY(pressCommand(s, FindB));
    QVERIFY(!s->chk_itmList->isChecked());
    QCOMPARE(header(u"PX00001"_s, 2, u"PGAROO"_s), QString());
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES ('PX00004', 7, '기본', "
                           u"'C-031')"_s));
    s->CUSCDE_SA->setText(u"PX00004"_s);
    s->CUSSLN_SA->setText(u"7"_s);
    s->CUSSLNDSC_SA->setText(u"기본"_s);
    QVERIFY(pressCommand(s, FindB));
    // Line break and separator are both cleared first, so that neither can get in the way of the
    // tick that follows.
    s->chk_itmopt->setChecked(false);
    s->GUUMSK_MR->clear();
    s->chk_itmList->setChecked(true);
    QCOMPARE(header(u"PX00004"_s, 7, u"PGAROO"_s), u"Y"_s);
    // The separator is written to an options row that exists. For a customer without one none is
    // created, while the layout's own PGAROO is still stored.
    QCOMPARE(q(u"SELECT COUNT(*) FROM L004 WHERE CUSCDE = 'PX00004'"_s), u"0"_s);
}

// The plain list edits the headers in J117 alone. It numbers after the highest type and leaves
// matches and titles untouched, which is where the left rows of newNumbersPassOverLeftRows() come
// from.
void tst_TfLE1118::typeScreen()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES ('PX00001', 900, "
                               u"'오픈마켓', 'C-031')"_s));
    auto *s = f.open<TfLE1117>();
    QCOMPARE(s->windowTitle().section(u'-', 0, 0), u"엑셀레이아웃타입등록"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(f.messages().last().text, u"거래처 코드를 입력하여 주세요."_s);
    s->CUSCDE_SA->setText(u"PX00001"_s);
    QVERIFY(pressCommand(s, FindB));
    // Layouts 1 and 2 of the demo data and the 900 inserted above.
    QCOMPARE(s->grd->RecordCount(), 3);

    // A new type after 900, named as typed.
    s->grd->setFocus();
    QVERIFY(pressCommand(s, NewB));
    typeInCell(s->grd, u"이벤트몰"_s);
    pressKey(Qt::Key_F4);
    // The catalogue after the bar is empty: a type made here gets just a number and a name, while
    // the dialog of the layout screen also stores the catalogue.
    QCOMPARE(header(u"PX00001"_s, 901, u"LAYNME, JOBTAB"_s), u"이벤트몰|"_s);
    QCOMPARE(s->grd->RecordCount(), 4);

    // A name is required. The save left the cursor on the entry row, where 신규 is not offered.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    // The save leaves the grid in insert mode, where New cannot be pressed. Cancelling returns to
    // the list and makes the command available again.
    QVERIFY(pressCommand(s, CancelB));
    QVERIFY(pressCommand(s, NewB));
    // Filling the remark alone makes the entry row worth saving but leaves the name empty, so the
    // save is refused for the name and the number of types stays at 4.
    s->grd->goCell(s->grd->FindCi(u"REMARK"_s), s->grd->CurrentDataRow());
    typeInCell(s->grd, u"비고만"_s);
    pressKey(Qt::Key_F4);
    QVERIFY(f.messages().last().text.contains(u"타입명"_s));
    QCOMPARE(q(u"SELECT COUNT(*) FROM J117 WHERE CUSCDE = 'PX00001'"_s), u"4"_s);
    QVERIFY(pressCommand(s, CancelB));

    // Deleting a type keeps its matches and title row.
    s->grd->goCell(s->grd->FindCi(u"LAYNME"_s), 1);
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(s, DeleteB));
    QCOMPARE(q(u"SELECT COUNT(*) FROM J117 WHERE CUSCDE = 'PX00001' AND CUSSLN = 1"_s), u"0"_s);
    QVERIFY(!matches(u"PX00001"_s, 1).isEmpty());
    QVERIFY(!titleRow(u"PX00001"_s, 1).isEmpty());
}

QTEST_MAIN(tst_TfLE1118)
#include "tst_tfle1118.moc"
