#pragma once

// Little-endian numbers inside binary containers (inside the workbook library
// only). Callers check the bounds first.

#include <QByteArrayView>
#include <QtEndian>

namespace workbook {

inline quint16 readU16(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.data() + at);
}

inline quint32 readU32(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

inline quint64 readU64(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint64>(data.data() + at);
}

} // namespace workbook
