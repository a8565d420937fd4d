/*
 * Widens a list column until the longest line of its title fits, leaving the width alone without a
 * header, a title or a positive width.
 */
#include "columnwidth.h"

#include <QHeaderView>
#include <QStringList>
#include <QStyle>

namespace framework {

int titledColumnWidth(const QHeaderView *header, const QString &title, int width)
{
    if (!header || width <= 0 || title.trimmed().isEmpty())
        return width;
    const QFontMetrics fm(header->font());
    int widest = 0;
    for (const QString &line : title.split(u'\n'))
        widest = qMax(widest, fm.horizontalAdvance(line));
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return qMax(width, widest + margins);
}

} // namespace framework
