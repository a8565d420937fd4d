/*
 * Reads a list's rows page by page and hands them one at a time to a callback, which makes sheet
 * cells, text lines or whatever a caller wants of them. readPages is the loop behind all three
 * entry points: it numbers the rows across pages, and a callback answering false ends the reading
 * without an error. The workbook export counts first, then passes its rows through SheetFeed,
 * whose worker thread has the book to itself until finish(). The text export writes each line on
 * the reading thread. Failures come back as texts in ExportResult.
 */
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

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace framework::lists {

namespace {

// Keeps a value on one line, since a line is a row in the text file. Nothing takes the place of
// the break: "a\r\nb" becomes "ab".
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

// The one source of the page key's parameter names: keyedPageSql writes them into the statement
// and readPages binds values under them, so both must count the keys from 0.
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
    // Only unkeyed pages use offset. A keyed source carries its position from one round to the
    // next in key and after.
    for (int offset = 0;; offset += source.pageSize) {
        TXDataset page(source.db);
        page.setSQL(keyed ? keyedPageSql(source, after)
                          : framework::grid::pageSql(source.sql, offset, source.pageSize));
        bind(page, source.params);
        // Empty on the first page, whose statement names no key parameter.
        bind(page, key);
        if (!page.Open()) {
            qCDebug(lcFramework).noquote() << "list export:" << page.lastError();
            result.error = u"SQL 문장 오류 !!"_s;
            result.detail = page.lastError();
            return false;
        }
        // Reached when the rows end exactly at a page's end: 10000 rows in pages of 5000 need a
        // third statement, which finds nothing.
        if (page.IsEmpty())
            return true;
        const bool full = page.RecordCount() >= source.pageSize;
        int taken = page.RecordCount();
        // A page that is not full is the last one, so its rows are all taken and no key is needed
        // to go on from.
        if (keyed && full) {
            QList<int> keyFields;
            for (const ExportKey &k : source.keys) {
                keyFields << page.FindField(k.field);
                PARVEX_CHECK(keyFields.last() >= 0, result.error = u"SQL 문장 오류 !!"_s;
                             result.detail = u"no key field "_s + k.field; return false);
            }
            // Moves the page's cursor, whose record numbers start at 1 while r starts at 0. The
            // row loop below therefore has to begin with First().
            const auto keyAt = [&](int r) {
                page.setRecNo(r + 1);
                QStringList values;
                for (const int f : keyFields)
                    values << page.Fields(f).AsString();
                return values;
            };
            // The last key's rows may go on in the next page: they are all read with it.
            const QStringList last = keyAt(taken - 1);
            // Walks back to the first row of the last key. If rows 4999 and 5000 of a 5000-row
            // page share it, first ends at 4998: 4998 rows are taken now, and the next page starts
            // with ">=" at that key and brings both rows again.
            int first = taken - 1;
            while (first > 0 && keyAt(first - 1) == last)
                --first;
            if (first > 0)
                taken = first;
            after = first > 0 ? u">="_s : u">"_s; // a whole page of one key goes on after it
            // Puts the cursor on a row that holds the key to go on from, as the values bound for
            // the next page are read from it. The key must be copied here, because page is gone
            // when the next round starts.
            page.setRecNo(first > 0 ? first + 1 : taken);
            key.clear();
            for (int i = 0; i < keyFields.size(); ++i) {
                const TXField f = page.Fields(keyFields.at(i));
                key.insert(keyParam(i), f.DataType() == rdb::RdbFieldType::Integer ? QVariant(f.AsInteger())
                                                                                   : QVariant(f.AsString()));
            }
        }
        // Looked up once per page rather than per row. A column without a field keeps its place as
        // an empty text, so values always lines up with columns.
        QList<int> fields;
        for (const ExportColumn &c : columns)
            fields << page.FindField(c.name);
        QStringList values;
        page.First();
        for (int r = 0; r < taken; ++r, page.Next()) {
            values.clear();
            for (int i = 0; i < columns.size(); ++i)
                values << (fields.at(i) < 0 ? QString() : page.Fields(fields.at(i)).AsString());
            // Being told to stop is no read error, so the answer is still true; a caller that must
            // tell a stop from the end keeps its own flag, as exportText does with written.
            if (!row(++number, values))
                return true;
        }
        if (!full)
            return true;
    }
}

// Answers -1 with error and detail filled when the statement fails, which keeps a failure apart
// from a count of 0. The caller has already made sure of the connection.
qint64 countRows(const ExportSource &source, QString &error, QString &detail)
{
    TXDataset count(source.db);
    count.setSQL(source.countSql.isEmpty() ? framework::grid::countSql(source.sql) : source.countSql);
    bind(count, source.params);
    if (!count.Open()) {
        qCDebug(lcFramework).noquote() << "list export count:" << count.lastError();
        error = u"SQL 문장 오류 !!"_s;
        detail = count.lastError();
        return -1;
    }
    return count.IsEmpty() ? 0 : count.Fields(0).AsInteger();
}

// The rows of a workbook's sheet written on a thread of their own, so that the
// writing and its save overlap the reading of the next pages. The book is not
// touched by its owner from the first row handed over until finish().
class SheetFeed
{
public:
    SheetFeed(workbook::WorkbookWriter &book, int sheet, const QList<ExportColumn> &columns)
        : m_book(book), m_sheet(sheet), m_columns(columns), m_worker([this] { work(); })
    {
    }
    ~SheetFeed() { finish(false); }
    SheetFeed(const SheetFeed &) = delete;
    SheetFeed &operator=(const SheetFeed &) = delete;

    // False once the book failed: reading may stop.
    bool add(qint64 number, const QStringList &values)
    {
        m_batch.append({number, values});
        if (m_batch.size() >= kBatchRows) {
            std::unique_lock lock(m_mutex);
            m_room.wait(lock, [this] { return m_queue.size() < kQueuedBatches; });
            m_queue.push_back(std::exchange(m_batch, {}));
            m_ready.notify_one();
        }
        return !m_failed;
    }
    // Waits, repainting, until every row is written and, when complete, the book written aside.
    void finish(bool complete)
    {
        if (!m_worker.joinable())
            return;
        {
            const std::lock_guard lock(m_mutex);
            if (complete && !m_batch.isEmpty())
                m_queue.push_back(std::exchange(m_batch, {}));
            // Set under the lock together with m_closing: the worker leaves its loop only after
            // seeing m_closing, so it then finds m_complete settled and can read it without the
            // lock.
            m_complete = complete;
            m_closing = true;
            m_ready.notify_one();
        }
        for (;;) {
            std::unique_lock lock(m_mutex);
            if (m_done.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_finished; }))
                break;
            // Released before repainting, since the worker needs this mutex to take batches and to
            // report that it is finished.
            lock.unlock();
            keepPainted();
        }
        m_worker.join();
    }

private:
    static constexpr int kBatchRows = 500;
    static constexpr size_t kQueuedBatches = 4;
    using Batch = QList<QPair<qint64, QStringList>>;

    // Closing does not cut the queue short: the loop ends only when m_closing is set and no batch
    // is left. The lock covers just the taking of a batch, so add() can queue more while rows are
    // being written.
    void work()
    {
        QStringList cells;
        for (;;) {
            Batch batch;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return !m_queue.empty() || m_closing; });
                if (m_queue.empty())
                    break;
                batch = std::move(m_queue.front());
                m_queue.pop_front();
                m_room.notify_one();
            }
            for (const auto &[number, values] : std::as_const(batch)) {
                // Leaves only the row loop. The worker keeps taking batches after a failure,
                // otherwise add() could wait for room forever.
                if (m_book.failed())
                    break;
                cells.clear();
                for (int i = 0; i < m_columns.size(); ++i) {
                    const ExportColumn::Kind kind = m_columns.at(i).kind;
                    cells << (kind == ExportColumn::Kind::RowNumber ? QString::number(number)
                                                                    : exportCellText(kind, values.at(i)));
                }
                // Row 1 holds the captions, so record 1 goes to sheet row 2.
                m_book.writeRow(m_sheet, int(number + 1), cells);
            }
            m_failed = m_book.failed();
        }
        if (m_complete && !m_book.failed())
            m_book.saveAside();
        const std::lock_guard lock(m_mutex);
        m_finished = true;
        m_done.notify_one();
    }

    // Book and columns are borrowed and must outlive the feed, which joins its thread before it is
    // destroyed.
    workbook::WorkbookWriter &m_book;
    const int m_sheet;
    const QList<ExportColumn> &m_columns;
    Batch m_batch; // the owner's, until handed over
    std::mutex m_mutex;
    // m_ready wakes the worker, m_room a reader held up by a full queue, m_done the wait in
    // finish().
    std::condition_variable m_ready, m_room, m_done;
    std::deque<Batch> m_queue;
    bool m_closing = false, m_complete = false, m_finished = false;
    // Atomic because add() reads it without the mutex.
    std::atomic_bool m_failed = false;
    std::thread m_worker; // last: starts once the rest is made
};

} // namespace

QString exportCellText(ExportColumn::Kind kind, const QString &value)
{
    if (kind == ExportColumn::Kind::MemoPiece) {
        const QStringList pieces = value.split(u'$');
        for (const QString &piece : pieces) {
            // Blanks matter only for the test; the piece keeps its own. "$ $ab$cd" splits into "",
            // " ", "ab" and "cd" and gives "ab".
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
            // Counted only after row accepted it: when the eighth row is refused, rows is 7 and ok
            // is still true.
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
    // readPages checks this too, but the count below uses the connection first.
    if (!source.db || (!source.db->Connected() && !source.db->Connect())) {
        result.error = source.db ? source.db->lastErrorText() : u"데이터베이스에 연결되어 있지 않습니다."_s;
        return result;
    }
    const qint64 total = countRows(source, result.error, result.detail);
    if (total < 0)
        return result;
    // The title row takes one of the sheet's rows: 1048575 records just fit, 1048576 are refused.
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
    // Must come before the feed is made, as the book belongs to its worker from then on.
    book.writeRow(sheet, 1, captions);
    bool read = false;
    {
        SheetFeed feed(book, sheet, columns);
        read = readPages(
            source, columns,
            [&](qint64 number, const QStringList &values) {
                if (number + 1 > kWorkbookMaxRows)
                    return false;
                const bool writing = feed.add(number, values);
                result.rows = number;
                if (progress)
                    progress(number);
                keepPainted();
                return writing;
            },
            result);
        // After a failed page this passes false, so a partial book is not written aside. It also
        // joins the worker, which gives the book back to this thread for save().
        feed.finish(read);
    }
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
    // Opened before the database is asked for anything, so a file that cannot be written costs no
    // query. Append adds a further header line when the file already has content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        result.error = u"파일을 저장할 수 없습니다: %1"_s.arg(QFileInfo(path).fileName());
        return result;
    }
    QStringEncoder encoder(encoding.constData());
    PARVEX_CHECK(encoder.isValid(), result.error = u"unknown encoding"_s; return result);
    const auto writeLine = [&](QStringList fields) {
        for (QString &f : fields)
            f.remove(u'\t');
        // Success is judged in encoded bytes, not characters: a Hangul syllable is one QChar but
        // two bytes in windows-949. The fields come in by value, so removing tabs leaves the
        // caller's list alone.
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
    // Tells a failed write from a finished read, since readPages answers true for both.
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
    // Writes are buffered, so a full disk may show only at the flush.
    if (!written || !file.flush()) {
        result.error = u"파일을 저장할 수 없습니다: %1"_s.arg(QFileInfo(path).fileName());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace framework::lists
