/*
 * Keeps a test's files in one folder, which scratchFolder() creates when needed and
 * writeScratchFile() asks for on each call.
 */
#include "scratchfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString scratchFolder()
{
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP",
                                             QDir::tempPath() + u'/' + QCoreApplication::applicationName());
    QDir().mkpath(dir);
    return dir;
}

QString writeScratchFile(const QString &name, const QByteArray &data)
{
    const QString path = scratchFolder() + u'/' + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
