#pragma once

// Loading an order file on the generation screen as its user does: the customer's code and the
// layout typed, each left with Tab, "엑셀불러오기" clicked and the file chosen in its dialog.

#include "framework/session.h"
#include "generation/tflb5101.h"
#include "platform/registrykeys.h"
#include "platform/tregistry.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/typetext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace orderfileload {

// A staff user of the IT team (104) whose screen remembers no options yet.
inline void asStaffWithoutOptions()
{
    TRegistry reg;
    reg.deleteKey(NorlikLogisKey);
    gUserClass = QStringLiteral("사원");
    gCustomerSelect = QStringLiteral("N");
    gDPTCDE = QStringLiteral("104");
    gCUSCDE.clear();
    gTAKCDE.clear();
}

// The edit emptied and the text typed, then Tab.
inline bool typeAndLeave(QLineEdit *edit, const QString &text)
{
    if (!focusByTab(edit))
        return false;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return true;
}

// Empty when every step was taken as a user takes it, else the step that could not be. A sender
// title code unticks "기본" and is typed into the sender field.
inline QString load(TfLB5101 *s, const QString &customer, const QString &layout, const QString &file,
                    const QString &sender = {})
{
    FileDialogSpy files;
    files.answer(file);
    if (s->CUSCDE_SA->isVisible() && !typeAndLeave(s->CUSCDE_SA, customer))
        return QStringLiteral("the customer field takes no focus");
    if (!typeAndLeave(s->CUSSLN_SA, layout))
        return QStringLiteral("the layout field takes no focus");
    if (!sender.isEmpty()) {
        if (s->CheckBox1->isChecked())
            QTest::mouseClick(s->CheckBox1, Qt::LeftButton, {}, QPoint(4, s->CheckBox1->height() / 2));
        if (s->CheckBox1->isChecked() || !typeAndLeave(s->SNDCDE_SA, sender))
            return QStringLiteral("the sender title cannot be chosen");
    }
    if (!clickCommand(s, Nick1B))
        return QStringLiteral("엑셀불러오기 is not offered");
    if (!files.unusedAnswers().isEmpty())
        return QStringLiteral("no file dialog");
    return {};
}

// Chooses an item of the grid's row menu as the user does: the right button on the current cell,
// then a click on the item. The main form is the active window again afterwards.
inline void fromRowMenu(TfLB5101 *s, int item)
{
    TktGrid *g = s->grdview;
    const QModelIndex current = g->currentIndex();
    const QPoint at = current.isValid() ? g->visualRect(current).center() : g->viewport()->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(g->viewport(), &menu);
    QTRY_VERIFY(s->PopupMenu1->isVisible());
    QAction *action = s->PopupMenu1->actions().at(item);
    QTest::mouseClick(s->PopupMenu1, Qt::LeftButton, {}, s->PopupMenu1->actionGeometry(action).center());
    QTRY_VERIFY(!s->PopupMenu1->isVisible());
    QWidget *main = s->window();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

} // namespace orderfileload
