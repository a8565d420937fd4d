#pragma once

// Runs orcus's SAX parser over one XML part for the package scans (inside
// the workbook library only). A malformed part gives false, never an exception.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <orcus/sax_parser.hpp>

#include <exception>
#include <string_view>

namespace workbook::xmlscan {

// Whether every numeric character reference ("&#233;", "&#xE9;") names a character. orcus's parser
// aborts the program on one beyond U+10FFFF ("&#442648812;"): a part with such is refused before it.
bool characterReferencesSound(QByteArrayView xml);

// orcus's parser can step past the end of a part and read on from there. It is given the part with
// bytes after its terminating zero that make it fail at once, whatever it was reading. A part
// unpacked with room for them (the zip unpacker leaves it) is not copied.
inline constexpr qsizetype kGuardBytes = 16;
QByteArray guarded(const QByteArray &xml);

template <typename Handler> bool parse(const QByteArray &part, Handler &handler)
{
    if (!characterReferencesSound(part))
        return false;
    const QByteArray xml = guarded(part);
    try {
        orcus::sax_parser<Handler> parser(xml.constData(), std::size_t(xml.size()), handler);
        parser.parse();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

inline QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The text of an xlsx string with its "_xHHHH_" escapes decoded: spreadsheet
// programs write a carriage return as "_x000D_" and a literal "_x" as "_x005F_x".
QString unescapeXstring(const QString &text);

// "B12" as 0-based row 11, column 1; "$B$12" too. False for anything else.
bool parseCellReference(std::string_view ref, qint64 &row, qint64 &column);
// "A1:XFD1048576" (or one cell) as the rows and columns it spans from A1.
bool parseRangeExtent(std::string_view ref, qint64 &rows, qint64 &columns);

} // namespace workbook::xmlscan
