#pragma once

#include <QString>

class QObject;
class TkcCalEdit;
class TkcEdit;
class TkcPopEdit;

// Opens the two-column code search for a code edit: the codes and names of
// query, the row of the edit's current name chosen; on OK the edit gets the
// chosen code and returnControl its name (an empty list empties the name).
// The first search shows at most 1000 rows. database: the area's command-bar
// DataSource (a TRemoteDBDatabase); with any other nothing opens.
void gf_EditPopupDefault(QObject *database, const QString &query, TkcPopEdit *edit, const QString &title,
                         TkcEdit *returnControl);
// Opens the multi-column search: each "*" of query is one returned column,
// written on OK into the controls the edit's DisplayControlList names, in order.
void gf_EditPopupCustom(QObject *database, const QString &query, TkcPopEdit *edit, const QString &title);

namespace framework::popups {

// The calendar for a date edit: opens on the edit's date (today when it holds
// none) and writes the chosen date as YYYYMMDD. True when a date was chosen.
bool popupCalendarForEdit(TkcCalEdit *edit);

// Makes the code and date edits and the grids' popup columns open these
// popups (their button and F1).
// The program's start calls it once, as do tests of screens.
void install();

} // namespace framework::popups
