#pragma once

// Session values of the running program: process-wide, set by the login and
// the main form, read by every screen. User-interface thread only.

#include <QString>

class QWidget;

inline QString gHomeDir;              // home folder; command-bar pictures live in its "_Res" folder
inline QWidget *gMainForm = nullptr;  // the main form, set when it is shown
inline QWidget *gWindowBar = nullptr; // the main form's window bar
inline bool gSkipKeyMove = false;     // set by a screen that moves the focus itself
