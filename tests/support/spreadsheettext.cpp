/*
 * Reads spreadsheet data back for checks, from tab-separated text and from xlsx files.
 * readTabSeparated() walks the text once, character by character. xlsxNumberFormat() looks in two
 * XML parts that xlsxPart() unpacks: the sheet gives the cell's style index, and the styles part
 * turns that into a format code.
 */
#include "spreadsheettext.h"

#include "platform/workbook/zipdirectory.h"
#include "scratchfiles.h"

#include <QHash>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// The text a, tab, "x""y" gives one row with the fields a and x"y; tabs and line breaks inside
// quotes belong to the field.
QList<QStringList> readTabSeparated(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool atFieldStart = true;
    const auto endRow = [&] {
        row << field;
        rows << row;
        row.clear();
        field.clear();
    };
    while (i < n) {
        const QChar c = text.at(i);
        // Only a quote at the start of a field opens quoting; in 5" it is an ordinary character.
        if (atFieldStart && c == u'"') {
            // Quoted: up to the next quote that is not doubled.
            ++i;
            while (i < n) {
                if (text.at(i) == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i++);
            }
            atFieldStart = false;
            continue;
        }
        atFieldStart = false;
        if (c == u'\t') {
            row << field;
            field.clear();
            atFieldStart = true;
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            i += (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ? 2 : 1;
            endRow();
            atFieldStart = true;
        } else {
            field += c;
            ++i;
        }
    }
    // A last row without a line break still counts, while a text ending in a line break adds no
    // empty row.
    if (!field.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

QByteArray xlsxPart(const QString &path, const QByteArray &name)
{
    const QByteArray data = readWholeFile(path);
    workbook::ZipDirectory zip;
    if (zip.read(data) != workbook::ZipDirectory::Status::Ok)
        return {};
    const workbook::ZipDirectory::Entry *e = zip.find(name);
    return e ? zip.unpack(*e, 1 << 24).value_or(QByteArray()) : QByteArray();
}

namespace {

QString cellReference(int row, int column)
{
    QString letters;
    // Columns count from 1 and the letters have no zero, hence c - 1: column 28 gives B, then 1
    // gives A, so with row 3 the result is AB3.
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

} // namespace

QString xlsxNumberFormat(const QString &path, int row, int column)
{
    const QString ref = cellReference(row, column);
    int style = -1;
    QXmlStreamReader sheet(xlsxPart(path, "xl/worksheets/sheet1.xml"));
    while (!sheet.atEnd() && style < 0) {
        sheet.readNext();
        const QXmlStreamAttributes a = sheet.attributes();
        if (sheet.isStartElement() && sheet.name() == u"c"_s && a.value(u"r"_s) == ref)
            style = a.hasAttribute(u"s"_s) ? a.value(u"s"_s).toInt() : 0;
    }
    // Still -1 when the sheet has no such cell; a cell without a style attribute got 0.
    if (style < 0)
        return {};
    // The formats every spreadsheet program knows by number.
    QHash<int, QString> codes = {{0, u"General"_s},  {1, u"0"_s},  {2, u"0.00"_s},  {3, u"#,##0"_s},
                                 {4, u"#,##0.00"_s}, {9, u"0%"_s}, {10, u"0.00%"_s}};
    QList<int> cellFormats;
    QXmlStreamReader styles(xlsxPart(path, "xl/styles.xml"));
    // xf elements also stand in cellStyleXfs; counting those would shift the indexes that the
    // cells use.
    bool inCellXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isEndElement() && styles.name() == u"cellXfs"_s)
            inCellXfs = false;
        if (!styles.isStartElement())
            continue;
        const QXmlStreamAttributes a = styles.attributes();
        if (styles.name() == u"numFmt"_s)
            codes.insert(a.value(u"numFmtId"_s).toInt(), a.value(u"formatCode"_s).toString());
        else if (styles.name() == u"cellXfs"_s)
            inCellXfs = true;
        else if (inCellXfs && styles.name() == u"xf"_s)
            cellFormats << a.value(u"numFmtId"_s).toInt();
    }
    // With style 2 and a third xf of numFmtId 4 the result is #,##0.00; a number without a known
    // code gives an empty string.
    return codes.value(cellFormats.value(style, 0));
}
