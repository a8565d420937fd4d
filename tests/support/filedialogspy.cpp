/*
 * Puts a callback in place of the file dialog on construction, which logs each request and hands
 * out queued paths in order, and restores the previous callback on destruction.
 */
#include "filedialogspy.h"

FileDialogSpy::FileDialogSpy()
{
    m_previous = framework::setFileDialogAnswerer([this](const framework::FileDialogRequest &r) {
        m_requests.append(r);
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    });
}

FileDialogSpy::~FileDialogSpy()
{
    framework::setFileDialogAnswerer(std::move(m_previous));
}

void FileDialogSpy::answer(const QString &path)
{
    m_answers.append(path);
}
