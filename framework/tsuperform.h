#pragma once

#include "libtype.h"
#include "tkcnavigator.h"

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QHBoxLayout;
class QMdiSubWindow;
class QVBoxLayout;
class TControlToolBar;

namespace framework {
class KeyPreview;
}

enum TCloseAction : quint8 { caNone, caHide, caFree, caMinimize };

// The form every screen descends from. Screens override the wf_ hooks; the
// function keys call them while the command bar kcNavi shows and enables the
// button; Enter and Up/Down move the focus; closing frees the screen and
// drops its window-bar button; F10 opens the help topic "IDH_" + screen id.
//
// A screen is declared in its constructor:
//   TfLE5022::TfLE5022() : TSuperForm(u"LE5022"_s, u"부서 등록"_s)
//   {
//       CA = addNavigator(framework::StandardButtons);
//       body()->addWidget(...);
//   }
// The form lays itself out as a row of command bars on top and the body below.
class TSuperForm : public QWidget
{
    Q_OBJECT
public:
    // id: the screen's program id ("LE5022"). It gives the object name "f" + id
    // (so the help topic IDH_<id>) and the caption "<title>-[<id>]", whose part
    // before "-" the window bar shows.
    TSuperForm(const QString &id, const QString &title, QWidget *parent = nullptr);
    ~TSuperForm() override;

    QString screenId() const { return m_id; }

    // The screen's command bar (its "CA"); not owned. Empty: no function key works.
    QPointer<TkcNavigator> kcNavi;

    // 0: closing asks first. Screens close without a question, so this starts at 1.
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    virtual void wf_goto_SelectArea(TAreaMode amMode, TStateMode smMode);
    virtual void wf_InitForm();
    virtual void wf_Find_CA();
    virtual void wf_New_CA();
    virtual void wf_Save_CA();
    virtual void wf_Cancel_CA();
    virtual void wf_Delete_CA();
    virtual void wf_Close_CA();
    virtual void wf_Print_CA();
    virtual void wf_Help_CA();
    virtual void wf_Nick1_CA();
    virtual void wf_Nick2_CA();
    virtual void wf_Nick3_CA();

    // Runs the form as a modal window over its parent until a modal result is
    // set or it closes, and returns that result (mrCancel when closed without
    // one). A modal form is hidden, not freed, when it closes: the caller
    // reads it and frees it.
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    // Ends ShowModal with this result (mrNone does nothing).
    void setModalResult(int result);

    // "IDH_" + six characters of the form name from its second ("fLE5022" -> "IDH_LE5022").
    QString helpTopic() const;
    // The main form's window bar, or null without a main form or bar.
    static TControlToolBar *windowBar();

public slots:
    // The command dispatch: bind the bar's OnClick here (or to an override).
    virtual void CAClick(TkcNavigator *Sender, TNickName Button);

protected:
    // Creates the screen's command bar "CA" in the bar row with these buttons
    // shown, makes it kcNavi (the function keys follow it) and routes its
    // clicks to CAClick. Call it once; a second bar (CA1) is made by hand.
    TkcNavigator *addNavigator(TButtonSet buttons);
    // The bar row on top: addNavigator puts the bar here; a second bar may follow.
    QHBoxLayout *barRow() const { return m_barRow; }
    // Where the screen's areas and controls go, under the command bar.
    QVBoxLayout *body() const { return m_body; }

    // Handlers as the form sees them; Key set to 0 (or a null character) consumes it.
    virtual void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    virtual void FormKeyPress(QObject *Sender, QChar &Key);
    virtual void FormClose(QObject *Sender, TCloseAction &Action);
    virtual void FormActivate(QObject *Sender);
    // Runs when the screen first shows; the base puts it into its start state (wf_InitForm).
    virtual void FormShow(QObject *Sender);

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class framework::KeyPreview;
    // Sees every key of the form before the focused control; true consumes it.
    bool previewKey(QObject *receiver, QKeyEvent *event);
    QWidget *activeControl() const;
    void focusNextControl(QWidget *from, bool forward);
    int tabOrderOf(QWidget *control) const;
    void watchSubWindow();
    static void (TSuperForm::*hookOf(TNickName button))();

    QString m_id;
    QHBoxLayout *m_barRow = nullptr;
    QVBoxLayout *m_body = nullptr;
    int m_tag = 1;
    bool m_shown = false;
    QPointer<QMdiSubWindow> m_subWindow;
    QMetaObject::Connection m_frameState;
    int m_modalResult = 0;
    QEventLoop *m_modalLoop = nullptr;
};
