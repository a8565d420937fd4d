#pragma once

#include "framework/areas/tkcgridattr.h"
#include "framework/areas/tkcgridcolattrs.h"
#include "framework/libtype.h"

#include <QString>

#include <functional>

class QWidget;
class TkcNavigator;
class TkcPanel;
class TktGrid;

namespace framework::grid {

class BandedGrid;

// A grid-only data area holding its one grid, declared at once: the area's
// name, mode, bar and table, the grid's name and attribute, and the events a
// screen wants wired the usual way.
struct GridAreaSpec
{
    QString name = QStringLiteral("DG"); // the area's object name
    TAreaMode mode = amDG;
    int modeIndex = 0; // the screen's own number for the area
    TkcNavigator *navigator = nullptr;
    QWidget *master = nullptr; // the master area of a detail grid
    QString table;
    QString gridName = QStringLiteral("grd");
    TkcGridAttr grid = {}; // its ParentArea is the area made here
    // Entering the grid makes mode the bar's current one.
    bool followsEnter = false;
    // The grid's OnEndRowEdit: the row the cursor leaves.
    std::function<void(int DataRow, bool &Cancel)> endRowEdit = {};
};

// Makes the area on parent and its grid over columns, named and wired as spec
// says, into area and grid; false when either refused its declaration.
bool addGridArea(TkcPanel *&area, TktGrid *&grid, QWidget *parent, const GridAreaSpec &spec,
                 const TkcGridColAttrs &columns);
// The same with a banded grid: the screen declares its bands and columns next
// and lays it out with grid->init(area); spec.grid and endRowEdit do not apply.
void addBandedGridArea(TkcPanel *&area, BandedGrid *&grid, QWidget *parent, const GridAreaSpec &spec);

} // namespace framework::grid
