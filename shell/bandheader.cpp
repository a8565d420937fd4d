/*
 * Draws a horizontal header in two storeys once a column has a band caption, and as a plain
 * QHeaderView otherwise. setBand fills m_bands, indexed by logical section; sizeHint doubles the
 * height from it, and paintSection puts the column's own caption in the lower half and its slice
 * of the band in the upper.
 */
#include "bandheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace shell {

BandHeader::BandHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void BandHeader::setBand(int section, const QString &band)
{
    if (section < 0)
        return;
    // Sections skipped so far get empty captions: setBand(3, ...) on an empty list leaves four
    // entries.
    while (m_bands.size() <= section)
        m_bands.append(QString());
    m_bands[section] = band;
    // The first band changes the height, so the layout has to ask for sizeHint again before the
    // repaint matters.
    updateGeometry();
    viewport()->update();
}

bool BandHeader::hasBands() const
{
    return std::any_of(m_bands.cbegin(), m_bands.cend(), [](const QString &b) { return !b.isEmpty(); });
}

QSize BandHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (hasBands())
        size.setHeight(size.height() * 2);
    return size;
}

void BandHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QString b = band(logicalIndex);
    if (!hasBands()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int half = rect.height() / 2;
    const QRect top(rect.left(), rect.top(), rect.width(), half);
    const QRect bottom(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    QHeaderView::paintSection(painter, bottom, logicalIndex);

    // The band's face over all of its columns, drawn piecewise within this one.
    int first = logicalIndex;
    // Widens to the neighbours, by logical index, with the same caption. With bands "", A, A, A,
    // B, section 2 gets first 1 and last 3. A column without a band stays alone.
    int last = logicalIndex;
    while (first > 0 && !b.isEmpty() && band(first - 1) == b)
        --first;
    while (last + 1 < count() && !b.isEmpty() && band(last + 1) == b)
        ++last;
    const int left = sectionViewportPosition(first);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = QRect(left, top.top(), right - left, half);
    opt.text = b;
    opt.textAlignment = Qt::AlignCenter;
    opt.section = logicalIndex;
    painter->save();
    // The caption is centred over the full band, and the clip lets only this column's part
    // through, so the slices join into one text.
    painter->setClipRect(top);
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
}

} // namespace shell
