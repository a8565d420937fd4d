/*
 * Shows one customer's print and order options and saves them together with its telephone number.
 * The constructor builds the controls, loadOptions() fills them from the L004 row, and
 * wf_BatchJob1() writes them back. optionValues() is the one translation from controls to columns,
 * used after loading to remember the starting point and again when saving to find the changes. A
 * new option therefore needs its line both there and in loadOptions(), with matching meanings. The
 * upload folder stands apart: it is a registry setting, not part of the customer's data.
 */
#include "tflb5201.h"

#include "customers/customerfield.h"
#include "customers/customerrows.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/filedialog.h"
#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/kdmtransaction.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "platform/rowchange.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLB5201>(u"TfLB5201"_s);

namespace {

// Belongs to the workstation's registry settings, so it stays the same whichever customer is
// loaded.
const platform::RegistrySetting uploadFolder{NorlikLogisKey, u"dir_find3"_s};

const QString kNoCustomer = u"거래처코드를 입력하여 주세요.."_s;
const QString kFailed = u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s;

// Stored by every save, whatever the row held.
const QStringList kAlwaysStored = {QStringLiteral("EXLGBN"), QStringLiteral("AMTPRN"),
                                   QStringLiteral("GAEPRN")};

// The matching of the sender fields, dropped when the sender is printed from the master data.
const QString kSenderFields = u"'16-1', '17-1', '18-1', '18-2', '20-1', '21-1'"_s;

QComboBox *combo(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    // Filling an empty combo box selects its first item, so the selection is taken away again; a
    // box then shows nothing until a start value or a loaded row sets it.
    c->setCurrentIndex(-1);
    c->setMinimumContentsLength(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The order is part of the meaning: loading and saving take index 0 as N and index 1 as Y.
QComboBox *noYes(QWidget *parent, const QString &name)
{
    return combo(parent, name, {u"N"_s, u"Y"_s});
}

// The title of a group of options.
QLabel *heading(const QString &title, QWidget *parent)
{
    auto *l = new QLabel(title, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(u"color: #1c3c78; padding-top: 6px;"_s);
    return l;
}

// What an option does, beside its controls.
QLabel *explanation(const QString &text, QWidget *parent)
{
    auto *e = new QLabel(text, parent);
    e->setStyleSheet(u"color: #606060;"_s);
    return e;
}

bool second(const QComboBox *c)
{
    return c->currentIndex() == 1;
}

// With nothing selected, first() and second() are both false. In optionValues() such a box gives N
// where second() is asked for Y, but Y where first() is asked for N, so the two forms are not
// interchangeable.
bool first(const QComboBox *c)
{
    return c->currentIndex() == 0;
}

// The item at a stored 0-based position; none for an empty or unknown one.
void selectPosition(QComboBox *c, const QString &stored)
{
    bool ok = false;
    const int position = stored.trimmed().toInt(&ok);
    // In a box of three items "2" selects the third; "3", "-1", an empty text or letters select
    // nothing.
    c->setCurrentIndex(ok && position >= 0 && position < c->count() ? position : -1);
}

} // namespace

TfLB5201::TfLB5201() : TSuperForm(u"LB5201"_s, u"기초정보관리"_s)
{
    CA = addNavigator({FindB, Nick1B, CloseB});
    // Nick1B serves as the save button; its handler wf_Nick1_CA() passes on to wf_BatchJob1().
    CA->SetBtnCaption(Nick1B, u"저장"_s);
    CA->setDataSource(fKDM->db);

    // The customer row: the search area over L003.
    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"L003"_s});
    // A second name for the same panel: hiding pln1 hides the whole search area.
    pln1 = SA;
    const auto customer = customers::addCustomerField(SA, ttAll, ftPrimaryKey);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    // addCustomerField() gave the field its general title; this screen renames it, provided the
    // field has a label at all.
    if (TkcLabel *label = CUSCDE_SA->GetAttribute()->LabelControl)
        label->setText(u"등록코드"_s);
    // Picking a customer loads its options without a press of the find button. The test keeps an
    // empty code from raising the message that wf_Find_CA() gives for it.
    connect(CUSCDE_SA, &TkcPopEdit::PopBtnclick, this, [this] {
        if (!CUSCDE_SA->text().trimmed().isEmpty())
            wf_Find_CA();
    });
    // The print layout: kept, not shown.
    const framework::areas::FieldPlace kept{.maxLength = 0, .inGrid = false};
    // Created before LAYTYP_SA, which names it as the control that receives the description of the
    // code.
    LAYTYPDSC_SA = SA->addEdit({.FieldName = u"LAYTYPDSC"_s,
                                .TransactionType = ttSelectOnly,
                                .IsModeChange = false,
                                .Visible = false,
                                .Length = 20},
                               kept);
    // Though invisible, this field takes part in loading and saving, so a stored layout type
    // returns with the other options.
    LAYTYP_SA =
        SA->addPopEdit({.FieldName = u"LAYTYP"_s,
                        .IsModeChange = false,
                        .Visible = false,
                        .Length = 4,
                        .Query = u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-026' "_s,
                        .JoinTable = u"J104"_s,
                        .JoinField = u"JOBCDE"_s,
                        .JoinCritiriaValue = u"C-026"_s,
                        .IsChkValidation = true,
                        .ChkReturnControl = LAYTYPDSC_SA},
                       kept);
    body()->addWidget(SA);

    // The options: caption, controls, explanation.
    auto *options = new QWidget(this);

    CUSTEL_SA = new QLineEdit(options);
    CUSTEL_SA->setObjectName(u"CUSTEL_SA"_s);
    CUSTEL_SA->setMaxLength(16);
    CUSTEL_SA->setMinimumWidth(140);
    ComboOrdprn = combo(options, u"ComboOrdprn"_s, {u"출력안함"_s, u"출력함"_s});
    ComboMultii = combo(options, u"ComboMultii"_s, {u"사용안함"_s, u"사용함"_s});

    MUKGBN_SA = new QCheckBox(u"묶음여부"_s, options);
    MUKGBN_SA->setObjectName(u"MUKGBN_SA"_s);
    // MUKFIL stores the position in this list, not the text. Inserting or reordering items would
    // change the meaning of rows already stored.
    ComboMUKFIL =
        combo(options, u"ComboMUKFIL"_s,
              {u"주문번호"_s, u"수취인이름"_s, u"수취인이름+수취인전화번호"_s, u"수취인이름+수취인주소"_s,
               u"수취인이름+수취인주소+수취인전화번호"_s, u"주문번호+수취인이름+수취인주소"_s});
    ComboMUKFIL->setMinimumContentsLength(24);
    CheckBox1 = new QCheckBox(options);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    chk_viewBatch = new QCheckBox(u"일괄생성 화면 표시"_s, options);
    chk_viewBatch->setObjectName(u"chk_viewBatch"_s);
    // The clicked signal comes from the user alone, not from setChecked(), so loading a row does
    // not run the handler and cannot reset the loaded values.
    for (QCheckBox *box : {MUKGBN_SA, chk_viewBatch, CheckBox1})
        connect(box, &QCheckBox::clicked, this, [this] { MUKGBN_SAClick(); });
    Combomuksrt = combo(options, u"Combomuksrt"_s, {u"정렬함"_s, u"정렬하지않음"_s});
    MUKAMT_SA = new TkcNumEdit(options);
    MUKAMT_SA->setObjectName(u"MUKAMT_SA"_s);
    MUKAMT_SA->Init(
        {.FieldName = u"MUKAMT"_s, .Title = u"신용처리 금액"_s, .IsModeChange = false, .Length = 9});
    MUKAMT_SA->setDigits(0);
    // The largest amount of nine digits, matching the Length of 9 given above.
    MUKAMT_SA->setMax(999999999);
    MUKAMT_SA->setWidthInChars(12);
    ComboMukopt = combo(options, u"ComboMukopt"_s, {u"모두적용"_s, u"1행만적용"_s});

    // BTOPON is stored as the position in this list too, so the order of its items is fixed by the
    // stored rows.
    BTOPON = combo(options, u"BTOPON"_s, {u"없음"_s, u"비탑투티니"_s, u"탑셀러"_s});
    // Here Y comes first, the reverse of noYes(). Loading selects index 0 for Y and saving asks
    // first(), and both depend on this order.
    comopnbat = combo(options, u"comopnbat"_s, {u"Y"_s, u"N"_s});
    upload_sa = new QLineEdit(options);
    upload_sa->setObjectName(u"upload_sa"_s);
    upload_sa->setReadOnly(true);
    upload_sa->setMinimumWidth(260);
    cxButton1 = new QPushButton(u"경로지정"_s, options);
    cxButton1->setObjectName(u"cxButton1"_s);
    cxButton2 = new QPushButton(u"초기화"_s, options);
    cxButton2->setObjectName(u"cxButton2"_s);
    // With tab focus only, a mouse click on these buttons does not take the focus away from the
    // field being edited.
    for (QPushButton *b : {cxButton1, cxButton2})
        b->setFocusPolicy(Qt::TabFocus);
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    ComboSonprn = combo(options, u"ComboSonprn"_s, {u"기본마스터정보로 출력"_s, u"택배정보데이타로 출력"_s});
    Combofrt = noYes(options, u"Combofrt"_s);
    comlayyes = noYes(options, u"comlayyes"_s);
    ITMRMK_MR = new QLineEdit(options);
    ITMRMK_MR->setObjectName(u"ITMRMK_MR"_s);
    ITMRMK_MR->setMaxLength(70);
    ITMRMK_MR->setMinimumWidth(260);
    Combogatel = combo(options, u"Combogatel"_s, {u"사용안함"_s, u"사용함"_s});
    comladbyn = noYes(options, u"comladbyn"_s);
    lblLadbyn = new QLabel(u"주문서다량일괄업로드"_s, options);
    comyunchk = noYes(options, u"comyunchk"_s);

    // Kept, not shown.
    GUUMSK_SA = new QLineEdit(options);
    GUUMSK_SA->setObjectName(u"GUUMSK_SA"_s);
    BANGBN_SA = new QLineEdit(options);
    BANGBN_SA->setObjectName(u"BANGBN_SA"_s);
    comdunyes = noYes(options, u"comdunyes"_s);
    Comcodabar = noYes(options, u"Comcodabar"_s);
    comoptsrt = noYes(options, u"comoptsrt"_s);
    Com_sin = noYes(options, u"Com_sin"_s);
    communguu = noYes(options, u"communguu"_s);
    combarfnt = noYes(options, u"combarfnt"_s);
    comboboxshow = combo(options, u"comboboxshow"_s, {u"사용안함"_s, u"사용함"_s});
    // Hidden controls are still filled by loadOptions() and read by optionValues(), so they must
    // exist even though nobody can change them here; a newly inserted row takes its values for
    // these columns from them.
    for (QWidget *w : std::initializer_list<QWidget *>{GUUMSK_SA, BANGBN_SA, comdunyes, Comcodabar, comoptsrt,
                                                       Com_sin, communguu, combarfnt, comboboxshow})
        w->hide();
    // What is left of the height stays under the last option.
    Grid{{span(3, heading(u"1. 운송장 출력 정보"_s, options))},
         {u"전화번호"_s, Row{CUSTEL_SA, Stretch{}}.spacing(4),
          explanation(u"운송장에 출력할 전화번호 입력"_s, options)},
         {u"주문번호 출력"_s, Row{ComboOrdprn, Stretch{}}.spacing(4),
          explanation(u"매칭된 주문번호의 출력여부 지정"_s, options)},
         {u"송화인명 추가 등록 여부"_s, Row{ComboMultii, Stretch{}}.spacing(4),
          explanation(u"추가 등록된 송화인명의 출력여부 지정"_s, options)},
         {span(3, heading(u"2. 묶음 설정"_s, options))},
         {QString(), Row{MUKGBN_SA, ComboMUKFIL, CheckBox1, chk_viewBatch, Stretch{}}.spacing(4),
          explanation(u"체크 후 묶음배송 옵션을 지정"_s, options)},
         {u"주문서 엑셀정렬"_s, Row{Combomuksrt, Stretch{}}.spacing(4),
          explanation(u"정렬하지 않음으로 할 경우 바로 아래 행의 엑셀데이터는 합포 안됨"_s, options)},
         {u"신용처리 금액"_s, Row{MUKAMT_SA, Stretch{}}.spacing(4),
          explanation(u"묶음 처리한 상품 금액의 합이 입력한 금액 이상 인 경우 자동으로 신용처리"_s, options)},
         {u"옵션적용"_s, Row{ComboMukopt, Stretch{}}.spacing(4),
          explanation(u"묶음 처리시 옵션항목에 매칭된 데이터의 출력 여부를 지정"_s, options)},
         {span(3, heading(u"3. 기타옵션  항목"_s, options))},
         {u"솔루션 종류"_s, Row{BTOPON, Stretch{}}.spacing(4),
          explanation(u"솔류션 프로그램을 을 이용하는 고객만 등록해 주세요."_s, options)},
         {u"송장업로드파일"_s, Row{comopnbat, Stretch{}}.spacing(4),
          explanation(u"자동으로 업로드용 엑셀파일을 생성합니다."_s, options)},
         {u"송장업로드파일 저장경로지정"_s, Row{upload_sa, cxButton1, cxButton2, Stretch{}}.spacing(4),
          Item{}},
         {u"송화주출력구분"_s, Row{ComboSonprn, Stretch{}}.spacing(4),
          explanation(u"송화주 데이터를 엑셀로 등록하여 출력합니다."_s, options)},
         {u"엑셀타이틀 미적용"_s, Row{Combofrt, Stretch{}}.spacing(4),
          explanation(u"타이틀 없이 엑셀 첫 행부터 데이터를 적용합니다."_s, options)},
         {u"레이아웃명 출력여부"_s, Row{comlayyes, Stretch{}}.spacing(4),
          explanation(u"송장상에 레아아웃 출력여부를 지정합니다."_s, options)},
         {u"상품출력추가문구"_s, Row{ITMRMK_MR, Stretch{}}.spacing(4), Item{}},
         {u"송화인 주소 정제사용여부"_s, Row{Combogatel, Stretch{}}.spacing(4),
          explanation(u"송화주 주문서 업로드시 우편번호 정제 시스템을 사용합니다."_s, options)},
         {lblLadbyn, Row{comladbyn, Stretch{}}.spacing(4), Item{}},
         {u"품목연계출력사용"_s, Row{comyunchk, Stretch{}}.spacing(4),
          explanation(u"품목수량이 많을 경우 연결송장으로 출력함(N:으로 설정시 1장만 출력)"_s, options)}}
        .spacing(10, -1)
        .columnStretch(2, 1)
        .rowStretch(20, 1)
        .attachTo(options);

    // Kept because wf_InitForm() needs the size the options want, which the scroll area around
    // them does not pass on in full.
    m_options = options;
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(options);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    body()->addWidget(scroll, 1);
    setStartSelections();
}

// The selections before a customer is loaded. loadOptions() later overwrites each of them, also
// for a customer without an options row, so they are not the defaults of such a customer.
void TfLB5201::setStartSelections()
{
    comopnbat->setCurrentIndex(0);
    BTOPON->setCurrentIndex(1);
    Combogatel->setCurrentIndex(0);
    comyunchk->setCurrentIndex(1);
    Com_sin->setCurrentIndex(0);
    MUKAMT_SA->setValue(0);
}

void TfLB5201::info(const QString &text, QWidget *focus)
{
    // The focus is moved after the message call returns, so that the closing dialog does not take
    // it back.
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    if (focus)
        focus->setFocus();
}

// Prepares the screen for the kind of user: a customer who may not choose others gets its own
// options at once without the search area; anyone else starts at the empty customer code.
void TfLB5201::wf_InitForm()
{
    // At the top left, as large as the options need and the work area allows.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // Window frame, plus the form's hint, plus what the options lack inside the scroll area,
        // never less than zero. A frame of 10x40, a hint of 600x500 and options of 800x900 in a
        // 580x400 viewport give 830x1040, which is then cut to the work area.
        const QSize wanted = sub->size() - size() + sizeHint() +
                             (m_options->sizeHint() - m_options->parentWidget()->size()).expandedTo({0, 0});
        sub->move(0, 0);
        if (sub->mdiArea())
            sub->resize(wanted.boundedTo(sub->mdiArea()->viewport()->size()));
    }
    SA->clearData();
    const bool super = gUserClass == u"슈퍼"_s;
    // Visibility is all that depends on the user class: the hidden controls are still loaded, and
    // their values still enter optionValues().
    lblLadbyn->setVisible(super);
    comladbyn->setVisible(super);
    chk_viewBatch->setVisible(super);
    upload_sa->setText(uploadFolder.read());
    pln1->show();
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    if (gUserClass == u"거래처"_s && gCustomerSelect != u"Y"_s) {
        // The code must be in its edit before the two loads, as both read the customer from there.
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        // Called separately because loadOptions(true) leaves the telephone out.
        loadTelephone();
        pln1->hide();
        loadOptions(true);
        return;
    }
    CUSCDE_SA->setFocus();
}

void TfLB5201::wf_Find_CA()
{
    // A code the user may not pick from the customer list is refused like a missing one.
    if (CUSCDE_SA->text().trimmed().isEmpty() || !CUSCDE_SA->ChkValidation()) {
        info(kNoCustomer, CUSCDE_SA);
        return;
    }
    loadOptions(false);
}

void TfLB5201::wf_Nick1_CA()
{
    wf_BatchJob1();
}

// Fills the controls from the customer's L004 row, or with the defaults of empty columns when
// there is none, then remembers the result for the next save. automatic marks the load at the
// start for a customer's own login; it leaves the telephone to the caller and reads an empty
// BARFNT differently.
void TfLB5201::loadOptions(bool automatic)
{
    TXDataset q(fKDM->db);
    // The outer join keeps the options row when its layout type has no entry in J104; just the
    // description is empty then.
    q.setSQL(
        u"select A.*,F.CDENME AS LAYTYPDSC FROM L004 as A  LEFT OUTER JOIN J104 F ON(A.LAYTYP = F.CDEKEY AND "
        u"F.JOBCDE = 'C-026')  WHERE CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Without a row every column reads as empty.
    const auto v = [&q](const char *name) {
        return q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(name)).AsString();
    };
    // The columns use two codings, "Y" and "1". Any other content, an empty column included,
    // counts as no in these two tests.
    const auto yes = [&](const char *name) { return v(name) == u"Y"_s; };
    const auto one = [&](const char *name) { return v(name) == u"1"_s; };

    LAYTYP_SA->setText(v("LAYTYP"));
    LAYTYPDSC_SA->setText(v("LAYTYPDSC"));
    MUKGBN_SA->setChecked(yes("MUKGBN"));
    MUKAMT_SA->setValue(v("MUKAMT").toDouble());
    ComboSonprn->setCurrentIndex(one("SONPRN") ? 1 : 0);
    ComboOrdprn->setCurrentIndex(one("ORDPRN") ? 1 : 0);
    selectPosition(ComboMUKFIL, v("MUKFIL"));
    GUUMSK_SA->setText(v("GUUMSK"));
    ComboMultii->setCurrentIndex(one("MULTII") ? 1 : 0);
    Combomuksrt->setCurrentIndex(one("MUKSRT") ? 1 : 0);
    ComboMukopt->setCurrentIndex(one("MUKOPT") ? 1 : 0);
    comdunyes->setCurrentIndex(yes("DUNPRN") ? 1 : 0);
    // Index 0 is Y in this box, so the two numbers are the other way round than in the lines
    // around it; an empty column selects N.
    comopnbat->setCurrentIndex(yes("OPNBAT") ? 0 : 1);
    // An empty column means the first item, while a number outside the list leaves the box
    // unselected: "" gives 0, "1" gives 1, "7" gives -1.
    if (v("BTOPON").trimmed().isEmpty())
        BTOPON->setCurrentIndex(0);
    else
        selectPosition(BTOPON, v("BTOPON"));
    Comcodabar->setCurrentIndex(yes("CODBAR") ? 1 : 0);
    Combogatel->setCurrentIndex(yes("GAATEL") ? 1 : 0);
    Combofrt->setCurrentIndex(yes("FRTOUT") ? 1 : 0);
    comoptsrt->setCurrentIndex(yes("OPTSRT") ? 1 : 0);
    Com_sin->setCurrentIndex(yes("SINMII") ? 1 : 0);
    communguu->setCurrentIndex(yes("MUNGUU") ? 1 : 0);
    comlayyes->setCurrentIndex(yes("LABOOL") ? 1 : 0);
    ITMRMK_MR->setText(v("ITMRMK"));
    comladbyn->setCurrentIndex(yes("LADBYN") ? 1 : 0);
    // Y is the default here: just an exact "N" turns it off, so a customer without an options row
    // starts with Y.
    comyunchk->setCurrentIndex(v("YUNCHK") == u"N"_s ? 0 : 1);
    BANGBN_SA->setText(yes("BANGBN") ? u"Y"_s : u"N"_s);
    // The two branches differ for an empty column, which becomes Y on the automatic load and N
    // after a search. A stored "Y" or "N" reads the same in both.
    if (automatic)
        combarfnt->setCurrentIndex(v("BARFNT") == u"N"_s ? 0 : 1);
    else
        combarfnt->setCurrentIndex(yes("BARFNT") ? 1 : 0);
    comboboxshow->setCurrentIndex(yes("BOXSHW") ? 1 : 0);
    chk_viewBatch->setChecked(v("FNTTY2") == u"2"_s);

    // setChecked() raised no click, so the fields that depend on bundling are enabled or disabled
    // here.
    const bool bundling = MUKGBN_SA->isChecked();
    ComboMUKFIL->setEnabled(bundling);
    MUKAMT_SA->setEnabled(bundling);
    m_hasOptionsRow = !q.IsEmpty();
    // Nothing remembered from the customer loaded before may remain, or the save would compare
    // with a foreign row.
    m_optionsShown.clear();
    m_optionsStored.clear();
    // Runs after the controls are set, so optionValues() yields what an untouched screen would
    // save. Both forms are needed: an empty ORDPRN is shown as "0" but stored as "". Comparing
    // with the shown value keeps it from counting as a change, and the stored one is the old value
    // the write is guarded by.
    for (const auto &[column, value] : optionValues()) {
        m_optionsShown.insert(column, value);
        m_optionsStored.insert(column, v(qPrintable(column)));
    }
    if (!automatic)
        loadTelephone();
}

void TfLB5201::loadTelephone()
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT CUSTEL FROM L003 WHERE CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    if (q.Open() && !q.IsEmpty())
        CUSTEL_SA->setText(q.FieldByName(u"CUSTEL"_s).AsString());
    // The save hands this value to the L003 write as the telephone's old value, so it must be
    // renewed at each load.
    m_telephoneRead = CUSTEL_SA->text();
}

// Turning bundling off resets the key, the amount and the option rule, so the next save does not
// store settings of a bundling that is off; the sort choice is merely disabled. The other two
// boxes call this as well, and then it just applies the current state of MUKGBN_SA again.
void TfLB5201::MUKGBN_SAClick()
{
    const bool on = MUKGBN_SA->isChecked();
    if (!on) {
        ComboMUKFIL->setCurrentIndex(-1);
        MUKAMT_SA->setValue(0);
        ComboMukopt->setCurrentIndex(0);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ComboMUKFIL, MUKAMT_SA, Combomuksrt, ComboMukopt})
        w->setEnabled(on);
}

// Saves in two stages. First come the checks, each of which returns with a message before anything
// is written; then the options, the field matches and the telephone are written in one
// transaction. From there ok carries the result: a failed step makes the later ones skip, and
// commit() is reached only when the steps before it succeeded.
void TfLB5201::wf_BatchJob1()
{
    if (CUSCDE_SA->text().trimmed().isEmpty() || !CUSCDE_SA->ChkValidation()) {
        info(kNoCustomer, CUSCDE_SA);
        return;
    }
    const QString cuscde = CUSCDE_SA->text().trimmed();
    // Without a selection optionValues() would store "-1" as the bundling key.
    if (MUKGBN_SA->isChecked() && ComboMUKFIL->currentIndex() < 0) {
        info(u"묶음 처리 항목을 지정해 주세요."_s);
        return;
    }

    // Read anew at each save, not remembered from loading, so the permission and customs flags are
    // those of the moment.
    TXDataset flags(fKDM->db);
    flags.setSQL(u" SELECT MATSON, TAKCDE, KGBOXT FROM L003 WHERE CUSCDE = :CUSCDE "_s);
    flags.setParam(u"CUSCDE"_s, cuscde);
    if (!flags.Open()) {
        ShowMessageDlg(kFailed, dkError, {dlgOK}, this, windowTitle());
        return;
    }
    const QString matson = flags.IsEmpty() ? QString() : flags.FieldByName(u"MATSON"_s).AsString();
    const QString kgboxt = flags.IsEmpty() ? QString() : flags.FieldByName(u"KGBOXT"_s).AsString();
    const int sonprn = second(ComboSonprn) ? 1 : 0;
    // MATSON "Y" bars both ways of printing another sender: the additionally registered names and
    // the sender taken from the order data.
    if (matson == u"Y"_s) {
        if (second(ComboMultii)) {
            info(
                u"송화주 추가 기능 권한이 막혀 있습니다..\r송화주 변경 출력은 영업대리점에  문의해 주시길 바랍니다.  "_s);
            return;
        }
        if (sonprn == 1) {
            info(u"송화주 택배정보 설정  권한이 막혀 있습니다..\r송화주 변경 출력은 영업대리점에  문의해 "
                 u"주시길 "
                 u"바랍니다.  "_s);
            return;
        }
    }
    // The telephone is checked before anything is written, so a refused one
    // leaves the stored options as they were.
    const QString telephone = CUSTEL_SA->text();
    // At least one hyphen is required and the rest must be numeric: "02-123-4567" is checked as
    // "021234567" and passes, while the same digits without hyphens, or an empty field, stop here.
    if (!telephone.contains(u'-')) {
        info(u"전화번호 형식이 아닙니다. 가운데에  - 를 넣어 주세요.."_s, CUSTEL_SA);
        return;
    }
    if (!gf_IsNumber(gf_DelString(telephone, u"-"_s))) {
        info(u"해당 문자열이 숫자가 아닌 글자가 있습니다."_s, CUSTEL_SA);
        return;
    }

    // Taken once, so the values written and those remembered after the commit are the same.
    const QList<std::pair<QString, QVariant>> values = optionValues();
    KdmTransaction tx(fKDM->db);
    // When the transaction cannot begin, ok is false from the start: no write is tried, and the
    // transaction's own error reaches the message at the end.
    bool ok = bool(tx);
    QString reason = tx.lastError();
    // No row was found at loading, so the whole set is inserted, hidden options included. If
    // another user has made the row since then, insertMissingRow() gives the conflict text.
    if (ok && !m_hasOptionsRow) {
        QStringList columns, params;
        // Column names double as parameter names, so columns, placeholders and bound values come
        // from the same list and cannot drift apart: LAYTYP is bound to :LAYTYP.
        for (const auto &[column, value] : values) {
            columns << column;
            params << u':' + column;
        }
        TXDataset options(fKDM->db);
        options.setSQL(u"INSERT INTO L004 ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                       params.join(u", "_s) + u")"_s);
        for (const auto &[column, value] : values)
            options.setParam(column, value);
        ok = customers::insertMissingRow(options, reason);
    } else if (ok) {
        // Only the options the user changed, each guarded by the value it was read
        // from; a column the screen does not show (CHKBUL, read by generation) keeps its value.
        sql::RowChange options(u"L004"_s);
        options.key(u"CUSCDE"_s, cuscde);
        for (const auto &[column, value] : values) {
            // The fixed columns are stamped without an old value. For the others, an ORDPRN stored
            // as "" and shown as "0" is left out while it stays "0"; switched on, it is written as
            // "1" with "" as the expected old value. The key column is never set.
            if (kAlwaysStored.contains(column))
                options.stamp(column, value);
            else if (column != u"CUSCDE"_s && !sql::sameValue(m_optionsShown.value(column), value))
                options.set(column, m_optionsStored.value(column), value);
        }
        ok = customers::writeChange(options, reason);
    }
    // Applies to customers without customs information whose sender comes from the master data.
    // Their sender matches are deleted at each such save, whether or not the option was changed
    // this time.
    const bool dropSenderFields = kgboxt != u"Y"_s && sonprn == 0;
    if (ok && dropSenderFields) {
        TXDataset matches(fKDM->db);
        matches.setSQL(u" DELETE FROM J118 WHERE CUSCDE = :CUSCDE AND MATCDE IN ("_s + kSenderFields +
                       u") "_s);
        matches.setParam(u"CUSCDE"_s, cuscde);
        ok = matches.ExecSQL();
        reason = matches.lastError();
    }
    // The test of ok comes first, so after an earlier failure this write does not run and reason
    // keeps the text of the step that failed.
    ok = ok &&
         customers::writeChange(
             sql::RowChange(u"L003"_s).key(u"CUSCDE"_s, cuscde).set(u"CUSTEL"_s, m_telephoneRead, telephone),
             reason);
    // A failed commit counts as a failed save and must be seen before the remembered values are
    // renewed below.
    if (ok && !tx.commit()) {
        ok = false;
        reason = tx.lastError();
    }
    // Leaves before the remembered values change, so a repeated save still compares with what was
    // last loaded or saved, and the user's entries stay in the controls.
    if (!ok) {
        ShowMessageDlg(saveFailureText(reason, kFailed), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Stored: what a next save compares with.
    m_hasOptionsRow = true;
    // After a save the shown and the stored form are the same, so a second save without a reload
    // compares with the new row. toString() turns the numeric SONPRN into text like the other
    // stored values.
    for (const auto &[column, value] : values) {
        m_optionsShown.insert(column, value);
        m_optionsStored.insert(column, value.toString());
    }
    m_telephoneRead = telephone;
    info(u"완료 되었습니다.."_s);
}

// Translates the controls into the L004 columns, in the codings loadOptions() reads back: "Y" and
// "N", "1" and "0", or a list position as text. Having no side effects, it can run after loading
// as well as before saving.
QList<std::pair<QString, QVariant>> TfLB5201::optionValues() const
{
    const QString cuscde = CUSCDE_SA->text().trimmed();
    const int sonprn = second(ComboSonprn) ? 1 : 0;
    const bool bundling = MUKGBN_SA->isChecked();
    // With bundling off, MUKGBN and MUKFIL are emptied here, while MUKAMT and MUKOPT rely on the
    // reset in MUKGBN_SAClick(). AMTPRN, GAEPRN and EXLGBN are constants without a control.
    return {
        {u"CUSCDE"_s, cuscde},
        {u"LAYTYP"_s, LAYTYP_SA->text()},
        {u"MUKGBN"_s, bundling ? u"Y"_s : QString()},
        {u"MUKAMT"_s, QString::number(qint64(MUKAMT_SA->Value()))},
        {u"SONPRN"_s, sonprn},
        {u"ORDPRN"_s, second(ComboOrdprn) ? u"1"_s : u"0"_s},
        {u"AMTPRN"_s, u"0"_s},
        {u"GAEPRN"_s, u"0"_s},
        {u"MUKFIL"_s, bundling ? QString::number(ComboMUKFIL->currentIndex()) : QString()},
        {u"GUUMSK"_s, GUUMSK_SA->text()},
        {u"EXLGBN"_s, u"1"_s},
        {u"MULTII"_s, second(ComboMultii) ? u"1"_s : u"0"_s},
        {u"MUKSRT"_s, second(Combomuksrt) ? u"1"_s : u"0"_s},
        {u"MUKOPT"_s, second(ComboMukopt) ? u"1"_s : u"0"_s},
        {u"DUNPRN"_s, second(comdunyes) ? u"Y"_s : u"N"_s},
        {u"OPNBAT"_s, first(comopnbat) ? u"Y"_s : u"N"_s},
        {u"BTOPON"_s, QString::number(BTOPON->currentIndex())},
        {u"CODBAR"_s, second(Comcodabar) ? u"Y"_s : u"N"_s},
        {u"GAATEL"_s, second(Combogatel) ? u"Y"_s : u"N"_s},
        {u"FRTOUT"_s, first(Combofrt) ? u"N"_s : u"Y"_s},
        {u"OPTSRT"_s, first(comoptsrt) ? u"N"_s : u"Y"_s},
        {u"SINMII"_s, first(Com_sin) ? u"N"_s : u"Y"_s},
        {u"MUNGUU"_s, first(communguu) ? u"N"_s : u"Y"_s},
        {u"LABOOL"_s, first(comlayyes) ? u"N"_s : u"Y"_s},
        {u"ITMRMK"_s, ITMRMK_MR->text()},
        {u"LADBYN"_s, second(comladbyn) ? u"Y"_s : u"N"_s},
        {u"YUNCHK"_s, first(comyunchk) ? u"N"_s : u"Y"_s},
        {u"BANGBN"_s, BANGBN_SA->text()},
        {u"BARFNT"_s, first(combarfnt) ? u"N"_s : u"Y"_s},
        {u"BOXSHW"_s, first(comboboxshow) ? u"N"_s : u"Y"_s},
        {u"FNTTY2"_s, chk_viewBatch->isChecked() ? u"2"_s : u"1"_s},
    };
}

void TfLB5201::cxButton1Click()
{
    framework::FileDialogRequest request;
    request.folder = true;
    request.caption = u"송장업로드파일 저장경로지정"_s;
    request.directory = upload_sa->text();
    request.owner = this;
    const QString folder = framework::askFileName(request);
    // An empty answer means no folder was chosen, and the present path stays.
    if (folder.isEmpty())
        return;
    upload_sa->setText(folder);
    // Stored at once and independently of the save button, as the folder is not among the
    // customer's options.
    uploadFolder.write(folder);
}

// Clears the field and the registry setting together, so the next opening does not bring the old
// folder back.
void TfLB5201::cxButton2Click()
{
    upload_sa->clear();
    uploadFolder.write(QString());
}
