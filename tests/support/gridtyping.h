#pragma once

// Driving a data grid as a user does, for the tests of screens with grids.

#include "framework/grid/tktgrid.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The grid gets the focus and the cursor goes to the cell (0-based column, grid row).
inline void focusCell(TktGrid *g, int col, int row)
{
    g->setFocus(Qt::OtherFocusReason);
    g->goCell(col, row);
    QCOMPARE(g->CurrentDataRow(), row);
    QCOMPARE(g->CurrentDataCol(), col + 1);
}

// Types into the current cell: the first key opens the editor, which takes the rest.
inline void typeInCell(TktGrid *g, const QString &text)
{
    QWidget *editor = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit *>(editor) || !g->isAncestorOf(editor)) {
        g->edit(g->currentIndex());
        editor = QApplication::focusWidget();
    }
    auto *line = qobject_cast<QLineEdit *>(editor);
    QVERIFY2(line, "no cell editor");
    line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    typeText(line, text);
}

// A key as the user presses it: into the editor when one is open.
inline void pressKey(Qt::Key key)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    pressKeyIn(w, key);
}

// Types into the cell of a field (its FindCi name) in the grid row and ends the cell with Enter.
inline void typeInField(TktGrid *g, const QString &field, int row, const QString &text)
{
    focusCell(g, g->FindCi(field), row);
    typeInCell(g, text);
    pressKey(Qt::Key_Return);
}

// Double-clicks the data row (from 0) of a list, as a user picks a row.
inline void doubleClickRow(TktGrid *list, int row)
{
    list->goCell(0, row + 1);
    const QRect cell = list->visualRect(list->currentIndex());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// The mouse's click on the cell (0-based column, grid row), at its place in the viewport.
inline void clickCell(TktGrid *g, int col, int row)
{
    if (!clickCell(static_cast<QAbstractItemView *>(g), g->model()->index(row - 1, col)))
        QTest::qFail("the cell is not shown", __FILE__, __LINE__);
}

// The mouse's double click on the cell, as a user gives it: a click, then the double click.
inline void doubleClickCell(TktGrid *g, int col, int row)
{
    if (!doubleClickCell(static_cast<QAbstractItemView *>(g), g->model()->index(row - 1, col)))
        QTest::qFail("the cell is not shown", __FILE__, __LINE__);
}
