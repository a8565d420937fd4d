/*
 * Turns a glyph position and a picture into the icon, caption placement and icon size of a tool
 * button.
 */
#include "tnavbutton.h"

#include <QBitmap>
#include <QPixmap>

TNavButton::TNavButton(TNickName index, QWidget *parent) : QToolButton(parent), FIndex(index)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TNavButton::setGlyphLayout(TButtonLayout layout)
{
    setToolButtonStyle(layout == blGlyphTop || layout == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                       : Qt::ToolButtonTextBesideIcon);
    // Text beside the icon follows the layout direction, so right-to-left puts the picture after
    // the caption.
    setLayoutDirection(layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TNavButton::setGlyph(const QImage &image)
{
    // A null image has no corner pixel to sample.
    if (image.isNull()) {
        setIcon(QIcon());
        return;
    }
    QPixmap pm = QPixmap::fromImage(image);
    pm.setMask(pm.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
    setIcon(QIcon(pm));
    setIconSize(pm.size());
}
