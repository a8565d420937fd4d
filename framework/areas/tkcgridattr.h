#pragma once

#include "framework/libtype.h"
#include "framework/tcolor.h"

class QWidget;

// Declares a grid (TktGrid).
struct TkcGridAttr
{
    QWidget *ParentArea = nullptr; // the data area holding the grid; must be set
    TGridType GridType = gtEntry;
    TEntryType EntryType = etInARec;
    TColor FocusBackColor = clYellow; // kept with the grid's attribute only
    TColor FocusForeColor = clBlack;
    QWidget *LinkWorkR = nullptr; // work area whose edits show the current row

    void Clear() { *this = TkcGridAttr{}; }
};
