#pragma once

// The program's file dialogs (open, save and folder), behind one seam so that tests
// can answer them without a shown dialog (see setFileDialogAnswerer).

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace framework {

struct FileDialogRequest
{
    bool save = false;   // a save dialog; else an open dialog for an existing file
    bool folder = false; // a folder chooser: an existing folder
    QString caption;
    // Where the dialog opens; empty or not an existing folder: the folder of the last file
    // chosen, else the user's documents folder.
    QString directory;
    QString filter;        // Qt's form: "Excel File(*.xls *.xlsx)"
    QString defaultSuffix; // added to a typed name without one: "xls"
    // The name a save dialog proposes; empty: the owner screen's title and the day
    // ("일자별 생성및 집하조회_20261201.xlsx").
    QString fileName;
    QPointer<QWidget> owner;
};

// Shows the dialog and returns the chosen path; empty when the user cancelled.
// The answerer and the dialog get the request with its folder and name settled.
QString askFileName(const FileDialogRequest &request);

// Takes the place of the user: gets each request instead of a shown dialog
// and returns the path (empty for cancel). An empty answerer shows real dialogs again.
using FileDialogAnswerer = std::function<QString(const FileDialogRequest &)>;
// Installs the answerer for the whole process; returns the one it replaces.
FileDialogAnswerer setFileDialogAnswerer(FileDialogAnswerer answerer);

} // namespace framework
