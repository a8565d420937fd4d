/*
 * Paints an optional gradient beneath a standard group box and keeps its face colour in the
 * palette's Window role.
 */
#include "tkcgroupbox.h"

#include <QPainter>

TkcGroupBox::TkcGroupBox(QWidget *parent)
    : QGroupBox(parent), framework::areas::DataArea(this, framework::areas::AreaKind::GroupBox),
      framework::areas::GradientFill(this, Qt::white)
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
    // A child widget does not fill its own background by default, so the new colour would not
    // show.
    setAutoFillBackground(true);
}

void TkcGroupBox::paintEvent(QPaintEvent *event)
{
    if (TabFillGradient()) {
        // The painter must end with this block, because the base class opens its own on the same
        // widget.
        QPainter p(this);
        paintGradient(p, rect().adjusted(2, 2, -2, -2), Color());
    }
    // Frame and title over the gradient.
    QGroupBox::paintEvent(event);
}
