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

#include "framework/tkcnavigator.h"
#include "framework/tsuperform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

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
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !(focus == screen || screen->isAncestorOf(focus)))
        return false;
    QTest::keyClick(focus, key);
    return true;
}
