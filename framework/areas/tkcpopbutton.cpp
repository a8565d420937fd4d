/*
 * Gives the button an arrow cursor, as it would otherwise inherit the edit's text cursor.
 */
#include "tkcpopbutton.h"

TkcPopButton::TkcPopButton(QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAutoRaise(false);
}
