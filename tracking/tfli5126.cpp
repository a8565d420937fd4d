/*
 * Shows one waybill with its fields, C/S records, tracking page and agency notice. wf_Display() is
 * the one path for it, reached from Enter, Find, the link buttons, a scan and displayWaybill(). It
 * resolves the number, fills MR, completes what the columns leave open and then loads the records
 * and pages. From then on DUNCDE_MR names the waybill on display, while DUNCDE_SA may already hold
 * another typed number; the address change and the records therefore use DUNCDE_MR. wf_InitForm()
 * decides by user class and department which pages and buttons show.
 */
#include "tfli5126.h"

#include "csrecordgrid.h"
#include "csrecords.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcscrollbox.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/zipsearch.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "shell/tfli5126z.h"
#include "tfli5126w.h"
#include "tfli5126x.h"
#include "trackingpage.h"
#include "trackingqueries.h"
#include "trackingscope.h"
#include "trackingtext.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

const QString kNotFound = u"조회된 결과가 없습니다..."_s;
constexpr int kPanelWidth = 668;

} // namespace

TfLI5126::TfLI5126() : TSuperForm(u"LI5126"_s, u"배송추적 조회"_s)
{
    CA = addNavigator(framework::PrintButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"L111"_s});
    auto *numberLabel = new TkcLabel(u"운송장번호(F1)"_s, SA);
    // Room for a 13-character number typed with its dashes.
    DUNCDE_SA = SA->addEdit({.FieldName = u"DUNCDE"_s,
                             .Title = u"주문번호"_s,
                             .TransactionType = ttNone,
                             .FieldType = ftPrimaryKey,
                             .IsModeChange = false,
                             .Length = 13},
                            {.maxLength = 20, .chars = 16, .inGrid = false});
    // The filter catches the double click that opens the number popup and the mouse release that
    // selects the whole number.
    DUNCDE_SA->installEventFilter(this);
    // textChanged also fires when code sets the text, so each setText() on this field can start a
    // display through numberChanged(); wf_Display() blocks the signal for that reason.
    connect(DUNCDE_SA, &QLineEdit::textChanged, this, &TfLI5126::numberChanged);
    backpan = new QWidget(SA);
    backpan->setObjectName(u"backpan"_s);
    Button1 = new QPushButton(u"다중조회"_s, backpan);
    Button1->setObjectName(u"Button1"_s);
    Button2 = new QPushButton(u"사고등록"_s, backpan);
    Button2->setObjectName(u"Button2"_s);
    // In a dialog an auto-default button would take the Enter key, which FormKeyDown() uses for
    // the number.
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TfLI5126::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfLI5126::Button2Click);
    using namespace framework::layout;
    Row{Button1, Button2}.margins(0).attachTo(backpan);
    Row{numberLabel, DUNCDE_SA, Stretch{}, backpan}.margins(6, 4, 6, 4).attachTo(SA);
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });

    // MR and pg1 are created by these two calls, so they have to come before the splitter that
    // takes them; CAPanel and MG likewise need declareRecords() before the lower part is laid out.
    declarePanel();
    declarePages();
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Splitter1 = new QSplitter(Qt::Horizontal, Panel1);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->addWidget(MR);
    Splitter1->addWidget(pg1);
    Splitter1->setStretchFactor(1, 1);
    Row{Splitter1}.margins(0).attachTo(Panel1);

    declareRecords();
    auto *bottom = new QWidget(this);
    bottom->setObjectName(u"MGPanel"_s);
    Column{CAPanel, stretch(1, MG)}.margins(0).spacing(0).attachTo(bottom);

    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(u"Splitter2"_s);
    Splitter2->addWidget(Panel1);
    Splitter2->addWidget(bottom);
    Splitter2->setStretchFactor(1, 1);
    Splitter2->setChildrenCollapsible(false);

    body()->addWidget(SA);
    body()->addWidget(Splitter2, 1);
    resize(800, 750);
}

TfLI5126::~TfLI5126() = default;

// Creates the edits first and places them at the end through layFields(). Each FieldName has to
// match a column of the display statements, since that is how a row finds its edit.
void TfLI5126::declarePanel()
{
    MR = new TkcScrollBox(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"L111"_s});
    using namespace framework::layout;
    // The panel's fields are shown only, four a row; the edit columns share the width.
    const auto shown = [](auto *e) {
        e->setReadOnly(true);
        return e;
    };
    const framework::areas::FieldPlace laidOut{.chars = 4, .inGrid = false};
    const auto edit = [this, &shown, &laidOut](const QString &field, const QString &title,
                                               const QString &name = {}) {
        framework::areas::FieldPlace place = laidOut;
        // CUSNME becomes CUSNME_MR; a name is passed where the object name differs from the field,
        // as BANSON_MR for BANTME.
        place.name = name.isEmpty() ? field + u"_MR"_s : name;
        return shown(MR->addEdit(
            {.FieldName = field, .Title = title, .TransactionType = ttNone, .IsModeChange = false}, place));
    };
    const auto number = [this, &shown, &laidOut](const QString &field, const QString &title) {
        return shown(MR->addNumEdit({.FieldName = field,
                                     .Title = title,
                                     .TransactionType = ttNone,
                                     .IsModeChange = false,
                                     .DataType = dttNumeric},
                                    laidOut));
    };
    const auto date = [this, &shown, &laidOut](const QString &field, const QString &title) {
        TkcCalEdit *e = shown(MR->addCalEdit({.FieldName = field,
                                              .Title = title,
                                              .TransactionType = ttNone,
                                              .IsModeChange = false,
                                              .DataType = dttDate},
                                             laidOut));
        // The whole date beside the calendar button.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(u"0000-00-00"_s) + 40);
        return e;
    };
    // Room for a value as long as the sample (an order number, a name) besides the shared width.
    const auto fit = [](TkcEdit *e, const QString &sample) {
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(sample) + 12); // frame and margins
        return e;
    };
    const auto button = [this](const QString &caption, const QString &name) {
        // The parent is the scroll box's contents, where the edits are laid out, not the box
        // itself.
        auto *b = new QPushButton(caption, MR->contents());
        b->setObjectName(name);
        b->setAutoDefault(false);
        // Without a focus policy a click leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    ADDDAT_MR = date(u"ADDDAT"_s, u"접수일자"_s);
    INNENDDSC_MR = edit(u"INNENDDSC"_s, u"등록구분"_s);
    PIKCHKDSC_MR = fit(edit(u"PIKCHKDSC"_s, {}), u"반품집하"_s);
    CUSNME_MR = edit(u"CUSNME"_s, u"거래처명"_s);

    BAENME_MR = edit(u"BAENME"_s, u"최종스캔"_s);
    btnWONCDE = button(u"원송장"_s, u"btnWONCDE"_s);
    WONCDE_MR = edit(u"WONCDE"_s, u"원송장"_s);
    btnCHNCDE = button(u"연결송장"_s, u"btnCHNCDE"_s);
    CHNCDE1_MR = edit(u"CHNCDE1"_s, u"연결송장"_s);
    // Has no field name, so no column fills it: complete() writes the kind of the linked waybill
    // here, and wf_Display() clears it before each lookup.
    kcEdit3 = edit({}, {}, u"kcEdit3"_s);
    // Copied into both connections, as this local lambda ends with the method. An empty link does
    // nothing.
    const auto follow = [this](TkcEdit *field) {
        if (!field->text().trimmed().isEmpty())
            openNumber(field);
    };
    connect(btnWONCDE, &QPushButton::clicked, this, [this, follow] { follow(WONCDE_MR); });
    connect(btnCHNCDE, &QPushButton::clicked, this, [this, follow] { follow(CHNCDE1_MR); });

    ENDDAT_MR = edit(u"ENDDAT"_s, u"종료"_s);
    TAKNME_MR = edit(u"TAKNME"_s, u"협력택배사"_s);
    BANSON_MR = edit(u"BANTME"_s, u"반송처"_s, u"BANSON_MR"_s);

    CUSCDE_MR = edit(u"CUSCDE"_s, u"마스터코드"_s);
    // Filled by complete() from L107; the placeholder shows while no entry is chosen.
    cb1 = new QComboBox(MR->contents());
    cb1->setObjectName(u"cb1"_s);
    cb1->setPlaceholderText(u"연계송장번호"_s);
    TONCDE_MR = edit(u"TONCDE"_s, u"통관바코드"_s);
    BUNRUU_MR = edit(u"BUNRUU"_s, u"분류코드"_s);

    MEMNME_MR = edit(u"MEMNME"_s, u"수화인성명"_s);
    OWNTEL_MR = edit(u"OWNTEL"_s, u"전화번호"_s);
    MODTEL_MR = edit(u"MODTEL"_s, u"모바일"_s);
    ORDCDE_MR = fit(edit(u"ORDCDE"_s, u"주문번호"_s), u"OD000000-00000"_s);
    // The receiver's SMS is on its telephone's menu.
    OWNTEL_MR->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(OWNTEL_MR, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // createStandardContextMenu() hands its menu to the caller, so the pointer deletes it once
        // exec() returns. The position comes in the edit's own coordinates and has to be mapped to
        // the screen.
        std::unique_ptr<QMenu> menu(OWNTEL_MR->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(u"SMS 발송"_s, this, &TfLI5126::wf_nick4_CA);
        menu->exec(OWNTEL_MR->mapToGlobal(at));
    });

    cxButton1 = button(u"주 소"_s, u"cxButton1"_s);
    OWNZIP_MR = edit(u"OWNZIP"_s, u"우편번호"_s);
    OWNAD1_MR = edit(u"OWNAD1"_s, u"주소"_s);
    OWNAD2_MR = edit(u"OWNAD2"_s, u"상세주소"_s);
    connect(cxButton1, &QPushButton::clicked, this, &TfLI5126::cxButton1Click);

    SNDNME_MR = edit(u"SNDNME"_s, u"송화인성명"_s);
    SNDTEL_MR = edit(u"SNDTEL"_s, u"전화번호"_s);
    SNDMOD_MR = edit(u"SNDMOD"_s, u"모바일"_s);
    boxnme_mr = edit(u"BOXNME"_s, u"화물규격"_s, u"boxnme_mr"_s);

    SNDZIP_MR = edit(u"SNDZIP"_s, u"우편번호"_s);
    SNDAD1_MR = edit(u"SNDAD1"_s, u"주소"_s);
    SNDAD2_MR = edit(u"SNDAD2"_s, u"상세주소"_s);

    ITMLST_1_MR = edit(u"ITMLST_1"_s, u"상품명"_s);
    ITMLST_1_MR->installEventFilter(this);
    WIPGBNDSC_MR = edit(u"WIPGBNDSC"_s, u"요금구분"_s);

    ADMEMO_MR = edit(u"ADMEMO"_s, u"비  고"_s);
    DOOAMT_MR = number(u"DOOAMT"_s, u"도선료"_s);
    AIRAMT_MR = number(u"AIRAMT"_s, u"항공료"_s);

    ORDQTY_MR = number(u"ORDQTY"_s, u"수 량"_s);
    WEIGHT_MR = number(u"WEIGHT"_s, u"중 량(g)"_s);
    ORDAMT_MR = number(u"ORDAMT"_s, u"상품가(cent)"_s);
    SGAROO_MR = number(u"SGAROO"_s, u"Length"_s);

    SSEROO_MR = number(u"SSEROO"_s, u"Width"_s);
    HEIGHT_MR = number(u"HEIGHT"_s, u"Height"_s);
    LAYNMEDSC_MR = edit(u"LAYNME"_s, u"주문처"_s, u"LAYNMEDSC_MR"_s);

    GIPSABDSC_MR = edit(u"GIPSABDSC"_s, u"집하대리점"_s);
    GIPTELDSC_MR = edit(u"GIPTELDSC"_s, u"전화번호"_s);
    GIPDAT_MR = date(u"GIPDAT"_s, u"집하일자"_s);
    REVMAN_MR = edit(u"REVMAN"_s, u"인수자"_s);

    JIISAA_MR = edit(u"JIISAA"_s, u"배송대리점"_s);
    CHLTEL_MR = edit(u"CHLTEL"_s, u"전화번호"_s);
    BAEDAT_MR = date(u"BAEDAT"_s, u"배송일자"_s);
    YEADAE_MR = edit(u"YEADAE"_s, u"배송예정점"_s);

    BIZSABDSC_MR = edit(u"BIZSABDSC"_s, u"영업사원"_s);
    BIZTELDSC_MR = edit(u"BIZTELDSC"_s, u"전화번호"_s);
    ENTNME_MR = edit(u"ENTNME"_s, u"입력/접수"_s);

    // Edits only the screen reads.
    DUNCDE_MR = edit(u"DUNCDE"_s, {});
    TAKCDE_MR = edit(u"TAKCDE"_s, {});
    ADMCHH_MR = edit(u"ADMCHH"_s, {});
    ADMSER_MR = edit(u"ADMSER"_s, {});
    // This one, SNDAD22 and SNDTEL1 hold the customer's own address and telephone, which
    // complete() shows for a waybill without a sender.
    SNDAD11_MR = edit(u"SNDAD11"_s, {});
    SNDAD22_MR = edit(u"SNDAD22"_s, {});
    SNDTEL1_MR = edit(u"SNDTEL1"_s, {});
    BAEJII_MR = edit(u"BAEJII"_s, {});
    // Hidden, they are still filled with each waybill; DUNCDE_MR is the key for the records, the
    // popup of items and the address change.
    for (TkcEdit *hidden :
         {DUNCDE_MR, TAKCDE_MR, ADMCHH_MR, ADMSER_MR, SNDAD11_MR, SNDAD22_MR, SNDTEL1_MR, BAEJII_MR})
        hidden->hide();

    const auto cell = [](std::initializer_list<Item> widgets) { return Row(widgets).spacing(2); };
    // Eight columns, labels and fields by turns, with only the field columns stretching. A span
    // counts columns: the first row takes five single cells and a span of 3, which makes eight.
    MR->layFields(Grid{
        {u"접수일자"_s, ADDDAT_MR, u"등록구분"_s, cell({INNENDDSC_MR, PIKCHKDSC_MR}), u"거래처명"_s,
         span(3, CUSNME_MR)},
        {u"최종스캔"_s, span(3, BAENME_MR), btnWONCDE, WONCDE_MR, btnCHNCDE,
         cell({stretch(3, CHNCDE1_MR), stretch(2, kcEdit3)})},
        {u"종료"_s, ENDDAT_MR, u"협력택배사"_s, TAKNME_MR, u"반송처"_s, span(3, BANSON_MR)},
        {u"마스터코드"_s, CUSCDE_MR, u"연계송장"_s, cb1, u"통관바코드"_s, TONCDE_MR, u"분류코드"_s,
         BUNRUU_MR},
        {u"수화인성명"_s, MEMNME_MR, u"전화번호"_s, OWNTEL_MR, u"모바일"_s, MODTEL_MR, u"주문번호"_s,
         ORDCDE_MR},
        {cxButton1, span(7, cell({stretch(1, OWNZIP_MR), stretch(5, OWNAD1_MR), stretch(3, OWNAD2_MR)}))},
        {u"송화인성명"_s, SNDNME_MR, u"전화번호"_s, SNDTEL_MR, u"모바일"_s, SNDMOD_MR, u"화물규격"_s,
         boxnme_mr},
        {u"주   소"_s, span(7, cell({stretch(1, SNDZIP_MR), stretch(5, SNDAD1_MR), stretch(3, SNDAD2_MR)}))},
        {u"상품명"_s, span(5, ITMLST_1_MR), u"요금구분"_s, WIPGBNDSC_MR},
        {u"비  고"_s, span(3, ADMEMO_MR), u"도선료"_s, DOOAMT_MR, u"항공료"_s, AIRAMT_MR},
        {u"수 량"_s, ORDQTY_MR, u"중 량(g)"_s, WEIGHT_MR, u"상품가(cent)"_s, ORDAMT_MR, u"Length"_s,
         SGAROO_MR},
        {u"Width"_s, SSEROO_MR, u"Height"_s, HEIGHT_MR, u"주문처"_s, span(3, LAYNMEDSC_MR)},
        {u"집하대리점"_s, GIPSABDSC_MR, u"전화번호"_s, GIPTELDSC_MR, u"집하일자"_s, GIPDAT_MR, u"인수자"_s,
         REVMAN_MR},
        {u"배송대리점"_s, JIISAA_MR, u"전화번호"_s, CHLTEL_MR, u"배송일자"_s, BAEDAT_MR, u"배송예정점"_s,
         YEADAE_MR},
        {u"영업사원"_s, BIZSABDSC_MR, u"전화번호"_s, BIZTELDSC_MR, u"입력/접수"_s, span(3, ENTNME_MR)},
    }
                      .spacing(4, 2)
                      .columnStretch(1, 1)
                      .columnStretch(3, 1)
                      .columnStretch(5, 1)
                      .columnStretch(7, 1));
}

void TfLI5126::declarePages()
{
    pg1 = new QTabWidget(this);
    pg1->setObjectName(u"pg1"_s);
    // Every page's tab stays in sight: the pages' side of the splitter is never narrower than its tabs.
    pg1->tabBar()->setUsesScrollButtons(false);
    // No embedded browser here: the first page stays hidden, "히스토리2" shows the page.
    TabSheet1 = new QWidget(pg1);
    TabSheet1->setObjectName(u"TabSheet1"_s);
    TabSheet2 = new QWidget(pg1);
    TabSheet2->setObjectName(u"TabSheet2"_s);
    TabSheet3 = new QWidget(pg1);
    TabSheet3->setObjectName(u"TabSheet3"_s);
    gMemo = new QPlainTextEdit(TabSheet3);
    gMemo->setObjectName(u"gMemo"_s);
    gMemo->setReadOnly(true);
    // The notices come in lines of 40 units already.
    gMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    framework::layout::Column{gMemo}.margins(0).attachTo(TabSheet3);
    declareBranchSearch();
    TabSheet4 = new tracking::TrackingPage(pg1);
    TabSheet4->setObjectName(u"TabSheet4"_s);
    // Pages are shown or hidden later by widget through indexOf(), so their order here sets only
    // the order of the tabs.
    pg1->addTab(TabSheet1, u"히스토리"_s);
    pg1->addTab(TabSheet2, u"지사 주소"_s);
    pg1->addTab(TabSheet3, u"지사현황내역"_s);
    pg1->addTab(TabSheet4, u"히스토리2"_s);
}

void TfLI5126::declareRecords()
{
    CAPanel = new QWidget(this);
    CAPanel->setObjectName(u"CAPanel"_s);
    // A navigator of its own keeps the mode of the records apart from that of the search navigator
    // CA.
    CA1 = new TkcNavigator(CAPanel);
    CA1->setObjectName(u"CA1"_s);
    CA1->setVisibleButtons({FindB, SaveB, CancelB, DeleteB});
    CA1->setDataSource(fKDM->db);
    CA1->SetCurAreaMode(amMG);
    connect(CA1, &TkcNavigator::OnClick, this, &TfLI5126::CA1Click);
    framework::layout::Row{CA1, framework::layout::Stretch{}}.margins(0, 2, 0, 2).attachTo(CAPanel);

    MG = new TkcPanel(this);
    MG->setObjectName(u"MG"_s);
    MG->init({.AreaMode = amMG, .AreaType = atGridOnly, .Navigator = CA1, .TableName = u"L114"_s});
    grd1 = new TktGrid(MG);
    grd1->setObjectName(u"grd1"_s);
    const bool customer = gUserClass == u"거래처"_s;
    csRecords =
        new tracking::CsRecordGrid(grd1, MG, tracking::CsRecordGrid::Rules::Tracking, !customer, this);
    // Asked when a new record needs them, not now, so they give the waybill on display at that
    // time.
    csRecords->newRecordWaybill = [this] { return DUNCDE_MR->text().trimmed(); };
    csRecords->newRecordOrder = [this] { return ORDCDE_MR->text(); };
    connect(grd1, &TktGrid::OnEnter, this, [this] { CA1->SetCurAreaMode(amMG); });
}

void TfLI5126::FormShow(QObject *Sender)
{
    TSuperForm::FormShow(Sender);
    splitSizes();
}

// Runs on show and again after maximizing, because the sizes are taken from the splitters' current
// extent.
void TfLI5126::splitSizes()
{
    const QScreen *s = screen();
    // A screen up to 768 high gives the upper part 284, a higher or unknown one 384. With a
    // splitter 900 high the lower part then gets 516; with 600 it is asked for 347 instead of 216,
    // and QSplitter fits both sizes into the room in proportion.
    const int height = s && s->geometry().height() <= 768 ? 284 : 384;
    Splitter2->setSizes({height, qMax(347, Splitter2->height() - height)});
    Splitter1->setSizes({kPanelWidth, qMax(100, Splitter1->width() - kPanelWidth)});
}

void TfLI5126::wf_InitForm()
{
    pg1->setCurrentIndex(0);
    SA->clearData();
    MR->clearData();
    // Maximized once the window area has placed the new window.
    QTimer::singleShot(0, this, [this] {
        // Inside a window area the parent is the sub-window; otherwise the cast gives null and
        // nothing is maximized.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->showMaximized();
        // A second turn of the event loop lets the maximized size take effect before the splitters
        // are divided by it.
        QTimer::singleShot(0, this, &TfLI5126::splitSizes);
    });
    backpan->hide();
    CA->SetCurStateMode(smBrowse);
    pg1->setTabVisible(pg1->indexOf(TabSheet1), false);
    pg1->setTabVisible(pg1->indexOf(TabSheet4), true);
    pg1->setCurrentWidget(TabSheet4);
    if (gUserClass == u"거래처"_s) {
        // The layout has given CAPanel to the lower widget, so this hides navigator and record
        // grid together; a customer keeps only the tracking page.
        CAPanel->parentWidget()->hide();
        pg1->setTabVisible(pg1->indexOf(TabSheet3), false);
        pg1->setTabVisible(pg1->indexOf(TabSheet2), false);
    } else if (gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s) {
        pg1->setTabVisible(pg1->indexOf(TabSheet2), false);
        pg1->setTabVisible(pg1->indexOf(TabSheet3), true);
    }
    // Hidden above for everyone and shown again only for these departments.
    if (gDPTCDE == u"100"_s || gDPTCDE == u"104"_s || gDPTCDE == u"103"_s)
        backpan->show();
    focusNumber();
}

void TfLI5126::displayWaybill(const QString &duncde)
{
    DUNCDE_SA->setText(duncde);
    wf_Display();
}

QLineEdit *TfLI5126::waybillField() const
{
    return DUNCDE_SA;
}

// The lookup, the linked numbers and the tracking page all go by this form of the number, whatever
// way it was typed.
QString TfLI5126::trackedNumber() const
{
    return tracking::waybillNumber(DUNCDE_SA->text());
}

// Selecting all makes the next scan replace the number instead of being added to it, which
// numberChanged() needs to see 13 characters.
void TfLI5126::focusNumber()
{
    DUNCDE_SA->setFocus();
    DUNCDE_SA->selectAll();
}

void TfLI5126::wf_Find_CA()
{
    wf_Display();
}

// The steps depend on each other: showRows() fills DUNCDE_MR, complete() reads the still open
// query and the filled edits, and only then can the records load by DUNCDE_MR. An empty number
// stops before the display changes.
void TfLI5126::wf_Display()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    const QString number = trackedNumber();
    if (number.isEmpty()) {
        focusNumber();
        return;
    }
    // The number as it is tracked, which a scanned 13-character number then replaces.
    {
        // Without the blocker, writing back a 13-character number could enter numberChanged() and
        // from there this method again.
        const QSignalBlocker quiet(DUNCDE_SA);
        DUNCDE_SA->setText(number);
    }
    // Set before the lookup, so a number that is not found counts as tracked too and
    // numberChanged() does not start it again.
    DUNCDE_SA->SetPriviousValue(number);
    if (framework::MainForm *main = framework::mainForm())
        main->wf_AddDuncde(number);
    kcEdit3->clear();
    // Left at smInsert when the display fails or for a customer; after a successful one other
    // users get smBrowse below.
    CA1->SetCurStateMode(smInsert);

    const platform::Result<tracking::WaybillMatch> match = tracking::resolveWaybill(fKDM->db, number);
    if (!match) {
        qCDebug(lcTracking).noquote() << "waybill lookup failed:" << match.error();
        return;
    }
    const tracking::Scope scope = tracking::userScope();
    TXDataset q(fKDM->db);
    // The scope's parameters and DUNCDE are bound once and serve both statements.
    q.setParams(scope.params);
    q.setParam(u"DUNCDE"_s, number);
    q.setSQL(tracking::displayStatement(*match, scope));
    bool shown = showRows(q);
    // Active() tells a query that ran without rows from one that failed. Only the former is tried
    // again with the second statement; a failure goes on to the error message.
    if (!shown && q.Active()) {
        q.setSQL(tracking::secondDisplayStatement(scope));
        shown = showRows(q);
    }
    if (!shown) {
        if (!q.Active())
            ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        else
            ShowMessageDlg(kNotFound, dkInformation, {dlgOK}, this, windowTitle());
        focusNumber();
        return;
    }
    complete(q);
    if (gUserClass != u"거래처"_s) {
        // A record begun under the previous waybill is dropped before the new one's records load.
        grd1->CancelRecord();
        CA1->SetCurStateMode(smBrowse);
    }
    wf_Display1();
    wf_Display3();
    wf_note_Giisaa();
    focusNumber();
}

// The panel is cleared only when there are rows, so an empty or failed query leaves the previous
// waybill and its DUNCDE_MR in place.
bool TfLI5126::showRows(TXDataset &q)
{
    if (!q.Open() || q.IsEmpty())
        return false;
    MR->clearData();
    // Each edit takes its column; of several waybills the last one stays.
    MR->RefreshSelectData(&q);
    return true;
}

// Runs after the edits have taken their columns and overwrites some: telephones in their written
// form, and replacements for empty values.
void TfLI5126::complete(TXDataset &q)
{
    q.First();
    const auto field = [&q](const QString &name) { return q.FieldByName(name).AsString(); };
    OWNTEL_MR->setText(rm_format_Telephone(field(u"OWNTEL"_s)));
    MODTEL_MR->setText(rm_format_Telephone(field(u"MODTEL"_s)));
    SNDTEL_MR->setText(rm_format_Telephone(field(u"SNDTEL"_s)));
    SNDMOD_MR->setText(rm_format_Telephone(field(u"SNDMOD"_s)));
    // Without a second part the whole address from OWNADD goes into the first edit.
    if (field(u"OWNAD2"_s).isEmpty())
        OWNAD1_MR->setText(field(u"OWNADD"_s));
    if (field(u"INNENDDSC"_s) == u"반송"_s)
        GIPSABDSC_MR->setText(field(u"L222_GIPSAB"_s));
    if (field(u"ITMLST_1"_s).trimmed().isEmpty())
        ITMLST_1_MR->setText(field(u"ITMLST"_s));

    // The link's kind takes a query of its own; if that fails or finds nothing, kcEdit3 stays
    // empty.
    const QString linked = CHNCDE1_MR->text().trimmed();
    if (!linked.isEmpty()) {
        TXDataset kind(fKDM->db);
        kind.setSQL(u" SELECT "_s + tracking::waybillKindSql(u"A"_s) +
                    u" AS KIND FROM L111 A WHERE A.DUNCDE = :DUNCDE LIMIT 1"_s);
        kind.setParam(u"DUNCDE"_s, linked);
        if (kind.Open() && !kind.IsEmpty())
            kcEdit3->setText(kind.FieldByName(u"KIND"_s).AsString());
    }
    // A waybill without its sender shows the customer as sender.
    if (SNDNME_MR->text().isEmpty() && SNDAD1_MR->text().isEmpty()) {
        // The four change together, and only when both name and address are empty. The block has
        // to follow the formatting above, or SNDTEL_MR would get the waybill's own number again.
        SNDNME_MR->setText(CUSNME_MR->text());
        SNDAD1_MR->setText(SNDAD11_MR->text());
        SNDAD2_MR->setText(SNDAD22_MR->text());
        SNDTEL_MR->setText(SNDTEL1_MR->text());
    }
    cb1->clear();
    TXDataset links(fKDM->db);
    links.setSQL(u" SELECT YUNCDE FROM L107 WHERE DUNCDE = :DUNCDE "_s);
    links.setParam(u"DUNCDE"_s, trackedNumber());
    if (links.Open()) {
        for (links.First(); !links.Eof(); links.Next())
            cb1->addItem(links.FieldByName(u"YUNCDE"_s).AsString());
    }
    // addItem() may have selected the first number; without a selection the placeholder shows.
    cb1->setCurrentIndex(-1);
}

void TfLI5126::wf_Display1()
{
    // The records of the waybill on display, under which new ones are stored.
    if (!csRecords->load(DUNCDE_MR->text().trimmed()))
        qCDebug(lcTracking) << "C/S records not loaded";
}

void TfLI5126::wf_Display3()
{
    TabSheet4->load(tracking::fallbackTrackingPage(trackedNumber()));
}

// Other lengths wait for Enter, and so does the first number of the form, as nothing has been
// tracked before it.
void TfLI5126::numberChanged(const QString &text)
{
    // A 13-character number typed (or scanned) over the one tracked shows at once.
    const QString previous = DUNCDE_SA->GetPriviousValue();
    if (text.size() == 13 && !previous.isEmpty() && text != previous)
        wf_Display();
}

// The number is copied to the search field first, since the display then overwrites the linked
// edit it came from.
void TfLI5126::openNumber(TkcEdit *field)
{
    DUNCDE_SA->setText(field->text().trimmed());
    wf_Display();
}

// Handles Enter and F1 by which field has the focus. Setting Key to 0 marks the key as used;
// whatever is not handled goes to the base class.
void TfLI5126::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (DUNCDE_SA->hasFocus()) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            wf_Display();
            return;
        }
        if (Key == Qt::Key_F1) {
            Key = 0;
            DUNCDE_SADblClick();
            return;
        }
    }
    if (GISADD_SA->hasFocus() && (Key == Qt::Key_Return || Key == Qt::Key_Enter)) {
        Key = 0;
        wf_Display4();
        return;
    }
    TSuperForm::FormKeyDown(Sender, Key, Shift);
}

void TfLI5126::FormActivate(QObject *Sender)
{
    TSuperForm::FormActivate(Sender);
    // In another mode, as during the entry of a record, the focus stays where it is when the
    // window comes back.
    if (CA1->GetCurStateMode() == smBrowse)
        focusNumber();
}

bool TfLI5126::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DUNCDE_SA) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The event is swallowed after the popup, so that the edit does not select a word as
            // well.
            DUNCDE_SADblClick();
            return true;
        }
        // The selection waits until the edit has handled the release itself, which could otherwise
        // change it. The edit is the timer's context, so nothing runs once it is destroyed.
        if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, DUNCDE_SA, [this] { DUNCDE_SA->selectAll(); });
    } else if (watched == ITMLST_1_MR && event->type() == QEvent::MouseButtonDblClick) {
        ITMLST_1_MRDblClick();
        return true;
    }
    return TSuperForm::eventFilter(watched, event);
}

void TfLI5126::DUNCDE_SADblClick()
{
    auto *popup = new TfLI5126W(this);
    popup->placeUnder(DUNCDE_SA);
    // The choice is read before the popup is deleted. Setting the text fires numberChanged(), so a
    // chosen 13-character number shows at once when another has been tracked before; otherwise it
    // waits for Enter.
    if (popup->ShowModal() == mrOk) {
        const QString number = popup->chosenNumber();
        if (!number.isEmpty())
            DUNCDE_SA->setText(number);
        DUNCDE_SA->setFocus();
    }
    delete popup;
}

void TfLI5126::ITMLST_1_MRDblClick()
{
    // The waybill on display, which the user may see; not a number typed since.
    auto *popup = new TfLI5126X(this);
    popup->DUNCDE_SA->setText(DUNCDE_MR->text().trimmed());
    popup->ADDDAT = ADDDAT_MR->valueText();
    popup->placeUnder(ITMLST_1_MR);
    popup->ShowModal();
    delete popup;
}

// Reads the row anew instead of using the panel, as printing or sending may have happened since
// the display. A failed query refuses the change.
bool TfLI5126::mayChangeAddress()
{
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT TAKCDE, BUNRUU, PIKPRN, CHLEN1, CHLEN2 FROM L111 WHERE ADDDAT = :ADDDAT AND DUNCDE = :DUNCDE "_s);
    q.setParam(u"ADDDAT"_s, ADDDAT_MR->valueText());
    q.setParam(u"DUNCDE"_s, DUNCDE_MR->text().trimmed());
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return false;
    }
    const auto field = [&q](const QString &name) {
        return q.IsEmpty() ? QString() : q.FieldByName(name).AsString();
    };
    const bool sent = field(u"CHLEN1"_s) == u"Y"_s || field(u"CHLEN2"_s) == u"Y"_s;
    QString refusal;
    // A customer is refused once the waybill is printed or sent. Others are refused only if TAKCDE
    // is 04 or 44, BUNRUU is H and it was sent. With PIKPRN 'Y' alone a customer is refused and an
    // employee may go on.
    if (gUserClass == u"거래처"_s) {
        if (field(u"PIKPRN"_s) == u"Y"_s || sent)
            refusal = u"해당 택배사로 전송이 됬거나 출력된 데이터는 수정이 불가 합니다."_s;
    } else if ((field(u"TAKCDE"_s) == u"04"_s || field(u"TAKCDE"_s) == u"44"_s) &&
               field(u"BUNRUU"_s) == u"H"_s && sent) {
        refusal = u"해당 택배사로 전송된 데이터는 수정이 불가 합니다."_s;
    }
    if (refusal.isEmpty())
        return true;
    ShowMessageDlg(refusal, dkInformation, {dlgOK}, this, windowTitle());
    return false;
}

void TfLI5126::cxButton1Click()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    // The waybill on display is the one that changes.
    if (DUNCDE_MR->text().trimmed().isEmpty() || !mayChangeAddress())
        return;
    const QString oldAddress = OWNAD1_MR->text() + u' ' + OWNAD2_MR->text();
    framework::ZipSearchRequest request;
    request.owner = this;
    request.keyword = oldAddress;
    const std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    if (!found)
        return;
    // The read values come from GetPriviousValue(), not from the text: complete() may have put the
    // whole OWNADD into OWNAD1_MR, which is not what the OWNAD1 column held.
    const tracking::AddressChange change{.ADDDAT = ADDDAT_MR->valueText(),
                                         .DUNCDE = DUNCDE_MR->text().trimmed(),
                                         .OWNZIP = found->zip,
                                         // The dialog left out the first bracketed part; this takes the next.
                                         .OWNAD1 = gf_DelBracket(found->address).trimmed(),
                                         .OWNAD2 = found->detail,
                                         .readZip = OWNZIP_MR->GetPriviousValue(),
                                         .readAd1 = OWNAD1_MR->GetPriviousValue(),
                                         .readAd2 = OWNAD2_MR->GetPriviousValue(),
                                         .oldAddress = oldAddress,
                                         .author = gKORNME,
                                         .employee = tracking::actingEmployee(),
                                         .date = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s)};
    if (const platform::Result<> changed = tracking::changeReceiverAddress(fKDM->db, change); !changed) {
        // Neither the address nor its note was written: the edits keep the old address.
        qCDebug(lcTracking).noquote() << "address change failed:" << changed.error();
        ShowMessageDlg(saveFailureText(changed.error(), u"운송장번호를 입력해 주세요."_s), dkInformation,
                       {dlgOK}, this, windowTitle());
        return;
    }
    // What is stored now is what a next change is read from.
    for (const auto &[edit, value] :
         {std::pair{OWNZIP_MR, change.OWNZIP}, std::pair{OWNAD1_MR, change.OWNAD1},
          std::pair{OWNAD2_MR, change.OWNAD2}}) {
        edit->setText(value);
        edit->SetPriviousValue(value);
    }
}

void TfLI5126::wf_nick4_CA()
{
    TfLI5126Z::openForWaybill(this, OWNTEL_MR->text(), DUNCDE_SA->text());
}

// Find reloads the whole waybill, not its records alone. The four cases match the buttons made
// visible in declareRecords().
void TfLI5126::CA1Click(TkcNavigator *, TNickName Button)
{
    switch (Button) {
    case FindB:
        wf_Display();
        break;
    case SaveB:
        wf_Save_CA();
        break;
    case CancelB:
        wf_Cancel_CA();
        break;
    case DeleteB:
        wf_Delete_CA();
        break;
    default:
        break;
    }
}

void TfLI5126::wf_Save_CA()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    // A new record takes its waybill and order number from the callbacks set in declareRecords().
    csRecords->save();
}

void TfLI5126::wf_Cancel_CA()
{
    csRecords->cancel();
    CA->SetCurStateMode(smBrowse);
}

void TfLI5126::wf_Delete_CA()
{
    csRecords->remove();
}
