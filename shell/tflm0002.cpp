#include "tflm0002.h"

#include "framework/fonts.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tcontroltoolbar.h"
#include "framework/zipsearch.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "platform/tregistry.h"
#include "platform/txdataset.h"
#include "tbiztimer.h"
#include "tfaddupdate2.h"
#include "tfkdm.h"
#include "tflb7002.h"
#include "tfloading.h"
#include "tflogin.h"
#include "tfpasswdform.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace {

constexpr int kDefaultIdleLockSeconds = 3600;

QToolButton *toolButton(QToolBar *bar, const QString &name, const QString &hint, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(bar);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setText(hint);
    b->setIcon(bar->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
}

// "Updatever" as the popup stores it: plain digits (older ones may carry separators).
qint64 readNoticeNumber(const QString &text)
{
    QString digits = text;
    digits.remove(u',').remove(u' ');
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

TfLM0002::TfLM0002(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"fLM0002"_s);
    setWindowTitle(u"파벡스배송시스템"_s);
    setFont(framework::fonts::screen());

    buildTopBar();

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(u"Splitter"_s);
    Splitter->setChildrenCollapsible(false);

    TR = new QWidget(Splitter);
    TR->setObjectName(u"TR"_s);
    TV = new QTreeWidget(TR);
    TV->setObjectName(u"TV"_s);
    TV->setHeaderHidden(true);
    TV->setColumnCount(1);
    TV->setIndentation(16);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV->setDragEnabled(true);
    TV->setAcceptDrops(true);
    TV->viewport()->setAcceptDrops(true);
    TV->setDragDropMode(QAbstractItemView::DragDrop);
    TV->setDefaultDropAction(Qt::CopyAction); // a drop never takes the dragged node away
    TV->setContextMenuPolicy(Qt::CustomContextMenu);
    TV->viewport()->installEventFilter(this);
    Column{TV}.margins(0).attachTo(TR);
    LV = new QListWidget(TR);
    LV->setObjectName(u"LV"_s);
    LV->hide();
    Splitter->addWidget(TR);

    auto *right = new QWidget(Splitter);
    m_conBar = new TControlToolBar(right);
    m_conBar->setObjectName(u"fConBar"_s);
    m_conBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_conBar->setLineWidth(1);
    m_conBar->setFixedHeight(34);
    QPalette pal = m_conBar->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_conBar->setPalette(pal);
    m_conBar->setFont(framework::fonts::screen());
    m_conBar->setCurGradientStyle(gsElliptic);
    m_mdiArea = new QMdiArea(right);
    m_mdiArea->setObjectName(u"MDIArea"_s);
    Column{m_conBar, stretch(1, m_mdiArea)}.margins(0).spacing(0).attachTo(right);
    Splitter->addWidget(right);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({230, 1000});
    setCentralWidget(Splitter);

    buildStatusBar();
    buildPopupMenu();

    connect(TV, &QTreeWidget::itemDoubleClicked, this, [this] { TVDblClick(); });
    connect(TV, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QTreeWidgetItem *node = TV->itemAt(pos))
            TV->setCurrentItem(node);
        PopMenu->popup(TV->viewport()->mapToGlobal(pos));
    });
    connect(TV, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *node) { groupCaptionEdited(node); });
    connect(TV->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { captionEditClosed(); });

    move(0, 0);
    resize(smallScreen() ? QSize(800, 576) : QSize(955, 576));
    gOnline = 1;
}

void TfLM0002::buildTopBar()
{
    auto *bar = new QToolBar(this);
    bar->setObjectName(u"ToolBar"_s);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    tb_toolbar = toolButton(bar, u"tb_toolbar"_s, u"도구 모음"_s, QStyle::SP_FileDialogListView);
    tb_postfind = toolButton(bar, u"tb_postfind"_s, u"우편번호검색"_s, QStyle::SP_FileDialogContentsView);
    tb_help = toolButton(bar, u"tb_help"_s, u"도움말"_s, QStyle::SP_DialogHelpButton);
    tb_board = toolButton(bar, u"tb_board"_s, u"게시판"_s, QStyle::SP_FileDialogDetailedView);
    tb_sms = toolButton(bar, u"tb_sms"_s, u"SMS"_s, QStyle::SP_MessageBoxInformation);
    tb_close = toolButton(bar, u"tb_close"_s, u"종료"_s, QStyle::SP_DialogCloseButton);
    bar->addSeparator();

    auto *search = new QWidget(bar);
    EdtDuncde = new QComboBox(search);
    EdtDuncde->setObjectName(u"EdtDuncde"_s);
    EdtDuncde->setEditable(true);
    EdtDuncde->setInsertPolicy(QComboBox::NoInsert); // only the history adds entries
    EdtDuncde->setMaxVisibleItems(20);
    EdtDuncde->setMinimumWidth(150);
    auto *find = new QPushButton(u"조 회"_s, search); // no action: the search runs on Enter
    find->setObjectName(u"btnFind"_s);
    find->setFocusPolicy(Qt::NoFocus);
    Row{u"운송장번호"_s, EdtDuncde, find}.margins(8, 0, 4, 0).spacing(4).attachTo(search);
    bar->addWidget(search);
    addToolBar(Qt::TopToolBarArea, bar);

    // Enter searches. The keyboard's keys go to the box, which hands them to
    // its edit directly, past any event filter: the edit's own signal is the
    // one place that sees each Enter once.
    connect(EdtDuncde->lineEdit(), &QLineEdit::returnPressed, this, &TfLM0002::EdtDuncdeSearch);
    connect(tb_postfind, &QToolButton::clicked, this, &TfLM0002::tb_postfindClick);
    connect(tb_help, &QToolButton::clicked, this,
            [this] { ShowMessageDlg(u"개발중 입니다.\r"_s, dkInformation, {dlgOK}, this, windowTitle()); });
    connect(tb_board, &QToolButton::clicked, this,
            [this] { wf_Show_Program_Default(u"TfLE5401"_s, u"LE5401"_s, u"공지사항"_s); });
    connect(tb_sms, &QToolButton::clicked, this, &TfLM0002::tb_smsClick);
    connect(tb_close, &QToolButton::clicked, this, &QWidget::close);
}

void TfLM0002::buildStatusBar()
{
    KStBar = statusBar();
    KStBar->setObjectName(u"KStBar"_s);
    KStBar->setSizeGripEnabled(false);
    struct Panel
    {
        int width;
        Qt::Alignment align;
    };
    const Panel panels[] = {{200, Qt::AlignLeft},
                            {100, Qt::AlignHCenter},
                            {160, Qt::AlignHCenter},
                            {150, Qt::AlignHCenter},
                            {150, Qt::AlignRight}};
    for (const Panel &p : panels) {
        auto *label = new QLabel(KStBar);
        label->setFixedWidth(p.width);
        label->setAlignment(p.align | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        KStBar->addWidget(label);
        KStPanels.append(label);
    }
    m_statusText = new QLabel(KStBar);
    m_statusText->setObjectName(u"StatusText"_s);
    KStBar->addWidget(m_statusText, 1);
    m_busy = new QProgressBar(KStBar);
    m_busy->setRange(0, 0);
    m_busy->setFixedWidth(80);
    m_busy->setMaximumHeight(14);
    m_busy->hide();
    KStBar->addPermanentWidget(m_busy);
}

void TfLM0002::tb_postfindClick()
{
    // The zip-code search is a free-standing lookup window of the main form;
    // nothing waits for its choice.
    framework::showZipSearchWindow(this);
}

void TfLM0002::tb_smsClick()
{
    if (gUserClass != u"사원"_s && gUserClass != u"슈퍼"_s) {
        ShowMessageDlg(u"사용권한이 없습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    TfLB7002 sending(this);
    sending.ShowModal();
}

bool TfLM0002::runLogin(const QStringList &arguments)
{
    TfLogin login(this);
    login.setCommandLine(arguments);
    login.exec();
    return login.Tag() != 2;
}

int TfLM0002::idleLockSeconds() const
{
    const int seconds = platform::InstallationConfig::instance().intValue(u"MainForm/IdleLockSeconds"_s,
                                                                          kDefaultIdleLockSeconds);
    return seconds > 0 ? seconds : kDefaultIdleLockSeconds;
}

void TfLM0002::startSession()
{
    gMainForm = this;
    gWindowBar = m_conBar;
    gCustomerSelect = u"N"_s;

    {
        TfLoading splash(this);
        splash.show();
        splash.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        if (!BizTimer) {
            BizTimer = new TbizTimer(this);
            BizTimer->setObjectName(u"BizTimer"_s);
            connect(BizTimer, &QTimer::timeout, this, &TfLM0002::wf_BizTimer);
        }
        BizTimer->setInterval(1000);
        BizTimer->start();

        if (!isMaximized() && !isFullScreen()) {
            move(0, 0);
            resize(smallScreen() ? QSize(800, 576) : QSize(955, 576));
        }
    }

    loadImageList();
    wf_Make_TreeView(this);
    repaint();
    fillStatusPanels();
    // The notice board is the first screen of every session.
    wf_Show_Program_Default(u"TfLE5401"_s, u"LE5401"_s, u"공지사항"_s);
    wf_LoadDuncde();
    KStPanels[0]->setText(u"Ver "_s + platform::RegistrySetting(SettingsKey, u"version"_s).read());
    hideProgramList();
    showNewestNotice();
}

void TfLM0002::fillStatusPanels()
{
    KStPanels[1]->setText(gUserClass == u"거래처"_s ? gCUSNME : gDPTNME);
    KStPanels[2]->setText(gKORNME + u"/"_s + gUSERNM);
    KStPanels[3]->setText(gSABUNN.isEmpty() ? QString() : u"대표사번: "_s + gSABUNN);
    const QDate today = QDate::currentDate();
    KStPanels[4]->setText(today.toString(u"yyyy"_s) + u" 년"_s + today.toString(u"MM"_s) + u" 월"_s +
                          today.toString(u"dd"_s) + u" 일"_s);
}

void TfLM0002::showNewestNotice()
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT * FROM S105  order by BBSSER desc limit 1 "_s);
    if (!q.Open()) {
        qCDebug(lcShell).noquote() << "newest notice not read:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (q.IsEmpty())
        return;
    const qint64 dismissed = readNoticeNumber(platform::RegistrySetting(SettingsKey, u"Updatever"_s).read());
    const qint64 newest = q.FieldByName(u"BBSSER"_s).AsString().toLongLong();
    if (newest <= dismissed)
        return;
    auto *popup = new Tfaddupdate2(this);
    popup->setNotice(newest, q.FieldByName(u"USRTTL"_s).AsString(), q.FieldByName(u"CONTXT"_s).AsString());
    popup->show();
}

bool TfLM0002::lockSession()
{
    gOnline = 0;
    // The server's clock, read before the instance goes.
    const QString stamp = fKDM->gm_Rtn_SysDateTime(u"YYYY-MM-DD HH:NN:SS"_s);
    fKDM->db->Disconnect();
    platform::RegistrySetting(SettingsKey, u"lastjuptime"_s).write(stamp);
    delete m_lockScreen;
    m_lockScreen = new TfPasswdForm(this);
    if (m_lockScreen->exec() == mrAbort) {
        QCoreApplication::exit(0);
        return false;
    }
    gOnline = 1;
    return true;
}

void TfLM0002::wf_BizTimer()
{
    PARVEX_CHECK(BizTimer, return );
    if (!TbizTimer::reaches(BizTimer->IdleTime(), idleLockSeconds()))
        return;
    BizTimer->stop();
    if (!lockSession())
        return; // ended at the lock screen
    BizTimer->start();
}

TfLM0002::~TfLM0002()
{
    if (gMainForm == this) {
        gMainForm = nullptr;
        gWindowBar = nullptr;
    }
}

QPixmap TfLM0002::closeMark()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(QColor(0xF2, 0xF2, 0xF2));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.6));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return pm;
}

QIcon TfLM0002::blankIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    return QIcon(pm);
}

void TfLM0002::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    gMainForm = this;
    gWindowBar = m_conBar;
    m_conBar->FImage = closeMark();
}

void TfLM0002::closeEvent(QCloseEvent *event)
{
    // Each screen closes first, asking where it asks; one kept open keeps the program.
    m_mdiArea->closeAllSubWindows();
    if (!m_mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    if (BizTimer)
        BizTimer->stop();
    if (fKDM)
        fKDM->db->Disconnect();
    QMainWindow::closeEvent(event);
}

void TfLM0002::showStatus(const QString &text, bool busy)
{
    m_statusText->setText(text.isEmpty() ? QString() : u' ' + text);
    m_busy->setVisible(busy);
    repaint();
}

void TfLM0002::hideProgramList()
{
    LV->hide();
}

bool TfLM0002::smallScreen() const
{
    const QScreen *s = screen();
    return s && s->geometry().width() <= 800;
}

QList<QWidget *> TfLM0002::openScreens() const
{
    QList<QWidget *> screens;
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->widget())
            screens.append(sub->widget());
    }
    return screens;
}

void TfLM0002::activateScreen(QWidget *screen)
{
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList()) {
        if (sub->widget() == screen) {
            m_mdiArea->setActiveSubWindow(sub);
            sub->show();
            screen->show();
            if (m_conBar)
                m_conBar->wf_ActiveButtonChange(screen->windowTitle());
            return;
        }
    }
}

void TfLM0002::openScreen(QWidget *screen)
{
    PARVEX_CHECK(screen, return );
    // Screens laid out by hand, and screens that gave themselves a size, keep
    // it as far as the window area allows, and never less than their layout
    // needs once shown (in the window's fonts, with what their start put in).
    const QSize own = screen->size();
    const bool sized = !screen->layout() || screen->testAttribute(Qt::WA_Resized);
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(screen);
    if (screen->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey())
        sub->setWindowIcon(blankIcon());
    sub->show();
    m_mdiArea->setActiveSubWindow(sub);
    // Inner layouts pass what they need up only as their requests are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QSize client = sized ? own : screen->size();
    if (screen->layout())
        client = client.expandedTo(screen->minimumSizeHint());
    if (client != screen->size())
        sub->resize((client + (sub->size() - screen->size())).boundedTo(m_mdiArea->viewport()->size()));
    hideProgramList();
    if (smallScreen())
        TR->hide(); // the screens need the whole width
    m_conBar->setVisible(true);
    m_conBar->wf_MenuButton_Create(screen, m_conBar->lineWidth());
}
