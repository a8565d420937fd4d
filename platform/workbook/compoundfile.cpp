/*
 * Opens a compound file held in memory and hands out its streams by name. read() must succeed
 * first: it checks the header, gathers the allocation table, walks the directory and copies out
 * the mini stream. After that stream() looks up an entry and has chain() follow its sectors,
 * through the main table for large streams and the mini table for small ones. The object keeps a
 * view of the caller's bytes, and large streams are copied from it only when asked for.
 */
#include "compoundfile.h"

#include "platform/workbook/bytes.h"

namespace workbook {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
// Numbers above this are markers, so one test refuses both the end-of-chain and the free value
// wherever a real sector is needed.
constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;

const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

} // namespace

bool CompoundFile::hasSignature(QByteArrayView data)
{
    return data.startsWith(QByteArrayView(kSignature, 8));
}

std::optional<QByteArray> CompoundFile::chain(const std::vector<quint32> &table, quint32 start, quint64 size,
                                              QByteArrayView source, qsizetype sectorSize,
                                              qsizetype sourceOffset) const
{
    // A chain visits each sector at most once; longer than the table means a loop.
    if (size > quint64(source.size()))
        return std::nullopt;
    QByteArray out;
    // The size check above keeps this reservation within the source's length. Size zero gives an
    // empty array without a look at start.
    out.reserve(qsizetype(size));
    quint32 sector = start;
    std::size_t steps = 0;
    while (quint64(out.size()) < size) {
        if (sector > kMaxRegularSector || sector >= table.size() || ++steps > table.size())
            return std::nullopt;
        const qsizetype at = sourceOffset + qsizetype(sector) * sectorSize;
        if (at < 0 || at + sectorSize > source.size())
            return std::nullopt;
        // The last sector gives only what is still missing: 1000 bytes in 512-byte sectors are
        // taken as 512 and 488. The whole sector must lie inside the source all the same.
        const qsizetype take = qsizetype(std::min<quint64>(quint64(sectorSize), size - quint64(out.size())));
        out.append(source.sliced(at, take));
        sector = table[sector];
    }
    return out;
}

bool CompoundFile::read(QByteArrayView data)
{
    m_data = data;
    m_fat.clear();
    m_miniFat.clear();
    m_entries.clear();
    m_miniStream.clear();
    // 512 bytes cover the header fields read below; the 109 table slots from 0x4C end exactly
    // there (76 + 4 * 109 = 512).
    if (data.size() < 512 || !hasSignature(data) || readU16(data, 0x1C) != 0xFFFE)
        return false;
    const quint16 shift = readU16(data, 0x1E);
    if (shift != 9 && shift != 12)
        return false;
    m_sectorSize = qsizetype(1) << shift;
    // A shift of 6 means mini sectors of 64 bytes, the size stream() passes to chain().
    if (readU16(data, 0x20) != 6)
        return false;
    m_miniCutoff = readU32(data, 0x38);
    // Comes to (size - 1) / sectorSize, which counts a partial last sector: 1537 bytes in 512-byte
    // sectors give 3. It bounds the table sizes the header claims.
    const qsizetype sectorCount = (data.size() - m_sectorSize + m_sectorSize - 1) / m_sectorSize;
    // Sector n starts at (n + 1) * sectorSize: the header takes the place of sector -1.
    const QByteArrayView body = data;
    const qsizetype bodyOffset = m_sectorSize;

    // The sectors of the allocation table: 109 in the header, the rest in a chain of their own.
    std::vector<quint32> fatSectors;
    const quint32 fatCount = readU32(data, 0x2C);
    if (qint64(fatCount) > sectorCount)
        return false;
    for (int i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(readU32(data, 0x4C + 4 * i));
    quint32 difat = readU32(data, 0x44);
    // The last slot of such a sector holds the number of the next one, so 512 bytes carry 127
    // entries.
    const qsizetype perDifat = m_sectorSize / 4 - 1;
    qsizetype difatSteps = 0;
    while (fatSectors.size() < fatCount) {
        if (difat > kMaxRegularSector || ++difatSteps > sectorCount)
            return false;
        const qsizetype at = bodyOffset + qsizetype(difat) * m_sectorSize;
        if (at + m_sectorSize > data.size())
            return false;
        for (qsizetype i = 0; i < perDifat && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(readU32(data, at + 4 * i));
        difat = readU32(data, at + 4 * perDifat);
    }
    m_fat.reserve(fatSectors.size() * std::size_t(m_sectorSize / 4));
    // The order must be kept: entry n of the joined table names the sector after n. With 512-byte
    // sectors, the entry of sector 200 is slot 72 of the second table sector.
    for (const quint32 s : fatSectors) {
        const qsizetype at = bodyOffset + qsizetype(s) * m_sectorSize;
        if (s > kMaxRegularSector || at + m_sectorSize > data.size())
            return false;
        for (qsizetype i = 0; i < m_sectorSize / 4; ++i)
            m_fat.push_back(readU32(data, at + 4 * i));
    }

    // The directory: its size is not recorded, so it runs to the chain's end.
    quint32 dirSector = readU32(data, 0x30);
    std::size_t steps = 0;
    while (dirSector != kEndOfChain && dirSector != kFreeSector) {
        if (dirSector > kMaxRegularSector || dirSector >= m_fat.size() || ++steps > m_fat.size())
            return false;
        const qsizetype at = bodyOffset + qsizetype(dirSector) * m_sectorSize;
        if (at + m_sectorSize > data.size())
            return false;
        for (qsizetype e = at; e < at + m_sectorSize; e += 128) {
            Entry entry;
            const quint16 nameBytes = std::min<quint16>(readU16(data, e + 64), 64);
            // nameBytes counts the closing null: "Book" has 10, and the loop stops after four
            // characters. Zero makes the bound -1 and leaves the name empty.
            for (qsizetype i = 0; i + 1 < nameBytes - 1; i += 2)
                entry.name.append(QChar(readU16(data, e + i)));
            entry.type = quint8(data[e + 66]);
            entry.start = readU32(data, e + 116);
            // The upper half of the size is read only in files with 4096-byte sectors.
            entry.size = quint64(readU32(data, e + 120)) |
                         (m_sectorSize == 4096 ? quint64(readU32(data, e + 124)) << 32 : 0);
            m_entries.push_back(std::move(entry));
        }
        dirSector = m_fat[dirSector];
    }
    // The mini stream's start and size come from the first entry, so that entry has to be the
    // root.
    if (m_entries.empty() || m_entries.front().type != 5)
        return false;

    // The mini stream (small streams live in it) and its allocation table.
    const Entry &root = m_entries.front();
    if (root.size > 0) {
        std::optional<QByteArray> mini = chain(m_fat, root.start, root.size, body, m_sectorSize, bodyOffset);
        if (!mini)
            return false;
        m_miniStream = std::move(*mini);
        const quint32 miniFatCount = readU32(data, 0x40);
        if (qint64(miniFatCount) > sectorCount)
            return false;
        std::optional<QByteArray> miniFat =
            chain(m_fat, readU32(data, 0x3C), quint64(miniFatCount) * quint64(m_sectorSize), body,
                  m_sectorSize, bodyOffset);
        if (!miniFat)
            return false;
        for (qsizetype i = 0; i + 4 <= miniFat->size(); i += 4)
            m_miniFat.push_back(readU32(*miniFat, i));
    }
    return true;
}

const CompoundFile::Entry *CompoundFile::find(const QString &name) const
{
    for (const Entry &e : m_entries) {
        // Storages and the root are passed over; the first match in directory order wins, whatever
        // storage holds it.
        if (e.type == 2 && e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

bool CompoundFile::hasStream(const QString &name) const
{
    return find(name) != nullptr;
}

std::optional<QByteArray> CompoundFile::stream(const QString &name) const
{
    const Entry *e = find(name);
    if (!e)
        return std::nullopt;
    // With a cutoff of 4096, a stream of 4095 bytes lies in the mini stream and one of 4096 in
    // ordinary sectors. The mini stream has no header, hence the offset 0.
    if (e->size < m_miniCutoff)
        return chain(m_miniFat, e->start, e->size, m_miniStream, 64, 0);
    return chain(m_fat, e->start, e->size, m_data, m_sectorSize, m_sectorSize);
}

} // namespace workbook
