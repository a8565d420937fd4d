/*
 * Draws the caption box without calling QLabel's own painting: fill and gradient first, then the
 * border, then the text in what the border leaves. The setters only store a changed value and
 * request a repaint. sizeHint() has to agree with the insets used in paintEvent(), or captions get
 * cut.
 */
#include "tkclabel.h"

#include <QPainter>

namespace {

// The border, outer frame first, as (top-left, bottom-right) colour roles.
struct Frame
{
    QColor topLeft, bottomRight;
};

// Draws a frame one pixel wide and shrinks r by a pixel on each side, so successive calls nest.
// The second colour is drawn last and therefore takes the bottom-left and top-right corners.
void paintFrame(QPainter &p, QRect &r, const Frame &f)
{
    p.setPen(f.topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(f.bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
}

} // namespace

TkcLabel::TkcLabel(QWidget *parent) : QLabel(parent), framework::areas::GradientFill(this, Qt::white)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    resize(80, 21);
}

TkcLabel::TkcLabel(const QString &caption, QWidget *parent) : TkcLabel(parent)
{
    setText(caption);
}

void TkcLabel::SetVerticalAlign(TVerticalAlign v)
{
    if (v == FVerticalAlign)
        return;
    FVerticalAlign = v;
    update();
}

void TkcLabel::SetBorderStyle(TLabelBorderStyle v)
{
    if (v == FBorderStyle)
        return;
    FBorderStyle = v;
    update();
}

void TkcLabel::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void TkcLabel::setTransparent(bool v)
{
    if (v == m_transparent)
        return;
    m_transparent = v;
    update();
}

void TkcLabel::setShowAccelChar(bool v)
{
    if (v == m_showAccelChar)
        return;
    m_showAccelChar = v;
    update();
}

QSize TkcLabel::sizeHint() const
{
    // Three pixels of border each side, and some air around the caption.
    const QFontMetrics fm(font());
    QString shown = text();
    if (m_showAccelChar)
        shown.remove(u'&');
    // A caption 100 pixels wide gives 118, while one of 50 gives 68 and is raised to 80.
    return QSize(qMax(80, fm.horizontalAdvance(shown) + 6 + 12), qMax(21, fm.height() + 8));
}

QSize TkcLabel::minimumSizeHint() const
{
    return sizeHint();
}

void TkcLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (!m_transparent) {
        p.fillRect(r, m_color);
        paintGradient(p, r.adjusted(2, 2, -2, -2), m_color);
    }
    p.setBrush(Qt::NoBrush);
    const QPalette &pal = palette();
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor highlight = pal.color(QPalette::Light);
    const QColor face = pal.color(QPalette::Button);
    QRect inner = r.adjusted(0, 0, -1, -1); // drawLine covers both end points
    // Whichever style is chosen, two pixels go on each side, as frames, padding or both, so the
    // caption does not move when the style changes.
    switch (FBorderStyle) {
    case bsNone:
        inner.adjust(2, 2, -2, -2);
        break;
    case bsLight:
        paintFrame(p, inner, {shadow, highlight});
        inner.adjust(1, 1, -1, -1);
        break;
    case bsMedium:
        paintFrame(p, inner, {Qt::black, highlight});
        inner.adjust(1, 1, -1, -1);
        break;
    case bsHeavy:
        paintFrame(p, inner, {shadow, highlight});
        paintFrame(p, inner, {Qt::black, face});
        break;
    case bsFrame:
        paintFrame(p, inner, {shadow, highlight});
        paintFrame(p, inner, {highlight, shadow});
        break;
    case bsRaisedFrame:
        paintFrame(p, inner, {highlight, shadow});
        paintFrame(p, inner, {shadow, highlight});
        break;
    }
    // An 80 x 21 label ends with x from 3 to 76 and y from 3 to 17, six pixels less each way,
    // which is the 6 in sizeHint().
    inner.adjust(1, 1, 0, 0); // one more pixel; the right and bottom edge were already inside

    int flags = Qt::TextExpandTabs | int(alignment() & Qt::AlignHorizontal_Mask);
    // Word wrap works only with vaTop; the other two force a single line.
    switch (FVerticalAlign) {
    case vaTop:
        flags |= Qt::AlignTop | (wordWrap() ? Qt::TextWordWrap : 0);
        break;
    case vaCenter:
        flags |= Qt::AlignVCenter | Qt::TextSingleLine;
        break;
    case vaBottom:
        flags |= Qt::AlignBottom | Qt::TextSingleLine;
        break;
    }
    // Without this flag an ampersand is printed as it stands, which is why sizeHint() strips it
    // only when the flag is set.
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic;
    // The constructor sets WindowText to white in all colour groups, so that role would leave a
    // disabled caption white.
    p.setPen(isEnabled() ? pal.color(QPalette::WindowText) : pal.color(QPalette::Disabled, QPalette::Text));
    p.setFont(font());
    p.drawText(inner, flags, text());
}
