#pragma once

#include "platform/workbook/readerror.h"
#include "platform/workbook/readlimits.h"
#include "platform/workbook/sheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace workbook {

enum class Format : quint8 { Xlsx, Xls, Ods, Csv };

struct ReadResult;

// A workbook read whole from a file, widget-free and independent of the file
// once read. Copies share the sheets.
class Workbook
{
public:
    // Reads the file. The format comes from the content, not from the name
    // (a .csv name is needed only to take plain text as comma-separated values).
    // Never throws: a file that cannot be read gives the error with its message.
    static ReadResult open(const QString &path, const ReadLimits &limits = {});

    Format format() const { return m_format; }
    QString formatName() const; // "XLSX", "XLS", "ODS", "CSV"

    int sheetCount() const { return int(m_sheets.size()); }
    const Sheet &sheet(int index) const; // an empty sheet outside 0 .. sheetCount() - 1
    QStringList sheetNames() const;
    int sheetIndex(const QString &name) const; // -1 when there is none of that name

    // The sheet that was shown when the file was saved (else the first).
    int activeSheetIndex() const { return m_activeSheet; }
    const Sheet &activeSheet() const { return sheet(m_activeSheet); }

private:
    friend class WorkbookBuilder;
    Format m_format = Format::Xlsx;
    QList<Sheet> m_sheets;
    int m_activeSheet = 0;
};

struct ReadResult
{
    std::optional<Workbook> workbook;
    ReadError error; // kind None when the workbook was read

    explicit operator bool() const { return workbook.has_value(); }
};

} // namespace workbook
