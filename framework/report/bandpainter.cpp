#include "bandpainter.h"

#include "code128.h"
#include "framework/fonts.h"
#include "framework/logging.h"

#include <QPainter>
#include <QPen>

namespace framework::report {

BandPainter::BandPainter(QPainter &painter, double dotsPerMm, double unit, double top, QSizeF size)
    : m_painter(painter), m_dotsPerMm(dotsPerMm), m_dotsPerUnit(dotsPerMm * unit), m_top(top), m_size(size),
      m_font(fonts::report())
{
}

QPointF BandPainter::toDevice(const QPointF &point) const
{
    return QPointF(point.x() * m_dotsPerUnit, (m_top + point.y()) * m_dotsPerUnit);
}

QRectF BandPainter::toDevice(const QRectF &rect) const
{
    return QRectF(toDevice(rect.topLeft()), rect.size() * m_dotsPerUnit);
}

void BandPainter::text(const QRectF &rect, const QString &text, int flags)
{
    if (text.isEmpty())
        return;
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(toDevice(rect), flags, text);
}

void BandPainter::line(const QPointF &from, const QPointF &to, double penMm)
{
    QPen pen(Qt::black, penDots(penMm));
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(toDevice(from), toDevice(to));
}

void BandPainter::box(const QRectF &rect, double penMm)
{
    QPen pen(Qt::black, penDots(penMm));
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(toDevice(rect));
}

void BandPainter::fill(const QRectF &rect, const QColor &color)
{
    m_painter.fillRect(toDevice(rect), color);
}

bool BandPainter::barcode128(const QRectF &rect, const QString &data, double moduleWidth)
{
    QString error;
    const std::optional<Code128> code = encodeCode128(data, &error);
    if (!code) {
        qCWarning(lcFramework).noquote() << "barcode not drawn:" << error;
        return false;
    }
    if (code->modules * moduleWidth > rect.width())
        moduleWidth = rect.width() / code->modules;
    for (const auto &[start, width] : code->bars)
        fill(QRectF(rect.left() + start * moduleWidth, rect.top(), width * moduleWidth, rect.height()),
             Qt::black);
    return true;
}

} // namespace framework::report
