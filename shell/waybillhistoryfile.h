#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace shell {

// The day's file of looked-up waybill numbers: <home>/temp/DORH<YYYYMMDD>.tmp,
// one number a line in the order of their first look-up, lines ended by CR LF.
// A new file starts each day; old files stay for the tracking screen's history.
namespace WaybillHistoryFile {

// Empty for an empty home folder.
QString path(const QString &homeDir, const QDate &date);
// Appends the number as a line, creating the folder and the file when missing.
bool append(const QString &homeDir, const QDate &date, const QString &number);
// The day's numbers in file order; empty when the file is missing or unreadable.
QStringList load(const QString &homeDir, const QDate &date);

} // namespace WaybillHistoryFile

} // namespace shell
