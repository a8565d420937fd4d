#include "filedialog.h"

#include <QFileDialog>

namespace framework {

namespace {

FileDialogAnswerer &answerer()
{
    static FileDialogAnswerer a;
    return a;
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
    if (answerer())
        return answerer()(request);
    QFileDialog dialog(request.owner, request.caption, request.directory, request.filter);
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

} // namespace framework
