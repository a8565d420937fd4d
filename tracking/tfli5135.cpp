/*
 * Searches waybill data and shows it either as a paged detail list or as daily totals, and exports
 * the details as a workbook or text file. wf_Conditions() turns the search fields into one Where,
 * which the list, its count, the daily sums and both exports share. The detail tab reads its first
 * page through m_list and adds further pages on request or when the last row is reached. Exports
 * do not use the loaded rows: they query the database again and take just the columns, their order
 * and captions from the list. Column layout and sort choice are kept in the registry.
 */
#include "tfli5135.h"

#include "framework/areas/buttonrow.h"
#include "framework/areas/requiredfield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridpaging.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/lib_general_ui.h"
#include "framework/libmessage.h"
#include "framework/lists/exportdialog.h"
#include "framework/lists/listview.h"
#include "framework/lists/masking.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "inquiryfields.h"
#include "pagedlistbar.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using framework::lists::ExportColumn;
using framework::lists::ListModel;

// Registers the class by name during static initialisation; nothing reads the variable.
static const bool registered = framework::formclasses::add<TfLI5135>(u"TfLI5135"_s);

namespace {

// Holds the object name of the chosen sort button, radio1 or radio2. It is written on a click and
// read back in wf_InitForm().
const platform::RegistrySetting kSearchOrder{SettingsKey, u"search-order"_s};
// This and the size setting are written on each column move or resize and applied again by
// wf_head_display(), so a user's layout outlasts the screen.
const platform::RegistrySetting kColumnOrder{SettingsKey, u"LI5135_column_order"_s};
const platform::RegistrySetting kColumnSize{SettingsKey, u"LI5135_column_size"_s};
const QString kDateMessage = u"조회일자 기간은 31일 범위 이내여야 합니다. "_s;
const QString kNoRows = u"조회된 결과가 없습니다..."_s;
// These three conditions are constants because countSql() removes them from the finished text by
// exact match, double spaces included. If wf_Conditions() spelled one of them differently, the
// count would stay right but lose its index hint.
const QString kOutgoing = u"AND A.PIKCHK =  '1' "_s;
const QString kReturns = u"AND A.PIKCHK =  '2' "_s;
const QString kSeparateBatch = u"AND A.ADMCHH = '998' "_s;

struct DetailColumn
{
    // Serves as the model's column name, as the field that addPage() looks up in the result, and
    // as the field name in the exports. Renaming it here alone would leave the column empty.
    const char16_t *name;
    // May hold a carriage return as a line break, as the NEWCDE caption does; the constructor
    // turns it into a newline.
    const char16_t *caption;
    int width;
    bool numeric = false;
    // Sets the start state only; wf_InitForm() changes the visibility of some columns by login.
    bool hidden = false;
};

// The detail list in its start order.
const DetailColumn kColumns[] = {
    {u"COLCNT", u"행번", 40, true},
    {u"INNENDDSC", u"등록현황", 50},
    {u"BIZSABDSC", u"대리점명", 80},
    {u"DAAJNG", u"화물규격", 50},
    {u"WIPGBN", u"정산구분", 60, false, true},
    {u"WIPGBNDSC", u"요금구분", 60},
    {u"AIRAMT", u"항공료", 50, true},
    {u"DOOAMT", u"도선료", 50, true},
    {u"PIKCHKDSC", u"픽업구분", 60},
    {u"CTCBAE", u"당일배송", 60, false, true},
    {u"BAECDEDSC", u"배송현황", 60, false, true},
    {u"GIPDAEDSC", u"집하점", 60, false, true},
    {u"BAEDAEDSC", u"배송점", 60, false, true},
    {u"JNGNUM", u"최종코드", 60, false, true},
    {u"JNGCDE", u"최종스캔", 60, false, true},
    {u"CUSCDE", u"업체코드", 150, false, true},
    {u"CUSNME", u"업체명", 120},
    {u"LAYNMEDSC", u"레이아웃", 100},
    {u"ADDDAT", u"접수일자", 64},
    {u"GIPDAT", u"집하일자", 64},
    {u"BAEDAT", u"배송일자", 64},
    {u"ADMCHH", u"관리차수", 50, true},
    {u"ADMSER", u"관리번호", 50, true},
    {u"MIIDAT", u"미베송일자", 64, false, true},
    {u"MIIGBNDSC", u"미배송사유", 60, false, true},
    {u"DUNCDE", u"송장번호", 95},
    {u"NEWCDE", u"반품/맞교환\r송장번호", 90, false, true},
    {u"CHNCDE", u"연결번호", 110},
    {u"PIKCDE", u"픽업구분", 60, false, true},
    {u"REVMAN", u"인수자", 90},
    {u"ORDNME", u"주문처", 90},
    {u"ORDCDE", u"주문번호", 110},
    {u"TONCDE", u"통관바코드", 80},
    {u"CJADDR", u"기본계약코드", 60},
    {u"HJCODE", u"한진접수계약코드", 80},
    {u"MEMNME", u"수화인", 90},
    {u"OWNZIP", u"수화인우편번호", 60},
    {u"OWNADD", u"수화인주소", 200},
    {u"OWNTEL", u"수화인전화번호", 100},
    {u"MODTEL", u"수화인휴대폰", 100},
    {u"ITMLST", u"품목", 250},
    {u"ORDQTY", u"수량", 50, true},
    {u"ITMOPT", u"옵션1", 150},
    {u"ITMOP1", u"옵션2", 150},
    {u"ADMEMO", u"배송메모", 200},
    {u"SNDNME", u"송화인", 90},
    {u"SNDZIP", u"송화인우편번호", 60},
    {u"SNDADD", u"송화인주소", 200},
    {u"SNDTEL", u"송화인전화번호", 90},
    {u"SNDMOD", u"송화인휴대폰", 90},
    {u"MIIGIP", u"미집하일자", 64, false, true},
    {u"MIIGIPDSC", u"미집하사유", 60, false, true},
    {u"BAECDE", u"배송코드", 60, false, true},
    {u"ORDAMT", u"상품금액", 60, true},
    {u"TAKCDE", u"택배사", 60, false, true},
    {u"BUNRUU", u"분류코드", 60},
    {u"REMARK", u"비 고", 60, false, true},
    {u"WEIGHT", u"중량", 60, true},
    {u"BUUPII", u"체적합계", 80, true},
    {u"ENTTME", u"접수시간", 120},
    {u"TAXNME", u"원사업자명", 60},
    {u"TAXMAN", u"대표자", 60},
    {u"BYRGBN", u"받는이구분", 80},
    {u"CRCGBN", u"수입통관구분", 80},
    {u"TRDGBN", u"화물거래유형", 80},
    {u"DOMAIN", u"사이트주소", 80},
    {u"PANGBN", u"해외판매자유형코드", 80},
    {u"PANREG", u"해외판매자등록부호", 80},
    {u"PANNME", u"해외판매자상호", 80},
    {u"AGTREG", u"구매배송대항자등록", 80},
    {u"AGTNME", u"구매배송대항자 상호", 80},
    {u"MIDREG", u"판매중계자부호", 80},
    {u"MIDNME", u"판매중계자상호", 80},
    {u"REMAR1", u"통관시요청사항", 80},
    {u"REMAR2", u"배송시요청사항", 80},
    {u"HSCODE", u"HSCODE", 80},
    {u"SGAROO", u"가로", 70, true},
    {u"SSEROO", u"세로", 70, true},
    {u"HEIGHT", u"높이", 70, true},
    {u"ITMAMT", u"운임", 80, true},
};

// Columns the list leaves empty (the exports fill some of them).
const QStringList kEmptyInList = {u"JNGNUM"_s, u"JNGCDE"_s,    u"MIIDAT"_s,   u"MIIGBNDSC"_s,
                                  u"MIIGIP"_s, u"MIIGIPDSC"_s, u"BAECDEDSC"_s};

// The logins that see the principal operator's name and representative.
bool seesOperatorColumns()
{
    // The setting is a comma-separated list of logins. Blanks around a name are ignored and empty
    // parts skipped, so "a, b," means a and b; the comparison itself is exact and case-sensitive.
    const QStringList ids = platform::InstallationConfig::instance()
                                .value(u"DeliveryInquiry/OperatorColumnUsers"_s, u"파벡"_s)
                                .split(u',', Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        if (id.trimmed() == gUSERID)
            return true;
    }
    return false;
}

// Gives one select item whose alias is the plain field name: masked(false, OWNTEL, true) yields
// "A.OWNTEL AS OWNTEL", and with mask set the phone expression stands before the same alias. Code
// that reads the result needs no knowledge of the masking.
QString masked(bool mask, const QString &field, bool phone)
{
    const QString column = u"A."_s + field;
    if (!mask)
        return column + u" AS "_s + field;
    return (phone ? framework::lists::maskedPhoneSql(column) : framework::lists::maskedNameSql(column)) +
           u" AS "_s + field;
}

} // namespace

TfLI5135::TfLI5135() : TSuperForm(u"LI5135"_s, u"배송데이터 조회"_s)
{
    CA = addNavigator(framework::InquiryButtons | TButtonSet{Nick1B, Nick2B});
    CA->setDataSource(fKDM->db);
    CA->SetBtnCaption(Nick1B, u"엑셀형식저장"_s);
    CA->SetBtnCaption(Nick2B, u"TXT 형식저장"_s);

    SA = newSearchArea(this, CA, u"L111"_s, 3);

    // The position of each entry has a meaning: 0 is ADDDAT, 1 is GIPDAT and 2 is BAEDAT.
    // wf_Conditions(), showDaily() and the cb5 handler use these numbers, so the entries cannot be
    // reordered alone.
    Combodat = new QComboBox(SA);
    Combodat->setObjectName(u"Combodat"_s);
    Combodat->addItems({u"접수일자"_s, u"집하일자"_s, u"배송일자"_s});
    const DateRange range = addDateRange(SA, u"조회일자"_s, Combodat);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;

    const auto customer = addCustomerField(SA, u"거래처코드"_s, gLVLCDE);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    const auto fare =
        addCodeField(SA, u"WIPGBN"_s, u"선/착불"_s,
                     u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE (JOBCDE = 'C-010') "_s, u"J104"_s,
                     u"JOBCDE"_s, 1, {.group = u"C-010"_s, .nameLength = 20, .place = {.chars = 3}});
    WIPGBN_SA = fare.code;
    WIPGBNDSC_SA = fare.name;
    // The lookup starts with the login's customer; the layoutQuery handler below replaces it with
    // the customer typed in the search area. The code is quoted into the text because a lookup
    // query takes no bound parameters here.
    const auto layout =
        addCodeField(SA, u"CUSSLN"_s, u"레이아웃"_s,
                     u"select CUSSLN[코드],LAYNME[코드명] from J117 WHERE CUSCDE= "_s + sqlQuote(gCUSCDE),
                     u"J117"_s, u"LAYNME"_s, 4, {.place = {.chars = 4}});
    CUSSLN_SA = layout.code;
    CUSSLNDSC_SA = layout.name;

    const auto kinds = addRadioRow(
        SA, u"등록구분"_s, {{u"cxRB1"_s, u"일반"_s}, {u"cxRB2"_s, u"반품"_s}, {u"cxRB3"_s, u"전체"_s}});
    cxRB1 = kinds.at(0);
    cxRB2 = kinds.at(1);
    cxRB3 = kinds.at(2);
    cxRB1->setChecked(true);

    SA->nextRow();
    const auto agency =
        addCodeField(SA, u"BIZSAB"_s, u"대리점명"_s,
                     u"Select SABUNN[코드], KORNME[코드명] from L101 WHERE DPTCDE = '601'  "_s, u"L101"_s,
                     u"KORNME"_s, 16);
    BIZSAB_SA = agency.code;
    BIZSABDSC_SA = agency.name;
    const auto salesperson =
        addCodeField(SA, u"SABUNN"_s, u"대리점영업사원"_s,
                     u"Select SABUN1[코드], KORNME[코드명] from G101 WHERE SABTEL = '1'  "_s, u"G101"_s,
                     u"KORNME"_s, 16, {.nameField = u"KORNME"_s});
    SABUNN_SA = salesperson.code;
    KORNME_SA = salesperson.name;
    // Stays empty until wf_InitForm() loads the entries.
    Combo = new QComboBox(SA);
    Combo->setObjectName(u"Combo"_s);
    Combo->setMinimumContentsLength(10);
    SA->addWidget(Combo, u"택배사코드"_s);
    SNDNME_SA = SA->addEdit(
        {.FieldName = u"SNDNME"_s, .Title = u"송화주명"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 100, .chars = 10});

    SA->nextRow();
    auto *checks = new QWidget(SA);
    // Takes the member pointer by reference, so the call both creates the box and stores it in the
    // form.
    const auto check = [checks](QCheckBox *&box, const QString &name, const QString &caption) {
        box = new QCheckBox(caption, checks);
        box->setObjectName(name);
    };
    check(cb1, u"cb1"_s, u"건별송장보기"_s);
    check(cb2, u"cb2"_s, u"분류코드 누락건 보기"_s);
    check(cb3, u"cb3"_s, u"미스캔송장보기"_s);
    check(cb4, u"cb4"_s, u"집하송장보기"_s);
    check(cb5, u"cb5"_s, u"미집하스캔내역"_s);
    check(cb_jikbae, u"cb_jikbae"_s, u"직배권역 한진택배 출고건 조회"_s);
    Grid{{cb1, cb2, cb3}, {cb4, cb5, cb_jikbae}}.margins(0).attachTo(checks);
    SA->addWidget(checks, u"조건"_s, 2);

    const auto orders = addRadioRow(
        SA, u"정렬구분"_s, {{u"radio1"_s, u"일련번호(기존)"_s}, {u"radio2"_s, u"엑셀순서(합포:Y)"_s}});
    radio1 = orders.at(0);
    radio2 = orders.at(1);
    // Qt lets ungrouped radio buttons with a common parent exclude each other. A group of its own
    // keeps the sort choice from being cleared by a click in another row, and the delivery choice
    // below gets one for the same reason.
    groupOf(orders);
    radio1->setChecked(true);

    const auto classes = addRadioRow(
        SA, u"배송구분"_s,
        {{u"baegbn_han"_s, u"한진"_s}, {u"baegbn_jik"_s, u"직배송"_s}, {u"baegbn_ent"_s, u"전체"_s}});
    baegbn_han = classes.at(0);
    baegbn_jik = classes.at(1);
    baegbn_ent = classes.at(2);
    groupOf(classes);
    baegbn_ent->setChecked(true);
    for (TkcEdit *name : {CUSNME_SA, WIPGBNDSC_SA, CUSSLNDSC_SA, BIZSABDSC_SA, KORNME_SA})
        name->setMaximumWidth(150);
    body()->addWidget(SA);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(u"cxPageControl1"_s);
    cxGridTableView1 = new framework::lists::ListView(cxPageControl1);
    cxGridTableView1->setObjectName(u"cxGridTableView1"_s);
    for (const DetailColumn &c : kColumns) {
        // Columns are added in table order, which is the order before a saved one is applied.
        // addPage() walks the model's columns, so moving a column in the view does not disturb the
        // filling.
        cxGridTableView1->addColumn({.name = QString::fromUtf16(c.name),
                                     .caption = QString::fromUtf16(c.caption).replace(u'\r', u'\n'),
                                     .width = c.width,
                                     .numeric = c.numeric,
                                     .visible = !c.hidden});
    }
    cxPageControl1->addTab(cxGridTableView1, u"상세조회"_s);

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    // The customer and the raw receipt date are filled for each day but hidden; ADDDAT1 is the
    // visible form of the date, with the weekday added by the query.
    cols.add(shell::listColumn(u"CUSCDE"_s, u"거래처"_s, 80, false));
    cols.add(shell::listColumn(u"ADDDAT"_s, u"접수일자"_s, 80, false));
    cols.add(shell::listColumn(u"ADDDAT1"_s, u"접수일자"_s, 80, true, alCenter));
    cols.add(shell::listColumn(u"GIPDAT"_s, u"집하일자"_s, 80, true, alCenter));
    TkcGridColAttr count = shell::listColumn(u"ITMCNT"_s, u"생성수량"_s, 80, true, alRight);
    count.DataType = dttNumeric;
    count.MaskDefsPicture = u"#,##0"_s;
    cols.add(count);
    count.FieldName = u"ITMCN1"_s;
    count.Title = u"집하수량"_s;
    cols.add(count);
    framework::grid::addGridArea(DG2, grd2, cxPageControl1,
                                 {.name = u"DG2"_s,
                                  .navigator = CA,
                                  .table = u"L111"_s,
                                  .gridName = u"grd2"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etNone}},
                                 cols);
    cxPageControl1->addTab(DG2, u"일별합계"_s);
    body()->addWidget(cxPageControl1, 1);

    auto *bar = new PagedListBar(this);
    NumTotCount = bar->NumTotCount;
    NumCurCount = bar->NumCurCount;
    SpeedButton2 = bar->SpeedButton2;
    Label8 = new QLabel(this);
    Label8->setObjectName(u"Label8"_s);
    body()->addLayout(Row{bar, Space{12}, stretch(1, Label8)}.create());

    // Does nothing once all counted rows are loaded. With a filter active it asks for the filter
    // to be cleared first, because new rows would arrive partly unseen.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (m_list.totalCount() <= m_list.loadedRows())
            return;
        if (cxGridTableView1->isFiltered()) {
            info(u"필터를 해제하고 작업해 주세요. "_s);
            return;
        }
        wf_AddDisplay_Grd();
    });
    connect(cxGridTableView1, &framework::lists::ListView::recordActivated, this, [this](int record) {
        // The record number refers to the model, so the waybill number is found by column name and
        // does not depend on how the user arranged the columns.
        const QString duncde =
            cxGridTableView1->list()->text(record, cxGridTableView1->list()->column(u"DUNCDE"_s));
        if (!duncde.isEmpty() && framework::mainForm())
            framework::mainForm()->openTracking(duncde, this);
    });
    connect(cxGridTableView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // Reaching the last loaded row loads the next page, unless a filter hides rows.
        if (cxGridTableView1->isFiltered() || !m_list.canFetchMore())
            return;
        // The load is put off until the event loop runs again, so the model does not grow while
        // the view is still handling its row change.
        if (cxGridTableView1->currentRecord() == cxGridTableView1->list()->rowCount() - 1)
            QTimer::singleShot(0, this, [this] {
                // Tested again because a filter may have been set, or the last page read, between
                // the row change and this call.
                if (!cxGridTableView1->isFiltered() && m_list.canFetchMore())
                    wf_AddDisplay_Grd();
            });
    });
    connect(cxGridTableView1, &framework::lists::ListView::filterChanged, this,
            &TfLI5135::updateCurrentCount);
    connect(cxGridTableView1, &framework::lists::ListView::columnMoved, this,
            [this] { kColumnOrder.write(cxGridTableView1->columnOrder()); });
    connect(cxGridTableView1, &framework::lists::ListView::columnResized, this,
            [this] { kColumnSize.write(cxGridTableView1->columnSizes()); });
    connect(radio1, &QRadioButton::clicked, this, [] { kSearchOrder.write(u"radio1"_s); });
    connect(radio2, &QRadioButton::clicked, this, [] { kSearchOrder.write(u"radio2"_s); });
    // The box finds waybills with an empty REVNUM, and ticking it switches the search to pickup
    // dates. Clearing it leaves the date kind as it is.
    connect(cb5, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            Combodat->setCurrentIndex(1);
    });
    // Rebuilds the layout lookup each time the field is entered, so that it offers the layouts of
    // the customer typed at that moment.
    const auto layoutQuery = [this] {
        CUSSLN_SA->GetAttribute()->Query =
            u"select CUSSLN[코드],LAYNME[코드명] from J117 WHERE CUSCDE= "_s + sqlQuote(CUSCDE_SA->text());
    };
    connect(CUSSLN_SA, &TkcPopEdit::OnEnter, this, layoutQuery);
    connect(BIZSAB_SA, &TkcPopEdit::OnEnter, this, layoutQuery);
    // Salespeople belong to an agency, so the lookup is narrowed to the agency's code on entry.
    // Without an agency the user is told to fill it in and the query stays as it was.
    connect(SABUNN_SA, &TkcPopEdit::OnEnter, this, [this] {
        if (BIZSAB_SA->text().isEmpty()) {
            info(u" 대리점코드를 먼저 등록해 주세요."_s);
            return;
        }
        SABUNN_SA->GetAttribute()->Query = u"select SABUN1[코드],KORNME[코드명] from G101 WHERE SABUNN= "_s +
                                           sqlQuote(BIZSAB_SA->text()) + u" AND SABTEL <>  '1'   "_s;
    });
}

void TfLI5135::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

// Reads the agency, its name and the MUKGBN flag of the login's customer. The outer joins still
// give a row when the customer has no agency or no L004 entry. True says that the query ran, not
// that a customer was found.
bool TfLI5135::customerRow(QString &bizsab, QString &bizsabdsc, QString &mukgbn)
{
    TXDataset q(fKDM->db);
    q.setSQL(
        u"SELECT A.BIZSAB, B.KORNME AS BIZSABDSC, C.MUKGBN FROM L003 A LEFT OUTER JOIN L101 B ON "
        u"(A.BIZSAB = B.SABUNN) LEFT OUTER JOIN L004 C ON (A.CUSCDE = C.CUSCDE) WHERE A.CUSCDE = :CUSCDE"_s);
    q.setParam(u"CUSCDE"_s, gCUSCDE);
    if (!q.Open())
        return false;
    bizsab = q.FieldByName(u"BIZSAB"_s).AsString();
    bizsabdsc = q.FieldByName(u"BIZSABDSC"_s).AsString();
    mukgbn = q.FieldByName(u"MUKGBN"_s).AsString();
    return true;
}

// Adapts the screen to the login: which columns and fields are seen, which agency is fixed, and
// which sort order is preset. If the customer cannot be read, it closes the form and skips the
// remaining steps.
void TfLI5135::wf_InitForm()
{
    startDateSearch(SA, FRMDAT_SA, TOODAT_SA);
    wf_head_display();

    // A customer login sees its own name in each row, so the column is hidden; with
    // gCustomerSelect at Y it can cover several customers and the name is needed.
    cxGridTableView1->setColumnShown(u"CUSNME"_s, !(gUserClass == u"거래처"_s && gCustomerSelect != u"Y"_s));
    const bool operatorColumns = seesOperatorColumns();
    cxGridTableView1->setColumnShown(u"TAXNME"_s, operatorColumns);
    cxGridTableView1->setColumnShown(u"TAXMAN"_s, operatorColumns);

    QString bizsab, bizsabdsc, mukgbn;
    // This login is bound to a single customer: code and name are filled in and hidden together
    // with the agency, salesperson and courier fields. The hidden code still works as a condition,
    // because wf_Conditions() reads the text, not the visibility.
    if (gUserClass == u"거래처"_s && gCustomerSelect == u"N"_s) {
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        for (QWidget *w : std::initializer_list<QWidget *>{CUSCDE_SA, CUSNME_SA, Combo, BIZSAB_SA,
                                                           BIZSABDSC_SA, cb5, SABUNN_SA, KORNME_SA}) {
            w->hide();
            // The caption is a separate widget and would otherwise remain alone in the search
            // area.
            if (QWidget *label = captionOf(SA, w))
                label->hide();
        }
        if (!customerRow(bizsab, bizsabdsc, mukgbn)) {
            // The screen cannot work without it: it closes, the program stays.
            info(u" DB 접속 오류 입니다. 다시 로그인 해주세요. 로그인 이후 같은 문제가 반복되면 노를릭 "
                 u"담당자에게 "
                 u"말씀해 주세요."_s);
            // Closing is queued so that this method and its caller can finish first.
            QTimer::singleShot(0, this, &QWidget::close);
            return;
        }
        if (mukgbn == u"Y"_s) {
            radio2->setEnabled(true);
        } else {
            radio1->setChecked(true);
            radio2->setEnabled(false);
        }
    }
    // For these logins the agency is shown but locked. Its text still enters the search as the
    // BIZSAB condition, so the lock limits the result to that agency.
    if (gUserClass == u"대리점"_s || gUserClass == u"영업점"_s || gUserClass == u"집하점"_s ||
        gCustomerSelect == u"Y"_s) {
        cb5->show();
        BIZSAB_SA->show();
        BIZSABDSC_SA->show();
        if (QWidget *label = captionOf(SA, BIZSAB_SA))
            label->show();
        BIZSAB_SA->setEnabled(false);
        if (gUserClass == u"대리점"_s) {
            // An agency login below a top agency searches with the top agency's code and name; the
            // other logins take the agency from their customer row.
            const bool top = !gTopSABUNN.isEmpty();
            BIZSAB_SA->setText(top ? gTopSABUNN : gSABUNN);
            BIZSABDSC_SA->setText(top ? gTopKORNME : gKORNME);
        } else {
            if (!customerRow(bizsab, bizsabdsc, mukgbn)) {
                info(u" DB 접속 오류 입니다. 다시 로그인 해주세요. 로그인 이후 같은 문제가 반복되면 노를릭 "
                     u"담당자에게 "
                     u"말씀해 주세요."_s);
                QTimer::singleShot(0, this, &QWidget::close);
                return;
            }
            BIZSAB_SA->setText(bizsab);
            BIZSABDSC_SA->setText(bizsabdsc);
        }
    }
    // No stored value counts as radio1. Setting a button from code emits no clicked signal, so
    // reading the setting does not write it again.
    const QString order = kSearchOrder.read();
    if (order == u"radio1"_s || order.isEmpty())
        radio1->setChecked(true);
    else if (order == u"radio2"_s)
        radio2->setChecked(true);

    // The courier entries are loaded and the first tab selected just once, so a later call of this
    // method keeps the user's choices. The early returns above leave the flag unset.
    if (!m_opened) {
        m_opened = true;
        TXDataset couriers(fKDM->db);
        couriers.setSQL(u" SELECT    CDENME, REMAR5 FROM J104 WHERE JOBCDE = 'C-025'   AND TONJAE='Y' AND "
                        u"JOBNME='택배사코드'  "_s);
        Combo->clear();
        // The blank first entry means no courier; wf_Conditions() adds the condition only for an
        // index above 0.
        Combo->addItem(QString());
        if (couriers.Open()) {
            // Each entry is CDENME, a colon and REMAR5. wf_Conditions() cuts its BUNRUU value out
            // of this text, so the form of the entry and that call belong together.
            for (couriers.First(); !couriers.Eof(); couriers.Next())
                Combo->addItem(couriers.FieldByName(u"CDENME"_s).AsString() + u':' +
                               couriers.FieldByName(u"REMAR5"_s).AsString());
        }
        Combo->setCurrentIndex(0);
        cxPageControl1->setCurrentIndex(0);
    }
}

void TfLI5135::wf_head_display()
{
    // Order and widths come from separate settings, so a change to one leaves the other as stored.
    cxGridTableView1->applyColumnOrder(kColumnOrder.read());
    cxGridTableView1->applyColumnSizes(kColumnSize.read());
}

void TfLI5135::wf_Find_CA()
{
    // A new search would put fresh rows under an old filter. The user has to clear it first, as
    // for loading further pages.
    if (cxGridTableView1->isFiltered()) {
        info(u" 필터를 해제해 주세요."_s);
        return;
    }
    wf_Display();
}

// Guards the search and both exports. The exports need their own check because they read the date
// fields again, and these may have changed since the last search. It shows the message itself, so
// callers just stop on false.
bool TfLI5135::dateRuleHolds()
{
    if (gf_IsWithinDays(FRMDAT_SA->valueText(), TOODAT_SA->valueText(), 31))
        return true;
    info(kDateMessage);
    return false;
}

// Collects condition text and parameters side by side. Only columns of L111 (A) and of the
// customer table L003 may be used here, as each statement built on it has at least these two.
TfLI5135::Where TfLI5135::wf_Conditions(bool daily) const
{
    Where w;
    // The customer table is B in the daily statements and H in the list and count statements;
    // conditions on it have to be built with the matching alias.
    const QString h = daily ? u"B"_s : u"H"_s;
    static const QString basis[] = {u"A.ADDDAT"_s, u"A.GIPDAT"_s, u"A.BAEDAT"_s};
    // The bound keeps the array access valid even at index -1, which a combo box without a
    // selection reports; receipt dates are used then.
    w.addDateRange(basis[qBound(0, Combodat->currentIndex(), 2)], FRMDAT_SA->valueText(),
                   TOODAT_SA->valueText());
    w.addIfSet(u"AND A.CUSCDE  = :CUSCDE "_s, u"CUSCDE"_s, CUSCDE_SA->text());
    w.addIfSet(u"AND A.WIPGBN = :WIPGBN "_s, u"WIPGBN"_s, WIPGBN_SA->text());
    w.addIfSet(u"AND A.CUSSLN = :CUSSLN "_s, u"CUSSLN"_s, CUSSLN_SA->text());
    // With cxRB3 neither condition is added and both kinds are found.
    if (cxRB1->isChecked())
        w.add(kOutgoing);
    else if (cxRB2->isChecked())
        w.add(kReturns);
    if (cb1->isChecked())
        w.add(kSeparateBatch);
    if (cb2->isChecked())
        w.add(u"AND A.BUNRUU = '' "_s);
    if (cb3->isChecked())
        w.add(u"AND A.INNEND =  '' "_s);
    if (cb4->isChecked())
        w.add(u"AND A.INNEND =  'Y' "_s);
    w.addIfSet(u"and %1.BIZSAB = :BIZSAB "_s.arg(h), u"BIZSAB"_s, BIZSAB_SA->text());
    // The courier choice is left out of the daily totals; it narrows the detail list, its count
    // and the exports.
    if (!daily && Combo->currentIndex() > 0)
        w.add(u"and A.BUNRUU = :BUNRUU "_s, u"BUNRUU"_s, gf_GetToken(Combo->currentText(), 1));
    if (cb5->isChecked())
        w.add(u"and A.REVNUM = '' "_s);
    w.addIfSet(u"and A.SNDNME = :SNDNME "_s, u"SNDNME"_s, SNDNME_SA->text());
    w.addIfSet(u"and %1.BIZSA2 = :BIZSA2 "_s.arg(h), u"BIZSA2"_s, SABUNN_SA->text());
    if (cb_jikbae->isChecked())
        w.add(u"AND A.MAKGBN ='Y' "_s);
    // This also tests BUNRUU, in addition to a courier chosen above. Both must hold, so two
    // different values find nothing.
    if (baegbn_han->isChecked())
        w.add(u"AND A.BUNRUU ='H' "_s);
    else if (baegbn_jik->isChecked())
        w.add(u"AND A.BUNRUU ='S' "_s);
    // Limits such a login to the customers whose CUSCD1 is its own code, in addition to any
    // customer chosen in the search field.
    if (gCustomerSelect == u"Y"_s)
        w.add(u"and %1.CUSCD1 = :GCUSCDE "_s.arg(h), u"GCUSCDE"_s, gCUSCDE);
    // Matches by prefix: level 12 covers 12 and 1203. The percent sign is part of the bound value,
    // not of the SQL text.
    if (!gLVLCDE.isEmpty())
        w.add(u"AND %1.LVLCDE LIKE :GLVLCDE "_s.arg(h), u"GLVLCDE"_s, QString(gLVLCDE + u'%'));
    return w;
}

// One definition of the sort order for the list and both exports, so files have the rows in list
// order. The choice between ORDSER and ADMSER follows the radio buttons. Each key is given as a
// column and a field name, and all of these fields are in the select list of listSelect(), so a
// key's value can be read from a row.
QList<framework::lists::ExportKey> TfLI5135::orderKeys() const
{
    // The waybill key last: pages neither repeat nor skip rows of equal sort keys.
    return {{u"A.ADDDAT"_s, u"ADDDAT"_s},
            {u"A.CUSCDE"_s, u"CUSCDE"_s},
            {u"A.ADMCHH"_s, u"ADMCHH"_s},
            radio2->isChecked() ? framework::lists::ExportKey{u"A.ORDSER"_s, u"ORDSER"_s}
                                : framework::lists::ExportKey{u"A.ADMSER"_s, u"ADMSER"_s},
            {u"A.DUNCDE"_s, u"DUNCDE"_s}};
}

// Adds the order to the select. With radio1 it ends in "order by A.ADDDAT, A.CUSCDE, A.ADMCHH,
// A.ADMSER, A.DUNCDE".
QString TfLI5135::wf_ListSql(bool forExport) const
{
    QStringList order;
    for (const framework::lists::ExportKey &k : orderKeys())
        order << k.column;
    return listSelect(forExport) + u"order by "_s + order.join(u", "_s) + u' ';
}

QString TfLI5135::countSql(const Where &w)
{
    // By receipt dates, kind and batch alone the receipt order index holds all
    // the count reads, yet the optimizer reads the rows themselves by the
    // primary key: four times as long over a month of ten times the data.
    Where dates;
    // Built without dates because only the condition text is wanted for the comparison; the values
    // stand in the parameters.
    dates.addDateRange(u"A.ADDDAT"_s, {}, {});
    QString rest = w.sql;
    for (const QString &held : {kOutgoing, kReturns, kSeparateBatch})
        rest.remove(held);
    // Receipt dates plus outgoing waybills leave just the date condition after the removal, so the
    // texts are equal and the hint is used. Add a customer or search by pickup date, and something
    // else remains: the optimizer then chooses freely. The hint changes the speed, not the number.
    const bool byIndex = rest == dates.sql;
    return u"SELECT count(*) AS ALLCNT FROM L111 A "_s +
           (byIndex ? u"FORCE INDEX (L111_RECEIPT_ORDER) "_s : QString()) +
           u"LEFT OUTER JOIN L003 H ON (A.CUSCDE = H.CUSCDE) WHERE "_s + w.sql;
}

// Hands over the select without an order, as the keys are passed separately. Select, parameters
// and count come from the same fields in one go and so describe the same rows.
framework::lists::ExportSource TfLI5135::exportSource(int pageSize) const
{
    const Where w = wf_Conditions(false);
    return {fKDM->db, listSelect(true), w.params, pageSize, orderKeys(), countSql(w)};
}

// Builds the select for the list or, with forExport, a wider one with scan, branch and
// non-delivery data. The list avoids those joins to keep its pages quick, and addPage() leaves the
// columns concerned empty.
QString TfLI5135::listSelect(bool forExport) const
{
    // Masking depends on the kind searched. For outgoing waybills the receiver is masked and the
    // sender readable, for returns it is the reverse, and when both kinds are listed both sides
    // are masked.
    const bool maskReceiver = !cxRB2->isChecked();
    const bool maskSender = !cxRB1->isChecked();
    QString sql = u"SELECT 0 AS COLCNT, A.WIPGBN, A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER, A.ORDSER, "
                  u"A.DUNCDE, A.NEWCDE, "
                  u"A.CHNCDE, A.PIKCDE, A.ORDNME, A.ORDCDE, "_s;
    sql += masked(maskReceiver, u"MEMNME"_s, false) + u", "_s + masked(maskReceiver, u"OWNTEL"_s, true) +
           u", "_s + masked(maskReceiver, u"MODTEL"_s, true) + u", "_s;
    sql += u"A.OWNZIP, A.OWNADD, A.DAAJNG, A.ITMLST, A.ITMOPT, A.ITMOP1, A.ADMEMO, "_s;
    sql += masked(maskSender, u"SNDNME"_s, false) + u", A.SNDADD, "_s +
           masked(maskSender, u"SNDTEL"_s, true) + u", A.SNDZIP, "_s + masked(maskSender, u"SNDMOD"_s, true) +
           u", "_s;
    // REVMAN is masked in each case. HSCODE comes from a subselect limited to one row, since
    // joining L109 would repeat a waybill that has several entries there.
    sql += u"A.BAECDE, A.PIKCHK, A.TAKCDE, A.BUNRUU, A.REMARK, "_s + masked(true, u"REVMAN"_s, false) +
           u", A.BAEDAT, A.TONCDE, A.ORDQTY, A.AIRAMT, A.DOOAMT, A.ENTTME, A.WEIGHT, A.WEIGH2 AS BUUPII, "
           u"A.ORDAMT, A.SGAROO, A.SSEROO, A.HEIGHT, A.ITMAMT, H.CJADDR, H.CUSNME, H.TAXNME, H.TAXMAN, "
           u"IF(A.INNEND = 'Y','등록','미등록') AS INNENDDSC, J.CDENME AS WIPGBNDSC, L.CDENME AS BAECDEDSC, "
           u"G.KORNME AS BIZSABDSC, K.BYRGBN, K.CRCGBN, K.TRDGBN, K.DOMAIN, K.PANGBN, K.PANREG, K.PANNME, "
           u"K.AGTREG, K.AGTNME, K.MIDREG, K.MIDNME, K.REMAR1, K.REMAR2, "
           u"(SELECT X.HSCODE FROM L109 X WHERE X.DUNCDE = A.DUNCDE AND X.HSCODE <> '' LIMIT 1) AS HSCODE, "
           u"B.HJCODE, N.LAYNME AS LAYNMEDSC, "_s;
    if (forExport) {
        // PIKCHK and HANCDE are joined to one text: 1 with an empty HANCDE gives "1", an ordinary
        // waybill. With HANCDE 1 it gives "11", which matches neither label, so the inner CASE
        // decides by HANCDE alone. GIPDAT is replaced by O.DATETM only if CTCBAE is C and DATETM
        // is not empty.
        sql += u"CASE CONCAT(A.PIKCHK, A.HANCDE) WHEN '1' THEN '일반' WHEN '2' THEN '반품' ELSE "
               u"CASE A.HANCDE WHEN '1' THEN '반송' WHEN '2' THEN '착지변경' ELSE '' END END AS PIKCHKDSC, "
               u"Q1.KORNME AS GIPDAEDSC, R1.KORNME AS BAEDAEDSC, U.JNGCDE, "
               u"if(H.CTCBAE = 'C',if(O.DATETM= '',A.GIPDAT,O.DATETM),A.GIPDAT) AS GIPDAT, "
               u"O.MIIDAT, O.MIIDAT AS MIIGIP, M.CDENME AS MIIGBNDSC, P.CDENME AS MIIGIPDSC "_s;
    } else {
        sql += u"IF(A.PIKCHK = '1','일반',  '반품' ) AS PIKCHKDSC, A.GIPDAT, H.CTCBAE "_s;
    }
    sql += u"FROM L111 A LEFT OUTER JOIN L003 H ON (A.CUSCDE = H.CUSCDE) "
           u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND A.WIPGBN = J.CDEKEY) "
           u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'C-001' AND A.BAECDE = L.CDEKEY) "
           u"LEFT OUTER JOIN J117 N ON (A.CUSCDE = N.CUSCDE AND A.CUSSLN = N.CUSSLN) "_s;
    // These joins supply just the export's additional fields. L222 is matched by receipt date and
    // waybill number, and U is the scan whose serial equals A.CODAMT.
    if (forExport)
        sql += u"LEFT OUTER JOIN L222 O ON (A.ADDDAT = O.ADDDAT AND A.DUNCDE = O.DUNCDE) "
               u"LEFT OUTER JOIN J104 M ON (M.JOBCDE = 'C-007' AND O.MIIGBN = M.CDEKEY) "
               u"LEFT OUTER JOIN J104 P ON (P.JOBCDE = 'C-030' AND O.MIGGBN = P.CDEKEY) "
               u"LEFT OUTER JOIN L101 Q1 ON (O.GIPDAE = Q1.SABUNN) "
               u"LEFT OUTER JOIN L101 R1 ON (O.BAEDAE = R1.SABUNN) "
               u"LEFT OUTER JOIN L117 U ON (A.DUNCDE = U.DUNCDE AND A.CODAMT = U.DUNSLN) "_s;
    // A small or empty L111_JOBS makes the optimizer scan it through a join
    // buffer, which gives up the index order: every row of the range is then
    // joined into a temporary table and sorted for one page.
    sql += u"LEFT OUTER JOIN L101 G ON (H.BIZSAB = G.SABUNN) "
           u"LEFT OUTER JOIN L111_JOBS K FORCE INDEX (L111_JOBS_DUNCDE) ON (A.DUNCDE = K.DUNCDE) "
           u"LEFT OUTER JOIN L111_HJ B ON (A.DUNCDE = B.DUNCDE) WHERE "_s;
    // The conditions are built with false to get the alias H, which is the name of L003 in this
    // statement.
    return sql + wf_Conditions(false).sql;
}

void TfLI5135::wf_Display()
{
    NumCurCount->setText(u"0"_s);
    // Both counters belong to the detail list. The daily tab does not fill them, so they stay at 0
    // after a daily search.
    NumTotCount->setText(u"0"_s);
    if (!dateRuleHolds())
        return;
    // The tab in front decides which search runs; the other tab is not refreshed.
    if (cxPageControl1->currentIndex() == 0)
        showDetail();
    else
        showDaily();
}

// Starts the list again from its first page. One Where serves both the page and the count
// statement, so the total shown belongs to the rows being paged.
void TfLI5135::showDetail()
{
    const Where w = wf_Conditions(false);
    // Emptied before the query, so a failed search leaves no rows of the former one, and addPage()
    // numbers from 1 again.
    cxGridTableView1->list()->clear();
    TXDataset page;
    if (!m_list.open(fKDM->db, wf_ListSql(false), w.params, countSql(w), page)) {
        ShowMessageDlg(m_list.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    NumTotCount->setText(QLocale(QLocale::English).toString(m_list.totalCount()));
    if (page.IsEmpty()) {
        // An empty first page is reported to the pager as well, as addPage() would do for a page
        // with rows.
        m_list.pageRead(0);
        info(kNoRows);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    addPage(page);
}

// Reads the page after the loaded ones with the statement that showDetail() opened. Changes in the
// search fields since then have no effect on it.
void TfLI5135::wf_AddDisplay_Grd()
{
    TXDataset page;
    if (!m_list.next(fKDM->db, page)) {
        ShowMessageDlg(m_list.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    addPage(page);
}

// Copies a page into the model: it works out the field for each column once, builds complete rows
// and appends them in one step.
void TfLI5135::addPage(TXDataset &page)
{
    ListModel *m = cxGridTableView1->list();
    const QList<ListModel::Column> &cols = m->columns();
    QList<int> fields;
    // The index -1 marks a column to be left empty, either because it is listed in kEmptyInList or
    // because the statement lacks the field.
    for (const ListModel::Column &c : cols)
        fields << (kEmptyInList.contains(c.name) ? -1 : page.FindField(c.name));
    const int rowNumber = m->column(u"COLCNT"_s);
    const int bunruu = page.FindField(u"BUNRUU"_s);
    const int gipdae = m->column(u"GIPDAEDSC"_s);
    const int baedae = m->column(u"BAEDAEDSC"_s);
    // Numbering goes on from the rows already loaded: after 300 rows the next page starts with
    // 301.
    int number = m->rowCount();
    QList<QStringList> rows;
    rows.reserve(page.RecordCount());
    for (page.First(); !page.Eof(); page.Next()) {
        QStringList row;
        row.reserve(cols.size());
        for (int c = 0; c < cols.size(); ++c)
            row << (fields.at(c) < 0 ? QString() : page.Fields(fields.at(c)).AsString());
        // Overwrites the constant 0 that the statement selects for COLCNT.
        row[rowNumber] = QString::number(++number);
        // The list query does not join the delivery branch, so for three BUNRUU codes a carrier
        // name is put in its column; other codes leave it empty.
        const QString b = bunruu < 0 ? QString() : page.Fields(bunruu).AsString();
        row[gipdae] = QString();
        if (b == u"C"_s)
            row[baedae] = u"우체국"_s;
        else if (b == u"J"_s)
            row[baedae] = u"씨제이"_s;
        else if (b == u"D"_s)
            row[baedae] = u"대한통운"_s;
        else
            row[baedae] = QString();
        rows << row;
    }
    // The pager has to learn how many rows came, since the page button and the last-row check ask
    // it whether more can be read. The rows are counted before they are moved into the model.
    m_list.pageRead(int(rows.size()));
    m->append(std::move(rows));
    updateCurrentCount();
}

void TfLI5135::updateCurrentCount()
{
    // Counts the rows that pass the filter, not the loaded ones, which is why filterChanged is
    // connected to this method too.
    NumCurCount->setText(QLocale(QLocale::English).toString(cxGridTableView1->shownRowCount()));
}

// Sums waybills per day of the chosen date kind with two grouped queries, all waybills and the
// picked-up ones, and merges them by day under a total row.
void TfLI5135::showDaily()
{
    grd2->ClearAll();
    grd2->SelectFromSelf();
    const int basis = Combodat->currentIndex();
    if (basis == 0) {
        // setColVisible() counts columns from 1 while FindCi() counts from 0, hence the added 1;
        // the SetCellOfTextArray() calls below use the index unchanged. The visible date column
        // follows the date kind that is searched.
        grd2->setColVisible(grd2->FindCi(u"GIPDAT"_s) + 1, false);
        grd2->setColVisible(grd2->FindCi(u"ADDDAT1"_s) + 1, true);
    } else if (basis == 1) {
        grd2->setColVisible(grd2->FindCi(u"GIPDAT"_s) + 1, true);
        grd2->setColVisible(grd2->FindCi(u"ADDDAT1"_s) + 1, false);
    }
    // Each total row carries a single customer code although the grouping is by day alone, so the
    // customer has to be given.
    if (!requireFilled(CUSCDE_SA, u"거래처를 입력하여 주세요.."_s, this))
        return;
    static const QString basisColumn[] = {u"A.ADDDAT"_s, u"A.GIPDAT"_s, u"A.BAEDAT"_s};
    const QString column = basisColumn[qBound(0, basis, 2)];
    const Where w = wf_Conditions(true);
    TXDataset groups(fKDM->db);
    // The placeholder is replaced in the literal before the conditions are added, so their text is
    // not touched by arg(). DAYKEY repeats the grouping column under a fixed name, which lets both
    // results be matched whatever date kind was chosen.
    groups.setSQL(
        u"SELECT A.CUSCDE, A.GIPDAT, A.ADDDAT, A.ADMCHH, CONCAT(A.ADDDAT,'(',C.KSYOIL,')') AS ADDDAT1, "
        u"Count(*) AS ITMCNT, A.BAEDAT, %1 AS DAYKEY FROM L111 A LEFT OUTER JOIN L003 B ON "
        u"(A.CUSCDE = B.CUSCDE) LEFT OUTER JOIN J107 C ON (A.ADDDAT = C.CALDAT) WHERE "_s.arg(column) +
        w.sql + u" GROUP BY "_s + column + u" ORDER BY "_s + column);
    groups.setParams(w.params);
    if (!groups.Open()) {
        ShowMessageDlg(groups.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (groups.IsEmpty()) {
        info(kNoRows);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The picked-up count of every day at once, by the same conditions.
    Where picked = w;
    // The added condition has no parameter, so the parameters of the first query fit unchanged.
    picked.sql += u"AND A.GIPDAT <> '' "_s;
    TXDataset pickups(fKDM->db);
    pickups.setSQL(u"SELECT %1 AS DAYKEY, Count(*) AS ITMCN1 FROM L111 A LEFT OUTER JOIN L003 B ON "
                   u"(A.CUSCDE = B.CUSCDE) WHERE "_s.arg(column) +
                   picked.sql + u" GROUP BY "_s + column);
    pickups.setParams(picked.params);
    if (!pickups.Open()) {
        ShowMessageDlg(pickups.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // A day without any pickup is missing from the second result. The lookup below then gives 0: a
    // day of 120 waybills with none picked up shows 120 and 0.
    QHash<QString, qint64> pickedByDay;
    for (pickups.First(); !pickups.Eof(); pickups.Next())
        pickedByDay.insert(pickups.FieldByName(u"DAYKEY"_s).AsString(),
                           pickups.FieldByName(u"ITMCN1"_s).AsInteger());

    const int cCount = grd2->FindCi(u"COLCNT"_s), cCus = grd2->FindCi(u"CUSCDE"_s),
              cAdd = grd2->FindCi(u"ADDDAT"_s), cAdd1 = grd2->FindCi(u"ADDDAT1"_s),
              cGip = grd2->FindCi(u"GIPDAT"_s), cN = grd2->FindCi(u"ITMCNT"_s),
              cN1 = grd2->FindCi(u"ITMCN1"_s);
    grd2->ClearAll();
    // One row more than there are days, for the total in row 0. Three days give four rows, with
    // the days in rows 1 to 3.
    const int rows = groups.RecordCount() + 1;
    for (int r = 0; r < rows; ++r)
        grd2->NewRowTextArray();
    qint64 sum = 0, sum1 = 0;
    int r = 1;
    for (groups.First(); !groups.Eof(); groups.Next(), ++r) {
        const qint64 n = groups.FieldByName(u"ITMCNT"_s).AsInteger();
        const qint64 n1 = pickedByDay.value(groups.FieldByName(u"DAYKEY"_s).AsString(), 0);
        sum += n;
        sum1 += n1;
        grd2->SetCellOfTextArray(r, cCount, r);
        grd2->SetCellOfTextArray(groups.FieldByName(u"CUSCDE"_s).AsString(), cCus, r);
        grd2->SetCellOfTextArray(groups.FieldByName(u"ADDDAT"_s).AsString(), cAdd, r);
        grd2->SetCellOfTextArray(groups.FieldByName(u"ADDDAT1"_s).AsString(), cAdd1, r);
        grd2->SetCellOfTextArray(groups.FieldByName(u"GIPDAT"_s).AsString(), cGip, r);
        grd2->SetCellOfTextArray(n, cN, r);
        grd2->SetCellOfTextArray(n1, cN1, r);
    }
    // Row 0 is filled last because the sums are known only now. The label goes into both date
    // columns, as either may be the visible one.
    grd2->SetCellOfTextArray(u"합   계"_s, cAdd1, 0);
    grd2->SetCellOfTextArray(u"합   계"_s, cGip, 0);
    grd2->SetCellOfTextArray(sum, cN, 0);
    grd2->SetCellOfTextArray(sum1, cN1, 0);
    grd2->SelectFromSelf();
    // Colours alternate from white on the total row to grey on the first day. Cell colours count
    // from 1 for rows and columns, so array row 0 is grid row 1.
    for (int row = 0; row < rows; ++row) {
        for (int c = 1; c <= grd2->ColCount(); ++c)
            grd2->setCellColor(c, row + 1, row % 2 == 0 ? TColor(0xFFFFFF) : TColor(0xF1F1F1));
    }
}

// Describes the file's columns from the list as the user sees it: hidden columns are left out and
// moved ones keep their place. The memo is included only if asked for.
QList<ExportColumn> TfLI5135::exportColumns(bool withMemo) const
{
    QList<ExportColumn> columns;
    const ListModel *m = cxGridTableView1->list();
    for (const int c : cxGridTableView1->shownColumnsInViewOrder()) {
        const ListModel::Column &col = m->columns().at(c);
        // A caption may hold a line break for the list header, which becomes a blank so that the
        // file's heading stays on one line.
        ExportColumn e{col.name, QString(col.caption).replace(u'\n', u' ')};
        if (col.name == u"COLCNT"_s)
            e.kind = ExportColumn::Kind::RowNumber;
        else if (col.name == u"ADMEMO"_s) {
            // The text export passes false and has no memo column at all; the workbook export
            // passes true and marks it as a memo.
            if (!withMemo)
                continue;
            e.kind = ExportColumn::Kind::MemoPiece;
        } else if (col.name == u"DUNCDE"_s)
            e.kind = ExportColumn::Kind::KeptText;
        // The list's own columns the export statement does not carry stay empty.
        static const QStringList notExported = {u"CTCBAE"_s, u"JNGNUM"_s, u"CUSCDE"_s, u"NEWCDE"_s,
                                                u"PIKCDE"_s, u"BAECDE"_s, u"TAKCDE"_s};
        // The prefix makes a name such as -CUSCDE that no field of the statement has, so the
        // column keeps its place and heading without data, even where the plain field is selected.
        if (notExported.contains(col.name))
            e.name = u"-"_s + col.name;
        columns << e;
    }
    return columns;
}

// Called by both exports with the number of rows written. Events are processed without user input,
// so the label repaints but no button can start another action during the export.
void TfLI5135::exportProgress(const QString &label, qint64 rows)
{
    if (rows % 200 != 0)
        return;
    Label8->setText(label + QString::number(rows));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Writes the workbook from a fresh query in pages of 5000 rows. It returns true only after the
// file was written, and shows the error or the closing message itself.
bool TfLI5135::wf_Save_Exl(const QString &path)
{
    if (!dateRuleHolds())
        return false;
    gf_ShowStatus(u"자 료 생 성 중"_s, true);
    const auto result = framework::lists::exportWorkbook(
        exportSource(5000), exportColumns(true), path, u"Sheet1H_V4"_s,
        [this](qint64 rows) { exportProgress(u"엑셀파일 생성중..   "_s, rows); });
    // The status goes before the result is tested, so it does not remain after an error.
    gf_ShowStatus(QString(), false);
    Label8->clear();
    if (!result.ok) {
        ShowMessageDlg(result.error, dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    info(u" 완료 되었습니다.  "_s);
    return true;
}

// The text counterpart of wf_Save_Exl(): larger pages of 20000 rows, no memo column and the
// windows-949 encoding. Its row count stays in Label8 afterwards, where the workbook export clears
// the label.
bool TfLI5135::wf_Save_Exl3(const QString &path)
{
    if (!dateRuleHolds())
        return false;
    gf_ShowStatus(u"자 료 생 성 중"_s, true);
    const auto result =
        framework::lists::exportText(exportSource(20000), exportColumns(false), path, "windows-949",
                                     [this](qint64 rows) { exportProgress(u"TXT파일 생성중..   "_s, rows); });
    gf_ShowStatus(QString(), false);
    Label8->setText(u"TXT 파일 생성완료 :   "_s + QString::number(result.rows));
    if (!result.ok) {
        ShowMessageDlg(result.error, dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    info(u"TXT 파일 생성완료."_s);
    return true;
}

void TfLI5135::wf_Nick1_CA()
{
    const QString path = framework::lists::askExportFile(this, framework::lists::ExportFormat::Workbook);
    // An empty path means that no file was chosen, so nothing is queried. The text command below
    // handles it in the same way.
    if (!path.isEmpty())
        wf_Save_Exl(path);
}

void TfLI5135::wf_Nick2_CA()
{
    const QString path = framework::lists::askExportFile(this, framework::lists::ExportFormat::Text);
    if (!path.isEmpty())
        wf_Save_Exl3(path);
}
