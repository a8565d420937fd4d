#pragma once

#include <QString>
#include <QtGlobal>

class QObject;
class QWidget;

// Process-wide values of the logged-in session. They are plain globals, read
// and assigned directly on the user-interface thread; nothing is persisted, so
// every start begins with empty texts, zero numbers and null references.

// Who is logged in (filled by the login once the password is accepted).
inline QString gUSERID;
inline QString gUSERNM;
// SHA-256 (lower-case hex) of the password of the accepted login, for the
// lock screen's check; the password itself is kept nowhere.
inline QString gPASSWDHash;
inline QString gUserClass;
inline QString gAgencyEmployee;
inline QString gDPTCDE;
inline QString gDPTNME;
inline QString gSABUNN;
inline QString gKORNME;
inline QString gAgencySABUNN;
inline QString gAgencyKORNME;
inline QString gDAESAB;
inline QString gDAEKORNM;
inline QString gCUSCDE;
inline QString gCUSNME;
inline QString gLVLCDE;
inline int gLevelDepth = 0;
inline QString gTopSABUNN;
inline QString gTopKORNME;
inline QString gToday;
inline QString gLoginOK;
inline QString gSiteCode;

// Server and installation.
inline QString gServerUri;
inline QString gCurServer;
inline QString gCurServer2;
inline QString gHomeDir;
inline QString gBrowserRuntime;
inline QString gFIXIPP;
inline QString gFIXIP2;

// Head-office settings (the J100 row).
inline QString gPIKPST;
inline QString gDUNPST;
inline QString gDAEUSE;
inline QString gPSTUSE;
inline QString gHANUSE;
inline QString gAIRDOO;
inline QString gDEFTAK;
inline QString gCJJUSE;
inline QString gROOUSE;

// Courier settings of the logged-in or the currently processed customer (L005).
inline QString gTAKCDE;
inline QString gFIXBAR;
inline QString gSNJUSE;
inline QString gBANTAK;
inline QString gPSTLOC;
inline QString gDOOAIR;

// Set by the main form when it shows.
inline QWidget *gMainForm = nullptr;
inline QWidget *gWindowBar = nullptr;
inline QString gCustomerSelect;

// True while a screen moves the focus itself: Enter, Up and Down then leave
// the focus where it is.
inline bool gSkipKeyMove = false;

// Declared for the screens that read them; nothing assigns them.
inline QString gSabunnList;
inline QString gCutoffDate;
inline QString gGiigbnList;
inline QString gEncodeOffFlag;
inline quint8 gClosing = 0;
inline QWidget *gStatusBar = nullptr;
inline QWidget *gBusyControl = nullptr;
inline QObject *gMainMenu = nullptr;

// Written for the record; no behaviour depends on them.
inline int gLoginDone = 0;
inline QString gLoginFlagY2;
inline QString gServerEdit;
inline QString gProductWord;
inline int gMainInt = 0;
inline QString gLI5126Scratch;
inline QString gLB5101Scratch;
// 1 while the database is connected for the session, 0 while the idle lock
// or a bulk scan upload holds it disconnected.
inline quint8 gOnline = 0;
