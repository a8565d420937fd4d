/*
 * Moves a grid's cursor and sends key events to the widget that has the focus, reporting failure
 * by a false return instead of failing the test itself.
 */
#include "gridinput.h"

#include "framework/grid/tktgrid.h"
#include "typetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

bool focusGridCell(TktGrid *grid, int col, int row)
{
    grid->setFocus(Qt::OtherFocusReason);
    grid->goCell(col, row);
    // goCell counts columns from 0 and CurrentDataCol from 1, so column 0 must read back as 1.
    return grid->CurrentDataRow() == row && grid->CurrentDataCol() == col + 1;
}

bool typeIntoCell(TktGrid *grid, const QString &text)
{
    QWidget *editor = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit *>(editor) || !grid->isAncestorOf(editor)) {
        grid->edit(grid->currentIndex());
        editor = QApplication::focusWidget();
    }
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || !grid->isAncestorOf(line))
        return false;
    line->selectAll();
    // Typing nothing would leave the selected text in place, so Delete clears it.
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    typeText(line, text);
    return true;
}

bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return false;
    QTest::keyClick(w, key, modifiers);
    return true;
}
