#pragma once

// Mouse clicks where the user's mouse goes: on a button only while it shows
// and is enabled; on the cells of a view (a grid, a list, a tree) on the
// viewport, at the middle of the cell, scrolled into sight first. The
// widgets' own signals and the screen's slots then run as for a user.
//
//   QVERIFY(clickButton(s->btn3));
//   QVERIFY(doubleClickCell(s->grd4, s->grd4->model()->index(0, TfLE5401::USRTTL)));
//   QVERIFY(chooseFromContextMenu(tree, tree->currentIndex(), menu, menu->actions().first()));

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QModelIndex>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

// A click on the button: in its middle, or on the box of a check box or
// radio button (its row may be wider than what takes a click); false, with
// nothing clicked, when it is hidden or disabled.
inline bool clickButton(QAbstractButton *button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QPoint at = button->rect().center();
    const bool check = qobject_cast<QCheckBox *>(button) != nullptr;
    if (check || qobject_cast<QRadioButton *>(button)) {
        const int box = button->style()->pixelMetric(
            check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, button);
        at.setX(button->isRightToLeft() ? button->width() - 1 - box / 2 : box / 2);
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    return true;
}

// The middle of the cell on the view's viewport, after scrolling to it; a null point when it is not shown.
inline QPoint cellPoint(QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid() || !view->isVisible())
        return {};
    view->scrollTo(index);
    const QRect r = view->visualRect(index);
    return r.isValid() ? r.center() : QPoint();
}

// A click on the cell; false, with nothing clicked, when the cell is not shown.
inline bool clickCell(QAbstractItemView *view, const QModelIndex &index)
{
    const QPoint at = cellPoint(view, index);
    if (at.isNull())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// A click on the check box of a checkable cell, where the view's style draws it.
inline bool clickCellCheckBox(QAbstractItemView *view, const QModelIndex &index)
{
    if (cellPoint(view, index).isNull() || !(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    option.state |= QStyle::State_Enabled;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    return true;
}

// A double click on the cell as the mouse gives it: the first click makes
// the cell current, the second arrives as a double click.
inline bool doubleClickCell(QAbstractItemView *view, const QModelIndex &index)
{
    if (!clickCell(view, index))
        return false;
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellPoint(view, index));
    return true;
}

// A right click on the cell: true when the menu shows.
inline bool openContextMenu(QAbstractItemView *view, const QModelIndex &index, QMenu *menu)
{
    const QPoint at = cellPoint(view, index);
    if (at.isNull() || !menu)
        return false;
    // A right press is followed by the window system's menu request; the
    // test's mouse events reach the widget directly, so the request is sent
    // here as the window would send it.
    QWidget *viewport = view->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &request);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000);
}

// A right click on the cell (unless its menu shows already), then a click on
// the menu's item; the menu is closed after. False when the menu never
// showed or the item is not offered (hidden or disabled), with nothing chosen.
inline bool chooseFromContextMenu(QAbstractItemView *view, const QModelIndex &index, QMenu *menu,
                                  QAction *item)
{
    if (!menu || !item)
        return false;
    const bool shown = menu->isVisible() || openContextMenu(view, index, menu);
    const bool offered = shown && item->isVisible() && item->isEnabled();
    if (offered)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    menu->close();
    // A window system gives the window its activation back when the popup
    // closes; the offscreen platform does not by itself.
    QWidget *window = view->window();
    if (!window->isActiveWindow())
        window->activateWindow();
    return QTest::qWaitForWindowActive(window) && offered;
}
