#pragma once

#include <QColor>
#include <QKeySequence>

// Colours of the framework's edits and the key that opens an edit's popup.
class TCEditEnv
{
public:
    bool EnterToTab = true; // not read: each edit has its own Enter setting
    QColor FocusColor{Qt::yellow};
    QColor InvalidColor{0xFF, 0x00, 0x00};
    QColor DefaultColor{Qt::white}; // the window colour
    QKeySequence PopKey{Qt::Key_F1};
};
