/*
 * Prepares the XML parts of a package for orcus's parser and decodes the small text forms found in
 * them. parse() refuses a part with a character reference the parser cannot take, then hands it
 * the guarded buffer. The cell, range and string helpers hold no state, and the cell and range
 * ones leave their output arguments alone when they return false.
 */
#include "xmlscan.h"

#include <cstring>

namespace workbook::xmlscan {

namespace {

// Whatever the parser was reading when it passed the end, these end it: a quote closes a value, '<'
// ends text, and a quote or '#' can begin no name.
void writeGuard(char *at)
{
    static constexpr char kPattern[] = "\"'<#";
    // Indexed by i % 4, so the literal's own terminating zero is never written and the 16 guard
    // bytes are four whole repeats.
    for (qsizetype i = 0; i < kGuardBytes; ++i)
        at[i] = kPattern[i % 4];
}

} // namespace

QByteArray guarded(const QByteArray &xml)
{
    // Beyond the terminating zero, in the buffer's own room: no part's bytes, and no copy's either.
    if (xml.capacity() >= xml.size() + 1 + kGuardBytes) {
        writeGuard(const_cast<char *>(xml.constData()) + xml.size() + 1);
        return xml;
    }
    QByteArray copy;
    copy.reserve(xml.size() + 1 + kGuardBytes);
    copy.append(xml);
    writeGuard(copy.data() + copy.size() + 1);
    return copy;
}

bool characterReferencesSound(QByteArrayView xml)
{
    for (qsizetype at = xml.indexOf("&#"); at >= 0; at = xml.indexOf("&#", at + 2)) {
        qsizetype i = at + 2;
        const bool hex = i < xml.size() && xml[i] == 'x';
        if (hex)
            ++i;
        quint32 value = 0;
        int digits = 0;
        // Reads at most eight digits, which fit 32 bits in either base, so value cannot wrap. For
        // "&#442648812;" it stops at 44264881 with digits at 8, one more than the decimal limit of
        // 7, and the part is refused.
        for (; i < xml.size() && digits <= 7; ++i, ++digits) {
            const char c = xml[i];
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0)
                break;
            value = value * (hex ? 16 : 10) + quint32(d);
        }
        if (digits == 0 || digits > (hex ? 6 : 7) || i >= xml.size() || xml[i] != ';' || value > 0x10FFFF)
            return false;
    }
    return true;
}

bool parseCellReference(std::string_view ref, qint64 &row, qint64 &column)
{
    std::size_t i = 0;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    qint64 col = 0;
    const std::size_t lettersStart = i;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        // Letters count in base 26 with A as 1, not 0: "AA" is 1 * 26 + 1 = 27, which is column 26
        // once made 0-based. The largest row and column of a sheet are not checked here.
        col = col * 26 + ((ref[i] & ~0x20) - 'A' + 1);
        if (col > (qint64(1) << 40))
            return false;
        ++i;
    }
    if (i == lettersStart || i - lettersStart > 7)
        return false;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    qint64 r = 0;
    const std::size_t digitsStart = i;
    while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9') {
        r = r * 10 + (ref[i] - '0');
        if (r > (qint64(1) << 40))
            return false;
        ++i;
    }
    if (i == digitsStart || i != ref.size() || r == 0)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

bool parseRangeExtent(std::string_view ref, qint64 &rows, qint64 &columns)
{
    const std::size_t colon = ref.find(':');
    qint64 row = 0, col = 0;
    if (!parseCellReference(ref.substr(colon == std::string_view::npos ? 0 : colon + 1), row, col))
        return false;
    if (colon != std::string_view::npos) {
        qint64 firstRow = 0, firstCol = 0;
        if (!parseCellReference(ref.substr(0, colon), firstRow, firstCol))
            return false;
        // The larger of each pair counts, so "D5:B2" gives the same 5 rows and 4 columns as
        // "B2:D5".
        row = std::max(row, firstRow);
        col = std::max(col, firstCol);
    }
    rows = row + 1;
    columns = col + 1;
    return true;
}

QString unescapeXstring(const QString &text)
{
    // Most texts hold no "_": the character search is the fast one.
    qsizetype escape = text.indexOf(u'_');
    while (escape >= 0 && (escape + 1 >= text.size() || text.at(escape + 1) != u'x'))
        escape = text.indexOf(u'_', escape + 1);
    if (escape < 0)
        return text;
    const auto hex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i + 6 < text.size() && text.at(i) == u'_' && text.at(i + 1) == u'x' && hex(text.at(i + 2)) &&
            hex(text.at(i + 3)) && hex(text.at(i + 4)) && hex(text.at(i + 5)) && text.at(i + 6) == u'_') {
            out += QChar(char16_t(text.mid(i + 2, 4).toUShort(nullptr, 16)));
            // Steps past the closing "_" too, so that it cannot open another escape:
            // "_x005F_x000D_" becomes the literal "_x000D_", not a carriage return.
            i += 6;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

} // namespace workbook::xmlscan
