#include "zipdirectory.h"

#include "platform/workbook/bytes.h"

#include <zlib.h>

#include <algorithm>

namespace workbook {

namespace {

constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kEntrySignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr qsizetype kEndSize = 22;
constexpr qsizetype kEntrySize = 46;
constexpr qsizetype kLocalSize = 30;

} // namespace

ZipDirectory::Status ZipDirectory::read(QByteArrayView data)
{
    m_data = data;
    m_entries.clear();
    if (data.size() < kEndSize || readU32(data, 0) != kLocalSignature)
        return data.size() >= 4 && readU32(data, 0) == kEndSignature ? Status::Damaged : Status::NotZip;

    // The end record sits in the last 64 KiB + 22 bytes; the last one found counts, as for the unpackers.
    qsizetype end = -1;
    const qsizetype lowest = std::max<qsizetype>(0, data.size() - kEndSize - 0xFFFF);
    for (qsizetype at = data.size() - kEndSize; at >= lowest; --at) {
        if (readU32(data, at) == kEndSignature) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return Status::Damaged;
    const quint16 count = readU16(data, end + 10);
    const quint32 dirSize = readU32(data, end + 12);
    const quint32 dirOffset = readU32(data, end + 16);
    if (count == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF)
        return Status::Zip64;
    if (qint64(dirOffset) + dirSize > end)
        return Status::Damaged;

    qsizetype at = dirOffset;
    const qsizetype dirEnd = qsizetype(dirOffset) + dirSize;
    while (at + 4 <= dirEnd && readU32(data, at) == kEntrySignature) {
        if (at + kEntrySize > dirEnd)
            return Status::Damaged;
        Entry e;
        e.flags = readU16(data, at + 8);
        e.method = readU16(data, at + 10);
        e.compressedSize = readU32(data, at + 20);
        e.size = readU32(data, at + 24);
        e.crc = readU32(data, at + 16);
        const quint16 nameLength = readU16(data, at + 28);
        const quint16 extraLength = readU16(data, at + 30);
        const quint16 commentLength = readU16(data, at + 32);
        e.localHeaderOffset = readU32(data, at + 42);
        if (e.compressedSize == 0xFFFFFFFF || e.size == 0xFFFFFFFF || e.localHeaderOffset == 0xFFFFFFFF)
            return Status::Zip64;
        const qsizetype next = at + kEntrySize + nameLength + extraLength + commentLength;
        if (next > dirEnd)
            return Status::Damaged;
        e.name = data.sliced(at + kEntrySize, nameLength).toByteArray();
        if (e.flags & 0x1)
            return Status::Encrypted;
        if (qint64(e.localHeaderOffset) + kLocalSize + e.compressedSize > dirOffset)
            return Status::Damaged;
        m_entries.push_back(std::move(e));
        at = next;
    }
    if (m_entries.size() != count)
        return Status::Damaged;
    return Status::Ok;
}

const ZipDirectory::Entry *ZipDirectory::find(QByteArrayView name) const
{
    for (const Entry &e : m_entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

qint64 ZipDirectory::totalSize() const
{
    qint64 total = 0;
    for (const Entry &e : m_entries)
        total += e.size;
    return total;
}

quint32 ZipDirectory::largestSize() const
{
    quint32 largest = 0;
    for (const Entry &e : m_entries)
        largest = std::max(largest, e.size);
    return largest;
}

std::optional<QByteArray> ZipDirectory::unpack(const Entry &entry, qint64 maxBytes) const
{
    const qsizetype at = entry.localHeaderOffset;
    if (at + kLocalSize > m_data.size() || readU32(m_data, at) != kLocalSignature)
        return std::nullopt;
    const qsizetype start = at + kLocalSize + readU16(m_data, at + 26) + readU16(m_data, at + 28);
    if (start + qsizetype(entry.compressedSize) > m_data.size() || entry.size > maxBytes)
        return std::nullopt;
    const QByteArrayView packed = m_data.sliced(start, entry.compressedSize);

    if (entry.method == 0) {
        if (entry.compressedSize != entry.size)
            return std::nullopt;
        return packed.toByteArray();
    }
    if (entry.method != 8)
        return std::nullopt;

    // Unpack into the declared size and no further: a part that unpacks to more is broken.
    QByteArray out(qsizetype(entry.size), Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    z.avail_in = uInt(packed.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    int rc = inflate(&z, Z_FINISH);
    if (rc == Z_BUF_ERROR && z.avail_out == 0) {
        // Full: it must end here, with no byte more.
        char probe;
        z.next_out = reinterpret_cast<Bytef *>(&probe);
        z.avail_out = 1;
        rc = inflate(&z, Z_FINISH);
        if (rc != Z_STREAM_END || z.avail_out == 0)
            rc = Z_DATA_ERROR;
    }
    const uLong produced = z.total_out;
    inflateEnd(&z);
    if (rc != Z_STREAM_END || produced != entry.size)
        return std::nullopt;
    return out;
}

} // namespace workbook
