/*
 * Paints gradients as a run of plain bands: FillGradient works out the geometry for the style,
 * stepColor the colour of each band, and fill draws the rectangular ones. Later bands cover
 * earlier ones in the elliptic, rectangle and centre styles, so there the loops must run from the
 * begin colour to the end colour.
 */
#include "grafxes.h"

#include <QPainter>

namespace {

int scaledStep(int i, int d, int n)
{
    // The 64-bit product cannot overflow. For example i = 128, d = -101, n = 256 gives -50, not
    // -51.
    return int(qint64(i) * d / n); // truncates toward zero, also for negative d
}

QColor stepColor(const QColor &b, const QColor &e, int i, int n)
{
    auto comp = [&](int from, int to) { return quint8(from + scaledStep(i, to - from, n)); };
    return QColor(comp(b.red(), e.red()), comp(b.green(), e.green()), comp(b.blue(), e.blue()));
}

void fill(QPainter &p, int x1, int y1, int x2, int y2, const QColor &c)
{
    // A side shorter than 256 pixels leaves many bands with no width or height; they are skipped
    // here.
    if (x2 <= x1 || y2 <= y1)
        return;
    p.setBrush(c);
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), c);
}

// Only the style goes back to solid; the caller's pen colour and width stay.
void setSolid(QPainter &p, QPen pen)
{
    pen.setStyle(Qt::SolidLine);
    p.setPen(pen);
}

} // namespace

QColor framework::colorFromTColor(quint32 value)
{
    // The top byte is ignored: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void FillGradient(QPainter &canvas, const QRect &rect, const QColor &beginColor, const QColor &endColor,
                  TGradientStyle style)
{
    const int left = rect.left();
    const int top = rect.top();
    // One past the last pixel, unlike QRect::right() and bottom(), so that neighbouring bands
    // share an edge without gap or overlap.
    const int right = left + rect.width();
    const int bottom = top + rect.height();
    const int w = rect.width();
    const int h = rect.height();

    switch (style) {
    case gsHorizontal:
        // Each band ends where the next begins. Positions divide by 256 and colours by 255, so
        // band 255 ends at the right edge in exactly the end colour.
        for (int i = 0; i < 256; ++i)
            fill(canvas, left + scaledStep(i, w, 256), top, left + scaledStep(i + 1, w, 256), bottom,
                 stepColor(beginColor, endColor, i, 255));
        break;
    case gsVertical:
        for (int i = 0; i < 256; ++i)
            fill(canvas, left, top + scaledStep(i, h, 256), right, top + scaledStep(i + 1, h, 256),
                 stepColor(beginColor, endColor, i, 255));
        break;
    case gsElliptic: {
        const QPen pen = canvas.pen();
        canvas.save();
        // The outer ellipses reach beyond the rectangle by a third of its size on each side, so
        // the clip must hold them in; restore() brings back the caller's clip.
        canvas.setClipRect(rect, Qt::ReplaceClip);
        canvas.setPen(Qt::NoPen);
        const int a = w / 3;
        const int b = h / 3;
        const int ew = w + 2 * a;
        const int eh = h + 2 * b;
        // The ellipses are placed from the canvas origin, not from the rectangle.
        for (int i = 0; i <= 50; ++i) {
            // With w = 300, a is 100 and ew is 500: the ellipse spans -100 to 399 at i = 0, 25 to
            // 274 at i = 25, and has no width left at i = 50.
            const int l = i * ew / 100;
            const int m = i * eh / 100;
            canvas.setBrush(stepColor(beginColor, endColor, i, 50));
            canvas.drawEllipse(QRect(QPoint(l - a, m - b), QPoint(w + a - l - 1, h + b - m - 1)));
        }
        canvas.restore();
        setSolid(canvas, pen);
        break;
    }
    case gsRectangle: {
        const QPen pen = canvas.pen();
        canvas.setPen(Qt::NoPen);
        double x1 = 0, y1 = 0, x2 = w + 2, y2 = h + 2;
        // Fractions are kept because a small area shrinks by less than a pixel a pass: w = 51
        // gives 0.1. The far edges start two pixels outside and are capped at right and bottom.
        const double sx = w / 2.0 / 255.0;
        const double sy = h / 2.0 / 255.0;
        for (int i = 0; i < 256; ++i) {
            x1 += sx;
            x2 -= sx;
            y1 += sy;
            y2 -= sy;
            fill(canvas, left + int(x1), top + int(y1), qMin(left + int(x2), right),
                 qMin(top + int(y2), bottom), stepColor(beginColor, endColor, i, 255));
        }
        setSolid(canvas, pen);
        break;
    }
    case gsVertCenter: {
        const int e = h / 2;
        // Also keeps stepColor from dividing by zero below.
        if (e == 0) {
            // Too low for two bands: show the begin colour.
            fill(canvas, left, top, right, bottom, beginColor);
            break;
        }
        // The two bands meet in the middle: h = 5 gives e = 2 and paints rows 0 and 4, 1 and 3,
        // then row 2 twice. With h = 4 the last pass repaints rows 2 and 1 in the end colour.
        for (int i = 0; i <= e; ++i) {
            const QColor c = stepColor(beginColor, endColor, i, e);
            fill(canvas, left, top + i, right, top + i + 1, c);
            fill(canvas, left, top + h - 1 - i, right, top + h - i, c);
        }
        break;
    }
    case gsHorizCenter: {
        const int e = w / 2;
        if (e == 0) {
            fill(canvas, left, top, right, bottom, beginColor);
            break;
        }
        for (int i = 0; i <= e; ++i) {
            const QColor c = stepColor(beginColor, endColor, i, e);
            fill(canvas, left + i, top, left + i + 1, bottom, c);
            fill(canvas, left + w - 1 - i, top, left + w - i, bottom, c);
        }
        break;
    }
    }
}
