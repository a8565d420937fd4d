#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

class QMdiArea;
class TControlToolBar;
class TfPasswdForm;

// The main form: the MDI frame window of the program. Screens are its MDI
// children, each with a button on the window bar "fConBar"; it lives for the
// whole run.
class TfLM0002 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfLM0002(QWidget *parent = nullptr);
    ~TfLM0002() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }
    TControlToolBar *fConBar() const { return m_conBar; }

    // Shows a created screen as an MDI child and gives it its window-bar button.
    void openScreen(QWidget *screen);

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
