#pragma once

// Reads the tables of an ods package (content.xml, and settings.xml for the
// table shown on opening and each table's cursor) into a WorkbookBuilder,
// on orcus's XML parser (inside the workbook library only). orcus's own ods
// filter is not used: it drops text and error results of formulas, times of
// day and the spaces of text, and takes several times the content's size in memory.

#include <QByteArray>

namespace workbook {

class WorkbookBuilder;

// False when the content is malformed or a limit stopped it (then the builder has the error).
bool readOdsContent(const QByteArray &content, const QByteArray &settings, WorkbookBuilder &builder);

} // namespace workbook
