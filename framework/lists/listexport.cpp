#include "listexport.h"

#include "framework/grid/gridpaging.h"
#include "framework/keeppainted.h"
#include "framework/logging.h"
#include "platform/check.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbookwriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace framework::lists {

namespace {

QString withoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

void bind(TXDataset &q, const QHash<QString, QVariant> &params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

QString keyParam(int i)
{
    return u"EXPORT_PAGEKEY%1"_s.arg(i);
}

// A page of a keyed source; after: the comparison with the key bound, empty for the first page.
QString keyedPageSql(const ExportSource &source, QStringView after)
{
    QStringList columns, params;
    for (int i = 0; i < source.keys.size(); ++i) {
        columns << source.keys.at(i).column;
        params << u':' + keyParam(i);
    }
    QString sql = source.sql + u' ';
    // The first column alone is what the database reads its index range from.
    if (!after.isEmpty())
        sql += u"AND %1 >= %2 AND (%3) %4 (%5) "_s.arg(columns.first(), params.first(), columns.join(u", "_s),
                                                       after, params.join(u", "_s));
    return sql + u"ORDER BY "_s + columns.join(u", "_s) + u" LIMIT "_s + QString::number(source.pageSize) +
           u' ';
}

// Reads the source page by page into row; false with the error in result when a page failed.
bool readPages(const ExportSource &source, const QList<ExportColumn> &columns, const ExportRow &row,
               ExportResult &result)
{
    if (!source.db || (!source.db->Connected() && !source.db->Connect())) {
        result.error = source.db ? source.db->lastErrorText() : u"데이터베이스에 연결되어 있지 않습니다."_s;
        return false;
    }
    const bool keyed = !source.keys.isEmpty();
    QHash<QString, QVariant> key;
    QString after;
    qint64 number = 0;
    for (int offset = 0;; offset += source.pageSize) {
        TXDataset page(source.db);
        page.setSQL(keyed ? keyedPageSql(source, after)
                          : framework::grid::pageSql(source.sql, offset, source.pageSize));
        bind(page, source.params);
        bind(page, key);
        if (!page.Open()) {
            qCWarning(lcFramework).noquote() << "list export:" << page.lastError();
            result.error = u"SQL 문장 오류 !!"_s;
            result.detail = page.lastError();
            return false;
        }
        if (page.IsEmpty())
            return true;
        const bool full = page.RecordCount() >= source.pageSize;
        int taken = page.RecordCount();
        if (keyed && full) {
            QList<int> keyFields;
            for (const ExportKey &k : source.keys) {
                keyFields << page.FindField(k.field);
                PARVEX_CHECK(keyFields.last() >= 0, result.error = u"SQL 문장 오류 !!"_s;
                             result.detail = u"no key field "_s + k.field; return false);
            }
            const auto keyAt = [&](int r) {
                page.setRecNo(r + 1);
                QStringList values;
                for (const int f : keyFields)
                    values << page.Fields(f).AsString();
                return values;
            };
            // The last key's rows may go on in the next page: they are all read with it.
            const QStringList last = keyAt(taken - 1);
            int first = taken - 1;
            while (first > 0 && keyAt(first - 1) == last)
                --first;
            if (first > 0)
                taken = first;
            after = first > 0 ? u">="_s : u">"_s; // a whole page of one key goes on after it
            page.setRecNo(first > 0 ? first + 1 : taken);
            key.clear();
            for (int i = 0; i < keyFields.size(); ++i) {
                const TXField f = page.Fields(keyFields.at(i));
                key.insert(keyParam(i), f.DataType() == rdb::RdbFieldType::Integer ? QVariant(f.AsInteger())
                                                                                   : QVariant(f.AsString()));
            }
        }
        QList<int> fields;
        for (const ExportColumn &c : columns)
            fields << page.FindField(c.name);
        QStringList values;
        page.First();
        for (int r = 0; r < taken; ++r, page.Next()) {
            values.clear();
            for (int i = 0; i < columns.size(); ++i)
                values << (fields.at(i) < 0 ? QString() : page.Fields(fields.at(i)).AsString());
            if (!row(++number, values))
                return true;
        }
        if (!full)
            return true;
    }
}

qint64 countRows(const ExportSource &source, QString &error, QString &detail)
{
    TXDataset count(source.db);
    count.setSQL(source.countSql.isEmpty() ? framework::grid::countSql(source.sql) : source.countSql);
    bind(count, source.params);
    if (!count.Open()) {
        qCWarning(lcFramework).noquote() << "list export count:" << count.lastError();
        error = u"SQL 문장 오류 !!"_s;
        detail = count.lastError();
        return -1;
    }
    return count.IsEmpty() ? 0 : count.Fields(0).AsInteger();
}

} // namespace

QString exportCellText(ExportColumn::Kind kind, const QString &value)
{
    if (kind == ExportColumn::Kind::MemoPiece) {
        const QStringList pieces = value.split(u'$');
        for (const QString &piece : pieces) {
            if (!piece.trimmed().isEmpty())
                return withoutLineBreaks(piece);
        }
    }
    if (kind == ExportColumn::Kind::Unquoted)
        return withoutLineBreaks(value).remove(u'"');
    return withoutLineBreaks(value);
}

ExportResult readExportRows(const ExportSource &source, const QList<ExportColumn> &columns,
                            const ExportRow &row)
{
    ExportResult result;
    result.ok = readPages(
        source, columns,
        [&](qint64 number, const QStringList &values) {
            if (!row(number, values))
                return false;
            result.rows = number;
            return true;
        },
        result);
    return result;
}

ExportResult exportWorkbook(const ExportSource &source, const QList<ExportColumn> &columns,
                            const QString &path, const QString &sheetName, const ExportProgress &progress)
{
    ExportResult result;
    if (!source.db || (!source.db->Connected() && !source.db->Connect())) {
        result.error = source.db ? source.db->lastErrorText() : u"데이터베이스에 연결되어 있지 않습니다."_s;
        return result;
    }
    const qint64 total = countRows(source, result.error, result.detail);
    if (total < 0)
        return result;
    if (total + 1 > kWorkbookMaxRows) {
        result.error =
            u"자료가 %1건으로 엑셀 시트 한 장(%2행)에 담을 수 없습니다. 조회 조건을 줄여 주세요."_s.arg(total)
                .arg(kWorkbookMaxRows - 1);
        return result;
    }
    workbook::WorkbookWriter book(path, workbook::WorkbookWriter::Memory::RowByRow);
    const int sheet = book.addSheet(sheetName);
    QStringList captions;
    for (const ExportColumn &c : columns)
        captions << c.caption;
    book.writeRow(sheet, 1, captions);
    QStringList cells;
    const bool read = readPages(
        source, columns,
        [&](qint64 number, const QStringList &values) {
            if (number + 1 > kWorkbookMaxRows)
                return false;
            cells.clear();
            for (int i = 0; i < columns.size(); ++i) {
                const ExportColumn::Kind kind = columns.at(i).kind;
                cells << (kind == ExportColumn::Kind::RowNumber ? QString::number(number)
                                                                : exportCellText(kind, values.at(i)));
            }
            book.writeRow(sheet, int(number + 1), cells);
            result.rows = number;
            if (progress)
                progress(number);
            keepPainted();
            return !book.failed();
        },
        result);
    if (!read)
        return result; // the writer's temporary file goes with it
    if (!book.save()) {
        result.error = u" 파일 저장도중에러발생: "_s + book.errorText();
        return result;
    }
    result.ok = true;
    return result;
}

ExportResult exportText(const ExportSource &source, const QList<ExportColumn> &columns, const QString &path,
                        const QByteArray &encoding, const ExportProgress &progress)
{
    ExportResult result;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        result.error = u"파일을 저장할 수 없습니다: %1"_s.arg(QFileInfo(path).fileName());
        return result;
    }
    QStringEncoder encoder(encoding.constData());
    PARVEX_CHECK(encoder.isValid(), result.error = u"unknown encoding"_s; return result);
    const auto writeLine = [&](QStringList fields) {
        for (QString &f : fields)
            f.remove(u'\t');
        const QByteArray bytes = encoder.encode(fields.join(u'\t') + u"\r\n"_s);
        return file.write(bytes) == bytes.size();
    };
    QStringList captions;
    for (const ExportColumn &c : columns)
        captions << c.caption;
    if (!writeLine(captions)) {
        result.error = u"파일을 저장할 수 없습니다: %1"_s.arg(QFileInfo(path).fileName());
        return result;
    }
    QStringList fields;
    bool written = true;
    const bool read = readPages(
        source, columns,
        [&](qint64 number, const QStringList &values) {
            fields.clear();
            for (int i = 0; i < columns.size(); ++i) {
                const ExportColumn::Kind kind = columns.at(i).kind;
                if (kind == ExportColumn::Kind::RowNumber)
                    fields << QString::number(number);
                else if (kind == ExportColumn::Kind::KeptText)
                    fields << u'\'' + exportCellText(kind, values.at(i));
                else
                    fields << exportCellText(kind, values.at(i));
            }
            written = writeLine(fields);
            if (written) {
                result.rows = number;
                if (progress)
                    progress(number);
                keepPainted();
            }
            return written;
        },
        result);
    if (!read)
        return result;
    if (!written || !file.flush()) {
        result.error = u"파일을 저장할 수 없습니다: %1"_s.arg(QFileInfo(path).fileName());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace framework::lists
