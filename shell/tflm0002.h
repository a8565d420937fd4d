#pragma once

#include "framework/mainform.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

class QMdiArea;
class TControlToolBar;
class TfPasswdForm;

// The main form: the MDI frame window of the program. Screens are its MDI
// children, each with a button on the window bar "fConBar"; it lives for the
// whole run. The framework reaches it through framework::MainForm.
class TfLM0002 : public QMainWindow, public framework::MainForm
{
    Q_OBJECT
    Q_INTERFACES(framework::MainForm)
public:
    explicit TfLM0002(QWidget *parent = nullptr);
    ~TfLM0002() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }
    TControlToolBar *fConBar() const { return m_conBar; }

    // framework::MainForm
    TControlToolBar *windowBar() const override { return m_conBar; }
    void openScreen(QWidget *screen) override;
    QList<QWidget *> openScreens() const override;
    void activateScreen(QWidget *screen) override;
    void showStatus(const QString &text, bool busy) override;
    void hideProgramList() override;
    QAction *browserAction() const override { return nullptr; } // this main form has no start page

    // The 16 x 16 close mark drawn at the right end of every screen button.
    static QPixmap closeMark();

    // Runs the login dialog modally, before the main form shows; false when
    // it refused or was closed, and the program must end.
    bool runLogin(const QStringList &arguments);
    // Locks the idle session: disconnects the database, notes the time in
    // "lastjuptime" and shows the lock screen until the login password is
    // typed again. False when the user ended the program there (the
    // application is then told to quit).
    bool lockSession();

private:
    static QIcon blankIcon();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QMdiArea *m_mdiArea = nullptr;
    TControlToolBar *m_conBar = nullptr;
    TfPasswdForm *m_lockScreen = nullptr; // kept until the program ends
    bool m_shown = false;
};
