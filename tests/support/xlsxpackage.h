#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ZipBuilder;

// An xlsx package written part by part for the workbook tests: the XML of
// each sheet as the test gives it, so that it can hold what a writer would
// never write (error values, huge dimensions, cells without positions).
class XlsxPackage
{
public:
    struct SheetPart
    {
        QString name;
        QByteArray xml; // the whole worksheet part
    };

    QList<SheetPart> sheets;
    QByteArray sharedStrings; // the <si> elements; no part when empty
    QByteArray styles;        // the whole styles part; a default one when empty
    // More <sheet> elements after those of the parts, as a hostile file may list them.
    QByteArray extraSheetElements;
    int activeTab = 0;
    bool date1904 = false;

    // A worksheet part: head goes before <sheetData> (dimension, sheetViews), rows inside it.
    static QByteArray worksheet(const QByteArray &rows, const QByteArray &head = {});
    // Styles with these cell formats (numFmtId each) and custom codes (id, code).
    static QByteArray stylesWith(const QList<int> &cellFormats,
                                 const QList<QPair<int, QByteArray>> &codes = {});

    void addTo(ZipBuilder &zip) const;
    QByteArray build() const;
};
