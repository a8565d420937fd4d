#include "tsuperform.h"

#include "libmessage.h"
#include "mainform.h"
#include "platform/check.h"
#include "platform/helptopics.h"
#include "session.h"
#include "tcontroltoolbar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The screen a widget belongs to: none for popups and dialogs of their own.
TSuperForm *screenOf(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *form = qobject_cast<TSuperForm *>(p))
            return form;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

// On a screen, or on a dialog a screen owns.
bool ownedByScreen(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<TSuperForm *>(p))
            return true;
    return false;
}

} // namespace

namespace framework {

// One application filter keeps every button of a screen, and of the dialogs
// it owns, to one click per press. A click's handler may process pending events (progress) or run a
// dialog; a press on the same button that comes in meanwhile (the second half
// of a double click, an impatient second click) is dropped, so the work never
// runs inside itself. Other buttons, and a dialog's own, answer as usual.
class ButtonGuard : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event == m_passing)
            return false;
        const QEvent::Type type = event->type();
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                           type == QEvent::MouseButtonRelease;
        const bool space = (type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
                           static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
        if (!mouse && !space)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !ownedByScreen(button))
            return false;
        if (m_working.contains(button)) {
            event->accept();
            return true;
        }
        if (type != QEvent::MouseButtonRelease && type != QEvent::KeyRelease)
            return false;
        // The release is what clicks: delivered from here, its end is the end of the click's work.
        m_working.insert(button);
        QEvent *outer = m_passing;
        m_passing = event;
        QCoreApplication::sendEvent(button, event);
        m_passing = outer;
        m_working.remove(button);
        event->accept(); // delivered (and passed to the parents when ignored) once
        return true;
    }

private:
    QSet<const QObject *> m_working;
    QEvent *m_passing = nullptr;
};

// One application filter gives every screen its keys before the focused
// control, as forms with key preview see them.
class KeyPreview : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            // Not while a key's hook runs: keys typed in a dialog it shows
            // must not make that key count again when it climbs on.
            if (m_depth == 0)
                m_lastEvent = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // A key that climbs from a control to its parents is seen once.
        if (event == m_lastEvent && key->key() == m_lastKey && m_lastReceiver && w != m_lastReceiver &&
            w->isAncestorOf(m_lastReceiver))
            return false;
        TSuperForm *form = screenOf(w);
        if (!form)
            return false;
        // The key's command may run a dialog's loop, in which the receiver (a
        // cell editor, say) and its screen can be destroyed.
        const QPointer<QWidget> receiver(w);
        m_lastEvent = event;
        m_lastKey = key->key();
        m_lastReceiver = receiver;
        ++m_depth;
        const bool consumed = form->previewKey(watched, key);
        --m_depth;
        // Keys of a screen the hook showed do not stand for this one.
        m_lastEvent = event;
        m_lastKey = key->key();
        m_lastReceiver = receiver;
        // A receiver that is gone gets no key.
        return consumed || !receiver;
    }

private:
    int m_depth = 0;
    const QEvent *m_lastEvent = nullptr;
    int m_lastKey = 0;
    QPointer<QWidget> m_lastReceiver;
};

// A press anywhere in an inactive screen's frame brings the screen forward,
// which the frame's focus did while it took focus from clicks.
class FrameActivation : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) ||
            !watched->isWidgetType())
            return false;
        for (auto *w = static_cast<QWidget *>(watched); w && !w->isWindow(); w = w->parentWidget()) {
            auto *sub = qobject_cast<QMdiSubWindow *>(w);
            if (!sub)
                continue;
            QMdiArea *area = sub->mdiArea();
            if (area && area->activeSubWindow() != sub && qobject_cast<TSuperForm *>(sub->widget()))
                area->setActiveSubWindow(sub);
            break;
        }
        return false;
    }
};

// The application's one filter of kind T, installed by the first screen.
template <class T> void installOnce()
{
    static T *instance = nullptr;
    if (!instance && qApp) {
        instance = new T(qApp);
        qApp->installEventFilter(instance);
    }
}

} // namespace framework

namespace {

bool isGrid(const QWidget *w)
{
    return qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QTreeView *>(w);
}

// Directly inside a grid: its cell editor (on the viewport) or the viewport itself.
bool isInGrid(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    return p && (isGrid(p) || (p->parentWidget() && isGrid(p->parentWidget())));
}

bool isMemo(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

bool isTree(const QWidget *w)
{
    return qobject_cast<const QTreeView *>(w);
}

} // namespace

TSuperForm::TSuperForm(const QString &id, const QString &title, QWidget *parent) : QWidget(parent), m_id(id)
{
    PARVEX_CHECK(!id.isEmpty(), m_id = u"SuperForm"_s);
    setObjectName(u"f"_s + m_id);
    setWindowTitle(title + u"-["_s + m_id + u"]"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    framework::installOnce<framework::KeyPreview>();
    framework::installOnce<framework::ButtonGuard>();
    framework::installOnce<framework::FrameActivation>();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    m_barRow = new QHBoxLayout;
    m_barRow->setSpacing(6);
    m_barRow->addStretch(1);
    layout->addLayout(m_barRow);
    m_body = new QVBoxLayout;
    layout->addLayout(m_body, 1);
}

TkcNavigator *TSuperForm::addNavigator(TButtonSet buttons)
{
    PARVEX_CHECK(!kcNavi, return kcNavi);
    auto *bar = new TkcNavigator(this);
    bar->setVisibleButtons(buttons);
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_barRow->insertWidget(m_barRow->count() - 1, bar); // before the stretch
    kcNavi = bar;
    connect(bar, &TkcNavigator::OnClick, this, &TSuperForm::CAClick);
    return bar;
}

TSuperForm::~TSuperForm()
{
    // The frame outlives the form's own part of it: its state changes (closing
    // once the form is gone) must not reach the form. By the connection: the
    // frame may be half destroyed itself, its children going first.
    disconnect(m_frameState);
}

void TSuperForm::wf_goto_SelectArea(TAreaMode, TStateMode) {}
void TSuperForm::wf_InitForm() {}
void TSuperForm::wf_Find_CA() {}
void TSuperForm::wf_New_CA() {}
void TSuperForm::wf_Save_CA() {}
void TSuperForm::wf_Cancel_CA() {}
void TSuperForm::wf_Delete_CA() {}
void TSuperForm::wf_Print_CA() {}
void TSuperForm::wf_Nick1_CA() {}
void TSuperForm::wf_Nick2_CA() {}
void TSuperForm::wf_Nick3_CA() {}

void TSuperForm::wf_Close_CA()
{
    // An MDI screen closes with its frame; the frame asks the screen first.
    if (m_subWindow)
        m_subWindow->close();
    else
        close();
}

QString TSuperForm::helpTopic() const
{
    return u"IDH_"_s + objectName().mid(1, 6);
}

void TSuperForm::wf_Help_CA()
{
    const QString home = gHomeDir.isEmpty() ? QCoreApplication::applicationDirPath() : gHomeDir;
    const QString topic = helpTopic();
    if (!platform::showHelpTopic(QDir(home).filePath(u"help"_s), topic))
        ShowMessageDlg(u"도움말을 찾을 수 없습니다. ("_s + topic + u")"_s, dkInformation, {dlgOK}, this,
                       windowTitle());
}

void (TSuperForm::*TSuperForm::hookOf(TNickName button))()
{
    static constexpr std::array<void (TSuperForm::*)(), kNickNameCount> hooks{
        &TSuperForm::wf_Find_CA,   &TSuperForm::wf_New_CA,    &TSuperForm::wf_Save_CA,
        &TSuperForm::wf_Cancel_CA, &TSuperForm::wf_Delete_CA, &TSuperForm::wf_Print_CA,
        &TSuperForm::wf_Nick1_CA,  &TSuperForm::wf_Nick2_CA,  &TSuperForm::wf_Nick3_CA,
        &TSuperForm::wf_Close_CA,  &TSuperForm::wf_Help_CA};
    return hooks.at(button);
}

void TSuperForm::CAClick(TkcNavigator *, TNickName Button)
{
    (this->*hookOf(Button))();
}

TControlToolBar *TSuperForm::windowBar()
{
    framework::MainForm *main = framework::mainForm();
    return main ? main->windowBar() : nullptr;
}

QWidget *TSuperForm::activeControl() const
{
    QWidget *w = QApplication::focusWidget();
    return w && isAncestorOf(w) ? w : nullptr;
}

void TSuperForm::focusNextControl(QWidget *from, bool forward)
{
    QWidget *w = from;
    while (true) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return;
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
            !w->focusProxy()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

int TSuperForm::tabOrderOf(QWidget *control) const
{
    // The position among the focusable controls of the same parent.
    QWidget *parent = control->parentWidget();
    int order = 0;
    const QWidget *start = this;
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w == control)
            return order;
        if (w->parentWidget() == parent && w->focusPolicy() != Qt::NoFocus)
            ++order;
    }
    return order;
}

void TSuperForm::FormKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (!kcNavi)
        return;
    // Print and Nick3 have no key.
    static const QHash<int, TNickName> keys{
        {Qt::Key_F2, FindB},   {Qt::Key_F3, NewB},   {Qt::Key_F4, SaveB},
        {Qt::Key_F5, DeleteB}, {Qt::Key_F6, Nick1B}, {Qt::Key_F7, Nick2B},
        {Qt::Key_F9, CloseB},  {Qt::Key_F10, HelpB}, {Qt::Key_Escape, CancelB}};
    // A bar the screen hid answers no key.
    if (const auto it = keys.constFind(Key); it != keys.constEnd() && !kcNavi->isHidden()) {
        const TNickName button = it.value();
        if (kcNavi->GetEnableSet().contains(button) && kcNavi->VisibleButtons().contains(button))
            kcNavi->runCommand(button, [this, button] { (this->*hookOf(button))(); });
    }

    if (Key != Qt::Key_Up && Key != Qt::Key_Down)
        return;
    if (gSkipKeyMove)
        return;
    QWidget *active = activeControl();
    if (!active || isGrid(active) || isInGrid(active) || isMemo(active) || isTree(active))
        return;
    if (Key == Qt::Key_Down) {
        focusNextControl(active, true);
    } else if (tabOrderOf(active) != 0) {
        focusNextControl(active, false);
    }
    Key = 0;
}

void TSuperForm::FormKeyPress(QObject *, QChar &Key)
{
    QWidget *active = activeControl();
    if (!gSkipKeyMove && Key == u'\r' && active) {
        if (isTree(active)) {
            Key = QChar();
        } else if (!isMemo(active) && !isGrid(active) && !isInGrid(active)) {
            focusNextControl(active, true);
            Key = QChar();
        }
    }
    gSkipKeyMove = false;
}

bool TSuperForm::previewKey(QObject *receiver, QKeyEvent *event)
{
    int key = event->key();
    const QPointer<TSuperForm> self(this);
    FormKeyDown(receiver, key, event->modifiers());
    // The key's command may have closed the screen in a dialog's loop.
    if (key == 0 || !self)
        return true;
    // Keys that give a character go on to the form's character handler.
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    QChar ch = text.at(0);
    FormKeyPress(receiver, ch);
    return ch.isNull();
}

void TSuperForm::FormClose(QObject *, TCloseAction &Action)
{
    if (m_tag == 0) {
        const int answer =
            ShowMessageDlg(u"종료하시겠습니까?"_s, dkConfirmation, {dlgYes, dlgNo}, this, windowTitle());
        if (answer != mrYes) {
            Action = caNone;
            return;
        }
    }
    if (TControlToolBar *bar = windowBar())
        bar->wf_ActiveFrmDelete(windowTitle(), this);
    Action = caFree;
}

void TSuperForm::FormActivate(QObject *)
{
    if (TControlToolBar *bar = windowBar())
        bar->wf_ActiveButtonChange(windowTitle());
}

void TSuperForm::FormShow(QObject *)
{
    wf_InitForm();
}

void TSuperForm::closeEvent(QCloseEvent *event)
{
    TCloseAction action = caHide;
    FormClose(this, action);
    switch (action) {
    case caNone:
        event->ignore();
        return;
    case caFree:
        // A modal form goes back to the caller that runs it.
        setAttribute(Qt::WA_DeleteOnClose, !m_modalLoop);
        break;
    case caHide:
    case caMinimize:
        setAttribute(Qt::WA_DeleteOnClose, false);
        break;
    }
    event->accept();
    if (m_modalLoop)
        m_modalLoop->quit();
}

int TSuperForm::ShowModal()
{
    // Shown modally already: a second loop would end the first one's wait.
    PARVEX_CHECK(!m_modalLoop, return int(mrCancel));
    m_modalResult = mrNone;
    if (!isWindow())
        setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_modalLoop = &loop;
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    hide();
    return m_modalResult == mrNone ? int(mrCancel) : m_modalResult;
}

void TSuperForm::setModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone && m_modalLoop)
        close();
}

void TSuperForm::watchSubWindow()
{
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (sub == m_subWindow)
        return;
    if (m_subWindow)
        disconnect(m_subWindow, nullptr, this, nullptr);
    m_subWindow = sub;
    if (sub) {
        // The frame takes no focus from a click: a click on the command bar or
        // on the screen's background leaves the focus in the control being
        // edited, so that control's leave handlers (a grid saving its row) do
        // not run before the command does. FrameActivation brings the screen forward.
        sub->setFocusPolicy(Qt::TabFocus);
        m_frameState = connect(sub, &QMdiSubWindow::windowStateChanged, this,
                               [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                                   if ((newState & Qt::WindowActive) && !(oldState & Qt::WindowActive))
                                       FormActivate(this);
                               });
    }
}

bool TSuperForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        watchSubWindow();
        break;
    case QEvent::Show:
        if (!m_shown) {
            m_shown = true;
            FormShow(this);
        }
        break;
    case QEvent::WindowActivate:
        if (isWindow())
            FormActivate(this);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
