#pragma once

#include <QHeaderView>
#include <QStringList>

#include <vector>

namespace framework::grid {

// A column header of two levels: band captions on top, each spanning the shown
// columns of its band, and the column captions below them. A column of a band
// without caption takes both levels. The bands follow the sections as they are
// resized, hidden and scrolled, since they are drawn from the sections'
// positions on every paint.
class BandedHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit BandedHeader(QWidget *parent = nullptr);

    // Band captions by band index, and the band of every column (-1: none).
    void setBands(const QStringList &captions, const std::vector<int> &bandOfColumn);
    int bandCount() const { return int(m_captions.size()); }
    QString bandCaption(int band) const { return m_captions.value(band); }
    int bandOf(int column) const;
    // Where a band's caption is drawn, in viewport coordinates: over its shown
    // columns; empty when none of them is shown or the band has no caption.
    QRect bandRect(int band) const;
    // Where a column's caption is drawn, in viewport coordinates.
    QRect captionRect(int column) const;
    int levelHeight() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    bool hasCaption(int band) const;

    QStringList m_captions;
    std::vector<int> m_bandOf;
};

} // namespace framework::grid
