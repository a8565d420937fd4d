#pragma once

// Giving a screen's commands as its user does: the command's function key
// pressed in the widget that has the focus, or a mouse click on the bar's
// button. Both go through the event loop and the bar's checks, so a command
// the bar hides or disables does nothing, as for a user.
//
//   QVERIFY(pressCommand(s, SaveB));     // F4 into QApplication::focusWidget()
//   QVERIFY(clickCommand(s, FindB));     // a click on the visible, enabled 조회 button
//   QVERIFY(!commandOffered(s, DeleteB)); // the bar does not offer 삭제
//   QVERIFY(clickCommand(s->CA1, SaveB)); // a second bar's button
//
// Presses faster than the work they start (a double click, F4 pressed twice)
// are queued before the first is handled, as the window system queues them,
// and then delivered: a handler that processes pending events meets the
// second press inside its work.
//
//   QVERIFY(pressCommandTwice(s, SaveB));
//   QVERIFY(doubleClickCommand(s, SaveB));
//   doubleClick(s->BitBtn4);
//   QVERIFY(clickAndPressWhileWorking(s, SaveB)); // 저장 clicked, F4 pressed inside its work

#include "framework/tkcnavigator.h"
#include "framework/tsuperform.h"
#include "tests/support/typetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <memory>

// The function key of a command; 0 for Print and Nick3, which have none.
inline Qt::Key commandKey(TNickName button)
{
    switch (button) {
    case FindB:
        return Qt::Key_F2;
    case NewB:
        return Qt::Key_F3;
    case SaveB:
        return Qt::Key_F4;
    case DeleteB:
        return Qt::Key_F5;
    case Nick1B:
        return Qt::Key_F6;
    case Nick2B:
        return Qt::Key_F7;
    case CloseB:
        return Qt::Key_F9;
    case HelpB:
        return Qt::Key_F10;
    case CancelB:
        return Qt::Key_Escape;
    default:
        return Qt::Key(0);
    }
}

// The bar's button for the command when the bar shows it, shows the button and enables it.
inline QAbstractButton *offeredButton(TkcNavigator *bar, TNickName button)
{
    if (!bar || !bar->isVisible())
        return nullptr;
    QAbstractButton *b = bar->button(button);
    if (!b || !b->isVisible() || !b->isEnabled())
        return nullptr;
    return b;
}

// The same on the screen's own bar, the one its function keys follow.
inline QAbstractButton *offeredButton(TSuperForm *screen, TNickName button)
{
    return offeredButton(screen ? screen->kcNavi.data() : nullptr, button);
}

inline bool commandOffered(TSuperForm *screen, TNickName button)
{
    return offeredButton(screen, button) != nullptr;
}

// Clicks the command's button; false, with nothing clicked, when the bar does not offer it.
// A screen's second bar (its C/S bar CA1), which answers no key, is given itself.
inline bool clickCommand(TkcNavigator *bar, TNickName button)
{
    QAbstractButton *b = offeredButton(bar, button);
    if (!b)
        return false;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    return true;
}

inline bool clickCommand(TSuperForm *screen, TNickName button)
{
    return clickCommand(screen ? screen->kcNavi.data() : nullptr, button);
}

// The screen's widget that has the focus, or null.
inline QWidget *screenFocus(TSuperForm *screen)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == screen || screen->isAncestorOf(focus)) ? focus : nullptr;
}

// Presses the command's key in the focus widget (a click for Print and Nick3);
// false, with nothing pressed, when the bar does not offer the command or no
// widget of the screen has the focus.
inline bool pressCommand(TSuperForm *screen, TNickName button)
{
    if (!commandOffered(screen, button))
        return false;
    const Qt::Key key = commandKey(button);
    if (key == Qt::Key(0))
        return clickCommand(screen, button);
    QWidget *focus = screenFocus(screen);
    if (!focus)
        return false;
    pressKeyIn(focus, key);
    return true;
}

// Input queued as the window system queues it: handed out in order, each to
// its widget only while the widget shows (a dialog that closed takes no more
// clicks).
class QueuedInput : public QObject
{
public:
    static void queue(QWidget *target, QInputEvent *input)
    {
        static QueuedInput *relay = new QueuedInput(qApp);
        QCoreApplication::postEvent(relay, new Item(target, input));
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != itemType())
            return QObject::event(e);
        auto *item = static_cast<Item *>(e);
        if (item->target && item->target->isVisible())
            QCoreApplication::sendEvent(item->target, item->input.get());
        return true;
    }

private:
    using QObject::QObject;
    static QEvent::Type itemType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    struct Item : QEvent
    {
        Item(QWidget *w, QInputEvent *e) : QEvent(itemType()), target(w), input(e) {}
        QPointer<QWidget> target;
        std::unique_ptr<QInputEvent> input;
    };
};

// Queues a press and release of the key for the widget; deliverQueued() hands them out.
inline void queueKey(QWidget *target, Qt::Key key)
{
    QueuedInput::queue(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QueuedInput::queue(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// Queues the mouse events of a click (press, release) or of a double click
// (press, release, double click, release) in the middle of the widget.
inline void queueClick(QWidget *target, bool twice = false)
{
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    const auto post = [&](QEvent::Type type, Qt::MouseButtons held) {
        QueuedInput::queue(target, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
    };
    post(QEvent::MouseButtonPress, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        post(QEvent::MouseButtonDblClick, Qt::LeftButton);
        post(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// Delivers everything queued, also what the work started by an earlier event posts.
inline void deliverQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A double click on any button of a screen.
inline void doubleClick(QAbstractButton *button)
{
    queueClick(button, true);
    deliverQueued();
}

// The command's key pressed twice in the focus widget before the first press
// is handled; false, with nothing pressed, as pressCommand.
inline bool pressCommandTwice(TSuperForm *screen, TNickName button)
{
    QWidget *focus = commandOffered(screen, button) ? screenFocus(screen) : nullptr;
    const Qt::Key key = commandKey(button);
    if (!focus || key == Qt::Key(0))
        return false;
    queueKey(focus, key);
    queueKey(focus, key);
    deliverQueued();
    return true;
}

// A double click on the command's button; false, with nothing clicked, when the bar does not offer it.
inline bool doubleClickCommand(TSuperForm *screen, TNickName button)
{
    QAbstractButton *b = offeredButton(screen, button);
    if (!b)
        return false;
    doubleClick(b);
    return true;
}

// A click on the command's button, and its key pressed in the focus widget
// while the click's work runs, as an impatient user does: both are queued
// before the click is handled, and the key is delivered as the work starts,
// as it is to work that processes events (a gauge, a wait). A second click
// is dropped by the screen's button guard before the bar sees it; the key
// reaches the bar, which must refuse it. False, with nothing done, as
// pressCommand.
inline bool clickAndPressWhileWorking(TSuperForm *screen, TNickName button)
{
    QAbstractButton *b = offeredButton(screen, button);
    QWidget *focus = screenFocus(screen);
    const Qt::Key key = commandKey(button);
    if (!b || !focus || key == Qt::Key(0))
        return false;
    queueClick(b);
    queueKey(focus, key);
    const QMetaObject::Connection midWork = QObject::connect(
        screen->kcNavi.data(), &TkcNavigator::BeforeAction, b, [] { deliverQueued(); },
        Qt::SingleShotConnection);
    deliverQueued();
    QObject::disconnect(midWork);
    return true;
}

// A click into a field of another window, as a user goes from one screen to
// the next: the window comes forward and the field takes the focus; false
// when it does not.
inline bool clickInto(QWidget *field)
{
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    return QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 2000);
}

// Waits until a widget of the screen has the focus, as a dialog that has just
// shown gets it from the window system a moment later; false when none gets it.
inline bool waitForScreenFocus(TSuperForm *screen, int timeoutMs = 2000)
{
    return QTest::qWaitFor([screen] { return screenFocus(screen) != nullptr; }, timeoutMs);
}
