#pragma once

// Report files and the viewer. A screen saves its report as a new file in the
// temp folder of the home folder, named after the screen and the moment, and
// hands it to the viewer program Printdesk, which deletes it when it closes.
//
//   const auto file = framework::report::saveReport(report, screenId());
//   if (!file.ok() || !framework::report::openInViewer(file.path, u"-v"_s))
//       gf_ShowStatus(u"Report Viewer 프로그램을 종료하세요."_s, false);

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace framework::report {

class Report;

struct ReportFile
{
    QString path;
    QString error; // empty when the file was made

    bool ok() const { return error.isEmpty(); }
};

// The folder of report files: "temp" in the home folder (gHomeDir, else the
// program's folder).
QString reportFolder();

// Reserves a new empty file "<screenId><yyMMddHHmmss>.tmp" in folder, making
// the folder when missing. When a report of the same second holds that name,
// the next free "<screenId><yyMMddHHmmss>_<n>.tmp" is taken instead.
ReportFile reserveReportFile(const QString &folder, const QString &screenId, const QDateTime &at);

// Writes the report as a new report file of the screen in reportFolder(),
// stamped with the client's clock. Nothing is left behind when it fails.
ReportFile saveReport(const Report &report, const QString &screenId);

// Printdesk beside the main program.
QString viewerProgram();

// Starts the viewer on a report file with "-p" (print) or "-v" (preview)
// without waiting for it; false when it could not be started.
bool openInViewer(const QString &file, const QString &option);

// Takes the place of starting the program (tests): gets the program and its
// arguments and answers whether it started. Returns the starter it replaces;
// an empty one starts real programs again.
using ViewerStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
ViewerStarter setViewerStarter(ViewerStarter starter);

} // namespace framework::report
