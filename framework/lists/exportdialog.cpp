/*
 * Asks for the file an export goes to, with filter and suffix chosen by format; a cancelled dialog
 * comes back as an empty path.
 */
#include "exportdialog.h"

#include "framework/filedialog.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace framework::lists {

QString askExportFile(QWidget *owner, ExportFormat format)
{
    framework::FileDialogRequest request;
    request.save = true;
    request.caption = u"Save Excel File"_s;
    const QString suffix = (format == ExportFormat::Workbook ? kWorkbookSuffix : kTextSuffix).toString();
    request.filter = format == ExportFormat::Workbook ? u"Excel Files (*.xlsx)"_s : u"Text Files (*.txt)"_s;
    request.defaultSuffix = suffix;
    request.owner = owner;
    QString path = framework::askFileName(request);
    if (path.isEmpty())
        return {};
    // Only the last suffix counts, in either case: "list.XLSX" stays, "list.v2" becomes
    // "list.v2.xlsx".
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    return path;
}

} // namespace framework::lists
