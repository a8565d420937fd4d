#pragma once

// A compound file (the container of .xls files and of password-protected
// xlsx files), read without trusting it: every sector chain is bounded by the
// file's size (inside the workbook library only).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace workbook {

class CompoundFile
{
public:
    static bool hasSignature(QByteArrayView data);

    // data must outlive the object. False when the container is broken.
    bool read(QByteArrayView data);

    bool hasStream(const QString &name) const; // names compare without regard to case
    // The stream's bytes; nothing when there is none of that name or its sectors are broken.
    std::optional<QByteArray> stream(const QString &name) const;

private:
    struct Entry
    {
        QString name;
        quint8 type = 0; // 1 storage, 2 stream, 5 root
        quint32 start = 0;
        quint64 size = 0;
    };

    std::optional<QByteArray> chain(const std::vector<quint32> &table, quint32 start, quint64 size,
                                    QByteArrayView source, qsizetype sectorSize,
                                    qsizetype sourceOffset) const;
    const Entry *find(const QString &name) const;

    QByteArrayView m_data;
    qsizetype m_sectorSize = 512;
    quint32 m_miniCutoff = 4096;
    std::vector<quint32> m_fat;
    std::vector<quint32> m_miniFat;
    std::vector<Entry> m_entries;
    QByteArray m_miniStream;
};

} // namespace workbook
