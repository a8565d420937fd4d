#pragma once

#include <QString>
#include <QVariantList>

class QObject;
class TktGrid;

// Opens the two-column code search for the grid's current cell (its code
// column, the name column after it): the row of the cell's name chosen, no row
// limit. True on OK with code and name of the chosen row (an empty list
// empties the name and leaves the code); false on cancel, for a database that
// cannot be asked, and after the message "Popup시 에러입니다." when the
// search window cannot be laid out.
bool gf_GridPopupDefault(QObject *database, const QString &query, TktGrid *grid, const QString &title,
                         QString &name, QString &code);
// Opens the multi-column search for the grid's current cell: on OK values[k]
// holds the k-th returned column of the chosen row and fieldNames[k] the field
// of the grid column it belongs to, from the current one on.
bool gf_GridPopupCustom(QObject *database, const QString &query, TktGrid *grid, const QString &title,
                        QVariantList &values, QVariantList &fieldNames);

namespace framework::popups {

// The calendar for the grid's current cell, preset from its "YYYYMMDD" or
// "YYYY-MM-DD" text (today for any other); true with the chosen date in text,
// written as the cell had it.
bool popupCalendarForCell(TktGrid *grid, QString &text);

} // namespace framework::popups
