// One input is one file given to the reader; it must read or be refused, never
// crash, hang or take more than the limits allow. FUZZ_CSV: the file is named .csv.

#include "platform/workbook/readbytes.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("parvex.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const workbook::ReadResult r = workbook::readWorkbookBytes(bytes, FUZZ_CSV, workbook::ReadLimits{});
    if (r) {
        // Touch every cell, as an import would.
        for (int s = 0; s < r.workbook->sheetCount(); ++s) {
            const workbook::Sheet &sheet = r.workbook->sheet(s);
            for (const workbook::Sheet::Entry &e : sheet.cells())
                (void)sheet.cell(e.row, e.column).displayText();
        }
    } else if (r.error.message.isEmpty()) {
        __builtin_trap(); // every refusal says why
    }
    return 0;
}
