#pragma once

#include <QtGlobal>

// A colour as the platform stores it: red in the low byte, then green, then
// blue (colorFromTColor() in grafxes.h turns it into a QColor). Values with the
// top bit set, and clNone, are symbolic.
using TColor = quint32;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clBlack = 0x00000000;
