#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Builds compound files (the container of .xls and of password-protected
// xlsx) for the workbook tests. Every stream goes into regular sectors, padded
// to the size from which readers look there.
class CompoundFileBuilder
{
public:
    void addStream(const QString &name, const QByteArray &data);
    QByteArray build() const;

private:
    QList<QPair<QString, QByteArray>> m_streams;
};
