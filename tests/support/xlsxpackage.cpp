#include "xlsxpackage.h"

#include "zipbuilder.h"

namespace {

const QByteArray kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray escape(const QString &s)
{
    return s.toHtmlEscaped().toUtf8();
}

} // namespace

QByteArray XlsxPackage::worksheet(const QByteArray &rows, const QByteArray &head)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"" + kMain +
           "\" xmlns:r=\"" + kRel + "\">" + head + "<sheetData>" + rows + "</sheetData></worksheet>";
}

QByteArray XlsxPackage::stylesWith(const QList<int> &cellFormats, const QList<QPair<int, QByteArray>> &codes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"" + kMain + "\">";
    if (!codes.isEmpty()) {
        xml += "<numFmts count=\"" + QByteArray::number(codes.size()) + "\">";
        for (const auto &c : codes)
            xml += "<numFmt numFmtId=\"" + QByteArray::number(c.first) + "\" formatCode=\"" +
                   QString::fromUtf8(c.second).toHtmlEscaped().toUtf8() + "\"/>";
        xml += "</numFmts>";
    }
    xml += "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
           "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
           "<borders count=\"1\"><border/></borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
           "borderId=\"0\"/></cellStyleXfs>";
    xml += "<cellXfs count=\"" + QByteArray::number(cellFormats.size()) + "\">";
    for (int id : cellFormats)
        xml += "<xf numFmtId=\"" + QByteArray::number(id) +
               "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";
    xml += "</cellXfs></styleSheet>";
    return xml;
}

void XlsxPackage::addTo(ZipBuilder &zip) const
{
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"rels\" ContentType=\"application/"
                       "vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    for (int i = 0; i < sheets.size(); ++i)
        types += "<Override PartName=\"/xl/worksheets/sheet" + QByteArray::number(i + 1) +
                 ".xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    types += "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    if (!sharedStrings.isEmpty())
        types += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    types += "</Types>";
    zip.add("[Content_Types].xml", types);

    zip.add("_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                           "<Relationship Id=\"rId1\" Type=\"" +
                               kRel +
                               "/officeDocument\" "
                               "Target=\"xl/workbook.xml\"/></Relationships>");

    QByteArray book = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + kMain +
                      "\" xmlns:r=\"" + kRel + "\">";
    if (date1904)
        book += "<workbookPr date1904=\"1\"/>";
    book +=
        "<bookViews><workbookView activeTab=\"" + QByteArray::number(activeTab) + "\"/></bookViews><sheets>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        book +=
            "<sheet name=\"" + escape(sheets[i].name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + kRel +
                "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    book += extraSheetElements + "</sheets></workbook>";
    const QByteArray stylesId = QByteArray::number(sheets.size() + 1);
    rels += "<Relationship Id=\"rId" + stylesId + "\" Type=\"" + kRel + "/styles\" Target=\"styles.xml\"/>";
    if (!sharedStrings.isEmpty())
        rels += "<Relationship Id=\"rId" + QByteArray::number(sheets.size() + 2) + "\" Type=\"" + kRel +
                "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    rels += "</Relationships>";
    zip.add("xl/workbook.xml", book);
    zip.add("xl/_rels/workbook.xml.rels", rels);
    zip.add("xl/styles.xml", styles.isEmpty() ? stylesWith({0}) : styles);
    if (!sharedStrings.isEmpty())
        zip.add("xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" + kMain +
                                            "\">" + sharedStrings + "</sst>");
    for (int i = 0; i < sheets.size(); ++i)
        zip.add("xl/worksheets/sheet" + QByteArray::number(i + 1) + ".xml", sheets[i].xml);
}

QByteArray XlsxPackage::build() const
{
    ZipBuilder zip;
    addTo(zip);
    return zip.build();
}
