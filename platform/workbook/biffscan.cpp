#include "biffscan.h"

#include "platform/workbook/bytes.h"

#include <QStringDecoder>

#include <cstring>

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
    Dimension = 0x0200,
    Selection = 0x001D,
    FormulaRecord = 0x0006,
    StringRecord = 0x0207,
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

// A BIFF8 string of count characters starting at at (the flags byte),
// continued in the CONTINUE records that follow, each opening with a fresh flags byte.
bool readUnicodeChars(Records &records, QByteArrayView first, qsizetype at, qsizetype count, QString &out)
{
    QByteArrayView data = first;
    if (at >= data.size())
        return count == 0;
    bool wide = data[at] & 0x01;
    const bool rich = data[at] & 0x08, ext = data[at] & 0x04;
    ++at;
    if (rich)
        at += 2;
    if (ext)
        at += 4;
    out.reserve(qsizetype(count));
    while (out.size() < count) {
        if (at >= data.size()) {
            if (records.peekType() != Continue || !records.next())
                return false;
            data = records.data();
            if (data.isEmpty())
                return false;
            wide = data[0] & 0x01;
            at = 1;
            continue;
        }
        if (wide) {
            if (at + 2 > data.size())
                return false;
            out.append(QChar(readU16(data, at)));
            at += 2;
        } else {
            out.append(QChar(char16_t(uchar(data[at]))));
            ++at;
        }
    }
    return true;
}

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

BiffScan::Status BiffScan::read(const QByteArray &stream, const ReadLimits &limits)
{
    m_stream = stream;
    m_sheets.clear();
    m_xfFormats.clear();
    m_formats.clear();
    m_activeTab = 0;

    Records records(m_stream, 0);
    if (!records.next() || records.type() != BOF8 || records.data().size() < 4)
        return Status::Damaged;
    const quint16 version = readU16(records.data(), 0);
    m_biff8 = version == 0x0600;
    if (!m_biff8 && version != 0x0500)
        return Status::Damaged;

    std::vector<qsizetype> offsets;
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
            if (d.size() >= 4)
                m_xfFormats.push_back(readU16(d, 2));
            break;
        case FormatRecord:
        case FormatBiff4: {
            if (d.size() < 3)
                break;
            QString code;
            if (m_biff8) {
                if (d.size() < 5 || !readUnicodeChars(records, d, 4, readU16(d, 2), code))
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
            SheetRecord sheet;
            sheet.worksheet = uchar(d[5]) == 0;
            const qsizetype count = uchar(d[6]);
            if (m_biff8) {
                if (!readUnicodeChars(records, d, 7, count, sheet.name))
                    return Status::Damaged;
            } else {
                sheet.name = decodeBytes(d.sliced(7, std::min<qsizetype>(count, d.size() - 7)));
            }
            offsets.push_back(qsizetype(readU32(d, 0)));
            m_sheets.push_back(std::move(sheet));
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

    qint64 cells = 0;
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        if (!m_sheets[i].worksheet)
            continue;
        const Status sheet = readSheet(offsets[i], m_sheets[i], limits);
        if (sheet != Status::Ok)
            return sheet;
        cells += qint64(m_sheets[i].cells.size());
        if (cells > limits.maxCells)
            return Status::TooManyCells;
    }
    return Status::Ok;
}

BiffScan::Status BiffScan::readSheet(qsizetype offset, SheetRecord &sheet, const ReadLimits &limits)
{
    if (offset < 0 || offset >= m_stream.size())
        return Status::Damaged;
    Records records(m_stream, offset);
    if (!records.next() || records.type() != BOF8)
        return Status::Damaged;
    bool selectionSeen = false;
    // A string result follows its formula in a record of its own.
    qsizetype pendingString = -1;
    while (records.next()) {
        const QByteArrayView d = records.data();
        const quint16 type = records.type();
        if (type == EndOfFile)
            return Status::Ok;
        if (type != StringRecord)
            pendingString = -1;
        switch (type) {
        case Dimension:
            if (m_biff8 && d.size() >= 12) {
                sheet.declaredRows = readU32(d, 4);
                sheet.declaredColumns = readU16(d, 10);
            } else if (!m_biff8 && d.size() >= 8) {
                sheet.declaredRows = readU16(d, 2);
                sheet.declaredColumns = readU16(d, 6);
            }
            break;
        case Selection:
            if (!selectionSeen && d.size() >= 5) {
                selectionSeen = true;
                sheet.activeRow = readU16(d, 1);
                sheet.activeColumn = readU16(d, 3);
            }
            break;
        case FormulaRecord: {
            if (d.size() < 14)
                break;
            CellValue cell{readU16(d, 0), readU16(d, 2), {}, readU16(d, 4)};
            if (uchar(d[12]) == 0xFF && uchar(d[13]) == 0xFF) {
                switch (uchar(d[6])) {
                case 0: // the text follows in a string record
                    pendingString = qsizetype(sheet.cells.size());
                    cell.value = Cell::makeText(QString()).asFormulaResult();
                    break;
                case 1:
                    cell.value = Cell::makeBoolean(d[8] != 0).asFormulaResult();
                    break;
                case 2:
                    cell.value = Cell::makeError(errorCode(uchar(d[8]))).asFormulaResult();
                    break;
                default: // an empty text
                    cell.value = Cell::makeText(QString()).asFormulaResult();
                    break;
                }
            } else {
                double number;
                std::memcpy(&number, d.data() + 6, sizeof number); // little-endian IEEE, as the machine
                cell.value = Cell::makeNumber(number).asFormulaResult();
            }
            if (qint64(sheet.cells.size()) >= limits.maxCells)
                return Status::TooManyCells;
            sheet.cells.push_back(std::move(cell));
            break;
        }
        case StringRecord: {
            if (pendingString < 0 || d.size() < 2)
                break;
            QString text;
            const qsizetype count = readU16(d, 0);
            if (m_biff8) {
                if (!readUnicodeChars(records, d, 2, count, text))
                    return Status::Damaged;
            } else {
                text = decodeBytes(d.sliced(2, std::min<qsizetype>(count, d.size() - 2)));
            }
            sheet.cells[std::size_t(pendingString)].value = Cell::makeText(text).asFormulaResult();
            pendingString = -1;
            break;
        }
        case BoolErr: {
            if (d.size() < 8)
                break;
            CellValue cell{readU16(d, 0), readU16(d, 2), {}, readU16(d, 4)};
            cell.value = d[7] ? Cell::makeError(errorCode(uchar(d[6]))) : Cell::makeBoolean(d[6] != 0);
            if (qint64(sheet.cells.size()) >= limits.maxCells)
                return Status::TooManyCells;
            sheet.cells.push_back(std::move(cell));
            break;
        }
        default:
            break;
        }
    }
    return records.broken() ? Status::Damaged : Status::Ok;
}

} // namespace workbook
