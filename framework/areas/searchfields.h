#pragma once

#include <QString>

class QWidget;
class TkcCalEdit;
class TkcNavigator;
class TkcPanel;

// Pieces of the inquiries' search areas.
struct DateRange
{
    TkcCalEdit *from = nullptr; // FRMDAT_SA
    TkcCalEdit *to = nullptr;   // TOODAT_SA
    QWidget *cell = nullptr;
};

// The from and to date edits under one caption in the next cell of area;
// leading (a date-basis choice) goes before them when given.
DateRange addDateRange(TkcPanel *area, const QString &caption, QWidget *leading = nullptr);
// The search area "SA" over table with its fields in columns per row; the
// command bar follows it when it is entered.
TkcPanel *newSearchArea(QWidget *parent, TkcNavigator *navigator, const QString &table, int fieldColumns);
// The search area "SA" of an entry screen over table: read-only work fields,
// area number 1, fieldColumns a row.
TkcPanel *newEntrySearchArea(QWidget *parent, TkcNavigator *navigator, const QString &table,
                             int fieldColumns);
// The start of a date search: area emptied, both dates on today, the focus
// on the from-date.
void startDateSearch(TkcPanel *area, TkcCalEdit *from, TkcCalEdit *to);
// The caption label of a field of area; null when it has none.
QWidget *captionOf(TkcPanel *area, QWidget *field);
