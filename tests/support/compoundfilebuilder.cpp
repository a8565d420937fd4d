/*
 * Collects named streams and lays them out in memory as one compound file. addStream stores padded
 * copies in m_streams; build counts the sectors first, then fills the FAT and the directory and
 * appends the stream bytes. Sector numbers leave out the header, so sector n begins at byte (n +
 * 1) * 512.
 */
#include "compoundfilebuilder.h"

#include <QtEndian>

namespace {

constexpr int kSector = 512;
constexpr quint32 kEnd = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;

void set16(QByteArray &d, qsizetype at, quint16 v)
{
    qToLittleEndian(v, d.data() + at);
}

void set32(QByteArray &d, qsizetype at, quint32 v)
{
    qToLittleEndian(v, d.data() + at);
}

} // namespace

void CompoundFileBuilder::addStream(const QString &name, const QByteArray &data)
{
    QByteArray padded = data;
    // The header names 4096 as the size below which a stream lies in the mini stream, and this
    // file has none. The directory records the padded size, so a 10-byte stream reads back as 4096
    // bytes.
    if (padded.size() < 4096)
        padded.append(4096 - padded.size(), '\0');
    m_streams.append({name, padded});
}

QByteArray CompoundFileBuilder::build() const
{
    // Layout: FAT sectors, directory sectors, then each stream's sectors.
    const int entries = 1 + int(m_streams.size());
    const int dirSectors = (entries * 128 + kSector - 1) / kSector;
    int dataSectors = 0;
    for (const auto &s : m_streams)
        dataSectors += int((s.second.size() + kSector - 1) / kSector);
    int fatSectors = 1;
    // The FAT has to cover its own sectors too, with 128 entries in each. For 1 directory and 127
    // data sectors, one FAT sector is too few (128 < 129) and two are enough (256 for 130).
    while (fatSectors * (kSector / 4) < fatSectors + dirSectors + dataSectors)
        ++fatSectors;
    const int total = fatSectors + dirSectors + dataSectors;

    QList<quint32> fat(fatSectors * (kSector / 4), kFree);
    for (int i = 0; i < fatSectors; ++i)
        fat[i] = kFatSector;
    auto chain = [&fat](int first, int count) {
        for (int i = 0; i < count; ++i)
            fat[first + i] = i + 1 < count ? quint32(first + i + 1) : kEnd;
    };
    chain(fatSectors, dirSectors);

    QByteArray header(kSector, '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    set16(header, 0x18, 0x3E);
    set16(header, 0x1A, 3);
    set16(header, 0x1C, 0xFFFE);
    set16(header, 0x1E, 9);
    set16(header, 0x20, 6);
    set32(header, 0x2C, quint32(fatSectors));
    set32(header, 0x30, quint32(fatSectors));
    set32(header, 0x38, 4096);
    set32(header, 0x3C, kEnd);
    set32(header, 0x44, kEnd);
    // The header has room for 109 FAT sectors, and the kEnd at 0x44 says that no further list
    // follows. That covers up to 109 * 128 = 13952 sectors, about 7 MB.
    for (int i = 0; i < 109; ++i)
        set32(header, 0x4C + 4 * i, i < fatSectors ? quint32(i) : kFree);

    QByteArray directory(dirSectors * kSector, '\0');
    auto entry = [&directory](int index, const QString &name, quint8 type, quint32 start, quint32 size,
                              quint32 right, quint32 child) {
        const qsizetype at = index * 128;
        for (int i = 0; i < name.size() && i < 31; ++i)
            set16(directory, at + 2 * i, name[i].unicode());
        set16(directory, at + 64, quint16((std::min<qsizetype>(name.size(), 31) + 1) * 2));
        directory[at + 66] = char(type);
        directory[at + 67] = 1; // black
        set32(directory, at + 68, kFree);
        set32(directory, at + 72, right);
        set32(directory, at + 76, child);
        set32(directory, at + 116, start);
        set32(directory, at + 120, size);
    };
    entry(0, QStringLiteral("Root Entry"), 5, kEnd, 0, kFree, m_streams.isEmpty() ? kFree : 1);

    QByteArray body;
    int next = fatSectors + dirSectors;
    for (int i = 0; i < m_streams.size(); ++i) {
        const QByteArray &data = m_streams[i].second;
        const int count = int((data.size() + kSector - 1) / kSector);
        chain(next, count);
        // The streams form a list: the root's child is entry 1, and each right link names the next
        // entry until kFree ends it.
        entry(i + 1, m_streams[i].first, 2, quint32(next), quint32(data.size()),
              i + 1 < m_streams.size() ? quint32(i + 2) : kFree, kFree);
        QByteArray padded = data;
        padded.append(count * kSector - data.size(), '\0');
        body += padded;
        next += count;
    }
    Q_ASSERT(next == total);

    QByteArray fatBytes(fatSectors * kSector, '\0');
    for (int i = 0; i < fat.size(); ++i)
        set32(fatBytes, i * 4, fat[i]);
    return header + fatBytes + directory + body;
}
