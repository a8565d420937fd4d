/*
 * Reads the BIFF stream of an .xls compound file into a workbook. The scan takes the stream's
 * globals first, then the worksheets one after another, and passes their declared sizes and cells
 * through two callbacks to the builder, which may refuse them. A failing status at either stage is
 * turned into a read error, and no workbook is returned.
 */
#include "xlsimport.h"

#include "platform/workbook/biffscan.h"
#include "platform/workbook/compoundfile.h"
#include "platform/workbook/workbookbuilder.h"

using namespace Qt::StringLiterals;

namespace workbook {

ReadResult importXls(const CompoundFile &container, const ReadLimits &limits)
{
    std::optional<QByteArray> stream = container.stream(u"Workbook"_s);
    if (!stream)
        stream = container.stream(u"Book"_s);
    if (!stream)
        return {std::nullopt, ReadError::damaged()};

    // A stopped scan means that a callback returned false, so the reason is the builder's own
    // error; statuses not listed count as damage.
    const auto failure = [&](BiffScan::Status status, const WorkbookBuilder &builder) -> ReadResult {
        switch (status) {
        case BiffScan::Status::Encrypted:
            return {std::nullopt, ReadError::encrypted()};
        case BiffScan::Status::TooMuchText:
            return {std::nullopt, ReadError::tooMuchText(limits.maxStrings, limits.maxTextChars)};
        case BiffScan::Status::TooManySheets:
            return {std::nullopt, ReadError::tooManySheets(limits.maxSheets)};
        case BiffScan::Status::Stopped:
            return {std::nullopt, builder.error()};
        default:
            return {std::nullopt, ReadError::damaged()};
        }
    };

    WorkbookBuilder builder(Format::Xls, limits);
    BiffScan scan;
    const BiffScan::Status globals = scan.read(*stream, limits);
    if (globals != BiffScan::Status::Ok)
        return failure(globals, builder);
    stream.reset(); // the scan holds the bytes

    int active = 0;
    for (std::size_t i = 0; i < scan.sheets().size(); ++i) {
        const BiffScan::SheetRecord &s = scan.sheets()[i];
        if (!s.worksheet)
            continue;
        const int sheet = builder.addSheet(s.name);
        if (sheet < 0)
            return {std::nullopt, builder.error()};
        // Tabs count all sheet records, the builder only worksheets: with a non-worksheet at tab 0
        // and tab 1 active, the first sheet added becomes active. An active tab that is no
        // worksheet leaves the first one.
        if (int(i) == scan.activeTab())
            active = sheet;
        BiffScan::SheetInfo info;
        const BiffScan::Status read = scan.readSheet(
            i, [&](qint64 rows, qint64 columns) { return builder.checkDeclaredSize(sheet, rows, columns); },
            [&](qint64 row, qint64 column, const Cell &cell) {
                return builder.put(sheet, row, column, cell);
            },
            info);
        if (read != BiffScan::Status::Ok)
            return failure(read, builder);
        builder.setActiveCell(sheet, info.activeRow, info.activeColumn);
    }
    if (builder.sheetCount() == 0)
        return {std::nullopt, ReadError::damaged()};
    builder.setActiveSheet(active);
    // The scan made dates of the numbers whose format shows one.
    return {builder.finish({}, scan.date1904()), {}};
}

} // namespace workbook
