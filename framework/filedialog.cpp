#include "filedialog.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace framework {

namespace {

FileDialogAnswerer &answerer()
{
    static FileDialogAnswerer a;
    return a;
}

// The folder of the last file or folder chosen in this run.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString settledFolder(const QString &asked)
{
    if (isFolder(asked))
        return QDir::cleanPath(asked);
    if (isFolder(lastFolder()))
        return lastFolder();
    // Without a documents folder the dialog would take the home folder's last name for a file name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

QString screenFileName(const FileDialogRequest &request)
{
    // The screen's own title: a screen shown inside the main form is no window of its own, and the
    // main form's title would name every file after the program.
    const QWidget *named = request.owner;
    while (named && named->windowTitle().isEmpty() && !named->isWindow())
        named = named->parentWidget();
    QString title = named ? named->windowTitle() : QString();
    title = title.section(u"-["_s, 0, 0).trimmed();
    static const QRegularExpression unsafe(u"[\\\\/:*?\"<>|\\x00-\\x1f]"_s);
    title.replace(unsafe, u"_"_s);
    QString name =
        (title.isEmpty() ? QString() : title + u'_') + QDate::currentDate().toString(u"yyyyMMdd"_s);
    // Callers without a default suffix add their own to the chosen name.
    return request.defaultSuffix.isEmpty() ? name : name + u'.' + request.defaultSuffix;
}

FileDialogRequest settled(const FileDialogRequest &request)
{
    FileDialogRequest r = request;
    r.directory = settledFolder(request.directory);
    if (r.save && !r.folder && r.fileName.isEmpty())
        r.fileName = screenFileName(request);
    if (!r.save || r.folder)
        r.fileName.clear();
    return r;
}

QString shown(const FileDialogRequest &request)
{
    const QString start =
        request.fileName.isEmpty() ? request.directory : QDir(request.directory).filePath(request.fileName);
    QFileDialog dialog(request.owner, request.caption, start, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

FileDialogAnswerer setFileDialogAnswerer(FileDialogAnswerer a)
{
    FileDialogAnswerer previous = std::move(answerer());
    answerer() = std::move(a);
    return previous;
}

QString askFileName(const FileDialogRequest &request)
{
    const FileDialogRequest r = settled(request);
    const QString path = answerer() ? answerer()(r) : shown(r);
    if (!path.isEmpty())
        lastFolder() = r.folder ? QDir::cleanPath(path) : QFileInfo(path).absolutePath();
    return path;
}

} // namespace framework
