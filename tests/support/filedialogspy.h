#pragma once

#include "framework/filedialog.h"

#include <QList>
#include <QStringList>

// Answers every file dialog of the process while it lives, without showing
// one, and keeps what was asked. Queued paths are used in order; a dialog
// with no answer left is cancelled.
class FileDialogSpy
{
public:
    FileDialogSpy();
    ~FileDialogSpy();
    FileDialogSpy(const FileDialogSpy &) = delete;
    FileDialogSpy &operator=(const FileDialogSpy &) = delete;

    void answer(const QString &path); // the next dialog chooses path (empty: cancels)

    const QList<framework::FileDialogRequest> &requests() const { return m_requests; }
    int count() const { return int(m_requests.size()); }
    framework::FileDialogRequest last() const
    {
        return m_requests.isEmpty() ? framework::FileDialogRequest{} : m_requests.last();
    }
    QStringList unusedAnswers() const { return m_answers; }

private:
    framework::FileDialogAnswerer m_previous;
    QList<framework::FileDialogRequest> m_requests;
    QStringList m_answers;
};
