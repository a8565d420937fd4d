#include "orderimport.h"

#include "platform/workbook/sheet.h"
#include "rowthreads.h"
#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

namespace generation {

namespace {

constexpr int kItemColumnsAcross = 101; // the item column and the 100 after it

ImportResult stopped(const QString &message)
{
    ImportResult r;
    r.outcome = ImportResult::Outcome::Stopped;
    r.message = message;
    return r;
}

// Whether the first width cells of the sheet row are all blank.
bool rowIsEmpty(const workbook::Sheet &sheet, int row, int width)
{
    for (int c = 1; c <= width; ++c) {
        if (!sheet.text(row, c).trimmed().isEmpty())
            return false;
    }
    return true;
}

// The column of the first title of row 1 that is the text, double quotes read as blanks; 0 when none.
int titleColumn(const workbook::Sheet &sheet, const QString &title)
{
    for (int c = 1; c <= sheet.lastColumn(); ++c) {
        if (sheet.text(1, c).replace(u'"', u' ').trimmed() == title)
            return c;
    }
    return 0;
}

// The items of a row that lists them across: every non-blank cell of the 101
// columns from the item column, each followed by "$" but one from the last column.
QString itemsAcross(const workbook::Sheet &sheet, int row, int first)
{
    QString out;
    const int last = first + kItemColumnsAcross - 1;
    for (int c = first; c <= last; ++c) {
        const QString item = sheet.text(row, c).trimmed();
        if (item.isEmpty())
            continue;
        out += item;
        if (c != last)
            out += u'$';
    }
    return out;
}

} // namespace

QString CleanCellText(const QString &mode, const QString &text)
{
    QString out = text;
    out.replace(u'?', u' ').replace(u'\t', u' ');
    out.replace(u'\n', mode == u"1"_s ? u'$' : u' ');
    return out;
}

const QStringList &OrderImport::knownFieldCodes()
{
    static const QStringList codes = {
        u"MEMNME"_s, u"OWNZIP"_s, u"OWNAD1"_s, u"OWNAD2"_s, u"ADMEMO"_s, u"OWNTEL"_s, u"MODTEL"_s,
        u"SNDNME"_s, u"SNDZIP"_s, u"SNDAD1"_s, u"SNDAD2"_s, u"SNDTEL"_s, u"SNDMOD"_s, u"ITMLST"_s,
        u"ITMOPT"_s, u"ITMOP1"_s, u"ORDQTY"_s, u"ITMCNT"_s, u"ORDAMT"_s, u"ORDCDE"_s, u"PIKCHK"_s,
        u"WIPGBN"_s, u"AIRGBN"_s, u"ARIAMT"_s, u"DUNCDE"_s, u"ORDSER"_s, u"ORDNME"_s, u"DAAJNG"_s,
        u"REVMAN"_s, u"BYRGBN"_s, u"CRCGBN"_s, u"TRDGBN"_s, u"PANGBN"_s, u"PANREG"_s, u"DOMAIN"_s,
        u"PANNME"_s, u"AGTREG"_s, u"AGTNME"_s, u"MIDREG"_s, u"MIDNME"_s, u"REMAR1"_s, u"REMAR2"_s,
        u"HSCODE"_s, u"WEIGHT"_s, u"TONCDE"_s, u"GTBUHO"_s, u"BALGUK"_s, u"ITMSPC"_s, u"SWUNBU"_s,
        u"SNDENG"_s, u"SADENG"_s, u"CTYCDE"_s, u"MEMENG"_s, u"OWNENG"_s, u"GUKGAA"_s, u"MTYCDE"_s,
        u"ITMSIN"_s, u"TONGAA"_s, u"TTYCDE"_s, u"HWUNBU"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s,
        u"CHNCDE"_s,
    };
    return codes;
}

ImportResult OrderImport::run(const workbook::Sheet &sheet, const QList<LayoutField> &fields,
                              const ResultGridLayout &layout, const ImportSettings &settings,
                              const RowCheck &check, const Progress &progress, const RowsCopied &copied)
{
    // The sheet columns the field columns are copied from, in layout order.
    QList<int> sources;
    QStringList fieldCodes;
    QStringList deleteCodes;
    QHash<QString, int> fileColumns;
    QString consigneeTitle;
    for (const LayoutField &f : fields) {
        const int stored = TfKDM::gm_ExlnumericCel_Find(f.excelColumn.trimmed());
        if (settings.columnsByTitle == u"0"_s) {
            const int found = titleColumn(sheet, f.excelTitle);
            // Without its column the field would take its neighbour's cells.
            if (found == 0)
                return stopped(
                    u"주문서 첫 행에 '%1' 항목이 없습니다. 주문서 매칭 정보를 확인해 주세요."_s.arg(
                        f.excelTitle));
            sources << found;
        } else {
            sources << stored;
        }
        const QString code = f.code.trimmed();
        fieldCodes << code;
        deleteCodes << f.deleteChars.trimmed();
        if (knownFieldCodes().contains(code)) {
            fileColumns.insert(code, stored);
            if (code == u"MEMNME"_s)
                consigneeTitle = f.excelTitle;
        }
    }

    if (settings.senderFromOrder == u"1"_s) {
        if (!layout.has(u"SNDNME"_s))
            return stopped(u" 엑셀정보로 송화주 출력 설정시 송화주명은 필수 입력사항입니다. ."_s);
        if (settings.courier != u"06"_s) {
            if (!layout.has(u"SNDZIP"_s))
                return stopped(u" 엑셀정보로 송화주 출력 설정시 송화주 우편번호는 필수 입력사항입니다. ."_s);
            if (!layout.has(u"SNDAD1"_s))
                return stopped(u" 엑셀정보로 송화주 출력 설정시 송화주 주소는 필수 입력사항입니다. ."_s);
            if (!layout.has(u"SNDTEL"_s))
                return stopped(u" 엑셀정보로 송화주 출력 설정시 송화주 전화번호는 필수 입력사항입니다. ."_s);
        }
    }
    if (settings.courier == u"06"_s && !settings.fixedBoxType.isEmpty() && settings.printsName == u"Y"_s &&
        layout.has(u"DAAJNG"_s))
        return stopped(
            u" 거래처 마스터에  고정박스타입 단가로 설정된 업체는 화물규격 항목을 사용할 수 없습니다."_s);

    // Where the data begin: after the title row, whose consignee-name cell
    // carries the layout's title of that field, or at row 1 without one.
    const int width = settings.titleWidth;
    const bool titled = settings.firstRowKind == u"N"_s;
    int gridRows = qMax(sheet.lastRow() - 1, 0);
    int firstDataRow = 0;
    if (!titled) {
        if (rowIsEmpty(sheet, 1, width))
            return stopped(u"첫행의 데이터는 반드시 존재해야 합니다."_s);
        gridRows += 1;
    } else {
        firstDataRow = 1;
        const int nameColumn = fileColumns.value(u"MEMNME"_s);
        for (int m = 0; m < gridRows; ++m) {
            if (sheet.text(m + 1, nameColumn).trimmed() == consigneeTitle) {
                firstDataRow = m + 1;
                break;
            }
        }
    }

    // A formula error in the title cells of any row: the customer corrects the file.
    for (const workbook::Sheet::Entry &e : sheet.cells()) {
        if (e.column <= width && e.cell.isError())
            return stopped(QString::number(e.row) + u"번째줄 "_s + QString::number(e.column) +
                           u"번째 칼럼에"_s + u"수식오류가 있습니다. 수정하시고 다시 불러와 주세요 ."_s);
    }

    // Empty rows at the end are no order rows.
    int trailing = 0;
    for (int m = gridRows; m >= firstDataRow; --m) {
        if (!rowIsEmpty(sheet, titled ? m + 1 : m, width))
            break;
        ++trailing;
    }
    const int fileRows = gridRows - trailing;
    // Rows above the title row are never order rows.
    const int count = titled ? fileRows - firstDataRow + 1 : fileRows;

    ImportResult r;
    r.titleRow = titled ? firstDataRow : 0;
    r.fieldCodes = fieldCodes;
    r.deleteCodes = deleteCodes;
    r.fileColumns = fileColumns;
    r.rows = OrderTable(layout.columnCount());
    r.rows.reset(qMax(count, 0));
    OrderRows rows(layout, r.rows);

    const int itemColumn = fileColumns.value(u"ITMLST"_s);
    const bool across = settings.itemsAcross == u"Y"_s;
    const int lastField =
        layout.columnCount() - (ResultGridLayout::hasSurcharges(settings.courier) ? 2 : 0) - 2;
    std::vector<bool> keywordColumn(size_t(qMax(lastField + 1, 0)), false);
    for (int g = 2; g <= lastField; ++g)
        keywordColumn[size_t(g)] = layout.columns().at(g).caption == u"묶음키워드"_s;
    // Text work alone, each row on its own: the rows of a large file are copied on several threads.
    const auto copy = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const int sheetRow = titled ? firstDataRow + 1 + i : 1 + i;
            rows.setRowNumber(i, titled ? sheetRow - 1 : sheetRow);
            for (int g = 2; g <= lastField && g - 2 < sources.size(); ++g) {
                if (keywordColumn[size_t(g)])
                    continue;
                const int k = sources.at(g - 2);
                QString value;
                if (itemColumn > 0 && k == itemColumn)
                    value = across ? itemsAcross(sheet, sheetRow, k) : sheet.text(sheetRow, k).trimmed();
                else
                    value = CleanCellText(u"0"_s, sheet.text(sheetRow, k).trimmed());
                rows.setCell(i, g, value);
            }
        }
    };
    RowThreads(rows.count(), copy).join();
    if (copied)
        copied(rows);
    for (int i = 0; i < rows.count(); ++i) {
        if (check && !check(rows, i)) {
            ImportResult failed;
            failed.outcome = ImportResult::Outcome::Failed;
            failed.failedRow = titled ? firstDataRow + 1 + i : 1 + i;
            return failed;
        }
        if (progress)
            progress(i + 1, rows.count());
    }
    return r;
}

} // namespace generation
