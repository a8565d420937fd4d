#include "reportfile.h"

#include "framework/logging.h"
#include "framework/session.h"
#include "platform/check.h"
#include "report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace framework::report {

namespace {

// Reports of one screen within one second; far more than a user can start.
constexpr int kMaxSameSecond = 1000;

ViewerStarter &starter()
{
    static ViewerStarter instance;
    return instance;
}

ReportFile failed(const QString &path, const QString &why)
{
    qCWarning(lcFramework).noquote() << "report file" << path << "not made:" << why;
    return {path, u"출력 파일을 만들 수 없습니다. ("_s + why + u")"_s};
}

} // namespace

QString reportFolder()
{
    const QString home = gHomeDir.isEmpty() ? QCoreApplication::applicationDirPath() : gHomeDir;
    return QDir(home).filePath(u"temp"_s);
}

ReportFile reserveReportFile(const QString &folder, const QString &screenId, const QDateTime &at)
{
    PARVEX_CHECK(!screenId.isEmpty(), return failed(folder, u"no screen id"_s));
    if (!QDir().mkpath(folder))
        return failed(folder, u"folder not made"_s);
    const QString stem = screenId + at.toString(u"yyMMddHHmmss"_s);
    for (int n = 0; n < kMaxSameSecond; ++n) {
        const QString path =
            QDir(folder).filePath(stem + (n == 0 ? QString() : u"_"_s + QString::number(n)) + u".tmp"_s);
        // Made only when no file holds the name, so two reports never share one.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {path, {}};
        if (!file.exists())
            return failed(path, file.errorString());
    }
    return failed(folder, u"every name of this second is taken"_s);
}

ReportFile saveReport(const Report &report, const QString &screenId)
{
    ReportFile file = reserveReportFile(reportFolder(), screenId, QDateTime::currentDateTime());
    if (!file.ok())
        return file;
    QString why;
    {
        QFile out(file.path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            why = out.errorString();
        else if (report.write(&out, &why)) {
            out.close(); // flushes
            if (out.error() == QFileDevice::NoError)
                return file;
            why = out.errorString();
        }
    }
    QFile::remove(file.path);
    return failed(file.path, why);
}

QString viewerProgram()
{
#ifdef Q_OS_WIN
    const QString name = u"Printdesk.exe"_s;
#else
    const QString name = u"Printdesk"_s;
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

bool openInViewer(const QString &file, const QString &option)
{
    PARVEX_CHECK(option.compare(u"-p"_s, Qt::CaseInsensitive) == 0 ||
                     option.compare(u"-v"_s, Qt::CaseInsensitive) == 0,
                 return false);
    const QString program = viewerProgram();
    const QStringList arguments{QDir::toNativeSeparators(file), option};
    if (starter())
        return starter()(program, arguments);
    const bool started = QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
    if (!started)
        qCWarning(lcFramework).noquote() << "report viewer not started:" << program;
    return started;
}

ViewerStarter setViewerStarter(ViewerStarter replacement)
{
    return std::exchange(starter(), std::move(replacement));
}

} // namespace framework::report
