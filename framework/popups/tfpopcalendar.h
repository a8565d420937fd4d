#pragma once

#include "modalloop.h"

#include <QWidget>

class QFrame;
class QToolButton;
class TCalendar1;
class TkcPanel;

// The calendar popup " ◈ 달력": one month under its year-month title, with
// buttons for the previous and next year and month. The caller presets MSCal,
// shows it with ShowModal() and reads Year, Month and Day of MSCal on mrOk.
// It opens under its owner: the current cell of a grid, or a date edit.
class TfPopCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit TfPopCalendar(QWidget *owner);
    ~TfPopCalendar() override;

    // Shows the window modally; mrOk when a date was chosen, else mrCancel.
    int ShowModal();
    int ModalResult() const { return m_modal.result(); }
    void setModalResult(int result) { m_modal.done(result); }

    QFrame *Panel = nullptr;
    TkcPanel *YERMON_LB = nullptr;
    QToolButton *PRVYER_AB = nullptr;
    QToolButton *PRVMON_AB = nullptr;
    QToolButton *NXTMON_AB = nullptr;
    QToolButton *NXTYER_AB = nullptr;
    TCalendar1 *MSCal = nullptr;

protected:
    void FormShow();
    void MSCalChange();
    void MSCalKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void MSCalDblClick();
    bool event(QEvent *event) override;

private:
    void showTitle();
    QToolButton *titleButton(const QString &caption, const QString &hint);

    QWidget *m_owner;
    framework::popups::ModalLoop m_modal;
    bool m_activated = false;
};
