#pragma once

#include "framework/libmessage.h"

#include <QList>

// Answers every message of the process while it lives, without showing a
// dialog, and keeps what was asked. Queued answers are used in order; a
// message with no answer left gets the one Esc would give (its cancel
// button, else the close box: 2).
//
// A message can also be let through: it shows as the real dialog, which runs
// its own modal loop until the user closes it, with a key into the dialog or a
// mouse click on one of its buttons. Work the loop does meanwhile (deferred
// deletes, timers, focus changes) happens as it does for the user.
//
//   spy.closeShown(MessageDlgSpy::Return);           // Enter: the default button
//   spy.closeShown(MessageDlgSpy::Click, dlgOK);     // the mouse on 확인
class MessageDlgSpy
{
public:
    // How the user closes a shown message.
    enum Closing { Return, Escape, Click };

    MessageDlgSpy();
    ~MessageDlgSpy();
    MessageDlgSpy(const MessageDlgSpy &) = delete;
    MessageDlgSpy &operator=(const MessageDlgSpy &) = delete;

    // Presses this button on the next message; a button the message does not show is a test fault.
    void answer(TDlgButton button);
    // The next message shows as the real dialog and is closed so; Click clicks
    // the button given (Click on a plain box: its OK).
    void closeShown(Closing how, TDlgButton clicked = dlgOK);

    const QList<framework::MessageDlgRequest> &requests() const { return m_requests; }
    int count() const { return int(m_requests.size()); }
    framework::MessageDlgRequest last() const
    {
        return m_requests.isEmpty() ? framework::MessageDlgRequest{} : m_requests.last();
    }
    // Answers queued but never asked for, and buttons pressed that were not shown.
    QStringList problems() const;
    void clear();

private:
    struct Answer
    {
        TDlgButton button;
        bool shown = false;
        Closing closing = Return;
    };
    int respond(const framework::MessageDlgRequest &request);
    void closeWhenShown(const framework::MessageDlgRequest &request, const Answer &answer);

    framework::MessageDlgAnswerer m_previous;
    QList<framework::MessageDlgRequest> m_requests;
    QList<Answer> m_answers;
    QStringList m_problems;
};
