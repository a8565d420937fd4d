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
};

// The main form's interface, or null.
MainForm *mainForm();

} // namespace framework

Q_DECLARE_INTERFACE(framework::MainForm, "parvex.framework.MainForm")
