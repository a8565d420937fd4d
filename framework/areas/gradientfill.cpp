/*
 * Holds a widget's gradient settings and draws them on request. The setters merely schedule a
 * repaint with update(); the fill appears when painting code calls paintGradient, which takes the
 * start colour each time because only the end colour is stored.
 */
#include "gradientfill.h"

#include "framework/grafxes.h"

#include <QWidget>

namespace framework::areas {

void GradientFill::SetTabFillGradient(bool v)
{
    if (v == FGradientFill)
        return;
    FGradientFill = v;
    m_owner->update();
}

void GradientFill::SetCurGradientStyle(TGradientStyle v)
{
    if (v == FGradientStyle)
        return;
    FGradientStyle = v;
    m_owner->update();
}

void GradientFill::SetGradientMicColor(const QColor &v)
{
    if (v == FColor)
        return;
    FColor = v;
    m_owner->update();
}

void GradientFill::paintGradient(QPainter &p, const QRect &rect, const QColor &begin) const
{
    if (FGradientFill)
        FillGradient(p, rect, begin, FColor, FGradientStyle);
}

} // namespace framework::areas
