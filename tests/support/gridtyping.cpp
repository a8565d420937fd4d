/*
 * Types into a grid's cell editor and presses keys in the focused widget, failing the running test
 * when there is none.
 */
#include "gridtyping.h"

#include "framework/grid/tktgrid.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

void typeIntoCell(TktGrid *grid, const QString &text)
{
    QWidget *editor = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit *>(editor) || !grid->isAncestorOf(editor)) {
        grid->edit(grid->currentIndex());
        editor = QApplication::focusWidget();
    }
    auto *line = qobject_cast<QLineEdit *>(editor);
    // QVERIFY2 returns from this function only; the caller runs on unless it looks at the test's
    // state itself.
    QVERIFY2(line, "no cell editor");
    line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    typeText(line, text);
}

void pressKey(Qt::Key key)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, key);
}
