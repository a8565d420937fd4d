#include "tflm0002.h"

#include "framework/fonts.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tcontroltoolbar.h"
#include "platform/check.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "tfkdm.h"
#include "tflogin.h"
#include "tfpasswdform.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfLM0002::TfLM0002(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"fLM0002"_s);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_conBar = new TControlToolBar(central);
    m_conBar->setObjectName(u"fConBar"_s);
    m_conBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_conBar->setLineWidth(1);
    m_conBar->setFixedHeight(34);
    QPalette pal = m_conBar->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_conBar->setPalette(pal);
    m_conBar->setFont(framework::fonts::screen());
    m_conBar->setCurGradientStyle(gsElliptic);
    layout->addWidget(m_conBar);

    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName(u"MDIArea"_s);
    layout->addWidget(m_mdiArea, 1);

    setCentralWidget(central);
    resize(1280, 860);
    gOnline = 1;
}

bool TfLM0002::runLogin(const QStringList &arguments)
{
    TfLogin login(this);
    login.setCommandLine(arguments);
    login.exec();
    return login.Tag() != 2;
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

void TfLM0002::showStatus(const QString &text, bool busy)
{
    // Text and indicator show only where a status bar or indicator was handed
    // to the library; the repaint is what screens wait for.
    if (auto *bar = qobject_cast<QStatusBar *>(gStatusBar))
        bar->showMessage(u' ' + text);
    if (gBusyControl)
        gBusyControl->setVisible(busy);
    repaint();
}

void TfLM0002::hideProgramList()
{
    // The program list is never shown; it comes with the program tree.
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
            screen->show();
            return;
        }
    }
}

void TfLM0002::openScreen(QWidget *screen)
{
    PARVEX_CHECK(screen, return );
    // Screens laid out by hand keep the size they gave themselves.
    const QSize client = screen->size();
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(screen);
    if (screen->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey())
        sub->setWindowIcon(blankIcon());
    sub->show();
    if (!screen->layout())
        sub->resize(client + (sub->size() - screen->size()));
    m_conBar->setVisible(true);
    m_conBar->wf_MenuButton_Create(screen, m_conBar->lineWidth());
}
