#pragma once

// What the framework and the screens need of the program's main form. The main
// form (TfLM0002) implements it; the framework never looks the main form's
// parts up by object name. gMainForm is the main form once it shows, and
// mainForm() gives this interface of it (null before that, and in programs
// without a main form).

#include <QList>
#include <QtPlugin>

class QAction;
class QString;
class QWidget;
class TControlToolBar;

namespace framework {

class MainForm
{
public:
    virtual ~MainForm() = default;

    // The window bar: one button per open screen.
    virtual TControlToolBar *windowBar() const = 0;
    // Shows a created screen as an MDI child and gives it its window-bar button.
    virtual void openScreen(QWidget *screen) = 0;
    // The open screens, the oldest first.
    virtual QList<QWidget *> openScreens() const = 0;
    // Brings an open screen to the front.
    virtual void activateScreen(QWidget *screen) = 0;
    // What gf_ShowStatus shows: the status text, the busy indicator, then a repaint.
    virtual void showStatus(const QString &text, bool busy) = 0;
    // Hides the program list, which screens and the window bar only ever hide.
    virtual void hideProgramList() = 0;
    // The checkable menu item of the start page; null when the main form has none.
    virtual QAction *browserAction() const = 0;

    // Opens the screen of a program id ("LE5401") as the menu opens it: one
    // window per screen (an open one is brought forward), caption
    // "<caption>-[<id>]" (the screen's own with an empty caption). Null, after
    // the message for a program not built yet, when no class "Tf" + id is
    // registered (framework/formclasses.h).
    virtual QWidget *openProgram(const QString &programId, const QString &caption) = 0;
    // Opens the tracking screen on a waybill (framework/trackingscreen.h).
    // Without owner as the quick search does: one window per number, an open
    // one brought forward. With an owner (a list screen): a new window each
    // time, closed with its owner. Null, after the message for a program not
    // built yet, while no tracking screen is registered.
    virtual QWidget *openTracking(const QString &duncde, QWidget *owner) = 0;
    // Adds a waybill number to the day's search history: the quick search's
    // list and the day's history file. A number already listed is not added.
    virtual void wf_AddDuncde(const QString &aDUNCDE) = 0;
};

// The main form's interface, or null.
MainForm *mainForm();

// The program id a screen window was opened under ("LE5401"; "LI5126" + the
// number for a tracking window of the quick search). A screen opened without
// one answers its own screen id.
QString screenHint(const QWidget *screen);
void setScreenHint(QWidget *screen, const QString &hint);

// A screen that is a window of its own rather than a child of the main window
// (the screen marks itself in its constructor). The menu opens such a screen
// anew at every call, centred on the screen; it gets no window-bar button.
void setPlainWindow(QWidget *screen);
bool isPlainWindow(const QWidget *screen);

} // namespace framework

Q_DECLARE_INTERFACE(framework::MainForm, "parvex.framework.MainForm")
