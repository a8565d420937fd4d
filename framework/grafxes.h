#pragma once

// Two-colour gradient fills for the framework's painted backgrounds.

#include "libtype.h"

#include <QColor>
#include <QRect>

class QPainter;

// Fills rect with a gradient from beginColor to endColor in the given style;
// each style paints a fixed number of bands whose colours step linearly.
// Changes the painter's brush and, for the elliptic and rectangle styles, its pen.
void FillGradient(QPainter &canvas, const QRect &rect, const QColor &beginColor, const QColor &endColor,
                  TGradientStyle style);

namespace framework {

// A colour written as the platform stores it: red in the low byte, green in
// the second, blue in the third.
QColor colorFromTColor(quint32 value);

} // namespace framework
