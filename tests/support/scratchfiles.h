#pragma once

#include <QByteArray>
#include <QString>

// Files a test writes for itself, in its scratch folder (PARVEX_TEST_TMP, else
// a folder of the test's name under the system's temporary folder).
QString scratchFolder();
// Writes data under name in the scratch folder and returns the path; a failed write ends the test run.
QString writeScratchFile(const QString &name, const QByteArray &data);
QByteArray readWholeFile(const QString &path);
