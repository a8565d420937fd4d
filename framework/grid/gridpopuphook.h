#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class QObject;
class TktGrid;

// The popups a grid cell opens (F1 or its button): the code searches and the
// calendar live beside the grid (they show grids themselves), so they install
// their openers here. Without them nothing opens.
struct GridPopupOpeners
{
    // The two-column code search: code holds the current cell on entry; true on
    // OK with the chosen code and name (an empty list empties the name).
    std::function<bool(QObject *database, const QString &query, TktGrid *grid, const QString &title,
                       QString &name, QString &code)>
        defaultPopup;
    // The multi-column search: values and fieldNames (ten entries each) receive
    // the chosen row's returned columns and the field names they belong to.
    std::function<bool(QObject *database, const QString &query, TktGrid *grid, const QString &title,
                       QVariantList &values, QVariantList &fieldNames)>
        customPopup;
    // The calendar for the current cell: true with the chosen date in text.
    std::function<bool(TktGrid *grid, QString &text)> calendar;
};

// Installs the openers for the whole process; returns the ones they replace.
GridPopupOpeners setGridPopupOpeners(GridPopupOpeners openers);
const GridPopupOpeners &gridPopupOpeners();
