#pragma once

#include "framework/areas/dataarea.h"

#include <QString>

#include <functional>

class TkcPanel;
class TktGrid;
class QWidget;

// What the return warehousing screen, its return list and the freight
// correction share: search fields and the grid's row handling.
namespace waybills::screens {

// A code edit of a search area with its name edit: nothing written, typing
// changes no state.
struct SearchCode
{
    QString field;
    QString title;
    int length = 1;
    QString query;
    QString joinTable;
    QString joinField;
    QString group; // the J104 group of a common-code popup
    QString nameField;
};
framework::areas::CodeField addSearchCode(TkcPanel *area, const SearchCode &code);
// The sales agency (L101 of department '701') under "대리점명".
framework::areas::CodeField addSalesAgency(TkcPanel *area);
// The customers the user may see, under "거래처".
framework::areas::CodeField addCustomer(TkcPanel *area);

// A grid cell as text: numbers loaded as doubles give their whole digits.
QString cellText(const TktGrid *grid, const QString &field, int DataRow);
// The same of the row as it was when its edit began.
QString cellTextBefore(const TktGrid *grid, const QString &field);

// Leaving the grid for another control of the screen runs save on the row
// being edited; a message or a popup taking the focus does not.
void saveRowOnLeaving(QWidget *screen, TktGrid *grid, std::function<void(int DataRow, bool &Cancel)> save);

} // namespace waybills::screens
