#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The platform's open and save file dialogs, with a seam: a test installs an
// answerer that receives each request instead of a shown dialog.
namespace framework {

struct FileDialogRequest
{
    enum Kind { Open, Save };
    Kind kind = Open;
    QString caption;
    QString path;   // the folder to start in, or the proposed file
    QString filter; // Qt's form: "all Files (*.*)"
    QPointer<QWidget> owner;
};

// The chosen path, or an empty text when the user cancelled.
using FileDialogAnswerer = std::function<QString(const FileDialogRequest &)>;
// Installs an answerer (empty: the real dialogs again); returns the previous one.
FileDialogAnswerer setFileDialogAnswerer(FileDialogAnswerer answerer);

// An existing file to open; empty when cancelled.
QString openFileName(QWidget *owner, const QString &caption, const QString &folder, const QString &filter);
// The file to save to, the proposed one first; empty when cancelled.
QString saveFileName(QWidget *owner, const QString &caption, const QString &proposed, const QString &filter);

} // namespace framework
