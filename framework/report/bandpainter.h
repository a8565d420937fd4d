#pragma once

// Draws one band of a report page. Positions and sizes are in the report's
// layout units from the band's top left corner (the left margin); font sizes
// are points and pen widths millimetres, so they hold on paper whatever the
// unit is.

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <Qt>

class QPainter;

namespace framework::report {

class BandPainter
{
public:
    // Hair lines of a printed form.
    static constexpr double kThinPen = 0.2;

    BandPainter(QPainter &painter, double dotsPerMm, double unit, double top, QSizeF size);

    QSizeF size() const { return m_size; }
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }

    // Text in the report font (framework::fonts::report) until another is set.
    void setFont(const QFont &font) { m_font = font; }
    const QFont &font() const { return m_font; }

    // One line of text in rect, cut at its edges; flags as QPainter::drawText.
    void text(const QRectF &rect, const QString &text, int flags = Qt::AlignLeft | Qt::AlignVCenter);
    void line(const QPointF &from, const QPointF &to, double penMm = kThinPen);
    void box(const QRectF &rect, double penMm = kThinPen);
    void fill(const QRectF &rect, const QColor &color);
    // Code 128 bars of data, modules of moduleWidth units from rect's left
    // edge, as tall as rect; narrower modules when the bars would not fit.
    // False, with nothing drawn, for data that Code 128 cannot carry.
    bool barcode128(const QRectF &rect, const QString &data, double moduleWidth);

    // For anything else: the painter in device dots, and the map there.
    QPainter &painter() { return m_painter; }
    QRectF toDevice(const QRectF &rect) const;
    QPointF toDevice(const QPointF &point) const;

private:
    double penDots(double penMm) const { return penMm * m_dotsPerMm; }

    QPainter &m_painter;
    double m_dotsPerMm;
    double m_dotsPerUnit;
    double m_top;
    QSizeF m_size;
    QFont m_font;
};

} // namespace framework::report
