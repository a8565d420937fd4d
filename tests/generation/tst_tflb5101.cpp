// The generation screen on the test database: what staff and customer users
// see, the customer change, the remembered options, the result grid's columns
// from a stored layout, and the tools on the grid's rows.

#include "addrcheck/adrilobinding.h"
#include "framework/inputbox.h"
#include "framework/popups/tfpopdefault_xe.h"
#include "framework/session.h"
#include "generation/addressservices.h"
#include "generation/resultgridlayout.h"
#include "generation/tflb5101.h"
#include "generation/zipsearch.h"
#include "platform/helptopics.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/tregistry.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/generation/demoaddressconfig.h"
#include "tests/generation/orderfileload.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The screen takes its user from these globals, so they must be set before it is opened. The
// customer values are cleared because an earlier asCustomer() would otherwise still show through.
// Department 103 is the one that brings up the order-sheet views.
void asStaff(const QString &department = u"104"_s)
{
    gUserClass = u"사원"_s;
    gCustomerSelect = u"N"_s;
    gDPTCDE = department;
    gCUSCDE.clear();
    gCUSNME.clear();
    gTAKCDE.clear();
    gLVLCDE.clear();
}

// The counterpart of asStaff(): the same globals, with the department cleared and the customer
// filled in. The name is taken as given and need not match the database.
void asCustomer(const QString &code, const QString &name, const QString &courier)
{
    gUserClass = u"거래처"_s;
    gCustomerSelect = u"N"_s;
    gDPTCDE.clear();
    gCUSCDE = code;
    gCUSNME = name;
    gTAKCDE = courier;
    gLVLCDE.clear();
}

// A failing QVERIFY returns from this helper only; the test function goes on, though it is marked
// as failed.
void setRegistry(const QString &name, const QString &value)
{
    TRegistry reg;
    QVERIFY(reg.openKey(NorlikLogisKey));
    QVERIFY(reg.writeString(name, value));
}

// A missing key reads as an empty string, which is what a test expects when nothing has been
// remembered yet.
QString registry(const QString &name)
{
    TRegistry reg;
    return reg.openKey(NorlikLogisKey) ? reg.readString(name) : QString();
}

QStringList items(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Cell() counts columns from 1 and has the titles in row 0. GetCellOfTextArray(), gridColAttrs()
// and the layout's column() count columns from 0, so title i belongs to attribute i - 1.
QStringList titles(TktGrid *grid)
{
    QStringList out;
    for (int i = 1; i <= grid->ColCount(); ++i)
        out << grid->Cell(i, 0);
    return out;
}

// The layout rows of TX001 layout 1 in its catalogue T-031.
QList<generation::LayoutField> layoutOfTX001()
{
    // A failed read is logged and gives an empty list, which the caller notices by the number of
    // fields or by a grid without the layout's columns.
    const auto read = generation::readLayoutFields(fKDM->db, u"T-031"_s, u"TX001"_s, u"1"_s);
    if (!read)
        qWarning() << read.error();
    return read.valueOr(QList<generation::LayoutField>());
}

} // namespace

class tst_TfLB5101 : public QObject
{
    Q_OBJECT
    QTemporaryDir m_registry;
    ScreenFixture f;
    FakeHttpService m_services;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void staffSeesCustomerRowAndCommands();
    void customerUserOfThePostalCourier();
    void customerUserOfOtherCouriers_data();
    void customerUserOfOtherCouriers();
    void layoutPopupListsTheSessionCustomerOnly();
    void staffCustomerChange();
    void rememberedLayout();
    void optionsAreRemembered();
    void returnBatchAndBundlingCaption();
    void helpAndFunctionKeys();
    void failureAtShowClosesOnlyThisScreen();
    void resultGridColumnsFollowLayoutAndCourier();
    void errorRowsDeleteAndNavigation();
    void rangeDelete();
    void deletedRowLeavesTheNextAsItWas();
    void recheckOnLeavingARow();
    void zipSearchFillsTheRow();
    void boxQuantityRawLoad();
    void addressTest();
};

void tst_TfLB5101::initTestCase()
{
    // Registry values of this test only.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_registry.isValid());
    // Both formats are redirected before the fixture starts, so settings that its set-up touches
    // land in the temporary folder and not in the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_registry.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_registry.path());
    QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
    // The address services: the demo's stand-ins, through the address-check library.
    QString error;
    QVERIFY2(adrilo::Binding::bind(&error, QStringLiteral(ADRILO_FILE)), qPrintable(error));
    demoservices::serve(m_services);
    // The 1000 given here is the limit that addressTest() runs into: an answer delayed by 3000 is
    // reported there as none within one second.
    demoaddressconfig::pointAt(m_registry.filePath(u"adrilo.ini"_s), m_services, 1000);

    const QStringList rows = {
        u"INSERT INTO L003 (CUSCDE, CUSNME, TAKCDE, GYEGBN, GEARAE) VALUES "
        u"('TX001', '테스트상사', '04', '', ''), ('TX002', '우정상회', '02', '2', ''), "
        u"('TX003', '씨제이몰', '03', '', ''), ('TX004', '다른상사', '04', '', '')"_s,
        u"INSERT INTO L004 (CUSCDE, MULTII, FNTTY2, MUKGBN, MUKFIL, BANGBN) VALUES "
        u"('TX001', '1', '2', 'Y', '3', 'Y'), ('TX002', '0', '1', '', '', 'Y'), "
        u"('TX004', '0', '2', '', '1', '')"_s,
        u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES "
        u"('TX001', 1, '기본양식', 'T-031'), ('TX001', 2, '쇼핑몰양식', 'T-031'), "
        u"('TX002', 1, '우체국양식', 'T-031'), ('TX004', 7, '다른양식', 'T-031')"_s,
        u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, TONJAE, REMARK) VALUES "
        u"('T-031', '01-1', '수화인명', 'Y', 'MEMNME'), ('T-031', '02-1', '수화인우편번호', 'Y', 'OWNZIP'), "
        u"('T-031', '03-1', '수화인주소1', 'Y', 'OWNAD1'), ('T-031', '03-2', '수화인주소2', 'Y', 'OWNAD2'), "
        u"('T-031', '04-1', '수화인전화번호', 'Y', 'OWNTEL'), ('T-031', '17-1', '송화인우편번호', 'Y', "
        u"'SNDZIP'), "
        u"('T-031', '18-1', '송화인주소1', 'Y', 'SNDAD1'), ('T-031', '22-1', '상품명', 'Y', 'ITMLST'), "
        u"('T-031', '24-1', '상품수량', 'Y', 'ORDQTY')"_s,
        u"INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES "
        u"('TX001', 1, '01-1', 'A', '받는분', ''), ('TX001', 1, '02-1', 'B', '우편번호', ''), "
        u"('TX001', 1, '03-1', 'C', '주소', ''), ('TX001', 1, '03-2', 'D', '상세주소', ''), "
        u"('TX001', 1, '04-1', 'E', '전화', '-'), ('TX001', 1, '17-1', 'F', '보내는분우편번호', ''), "
        u"('TX001', 1, '18-1', 'G', '보내는분주소', ''), ('TX001', 1, '22-1', 'H', '상품', ''), "
        u"('TX001', 1, '24-1', 'I', '수량', '')"_s,
        u"INSERT INTO L008 (CUSCDE, SNDCDE, SNDNME) VALUES ('TX001', 'A1', '테스트 물류센터')"_s,
    };
    for (const QString &sql : rows)
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
}

// Runs before each test and each data row. The key is deleted so that options remembered by one
// test do not reach the next. A test that needs remembered values writes them before it opens the
// screen.
void tst_TfLB5101::init()
{
    TRegistry reg;
    reg.deleteKey(NorlikLogisKey);
    asStaff();
}

void tst_TfLB5101::cleanup()
{
    f.closeScreens();
    framework::setInputBoxAnswerer({});
    generation::setZipSearchOpener({});
    generation::resetAddressServices();
}

// The baseline for a staff user with an empty registry. The other tests check what a customer
// user, a chosen customer or a remembered value changes against it.
void tst_TfLB5101::staffSeesCustomerRowAndCommands()
{
    // As the menu opens it: by program id, through the registry.
    auto *s = f.open<TfLB5101>(u"LB5101"_s);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), u"배송정보생성-[LB5101]"_s);
    QCOMPARE(s->CA->VisibleButtons(), (TButtonSet{Nick1B, Nick2B, Nick3B, HelpB}));
    QCOMPARE(s->CA->button(Nick1B)->text(), u"엑셀불러오기"_s);
    QCOMPARE(s->CA->button(Nick2B)->text(), u"택배정보생성"_s);
    QCOMPARE(s->CA->button(Nick3B)->text(), u"배송불가일괄삭제"_s);
    QVERIFY(s->CUSCDE_SA->isVisible());
    QVERIFY(s->kcPanel1->isVisible());
    QCOMPARE(QApplication::focusWidget(), s->CUSCDE_SA);
    QVERIFY(s->SNDCDE_SA->isVisible());
    QVERIFY(!s->SNDCDE_SA->isEnabled()); // "기본" is ticked
    QVERIFY(s->gbox1->isVisible());
    QVERIFY(s->pikgbn->isVisible());
    QVERIFY(s->pikgbnOut->isChecked());
    QVERIFY(!s->mukgbn_chk->isVisible());
    QVERIFY(s->juso_chk2->isChecked());
    QVERIFY(!s->lastlay_chk->isChecked());
    // The expected day comes from fKDM, the same source of time the test database offers, and not
    // from the local clock.
    QCOMPARE(s->ADDDAT_SA->valueText(), fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    QVERIFY(!s->ADDDAT_SA->isEnabled());
    QCOMPARE(s->lbladmchh->text(), QString());
    QCOMPARE(s->cjaddr_sa->text(), u"30259201"_s);
    // The order-sheet views are for the IT department only.
    QVERIFY(!s->grd2view->isVisible());
    QVERIFY(!s->grd3view->isVisible());
    QVERIFY(s->grdview->isVisible());
    QCOMPARE(items(s->cxcombo1),
             (QStringList{u"없음"_s, u"2kg"_s, u"5kg"_s, u"10kg"_s, u"20kg"_s, u"30kg"_s}));
    // Index 0 is 없음, so the default 1 is the first real entry, 2kg. The volume list starts in the
    // same way at 60cm.
    QCOMPARE(s->cxcombo1->currentIndex(), 1);
    QCOMPARE(s->cxcombo2->currentText(), u"60cm"_s);
    QVERIFY(s->cxcombo1->isEnabled());
    QVERIFY(!s->state.gOneLayout); // staff have no customer at show
    QCOMPARE(f.messages().count(), 0);
    // Writing a registry value on show would be the screen's own change.
    QCOMPARE(registry(u"Post_Weight"_s), QString());

    f.closeScreens();
    // The department is read when the screen opens, so the first screen is closed and a new one is
    // opened after the change.
    asStaff(u"103"_s);
    s = f.open<TfLB5101>();
    QVERIFY(s->grd2view->isVisible());
    QVERIFY(s->grd3view->isVisible());
}

void tst_TfLB5101::customerUserOfThePostalCourier()
{
    // Written before the screen opens, because the remembered layout is looked up while it is
    // being shown.
    setRegistry(u"lastlay_chk"_s, u"Y"_s);
    setRegistry(u"lastlay"_s, u"1"_s);
    asCustomer(u"TX002"_s, u"우정상회"_s, u"02"_s);
    auto *s = f.open<TfLB5101>(u"LB5101"_s);
    QVERIFY(s);
    QCOMPARE(f.messages().count(), 0);
    QVERIFY(!s->CUSCDE_SA->isVisible());
    QVERIFY(!s->kcPanel1->isVisible());
    QCOMPARE(s->CUSCDE_SA->text(), u"TX002"_s);
    QCOMPARE(s->CUSNME_SA->text(), u"우정상회"_s);
    QVERIFY(s->juso_chk2->isVisible());
    QVERIFY(s->gbox1->isVisible());
    QVERIFY(s->post_dochk->isVisible());
    QVERIFY(s->pikgbn->isVisible());      // BANGBN 'Y'
    QVERIFY(!s->SNDCDE_SA->isVisible());  // MULTII '0'
    QVERIFY(!s->mukgbn_chk->isVisible()); // FNTTY2 '1'
    // The customer's own weight class, fixed; the volume stays free.
    QCOMPARE(s->cxcombo1->currentIndex(), 2);
    QVERIFY(!s->cxcombo1->isEnabled());
    QCOMPARE(s->cxcombo2->currentIndex(), 1);
    QVERIFY(s->cxcombo2->isEnabled());
    // The only layout, which is also the remembered one.
    QCOMPARE(s->CUSSLN_SA->text(), u"1"_s);
    QCOMPARE(s->CUSSLNDSC_SA->text(), u"우체국양식"_s);
    // TX002 has a single layout, so it is filled in at once and the flag is set. With TX001's two
    // layouts the field stays empty.
    QVERIFY(s->state.gOneLayout);
    QCOMPARE(QApplication::focusWidget(), s->CUSSLN_SA);
}

// The expected flags follow the L004 rows: senders need MULTII 1, bundling FNTTY2 2 and the kind
// of batch BANGBN Y. zipRefine goes by the courier instead, true for 04 and false for 03.
void tst_TfLB5101::customerUserOfOtherCouriers_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("courier");
    QTest::addColumn<bool>("zipRefine");
    QTest::addColumn<bool>("senders");
    QTest::addColumn<bool>("bundling");
    QTest::addColumn<bool>("kind");
    QTest::newRow("Hanjin with senders and bundling")
        << u"TX001"_s << u"04"_s << true << true << true << true;
    // TX003 has no L004 row, which has to count as everything switched off and not as an error.
    QTest::newRow("CJ without options") << u"TX003"_s << u"03"_s << false << false << false << false;
    QTest::newRow("Hanjin, bundling offered") << u"TX004"_s << u"04"_s << true << false << true << false;
    // This customer comes with the demo data that the fixture loads, not from the rows inserted in
    // initTestCase().
    QTest::newRow("demo customer 한빛상사") << u"PX00001"_s << u"03"_s << false << true << true << false;
}

// The customer name is the same for all rows because no check depends on it. The sender field and
// its panel have to appear and disappear together.
void tst_TfLB5101::customerUserOfOtherCouriers()
{
    QFETCH(QString, customer);
    QFETCH(QString, courier);
    QFETCH(bool, zipRefine);
    QFETCH(bool, senders);
    QFETCH(bool, bundling);
    QFETCH(bool, kind);
    asCustomer(customer, u"고객"_s, courier);
    auto *s = f.open<TfLB5101>();
    QCOMPARE(f.messages().count(), 0);
    QVERIFY(!s->CUSCDE_SA->isVisible());
    QCOMPARE(s->juso_chk2->isVisible(), zipRefine);
    QCOMPARE(s->SNDCDE_SA->isVisible(), senders);
    QCOMPARE(s->kcPanel8->isVisible(), senders);
    QCOMPARE(s->mukgbn_chk->isVisible(), bundling);
    QCOMPARE(s->pikgbn->isVisible(), kind);
    // The last three checks hold for every data row: the group box and the error-handling box
    // belong to courier 02, and no fixed weight class applies.
    QVERIFY(!s->gbox1->isVisible());
    QVERIFY(!s->post_dochk->isVisible());
    QVERIFY(s->cxcombo1->isEnabled());
}

// A customer user must see no layout but their own, neither in the popup nor by typing a number
// that another customer has.
void tst_TfLB5101::layoutPopupListsTheSessionCustomerOnly()
{
    asCustomer(u"TX001"_s, u"테스트상사"_s, u"04"_s);
    auto *s = f.open<TfLB5101>();
    QCOMPARE(s->CUSSLN_SA->text(), QString()); // two layouts: none chosen
    QStringList shown;
    // The handler is set before F1 is pressed, since it has to be waiting when the popup opens. It
    // collects the names and leaves the comparison to the test, because a failing check in a
    // lambda would only leave the lambda.
    f.popups().next([&](QWidget *w) {
        auto *p = qobject_cast<TfPopDefault_xe *>(w);
        QVERIFY(p);
        for (int r = 0; r < p->resultCount(); ++r)
            shown << p->grd->GetCellOfTextArray(2, r).toString();
    });
    s->CUSSLN_SA->setFocus();
    QTest::keyClick(s->CUSSLN_SA, Qt::Key_F1);
    QCOMPARE(f.popups().opened(), 1);
    QCOMPARE(shown, (QStringList{u"기본양식"_s, u"쇼핑몰양식"_s}));

    // Another customer's layout number is no layout here.
    s->CUSSLN_SA->setFocus();
    QTest::keyClicks(s->CUSSLN_SA, u"7"_s);
    // Leaving the field is what triggers the look-up. Layout 7 exists, but for TX004, so the field
    // is emptied.
    focusByTab(s->CheckBox1);
    QCOMPARE(s->CUSSLN_SA->text(), QString());
}

void tst_TfLB5101::staffCustomerChange()
{
    auto *s = f.open<TfLB5101>();
    // Leaving the customer empty keeps the focus there.
    focusByTab(s->CUSSLN_SA);
    QCOMPARE(f.messages().last().text, u"거래처 코드를 입력하여 주세요."_s);
    QCOMPARE(f.messages().last().caption, s->windowTitle());
    QCOMPARE(QApplication::focusWidget(), s->CUSCDE_SA);

    typeText(s->CUSCDE_SA, u"TX001"_s);
    QVERIFY(focusByTab(s->CUSSLN_SA));
    QCOMPARE(s->CUSNME_SA->text(), u"테스트상사"_s);
    QVERIFY(s->SNDCDE_SA->isVisible());
    QVERIFY(s->mukgbn_chk->isVisible());
    // TX001 has MUKGBN Y, which ticks the box, and MUKFIL 3, which gives the name and address key
    // shown in the caption below.
    QVERIFY(s->mukgbn_chk->isChecked());
    QCOMPARE(s->mukgbn_chk->text(), u"묶음여부(체크시 합포:수취인이름+수취인주소)"_s);
    QVERIFY(s->options().bundling);
    // The customer change leaves the kind of batch alone.
    QVERIFY(s->pikgbn->isVisible());

    // The sender code only when "기본" is cleared.
    s->CheckBox1->click();
    QVERIFY(s->SNDCDE_SA->isEnabled());
    s->SNDCDE_SA->setText(u"A1"_s);
    // Ticking the box again disables the sender field and also clears it, so a code typed earlier
    // cannot go into a later generation unseen.
    s->CheckBox1->click();
    QVERIFY(!s->SNDCDE_SA->isEnabled());
    QCOMPARE(s->SNDCDE_SA->text(), QString());

    s->CUSCDE_SA->setFocus();
    // The old code is selected so that typing replaces it; otherwise TX003 would be added to
    // TX001.
    s->CUSCDE_SA->selectAll();
    typeText(s->CUSCDE_SA, u"TX003"_s);
    QVERIFY(focusByTab(s->CUSSLN_SA));
    QCOMPARE(s->CUSNME_SA->text(), u"씨제이몰"_s);
    QVERIFY(!s->SNDCDE_SA->isVisible()); // no options row
    QVERIFY(!s->mukgbn_chk->isVisible());
    // Hiding the box is not enough: the tick taken over from TX001 must not survive in the options
    // of a customer without bundling.
    QVERIFY(!s->options().bundling);
}

// The remembered number is applied to whichever customer is chosen, provided that customer has a
// layout with it. TX001 has layouts 1 and 2, TX002 has 1 only.
void tst_TfLB5101::rememberedLayout()
{
    setRegistry(u"lastlay_chk"_s, u"Y"_s);
    setRegistry(u"lastlay"_s, u"2"_s);
    auto *s = f.open<TfLB5101>();
    QVERIFY(s->lastlay_chk->isChecked());
    typeText(s->CUSCDE_SA, u"TX001"_s);
    QVERIFY(focusByTab(s->CUSSLN_SA));
    QCOMPARE(s->CUSSLN_SA->text(), u"2"_s);
    QCOMPARE(s->CUSSLNDSC_SA->text(), u"쇼핑몰양식"_s);

    // A customer without layout 2 leaves the layout fields as they are.
    s->CUSCDE_SA->setFocus();
    s->CUSCDE_SA->selectAll();
    typeText(s->CUSCDE_SA, u"TX002"_s);
    QVERIFY(focusByTab(s->CUSSLN_SA));
    // Number and description stay as a pair. Clearing one of them would leave the screen showing a
    // layout that does not exist.
    QCOMPARE(s->CUSSLN_SA->text(), u"2"_s);
    QCOMPARE(s->CUSSLNDSC_SA->text(), u"쇼핑몰양식"_s);
}

// Goes through the options in three steps: each change is written to the registry at once, a
// second screen reads the values back, and a third one meets values it cannot use.
void tst_TfLB5101::optionsAreRemembered()
{
    auto *s = f.open<TfLB5101>();
    s->juso_chk2->click();
    QCOMPARE(f.messages().last().text, u"우편번호 정제 로직을 이용하지 않습니다. "_s);
    QCOMPARE(registry(u"jusochk2"_s), u"N"_s);
    QVERIFY(!s->options().zipRefine);
    s->juso_chk2->click();
    QCOMPARE(f.messages().last().text, u"주문서를 불러오기 전에 체크해 주세요."_s);
    QCOMPARE(registry(u"jusochk2"_s), u"Y"_s);

    // The count is taken first because ticking this box is silent while clearing it brings a
    // notice.
    const int before = f.messages().count();
    s->post_dochk->click(); // ticked: no notice
    QCOMPARE(f.messages().count(), before);
    QCOMPARE(registry(u"post_dochk"_s), u"Y"_s);
    s->post_dochk->click();
    QCOMPARE(f.messages().last().text, u"에러처리를 하지 않습니다. "_s);
    QCOMPARE(registry(u"post_dochk"_s), u"N"_s);

    // Leaves the boxes in the opposite state to a fresh screen: zip refining cleared, error
    // handling and address history ticked. A second screen that ignored the registry would show
    // the difference.
    s->juso_chk2->click(); // cleared again for the next show
    s->post_dochk->click();
    s->juso_chk->click(); // the address-history box: remembered without a notice
    QCOMPARE(registry(u"jusochk"_s), u"Y"_s);
    s->cxcombo1->setCurrentIndex(2);
    // A list choice is stored as its index, a colon and its text, so 5kg at index 2 becomes 2:5kg.
    QCOMPARE(registry(u"post_Weight"_s), u"2:5kg"_s);
    s->cxcombo2->setCurrentIndex(0);
    QCOMPARE(registry(u"Post_Bupi"_s), u"0:없음"_s);
    const generation::OptionValues o = s->options();
    QCOMPARE(o.weightName, u"5kg"_s);
    QCOMPARE(o.weightCode, u"02"_s);
    // The entry 없음 has an empty code, while 5kg gives 02.
    QCOMPARE(o.volumeCode, QString());

    f.closeScreens();
    s = f.open<TfLB5101>();
    QVERIFY(!s->juso_chk2->isChecked());
    QVERIFY(s->post_dochk->isChecked());
    QVERIFY(s->juso_chk->isChecked());
    QCOMPARE(s->cxcombo1->currentIndex(), 2);
    QCOMPARE(s->cxcombo2->currentIndex(), 0);

    // A remembered choice the list no longer has, or no number at all: the first code.
    f.closeScreens();
    // Index 9 is past the end of a list of six, and the question mark is no number. Both fall back
    // to index 1.
    setRegistry(u"post_Weight"_s, u"9:99kg"_s);
    // The screen has just restored index 0 from the value read above as Post_Bupi. It has to meet
    // this new value under post_Bupi, so the test relies on value names being matched without
    // regard to case.
    setRegistry(u"post_Bupi"_s, u"?:60cm"_s);
    TRegistry reg;
    QVERIFY(reg.openKey(NorlikLogisKey));
    // A missing value means ticked, not cleared, so the box comes back on although it was saved as
    // N before.
    QVERIFY(reg.deleteValue(u"jusochk2"_s));
    s = f.open<TfLB5101>();
    QVERIFY(s->juso_chk2->isChecked());
    QCOMPARE(s->cxcombo1->currentIndex(), 1);
    QCOMPARE(s->cxcombo2->currentIndex(), 1);
    QCOMPARE(f.messages().count(), 0);
}

void tst_TfLB5101::returnBatchAndBundlingCaption()
{
    auto *s = f.open<TfLB5101>();
    s->pikgbnReturn->click();
    QCOMPARE(f.messages().count(), 1);
    // Two carriage returns make three lines of text.
    QCOMPARE(f.messages().last().text.split(u'\r').size(), 3);
    QVERIFY(f.messages().last().text.startsWith(u" 반품일괄등록을 합니다."_s));
    QVERIFY(s->options().returnBatch);
    // Clicking a radio button that is already chosen does not change it, so the warning must not
    // come a second time. Going back to the outgoing batch is silent as well.
    s->pikgbnReturn->click(); // no change: no notice
    QCOMPARE(f.messages().count(), 1);
    s->pikgbnOut->click();
    QCOMPARE(f.messages().count(), 1);
    QVERIFY(!s->options().returnBatch);

    typeText(s->CUSCDE_SA, u"TX001"_s);
    QVERIFY(focusByTab(s->CUSSLN_SA));
    const QString keyed = u"묶음여부(체크시 합포:수취인이름+수취인주소)"_s;
    QCOMPARE(s->mukgbn_chk->text(), keyed);
    s->mukgbn_chk->click();
    // With the box cleared the caption drops the key and keeps the first part; ticking it brings
    // the key back.
    QCOMPARE(s->mukgbn_chk->text(), u"묶음여부(체크시 합포)"_s);
    s->mukgbn_chk->click();
    QCOMPARE(s->mukgbn_chk->text(), keyed);
    // A wrong text is put in by hand so that its replacement can be seen. Without this the caption
    // would look the same whether or not the next click renewed it.
    s->mukgbn_chk->setText(u"x"_s);
    s->boxdunchk->click(); // renews the caption from the key
    QCOMPARE(s->mukgbn_chk->text(), keyed);
    QVERIFY(s->options().boxPerQuantity);
}

void tst_TfLB5101::helpAndFunctionKeys()
{
    platform::InstallationConfig::instance().setValue(u"Help/ServerUrl"_s, u"http://help.parvex.test"_s);
    QList<QUrl> opened;
    // The opener is shared by the program and the lambda refers to the local list, so the previous
    // one is kept and put back at the end.
    const platform::HelpUrlOpener previous = platform::setHelpUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    auto *s = f.open<TfLB5101>();
    QTest::keyClick(s->CUSCDE_SA, Qt::Key_F10);
    QCOMPARE(opened, (QList<QUrl>{QUrl(u"http://help.parvex.test/mnl/juso_error.html"_s)}));
    // F6 and F7 run nothing here; the commands are on their buttons.
    const int before = f.messages().count();
    // Both keys go to a focused field with no customer in it. An unchanged message count shows
    // that neither command started, as no complaint about missing input appeared.
    QTest::keyClick(s->CUSCDE_SA, Qt::Key_F6);
    QTest::keyClick(s->CUSCDE_SA, Qt::Key_F7);
    QCOMPARE(f.messages().count(), before);
    platform::setHelpUrlOpener(previous);
}

void tst_TfLB5101::failureAtShowClosesOnlyThisScreen()
{
    // A first screen is opened as staff before anything fails. It is the one that has to survive,
    // which kept records.
    auto *other = f.open<TfLB5101>();
    QPointer<TfLB5101> kept(other);
    asCustomer(u"TX001"_s, u"테스트상사"_s, u"04"_s);
    // Taking the table away makes the reading of TX001's options fail while the new screen is
    // being shown. The session is a customer user here because staff have no customer at that
    // moment.
    QVERIFY(TestDatabase::exec(u"RENAME TABLE L004 TO L004_AWAY"_s));
    QPointer<TfLB5101> s(new TfLB5101());
    f.mainForm()->openScreen(s);
    // Put back before the first check on the outcome: a failing check returns at once, and every
    // later test would then miss L004.
    QVERIFY(TestDatabase::exec(u"RENAME TABLE L004_AWAY TO L004"_s));
    QCOMPARE(f.messages().last().text,
             u" DB 접속 오류 입니다. 다시 로그인 해주세요. 로그인 이후 같은 문제가 반복되면 노를릭 "
             u"담당자에게 말씀해 주세요."_s);
    // The screen may be destroyed only once events are processed, so the check keeps trying.
    // QPointer turns null by itself when its object is deleted.
    QTRY_VERIFY(s.isNull());
    QVERIFY(!kept.isNull());
}

// The columns are two fixed ones, the nine layout fields and the bundling keyword, 12 in all.
// Courier 03 adds two surcharge columns before the keyword, which makes 14.
void tst_TfLB5101::resultGridColumnsFollowLayoutAndCourier()
{
    auto *s = f.open<TfLB5101>();
    const QList<generation::LayoutField> fields = layoutOfTX001();
    QCOMPARE(fields.size(), 9);
    s->wf_grd_column_create(s->grdview, 0, fields, u"04"_s);
    QCOMPARE(s->grdview->ColCount(), 12);
    QCOMPARE(titles(s->grdview),
             (QStringList{u"행번"_s, u"에러내용"_s, u"수화인명"_s, u"수화인우편번호"_s, u"수화인주소1"_s,
                          u"수화인주소2"_s, u"수화인전화번호"_s, u"송화인우편번호"_s, u"송화인주소1"_s,
                          u"상품명"_s, u"상품수량"_s, u"묶음키워드"_s}));
    QCOMPARE(s->grdview->columnWidth(4), 350);
    // Attribute 3 is the receiver's zip, mapped to sheet column B in the layout. Its popup input
    // type is what offers the zip search in the cell.
    QCOMPARE(s->grdview->gridColAttrs().itemAt(3)->FieldName, u"COLUMNB"_s);
    QCOMPARE(s->grdview->gridColAttrs().itemAt(3)->InputType, itPopup);
    QVERIFY(s->grdview->gridColAttrs().itemAt(1)->ReadOnly);
    QVERIFY(!s->grdview->gridColAttrs().itemAt(4)->ReadOnly);
    QCOMPARE(s->gridLayout.column(u"OWNAD1"_s), 4);

    // The same grid is built a second time, so the columns of the first call must be replaced and
    // not added to.
    s->wf_grd_column_create(s->grdview, 0, fields, u"03"_s);
    QCOMPARE(s->grdview->ColCount(), 14);
    const QStringList withSurcharges = titles(s->grdview);
    QCOMPARE(withSurcharges.mid(11), (QStringList{u"도선료"_s, u"제주운임"_s, u"묶음키워드"_s}));
    QVERIFY(s->grdview->gridColAttrs().itemAt(12)->ReadOnly);
    QCOMPARE(s->grdview->columnWidth(11), TkcGridColAttr{}.Width);
}

void tst_TfLB5101::errorRowsDeleteAndNavigation()
{
    auto *s = f.open<TfLB5101>();
    s->wf_grd_column_create(s->grdview, 0, layoutOfTX001(), u"04"_s);
    // rows is a handle on the screen's data, not a snapshot: its count follows the deletions made
    // through the screen further down.
    generation::OrderRows rows = s->rows();
    rows.reset(6);
    for (int r = 0; r < 6; ++r) {
        // Row numbers are those of the order file, where row 1 holds the titles. Index 0 is
        // therefore file row 2.
        rows.setRowNumber(r, r + 2);
        rows.setValue(r, u"MEMNME"_s, u"수취인"_s + QString::number(r + 2));
    }
    rows.setErrors(1, u"배송불가지역"_s);
    rows.setErrors(3, u"우편번호 잘못 입력"_s);
    rows.setErrors(4, u"규격코드 오류, 배송불가"_s);
    s->wf_error_count();
    // The label counts grid rows from 1, so indexes 1, 3 and 4 are shown as 2, 4, 5. It does not
    // use the file row numbers, which would be 3, 5 and 6.
    QCOMPARE(s->LblErrLine->text(), u"2, 4, 5"_s);
    QCOMPARE(s->grdview->GetCellOfTextArray(2, 0).toString(), u"수취인2"_s);

    // Next and previous error row from the focused row; none further leaves the focus.
    s->grdview->setFocus();
    // goCell() takes the column from 0 but the row from 1, and CurrentDataRow() counts rows in the
    // same way.
    s->grdview->goCell(2, 1);
    QTest::mouseClick(s->SpeedButton2, Qt::LeftButton);
    QCOMPARE(s->grdview->CurrentDataRow(), 2);
    QTest::mouseClick(s->SpeedButton2, Qt::LeftButton);
    QCOMPARE(s->grdview->CurrentDataRow(), 4);
    QTest::mouseClick(s->SpeedButton2, Qt::LeftButton);
    // The first of these two clicks reaches row 5, the last error; the second finds none further
    // and stays there.
    QTest::mouseClick(s->SpeedButton2, Qt::LeftButton);
    QCOMPARE(s->grdview->CurrentDataRow(), 5);
    QTest::mouseClick(s->SpeedButton1, Qt::LeftButton);
    QCOMPARE(s->grdview->CurrentDataRow(), 4);

    // The right button opens the row menu.
    const QRect cell = s->grdview->visualRect(s->grdview->currentIndex());
    QTest::mouseClick(s->grdview->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!s->PopupMenu1->isVisible());
    // The event is sent straight to the viewport, with the position in its own coordinates first
    // and on the screen second.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, cell.center(),
                           s->grdview->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(s->grdview->viewport(), &menu);
    QTRY_VERIFY(s->PopupMenu1->isVisible());
    QCOMPARE(s->PopupMenu1->actions().at(0)->text(), u"개별삭제"_s);
    QCOMPARE(s->PopupMenu1->actions().at(1)->text(), u"선택삭제"_s);
    s->PopupMenu1->hide();
    QWidget *main = s->window();
    // The popup menu may have taken the activation, so the test waits for the main window before
    // it clicks a command.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // Removes the rows whose error contains 배송불가, alone or after another error: indexes 1 and 4.
    // File rows 2, 4, 5 and 7 remain, and the zip error of row 5 moves up to grid row 3.
    QVERIFY(clickCommand(s, Nick3B));
    QCOMPARE(rows.count(), 4);
    QCOMPARE(s->LblErrLine->text(), u"3"_s);
    QCOMPARE(rows.rowNumber(2), 5);

    s->state.gFocusArmed = false; // as after an import: the rows keep the errors set above
    s->grdview->goCell(2, 1);
    // goCell() has just armed the re-check. It is disarmed again so that deleting the row does not
    // check the empty cells and add errors of its own.
    s->state.gFocusArmed = false;
    orderfileload::fromRowMenu(s, 0); // "개별삭제"
    QCOMPARE(rows.count(), 3);
    QCOMPARE(rows.rowNumber(0), 4);
    QCOMPARE(s->LblErrLine->text(), u"2"_s);

    // The argument is the last index to go, so 1 removes indexes 0 and 1. Of file rows 4, 5 and 7
    // only 7 is left.
    s->wf_delete_row(1); // the rows above a title row in the third file row
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.rowNumber(0), 7);
    s->state.gFocusArmed = false;
    s->grdview->goCell(2, 1);
    s->state.gFocusArmed = false;
    orderfileload::fromRowMenu(s, 0);
    QCOMPARE(rows.count(), 0);
    orderfileload::fromRowMenu(s, 0); // nothing left: nothing happens
    // The bulk command also has to cope with an empty grid and leave the error label blank.
    QVERIFY(clickCommand(s, Nick3B));
    QCOMPARE(s->LblErrLine->text(), QString());
}

void tst_TfLB5101::rangeDelete()
{
    auto *s = f.open<TfLB5101>();
    // The customer first: leaving its field empty asks for it again and again.
    QVERIFY(orderfileload::typeAndLeave(s->CUSCDE_SA, u"TX001"_s));
    s->wf_grd_column_create(s->grdview, 0, layoutOfTX001(), u"04"_s);
    generation::OrderRows rows = s->rows();
    rows.reset(6);
    for (int r = 0; r < 6; ++r)
        rows.setRowNumber(r, r + 2);
    s->grdview->setFocus();
    s->grdview->goCell(2, 1);
    // Choosing the customer may have left messages behind; the ones below must come from the range
    // input.
    f.messages().clear();
    QList<framework::InputBoxRequest> asked;
    // One answer for each of the four calls, taken in this order: a valid range, a wrong
    // separator, three parts and a letter. A fifth question would find the list empty.
    QStringList answers = {u"3,5"_s, u"4-5"_s, u"2,3,4"_s, u"a,3"_s};
    framework::setInputBoxAnswerer([&](const framework::InputBoxRequest &r) {
        asked << r;
        return answers.takeFirst();
    });
    orderfileload::fromRowMenu(s, 1); // "선택삭제"
    QCOMPARE(asked.last().caption, u"범위 설정"_s);
    QCOMPARE(asked.last().prompt, u"선택방법 - 시작행,끝행"_s);
    QCOMPARE(asked.last().value, QString());
    QCOMPARE(rows.count(), 3);
    // The range means file row numbers and includes both ends. 3,5 removes file rows 3, 4 and 5,
    // so 2, 6 and 7 remain. Counted by grid position, file row 3 would stand here instead.
    QCOMPARE(rows.rowNumber(1), 6);
    const int before = f.messages().count();
    orderfileload::fromRowMenu(s, 1); // a dash: nothing deleted, no message
    QCOMPARE(rows.count(), 3);
    QCOMPARE(f.messages().count(), before);
    orderfileload::fromRowMenu(s, 1); // "선택삭제"
    // Splitting 2,3,4 gives three parts, which is reported as a range error. a,3 has two parts and
    // fails later because one is not a number.
    QCOMPARE(f.messages().last().text, u"범위선택 오류입니다."_s);
    orderfileload::fromRowMenu(s, 1); // "선택삭제"
    QCOMPARE(f.messages().last().text, u"숫자만 입력가능합니다."_s);
    QCOMPARE(rows.count(), 3);
}

void tst_TfLB5101::deletedRowLeavesTheNextAsItWas()
{
    // The user clicks the error row and deletes it from the row menu: the row
    // that moves up keeps what it had, as the grid shows it and as it counts.
    auto *s = f.open<TfLB5101>();
    s->wf_grd_column_create(s->grdview, 0, layoutOfTX001(), u"04"_s);
    generation::OrderRows rows = s->rows();
    rows.reset(4);
    for (int r = 0; r < 4; ++r)
        rows.setRowNumber(r, r + 2);
    rows.setErrors(1, u"배송불가지역"_s);
    s->state.gFocusArmed = false; // as after an import
    s->wf_error_count();
    TktGrid *g = s->grdview;
    g->setFocus();
    // The click arms the re-check, and this time the test does not disarm it. The rows have empty
    // cells, so a re-check set off by the deletion would show up as new errors.
    clickCell(g, s->gridLayout.column(u"MEMNME"_s), 2);
    QCOMPARE(g->CurrentDataRow(), 2);
    orderfileload::fromRowMenu(s, 0); // "개별삭제"
    QCOMPARE(rows.count(), 3);
    // File row 3 is gone and file row 4 has taken index 1, without the error that stood there.
    QCOMPARE(rows.rowNumber(1), 4);
    QCOMPARE(rows.errors(1), QString());
    QCOMPARE(s->LblErrLine->text(), QString());
    const int errors = generation::ResultGridLayout::ErrorColumn;
    for (int r = 0; r < rows.count(); ++r) {
        // Compares the text on screen with the data row by row. Cell() needs both indexes raised
        // by one, while cellFill() takes them from 0.
        QCOMPARE(g->Cell(errors + 1, r + 1), rows.errors(r));
        QCOMPARE(g->cellFill(errors, r), std::optional<TColor>(0x00FFFFFF)); // a plain row
    }
}

void tst_TfLB5101::recheckOnLeavingARow()
{
    asCustomer(u"TX001"_s, u"테스트상사"_s, u"04"_s);
    auto *s = f.open<TfLB5101>();
    s->wf_grd_column_create(s->grdview, 0, layoutOfTX001(), u"04"_s);
    generation::OrderRows rows = s->rows();
    rows.reset(3);
    s->state.gFocusArmed = false; // as after an import
    // Set directly in the data, so the label does not know of it until the next count.
    rows.setErrors(2, u"우편번호 잘못 입력"_s);
    s->grdview->setFocus();
    QCOMPARE(s->CA->GetCurAreaMode(), amDG);
    s->grdview->goCell(2, 1);
    // The first change after the import only arms the re-check.
    QVERIFY(s->state.gFocusArmed);
    QCOMPARE(s->LblErrLine->text(), QString());
    // Moving to row 2 checks row 1, and the count after it also picks up the error already set on
    // row 3. Hence 1, 3.
    s->grdview->goCell(2, 2);
    // The row left behind is checked: its empty cells are errors now.
    QCOMPARE(s->LblErrLine->text(), u"1, 3"_s);
    // A row can have several errors, joined with a comma and a space in the order of the checks.
    // The text between the first and the last is left open here.
    QVERIFY(rows.errors(0).startsWith(u"수화인 주소 항목이 누락 되었습니다., 수화인주소 형식오류"_s));
    QVERIFY(rows.errors(0).endsWith(u", 수화인전화번호 에러"_s));

    // A single row has no other row to leave: Enter in its editor checks it.
    rows.reset(1);
    rows.setErrors(0, u"수화인주소 형식오류(주소의 첫글자는 한글만 등록 가능)"_s);
    s->grdview->setFocus();
    s->grdview->goCell(s->gridLayout.column(u"OWNAD1"_s), 1);
    QCOMPARE(s->LblErrLine->text(), QString());
    // Entering the cell may already have opened its editor, so edit() is called only when no line
    // edit has the focus.
    if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        s->grdview->edit(s->grdview->currentIndex());
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(editor));
    typeText(editor, u"서울"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(s->rows().value(0, u"OWNAD1"_s), u"서울"_s);
    // The address is now filled, but the row's other required cells are still empty, so row 1
    // stays in the list.
    QCOMPARE(s->LblErrLine->text(), u"1"_s);
}

void tst_TfLB5101::zipSearchFillsTheRow()
{
    asCustomer(u"TX001"_s, u"테스트상사"_s, u"04"_s);
    auto *s = f.open<TfLB5101>();
    s->wf_grd_column_create(s->grdview, 0, layoutOfTX001(), u"04"_s);
    generation::OrderRows rows = s->rows();
    rows.reset(2);
    rows.setValue(0, u"OWNAD1"_s, u"서울 강남구 테헤란로"_s);
    rows.setValue(0, u"OWNAD2"_s, u"101호"_s);
    QStringList keywords;
    generation::ZipChoice answer{u"06236"_s, u"서울특별시 강남구 테헤란로 152 (역삼동)"_s, u"3층"_s, false};
    // Captures answer by reference, so assigning a new choice further down changes what the next
    // search returns. The keyword is recorded to check what the screen searches for.
    generation::setZipSearchOpener([&](QWidget *, const QString &keyword) {
        keywords << keyword;
        return std::optional<generation::ZipChoice>(answer);
    });
    // Opens the cell's editor and triggers the button inside it, as a click would. The checks
    // return from this lambda alone, so a failure here marks the test but does not stop it. row
    // counts from 0 and is raised by one for goCell().
    const auto clickEllipsis = [&](const QString &field, int row) {
        const int col = s->gridLayout.column(field);
        s->grdview->setFocus();
        s->grdview->goCell(col, row + 1);
        if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            s->grdview->edit(s->grdview->currentIndex());
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        auto *button = editor->findChild<QAction *>(u"EllipsButton"_s);
        QVERIFY(button);
        button->trigger();
    };
    clickEllipsis(u"OWNZIP"_s, 0);
    // The keyword is the address and its detail with a space between them.
    QCOMPARE(keywords.last(), u"서울 강남구 테헤란로 101호"_s);
    QCOMPARE(rows.value(0, u"OWNZIP"_s), u"06236"_s);
    // The part in brackets is cut off and the space before it stays. The detail goes to OWNAD2,
    // where it replaces 101호.
    QCOMPARE(rows.value(0, u"OWNAD1"_s), u"서울특별시 강남구 테헤란로 152 "_s);
    QCOMPARE(rows.value(0, u"OWNAD2"_s), u"3층"_s);
    // The open zip editor shows the new zip, so leaving it keeps it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(rows.value(0, u"OWNZIP"_s), u"06236"_s);

    // A row without address text; the sender zip without a detail column; zip only.
    answer = {u"04524"_s, u"서울특별시 중구 세종대로 110"_s, u"1층"_s, false};
    // The layout has SNDAD1 but no SNDAD2, so the detail is added to the address after a space and
    // is not lost.
    clickEllipsis(u"SNDZIP"_s, 1);
    QCOMPARE(keywords.last(), QString());
    QCOMPARE(rows.value(1, u"SNDZIP"_s), u"04524"_s);
    QCOMPARE(rows.value(1, u"SNDAD1"_s), u"서울특별시 중구 세종대로 110 1층"_s);
    // With the last member true only the zip is taken over, and the empty address stays empty.
    answer = {u"48058"_s, u"부산광역시 해운대구 센텀로 1"_s, u"2층"_s, true};
    clickEllipsis(u"OWNZIP"_s, 1);
    QCOMPARE(rows.value(1, u"OWNZIP"_s), u"48058"_s);
    QCOMPARE(rows.value(1, u"OWNAD1"_s), QString());
}

void tst_TfLB5101::boxQuantityRawLoad()
{
    asStaff(u"103"_s);
    auto *s = f.open<TfLB5101>();
    const QString path = scratchFolder() + u"/boxqty.xlsx"_s;
    {
        // The writer lives in its own block, so it is gone before the screen opens the file.
        workbook::WorkbookWriter w(path);
        const int sheet = w.addSheet(u"주문"_s);
        w.writeRow(sheet, 1, {u"받는분"_s, u"수량"_s, u"메모"_s});
        w.writeText(sheet, 2, 1, u"  홍길동 "_s);
        w.writeNumber(sheet, 2, 2, 12.5);
        w.writeDate(sheet, 3, 1, QDate(2024, 3, 5));
        w.writeNumber(sheet, 3, 2, 3);
        w.writeText(sheet, 5, 1, u"빈 행 뒤"_s);
        QVERIFY(w.save());
    }
    s->wf_open_boxqty(path);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(s->state.gBookKind, u"XLSX"_s);
    // Sheet rows 1 to 3 are loaded, the title row included. Row 4 is empty and ends the reading,
    // so row 5 is left out.
    QCOMPARE(s->grd2view->RecordCount(), 3);
    QCOMPARE(titles(s->grd2view), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(s->grd2view->gridColAttrs().itemAt(0)->FieldName, u"COLUMNA"_s);
    QCOMPARE(s->grd3view->gridColAttrs().itemAt(0)->FieldName, u"COLUMMA"_s);
    // Record 0 is the title row, so record 1 is sheet row 2. Spaces around a text are removed,
    // numbers lose needless decimals and dates become year-month-day.
    QCOMPARE(s->grd2view->GetCellOfTextArray(0, 1).toString(), u"홍길동"_s);
    QCOMPARE(s->grd2view->GetCellOfTextArray(1, 1).toString(), u"12.5"_s);
    QCOMPARE(s->grd2view->GetCellOfTextArray(0, 2).toString(), u"2024-03-05"_s);
    QCOMPARE(s->grd2view->GetCellOfTextArray(1, 2).toString(), u"3"_s);
    QVERIFY(!s->Pln->isVisible());
    QVERIFY(!s->currentBook); // released after the load

    // The second row empty: one row, whatever follows.
    const QString second = scratchFolder() + u"/boxqty2.xlsx"_s;
    {
        workbook::WorkbookWriter w(second);
        const int sheet = w.addSheet(u"주문"_s);
        w.writeRow(sheet, 1, {u"받는분"_s});
        w.writeRow(sheet, 3, {u"김철수"_s});
        QVERIFY(w.save());
    }
    s->wf_open_boxqty(second);
    QCOMPARE(s->grd2view->RecordCount(), 1);

    // The name ends in xlsx but the content is plain text. The file is refused by its content, and
    // the book kind is emptied while the rows of the load before stay.
    const QString text = writeScratchFile(u"orders.xlsx"_s, "name,qty\nkim,1\n");
    s->wf_open_boxqty(text);
    QCOMPARE(f.messages().last().text, u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 "
                                       u"엑셀형식으로 저장해 주세요."_s);
    QCOMPARE(s->state.gBookKind, QString());
    QCOMPARE(s->grd2view->RecordCount(), 1); // the views keep what they held
}

void tst_TfLB5101::addressTest()
{
    platform::InstallationConfig::instance().setValue(u"AddressTest/SenderAddress"_s,
                                                      u"대전광역시 대덕구 대화로 100"_s);
    demoservices::serve(m_services);
    auto *s = f.open<TfLB5101>();
    // Clears the recorded requests before each click, so first() and the request counts below
    // belong to that one address.
    const auto test = [&](const QString &address) {
        m_services.clearRequests();
        retypeText(s->addres_sa, address);
        QTest::mouseClick(s->Button1, Qt::LeftButton);
    };
    test(u"서울특별시 강남구 테헤란로 521"_s);
    // The demo's test contract code and id (J104 W-005), the sender of the settings, box type 1.
    const auto courier = m_services.requests(demoservices::path::courier);
    QCOMPARE(courier.size(), 1);
    // The contract number is the one the screen shows in cjaddr_sa when it opens.
    for (const char *element : {"<clntNum>30259201</clntNum>", "<boxTyp>1</boxTyp>"})
        QVERIFY2(courier.first().body.contains(element), element);
    QVERIFY(
        courier.first().body.contains(u"<sndprsnAddr>대전광역시 대덕구 대화로 100</sndprsnAddr>"_s.toUtf8()));
    QVERIFY(courier.first().body.contains(u"<rcvrAddr>서울특별시 강남구 테헤란로 521</rcvrAddr>"_s.toUtf8()));
    const auto gateway = m_services.requests(demoservices::path::gateway);
    QCOMPARE(gateway.size(), 1);
    // The gateway's request is encoded in code page 949, while QJsonDocument reads UTF-8. The body
    // is decoded and encoded again before it is parsed.
    QStringDecoder cp949("windows-949");
    const QJsonObject sent =
        QJsonDocument::fromJson(QString(cp949.decode(gateway.first().body)).toUtf8()).object();
    QCOMPARE(sent.value(u"id"_s).toString(), u"demo-address-test"_s);
    QCOMPARE(sent.value(u"network"_s).toString(), u"00"_s);
    QCOMPARE(sent.value(u"list"_s).toArray().at(0).toObject().value(u"address"_s).toString(),
             u"서울특별시 강남구 테헤란로 521"_s);
    QCOMPARE(s->ZIPAD1_SA->text(), u"06164"_s);
    QCOMPARE(s->ZIPAD2_SA->text(), u"06164"_s);
    QCOMPARE(s->RETAD1_SA->text(), u"서울특별시 강남구 삼성동 159 "_s);
    QCOMPARE(s->RETAD2_SA->text(), u"서울특별시 강남구 테헤란로 521 (삼성동) "_s);
    QCOMPARE(s->Memo1->toPlainText().split(u'\n').first(), u"06164"_s);

    // Addresses the services refuse: no zip; none of the last results stays.
    test(u"서울특별시 없는구 없는로 1"_s);
    QCOMPARE(s->ZIPAD1_SA->text(), QString());
    QCOMPARE(s->ZIPAD2_SA->text(), QString());
    // The address fields are trimmed because the screen joins several parts with spaces, which can
    // remain when the parts are empty.
    QCOMPARE(s->RETAD1_SA->text().trimmed(), QString());
    QCOMPARE(s->RETAD2_SA->text().trimmed(), QString());

    // A zip of four characters is no zip.
    m_services.on(
        "POST", demoservices::path::courier,
        FakeHttpService::Answer::text(demoservices::courierAnswer({{u"rcvrZipnum"_s, u"1234"_s},
                                                                   {u"rcvrOldAddr"_s, u"a"_s},
                                                                   {u"rcvrOldAddrDtl"_s, u"b"_s},
                                                                   {u"rcvrNewAddr"_s, u"c,"_s},
                                                                   {u"rcvrNewAddrDtl"_s, u"d"_s}},
                                                                  u"http://courier-address-ns.invalid/"_s),
                                      "text/xml; charset=utf-8"));
    test(u"서울특별시 강남구 테헤란로 521"_s);
    QCOMPARE(s->ZIPAD1_SA->text(), QString());
    // Old address and detail are joined with a space. The new address loses its trailing comma
    // first, so c, and d give c d. The addresses are shown although the zip was rejected.
    QCOMPARE(s->RETAD1_SA->text(), u"a b"_s);
    QCOMPARE(s->RETAD2_SA->text(), u"c d"_s);

    // A service that drops the connection or does not answer is named, not taken for an unknown address.
    m_services.on("POST", demoservices::path::courier, FakeHttpService::Answer::dropped());
    m_services.on("POST", demoservices::path::gateway, FakeHttpService::Answer::delayed(3000));
    test(u"서울특별시 강남구 테헤란로 521"_s);
    QCOMPARE(s->Memo1->toPlainText().split(u'\n').mid(0, 2),
             (QStringList{u"택배사 주소 서비스에 연결할 수 없습니다(응답 없이 연결이 끊김)."_s,
                          u"택배사 주소 게이트웨이에 연결할 수 없습니다(1초 안에 응답 없음)."_s}));
    QCOMPARE(s->ZIPAD1_SA->text(), QString());
    QCOMPARE(s->ZIPAD2_SA->text(), QString());
    demoservices::serve(m_services);
}

QTEST_MAIN(tst_TfLB5101)
#include "tst_tflb5101.moc"
