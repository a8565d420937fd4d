#pragma once

#include "framework/libmessage.h"

#include <QList>

// Answers every message of the process while it lives, without showing a
// dialog, and keeps what was asked. Queued answers are used in order; a
// message with no answer left gets the one Esc would give (its cancel
// button, else the close box: 2).
class MessageDlgSpy
{
public:
    MessageDlgSpy();
    ~MessageDlgSpy();
    MessageDlgSpy(const MessageDlgSpy &) = delete;
    MessageDlgSpy &operator=(const MessageDlgSpy &) = delete;

    // Presses this button on the next message; a button the message does not show is a test fault.
    void answer(TDlgButton button);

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
    int respond(const framework::MessageDlgRequest &request);

    framework::MessageDlgAnswerer m_previous;
    QList<framework::MessageDlgRequest> m_requests;
    QList<TDlgButton> m_answers;
    QStringList m_problems;
};
