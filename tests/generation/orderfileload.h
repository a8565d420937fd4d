#pragma once

// Loading an order file on the generation screen as its user does: the customer's code and the
// layout typed, each left with Tab, "엑셀불러오기" clicked and the file chosen in its dialog.

#include "generation/tflb5101.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace orderfileload {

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

// False when a step could not be taken as a user takes it.
inline bool load(TfLB5101 *s, const QString &customer, const QString &layout, const QString &file)
{
    FileDialogSpy files;
    files.answer(file);
    if (s->CUSCDE_SA->isVisible() && !typeAndLeave(s->CUSCDE_SA, customer))
        return false;
    if (!typeAndLeave(s->CUSSLN_SA, layout))
        return false;
    return clickCommand(s, Nick1B) && files.unusedAnswers().isEmpty();
}

} // namespace orderfileload
