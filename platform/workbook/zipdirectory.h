#pragma once

// The central directory of a zip package (xlsx, ods), read without trusting
// it: every size is checked against the file before anything is unpacked
// (inside the workbook library only). Zip64 sizes and offsets are read.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace workbook {

class ZipDirectory
{
public:
    struct Entry
    {
        QByteArray name;
        quint16 flags = 0;
        quint16 method = 0; // 0 stored, 8 deflated
        quint64 compressedSize = 0;
        quint64 size = 0; // declared unpacked size
        quint64 localHeaderOffset = 0;
        quint32 crc = 0;
    };

    // TooLarge: more parts than any workbook has.
    enum class Status { Ok, NotZip, Damaged, TooLarge, Encrypted };

    // data must outlive the directory.
    Status read(QByteArrayView data);

    const std::vector<Entry> &entries() const { return m_entries; }
    const Entry *find(QByteArrayView name) const; // the first entry of that name, as the unpackers take it
    quint64 totalSize() const;                    // sum of the declared unpacked sizes
    quint64 largestSize() const;

    // The unpacked entry, at most maxBytes; nothing when it is broken or larger.
    std::optional<QByteArray> unpack(const Entry &entry, qint64 maxBytes) const;

private:
    QByteArrayView m_data;
    std::vector<Entry> m_entries;
};

} // namespace workbook
