#include "tkcgroupbox.h"

#include "framework/grafxes.h"

#include <QPainter>

TkcGroupBox::TkcGroupBox(QWidget *parent)
    : QGroupBox(parent), framework::areas::DataArea(this, framework::areas::AreaKind::GroupBox)
{
}

TkcGroupBox::TkcGroupBox(const QString &title, QWidget *parent) : TkcGroupBox(parent)
{
    setTitle(title);
}

TkcGroupBox::~TkcGroupBox() = default;

QColor TkcGroupBox::Color() const
{
    return palette().color(QPalette::Window);
}

void TkcGroupBox::setColor(const QColor &c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
}

void TkcGroupBox::SetTabFillGradient(bool v)
{
    if (v == FGradientFill)
        return;
    FGradientFill = v;
    update();
}

void TkcGroupBox::SetCurGradientStyle(TGradientStyle v)
{
    if (v == FGradientStyle)
        return;
    FGradientStyle = v;
    update();
}

void TkcGroupBox::SetGradientMicColor(const QColor &v)
{
    if (v == FColor)
        return;
    FColor = v;
    update();
}

void TkcGroupBox::paintEvent(QPaintEvent *event)
{
    if (FGradientFill) {
        QPainter p(this);
        FillGradient(p, rect().adjusted(2, 2, -2, -2), Color(), FColor, FGradientStyle);
    }
    // Frame and title over the gradient.
    QGroupBox::paintEvent(event);
}
