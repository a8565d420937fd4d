/*
 * Both public functions pass through ask, which gives the request to the installed answerer or,
 * without one, shows Qt's own dialog. The answerer is a single object shared by the whole process,
 * so whoever replaces it puts the returned previous one back afterwards.
 */
#include "filedialogs.h"

#include <QFileDialog>

namespace framework {

namespace {

FileDialogAnswerer &answerer()
{
    static FileDialogAnswerer current;
    return current;
}

QString ask(FileDialogRequest::Kind kind, QWidget *owner, const QString &caption, const QString &path,
            const QString &filter)
{
    // The braces fill the request by position, so they must follow the order of its fields.
    if (answerer())
        return answerer()(FileDialogRequest{kind, caption, path, filter, owner});
    return kind == FileDialogRequest::Open ? QFileDialog::getOpenFileName(owner, caption, path, filter)
                                           : QFileDialog::getSaveFileName(owner, caption, path, filter);
}

} // namespace

FileDialogAnswerer setFileDialogAnswerer(FileDialogAnswerer next)
{
    FileDialogAnswerer previous = std::move(answerer());
    // A moved-from std::function has an unspecified value, so this assignment must follow even
    // when next is empty.
    answerer() = std::move(next);
    return previous;
}

QString openFileName(QWidget *owner, const QString &caption, const QString &folder, const QString &filter)
{
    return ask(FileDialogRequest::Open, owner, caption, folder, filter);
}

QString saveFileName(QWidget *owner, const QString &caption, const QString &proposed, const QString &filter)
{
    return ask(FileDialogRequest::Save, owner, caption, proposed, filter);
}

} // namespace framework
