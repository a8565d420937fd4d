/*
 * Builds and runs the customer master screen: a search area (SA), the record form (MR), controls
 * beside it, and the result list (grd). A search fills the list, the list's row is handed to MR,
 * and wf_opton_setting then brings the side controls in line with that row. The navigator CA holds
 * the current area and state (browse, edit, insert), and the handlers consult it before they
 * search, save or cancel. The check boxes and the customs broker travel with the record through
 * hidden fields of MR, while the courier is stored by its own button in its own transaction. The
 * courier values last read are kept as members, so a later write can tell whether another user
 * changed them.
 */
#include "tfle5020.h"

#include "customers/customercode.h"
#include "customers/customerrows.h"
#include "customers/layoutkind.h"
#include "customers/tfue4010w.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/commissionscreen.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/zipsearch.h"
#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/screenmessages.h"
#include "shell/tfkdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Runs during static initialization and enters the class under its name, so the screen can be
// created from that string by code that does not include its header.
static const bool registered = framework::formclasses::add<TfLE5020>(u"TfLE5020"_s);

namespace {

// Shared by the sales field of the search area and by the BIZSAB and BAESAB fields of the form.
// GIPSAB has a query of its own because it leaves out one department.
const QString kStaffQuery = u"Select SABUNN[코드], KORNME[코드명] from L101 "_s;

// A list column; amounts right-aligned as "#,##0".
TkcGridColAttr column(const QString &field, const QString &title, int width, bool visible = true,
                      bool number = false, const QString &picture = u"#,##0"_s)
{
    TkcGridColAttr c = shell::listColumn(field, title, width, visible, number ? alRight : alLeft);
    // The list only shows rows; the record is written through MR, so no column takes part in a
    // transaction.
    c.TransactionType = ttNone;
    if (number) {
        c.DataType = dttNumeric;
        c.MaskDefsPicture = picture;
    }
    return c;
}

// The commission rates are percentages to the hundredth (1.5 %).
constexpr int kRateStyle = 2; // "#,##0.##"
// Must describe the same format as kRateStyle: this one formats the list columns, the other the
// form's fields, and a rate should read alike in both.
const QString kRatePicture = QStringLiteral("#,##0.##");

} // namespace

// The order of construction matters. CA comes first because SA, MR and the grid are initialised
// with it, and MR must exist before the layout row that places it and before buildList, which
// links the grid to it. The signals are connected last, when the widgets they name have been made.
TfLE5020::TfLE5020() : TSuperForm(u"LE5020"_s, u"거래처마스터입력"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"L003"_s});
    SA->setFieldColumns(4);
    CUSCDE_SA = SA->addEdit(
        {.FieldName = u"CUSCDE"_s, .Title = u"거래처코드"_s, .IsModeChange = false, .Length = 13});
    CUSNME_SA =
        SA->addEdit({.FieldName = u"CUSNME"_s, .Title = u"거래처명"_s, .IsModeChange = false, .Length = 20});
    // A search condition only, hence ttNone. wf_Display compares its code with the customer's
    // BIZSAB, not with a column called SABUNN.
    const auto sales = SA->addCodeEdit({.FieldName = u"SABUNN"_s,
                                        .Title = u"영업사원"_s,
                                        .TransactionType = ttNone,
                                        .IsModeChange = false,
                                        .Length = 16,
                                        .Query = kStaffQuery,
                                        .JoinTable = u"L101"_s,
                                        .JoinField = u"SABUNN"_s},
                                       {.FieldName = u"KORNME"_s, .Length = 10}, {.chars = 10});
    SABUNN_SA = sales.code;
    KORNME_SA = sales.name;
    // Read by wf_Display when the query is put together, so a change of the tick shows in the list
    // at the next search.
    CUSEND = new QCheckBox(u"거래종료제외"_s, SA);
    CUSEND->setObjectName(u"CUSEND"_s);
    SA->addWidget(CUSEND);
    body()->addWidget(SA);

    auto *middle = new QWidget(this);
    buildRecordForm();
    auto *side = new QWidget(middle);
    buildSideControls(side);
    framework::layout::Row{framework::layout::stretch(1, MR), side}.margins(0).attachTo(middle);
    body()->addWidget(middle);

    buildList();
    body()->addWidget(DG, 1);

    connect(SA, &TkcPanel::OnEnter, this, &TfLE5020::SAEnter);
    connect(SA, &TkcPanel::OnExit, this, &TfLE5020::SAExit);
    connect(MR, &TkcPanel::OnEnter, this, &TfLE5020::MREnter);
    // Entering the list changes the area only while browsing. During an edit or insert the area
    // has to stay amMR, since wf_Cancel_CA looks for amMR to know that there is a record to take
    // back.
    connect(grd, &TktGrid::OnEnter, this, [this] {
        if (CA->GetCurStateMode() == smBrowse)
            CA->SetCurAreaMode(amDG);
    });
    connect(grd, &TktGrid::OnRowChanged, this, [this] { grdRowChanged(); });
    connect(CUSZIP_MR, &TkcPopEdit::PopBtnclick, this, &TfLE5020::CUSZIP_MRPopBtnclick);
    connect(DEFZIP_MR, &TkcPopEdit::PopBtnclick, this, &TfLE5020::DEFZIP_MRPopBtnclick);
    connect(EXTZIP_MR, &TkcPopEdit::PopBtnclick, this, &TfLE5020::EXTZIP_MRPopBtnclick);
    move(0, 0);
    resize(900, 750);
}

// Fields fill three columns in the order of the calls, so moving a call moves the field on screen;
// nextRow ends a row early. The local lambdas hold what each kind of field has in common, and a
// field's name is also the column name it is loaded from and saved to.
void TfLE5020::buildRecordForm()
{
    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init(
        {.AreaMode = amMR, .AreaType = atNone, .AreaModeIndex = 2, .Navigator = CA, .TableName = u"L003"_s});
    MR->setFieldColumns(3);
    // Two lengths are at work: `length` goes into the field's definition, `typed` limits what can
    // be entered. CUSMAL, for example, is defined with 60 and takes 30 typed characters.
    const auto edit = [this](const QString &field, const QString &title, int length, int typed,
                             framework::areas::FieldPlace place = {}, bool required = false) {
        place.maxLength = typed;
        return MR->addEdit({.FieldName = field, .Title = title, .Length = length, .IsChkPilsoo = required},
                           place);
    };
    const auto number = [this](const QString &field, const QString &title, bool required = false) {
        TkcNumEdit *e = MR->addNumEdit(
            {.FieldName = field, .Title = title, .Length = 9, .IsChkPilsoo = required}, {.maxLength = 9});
        e->setFormatStr(u"%12.0n"_s);
        e->setDigFormatStyle(4); // "#,##0"
        return e;
    };
    // Serves two kinds of code list. For J104 the join field is JOBCDE and `group` names the list,
    // as with "W-006" for WUNTYP; that value must agree with the one in the query text. For L101
    // the join field is the key SABUNN itself and `group` stays empty. The second field shows the
    // name belonging to the code.
    const auto code = [this](const QString &field, const QString &title, const QString &query,
                             const QString &joinTable, const QString &joinField, const QString &group,
                             const QString &nameField, bool required = false) {
        const framework::areas::CodeField f =
            MR->addCodeEdit({.FieldName = field,
                             .Title = title,
                             .Length = 16,
                             .Query = query,
                             .JoinTable = joinTable,
                             .JoinField = joinField,
                             .JoinCritiriaValue = group,
                             .IsChkPilsoo = required,
                             .IsChkValidation = true},
                            {.FieldName = nameField, .Length = 20}, {.maxLength = 16, .chars = 6});
        f.name->setWidthInChars(9);
        return f;
    };
    // ptNone leaves the button without a built-in popup; the constructor connects PopBtnclick to a
    // handler that opens the zip search. The transaction type is a parameter because EXTZIP is
    // kept out of the record's writes with ttNone.
    const auto zip = [this](const QString &field, const QString &title, TTransactionType tt) {
        return MR->addPopEdit({.FieldName = field,
                               .Title = title,
                               .TransactionType = tt,
                               .Length = 7,
                               .PopupType = ptNone,
                               .IsChkValidation = false},
                              {.maxLength = 7, .chars = 7});
    };

    // The key is not typed: wf_New_CA fills in a proposed code, and for a stored customer it comes
    // from the list.
    CUSCDE_MR = MR->addEdit({.FieldName = u"CUSCDE"_s,
                             .Title = u"거래처코드"_s,
                             .FieldType = ftPrimaryKey,
                             .Length = 13,
                             .IsChkPilsoo = true});
    CUSCDE_MR->setReadOnly(true);
    CUSNME_MR = edit(u"CUSNME"_s, u"거래처명"_s, 30, 30, {}, true);
    OWNNME_MR = edit(u"OWNNME"_s, u"대표자"_s, 12, 12);
    CUSNUM_MR = edit(u"CUSNUM"_s, u"사업자번호"_s, 12, 25);
    EUBTAE_MR = edit(u"EUBTAE"_s, u"업      태"_s, 20, 20);
    JONMOK_MR = edit(u"JONMOK"_s, u"종  목"_s, 20, 20);
    ITMNME_MR = edit(u"ITMNME"_s, u"품   목"_s, 30, 54);
    CUSTEL_MR = edit(u"CUSTEL"_s, u"전  화"_s, 16, 16, {}, true);
    CUSMAL_MR = edit(u"CUSMAL"_s, u"이메일"_s, 60, 30);
    CUSZIP_MR = zip(u"CUSZIP"_s, u"반품처주소"_s, ttAll);
    CUSADD_MR = edit(u"CUSADD"_s, QString(), 70, 54, {.span = 2, .chars = 36});
    MR->nextRow();
    CUSAD1_MR = edit(u"CUSAD1"_s, u"상세주소"_s, 54, 54, {.span = 3, .chars = 40});
    OPNDAT_MR = MR->addCalEdit({.FieldName = u"OPNDAT"_s, .Title = u"서비스개시일"_s}, {.maxLength = 10});
    ENDDAT_MR = MR->addCalEdit({.FieldName = u"ENDDAT"_s, .Title = u"서비스종료일"_s}, {.maxLength = 10});
    CHLDAT_MR = MR->addCalEdit({.FieldName = u"CHLDAT"_s, .Title = u"출고일"_s}, {.maxLength = 10});
    const auto boxType = code(u"WUNTYP"_s, u"운임타입"_s,
                              u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE ='W-006'  "_s,
                              u"J104"_s, u"JOBCDE"_s, u"W-006"_s, u"WUNTYPDSC"_s, true);
    WUNTYP_MR = boxType.code;
    WUNTYPDSC_MR = boxType.name;
    CUSDAN_MR = number(u"CUSDAN"_s, u"신용단가"_s);
    PIKAMT_MR = number(u"PIKAMT"_s, u"착불금액"_s, true);
    BANDAN_MR = number(u"BANDAN"_s, u"반품배송비"_s);
    AIRAMT_MR = number(u"AIRAMT"_s, u"항공료"_s);
    DOOAMT_MR = number(u"DOOAMT"_s, u"도선료"_s);
    BOOAMT_MR = number(u"BOOAMT"_s, u"사회적합의비용"_s);
    const auto origin = code(u"BALGII"_s, u"발지코드"_s,
                             u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE ='B-001'  "_s,
                             u"J104"_s, u"JOBCDE"_s, u"B-001"_s, u"BALNME"_s);
    BALGII_MR = origin.code;
    BALNME_MR = origin.name;
    CJADDR_MR = edit(u"CJADDR"_s, u"계약코드"_s, 2, 12);
    const auto pickup = code(u"GIPSAB"_s, u"집하대리점"_s,
                             u"Select SABUNN[코드], KORNME[코드명] from L101 WHERE DPTCDE <> '105'  "_s,
                             u"L101"_s, u"SABUNN"_s, QString(), u"GIPSABDSC"_s);
    GIPSAB_MR = pickup.code;
    GIPSABDSC_MR = pickup.name;
    GIPSUR_MR = number(u"GIPSUR"_s, u"집화수수료 %"_s);
    GIPSUW_MR = number(u"GIPSUW"_s, u"원"_s);
    const auto salesAgency =
        code(u"BIZSAB"_s, u"영업대리점"_s, kStaffQuery, u"L101"_s, u"SABUNN"_s, QString(), u"BIZSABDSC"_s);
    BIZSAB_MR = salesAgency.code;
    BIZSABDSC_MR = salesAgency.name;
    BIZSUR_MR = number(u"BIZSUR"_s, u"영업수수료 %"_s);
    BIZSUW_MR = number(u"BIZSUW"_s, u"원"_s);
    // A save of other data must not round a rate to a whole percent.
    for (TkcNumEdit *rate : {GIPSUR_MR, BIZSUR_MR}) {
        // Replaces the whole-number style 4 that the number lambda has just set, so this loop must
        // run after both fields are created.
        rate->setDigFormatStyle(kRateStyle);
        rate->setDigits(2);
    }
    const auto returns =
        code(u"BAESAB"_s, u"반품배송사원"_s, kStaffQuery, u"L101"_s, u"SABUNN"_s, QString(), u"BAESABDSC"_s);
    BAESAB_MR = returns.code;
    BAESABDSC_MR = returns.name;
    const QString insurance = u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-038' "_s;
    const auto held =
        code(u"BOOJUN"_s, u"보증보험유무"_s, insurance, u"J104"_s, u"JOBCDE"_s, u"C-038"_s, u"BOOJUNDSC"_s);
    BOOJUN_MR = held.code;
    BOOJUNDSC_MR = held.name;
    const auto applied =
        code(u"BOOSIN"_s, u"보증보험신청"_s, insurance, u"J104"_s, u"JOBCDE"_s, u"C-038"_s, u"BOOSINDSC"_s);
    BOOSIN_MR = applied.code;
    BOOSINDSC_MR = applied.name;
    TAXDAT_MR = edit(u"TAXDAT"_s, u"세금계산서일"_s, 2, 20);
    TAXMAN_MR = edit(u"TAXMAN"_s, u"담당자"_s, 60, 20);
    TAXNME_MR = edit(u"TAXNME"_s, u"원사업자명"_s, 30, 30);
    DEFZIP_MR = zip(u"DEFZIP"_s, u"세금계산서주소"_s, ttAll);
    DEFADD_MR = edit(u"DEFADD"_s, QString(), 70, 54, {.span = 2, .chars = 36});
    MR->nextRow();
    DEFAD1_MR = edit(u"DEFAD1"_s, u"상세주소"_s, 54, 54, {.span = 2, .chars = 40});
    GAEJAA_MR = edit(u"GAEJAA"_s, u"계 좌 번 호"_s, 30, 25);
    EXTNME_MR = edit(u"EXTNME"_s, u"수출자명(영문)"_s, 50, 30);
    EXTTEL_MR = edit(u"EXTTEL"_s, u"수출자전화번호"_s, 20, 30);
    MR->nextRow();
    EXTZIP_MR = zip(u"EXTZIP"_s, u"수출자주소(영문)"_s, ttNone);
    EXTADD_MR = edit(u"EXTADD"_s, QString(), 200, 54, {.span = 2, .chars = 36});
    // Carriers of the check boxes and the broker's position.
    for (auto [target, field] : {std::pair{&KGBOXT_MR, u"KGBOXT"_s}, std::pair{&APICHK_MR, u"APICHK"_s},
                                 std::pair{&TONBIZ_MR, u"TONBIZ"_s}}) {
        // These three are hidden fields of L003, so they are loaded and written with the record.
        // wf_opton_setting reads them to set the visible controls, and wf_Save_CA fills them from
        // those controls before the write. A change to a control alone does not reach the table.
        TkcEdit *e = MR->addEdit({.FieldName = field, .Visible = false, .Length = 60},
                                 {.maxLength = 0, .inGrid = false});
        e->hide();
        *target = e;
    }
}

// None of these controls belongs to MR, so clearing, loading or cancelling the record leaves them
// as they are. Each of those paths has to set them itself, for the most part through
// wf_opton_setting.
void TfLE5020::buildSideControls(QWidget *side)
{
    // Filled by wf_InitForm with "code:name" entries. Its choice is not saved with the record but
    // by btn2.
    Combo = new QComboBox(side);
    Combo->setObjectName(u"Combo"_s);
    Combo->setMinimumContentsLength(14);
    btn2 = new QPushButton(u"저장"_s, side);
    btn2->setObjectName(u"btn2"_s);

    KGBOXT_chk = new QCheckBox(u"세관정보등록"_s, side);
    KGBOXT_chk->setObjectName(u"KGBOXT_chk"_s);
    APICHK_chk = new QCheckBox(u"API 출고 "_s, side);
    APICHK_chk->setObjectName(u"APICHK_chk"_s);
    TONBIZ_com = new QComboBox(side);
    TONBIZ_com->setObjectName(u"TONBIZ_com"_s);

    cxButton3 = new QPushButton(u"박스타입별단가등록"_s, side);
    cxButton3->setObjectName(u"cxButton3"_s);
    btnCommission = new QPushButton(u"집화/영업수수료월별생성"_s, side);
    btnCommission->setObjectName(u"btnCommission"_s);

    GroupBox1 = new QGroupBox(u" 터미널 츨고 및 패스워드 설정 사항 "_s, side);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    IDENME_MG = new QLineEdit(GroupBox1);
    IDENME_MG->setObjectName(u"IDENME_MG"_s);
    IDENME_MG->setMaxLength(25); // L001.USERID
    btn3 = new QPushButton(u"저 장"_s, GroupBox1);
    btn3->setObjectName(u"btn3"_s);
    using namespace framework::layout;
    Group(GroupBox1, Row{u"아이디"_s, stretch(1, IDENME_MG), btn3});
    Column{u"위탁출고 택배사 선택"_s,
           Row{stretch(1, Combo), btn2},
           KGBOXT_chk,
           APICHK_chk,
           Row{u"통관사"_s, stretch(1, TONBIZ_com)},
           cxButton3,
           btnCommission,
           GroupBox1,
           Stretch{}}
        .margins(4, 0, 0, 0)
        .attachTo(side);

    connect(btn2, &QPushButton::clicked, this, &TfLE5020::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TfLE5020::btn3Click);
    connect(cxButton3, &QPushButton::clicked, this, &TfLE5020::cxButton3Click);
    connect(btnCommission, &QPushButton::clicked, this, &TfLE5020::btnCommissionClick);
    // `clicked`, and `activated` below, are sent for user actions and not for setChecked or
    // setCurrentIndex. With `toggled` or `currentIndexChanged`, wf_opton_setting would put the
    // screen into edit state each time a row is shown.
    connect(KGBOXT_chk, &QCheckBox::clicked, this, &TfLE5020::KGBOXT_chkClick);
    connect(APICHK_chk, &QCheckBox::clicked, this, &TfLE5020::KGBOXT_chkClick);
    connect(TONBIZ_com, &QComboBox::activated, this, &TfLE5020::optionChanged);
    // A click on the login group leaves any editing of the form.
    GroupBox1->installEventFilter(this);
}

// The field names must match the columns and aliases wf_Display selects, such as GIPSABDSC or
// BALNME. Hidden columns are not idle: the current row is handed to MR, and they hold record
// values that the list itself does not show.
void TfLE5020::buildList()
{
    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    cols.add(column(u"CUSCDE"_s, u"거래처코드"_s, 150));
    cols.add(column(u"CUSNME"_s, u"거래처명"_s, 200));
    cols.add(column(u"OWNNME"_s, u"대표자성명"_s, 100));
    cols.add(column(u"CUSNUM"_s, u"사업자번호"_s, 120));
    cols.add(column(u"EUBTAE"_s, u"업   태"_s, 110));
    cols.add(column(u"CJADDR"_s, u"계약코드"_s, 110));
    cols.add(column(u"BALGII"_s, u"한진발지코드"_s, 20, false));
    cols.add(column(u"BALNME"_s, u"한진발지코드명"_s, 20, false));
    cols.add(column(u"JONMOK"_s, u"종   목"_s, 110));
    cols.add(column(u"CUSADD"_s, u"거래처주소"_s, 150));
    cols.add(column(u"CUSAD1"_s, u"상세주소"_s, 100));
    cols.add(column(u"CUSTEL"_s, u"거래처전화"_s, 100));
    cols.add(column(u"CUSZIP"_s, u"우편번호"_s, 80));
    cols.add(column(u"OPNDAT"_s, u"개업일자"_s, 80));
    cols.add(column(u"CHLDAT"_s, u"출고일자"_s, 80));
    cols.add(column(u"ENDDAT"_s, u"종료일자"_s, 100, false));
    cols.add(column(u"PIKAMT"_s, u"픽업금액"_s, 80, true, true));
    cols.add(column(u"BANZIP"_s, u"반품우편번호"_s, 80));
    cols.add(column(u"CUSDAN"_s, u"직배단가"_s, 80, true, true));
    cols.add(column(u"BANDAN"_s, u"반품배송비"_s, 80, true, true));
    cols.add(column(u"AIRAMT"_s, u"항공료"_s, 80, true, true));
    cols.add(column(u"DOOAMT"_s, u"도선료"_s, 80, true, true));
    cols.add(column(u"WUNTYP"_s, u"한진 운임타입"_s, 20, false));
    cols.add(column(u"WUNTYPDSC"_s, u"한진 운임타입"_s, 20, false));
    cols.add(column(u"GIPSAB"_s, u"집하사원"_s, 80, false));
    cols.add(column(u"GIPSABDSC"_s, u"집하사원"_s, 80, false));
    // The rates need their own picture; the default "#,##0" would show 1.5 without its decimals.
    cols.add(column(u"GIPSUR"_s, u"집화수수료정률"_s, 80, true, true, kRatePicture));
    cols.add(column(u"GIPSUW"_s, u"집화수수료정액"_s, 80, true, true));
    cols.add(column(u"BIZSAB"_s, u"영업사원"_s, 80, false));
    cols.add(column(u"BIZSABDSC"_s, u"영업사원"_s, 80, false));
    cols.add(column(u"BIZSUR"_s, u"영업수수료정률"_s, 80, true, true, kRatePicture));
    cols.add(column(u"BIZSUW"_s, u"영업수수료정액"_s, 80, true, true));
    cols.add(column(u"BAESAB"_s, u"반품배송사원"_s, 80, false));
    cols.add(column(u"BAESABDSC"_s, u"반품배송사원"_s, 80, false));
    cols.add(column(u"ITMNME"_s, u"대표품목"_s, 80, false));
    cols.add(column(u"BOOJUN"_s, u"보증보험유뮤"_s, 80, false));
    cols.add(column(u"BOOJUNDSC"_s, u"보증보험유뮤"_s, 60));
    cols.add(column(u"BOOSIN"_s, u"보증보험신청"_s, 80, false));
    cols.add(column(u"BOOSINDSC"_s, u"보증보험신청"_s, 80, false));
    cols.add(column(u"BOOAMT"_s, u"보등보험금액"_s, 80, true, true));
    cols.add(column(u"TAXDAT"_s, u"세금계산서청구일"_s, 80, false));
    cols.add(column(u"TAXMAN"_s, u"업체담당자"_s, 80, false));
    cols.add(column(u"TAXNME"_s, u"원사업자명"_s, 100, false));
    cols.add(column(u"DEFZIP"_s, u"세금계산서우편번호"_s, 80, false));
    cols.add(column(u"DEFADD"_s, u"세금계산서주소"_s, 120, false));
    cols.add(column(u"DEFAD1"_s, u"세금계산서주소1"_s, 120, false));
    cols.add(column(u"CUSMAL"_s, u"CUSMAL"_s, 80, false));
    cols.add(column(u"KGBOXT"_s, u"세관정보등록여부"_s, 80, false));
    cols.add(column(u"APICHK"_s, u"API 적용여부"_s, 80, false));
    cols.add(column(u"TONBIZ"_s, u"통관사"_s, 80, false));
    cols.add(column(u"GAEJAA"_s, u"GAEJAA"_s, 80, false));
    cols.add(column(u"EXTNME"_s, u"수출자명"_s, 100));
    cols.add(column(u"EXTTEL"_s, u"수출자전화"_s, 100));
    cols.add(column(u"EXTADD"_s, u"수출자주소"_s, 100));
    // Creates the panel and the grid and hands them back through DG and grd, so neither may be
    // used before this call. LinkWorkR ties the grid to MR, which is therefore built earlier.
    framework::grid::addGridArea(DG, grd, this,
                                 {.modeIndex = 3,
                                  .navigator = CA,
                                  .table = u"L003"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etOutARec, .LinkWorkR = MR}},
                                 cols);
}

void TfLE5020::info(const QString &text, const QString &caption)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, caption.isEmpty() ? windowTitle() : caption);
}

// True for Yes alone; any other result of the dialog counts as a refusal.
bool TfLE5020::confirm(const QString &text, const QString &caption)
{
    return ShowMessageDlg(text, dkConfirmation, {dlgYes, dlgNo}, this, caption) == mrYes;
}

// Empties both forms and reads the two lists afresh. A list that cannot be read stays empty, and
// the screen opens all the same.
void TfLE5020::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    SA->clearData();
    MR->clearData();
    btn3->setEnabled(false);
    CUSCDE_MR->setReadOnly(true);

    Combo->clear();
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT  CDEKEY, CDENME FROM J104 WHERE JOBCDE = 'C-025'   AND TONJAE='Y' AND JOBNME='택배사코드'  "_s);
    if (q.Open()) {
        // The text before the colon is what gets stored: an entry starting "04:" yields "04"
        // through gf_GetToken. wf_finnd_combo and btn2Click both depend on this form.
        for (q.First(); !q.Eof(); q.Next())
            Combo->addItem(q.FieldByName(u"CDEKEY"_s).AsString() + u":"_s +
                           q.FieldByName(u"CDENME"_s).AsString());
    }
    // A combo box selects its first entry when it is filled. Without this reset, a courier nobody
    // chose would be on display and btn2Click would accept it.
    Combo->setCurrentIndex(-1);
    // The broker's position is stored, so the list is the one every reader of TONBIZ builds.
    TONBIZ_com->clear();
    TXDataset b(fKDM->db);
    b.setSQL(customers::customsBrokerListSql());
    if (b.Open()) {
        // The order of the rows is part of the stored data: a TONBIZ of "2" means the third entry
        // here. Sorting or filtering the names would give stored customers another broker.
        for (b.First(); !b.Eof(); b.Next())
            TONBIZ_com->addItem(b.FieldByName(u"CDENME"_s).AsString());
    }
    TONBIZ_com->setCurrentIndex(-1);
}

// Searching is refused during an edit or insert, because wf_Display clears MR and loads another
// record over the entries.
void TfLE5020::wf_Find_CA()
{
    if (CA->GetCurStateMode() != smBrowse)
        return;
    btn3->setEnabled(true);
    wf_Display();
}

// Reads the customers that match the search area, puts the first one into the form and moves the
// focus there. It does not check the state itself, so callers see to it that no edit is open.
void TfLE5020::wf_Display()
{
    // Set before the focus moves. The setFocus at the end takes the focus out of SA, whose exit
    // handler would otherwise run the same search a second time.
    m_justSearched = true;
    // The outer joins only fetch names for codes, so a customer whose code is blank or unknown
    // still appears. J104 holds several lists in one table; its JOBCDE test stands in the ON
    // clause so that a key found in two lists does not double a customer, and so that a customer
    // without a match is kept.
    QString sql = u" SELECT 0 as COLCNT, A.*, A.LEEFML, C.KORNME AS GIPSABDSC, D.KORNME AS BIZSABDSC, "
                  u"F.CDENME AS BOOJUNDSC, G.CDENME AS BOOSINDSC, H.KORNME AS BAESABDSC, U.CDENME AS BALNME, "
                  u"M.CDENME AS WUNTYPDSC, I.CDENME AS TONBIZDSC FROM L003 A "
                  u"LEFT OUTER JOIN L101 C ON (A.GIPSAB = C.SABUNN) "
                  u"LEFT OUTER JOIN L101 D ON (A.BIZSAB = D.SABUNN) "
                  u"LEFT OUTER JOIN J104 F ON (A.BOOJUN = F.CDEKEY AND F.JOBCDE = 'C-038') "
                  u"LEFT OUTER JOIN J104 G ON (A.BOOSIN = G.CDEKEY AND G.JOBCDE = 'C-038') "
                  u"LEFT OUTER JOIN L101 H ON (A.BAESAB = H.SABUNN) "
                  u"LEFT OUTER JOIN J104 U ON (A.BALGII = U.CDEKEY AND U.JOBCDE = 'B-001') "
                  u"LEFT OUTER JOIN J104 M ON (A.WUNTYP = M.CDEKEY AND M.JOBCDE = 'W-006') "
                  u"LEFT OUTER JOIN J104 I ON (A.TONBIZ = I.CDEKEY AND I.JOBCDE = 'B-002') "
                  u"WHERE A.CUSCDE LIKE :CUSCDE AND A.CUSNME LIKE :CUSNME "_s;
    // When ticked, customers with an end date drop out of the result.
    if (CUSEND->isChecked())
        sql += u" AND A.ENDDAT = '' "_s;
    const QString sales = SABUNN_SA->text().trimmed();
    if (!sales.isEmpty())
        sql += u" AND A.BIZSAB = :BIZSAB "_s;
    sql += u" order by CUSCDE"_s;
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    // The code matches from its start, the name anywhere. With "12" as code and nothing as name
    // the patterns are "12%" and "%%", so every named customer whose code begins with 12 is found.
    q.setParam(u"CUSCDE"_s, QString(CUSCDE_SA->text() + u'%'));
    q.setParam(u"CUSNME"_s, QString(u'%' + CUSNME_SA->text() + u'%'));
    // Bound under the same test that added the condition; otherwise the statement would have no
    // such parameter.
    if (!sales.isEmpty())
        q.setParam(u"BIZSAB"_s, sales);
    if (!q.Open()) {
        shell::showSaveFailed(this, "customer list:", q.lastError());
        return;
    }
    // Cleared only once the query has opened, so a failed read leaves the shown record in place.
    // When no row is found the form stays empty.
    MR->clearData();
    if (grd->SelectFromDB2(&q) <= 0)
        return;
    // MR has to be loaded first, because wf_opton_setting reads the hidden fields there. The two
    // calls count differently: MoveToWorkR takes 1 for the first row, GetCellOfTextArray takes 0.
    grd->MoveToWorkR(1);
    wf_opton_setting(grd->GetCellOfTextArray(grd->FindCi(u"CUSCDE"_s), 0).toString());
    CUSNME_MR->setFocus();
}

// Leaving the search area runs the search, unless the exit was caused by a search that has just
// moved the focus. The flag is dropped on each exit, so it suppresses one search at most.
void TfLE5020::SAExit()
{
    if (CA->GetCurStateMode() == smBrowse && !m_justSearched)
        wf_Display();
    m_justSearched = false;
}

void TfLE5020::SAEnter()
{
    if (CA->GetCurStateMode() == smBrowse)
        CA->SetCurAreaMode(amSA);
}

// The login's save button is off during an insert, when the customer it would belong to is not
// stored yet.
void TfLE5020::MREnter()
{
    CA->SetCurAreaMode(amMR);
    btn3->setEnabled(CA->GetCurStateMode() != smInsert);
}

// Data rows count from 1, and a value below that means there is no current row. The cell array
// counts from 0, hence row - 1.
void TfLE5020::grdRowChanged()
{
    const int row = grd->CurrentDataRow();
    if (grd->RecordCount() < 1 || row < 1)
        return;
    wf_opton_setting(grd->GetCellOfTextArray(grd->FindCi(u"CUSCDE"_s), row - 1).toString());
}

// Brings the side controls in line with one customer. Ticks and broker come from MR's hidden
// fields, so MR must already hold this customer; courier and login are read from the database by
// the code passed in. The values read are also kept for comparison by a later write.
void TfLE5020::wf_opton_setting(const QString &cuscde)
{
    KGBOXT_chk->setChecked(KGBOXT_MR->text() == u"Y"_s);
    APICHK_chk->setChecked(APICHK_MR->text() == u"Y"_s);
    const QString broker = TONBIZ_MR->text().trimmed();
    bool ok = false;
    const int position = broker.toInt(&ok);
    // Only a number inside the present list selects an entry. With five brokers "4" picks the
    // last, while "5", "-1", blank or other text shows none.
    TONBIZ_com->setCurrentIndex(ok && position >= 0 && position < TONBIZ_com->count() ? position : -1);

    TXDataset q(fKDM->db);
    // Starts from L003 so that a customer without a row in L005 still gives a result: TAKCDE is
    // then null, yet the customer's own courier is read as CUSTAK. Starting from L005 would lose
    // it.
    q.setSQL(
        u" SELECT A.TAKCDE, B.TAKCDE AS CUSTAK FROM L003 B LEFT OUTER JOIN L005 A ON (A.CUSCDE = B.CUSCDE) "
        u"WHERE B.CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, cuscde);
    const bool read = q.Open() && !q.IsEmpty();
    // An absent value and a stored one are kept apart on purpose: btn2Click inserts an options row
    // for nullopt and updates the row otherwise.
    m_courierRead = read && !q.FieldByName(u"TAKCDE"_s).IsNull()
                        ? std::optional(q.FieldByName(u"TAKCDE"_s).AsString())
                        : std::nullopt;
    m_customerCourierRead = read ? q.FieldByName(u"CUSTAK"_s).AsString() : QString();
    Combo->setCurrentIndex(m_courierRead ? wf_finnd_combo(*m_courierRead) : -1);

    bool found = false;
    m_loginRead = customerLogin(cuscde, found);
    IDENME_MG->setText(m_loginRead);
}

// A customer may have several logins; the first by USERID is returned. `ok` tells a failed read
// from a customer without a login, since both return an empty string.
QString TfLE5020::customerLogin(const QString &cuscde, bool &ok)
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT  USERID, PASSWD FROM L001  WHERE CUSCDE = :CUSCDE  ORDER BY USERID "_s);
    q.setParam(u"CUSCDE"_s, cuscde);
    ok = q.Open();
    return ok && !q.IsEmpty() ? q.FieldByName(u"USERID"_s).AsString() : QString();
}

// Turns the grid's row, counted from 1, into a zero-based one: 5 becomes 4. A code that is not
// found gives 0, the same answer as the first row, so the result cannot serve as a test of
// presence.
int TfLE5020::wf_find_cuscde_row(const QString &cuscde) const
{
    const int row = grd->GetFindRow(grd->FindCi(u"CUSCDE"_s), cuscde);
    return row > 0 ? row - 1 : 0;
}

// Compares codes, not names. A courier that is no longer offered gives -1, which leaves the box
// without a choice.
int TfLE5020::wf_finnd_combo(const QString &takcde) const
{
    for (int i = 0; i < Combo->count(); ++i) {
        if (gf_GetToken(Combo->itemText(i), 0) == takcde)
            return i;
    }
    return -1;
}

// Prepares an empty record with a proposed code. Nothing is reserved in the database, so another
// user can take the code before the save, and wf_Save_CA checks it again.
void TfLE5020::wf_New_CA()
{
    MR->clearData();
    MR->NewRecord();
    CA->SetCurAreaMode(amMR);
    btn3->setEnabled(false);
    // Clearing MR does not touch these controls; without the resets the previous customer's ticks,
    // broker and login id would stand beside the new record.
    KGBOXT_chk->setChecked(false);
    APICHK_chk->setChecked(false);
    TONBIZ_com->setCurrentIndex(-1);
    IDENME_MG->clear();

    const platform::Result<QString> code = customers::nextCustomerCode(fKDM->db);
    if (!code) {
        shell::showSaveFailed(this, "highest customer code:", code.error());
        return;
    }
    CUSCDE_MR->setText(*code);
    OPNDAT_MR->setText(QDate::currentDate().toString(u"yyyyMMdd"_s));
    gSkipKeyMove = true;
    CUSNME_MR->setFocus();
}

// Serves both check boxes, API included.
void TfLE5020::KGBOXT_chkClick()
{
    optionChanged();
}

// Turns a change of an option into an edit of the record, so that the save accepts it. The insert
// state is left alone: switched to edit, a new customer would be saved with an update instead of
// an insert.
void TfLE5020::optionChanged()
{
    const TStateMode state = CA->GetCurStateMode();
    if ((state == smBrowse || state == smEdit) && CA->GetCurAreaMode() == amMR)
        CA->SetCurStateMode(smEdit);
}

bool TfLE5020::eventFilter(QObject *watched, QEvent *event)
{
    // Leaves the edit state only; an insert goes on. The event is passed to the base class, so the
    // press still has its normal effect.
    if (watched == GroupBox1 && event->type() == QEvent::MouseButtonPress && CA->GetCurStateMode() == smEdit)
        CA->SetCurStateMode(smBrowse);
    return TSuperForm::eventFilter(watched, event);
}

// Works in a fixed order: the hidden fields are filled from the side controls, the rules are
// checked, the record is written, then list and state follow. A refusal returns before the state
// changes, so the user stays in the edit with the entries intact.
void TfLE5020::wf_Save_CA()
{
    const TStateMode state = CA->GetCurStateMode();
    if (state != smEdit && state != smInsert)
        return;
    // The zip code is stored without dashes: "123-456" becomes "123456".
    CUSZIP_MR->setText(gf_DelString(CUSZIP_MR->text(), u"-"_s));
    KGBOXT_MR->setText(KGBOXT_chk->isChecked() ? u"Y"_s : u"N"_s);
    APICHK_MR->setText(APICHK_chk->isChecked() ? u"Y"_s : u"N"_s);
    // No choice is stored as "-1", which wf_opton_setting shows as no broker again. The check
    // below refuses that value when the customs box is ticked.
    TONBIZ_MR->setText(QString::number(TONBIZ_com->currentIndex()));
    if (KGBOXT_chk->isChecked() && TONBIZ_com->currentIndex() < 0) {
        info(u"세관정보 등록 업체는 통관사를 지정해 주세요"_s);
        TONBIZ_com->setFocus();
        return;
    }
    // The tick for API shipping demands a first shipping date; the focus goes to the field that
    // lacks it.
    if (APICHK_chk->isChecked() && CHLDAT_MR->valueText().trimmed().isEmpty()) {
        info(u"API 출고 업체는첫 출고일을 지정해 주세요 "_s);
        CHLDAT_MR->setFocus();
        return;
    }
    const QString guumsk = APICHK_chk->isChecked() ? u"$"_s : QString();
    const QString cuscde = CUSCDE_MR->text().trimmed();
    // The proposed code may have been taken since New was pressed. A failed read also ends the
    // save, because it does not show that the code is free.
    if (state == smInsert) {
        TXDataset q(fKDM->db);
        q.setSQL(u"select * from L003 where CUSCDE = :CUSCDE "_s);
        q.setParam(u"CUSCDE"_s, cuscde);
        if (!q.Open()) {
            shell::showSaveFailed(this, "customer code check:", q.lastError());
            return;
        }
        if (!q.IsEmpty()) {
            info(u"거래처코드가 중복되었습니다 다시 입력 하세요"_s);
            CUSNME_MR->setFocus();
            return;
        }
    }
    // The order of the two tests counts: a record that fails validation never reaches the
    // database.
    if (!MR->ChkTransValidation() || !saveRecord(state == smInsert, guumsk))
        return;
    if (state == smInsert) {
        // A new customer is not in the list yet, so its row is added from MR and then made
        // current. The + 1 turns the zero-based result back into the grid's counting.
        grd->GridByDataAdd(MR);
        if (grd->gotoRow(wf_find_cuscde_row(cuscde) + 1))
            grd->MoveToWorkR(grd->CurrentDataRow());
        btn3->setEnabled(true);
    }
    // Back to browsing first, then the options are read again. For a new customer this also
    // replaces the courier values kept from the customer shown before, which btn2Click would
    // otherwise compare with.
    CA->SetCurStateMode(smBrowse);
    MR->ClearDirty();
    wf_opton_setting(cuscde);
    info(u"저장 되었습니다."_s);
}

bool TfLE5020::saveRecord(bool insert, const QString &guumsk)
{
    // The item separator follows the API tick when it changes; otherwise it is
    // the matching master's ("$" for items listed across), which a save of
    // other data must keep.
    const bool apiChanged = (APICHK_MR->GetPriviousValue() == u"Y"_s) != APICHK_chk->isChecked();
    // The customer and its options row: both or neither.
    KdmTransaction tx(fKDM->db);
    // If the transaction did not begin, the record's write is skipped and the transaction's own
    // error is reported. A later failure skips the commit, and `tx` goes out of scope uncommitted.
    bool ok = bool(tx) && MR->ExecTransaction_New(insert ? tmInsert : tmUpdate);
    QString reason = tx ? MR->lastError() : tx.lastError();
    // With the API tick set before and after, L004 is left untouched. Newly ticked writes "$",
    // newly unticked writes the empty separator, and an insert writes the row in either case.
    if (ok && (insert || apiChanged)) {
        TXDataset o(fKDM->db);
        if (insert) {
            // An options row left over under the same code is overwritten instead of failing the
            // insert on its key. The parameter appears twice in the text and is bound once by
            // name.
            o.setSQL(u" INSERT INTO L004 ( CUSCDE, GUUMSK)  Values( :CUSCDE, :GUUMSK ) "
                     u"ON DUPLICATE KEY UPDATE GUUMSK = :GUUMSK "_s);
        } else {
            o.setSQL(u" UPDATE L004 SET GUUMSK = :GUUMSK WHERE CUSCDE = :CUSCDE "_s);
        }
        o.setParam(u"CUSCDE"_s, CUSCDE_MR->text().trimmed());
        o.setParam(u"GUUMSK"_s, guumsk);
        ok = o.ExecSQL();
        if (!ok)
            reason = o.lastError();
    }
    // A commit can fail after both writes succeeded; the caller must then be told that nothing was
    // saved, or it would add the customer to the list.
    if (ok && !tx.commit()) {
        ok = false;
        reason = tx.lastError();
    }
    if (!ok) {
        // The framework's own refusal (duplicate key) has shown its message.
        if (!reason.isEmpty()) {
            shell::showSaveFailed(this, "customer not saved:", reason);
        }
    }
    return ok;
}

// Steps back according to where the user is: an open edit is undone, browsing in the form leads to
// the search area, and the list leads to the form.
void TfLE5020::wf_Cancel_CA()
{
    const TAreaMode area = CA->GetCurAreaMode();
    const TStateMode state = CA->GetCurStateMode();
    if (area == amMR && (state == smEdit || state == smInsert)) {
        MR->CancelRecord();
        CA->SetCurStateMode(smBrowse);
        CUSNME_MR->setFocus();
        if (grd->RecordCount() > 0) {
            // There may be no current row, for instance after a cancelled insert; the first row
            // then serves. Without the lower bound the cell index row - 1 would be negative.
            const int row = qMax(1, grd->CurrentDataRow());
            // The row is loaded from the list again, which replaces the entries just given up. The
            // options come after it, because they read MR.
            grd->MoveToWorkR(row);
            wf_opton_setting(grd->GetCellOfTextArray(grd->FindCi(u"CUSCDE"_s), row - 1).toString());
        }
    } else if (area == amMR) {
        CUSCDE_SA->setFocus();
    } else if (area == amDG) {
        CUSNME_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
}

// Asks for confirmation, then lets only department "103" delete; other users get a message and
// nothing is changed.
void TfLE5020::wf_Delete_CA()
{
    if (!shell::recordDeleteConfirmed(CA, this))
        return;
    if (gDPTCDE != u"103"_s) {
        info(u"데이터 삭제는 전산팀에게 문의해 주세요."_s);
        return;
    }
    // Taken before the deletion, while MR still holds the record. An empty key ends here, so none
    // of the DELETE statements runs with it.
    const QString cuscde = CUSCDE_MR->text().trimmed();
    if (cuscde.isEmpty())
        return;
    if (!deleteCustomer(cuscde))
        return;
    // Browse state is restored before the list is read again, so the deleted customer disappears
    // and the first remaining match is loaded.
    CA->SetCurStateMode(smBrowse);
    CA->SetCurAreaMode(amSA);
    wf_Display();
}

// Deletes the L003 record through MR and then the rows that hang on its code, in one transaction.
// The first failure ends the loop with its reason kept, and the commit is then skipped.
bool TfLE5020::deleteCustomer(const QString &cuscde)
{
    // The login goes by the customer's key, whatever the id box holds; all rows or none.
    KdmTransaction tx(fKDM->db);
    QString reason = tx ? QString() : tx.lastError();
    bool ok = bool(tx) && MR->DeleteRecord();
    if (tx && !ok)
        reason = MR->lastError();
    // L002 has to come before L001: its rows are found through the USERIDs L001 holds for the
    // customer. The other way round the subquery would be empty and the L002 rows would stay
    // behind.
    const QStringList statements = {
        u"DELETE FROM L009  WHERE CUSCDE = :CUSCDE "_s,
        u"DELETE FROM L005  WHERE CUSCDE = :CUSCDE "_s,
        u"DELETE FROM L004  WHERE CUSCDE = :CUSCDE "_s,
        u"DELETE FROM L002  WHERE USERID IN (SELECT USERID FROM L001 WHERE CUSCDE = :CUSCDE) "_s,
        u"DELETE FROM L001  WHERE CUSCDE = :CUSCDE "_s,
        u"DELETE FROM L010  WHERE CUSCDE = :CUSCDE "_s,
        u"DELETE FROM J118  WHERE CUSCDE = :CUSCDE "_s,
        u"DELETE FROM J119  WHERE CUSCDE = :CUSCDE "_s,
        u"DELETE FROM J117  WHERE CUSCDE = :CUSCDE "_s,
    };
    for (const QString &sql : statements) {
        if (!ok)
            break;
        TXDataset q(fKDM->db);
        q.setSQL(sql);
        q.setParam(u"CUSCDE"_s, cuscde);
        ok = q.ExecSQL();
        if (!ok)
            reason = q.lastError();
    }
    if (ok && !tx.commit()) {
        ok = false;
        reason = tx.lastError();
    }
    if (!ok) {
        shell::showSaveFailed(this, "customer not deleted:", reason);
    }
    return ok;
}

// Asked after a refused update, to tell a row that is gone from one that another user changed.
bool TfLE5020::optionsRowStored(const QString &cuscde)
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT CUSCDE FROM L005 WHERE CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, cuscde);
    return !q.Open() || !q.IsEmpty(); // unread counts as stored: nothing is made twice
}

// A failed read counts as not saved. Like optionsRowStored, which answers the other way on
// failure, it picks the answer that keeps btn2Click from writing.
bool TfLE5020::customerSaved(const QString &cuscde)
{
    if (cuscde.isEmpty())
        return false;
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT CUSCDE FROM L003 WHERE CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, cuscde);
    return q.Open() && !q.IsEmpty();
}

// Stores the chosen courier in L005 and L003 together, apart from the record's own save. The
// checks come before the transaction, so no dialog waits while it is open.
void TfLE5020::btn2Click()
{
    if (Combo->currentIndex() < 0)
        return;
    const QString courier = gf_GetToken(Combo->currentText(), 0);
    // A code New only proposed belongs to no customer yet.
    const QString cuscde = CUSCDE_MR->text().trimmed();
    if (CA->GetCurStateMode() == smInsert || !customerSaved(cuscde)) {
        info(u"마스터 등록이후 사용해 주세요. "_s);
        return;
    }
    if (!confirm(u" 배송 구분 사항을 변경하시겠습니까. ?"_s, u"변경"_s))
        return;
    // Courier "04" needs a freight type; the form's current entry is what is tested.
    if (courier == u"04"_s && WUNTYP_MR->text().trimmed().isEmpty()) {
        info(u" 한진운임타입은 필수 입력 사항입니다. "_s, u"확인"_s);
        return;
    }
    // The options row and the customer take the courier when the user changed
    // it from the one read; another user's change meanwhile is refused.
    KdmTransaction tx(fKDM->db);
    bool ok = bool(tx);
    QString reason = tx.lastError();
    // Used in two places: when no options row was read, and when the row vanished in the meantime.
    // It sets both `ok` and `reason`, so it also replaces the outcome of a failed update. One
    // bound courier fills TAKCDE and BANTAK.
    const auto insertOptions = [&] {
        TXDataset q(fKDM->db);
        q.setSQL(
            u" INSERT INTO L005 ( CUSCDE, TAKCDE, FIXBAR, SNJUSE, BANTAK)  Values( :CUSCDE, :TAKCDE, 'Y', "
            u"'Y', :TAKCDE ) "_s);
        q.setParam(u"CUSCDE"_s, cuscde);
        q.setParam(u"TAKCDE"_s, courier);
        ok = customers::insertMissingRow(q, reason);
    };
    if (ok && !m_courierRead) {
        insertOptions();
    } else if (ok) {
        // `set` names the value read as well as the new one, so the write can notice a change; the
        // stamped columns are given no earlier value to compare. If "04" was read, "05" is chosen
        // and the row holds "06" by now, the update ends in a conflict and the other user's "06"
        // stays.
        sql::RowChange options(u"L005"_s);
        options.key(u"CUSCDE"_s, cuscde)
            .set(u"TAKCDE"_s, *m_courierRead, courier)
            .stamp(u"FIXBAR"_s, u"Y"_s)
            .stamp(u"SNJUSE"_s, u"Y"_s)
            .stamp(u"BANTAK"_s, courier);
        const sql::RowWrite w = sql::writeRow(fKDM->db, options);
        ok = bool(w);
        reason = w.error;
        // Gone since it was read: made anew.
        if (w.outcome == sql::WriteOutcome::Conflict && !optionsRowStored(cuscde))
            insertOptions();
    }
    // Skipped when the options row failed. The customer's own courier is compared with its own
    // earlier value, since L003 and L005 may have held different ones.
    ok = ok && customers::writeChange(sql::RowChange(u"L003"_s)
                                          .key(u"CUSCDE"_s, cuscde)
                                          .set(u"TAKCDE"_s, m_customerCourierRead, courier),
                                      reason);
    if (ok && !tx.commit()) {
        ok = false;
        reason = tx.lastError();
    }
    if (!ok) {
        shell::showSaveFailed(this, "courier not saved:", reason);
        return;
    }
    // Reached only after the commit. A second change in the same visit then starts from what is
    // stored now; the old values would make the user's own write look like another user's.
    m_courierRead = courier;
    m_customerCourierRead = courier;
}

void TfLE5020::cxButton3Click()
{
    if (CUSCDE_MR->text().trimmed().isEmpty()) {
        info(u"마스터 등록이후 사용해 주세요. "_s);
        return;
    }
    if (IDENME_MG->text().trimmed().isEmpty()) {
        info(u"택배사  등록이후 사용해 주세요. "_s);
        return;
    }
    // The window is a child of this screen, so without deleteLater each click would leave one more
    // closed window in memory until the screen itself is destroyed.
    auto *amounts = new TfUE4010W(this);
    amounts->OwnForm = this;
    amounts->gCUSCDE = CUSCDE_MR->text().trimmed();
    amounts->wf_Display();
    amounts->ShowModal();
    amounts->deleteLater();
}

void TfLE5020::btnCommissionClick()
{
    // The settlement screens are created by name: this library does not link them.
    QWidget *created = framework::formclasses::create(framework::CommissionClassName.toString());
    auto *screen = qobject_cast<TSuperForm *>(created);
    // Both casts must succeed: one gives the window to show, the other the interface that takes
    // the preset search. A name that is not registered and a class of another kind end in the same
    // message.
    auto *commissions = qobject_cast<framework::CommissionScreen *>(created);
    if (!screen || !commissions) {
        // Frees an object of the wrong kind; for a null pointer the delete does nothing.
        delete created;
        info(u"개발중인 프로그램이거나 새 버전의 프로그램입니다."_s);
        return;
    }
    // Qt::Window keeps it a window of its own; a parent without this flag would embed it in this
    // screen. The parent also ties its lifetime to this one.
    screen->setParent(this, Qt::Window);
    // Set before the window opens, so it starts with the current year and the customer shown in
    // the form.
    commissions->presetSearch(QDate::currentDate().toString(u"yyyy"_s), CUSCDE_MR->text().trimmed(),
                              CUSNME_MR->text().trimmed());
    screen->ShowModal();
    screen->deleteLater();
}

// Without a result from the search the three fields keep their values. Otherwise they are replaced
// together, and the focus goes to the detail line so that it can be completed.
void TfLE5020::CUSZIP_MRPopBtnclick()
{
    framework::ZipSearchRequest request;
    request.owner = this;
    if (const std::optional<framework::ZipAddress> found = framework::askZipAddress(request)) {
        CUSZIP_MR->setText(found->zip);
        CUSADD_MR->setText(gf_DelBracket(found->address));
        CUSAD1_MR->setText(found->detail);
        CUSAD1_MR->setFocus();
    }
}

// The same steps for the tax invoice address, which has its own zip, address and detail fields.
void TfLE5020::DEFZIP_MRPopBtnclick()
{
    framework::ZipSearchRequest request;
    request.owner = this;
    if (const std::optional<framework::ZipAddress> found = framework::askZipAddress(request)) {
        DEFZIP_MR->setText(found->zip);
        DEFADD_MR->setText(gf_DelBracket(found->address));
        DEFAD1_MR->setText(found->detail);
        DEFAD1_MR->setFocus();
    }
}

void TfLE5020::EXTZIP_MRPopBtnclick()
{
    framework::ZipSearchRequest request;
    request.owner = this;
    request.english = true;
    if (const std::optional<framework::ZipAddress> found = framework::askZipAddress(request)) {
        EXTZIP_MR->setText(found->zip);
        const QString address = gf_DelBracket(found->address);
        // The English address has no detail field, so the detail is appended after a space. An
        // empty detail adds nothing, which avoids a trailing blank.
        EXTADD_MR->setText(found->detail.isEmpty() ? address : address + u' ' + found->detail);
        EXTADD_MR->setFocus();
    }
}
