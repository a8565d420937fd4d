#include "xlsimport.h"

#include "platform/workbook/biffscan.h"
#include "platform/workbook/compoundfile.h"
#include "platform/workbook/logging.h"
#include "platform/workbook/workbookbuilder.h"

#include <QDir>
#include <QTemporaryFile>

#include <freexl.h>

using namespace Qt::StringLiterals;

namespace workbook {

namespace {

// Closes the freexl handle on every way out.
class FreexlHandle
{
public:
    ~FreexlHandle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void **out() { return &m_handle; }
    const void *get() const { return m_handle; }

private:
    const void *m_handle = nullptr;
};

Cell dateCell(const char *text, unsigned char type)
{
    const QString s = QString::fromLatin1(text);
    QDate date(1899, 12, 30);
    QTime time(0, 0);
    if (type == FREEXL_CELL_DATE || type == FREEXL_CELL_DATETIME)
        date = QDate::fromString(s.left(10), u"yyyy-MM-dd"_s);
    if (type == FREEXL_CELL_DATETIME)
        time = QTime::fromString(s.mid(11, 8), u"HH:mm:ss"_s);
    else if (type == FREEXL_CELL_TIME)
        time = QTime::fromString(s.left(8), u"HH:mm:ss"_s);
    if (!date.isValid() || !time.isValid())
        return Cell::makeText(s);
    return Cell::makeDateTime(serialFromDateTime(date, time), type != FREEXL_CELL_TIME,
                              type != FREEXL_CELL_DATE);
}

} // namespace

ReadResult importXls(const QByteArray &data, const CompoundFile &container, const ReadLimits &limits)
{
    std::optional<QByteArray> stream = container.stream(u"Workbook"_s);
    if (!stream)
        stream = container.stream(u"Book"_s);
    if (!stream)
        return {std::nullopt, ReadError::damaged()};

    BiffScan scan;
    switch (scan.read(*stream, limits)) {
    case BiffScan::Status::Encrypted:
        return {std::nullopt, ReadError::encrypted()};
    case BiffScan::Status::Damaged:
        return {std::nullopt, ReadError::damaged()};
    case BiffScan::Status::TooManyCells:
        return {std::nullopt, ReadError::tooManyCells(limits.maxCells)};
    case BiffScan::Status::Ok:
        break;
    }
    stream.reset();

    WorkbookBuilder builder(Format::Xls, limits);
    std::vector<int> sheetOf(scan.sheets().size(), -1); // scan index -> workbook sheet
    qint64 declaredCells = 0;
    for (std::size_t i = 0; i < scan.sheets().size(); ++i) {
        const BiffScan::SheetRecord &s = scan.sheets()[i];
        if (!s.worksheet)
            continue;
        const int sheet = builder.addSheet(s.name);
        sheetOf[i] = sheet;
        // freexl sets aside room for every cell the sheet declares, so the declaration is held to the limits.
        if (!builder.checkDeclaredSize(sheet, s.declaredRows, s.declaredColumns))
            return {std::nullopt, builder.error()};
        declaredCells += s.declaredRows * s.declaredColumns;
        if (declaredCells > limits.maxCells)
            return {std::nullopt, ReadError::tooManyCells(limits.maxCells)};
        builder.setActiveCell(sheet, s.activeRow, s.activeColumn);
    }
    if (builder.sheetCount() == 0)
        return {std::nullopt, ReadError::damaged()};
    const int active = scan.activeTab();
    builder.setActiveSheet(active < int(sheetOf.size()) && sheetOf[active] >= 0 ? sheetOf[active] : 0);

    // freexl reads a path: give it the very bytes that were checked, not the file again.
    QTemporaryFile copy(QDir::tempPath() + u"/parvex-xls-XXXXXX.xls"_s);
    if (!copy.open() || copy.write(data) != data.size() || !copy.flush())
        return {std::nullopt, ReadError::unreadable(copy.fileName())};
    copy.close();

    FreexlHandle handle;
    const int opened = freexl_open(QFile::encodeName(copy.fileName()).constData(), handle.out());
    if (opened != FREEXL_OK) {
        qCInfo(lcWorkbook) << "freexl refused the workbook:" << opened;
        return {std::nullopt, ReadError::damaged()};
    }
    unsigned int count = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return {std::nullopt, ReadError::damaged()};

    std::vector<bool> taken(std::size_t(builder.sheetCount()), false);
    for (unsigned short index = 0; index < count; ++index) {
        const char *utf8Name = nullptr;
        if (freexl_get_worksheet_name(handle.get(), index, &utf8Name) != FREEXL_OK || !utf8Name)
            continue;
        const QString name = QString::fromUtf8(utf8Name);
        int sheet = -1;
        for (int s = 0; s < builder.sheetCount() && sheet < 0; ++s) {
            if (!taken[s] && builder.sheetName(s) == name)
                sheet = s;
        }
        if (sheet < 0 || freexl_select_active_worksheet(handle.get(), index) != FREEXL_OK)
            continue;
        taken[sheet] = true;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(handle.get(), &rows, &columns) != FREEXL_OK)
            return {std::nullopt, ReadError::damaged()};
        if (!builder.checkDeclaredSize(sheet, rows, columns))
            return {std::nullopt, builder.error()};
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle.get(), r, c, &v) != FREEXL_OK)
                    return {std::nullopt, ReadError::damaged()};
                Cell cell;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cell = Cell::makeNumber(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell = Cell::makeNumber(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    if (v.value.text_value) {
                        const qsizetype bytes = qsizetype(qstrlen(v.value.text_value));
                        // A UTF-8 text has at least a third as many characters as bytes.
                        if (!builder.checkTextLength(sheet, r, c, bytes / 3))
                            return {std::nullopt, builder.error()};
                        cell = Cell::makeText(QString::fromUtf8(v.value.text_value, bytes));
                    }
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (v.value.text_value)
                        cell = dateCell(v.value.text_value, v.type);
                    break;
                default:
                    break;
                }
                if (!builder.put(sheet, r, c, cell))
                    return {std::nullopt, builder.error()};
            }
        }
    }

    // Formula results, booleans and errors: after freexl's cells, so they take their places.
    for (std::size_t i = 0; i < scan.sheets().size(); ++i) {
        if (sheetOf[i] < 0)
            continue;
        for (const BiffScan::CellValue &c : scan.sheets()[i].cells) {
            Cell cell = c.value;
            if (cell.type() == CellType::Number) {
                const DateKind kind = scan.dateKindOfXf(c.xf);
                if (kind.any())
                    cell = Cell::makeDateTime(normalizedSerial(cell.numberValue(), scan.date1904()),
                                              kind.date, kind.time)
                               .asFormulaResult();
            }
            if (!builder.put(sheetOf[i], c.row, c.column, cell))
                return {std::nullopt, builder.error()};
        }
    }
    return {builder.finish({}, scan.date1904()), {}};
}

} // namespace workbook
