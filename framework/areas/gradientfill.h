#pragma once

#include "framework/libtype.h"

#include <QColor>

class QPainter;
class QRect;
class QWidget;

namespace framework::areas {

// The optional two-colour fill of the caption labels and areas: on/off, the
// style and the end colour; each setter repaints its widget when the value changes.
class GradientFill
{
public:
    bool TabFillGradient() const { return FGradientFill; }
    void SetTabFillGradient(bool v);
    TGradientStyle CurGradientStyle() const { return FGradientStyle; }
    void SetCurGradientStyle(TGradientStyle v);
    QColor GradientMicColor() const { return FColor; }
    void SetGradientMicColor(const QColor &v);

protected:
    GradientFill(QWidget *owner, const QColor &endColor) : m_owner(owner), FColor(endColor) {}
    // Fills rect from begin to the end colour when the fill is on.
    void paintGradient(QPainter &p, const QRect &rect, const QColor &begin) const;

private:
    QWidget *m_owner;
    bool FGradientFill = false;
    TGradientStyle FGradientStyle = gsHorizontal;
    QColor FColor;
};

} // namespace framework::areas
