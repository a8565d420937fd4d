/*
 * Derives one file name per day from a home folder and a date, adds numbers to that file and reads
 * them back. No state is kept between calls: append and load both go through path, and its empty
 * result stops them before they open anything.
 */
#include "waybillhistoryfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace shell::WaybillHistoryFile {

QString path(const QString &homeDir, const QDate &date)
{
    if (homeDir.trimmed().isEmpty() || !date.isValid())
        return {};
    return QDir(QDir(homeDir).filePath(u"temp"_s))
        .filePath(u"DORH"_s + date.toString(u"yyyyMMdd"_s) + u".tmp"_s);
}

bool append(const QString &homeDir, const QDate &date, const QString &number)
{
    const QString file = path(homeDir, date);
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).path()))
        return false;
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = number.toUtf8() + "\r\n";
    return f.write(line) == line.size();
}

QStringList load(const QString &homeDir, const QDate &date)
{
    QFile f(path(homeDir, date));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    QStringList numbers;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (QByteArray line : lines) {
        // Splitting at LF leaves a CR on each line and an empty piece after the last one:
        // "12\r\n34\r\n" gives "12\r", "34\r" and "", from which 12 and 34 are kept.
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            numbers.append(QString::fromUtf8(line));
    }
    return numbers;
}

} // namespace shell::WaybillHistoryFile
