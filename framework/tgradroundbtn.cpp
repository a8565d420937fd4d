/*
 * Paints the whole button itself: a gradient face row by row, then the outline, edge lines,
 * caption and picture. The setters and mouse events only store state and ask for a repaint, and
 * paintEvent() works out the look from that state each time.
 */
#include "tgradroundbtn.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QPainter>

TGradRoundBtn::TGradRoundBtn(QWidget *parent) : QAbstractButton(parent)
{
    resize(50, 25);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TGradRoundBtn::setBeginColor(const QColor &c)
{
    FBeginColor = c;
    update();
}

void TGradRoundBtn::setEndColor(const QColor &c)
{
    FEndColor = c;
    update();
}

void TGradRoundBtn::setMouseInBeginColor(const QColor &c)
{
    FMouseInBeginColor = c;
    update();
}

void TGradRoundBtn::setMouseInEndColor(const QColor &c)
{
    FMouseInEndColor = c;
    update();
}

void TGradRoundBtn::setHighLightLineColor(const QColor &c)
{
    FHighLightLineColor = c;
    update();
}

void TGradRoundBtn::setShadowLineColor(const QColor &c)
{
    FShadowLineColor = c;
    update();
}

void TGradRoundBtn::setRoundDegree(int degree)
{
    // A degree outside 0 to 10 is ignored and the old one stays.
    if (degree < 0 || degree > 10)
        return;
    FRoundDegree = degree;
    update();
}

void TGradRoundBtn::setTextOffSetX(int offset)
{
    FTextOffSetX = offset;
    update();
}

void TGradRoundBtn::setBitmap(const QImage &image)
{
    FBitmap = image;
    // Cleared first, so that a null image removes the old picture. The mask is made here once
    // rather than at every paint.
    m_bitmapPixmap = QPixmap();
    if (!image.isNull()) {
        m_bitmapPixmap = QPixmap::fromImage(image);
        m_bitmapPixmap.setMask(m_bitmapPixmap.createMaskFromColor(image.pixelColor(0, 0), Qt::MaskInColor));
    }
    update();
}

void TGradRoundBtn::enterEvent(QEnterEvent *event)
{
    FMouseIn = true;
    emit OnMouseEnter();
    update();
    QAbstractButton::enterEvent(event);
}

void TGradRoundBtn::leaveEvent(QEvent *event)
{
    FMouseIn = false;
    emit OnMouseLeave();
    update();
    QAbstractButton::leaveEvent(event);
}

void TGradRoundBtn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void TGradRoundBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const int r = FRoundDegree;

    QColor from = FBeginColor;
    QColor to = FEndColor;
    // Pressed wins over hover: both ends get the begin colour, which makes the face flat.
    if (isDown()) {
        to = FBeginColor;
    } else if (FMouseIn) {
        from = FMouseInBeginColor;
        to = FMouseInEndColor;
    }
    // Dividing by h means the last row stops just short of the end colour: from 255 to 197 over 25
    // rows, row 24 gets 199.
    auto comp = [h](int b, int e, int y) { return int(qRound(b + double(y) * (e - b) / h)); };
    for (int y = 0; y < h; ++y) {
        int x1 = 0;
        int x2 = w;
        // Cuts the corners. With r 3, width 50 and height 25, row 0 runs from x 3 up to 47, row 1
        // from 2 to 48 and row 2 from 1 to 49; at the bottom, row 23 loses 1 pixel at each end and
        // row 24 loses 2.
        if (y < r) {
            x1 = r - y;
            x2 = w + y - r;
        } else if (y > h - r) {
            x1 = r + y - h;
            x2 = w + h - r - y;
        }
        // On a very narrow button the two cuts meet and nothing is left of the row.
        if (x2 <= x1)
            continue;
        const QColor c(comp(from.red(), to.red(), y), comp(from.green(), to.green(), y),
                       comp(from.blue(), to.blue(), y));
        p.fillRect(QRect(x1, y, x2 - x1, 1), c);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // One less in each direction, because the pen draws the right and bottom lines just outside
    // the rectangle's size.
    p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), r, r);

    if (!isDown()) {
        p.setPen(FHighLightLineColor);
        p.drawLine(r, 1, w - r - 1, 1);
        p.drawLine(1, r, 1, h - r - 1);
        p.drawLine(1, r, r, 1);
        p.setPen(FShadowLineColor);
        p.drawLine(w - 2, r, w - 2, h - r - 1);
        p.drawLine(r, h - 2, w - r - 1, h - 2);
        p.drawLine(w - r - 1, h - 1, w - 2, h - r);
    }

    p.setPen(isEnabled() ? QColor(Qt::black) : FEndColor);
    const QFontMetrics fm(font());
    const QString caption = text();
    // The mnemonic mark is not drawn as a character, so it is left out of the width.
    const int tw = fm.horizontalAdvance(QString(caption).remove(u'&'));
    const int th = fm.height();
    // A caption 30 wide on a button of 50 starts at x 10; one that does not fit starts at 2.
    const int tx = (tw < w ? (w - tw) / 2 : 2) + FTextOffSetX;
    const int ty = th < h ? (h - th) / 2 : 2;
    p.drawText(QRect(tx, ty, qMax(tw, w - tx), th), Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop,
               caption);

    if (!m_bitmapPixmap.isNull())
        p.drawPixmap(4, (h - m_bitmapPixmap.height()) / 2, m_bitmapPixmap);
}
