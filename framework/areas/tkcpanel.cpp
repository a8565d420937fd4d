/*
 * Paints the frame, then a gradient inside it, then an optional one-line caption. m_bevelWidth
 * sets both the frame's line width and the inset of the inner area, so the two change together;
 * the face colour is kept in the palette's Window role.
 */
#include "tkcpanel.h"

#include <QPainter>

TkcPanel::TkcPanel(QWidget *parent)
    : QFrame(parent), framework::areas::DataArea(this, framework::areas::AreaKind::Panel),
      framework::areas::GradientFill(this, Qt::black)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(m_bevelWidth);
    setAutoFillBackground(true);
}

TkcPanel::~TkcPanel() = default;

void TkcPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TkcPanel::setAlignment(Qt::Alignment a)
{
    m_alignment = a;
    update();
}

void TkcPanel::setBevelWidth(int w)
{
    m_bevelWidth = w;
    setLineWidth(w);
    update();
}

QColor TkcPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TkcPanel::setColor(const QColor &c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void TkcPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    // Two bevel widths on each side: with a bevel of 1, a 100 x 40 panel has an inner area of 96 x
    // 36.
    const int inset = 2 * m_bevelWidth;
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    paintGradient(p, inner, Color());
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inner, int(m_alignment | Qt::AlignVCenter) | Qt::TextSingleLine, m_caption);
    }
}
