#include "biffscan.h"

#include "platform/workbook/bytes.h"

#include <QStringDecoder>

#include <cstring>
#include <utility>

namespace workbook {

namespace {

enum Record : quint16 {
    BOF8 = 0x0809, // BIFF5 and BIFF8; the version word tells them apart
    EndOfFile = 0x000A,
    FilePass = 0x002F,
    DateMode = 0x0022,
    CodePage = 0x0042,
    Window1 = 0x003D,
    BoundSheet = 0x0085,
    FormatRecord = 0x041E,
    FormatBiff4 = 0x001E,
    XfRecord = 0x00E0,
    SharedStrings = 0x00FC,
    Dimension = 0x0200,
    Selection = 0x001D,
    NumberRecord = 0x0203,
    RkRecord = 0x027E,
    MulRk = 0x00BD,
    LabelSst = 0x00FD,
    Label = 0x0204,
    RString = 0x00D6,
    FormulaRecord = 0x0006,
    StringRecord = 0x0207,
    SharedFormula = 0x04BC,
    ArrayRecord = 0x0221,
    TableRecord = 0x0236,
    BoolErr = 0x0205,
    Continue = 0x003C,
};

QString errorCode(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#N/A");
    }
}

// An RK number: a 30-bit integer or the high 30 bits of a double, maybe hundredths.
double rkValue(quint32 rk)
{
    double value = 0;
    if (rk & 0x02) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 0x01 ? value / 100 : value;
}

double doubleAt(QByteArrayView d, qsizetype at)
{
    double value;
    std::memcpy(&value, d.data() + at, sizeof value); // little-endian IEEE, as the machine
    return value;
}

// The records of a stream, one after the other, each bounded by the stream.
class Records
{
public:
    Records(QByteArrayView stream, qsizetype offset) : m_stream(stream), m_next(offset) {}
    // False at the stream's end or at a record that overruns it.
    bool next()
    {
        if (m_next + 4 > m_stream.size())
            return false;
        m_type = readU16(m_stream, m_next);
        const quint16 length = readU16(m_stream, m_next + 2);
        if (m_next + 4 + length > m_stream.size()) {
            m_broken = true;
            return false;
        }
        m_data = m_stream.sliced(m_next + 4, length);
        m_next += 4 + length;
        return true;
    }
    quint16 peekType() const { return m_next + 2 <= m_stream.size() ? readU16(m_stream, m_next) : 0; }
    quint16 type() const { return m_type; }
    QByteArrayView data() const { return m_data; }
    bool broken() const { return m_broken; }

private:
    QByteArrayView m_stream;
    qsizetype m_next;
    quint16 m_type = 0;
    QByteArrayView m_data;
    bool m_broken = false;
};

// A record's data read on into the CONTINUE records after it. Plain bytes run
// straight on; characters resume after a fresh flags byte that says their width.
class Continued
{
public:
    Continued(Records &records, QByteArrayView first, qsizetype at)
        : m_records(records), m_data(first), m_at(at)
    {
    }

    bool skip(qint64 n)
    {
        while (n > 0) {
            if (m_at >= m_data.size() && !nextSegment())
                return false;
            const qsizetype take = qsizetype(std::min<qint64>(n, m_data.size() - m_at));
            m_at += take;
            n -= take;
        }
        return true;
    }
    bool u8(quint8 &v)
    {
        if (m_at >= m_data.size() && !nextSegment())
            return false;
        v = quint8(m_data[m_at++]);
        return true;
    }
    bool u16(quint16 &v)
    {
        quint8 a = 0, b = 0;
        if (!u8(a) || !u8(b))
            return false;
        v = quint16(a | (b << 8));
        return true;
    }
    bool u32(quint32 &v)
    {
        quint16 a = 0, b = 0;
        if (!u16(a) || !u16(b))
            return false;
        v = quint32(a) | (quint32(b) << 16);
        return true;
    }
    // A string without its length: flags, the rich-text and extension counts, the characters, then
    // the runs and the extension, which are no part of the text.
    bool unicodeString(qsizetype count, QString &out)
    {
        quint8 flags = 0;
        if (!u8(flags))
            return false;
        quint16 runs = 0;
        quint32 extension = 0;
        if (((flags & 0x08) && !u16(runs)) || ((flags & 0x04) && !u32(extension)))
            return false;
        bool wide = flags & 0x01;
        out.clear();
        out.reserve(count);
        while (out.size() < count) {
            if (m_at >= m_data.size()) {
                if (!nextSegment() || m_data.isEmpty())
                    return false;
                wide = m_data[0] & 0x01;
                m_at = 1;
                continue;
            }
            if (wide) {
                if (m_at + 2 > m_data.size())
                    return false;
                out.append(QChar(readU16(m_data, m_at)));
                m_at += 2;
            } else {
                out.append(QChar(char16_t(uchar(m_data[m_at]))));
                ++m_at;
            }
        }
        return skip(qint64(runs) * 4) && skip(extension);
    }

private:
    bool nextSegment()
    {
        if (m_records.peekType() != Continue || !m_records.next())
            return false;
        m_data = m_records.data();
        m_at = 0;
        return true;
    }

    Records &m_records;
    QByteArrayView m_data;
    qsizetype m_at;
};

} // namespace

QString BiffScan::decodeBytes(QByteArrayView bytes) const
{
    const char *name = nullptr;
    switch (m_codePage) {
    case 949:
        name = "windows-949";
        break;
    case 1200:
        name = "UTF-16LE";
        break;
    case 65001:
        name = "UTF-8";
        break;
    default:
        break;
    }
    if (name) {
        QStringDecoder decoder(name);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromLatin1(bytes);
}

bool BiffScan::countText(qsizetype chars)
{
    m_textChars += chars;
    return m_textChars <= m_limits.maxTextChars;
}

DateKind BiffScan::dateKindOfXf(quint16 xf) const
{
    if (xf >= m_xfFormats.size())
        return {};
    const quint16 format = m_xfFormats[xf];
    const auto custom = m_formats.constFind(format);
    if (custom != m_formats.cend())
        return formatCodeDateKind(*custom);
    return builtinFormatDateKind(format);
}

Cell BiffScan::numberCell(double value, quint16 xf) const
{
    return cellOfNumber(value, dateKindOfXf(xf), m_date1904);
}

BiffScan::Status BiffScan::read(const QByteArray &stream, const ReadLimits &limits)
{
    m_stream = stream;
    m_limits = limits;
    m_sheets.clear();
    m_strings.clear();
    m_xfFormats.clear();
    m_formats.clear();
    m_activeTab = 0;
    m_textChars = 0;
    m_sheetBytes = 0;

    Records records(m_stream, 0);
    if (!records.next() || records.type() != BOF8 || records.data().size() < 4)
        return Status::Damaged;
    const quint16 version = readU16(records.data(), 0);
    m_biff8 = version == 0x0600;
    if (!m_biff8 && version != 0x0500)
        return Status::Damaged;

    while (records.next()) {
        const QByteArrayView d = records.data();
        switch (records.type()) {
        case FilePass:
            return Status::Encrypted;
        case DateMode:
            if (d.size() >= 2)
                m_date1904 = readU16(d, 0) == 1;
            break;
        case CodePage:
            if (d.size() >= 2)
                m_codePage = readU16(d, 0);
            break;
        case Window1:
            if (d.size() >= 12)
                m_activeTab = readU16(d, 10);
            break;
        case XfRecord:
            // More formats than a spreadsheet program can make are no formats.
            if (d.size() >= 4 && m_xfFormats.size() < 0x10000)
                m_xfFormats.push_back(readU16(d, 2));
            break;
        case FormatRecord:
        case FormatBiff4: {
            if (d.size() < 3 || m_formats.size() >= 0x10000)
                break;
            QString code;
            if (m_biff8) {
                Continued text(records, d, 4);
                if (d.size() < 5)
                    break;
                if (!countText(readU16(d, 2)))
                    return Status::TooMuchText;
                if (!text.unicodeString(readU16(d, 2), code))
                    break;
            } else {
                code = decodeBytes(d.sliced(3, std::min<qsizetype>(uchar(d[2]), d.size() - 3)));
            }
            m_formats.insert(readU16(d, 0), code);
            break;
        }
        case BoundSheet: {
            if (d.size() < 8)
                return Status::Damaged;
            if (int(m_sheets.size()) >= limits.maxSheets)
                return Status::TooManySheets;
            SheetRecord sheet;
            sheet.worksheet = uchar(d[5]) == 0;
            sheet.offset = qsizetype(readU32(d, 0));
            const qsizetype count = uchar(d[6]);
            if (m_biff8) {
                Continued name(records, d, 7);
                if (!name.unicodeString(count, sheet.name))
                    return Status::Damaged;
            } else {
                sheet.name = decodeBytes(d.sliced(7, std::min<qsizetype>(count, d.size() - 7)));
            }
            m_sheets.push_back(std::move(sheet));
            break;
        }
        case SharedStrings: {
            if (!m_biff8 || d.size() < 8)
                break;
            // The declared count is not trusted: the table ends where its records end.
            const quint32 declared = readU32(d, 4);
            Continued table(records, d, 8);
            for (quint32 i = 0; i < declared; ++i) {
                quint16 count = 0;
                if (!table.u16(count))
                    break;
                if (qint64(m_strings.size()) >= limits.maxStrings || !countText(count))
                    return Status::TooMuchText;
                QString text;
                if (!table.unicodeString(count, text))
                    return Status::Damaged;
                m_strings.push_back(std::move(text));
            }
            break;
        }
        default:
            break;
        }
        if (records.type() == EndOfFile)
            break;
    }
    if (records.broken())
        return Status::Damaged;
    if (m_activeTab < 0 || m_activeTab >= int(m_sheets.size()))
        m_activeTab = 0;
    return Status::Ok;
}

BiffScan::Status BiffScan::readSheet(std::size_t index, const SizeCheck &sizeCheck, const CellSink &sink,
                                     SheetInfo &info)
{
    if (index >= m_sheets.size())
        return Status::Damaged;
    const qsizetype offset = m_sheets[index].offset;
    if (offset < 0 || offset >= m_stream.size())
        return Status::Damaged;
    Records records(m_stream, offset);
    if (!records.next() || records.type() != BOF8)
        return Status::Damaged;
    bool selectionSeen = false, dimensionSeen = false;
    int nested = 0; // an embedded chart's records, BOF to EOF, inside the sheet
    // A text result follows its formula in a record of its own, maybe after the formula's shared part.
    struct Pending
    {
        qint64 row = -1, column = -1;
    } pending;
    const auto put = [&](qint64 row, qint64 column, const Cell &cell) { return sink(row, column, cell); };
    const auto flushPending = [&] {
        if (pending.row < 0)
            return true;
        const Pending p = std::exchange(pending, Pending{});
        return put(p.row, p.column, Cell::makeText(QString()).asFormulaResult());
    };
    // A text of a cell of its own (not one of the table), held to the limits of all texts.
    const auto text = [&](const QByteArrayView d, qsizetype at, qsizetype count, QString &out) {
        if (!countText(count))
            return Status::TooMuchText;
        if (m_biff8) {
            Continued chars(records, d, at);
            if (!chars.unicodeString(count, out))
                return Status::Damaged;
        } else {
            out = decodeBytes(d.sliced(at, std::min<qsizetype>(count, d.size() - at)));
        }
        return Status::Ok;
    };

    while (records.next()) {
        const QByteArrayView d = records.data();
        const quint16 type = records.type();
        // The sheets' records lie side by side: sheets that name one another's records (a thousand
        // sheets on one stretch of the stream) would read the stream a thousand times.
        m_sheetBytes += 4 + d.size();
        if (m_sheetBytes > m_stream.size())
            return Status::Damaged;
        if (type == BOF8) {
            ++nested;
            continue;
        }
        if (type == EndOfFile) {
            if (nested-- > 0)
                continue;
            return flushPending() ? Status::Ok : Status::Stopped;
        }
        if (nested > 0)
            continue;
        if (type != StringRecord && type != SharedFormula && type != ArrayRecord && type != TableRecord &&
            type != Continue && !flushPending())
            return Status::Stopped;
        const qint64 row = d.size() >= 4 ? readU16(d, 0) : 0;
        const qint64 column = d.size() >= 4 ? readU16(d, 2) : 0;
        const quint16 xf = d.size() >= 6 ? readU16(d, 4) : 0;
        switch (type) {
        case Dimension:
            if (dimensionSeen)
                break;
            dimensionSeen = true;
            if (m_biff8 && d.size() >= 12) {
                info.declaredRows = readU32(d, 4);
                info.declaredColumns = readU16(d, 10);
            } else if (!m_biff8 && d.size() >= 8) {
                info.declaredRows = readU16(d, 2);
                info.declaredColumns = readU16(d, 6);
            }
            if (!sizeCheck(info.declaredRows, info.declaredColumns))
                return Status::Stopped;
            break;
        case Selection:
            if (!selectionSeen && d.size() >= 5) {
                selectionSeen = true;
                info.activeRow = readU16(d, 1);
                info.activeColumn = readU16(d, 3);
            }
            break;
        case NumberRecord:
            if (d.size() >= 14 && !put(row, column, numberCell(doubleAt(d, 6), xf)))
                return Status::Stopped;
            break;
        case RkRecord:
            if (d.size() >= 10 && !put(row, column, numberCell(rkValue(readU32(d, 6)), xf)))
                return Status::Stopped;
            break;
        case MulRk:
            for (qsizetype at = 4; at + 6 + 2 <= d.size(); at += 6) {
                const qint64 c = column + (at - 4) / 6;
                if (!put(row, c, numberCell(rkValue(readU32(d, at + 2)), readU16(d, at))))
                    return Status::Stopped;
            }
            break;
        case LabelSst: {
            if (d.size() < 10)
                break;
            const quint32 at = readU32(d, 6);
            if (at >= m_strings.size())
                return Status::Damaged;
            if (!put(row, column, Cell::makeText(m_strings[at])))
                return Status::Stopped;
            break;
        }
        case Label:
        case RString: {
            if (d.size() < 8)
                break;
            QString value;
            const Status read = text(d, 8, readU16(d, 6), value);
            if (read != Status::Ok)
                return read;
            if (!put(row, column, Cell::makeText(value)))
                return Status::Stopped;
            break;
        }
        case FormulaRecord: {
            if (d.size() < 14)
                break;
            Cell value;
            if (uchar(d[12]) == 0xFF && uchar(d[13]) == 0xFF) {
                switch (uchar(d[6])) {
                case 0: // the text follows in a string record
                    pending = Pending{row, column};
                    continue;
                case 1:
                    value = Cell::makeBoolean(d[8] != 0);
                    break;
                case 2:
                    value = Cell::makeError(errorCode(uchar(d[8])));
                    break;
                default: // an empty text
                    value = Cell::makeText(QString());
                    break;
                }
            } else {
                value = numberCell(doubleAt(d, 6), xf);
            }
            if (!put(row, column, value.asFormulaResult()))
                return Status::Stopped;
            break;
        }
        case StringRecord: {
            if (pending.row < 0 || d.size() < 2)
                break;
            QString value;
            const Status read = text(d, 2, readU16(d, 0), value);
            if (read != Status::Ok)
                return read;
            const Pending p = std::exchange(pending, Pending{});
            if (!put(p.row, p.column, Cell::makeText(value).asFormulaResult()))
                return Status::Stopped;
            break;
        }
        case BoolErr: {
            if (d.size() < 8)
                break;
            const Cell value = d[7] ? Cell::makeError(errorCode(uchar(d[6]))) : Cell::makeBoolean(d[6] != 0);
            if (!put(row, column, value))
                return Status::Stopped;
            break;
        }
        default:
            break;
        }
    }
    if (records.broken())
        return Status::Damaged;
    return flushPending() ? Status::Ok : Status::Stopped;
}

} // namespace workbook
