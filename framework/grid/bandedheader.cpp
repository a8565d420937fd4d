/*
 * Draws a horizontal header in two levels from a caption list and a column-to-band table. Painting
 * runs in two passes: the base class paints the sections, with paintSection pushing captioned
 * columns into the lower level, and paintEvent then draws the band captions over the strip left
 * above them. Painting and the rectangle methods take the split from levelHeight, so the two
 * levels meet without a gap.
 */
#include "bandedheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace framework::grid {

BandedHeader::BandedHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setHighlightSections(false);
    setSectionsMovable(false);
    // A band's caption is centred over all its columns: one column resized moves it.
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

void BandedHeader::setBands(const QStringList &captions, const std::vector<int> &bandOfColumn)
{
    m_captions = captions;
    m_bandOf = bandOfColumn;
    // The size hint depends on the font and not on the bands; the repaint below is what makes new
    // bands show.
    updateGeometry();
    viewport()->update();
}

int BandedHeader::bandOf(int column) const
{
    // A column beyond the table counts as unbanded, so the table may be shorter than the column
    // count or still empty.
    return column >= 0 && column < int(m_bandOf.size()) ? m_bandOf[size_t(column)] : -1;
}

bool BandedHeader::hasCaption(int band) const
{
    return band >= 0 && band < m_captions.size() && !m_captions[band].isEmpty();
}

int BandedHeader::levelHeight() const
{
    return qMax(22, fontMetrics().height() + 8);
}

QSize BandedHeader::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), 2 * levelHeight()};
}

QRect BandedHeader::bandRect(int band) const
{
    if (!hasCaption(band))
        return {};
    int left = 0;
    int right = -1;
    bool any = false;
    for (int c = 0; c < count(); ++c) {
        if (bandOf(c) != band || isSectionHidden(c) || sectionSize(c) <= 0)
            continue;
        const int x = sectionViewportPosition(c);
        // The smallest left and largest right edge are kept: columns at 100 (50 wide) and 150 (80
        // wide) give a band from 100 to 230. Columns that are not adjacent still give one
        // rectangle, which then spans what lies between them.
        left = any ? qMin(left, x) : x;
        right = any ? qMax(right, x + sectionSize(c)) : x + sectionSize(c);
        any = true;
    }
    if (!any)
        return {};
    return {left, 0, right - left, qMin(levelHeight(), height())};
}

QRect BandedHeader::captionRect(int column) const
{
    if (column < 0 || column >= count() || isSectionHidden(column))
        return {};
    const int top = hasCaption(bandOf(column)) ? qMin(levelHeight(), height()) : 0;
    return {sectionViewportPosition(column), top, sectionSize(column), height() - top};
}

void BandedHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!hasCaption(bandOf(logicalIndex))) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QRect lower = rect;
    // Moving the top keeps the bottom edge, so a section 48 high with a level of 24 leaves 24 for
    // the column caption.
    lower.setTop(rect.top() + qMin(levelHeight(), rect.height()));
    QHeaderView::paintSection(painter, lower, logicalIndex);
}

void BandedHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    // Created only after the base class has finished, since two painters must not be active on the
    // viewport at once.
    QPainter painter(viewport());
    for (int band = 0; band < bandCount(); ++band) {
        const QRect r = bandRect(band);
        if (r.isEmpty() || !r.intersects(viewport()->rect()))
            continue;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = r;
        opt.text = m_captions[band];
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::Middle;
        opt.orientation = Qt::Horizontal;
        opt.state |= QStyle::State_Raised;
        if (isEnabled())
            opt.state |= QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
    }
}

} // namespace framework::grid
