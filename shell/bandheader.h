#pragma once

#include <QHeaderView>
#include <QStringList>

namespace shell {

// A column header with bands: neighbouring columns of one band share a
// caption drawn across them above their own captions.
class BandHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit BandHeader(QWidget *parent = nullptr);

    void setBand(int section, const QString &band);
    QString band(int section) const
    {
        return section >= 0 && section < m_bands.size() ? m_bands.at(section) : QString();
    }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    bool hasBands() const;

    QStringList m_bands;
};

} // namespace shell
