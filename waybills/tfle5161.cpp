/*
 * Registers the follow-up of a waybill already collected and lists earlier follow-ups. A number in
 * DUNCDE_SA goes to wf_Display(), which loads the follow-up named in NEWCDE or has wf_New_CA()
 * start one filled from the prior. wf_Save_CA() checks and normalizes the fields, gets a number
 * where one is needed and leaves the writing to write(), in one transaction. m_prior ties the
 * steps together: a search that passed its checks sets it, and write() links the new waybill to
 * it, not to the search field's text. The list has its own search, wf_Display1().
 */
#include "tfle5161.h"

#include "framework/areas/rownumbercolumns.h"
#include "framework/areas/searchcodefield.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "platform/serialnumber.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "renumbering.h"
#include "shell/tfkdm.h"
#include "waybillrules.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using namespace waybills;

// The variable exists for its initializer: the class is registered under its name during static
// initialization, without a call from elsewhere.
static const bool registered = framework::formclasses::add<TfLE5161>(u"TfLE5161"_s);

namespace {

const QString kSaveFailed = u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s;
// The two halves of one ComboBox2 entry, "code-name". ComboBox2Exit() writes them and
// wf_PrintForm_Find() joins them again to find the entry, so both must agree on the separator.
const platform::RegistrySetting kFormCode{BrenvikKey, u"prngbn_3"_s};
const platform::RegistrySetting kFormName{BrenvikKey, u"prnnme_3"_s};
const platform::RegistrySetting kPrinter{BrenvikKey, u"CurPrintName_3"_s};

// Creates one radio button per text and stores each through the pointer given for it, so the
// caller's members are set on return. buttons and texts must have the same length. Qt makes radio
// buttons of one parent exclusive, and each call has its own box, so the entry kind and the list
// filter do not switch each other off.
QGroupBox *radioGroup(QWidget *parent, const QList<QRadioButton **> &buttons, const QStringList &texts)
{
    auto *box = new QGroupBox(parent);
    QList<Item> row;
    for (int i = 0; i < buttons.size(); ++i) {
        *buttons.at(i) = new QRadioButton(texts.at(i), box);
        row << *buttons.at(i);
    }
    Group(box, Row(row).margins(4, 0, 4, 0));
    return box;
}

QString today()
{
    return QDate::currentDate().toString(u"yyyyMMdd"_s);
}

} // namespace

TfLE5161::TfLE5161() : WaybillEntryForm(u"LE5161"_s, u"반송/착지변경 등록"_s)
{
    m_senderNameRequired = true;
    RG_GUBUN->hide();
    // The prior waybill and the entry kind.
    declareBarAndSearch(framework::EntryButtons, 3);
    DUNCDE_SA = SA->addEdit({.FieldName = u"DUNCDE"_s,
                             .Title = u"원송장번호"_s,
                             .TransactionType = ttNone,
                             .IsModeChange = false},
                            {.maxLength = 13});
    auto *kinds =
        radioGroup(SA, {&RadioButton1, &RadioButton2, &RadioButton3}, {u"반송"_s, u"착지변경"_s, u"반품"_s});
    kinds->setObjectName(u"GroupBox1"_s);
    // Only 반품 can be picked by the user: the other two are disabled and the third is checked, so
    // kind() gives "3" unless code checks another button. The branches for "1" and "2" further
    // down depend on that.
    RadioButton1->setEnabled(false);
    RadioButton2->setEnabled(false);
    RadioButton3->setChecked(true);
    SA->addWidget(kinds, u"입력구분"_s);
    GB1 = radioGroup(SA, {&RB1, &RB2}, {u"기본"_s, u"우체국"_s});
    GB1->setObjectName(u"GB1"_s);
    // Checked before the group is hidden, so newNumber() takes its courier from gTAKCDE as long as
    // nothing checks RB2.
    RB1->setChecked(true);
    GB1->hide();

    // The follow-up.
    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"L111"_s});
    MR->setFieldColumns(3);
    // ADDDAT and DUNCDE are the two key fields of the area. write() finds the row by the same pair
    // when it moves a waybill to another number.
    ADDDAT_MR = MR->addCalEdit(
        {.FieldName = u"ADDDAT"_s, .Title = u"접수일자"_s, .FieldType = ftPrimaryKey, .IsChkPilsoo = true});
    ADDDAT_MR->setMinimumWidth(ADDDAT_MR->fontMetrics().horizontalAdvance(u"0000-00-00"_s) + 40);
    declareCustomer(u"거래처코드"_s);
    CUSCDE_MR->setToolTip(u"개인집화는 거래처코드 개인집화를 사용하세요."_s);
    DUNCDE_MR = MR->addEdit(
        {.FieldName = u"DUNCDE"_s, .Title = u"접수번호"_s, .FieldType = ftPrimaryKey, .Length = 13});
    // The number is not typed: wf_Save_CA() puts it here from newNumber(), or wf_Display() loads
    // it with an existing follow-up.
    DUNCDE_MR->setReadOnly(true);
    MEMNME_MR =
        MR->addEdit({.FieldName = u"MEMNME"_s, .Title = u"수화인성명"_s, .Length = 13, .IsChkPilsoo = true});
    OWNZIP_MR = MR->addPopEdit({.FieldName = u"OWNZIP"_s,
                                .Title = u"수화인우편번호"_s,
                                .Length = 7,
                                .PopupType = ptNone,
                                .IsChkPilsoo = true,
                                .IsChkValidation = false});
    OWNTEL_MR = MR->addEdit(
        {.FieldName = u"OWNTEL"_s, .Title = u"수화인전화번호"_s, .Length = 16, .IsChkPilsoo = true});
    OWNAD1_MR =
        MR->addEdit({.FieldName = u"OWNAD1"_s, .Title = u"수화인주소1"_s, .Length = 100, .IsChkPilsoo = true},
                    {.span = 2});
    MODTEL_MR = MR->addEdit({.FieldName = u"MODTEL"_s, .Title = u"수화인모바일"_s, .Length = 16});
    OWNAD2_MR =
        MR->addEdit({.FieldName = u"OWNAD2"_s, .Title = u"수화인주소2"_s, .Length = 100}, {.span = 3});
    SNDNME_MR =
        MR->addEdit({.FieldName = u"SNDNME"_s, .Title = u"송화인성명"_s, .Length = 13, .IsChkPilsoo = true});
    SNDZIP_MR = MR->addPopEdit({.FieldName = u"SNDZIP"_s,
                                .Title = u"송화인우편번호"_s,
                                .Length = 7,
                                .PopupType = ptNone,
                                .IsChkPilsoo = true,
                                .IsChkValidation = false});
    SNDTEL_MR = MR->addEdit(
        {.FieldName = u"SNDTEL"_s, .Title = u"송화인전화번호"_s, .Length = 16, .IsChkPilsoo = true});
    SNDAD1_MR =
        MR->addEdit({.FieldName = u"SNDAD1"_s, .Title = u"송화인주소1"_s, .Length = 100, .IsChkPilsoo = true},
                    {.span = 2});
    SNDMOD_MR = MR->addEdit({.FieldName = u"SNDMOD"_s, .Title = u"송화인모바일"_s, .Length = 16});
    SNDAD2_MR =
        MR->addEdit({.FieldName = u"SNDAD2"_s, .Title = u"송화인주소2"_s, .Length = 100}, {.span = 3});
    ITMLST_MR = MR->addEdit({.FieldName = u"ITMLST"_s, .Title = u"상품명"_s, .Length = 100}, {.span = 2});
    ITMCNT_MR = MR->addNumEdit({.FieldName = u"ITMCNT"_s, .Title = u"수량"_s, .IsChkPilsoo = true});
    ADMEMO_MR = MR->addEdit({.FieldName = u"ADMEMO"_s, .Title = u"비고"_s, .Length = 100}, {.span = 2});
    ITMAMT_MR = MR->addNumEdit({.FieldName = u"ITMAMT"_s, .Title = u"금액"_s});
    declareFareClass(u"선/착불"_s);
    BUNRUU_MR = MR->addEdit({.FieldName = u"BUNRUU"_s, .Title = u"분류코드"_s, .Length = 2});
    BUNRUU_MR->setEnabled(false);
    MR->nextRow();
    // These edits are never shown but belong to MR like the others, so their values travel with
    // the record. wf_Save_CA() fills several of them just before the write, such as the joined
    // addresses OWNADD and SNDADD.
    const auto hidden = [this](const QString &field, int length) {
        return MR->addEdit({.FieldName = field, .Visible = false, .Length = length});
    };
    PIKCHK_MR = hidden(u"PIKCHK"_s, 1);
    HANCDE_MR = hidden(u"HANCDE"_s, 1);
    OWNADD_MR = hidden(u"OWNADD"_s, 300);
    SNDADD_MR = hidden(u"SNDADD"_s, 300);
    ENTCDE_MR = hidden(u"ENTCDE"_s, 20);
    ENTTME_MR = hidden(u"ENTTME"_s, 20);
    TAKCDE_MR = hidden(u"TAKCDE"_s, 4);
    ORDCDE_MR = hidden(u"ORDCDE"_s, 100);
    // Declares a hidden code and name pair whose names come from the C-010 group of J104, the
    // group the list's search also joins for these two classes. Only the code edit is kept by the
    // caller.
    const auto surchargeClass = [this](const QString &field, const QString &nameField) {
        return MR->addCodeEdit(
            {.FieldName = field,
             .Visible = false,
             .Length = 1,
             .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s,
             .JoinTable = u"J104"_s,
             .JoinField = u"JOBCDE"_s,
             .JoinCritiriaValue = u"C-010"_s,
             .IsChkValidation = false},
            {.FieldName = nameField, .Visible = false, .Length = 10});
    };
    AIRGBN_MR = surchargeClass(u"AIRGBN"_s, u"AIRGBNDSC"_s).code;
    DOOGBN_MR = surchargeClass(u"DOOGBN"_s, u"DOOGBNDSC"_s).code;
    declareHiddenNumbers();

    // The list's search.
    SA1 = new TkcPanel(this);
    SA1->setObjectName(u"SA1"_s);
    SA1->init({.AreaMode = amSAA, .AreaType = atSearch, .Navigator = CA, .TableName = u"L111"_s});
    SA1->setFieldColumns(3);
    declareDateRange(SA1, u"접수일자"_s);
    const auto agency = addCodeField(
        SA1, u"SABUNN"_s, u"지사 코드"_s,
        u"select SABUNN[사번], KORNME[사원명] from L101 WHERE (DPTCDE = '601' AND ENDDAT = '') "_s, u"L101"_s,
        u"SABUNN"_s, 20, {.nameField = u"KORNME"_s, .nameLength = 20, .place = {.name = u"SABUNN_SA"_s}});
    SABUNN_SA = agency.code;
    KORNME_SA = agency.name;
    KORNME_SA->setObjectName(u"KORNME_SA"_s);
    auto *filter =
        radioGroup(SA1, {&srb1, &srb2, &srb3, &sRb4}, {u"전체"_s, u"반송"_s, u"착지변경"_s, u"반품"_s});
    filter->setObjectName(u"GroupBox2"_s);
    SA1->nextRow();
    // The filter matches the entry kind above: with sRb4 checked and the rest disabled,
    // wf_Display1() lists the rows whose HANCDE is '3'.
    srb1->setEnabled(false);
    srb2->setEnabled(false);
    srb3->setEnabled(false);
    srb3->hide();
    sRb4->setChecked(true);
    SA1->addWidget(filter, u"입력구분"_s);
    RbButton1 = new QPushButton(u"조회"_s, SA1);
    RbButton1->setObjectName(u"RbButton1"_s);
    SA1->addWidget(RbButton1);

    TkcGridColAttrs cols;
    cols.add(framework::areas::autoRowNumberColumn());
    // CHKBOX is no column of L111; the search supplies it as the constant 'N', so each new search
    // starts with no row marked.
    cols.add({.Title = u"출력"_s, .Width = 40, .FieldName = u"CHKBOX"_s, .TransactionType = ttNone});
    cols.add({.Title = u"기출력"_s, .Width = 40, .FieldName = u"PIKPRN"_s, .TransactionType = ttNone});
    struct Column
    {
        const char16_t *title;
        const char16_t *field;
        bool visible;
        bool numeric;
    };
    // Hidden columns are not spare: the grid is linked to MR, and a row chosen in the list fills
    // the entry area from its cells. CUSCDE, WIPGBN and HANCDE are needed there although the user
    // sees only names. A field added to MR needs its column here and in the select of
    // wf_Display1().
    const Column columns[] = {
        {u"거래처", u"CUSCDE", false, false},
        {u"거래처명", u"CUSNME", true, false},
        {u"접수일자", u"ADDDAT", true, false},
        {u"차수", u"ADMCHH", false, true},
        {u"일련번호", u"ADMSER", false, true},
        {u"접수번호", u"DUNCDE", true, false},
        {u"수화인", u"MEMNME", true, false},
        {u"수화인우편번호", u"OWNZIP", true, false},
        {u"수화인주소", u"OWNADD", false, false},
        {u"수화인주소1", u"OWNAD1", true, false},
        {u"수화인주소2", u"OWNAD2", true, false},
        {u"수화인전화번호", u"OWNTEL", true, false},
        {u"수화인모바일", u"MODTEL", true, false},
        {u"송화인", u"SNDNME", true, false},
        {u"송화인우편번호", u"SNDZIP", true, false},
        {u"송화인주소", u"SNDADD", false, false},
        {u"송화인주소1", u"SNDAD1", true, false},
        {u"송화인주소2", u"SNDAD2", true, false},
        {u"송화인전화번호", u"SNDTEL", true, false},
        {u"송화인모바일", u"SNDMOD", true, false},
        {u"상품명", u"ITMLST", true, false},
        {u"비고", u"ADMEMO", true, false},
        {u"수량", u"ITMCNT", true, true},
        {u"요금구분", u"WIPGBN", false, false},
        {u"요금구분", u"WIPGBNDSC", true, false},
        {u"금액", u"ITMAMT", false, true},
        {u"항공료구분", u"AIRGBN", false, false},
        {u"항공료구분", u"AIRGBNDSC", true, false},
        {u"도선료구분", u"DOOGBN", false, false},
        {u"도선료구분", u"DOOGBNDSC", true, false},
        {u"픽업구분", u"PIKCHK", false, false},
        {u"입력자", u"ENTCDE", false, false},
        {u"입력시간", u"ENTTME", false, false},
        {u"분류코드", u"BUNRUU", true, false},
        {u"주문번호", u"ORDCDE", true, false},
        {u"반송/착지변경", u"HANCDE", false, false},
        {u"택배사", u"TAKCDE", false, false},
    };
    for (const Column &c : columns)
        cols.add({.Title = QString::fromUtf16(c.title),
                  .Width = c.numeric ? 50 : 90,
                  .Align = c.numeric ? alRight : alLeft,
                  .Visible = c.visible,
                  .FieldName = QString::fromUtf16(c.field),
                  .DataType = c.numeric ? dttNumeric : dttCharacter});
    framework::grid::addGridArea(DG, grd, this,
                                 {.navigator = CA,
                                  .table = u"L111"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etOutARec, .LinkWorkR = MR}},
                                 cols);

    // The waybill form and printer the labels would use.
    auto *bottom = new QWidget(this);
    ComboBox2 = new QComboBox(bottom);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->setMinimumWidth(200);
    ComboBox1 = new QComboBox(bottom);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setMinimumWidth(200);
    Group(bottom, Row{u"송장선택"_s, ComboBox2, u"프린터"_s, ComboBox1, Stretch{}}.margins(4, 0, 4, 0));

    body()->addWidget(SA);
    body()->addWidget(MR);
    body()->addWidget(SA1);
    body()->addWidget(DG, 1);
    body()->addWidget(bottom);

    connect(OWNZIP_MR, &TkcPopEdit::PopBtnclick, this, [this] { zipPopup(OWNZIP_MR, OWNAD1_MR, OWNAD2_MR); });
    connect(SNDZIP_MR, &TkcPopEdit::PopBtnclick, this, [this] { zipPopup(SNDZIP_MR, SNDAD1_MR, SNDAD2_MR); });
    formatTelephonesOnEnter();
    connect(grd, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { grdClickCell(index.column()); });
    // The prior is searched by either of two events: leaving a field that is not blank, or typing
    // the 13th character. With both, a scanned or fully typed number needs no further key, and a
    // shorter one is still searched on leaving.
    connect(DUNCDE_SA, &TkcEdit::OnExit, this, [this] {
        if (!DUNCDE_SA->text().trimmed().isEmpty())
            wf_Display();
    });
    // textEdited comes from the user's input only, so setText() and clear() in this class do not
    // start a search.
    connect(DUNCDE_SA, &TkcEdit::textEdited, this, [this](const QString &text) {
        if (text.size() == 13)
            wf_Display();
    });
    // wf_Find_CA() acts only in mode amSA, so entering the field has to set it.
    connect(DUNCDE_SA, &TkcEdit::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    connect(SA, &TkcPanel::OnEnter, this, [this] { SAEnter(); });
    // Going to the list's search saves an open record first. If the save is refused the record
    // stays in edit, inBrowse() is false and the area mode is left alone, so the user can still
    // correct it.
    connect(SA1, &TkcPanel::OnEnter, this, [this] {
        if (editing())
            wf_Save_CA();
        if (inBrowse())
            CA->SetCurAreaMode(amSAA);
    });
    connect(MR, &TkcPanel::OnEnter, this, [this] { MREnter(); });
    // The mode is set first because wf_Display1() returns without searching in any mode but amSAA.
    connect(RbButton1, &QPushButton::clicked, this, [this] {
        CA->SetCurAreaMode(amSAA);
        wf_Display1();
    });
    connect(MEMNME_MR, &TkcEdit::OnEnter, this, [this] { MEMNME_MREnter(); });
    connect(SNDNME_MR, &TkcEdit::OnExit, this, [this] { SNDNME_MRExit(); });
    connect(OWNAD1_MR, &TkcEdit::OnExit, this, [this] { OWNAD1_MRExit(); });
    connect(SNDAD1_MR, &TkcEdit::OnExit, this, [this] { SNDAD1_MRExit(); });
    // activated is emitted for a choice by the user, not for setCurrentIndex(), so filling the box
    // in wf_PrintForm_Find() does not write the settings back.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Exit(); });
}

QString TfLE5161::kind() const
{
    // The digits are the values stored in HANCDE and compared by the list's filter: "1" 반송, "2"
    // 착지변경, "3" 반품. With neither of the first two checked the answer is "3".
    return RadioButton1->isChecked() ? u"1"_s : RadioButton2->isChecked() ? u"2"_s : u"3"_s;
}

void TfLE5161::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    SA->clearData();
    MR->clearData();
    // Agency users are held to their own number: it is filled in and locked, and wf_Display1()
    // then adds its ENTCDE condition. This follows clearData() and uses the session's values, so
    // the lock applies from the first search.
    if (gAgencyEmployee == u"대리점사원"_s || gUserClass == u"대리점"_s) {
        SABUNN_SA->setText(gSABUNN);
        KORNME_SA->setText(gKORNME);
        SABUNN_SA->setEnabled(false);
        KORNME_SA->setEnabled(false);
    }
    ADDDAT_SA->setText(today());
    ADDDA1_SA->setText(today());
    CA->SetCurStateMode(smBrowse);
    DUNCDE_SA->setFocus();
    wf_PrintForm_Find();
}

void TfLE5161::wf_Find_CA()
{
    if (CA->GetCurAreaMode() == amSA)
        wf_Display();
}

void TfLE5161::MREnter()
{
    CA->SetCurAreaMode(amMR);
    // Four blank fields mean that no record is loaded, and entering the area then starts one.
    // wf_New_CA() sets the date before it moves the focus here, so the nested call finds a date
    // and does not start a second record.
    if (ADDDAT_MR->valueText().isEmpty() && OWNZIP_MR->text().isEmpty() && SNDZIP_MR->text().isEmpty() &&
        WIPGBN_MR->text().isEmpty())
        wf_New_CA();
}

void TfLE5161::wf_Display()
{
    // Moving the focus to ADDDAT_MR leaves DUNCDE_SA, whose OnExit calls this method again. The
    // guard is held until the return, so such a nested call ends at once.
    Busy busy(this);
    if (!busy)
        return;
    const QString number = DUNCDE_SA->text().trimmed();
    // Forgotten before the query, so a search that fails or is refused leaves no earlier prior for
    // write() to link.
    m_prior.clear();
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT A.INNEND, A.NEWCDE FROM L111 A WHERE A.DUNCDE = :DUNCDE AND A.DUNCDE <> ''"_s);
    q.setParam(u"DUNCDE"_s, number);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (!priorCollected(q, number, DUNCDE_SA))
        return;
    m_prior = number;
    // The follow-up it names already: that one is edited, no second one made.
    const QString follow = q.FieldByName(u"NEWCDE"_s).AsString();
    MR->clearData();
    if (!follow.isEmpty()) {
        const QString sql = sqlFormat(
            u"SELECT 0 AS COLCNT, A.ADDDAT, A.CUSCDE, B.CUSNME AS CUSNME, A.DUNCDE, A.MEMNME, A.OWNZIP, "
            u"A.OWNAD1, "
            u"A.OWNAD2, A.OWNTEL, A.MODTEL, A.SNDNME, A.SNDZIP, A.SNDAD1, A.SNDAD2, A.SNDTEL, A.SNDMOD, "
            u"A.ITMLST, "
            u"A.ADMEMO, A.ITMCNT, A.ITMAMT, A.WIPGBN, W.CDENME AS WIPGBNDSC, A.BUNRUU, A.ADMCHH, A.ADMSER, "
            u"A.PIKCHK, A.HANCDE, A.OWNADD, A.SNDADD, A.ENTCDE, A.ENTTME, A.TAKCDE, A.ORDCDE, A.AIRGBN, "
            u"A.AIRAMT, "
            u"A.DOOGBN, A.DOOAMT, A.ORDQTY, A.NEWCDE FROM L111 A LEFT OUTER JOIN L003 B ON (B.CUSCDE = "
            u"A.CUSCDE) "
            u"LEFT OUTER JOIN J104 W ON (W.JOBCDE = 'C-010' AND W.CDEKEY = A.WIPGBN) WHERE A.DUNCDE = %s"_s,
            {follow});
        // When the prior names a follow-up whose row cannot be loaded, control falls through to a
        // new record.
        if (MR->SelectFromDB(sql) > 0) {
            CA->SetCurStateMode(smBrowse);
            ADDDAT_MR->setFocus();
            return;
        }
    }
    wf_New_CA();
}

void TfLE5161::wf_New_CA()
{
    // Cleared first, since the later steps add only what they know: today's date, the prior's
    // values if a number is given, and a quantity of 1 when it is still 0. Fields without a source
    // stay blank for the user.
    MR->clearData();
    CA->SetCurStateMode(smInsert);
    ADDDAT_MR->setText(today());
    PIKCHK_MR->setText(u"1"_s);
    if (!DUNCDE_SA->text().trimmed().isEmpty())
        wf_CUSCDE_Find();
    if (ITMCNT_MR->Value() == 0)
        ITMCNT_MR->setValue(1);
    ADDDAT_MR->setFocus();
}

void TfLE5161::wf_CUSCDE_Find()
{
    // The prior waybill read again by its number, whatever ran since the search.
    TXDataset q(fKDM->db);
    q.setSQL(
        u"SELECT A.MEMNME, A.OWNZIP, A.OWNAD1, A.OWNAD2, A.OWNTEL, A.MODTEL, A.SNDNME, A.SNDZIP, A.SNDAD1, "
        u"A.SNDAD2, A.SNDTEL, A.SNDMOD, A.ITMLST, A.ORDCDE, B.CUSCDE, B.CUSNME, B.CUSZIP, B.CUSADD, "
        u"B.CUSAD1, "
        u"B.CUSTEL FROM L111 A LEFT OUTER JOIN L003 B ON (B.CUSCDE = A.CUSCDE) "
        u"WHERE A.DUNCDE = :DUNCDE AND A.DUNCDE <> ''"_s);
    q.setParam(u"DUNCDE"_s, DUNCDE_SA->text().trimmed());
    // A failed read and a missing row give the same message; the log line holds the database's
    // error. wf_New_CA() goes on afterwards with a record that has no values from a prior.
    if (!q.Open() || q.IsEmpty()) {
        qCDebug(lcWaybills).noquote() << "prior waybill not read:" << q.lastError();
        info(u"존재하지 않는 운송장번호 입니다.."_s, DUNCDE_SA);
        return;
    }
    const auto v = [&](const QString &name) { return q.FieldByName(name).AsString(); };
    // CUSCDE is taken from the customer table L003 and not from the waybill, so a customer without
    // a row there is not carried over and wf_Save_CA() asks for one.
    CUSCDE_MR->setText(v(u"CUSCDE"_s));
    CUSNME_MR->setText(v(u"CUSNME"_s));
    ITMLST_MR->setText(v(u"ITMLST"_s));
    ORDCDE_MR->setText(v(u"ORDCDE"_s));
    const QList<TkcCustomEdit *> receiver{MEMNME_MR, OWNZIP_MR, OWNAD1_MR, OWNAD2_MR, OWNTEL_MR, MODTEL_MR};
    const QList<TkcCustomEdit *> sender{SNDNME_MR, SNDZIP_MR, SNDAD1_MR, SNDAD2_MR, SNDTEL_MR, SNDMOD_MR};
    const QStringList priorReceiver{u"MEMNME"_s, u"OWNZIP"_s, u"OWNAD1"_s,
                                    u"OWNAD2"_s, u"OWNTEL"_s, u"MODTEL"_s};
    const QStringList priorSender{u"SNDNME"_s, u"SNDZIP"_s, u"SNDAD1"_s,
                                  u"SNDAD2"_s, u"SNDTEL"_s, u"SNDMOD"_s};
    // The field lists run parallel to the edits, in the order name, zip, address 1, address 2,
    // telephone, mobile. The customer has only the first five, and fill() counts by the fields, so
    // the mobile number stays as wf_New_CA() cleared it.
    const QStringList theCustomer{u"CUSNME"_s, u"CUSZIP"_s, u"CUSADD"_s, u"CUSAD1"_s, u"CUSTEL"_s};
    // The sender counts as missing when zip, first address and telephone are all blank, even if a
    // name is there. A prior with only SNDNME filled thus gets the customer's name and address
    // instead.
    const bool noSender = v(u"SNDZIP"_s).isEmpty() && v(u"SNDAD1"_s).isEmpty() && v(u"SNDTEL"_s).isEmpty();
    const auto fill = [&](const QList<TkcCustomEdit *> &edits, const QStringList &fields) {
        for (int i = 0; i < fields.size(); ++i)
            edits.at(i)->setText(v(fields.at(i)));
    };
    // A destination change keeps the direction: receiver stays receiver. Example for the other
    // kinds: a prior sent from A to B gives a follow-up with B as sender and A as receiver, or the
    // customer as receiver when A is missing.
    if (kind() == u"2"_s) {
        fill(receiver, priorReceiver);
        fill(sender, noSender ? theCustomer : priorSender);
    } else {
        // A send-back or return goes back: the receiver sends it to the sender.
        fill(sender, priorReceiver);
        fill(receiver, noSender ? theCustomer : priorSender);
    }
}

void TfLE5161::MEMNME_MREnter()
{
    // Offers the customer as receiver only while the receiver is still blank, so neither typed
    // values nor those from a prior are overwritten. A failed read is passed over silently because
    // the user can type the fields.
    if (CUSCDE_MR->text().isEmpty() || !MEMNME_MR->text().isEmpty() || !OWNZIP_MR->text().isEmpty() ||
        !OWNAD1_MR->text().isEmpty() || !OWNTEL_MR->text().isEmpty())
        return;
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT CUSNME, CUSZIP, CUSADD, CUSAD1, CUSTEL FROM L003 WHERE CUSCDE = :CUSCDE"_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    if (!q.Open() || q.IsEmpty())
        return;
    MEMNME_MR->setText(q.FieldByName(u"CUSNME"_s).AsString());
    OWNZIP_MR->setText(q.FieldByName(u"CUSZIP"_s).AsString());
    OWNAD1_MR->setText(q.FieldByName(u"CUSADD"_s).AsString());
    OWNAD2_MR->setText(q.FieldByName(u"CUSAD1"_s).AsString());
    OWNTEL_MR->setText(q.FieldByName(u"CUSTEL"_s).AsString());
}

void TfLE5161::SNDNME_MRExit()
{
    // Once a sender's name is typed, the rest is filled from one waybill of the same customer with
    // the same sender name. Any zip, address, telephone or mobile already there stops it, and no
    // match leaves the fields blank for typing.
    if (CUSCDE_MR->text().isEmpty() || SNDNME_MR->text().isEmpty() || !SNDZIP_MR->text().isEmpty() ||
        !SNDAD1_MR->text().isEmpty() || !SNDTEL_MR->text().isEmpty() || !SNDMOD_MR->text().isEmpty())
        return;
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT SNDZIP, SNDAD1, SNDAD2, SNDTEL, SNDMOD FROM L111 WHERE CUSCDE = :CUSCDE AND SNDNME = "
             u":SNDNME "
             u"LIMIT 1"_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    q.setParam(u"SNDNME"_s, SNDNME_MR->text());
    if (!q.Open() || q.IsEmpty())
        return;
    SNDZIP_MR->setText(q.FieldByName(u"SNDZIP"_s).AsString());
    SNDAD1_MR->setText(q.FieldByName(u"SNDAD1"_s).AsString());
    SNDAD2_MR->setText(q.FieldByName(u"SNDAD2"_s).AsString());
    SNDTEL_MR->setText(q.FieldByName(u"SNDTEL"_s).AsString());
    SNDMOD_MR->setText(q.FieldByName(u"SNDMOD"_s).AsString());
}

void TfLE5161::OWNAD1_MRExit()
{
    // The messages below take the focus and can bring the exit event back; the guard turns that
    // nested call away. The check warns and points to the zip field, but wf_Save_CA() does not
    // repeat it.
    Busy busy(this);
    if (!busy)
        return;
    if (OWNZIP_MR->text().isEmpty())
        confirm(u" 해당 우편번호가 맞지 않습니다.  조회하여 다시 입력해주세요..  "_s, u"확인"_s, OWNZIP_MR);
    else if (!wf_compare_add(OWNZIP_MR->text(), OWNAD1_MR->text()))
        confirm(u" 우편번호에 해당하는 주소가 맞지 않습니다. 우편번호를  조회하여 다시 입력해주세요..  "_s,
                u"확인"_s, OWNZIP_MR);
}

void TfLE5161::wf_PrintForm_Find()
{
    const QString formCode = kFormCode.read().toUpper();
    const QString formName = kFormName.read();
    ComboBox1->clear();
    ComboBox1->addItems(QPrinterInfo::availablePrinterNames());
    // findText() gives -1 when the stored printer is no longer installed, and index -1 leaves the
    // box without a selection.
    ComboBox1->setCurrentIndex(ComboBox1->findText(kPrinter.read()));
    ComboBox2->clear();
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT CDEKEY, CDENME FROM J104 WHERE JOBCDE = 'C-013' AND REMARK = 'Y'"_s);
    if (!q.Open())
        return;
    // The items are built as code, hyphen, name. ComboBox2Exit() cuts them apart by position, so a
    // change of this format must be made there too.
    for (q.First(); !q.Eof(); q.Next())
        ComboBox2->addItem(q.FieldByName(u"CDEKEY"_s).AsString() + u'-' +
                           q.FieldByName(u"CDENME"_s).AsString());
    for (int i = 0; i < ComboBox2->count(); ++i)
        if (ComboBox2->itemText(i).toUpper() == formCode + u'-' + formName) {
            ComboBox2->setCurrentIndex(i);
            break;
        }
}

void TfLE5161::ComboBox2Exit()
{
    const QString text = ComboBox2->currentText();
    if (text.isEmpty())
        return;
    // The split relies on codes of 8 characters: in "ABCDEFGH-Form" positions 0 to 7 are the code,
    // position 8 is the hyphen and the name starts at 9.
    kFormCode.write(text.left(8));
    kFormName.write(text.mid(9));
}

// Draws the next waybill number for the chosen courier and fare class, and gives back the
// courier's letter through the pointer. WIPGBN_MR must be filled before the call. The callers
// treat an empty result as a failure, and store the letter in BUNRUU and derive TAKCDE from it.
QString TfLE5161::newNumber(QString *letter)
{
    if (RB2->isChecked()) {
        *letter = u"C"_s;
        return fKDM->gm_LastSongJangNumber(u"02"_s, WIPGBN_MR->text(), 1);
    }
    const QString courier = TfKDM::gm_TakbaesaCode(gTAKCDE, *letter);
    return fKDM->gm_LastSongJangNumber(courier, WIPGBN_MR->text(), 1);
}

// Writes everything that belongs to one save. renumberTo is empty except when an existing waybill
// moves to a new number. A refusal sets *refused and returns a failure with an empty error, so the
// caller must look at refused before it uses the error text. The commit is the last statement, and
// each earlier return leaves without it.
platform::Result<> TfLE5161::write(bool inserting, const QString &renumberTo, Refused *refused)
{
    TRemoteDBDatabase *db = fKDM->db;
    WriteHold hold;
    if (platform::Result<> begun = beginWrite(hold, inserting); !begun)
        return begun;
    // Two windows that searched the same prior: the second makes no second follow-up.
    if (inserting && !m_prior.isEmpty()) {
        const platform::Result<QString> follow = followUpOf(m_prior);
        if (!follow)
            return platform::failureOf(follow);
        if (!follow->isEmpty()) {
            *refused = Refused::PriorHasFollowUp;
            return platform::failure({});
        }
    }
    const QString number = DUNCDE_MR->text();
    // Called after the waybill's number is settled: for a renumbered row the old number in
    // `number` no longer fits, so renumberTo wins. SABUNN is bound once and fills three columns.
    const auto insertProgress = [&] {
        return exec(db,
                    u"INSERT INTO L222 (ADDDAT, DUNCDE, CHLDAT, CHLTIM, CHLDAE, CHLSAB, SABUNN) "
                    u"VALUES (:ADDDAT, :DUNCDE, :CHLDAT, :CHLTIM, :SABUNN, :SABUNN, :SABUNN)"_s,
                    {{u"ADDDAT"_s, ADDDAT_MR->valueText()},
                     {u"DUNCDE"_s, renumberTo.isEmpty() ? number : renumberTo},
                     {u"CHLDAT"_s, today()},
                     {u"CHLTIM"_s, QTime::currentTime().toString(u"HHmm"_s)},
                     {u"SABUNN"_s, gSABUNN}});
    };
    // A default Result counts as success. The update path needs this: when the progress row is
    // already there, nothing assigns done and updateMaster() must still run.
    platform::Result<> done;
    // Each step runs only if the one before it succeeded, and done keeps the first failure. The
    // prior's link comes last, so NEWCDE names a waybill that has already been inserted in this
    // transaction.
    if (inserting) {
        done = takeSerial();
        if (done)
            done = exec(db, MR->MakeTransSQL(tmInsert));
        if (done && kind() == u"3"_s)
            done = insertProgress();
        if (done && !m_prior.isEmpty())
            done = exec(db, u"UPDATE L111 SET NEWCDE = :NEWCDE WHERE DUNCDE = :PRIOR"_s,
                        {{u"NEWCDE"_s, number}, {u"PRIOR"_s, m_prior}});
        if (!done)
            return done;
    } else {
        if (!renumberTo.isEmpty()) {
            // Asked inside the transaction, right before the row takes the number, and not when
            // the number was drawn.
            const platform::Result<NumberUse> use = numberInUse(db, renumberTo);
            if (!use)
                return platform::failureOf(use);
            if (*use == NumberUse::Taken) {
                *refused = Refused::NumberTaken;
                return platform::failure({});
            }
            // The row moves to the new number, and every row of it and the prior's link with it.
            // Its other values follow in the area's update, each guarded by its value as read.
            const QVariantHash moved{
                {u"NEW"_s, renumberTo}, {u"OLD"_s, number}, {u"ADDDAT"_s, ADDDAT_MR->valueText()}};
            done =
                exec(db, u"UPDATE L111 SET DUNCDE = :NEW WHERE ADDDAT = :ADDDAT AND DUNCDE = :OLD"_s, moved);
            if (done)
                done = moveCompanions(db, ADDDAT_MR->valueText(), number, renumberTo);
            if (!done)
                return done;
            // The area must now know the row by its new key, as current and as previous value;
            // otherwise updateMaster() would look for the old number, which the update above has
            // just replaced.
            DUNCDE_MR->setText(renumberTo);
            DUNCDE_MR->SetPriviousValue(renumberTo);
        }
        const QString current = DUNCDE_MR->text();
        // The progress row in L222 belongs to kind "3" alone. An edit adds it if it is missing and
        // does not add a second one; for the other kinds it is removed.
        if (kind() == u"3"_s) {
            TXDataset has(db);
            has.setSQL(u"SELECT 1 FROM L222 WHERE DUNCDE = :DUNCDE"_s);
            has.setParam(u"DUNCDE"_s, current);
            if (!has.Open())
                return platform::failure(has.lastError());
            if (has.IsEmpty())
                done = insertProgress();
        } else {
            done = exec(db, u"DELETE FROM L222 WHERE DUNCDE = :DUNCDE"_s, {{u"DUNCDE"_s, current}});
        }
        if (done)
            done = updateMaster();
        if (!done)
            return done;
    }
    return committed(*hold.tx);
}

void TfLE5161::wf_Save_CA()
{
    // Declared out here so that the guard saveMayStart() puts into it lasts until this method
    // returns, messages included.
    std::optional<Busy> busy;
    if (!saveMayStart(busy))
        return;
    const QString cuscde = CUSCDE_MR->text().trimmed();
    if (cuscde.isEmpty()) {
        info(u"업체코드를 등록해 주세요,  "_s);
        return;
    }
    // This customer code is refused for each kind by a fixed comparison, so an exception for
    // another customer has to be coded here.
    if (cuscde == u"SK00001"_s) {
        info(u"해당 업체는 반품 등록 권한이 없습니다.,  "_s);
        return;
    }
    if (!gf_IsDate(ADDDAT_MR->valueText())) {
        info(u"접수일자가 유효하지 않습니다.\r 확인하여 주세요."_s, ADDDAT_MR);
        return;
    }
    if (cuscde == u"미등록"_s) {
        info(u"미등록 거래처로는 입력작업을 하실수 없습니다.\r거래처 정보를 확인하여 주세요."_s, CUSCDE_MR);
        return;
    }
    if (WIPGBN_MR->text().isEmpty()) {
        info(u"선/착불 구분을 입력하여 주세요"_s, WIPGBN_MR);
        return;
    }
    const bool inserting = CA->GetCurStateMode() == smInsert;
    // Provisional values for a new record. Batch 994 is what sets these waybills apart:
    // wf_Display1() selects on ADMCHH = 994, so both places must use the same number. HANCDE keeps
    // the kind for the list's filter.
    if (inserting) {
        ADMCHH_MR->setValue(994);
        ADMSER_MR->setValue(1);
        DUNCDE_MR->setText(u"1"_s); // the number comes last, from the ranges
        PIKCHK_MR->setText(kind() == u"2"_s ? u"1"_s : u"2"_s);
        HANCDE_MR->setText(kind());
    }
    // Done before newNumber(), which reads the courier from the session's gTAKCDE. Logins of the
    // class 거래처 skip it.
    if (gUserClass != u"거래처"_s)
        reloadCourierSettings(cuscde);
    TXDataset fee(fKDM->db);
    fee.setSQL(u"SELECT PIKAMT, BANDAN FROM L003 WHERE CUSCDE = :CUSCDE"_s);
    fee.setParam(u"CUSCDE"_s, cuscde);
    if (!fee.Open()) {
        info(kSaveFailed, ADDDAT_MR);
        return;
    }
    if (!fee.IsEmpty()) {
        // The customer's rate is a lower limit, PIKAMT for fare class "2" and BANDAN for the rest.
        // With a rate of 3000 an entered 2500 becomes 3000, while 4000 stays. Without a customer
        // row the entered amount is kept.
        const double amount =
            fee.FieldByName(WIPGBN_MR->text() == u"2"_s ? u"PIKAMT"_s : u"BANDAN"_s).AsFloat();
        if (amount > ITMAMT_MR->Value())
            ITMAMT_MR->setValue(amount);
    }
    // Placed after the provisional key and the amount, so the area is checked with them in place.
    // The real number has not been requested yet, so a record refused here or by the zip check
    // below takes none from the range.
    if (!MR->ChkTransValidation()) {
        ADDDAT_MR->setFocus();
        return;
    }
    QString ownzip = OWNZIP_MR->text();
    // Other separators become hyphens, so "123.456" turns into "123-456".
    for (const QChar c : {u'/', u'.', u',', u' '})
        ownzip.replace(c, u'-');
    OWNZIP_MR->setText(ownzip);
    QString owntel = OWNTEL_MR->text();
    // The hyphens made here are removed again below: "02.123:4567" becomes "02-123-4567" and then
    // "021234567", and gm_telnumer_remake1() gets the number without separators.
    for (const QChar c : {u'/', u'.', u',', u' ', u':'})
        owntel.replace(c, u'-');
    OWNTEL_MR->setText(TfKDM::gm_telnumer_remake1(owntel.remove(u'-')));
    QString sndzip = SNDZIP_MR->text();
    for (const QChar c : {u'/', u'.', u',', u' ', u'-'})
        sndzip.remove(c);
    SNDZIP_MR->setText(sndzip);
    // Counted after the separators are gone, so only codes of up to five characters pass: "123-45"
    // becomes "12345" and is accepted, "123-456" becomes "123456" and is refused.
    if (sndzip.size() >= 6) {
        info(u"송화인 우편번호 형식이 잘못되었습니다."_s, SNDZIP_MR);
        return;
    }
    OWNADD_MR->setText(OWNAD1_MR->text() + u' ' + OWNAD2_MR->text());
    SNDADD_MR->setText(SNDAD1_MR->text() + u' ' + SNDAD2_MR->text());
    stampEntry();
    // Set after stampEntry(), so gSABUNN is the value that is written. The list's agency filter
    // compares with this column.
    ENTCDE_MR->setText(gSABUNN);

    QString renumberTo;
    if (inserting) {
        QString letter;
        const QString number = newNumber(&letter);
        if (number.isEmpty()) {
            info(u"송장번호를 발번하지 못했습니다.\r송장번호 대역을 확인하여 주세요."_s, ADDDAT_MR);
            return;
        }
        DUNCDE_MR->setText(number);
        BUNRUU_MR->setText(letter);
        TAKCDE_MR->setText(TfKDM::gm_TAKCDE_Find(letter));
    } else {
        PIKCHK_MR->setText(kind() == u"3"_s ? u"2"_s : u"1"_s);
        if (BUNRUU_MR->text().isEmpty())
            setSortingClass();
        // The number range depends on the fare class, so a waybill with letter "C" needs a new
        // number when its class changes. From "1" to "2" it is renumbered; with any other letter
        // the same change keeps the number. The old number stays in DUNCDE_MR, because write()
        // needs it to find the row.
        if (WIPGBN_MR->text() != WIPGBN_MR->GetPriviousValue() && BUNRUU_MR->text() == u"C"_s) {
            QString letter;
            renumberTo = newNumber(&letter);
            if (renumberTo.isEmpty()) {
                info(u"송장번호를 발번하지 못했습니다.\r송장번호 대역을 확인하여 주세요."_s, ADDDAT_MR);
                return;
            }
            BUNRUU_MR->setText(letter);
            TAKCDE_MR->setText(TfKDM::gm_TAKCDE_Find(letter));
        }
    }
    // Only possible now: until newNumber() has answered, the key field holds the provisional "1".
    if (inserting && MR->ChkDuplication()) {
        info(u"데이타 저장중 오류가 발생하였습니다."_s, ADDDAT_MR);
        return;
    }
    Refused refused = Refused::No;
    if (const platform::Result<> written = write(inserting, renumberTo, &refused); !written) {
        // The two refusals come first because they carry no error text; what is left is a database
        // failure, logged and shown.
        if (refused == Refused::NumberTaken) {
            refuseTakenNumber();
            return;
        }
        if (refused == Refused::PriorHasFollowUp) {
            info(u"이 원송장번호로 이미 반품이 등록되었습니다.\r다시 조회하여 주세요."_s, DUNCDE_SA);
            return;
        }
        qCDebug(lcWaybills).noquote() << "follow-up waybill not saved:" << written.error();
        info(saveFailureText(written.error(), u"데이타 저장중 오류가 발생하였습니다."_s), ADDDAT_MR);
        return;
    }
    // Only an edit is passed on to a loaded list. A new follow-up appears there with the next
    // search that covers it.
    if (grd->RecordCount() > 0 && !inserting)
        grd->GridByDataAdd(MR);
    keepSaved();
    CA->SetCurStateMode(smBrowse);
    // The search field keeps its number, so leaving it again searches the prior once more and,
    // after a linked insert, loads the follow-up just saved for editing.
    DUNCDE_SA->setFocus();
}

void TfLE5161::wf_Delete_CA()
{
    const TAreaMode am = CA->GetCurAreaMode();
    const QString number = DUNCDE_MR->text();
    if ((am != amMR && am != amDG) || number.isEmpty())
        return;
    if (!ask(u"자료를 삭제 하시겠습니까..?"_s, u"삭제"_s))
        return;
    TXDataset check(fKDM->db);
    // The column that marks a waybill as already processed depends on the letter: CHLEN1 for "C",
    // PIKPRN for the rest. A column name cannot be bound as a parameter, so it is joined into the
    // text from these two literals.
    const QString flag = BUNRUU_MR->text() == u"C"_s ? u"CHLEN1"_s : u"PIKPRN"_s;
    check.setSQL(u"SELECT "_s + flag + u" AS FLAG FROM L111 WHERE DUNCDE = :DUNCDE"_s);
    check.setParam(u"DUNCDE"_s, number);
    if (!check.Open()) {
        qCDebug(lcWaybills).noquote() << "follow-up waybill's state not read:" << check.lastError();
        info(kSaveFailed, ADDDAT_MR);
        return;
    }
    // The flag is read from the database at this moment, not from the screen, which may be older.
    // 'Y' stops the deletion.
    if (!check.IsEmpty() && check.FieldByName(u"FLAG"_s).AsString() == u"Y"_s) {
        info(u" 입력된 자료가 이미 접수 되어서  삭제가 불가능 합니다. "_s);
        return;
    }
    // With the link of the prior that names this follow-up, whatever stands in the search field.
    if (const platform::Result<> done = deleteWithCompanions(); !done) {
        qCDebug(lcWaybills).noquote() << "follow-up waybill not deleted:" << done.error();
        info(kSaveFailed, ADDDAT_MR);
        return;
    }
    MR->clearData();
    CA->SetCurStateMode(smBrowse);
    // The number and m_prior go together: a number left in the field would be searched again on
    // leaving it, and a prior left behind would be linked by the next insert.
    DUNCDE_SA->clear();
    m_prior.clear();
    DUNCDE_SA->setFocus();
}

void TfLE5161::wf_Cancel_CA()
{
    const TAreaMode am = CA->GetCurAreaMode();
    if (am == amMR) {
        // Undoes the edit, then shows the list's current row again if there is one. The focus
        // follows the same test: to the record when the list has rows, else to the search field.
        if (editing()) {
            MR->CancelRecord();
            if (grd->RecordCount() > 0)
                grd->MoveToWorkR(grd->CurrentDataRow());
            CA->SetCurStateMode(smBrowse);
            (grd->RecordCount() > 0 ? static_cast<QWidget *>(ADDDAT_MR) : DUNCDE_SA)->setFocus();
        } else {
            ADDDAT_SA->setFocus();
        }
    } else if (am == amDG) {
        ADDDAT_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
}

void TfLE5161::wf_Display1()
{
    if (!searchDatesGiven(ADDDAT_MR))
        return;
    // RbButton1 sets this mode before the call; in another mode the search does nothing.
    if (CA->GetCurAreaMode() != amSAA)
        return;
    // The outer joins keep waybills whose customer or code has no name entry. J104 is joined once
    // per code column, because each needs its own name.
    QString sql =
        u"SELECT 0 AS COLCNT, 'N' AS CHKBOX, A.PIKPRN, A.CUSCDE, B.CUSNME AS CUSNME, A.ADDDAT, A.ADMCHH, "
        u"A.ADMSER, A.DUNCDE, A.MEMNME, A.OWNZIP, A.OWNADD, A.OWNAD1, A.OWNAD2, A.OWNTEL, A.MODTEL, "
        u"A.SNDNME, A.SNDZIP, A.SNDADD, A.SNDAD1, A.SNDAD2, A.SNDTEL, A.SNDMOD, A.ITMLST, A.ADMEMO, "
        u"A.ITMCNT, A.WIPGBN, W.CDENME AS WIPGBNDSC, A.ITMAMT, A.AIRGBN, R.CDENME AS AIRGBNDSC, A.DOOGBN, "
        u"O.CDENME AS DOOGBNDSC, A.PIKCHK, P.CDENME AS PIKCHKDSC, A.ENTCDE, A.ENTTME, A.BUNRUU, A.ORDCDE, "
        u"A.HANCDE, A.TAKCDE, A.AIRAMT, A.DOOAMT FROM L111 A "
        u"LEFT OUTER JOIN L003 B ON (B.CUSCDE = A.CUSCDE) "
        u"LEFT OUTER JOIN J104 W ON (W.JOBCDE = 'C-010' AND W.CDEKEY = A.WIPGBN) "
        u"LEFT OUTER JOIN J104 R ON (R.JOBCDE = 'C-010' AND R.CDEKEY = A.AIRGBN) "
        u"LEFT OUTER JOIN J104 O ON (O.JOBCDE = 'C-010' AND O.CDEKEY = A.DOOGBN) "
        u"LEFT OUTER JOIN J104 P ON (P.JOBCDE = 'C-008' AND P.CDEKEY = A.PIKCHK) "
        u"WHERE A.ADDDAT BETWEEN :FROM AND :TO AND A.ADMCHH = 994 "_s;
    // The condition and its parameter :SABUNN come into the text only when an agency is given; an
    // empty field lists all agencies.
    if (!SABUNN_SA->text().isEmpty())
        sql += u"AND A.ENTCDE = :SABUNN "_s;
    // With srb1 checked none of these branches applies and the list covers all kinds of batch 994.
    if (srb2->isChecked())
        sql += u"AND A.HANCDE = '1' "_s;
    else if (srb3->isChecked())
        sql += u"AND A.HANCDE = '2' "_s;
    else if (sRb4->isChecked())
        sql += u"AND A.HANCDE = '3' "_s;
    loadList(sql);
    ADDDAT_SA->setFocus();
}
