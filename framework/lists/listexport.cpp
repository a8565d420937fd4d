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

// Reads the source page by page; row() gets each row's field texts in column order.
class PageReader
{
public:
    PageReader(const ExportSource &source, const QList<ExportColumn> &columns)
        : m_source(source), m_columns(columns)
    {
    }

    // False with error when a page failed; stops early when row() answers false.
    bool run(const std::function<bool(qint64 number, const QStringList &values)> &row, QString &error,
             QString &detail)
    {
        if (!m_source.db || (!m_source.db->Connected() && !m_source.db->Connect())) {
            error = m_source.db ? m_source.db->lastErrorText() : u"데이터베이스에 연결되어 있지 않습니다."_s;
            return false;
        }
        qint64 number = 0;
        for (int offset = 0;; offset += m_source.pageSize) {
            TXDataset page(m_source.db);
            page.setSQL(framework::grid::pageSql(m_source.sql, offset, m_source.pageSize));
            for (auto it = m_source.params.cbegin(); it != m_source.params.cend(); ++it)
                page.setParam(it.key(), it.value());
            if (!page.Open()) {
                qCDebug(lcFramework).noquote() << "list export:" << page.lastError();
                error = u"SQL 문장 오류 !!"_s;
                detail = page.lastError();
                return false;
            }
            if (page.IsEmpty())
                return true;
            QList<int> fields;
            for (const ExportColumn &c : m_columns)
                fields << page.FindField(c.name);
            QStringList values;
            for (page.First(); !page.Eof(); page.Next()) {
                values.clear();
                for (int i = 0; i < m_columns.size(); ++i)
                    values << (fields.at(i) < 0 ? QString() : page.Fields(fields.at(i)).AsString());
                if (!row(++number, values))
                    return true;
            }
            if (page.RecordCount() < m_source.pageSize)
                return true;
        }
    }

private:
    const ExportSource &m_source;
    const QList<ExportColumn> &m_columns;
};

qint64 countRows(const ExportSource &source, QString &error, QString &detail)
{
    TXDataset count(source.db);
    count.setSQL(framework::grid::countSql(source.sql));
    for (auto it = source.params.cbegin(); it != source.params.cend(); ++it)
        count.setParam(it.key(), it.value());
    if (!count.Open()) {
        qCDebug(lcFramework).noquote() << "list export count:" << count.lastError();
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
    PageReader reader(source, columns);
    QStringList cells;
    const bool read = reader.run(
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
        result.error, result.detail);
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
    PageReader reader(source, columns);
    QStringList fields;
    bool written = true;
    const bool read = reader.run(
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
        result.error, result.detail);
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
