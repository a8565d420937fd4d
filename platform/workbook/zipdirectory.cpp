/*
 * Turns the central directory at the end of a zip package into a list of entries and unpacks
 * single entries from the same bytes. read() finds the end record, follows it to the directory and
 * checks each record before it becomes an entry. A failed read can leave the entries taken so far,
 * so the list counts only after Status::Ok. The size sums rest on declared sizes, and unpack()
 * holds an entry to the size it declares.
 */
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
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr qsizetype kZip64LocatorSize = 20;
constexpr quint64 kZip64EndSize = 56;
constexpr quint64 kMaxEntries = 65'535; // more than any workbook's parts
// Must stay at or above kGuardBytes + 1, now 17, or guarded() in xmlscan.cpp has to copy the
// unpacked part.
constexpr qsizetype kSlack = 64;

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
    quint64 count = readU16(data, end + 10);
    quint64 dirSize = readU32(data, end + 12);
    quint64 dirOffset = readU32(data, end + 16);
    // The directory ends where the Zip64 end record begins, when there is one.
    quint64 dirLimit = quint64(end);
    if (end >= kZip64LocatorSize && readU32(data, end - kZip64LocatorSize) == kZip64LocatorSignature) {
        const quint64 at = readU64(data, end - kZip64LocatorSize + 8);
        if (at + kZip64EndSize > quint64(end - kZip64LocatorSize) ||
            readU32(data, qsizetype(at)) != kZip64EndSignature)
            return Status::Damaged;
        count = readU64(data, qsizetype(at) + 32);
        dirSize = readU64(data, qsizetype(at) + 40);
        dirOffset = readU64(data, qsizetype(at) + 48);
        dirLimit = at;
    } else if (count == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF) {
        return Status::Damaged; // a Zip64 package without its Zip64 end record
    }
    // The subtraction cannot wrap, since the first test has ruled out a dirOffset above dirLimit.
    // With a limit of 1000, an offset of 900 and a size of 200, 200 > 100 gives Damaged.
    if (dirOffset > dirLimit || dirSize > dirLimit - dirOffset)
        return Status::Damaged;
    if (count > kMaxEntries)
        return Status::TooLarge;

    qsizetype at = qsizetype(dirOffset);
    const qsizetype dirEnd = qsizetype(dirOffset + dirSize);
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
        // Compared with dirEnd before the name is sliced out, as the three lengths come from the
        // file. A name of 11 bytes with no extra field or comment makes the step 46 + 11 = 57.
        const qsizetype next = at + kEntrySize + nameLength + extraLength + commentLength;
        if (next > dirEnd)
            return Status::Damaged;
        e.name = data.sliced(at + kEntrySize, nameLength).toByteArray();
        if (e.flags & 0x1)
            return Status::Encrypted;
        // A size or offset that does not fit 32 bits is in the Zip64 extra field, in this order.
        if (e.size == 0xFFFFFFFF || e.compressedSize == 0xFFFFFFFF || e.localHeaderOffset == 0xFFFFFFFF) {
            QByteArrayView extra = data.sliced(at + kEntrySize + nameLength, extraLength);
            QByteArrayView zip64;
            // The extra field is a run of blocks, each a 2-byte id, a 2-byte length and its data.
            // A block that overruns the field ends the search with zip64 empty, and the value that
            // needs it is then Damaged below.
            while (extra.size() >= 4) {
                const quint16 id = readU16(extra, 0), length = readU16(extra, 2);
                if (4 + length > extra.size())
                    break;
                if (id == 0x0001) {
                    zip64 = extra.sliced(4, length);
                    break;
                }
                extra = extra.sliced(4 + length);
            }
            qsizetype field = 0;
            // Only the values that are 0xFFFFFFFF have 8 bytes in the block: when the offset alone
            // is, it stands at 0, not at 16.
            for (quint64 *value : {&e.size, &e.compressedSize, &e.localHeaderOffset}) {
                if (*value != 0xFFFFFFFF)
                    continue;
                if (field + 8 > zip64.size())
                    return Status::Damaged;
                *value = readU64(zip64, field);
                field += 8;
            }
        }
        // Header and packed data must lie before the directory. The local name and extra field are
        // not counted here; unpack() reads their lengths from the local header and checks again.
        if (e.localHeaderOffset > dirOffset || e.compressedSize > dirOffset - e.localHeaderOffset ||
            e.localHeaderOffset + kLocalSize + e.compressedSize > dirOffset)
            return Status::Damaged;
        m_entries.push_back(std::move(e));
        at = next;
    }
    // The loop ends at the first record without the signature, so a directory with fewer or more
    // records than stated shows up here as a wrong count.
    if (m_entries.size() != count)
        return Status::Damaged;
    return Status::Ok;
}

// The result points into m_entries and is good until the next read(); it is null when no name
// matches byte for byte.
const ZipDirectory::Entry *ZipDirectory::find(QByteArrayView name) const
{
    for (const Entry &e : m_entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

quint64 ZipDirectory::totalSize() const
{
    // Declared sizes are the file's word: the sum must not wrap round.
    quint64 total = 0;
    for (const Entry &e : m_entries)
        total = e.size > UINT64_MAX - total ? UINT64_MAX : total + e.size;
    return total;
}

quint64 ZipDirectory::largestSize() const
{
    quint64 largest = 0;
    for (const Entry &e : m_entries)
        largest = std::max(largest, e.size);
    return largest;
}

std::optional<QByteArray> ZipDirectory::unpack(const Entry &entry, qint64 maxBytes) const
{
    if (entry.localHeaderOffset + kLocalSize > quint64(m_data.size()) || entry.size > quint64(maxBytes))
        return std::nullopt;
    const qsizetype at = qsizetype(entry.localHeaderOffset);
    if (readU32(m_data, at) != kLocalSignature)
        return std::nullopt;
    // The local header has its own name and extra lengths, which can differ from the directory's,
    // so the start of the data comes from these.
    const qsizetype start = at + kLocalSize + readU16(m_data, at + 26) + readU16(m_data, at + 28);
    if (entry.compressedSize > quint64(m_data.size()) ||
        start + qsizetype(entry.compressedSize) > m_data.size())
        return std::nullopt;
    const QByteArrayView packed = m_data.sliced(start, entry.compressedSize);

    // Room after the part for the XML parser's guard (xmlscan.h), so that it is not copied for it.
    QByteArray out;
    out.reserve(qsizetype(entry.size) + kSlack);
    if (entry.method == 0) {
        if (entry.compressedSize != entry.size)
            return std::nullopt;
        out.append(packed);
        return out;
    }
    if (entry.method != 8)
        return std::nullopt;

    // Unpack into the declared size and no further: a part that unpacks to more is broken.
    out.resize(qsizetype(entry.size));
    z_stream z{};
    // Negative window bits mean raw deflate: zip entries carry no zlib header or trailer.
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
        // With the output full, zlib may still have the end of the stream to read, which takes
        // another call with some room. A part that fits exactly leaves the probe byte unused; one
        // declared as 100 bytes that yields 101 fills it and is refused.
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
