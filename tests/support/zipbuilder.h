#pragma once

#include <QByteArray>
#include <QList>

// Builds zip packages byte by byte for the workbook tests, including broken
// ones: an entry can declare another unpacked size than it holds.
class ZipBuilder
{
public:
    void add(const QByteArray &name, const QByteArray &data, bool deflate = true);
    // The directory claims declaredSize unpacked bytes for data.
    void addClaiming(const QByteArray &name, const QByteArray &data, quint32 declaredSize);
    QByteArray build() const;

private:
    struct Entry
    {
        QByteArray name;
        QByteArray stored; // as written into the package
        quint32 crc = 0;
        quint32 size = 0;
        quint16 method = 0;
    };
    QList<Entry> m_entries;
};
