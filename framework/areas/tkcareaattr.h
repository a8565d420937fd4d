#pragma once

#include "framework/libtype.h"

#include <QString>

class QWidget;
class TkcNavigator;

// Declares one data area (TkcPanel, TkcScrollBox, TkcGroupBox). The area keeps
// a copy of what it is given, so the object may be a temporary.
struct TkcAreaAttr
{
    TAreaMode AreaMode = amSA;
    TAreaType AreaType = atWorkROnly;
    QString AreaTitle;     // not used by the areas
    int AreaModeIndex = 0; // the screen's own number for the area
    TkcNavigator *Navigator = nullptr;
    QWidget *MasterArea = nullptr; // the master of a detail area
    QString TableName;

    void Clear() { *this = TkcAreaAttr{}; }
};
