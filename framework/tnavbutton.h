#pragma once

#include "libtype.h"

#include <QToolButton>

// Where a speed button's picture stands beside its caption.
enum TButtonLayout : quint8 { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

enum TNavButtonStyleFlag : quint8 { nsAllowTimer, nsFocusRect };
using TNavButtonStyle = framework::EnumSet16<TNavButtonStyleFlag>;

// A speed button of the command bar (button kind 1). It never takes the
// keyboard focus, so clicking it leaves the focus in the screen's edit.
class TNavButton : public QToolButton
{
    Q_OBJECT
public:
    TNavButton(TNickName index, QWidget *parent);

    TNickName FIndex;
    TNavButtonStyle FNavStyle; // left empty by the bar

    void setFlat(bool flat) { setAutoRaise(flat); }
    void setGlyphLayout(TButtonLayout layout);
    // Loads the picture; the colour of its bottom-left pixel is transparent.
    void setGlyph(const QImage &image);
};
