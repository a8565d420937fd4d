#pragma once

// Session values used by the general routines and the data module's counters
// and routing codes, until the full set of session values lands.

#include <QString>

class QWidget;
class QStatusBar;

// Head-office settings (J100).
inline QString gPIKPST;
inline QString gDEFTAK;
inline QString gPSTUSE;
inline QString gHANUSE;
inline QString gDAEUSE;
inline QString gCJJUSE;

// Customer courier settings (L005).
inline QString gTAKCDE;
inline QString gFIXBAR;
inline QString gPSTLOC;

inline QString gLoginOK;

// Objects handed to the component library; never set by the program.
inline QStatusBar *gStatusBar = nullptr;
inline QWidget *gBusyControl = nullptr;
inline QWidget *gMainForm = nullptr;
