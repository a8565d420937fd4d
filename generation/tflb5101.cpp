// The generation screen: its controls, the set-up at show, the customer,
// layout and sender look-ups and the command bar. The option handlers are in
// tflb5101_options.cpp, the grids in tflb5101_grid.cpp.

#include "tflb5101.h"

#include "addressservices.h"
#include "addresstest.h"
#include "framework/formclasses.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "generationoptions.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/helptopics.h"
#include "platform/installationconfig.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "platform/webfailure.h"
#include "shell/tfkdm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLB5101>(u"TfLB5101"_s);

namespace {

constexpr auto kCustomerUser = u"거래처";

TkcLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new TkcLabel(text, parent);
    label->setMinimumWidth(label->sizeHint().width());
    return label;
}

QString layoutQuery(const QString &customer)
{
    return sqlFormat(u"select CUSSLN[코드],LAYNME[코드명] from J117 WHERE CUSCDE= %s "_s, {customer});
}

QString senderQuery(const QString &customer)
{
    return sqlFormat(u"select SNDCDE[코드],SNDNME[코드명] from L008 WHERE CUSCDE= %s "_s, {customer});
}

} // namespace

TfLB5101::TfLB5101() : TSuperForm(u"LB5101"_s, u"배송정보생성"_s), m_store(nullptr)
{
    // The head-office setting stays on for the rest of the session.
    gDAEUSE = u"Y"_s;

    CA = addNavigator({Nick1B, Nick2B, Nick3B, HelpB});
    CA->setDataSource(fKDM->db);
    CA->SetBtnCaption(Nick1B, u"엑셀불러오기"_s);
    CA->SetBtnCaption(Nick2B, u"택배정보생성"_s);
    CA->SetBtnCaption(Nick3B, u"배송불가일괄삭제"_s);
    CA->setNBtnWidth(126); // the longest caption whole

    // The look-ups first, so that the focus starts in them.
    buildSearchArea();
    buildOptions();
    buildGrids();
    juso_chk2 = new QCheckBox(u"수취인 우편번호 일괄 정제"_s, this);
    juso_chk2->setObjectName(u"juso_chk2"_s);
    juso_chk2->setChecked(true);
    juso_chk = new QCheckBox(u"주소 변경 이력 찾기(엑셀 데이터를 불러오기 전에 체크해 주세요)"_s, this);
    juso_chk->setObjectName(u"juso_chk"_s);
    lastlay_chk = new QCheckBox(u"최종타입 기억"_s, this);
    lastlay_chk->setObjectName(u"lastlay_chk"_s);
    // Two lines beside the commands: in one the row is wider than a 1366-wide screen's window area.
    Row{Space{12}, Column{Row{juso_chk2, lastlay_chk, Stretch{}}, juso_chk}.spacing(2), Stretch{}}.addTo(
        barRow());
    m_store = generation::ResultGridStore(grdview);

    connect(juso_chk2, &QCheckBox::clicked, this, &TfLB5101::juso_chk2Click);
    connect(juso_chk, &QCheckBox::clicked, this, &TfLB5101::juso_chkClick);
    connect(post_dochk, &QCheckBox::clicked, this, &TfLB5101::post_dochkClick);
    // The bundling caption follows every change of the two boxes, the screen's own too.
    connect(mukgbn_chk, &QCheckBox::toggled, this, &TfLB5101::mukgbn_chkClick);
    connect(boxdunchk, &QCheckBox::toggled, this, &TfLB5101::mukgbn_chkClick);
    connect(cxcombo1, &QComboBox::currentIndexChanged, this, &TfLB5101::cxcombo1PropertiesChange);
    connect(cxcombo2, &QComboBox::currentIndexChanged, this, &TfLB5101::cxcombo2PropertiesChange);
    connect(m_pikgbnGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            pikgbnPropertiesChange();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, &TfLB5101::CheckBox1Click);
    connect(CUSCDE_SA, &TkcCustomEdit::OnExit, this, &TfLB5101::CUSCDE_SAExit);
    connect(CUSSLN_SA, &TkcCustomEdit::OnEnter, this, &TfLB5101::CUSSLN_SAEnter);
    connect(SNDCDE_SA, &TkcCustomEdit::OnEnter, this, &TfLB5101::SNDCDE_SAEnter);
    connect(Button1, &QPushButton::clicked, this, &TfLB5101::Button1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfLB5101::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfLB5101::SpeedButton2Click);
}

TfLB5101::~TfLB5101() = default;

QString TfLB5101::databaseFailure()
{
    return u" DB 접속 오류 입니다. 다시 로그인 해주세요. 로그인 이후 같은 문제가 반복되면 노를릭 담당자에게 말씀해 주세요."_s;
}

void TfLB5101::buildSearchArea()
{
    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    const bool declared =
        SA->init({.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"L003"_s});
    PARVEX_CHECK(declared, return );

    // The code edits name their name edits, so the names come first.
    // Made here, laid out below in two rows.
    CUSNME_SA = SA->addEdit({.FieldName = u"CUSNME"_s,
                             .TransactionType = ttSelectOnly,
                             .FieldType = ftForeignKeyName,
                             .IsModeChange = false,
                             .Length = 10,
                             .ParentArea = SA},
                            {.maxLength = 0, .chars = 18, .inGrid = false});
    CUSCDE_SA = SA->addPopEdit({.FieldName = u"CUSCDE"_s,
                                .Title = u"거래처"_s,
                                .TransactionType = ttAll,
                                .FieldType = ftPrimaryKey,
                                .IsModeChange = false,
                                .Length = 13,
                                .PopupType = ptDefault,
                                .Query = TfKDM::gm_cuscdeauthority_make(gLVLCDE),
                                .JoinTable = u"L003"_s,
                                .JoinField = u"CUSCDE"_s,
                                .IsChkPilsoo = true,
                                .IsChkValidation = true,
                                .ChkReturnControl = CUSNME_SA,
                                .ParentArea = SA},
                               {.chars = 9, .inGrid = false});

    ADDDAT_SA = SA->addCalEdit(
        {.FieldName = u"ADDDAT"_s, .TransactionType = ttNone, .IsModeChange = false, .ParentArea = SA},
        {.mask = u"####-##-##;0;_"_s, .inGrid = false});
    ADDDAT_SA->setEnabled(false);
    lbladmchh = new QLabel(SA);
    lbladmchh->setObjectName(u"lbladmchh"_s);
    lbladmchh->setMinimumWidth(40);

    CUSSLNDSC_SA = SA->addEdit({.FieldName = u"LAYNME"_s,
                                .TransactionType = ttSelectOnly,
                                .IsModeChange = false,
                                .Length = 10,
                                .ParentArea = SA},
                               {.maxLength = 0, .chars = 16, .name = u"CUSSLNDSC_SA"_s, .inGrid = false});
    CUSSLN_SA = SA->addPopEdit({.FieldName = u"CUSSLN"_s,
                                .Title = u"레이아웃"_s,
                                .IsModeChange = false,
                                .Length = 5,
                                .PopupType = ptDefault,
                                .Query = layoutQuery(gCUSCDE),
                                .JoinTable = u"J117"_s,
                                .JoinField = u"LAYNME"_s,
                                .ChkReturnControl = CUSSLNDSC_SA,
                                .ParentArea = SA},
                               {.chars = 5, .inGrid = false});

    CheckBox1 = new QCheckBox(u"기본"_s, SA);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setChecked(true);
    SNDCDEDSC_SA = SA->addEdit({.FieldName = u"SNDCDEDSC"_s,
                                .TransactionType = ttSelectOnly,
                                .IsModeChange = false,
                                .Length = 10,
                                .ParentArea = SA},
                               {.maxLength = 0, .chars = 16, .inGrid = false});
    SNDCDE_SA = SA->addPopEdit({.FieldName = u"SNDCDE"_s,
                                .IsModeChange = false,
                                .Length = 2,
                                .PopupType = ptDefault,
                                .Query = senderQuery(gCUSCDE),
                                .JoinTable = u"L008"_s,
                                .JoinField = u"SNDNME"_s,
                                .ChkReturnControl = SNDCDEDSC_SA,
                                .ParentArea = SA},
                               {.chars = 4, .inGrid = false});
    SNDCDE_SA->setEnabled(false);

    EdFilePath = new QLineEdit(SA);
    EdFilePath->setObjectName(u"EdFilePath"_s);
    EdFilePath->setEnabled(false);

    kcPanel1 = caption(u"거래처"_s, SA);
    kcPanel4 = caption(u"접수일자"_s, SA);
    kcPanel6 = caption(u"주문서 타입"_s, SA);
    kcPanel8 = caption(u"송화주 변경"_s, SA);

    Grid{
        {kcPanel1, span(3, Row{CUSCDE_SA, CUSNME_SA, Stretch{}}.spacing(2))},
        {kcPanel4, span(3, Row{ADDDAT_SA, lbladmchh, Space{8}, kcPanel6, CUSSLN_SA, CUSSLNDSC_SA, Space{8},
                               kcPanel8, CheckBox1, SNDCDE_SA, SNDCDEDSC_SA, Space{8}, stretch(1, EdFilePath)}
                               .spacing(2))}}
        .margins(4)
        .spacing(4, 3)
        .columnStretch(3, 1)
        .attachTo(SA);
    body()->addWidget(SA);
}

void TfLB5101::buildOptions()
{
    Panel5 = new QWidget(this);
    Panel5->setObjectName(u"Panel5"_s);
    auto *kind = new QGroupBox(u"출고구분"_s, Panel5);
    pikgbn = kind;
    pikgbn->setObjectName(u"pikgbn"_s);
    pikgbnOut = new QRadioButton(u"출고"_s, kind);
    pikgbnReturn = new QRadioButton(u"반품"_s, kind);
    m_pikgbnGroup = new QButtonGroup(this);
    m_pikgbnGroup->addButton(pikgbnOut, 0);
    m_pikgbnGroup->addButton(pikgbnReturn, 1);
    pikgbnOut->setChecked(true);
    Group(kind, Row{pikgbnOut, pikgbnReturn}.margins(6, 0, 6, 2));

    mukgbn_chk = new QCheckBox(generation::bundlingCaption(false, {}), Panel5);
    mukgbn_chk->setObjectName(u"mukgbn_chk"_s);
    mukgbn_chk->hide(); // offered by the customer's options
    boxdunchk = new QCheckBox(u"박스수량별 운송장번호 생성"_s, Panel5);
    boxdunchk->setObjectName(u"boxdunchk"_s);
    post_dochk = new QCheckBox(u"익일배송불가 예상지역 에러처리(수정시에는 적용되지 않습니다.)"_s, Panel5);
    post_dochk->setObjectName(u"post_dochk"_s);

    auto *post = new QGroupBox(u"우체국 중량 출고"_s, Panel5);
    gbox1 = post;
    gbox1->setObjectName(u"gbox1"_s);
    cxcombo1 = new QComboBox(post);
    cxcombo1->setObjectName(u"cxcombo1"_s);
    cxcombo1->setMinimumContentsLength(8);
    cxcombo2 = new QComboBox(post);
    cxcombo2->setObjectName(u"cxcombo2"_s);
    cxcombo2->setMinimumContentsLength(8);
    Group(post,
          Row{caption(u"중 량"_s, post), cxcombo1, caption(u"부 피"_s, post), cxcombo2}.margins(6, 0, 6, 2));

    Label7 =
        new QLabel(u"* 주소를 찾는데 참조로 이용하시면 됩니다.(주소를 수정할 때 한진 또는 우체국 택배 이용시 "
                   u"해당 주소에 대한 정확한 우편번호를 등록해 주세요.)"_s,
                   Panel5);
    Label7->setObjectName(u"Label7"_s);
    Label7->setWordWrap(true); // two lines where the window is narrower than the sentence
    addres_sa = new QLineEdit(Panel5);
    addres_sa->setObjectName(u"addres_sa"_s);
    addres_sa->setMinimumWidth(260);
    Button1 = new QPushButton(u"찾기"_s, Panel5);
    Button1->setObjectName(u"Button1"_s);
    ZIPAD1_SA = new QLineEdit(Panel5);
    ZIPAD1_SA->setObjectName(u"ZIPAD1_SA"_s);
    ZIPAD1_SA->setMaximumWidth(70);
    ZIPAD2_SA = new QLineEdit(Panel5);
    ZIPAD2_SA->setObjectName(u"ZIPAD2_SA"_s);
    ZIPAD2_SA->setMaximumWidth(70);
    RETAD1_SA = new QLineEdit(Panel5);
    RETAD1_SA->setObjectName(u"RETAD1_SA"_s);
    RETAD1_SA->setReadOnly(true);
    RETAD2_SA = new QLineEdit(Panel5);
    RETAD2_SA->setObjectName(u"RETAD2_SA"_s);
    RETAD2_SA->setReadOnly(true);
    cjaddr_sa = new QLineEdit(Panel5);
    cjaddr_sa->setObjectName(u"cjaddr_sa"_s);
    cjaddr_sa->hide();
    Memo1 = new QPlainTextEdit(Panel5);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->hide();
    Row lookup{caption(u"주소 입력"_s, Panel5),
               stretch(2, addres_sa),
               Button1,
               caption(u"5자리"_s, Panel5),
               ZIPAD1_SA,
               caption(u"6자리"_s, Panel5),
               ZIPAD2_SA,
               stretch(2, RETAD1_SA),
               stretch(2, RETAD2_SA)};

    Label9 =
        new QLabel(u"다량의 데이터를 업로드 시에 가급적이면 2000건 이하로 나눠서 올려주세요.."_s, Panel5);
    Label9->setObjectName(u"Label9"_s);
    Column{
        Row{pikgbn, Column{Row{mukgbn_chk, boxdunchk, Stretch{}}, post_dochk}.spacing(1), gbox1, Stretch{}},
        Label7, lookup.spacing(3), Label9}
        .margins(4, 0, 4, 0)
        .spacing(3)
        .attachTo(Panel5);
    body()->addWidget(Panel5);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(u"Panel3"_s);
    TkcLabel *errorsCaption = caption(u"에러행"_s, Panel3);
    LblErrLine = new QLabel(Panel3);
    LblErrLine->setObjectName(u"LblErrLine"_s);
    LblErrLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LblErrLine->setStyleSheet(u"color: #c00000;"_s);
    SpeedButton1 = new QToolButton(Panel3);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setArrowType(Qt::UpArrow);
    SpeedButton1->setToolTip(u"이전 에러행"_s);
    SpeedButton2 = new QToolButton(Panel3);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setArrowType(Qt::DownArrow);
    SpeedButton2->setToolTip(u"다음 에러행"_s);
    Row{errorsCaption, stretch(1, LblErrLine), SpeedButton1, SpeedButton2}
        .margins(4, 0, 4, 0)
        .attachTo(Panel3);
    body()->addWidget(Panel3);
}

bool TfLB5101::staffCase()
{
    return gUserClass != kCustomerUser || gCustomerSelect == u"Y"_s;
}

void TfLB5101::failAtShow(const QString &why)
{
    qCWarning(lcGeneration).noquote() << "generation screen set-up failed:" << why;
    ShowMessageDlg(databaseFailure(), dkInformation, {dlgOK}, this, windowTitle());
    // Only this screen goes: the other open screens keep what their users typed.
    QTimer::singleShot(0, this, &QWidget::close);
}

void TfLB5101::FormShow(QObject *)
{
    m_settingUp = true;
    const auto done = qScopeGuard([this] { m_settingUp = false; });

    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    if (today.isEmpty())
        return failAtShow(u"server date"_s);
    ADDDAT_SA->setText(today);
    ADDDAT_SA->setEnabled(false);

    const generation::RememberedOptions remembered = generation::RememberedOptions::read();
    state.gLastLayout = remembered.lastLayout;
    lastlay_chk->setChecked(remembered.lastLayoutChecked);
    boxdunchk->setChecked(remembered.boxPerQuantity);
    std::optional<int> weightItem = remembered.weightItem;
    std::optional<int> volumeItem = remembered.volumeItem;

    if (staffCase()) {
        for (QWidget *w : std::initializer_list<QWidget *>{kcPanel1, CUSCDE_SA, CUSNME_SA})
            w->show();
        showSenderControls(true);
        gbox1->show();
        CUSCDE_SA->setFocus(Qt::OtherFocusReason);
    } else {
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        for (QWidget *w : std::initializer_list<QWidget *>{kcPanel1, CUSCDE_SA, CUSNME_SA})
            w->hide();
        juso_chk2->setVisible(gTAKCDE == u"04"_s || gTAKCDE == u"02"_s || gTAKCDE == u"44"_s ||
                              gTAKCDE == u"01"_s);
        if (!readCustomerOptions(gCUSCDE))
            return failAtShow(u"L004"_s);
        if (lastlay_chk->isChecked() && !state.gLastLayout.isEmpty() && !fillLastLayout(gCUSCDE))
            return failAtShow(u"J117"_s);
        setBundlingFromOptions();
        showSenderControls(qry_L004->FieldByName(u"MULTII"_s).AsString() == u"1"_s);
        pikgbnOut->setChecked(true);
        pikgbn->setVisible(qry_L004->FieldByName(u"BANGBN"_s).AsString() == u"Y"_s);
        gbox1->setVisible(gTAKCDE == u"02"_s);
        post_dochk->setVisible(gTAKCDE == u"02"_s);
        CUSSLN_SA->setFocus(Qt::OtherFocusReason);
    }

    if (gUserClass == kCustomerUser) {
        TXDataset q(fKDM->db);
        q.setSQL(u"SELECT TAKCDE, GYEGBN, GEARAE FROM L003 WHERE CUSCDE = :CUSCDE"_s);
        q.setParam(u"CUSCDE"_s, gCUSCDE);
        if (!q.Open())
            return failAtShow(q.lastError());
        if (q.FieldByName(u"TAKCDE"_s).AsString() == u"02"_s) {
            // The customer's own postal classes, fixed for its users.
            const QString weight = q.FieldByName(u"GYEGBN"_s).AsString().trimmed();
            const QString volume = q.FieldByName(u"GEARAE"_s).AsString().trimmed();
            if (!weight.isEmpty()) {
                weightItem = generation::storedItemIndex(weight);
                cxcombo1->setEnabled(false);
            }
            if (!volume.isEmpty()) {
                volumeItem = generation::storedItemIndex(volume);
                cxcombo2->setEnabled(false);
            }
        }
        gbox1->setVisible(gTAKCDE == u"02"_s);
        post_dochk->setVisible(gTAKCDE == u"02"_s);
    }

    const bool sheetViews = gDPTCDE == u"103"_s;
    cxgrd2->setVisible(sheetViews);
    cxgrd3->setVisible(sheetViews);

    if (!fillListChoices(cxcombo1, u"P-003"_s, weightItem) ||
        !fillListChoices(cxcombo2, u"P-004"_s, volumeItem))
        return failAtShow(u"J104 P-003/P-004"_s);

    wf_dir1_find();
    wf_cussln_Find();

    TXDataset w005(fKDM->db);
    w005.setSQL(
        u"SELECT CDENME AS CJADDR, JOBNME AS LJADDR FROM J104 WHERE JOBCDE = 'W-005' AND CDEKEY = '01'"_s);
    if (!w005.Open())
        return failAtShow(w005.lastError());
    cjaddr_sa->setText(w005.FieldByName(u"CJADDR"_s).AsString());
    m_ljaddr = w005.FieldByName(u"LJADDR"_s).AsString();

    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
}

bool TfLB5101::readCustomerOptions(const QString &customer)
{
    qry_L004 = std::make_unique<TXDataset>(fKDM->db);
    qry_L004->setSQL(u"select * from L004 WHERE CUSCDE = :CUSCDE"_s);
    qry_L004->setParam(u"CUSCDE"_s, customer);
    if (qry_L004->Open())
        return true;
    qCWarning(lcGeneration).noquote() << "customer options:" << qry_L004->lastError();
    return false;
}

void TfLB5101::showSenderControls(bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{kcPanel8, CheckBox1, SNDCDE_SA, SNDCDEDSC_SA})
        w->setVisible(shown);
    // A choice the user cannot see does not apply: hidden, the customer's own sender is printed.
    if (!shown)
        CheckBox1->setChecked(true);
}

bool TfLB5101::fillLastLayout(const QString &customer)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT * FROM J117 WHERE CUSCDE = :CUSCDE AND CUSSLN = :CUSSLN"_s);
    q.setParam(u"CUSCDE"_s, customer);
    q.setParam(u"CUSSLN"_s, state.gLastLayout);
    if (!q.Open())
        return false;
    if (q.RecordCount() > 0) {
        CUSSLN_SA->setText(q.FieldByName(u"CUSSLN"_s).AsString());
        CUSSLNDSC_SA->setText(q.FieldByName(u"LAYNME"_s).AsString());
    }
    return true;
}

bool TfLB5101::fillListChoices(QComboBox *list, const QString &group, std::optional<int> item)
{
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(u"없음"_s, QString());
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT CDEKEY, CDENME, REMAR5 FROM J104 WHERE JOBCDE = :JOBCDE ORDER BY CDEKEY"_s);
    q.setParam(u"JOBCDE"_s, group);
    if (!q.Open())
        return false;
    for (q.First(); !q.Eof(); q.Next())
        list->addItem(q.FieldByName(u"CDENME"_s).AsString(), q.FieldByName(u"CDEKEY"_s).AsString());
    // A remembered item the list no longer has falls back to its first code.
    const int chosen = item && *item < list->count() ? *item : 1;
    list->setCurrentIndex(qMin(chosen, list->count() - 1));
    return true;
}

void TfLB5101::wf_dir1_find()
{
    const generation::RememberedOptions remembered = generation::RememberedOptions::read();
    state.gOrderDir = remembered.orderDir;
    juso_chk2->setChecked(remembered.zipRefine);
    post_dochk->setChecked(remembered.nextDayErrors);
    juso_chk->setChecked(remembered.addressHistory);
}

void TfLB5101::wf_cussln_Find()
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT CUSSLN, LAYNME FROM J117 WHERE CUSCDE = :CUSCDE"_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    if (!q.Open()) {
        qCWarning(lcGeneration).noquote() << "layouts of the customer:" << q.lastError();
        return;
    }
    if (q.RecordCount() == 1) {
        CUSSLN_SA->setText(q.FieldByName(u"CUSSLN"_s).AsString());
        CUSSLNDSC_SA->setText(q.FieldByName(u"LAYNME"_s).AsString());
        state.gOneLayout = true;
    } else if (q.RecordCount() > 1) {
        state.gOneLayout = false;
    }
}

void TfLB5101::CUSCDE_SAExit()
{
    // Only a move within the screen: going over to another screen leaves the field as it is.
    // Nor a window that is rearranged: maximised, it is hidden for a moment and the focus passes on.
    const QWidget *now = QApplication::focusWidget();
    if (!now || !isVisible() || !isAncestorOf(now))
        return;
    const QString customer = CUSCDE_SA->text().trimmed();
    if (customer.isEmpty()) {
        ShowMessageDlg(u"거래처 코드를 입력하여 주세요."_s, dkInformation, {dlgOK}, this, windowTitle());
        CUSCDE_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!staffCase())
        return;
    if (!readCustomerOptions(customer)) {
        ShowMessageDlg(databaseFailure(), dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    showSenderControls(qry_L004->FieldByName(u"MULTII"_s).AsString() == u"1"_s);
    if (lastlay_chk->isChecked() && !state.gLastLayout.isEmpty() && !fillLastLayout(customer))
        qCWarning(lcGeneration) << "remembered layout could not be read";
    setBundlingFromOptions();
}

void TfLB5101::setBundlingFromOptions()
{
    const bool offered = qry_L004->FieldByName(u"FNTTY2"_s).AsString() == u"2"_s;
    mukgbn_chk->setVisible(offered);
    if (!offered)
        return;
    state.gMukClickMute = true;
    mukgbn_chk->setChecked(qry_L004->FieldByName(u"MUKGBN"_s).AsString() == u"Y"_s);
    mukgbn_chk->setText(generation::bundlingCaption(true, qry_L004->FieldByName(u"MUKFIL"_s).AsString()));
}

void TfLB5101::CUSSLN_SAEnter()
{
    CUSSLN_SA->GetAttribute()->Query = layoutQuery(CUSCDE_SA->text().trimmed());
}

void TfLB5101::SNDCDE_SAEnter()
{
    SNDCDE_SA->GetAttribute()->Query = senderQuery(CUSCDE_SA->text().trimmed());
}

void TfLB5101::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        SNDCDE_SA->clear();
        SNDCDEDSC_SA->clear();
        SNDCDE_SA->setEnabled(false);
    } else {
        SNDCDE_SA->setEnabled(true);
    }
}

void TfLB5101::CAClick(TkcNavigator *, TNickName Button)
{
    switch (Button) {
    case Nick1B:
        wf_nick1_CA(u"CA"_s);
        break;
    case Nick2B:
        wf_nick2_CA();
        break;
    case Nick3B:
        wf_nick3_CA();
        break;
    case CloseB:
        wf_Close_CA();
        break;
    case HelpB:
        wf_Help_CA();
        break;
    default:
        break;
    }
}

void TfLB5101::Button1Click()
{
    Memo1->clear();
    ZIPAD1_SA->clear();
    RETAD1_SA->clear();
    RETAD2_SA->clear();
    const QString typed = addres_sa->text();
    // A sender the courier surely serves, so that only the typed address decides.
    const QString sender = platform::InstallationConfig::instance().value(u"AddressTest/SenderAddress"_s);
    const generation::AddressServices &services = generation::addressServices();
    // A service that could not be reached is named, not taken for an unknown address.
    QStringList down;
    const auto unreachable = [&](const QString &service) {
        const QString cause = services.lastFailure ? services.lastFailure() : QString();
        if (!cause.isEmpty())
            down << platform::unreachableText(service, cause) + u'.';
    };
    const QString courier = services.courierAddress(cjaddr_sa->text(), sender, typed, u"01"_s);
    unreachable(generation::service::courier);
    const QString gateway = services.gatewayAddresses(m_ljaddr, QString(), u"00"_s, typed);
    unreachable(generation::service::gateway);
    const generation::AddressTestResult r = generation::readAddressTest(courier, gateway);
    Memo1->setPlainText((down + r.memo).join(u'\n'));
    ZIPAD1_SA->setText(r.zip5);
    ZIPAD2_SA->setText(r.zip6);
    RETAD1_SA->setText(r.address1);
    RETAD2_SA->setText(r.address2);
}

void TfLB5101::wf_Help_CA()
{
    const QString server = platform::InstallationConfig::instance().value(u"Help/ServerUrl"_s).trimmed();
    const QUrl page(server + u"/mnl/juso_error.html"_s);
    if (server.isEmpty() || !platform::showHelpPage(page))
        ShowMessageDlg(u"도움말 페이지를 열 수 없습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
}

generation::OptionValues TfLB5101::options() const
{
    generation::OptionValues o;
    o.zipRefine = juso_chk2->isChecked();
    o.nextDayErrors = post_dochk->isChecked();
    if (cxcombo1->currentIndex() > 0) {
        o.weightName = cxcombo1->currentText();
        o.weightCode = cxcombo1->currentData().toString();
    }
    if (cxcombo2->currentIndex() > 0) {
        o.volumeName = cxcombo2->currentText();
        o.volumeCode = cxcombo2->currentData().toString();
    }
    o.returnBatch = pikgbnReturn->isChecked();
    o.bundlingShown = !mukgbn_chk->isHidden();
    o.bundling = o.bundlingShown && mukgbn_chk->isChecked();
    o.boxPerQuantity = boxdunchk->isChecked();
    o.lastLayout = lastlay_chk->isChecked();
    return o;
}
