/*
 * Turns order rows into waybill inserts. OrderRowReader makes a row into a Values hash keyed by
 * column name, the settings, sender and surcharge functions add to or overwrite that hash, and
 * WaybillRows spreads it over four InsertBuffers, which pick out their own columns by the same
 * names. Numbers come from the file, from a registration or from reserved blocks, and
 * checkNumber() tests the first one against L111. Steps that can stop a run give back the text to
 * show, mostly as a failed platform::Result. The buffers write nothing until they are flushed or
 * their chunks are sent.
 */
#include "deliveryrows.h"

#include "addressservices.h"
#include "framework/lib_general.h"
#include "framework/lib_norlik.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "platform/webfailure.h"
#include "shell/tfkdm.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace generation::delivery {

const QStringList QuotesOnlyFields{
    u"WEIGHT"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s, u"CHNCDE"_s, u"BYRGBN"_s, u"CRCGBN"_s,
    u"TRDGBN"_s, u"PANGBN"_s, u"PANREG"_s, u"DOMAIN"_s, u"PANNME"_s, u"AGTREG"_s, u"AGTNME"_s,
    u"MIDREG"_s, u"MIDNME"_s, u"REMAR1"_s, u"REMAR2"_s, u"HSCODE"_s, u"GTBUHO"_s, u"BALGUK"_s,
    u"ITMSPC"_s, u"SWUNBU"_s, u"SNDENG"_s, u"SADENG"_s, u"CTYCDE"_s, u"MEMENG"_s, u"OWNENG"_s,
    u"GUKGAA"_s, u"MTYCDE"_s, u"ITMSIN"_s, u"TONGAA"_s, u"TTYCDE"_s, u"HWUNBU"_s};

// These are the QuotesOnlyFields without the weight, the three sizes and CHNCDE. A new customs
// field belongs in both lists: through QuotesOnlyFields it gets read from the row, through this
// one it gets written to L111_JOBS.
const QStringList CustomsFields{u"BYRGBN"_s, u"CRCGBN"_s, u"TRDGBN"_s, u"PANGBN"_s, u"PANREG"_s, u"PANNME"_s,
                                u"AGTREG"_s, u"AGTNME"_s, u"MIDREG"_s, u"MIDNME"_s, u"REMAR1"_s, u"REMAR2"_s,
                                u"DOMAIN"_s, u"GTBUHO"_s, u"BALGUK"_s, u"ITMSPC"_s, u"SWUNBU"_s, u"SNDENG"_s,
                                u"SADENG"_s, u"CTYCDE"_s, u"MEMENG"_s, u"OWNENG"_s, u"GUKGAA"_s, u"MTYCDE"_s,
                                u"ITMSIN"_s, u"TONGAA"_s, u"TTYCDE"_s, u"HWUNBU"_s, u"HSCODE"_s};

// Must stay below QuotesOnlyFields: globals of one source file are built in the order they are
// written, so placed higher this would append a list that is not built yet.
const QStringList RowFields =
    QStringList{u"ORDSER"_s, u"ORDCDE"_s, u"ORDNME"_s, u"MEMNME"_s, u"ORDQTY"_s, u"ORDAMT"_s, u"OWNZIP"_s,
                u"OWNAD1"_s, u"OWNAD2"_s, u"ADMEMO"_s, u"ITMLST"_s, u"ITMOPT"_s, u"ITMOP1"_s, u"SNDNME"_s,
                u"SNDTEL"_s, u"SNDMOD"_s, u"SNDZIP"_s, u"SNDAD1"_s, u"SNDAD2"_s, u"WIPGBN"_s, u"ITMCNT"_s,
                u"AIRGBN"_s, u"DAAJNG"_s, u"REVMAN"_s, u"TONCDE"_s, u"DUNCDE"_s} +
    QuotesOnlyFields;

// Each name is both the SQL column and the key looked up in Values. A name nobody set is still
// inserted, as empty text or, for a numeric column, as 0.
const QStringList L111Columns{
    u"CUSCDE"_s, u"CUSSLN"_s, u"ORDSER"_s, u"ORDCDE"_s, u"ORDNME"_s, u"MEMNME"_s, u"ORDQTY"_s, u"ORDAMT"_s,
    u"OWNTEL"_s, u"MODTEL"_s, u"OWNZIP"_s, u"OWNADD"_s, u"OWNAD1"_s, u"OWNAD2"_s, u"ADMEMO"_s, u"ITMLST"_s,
    u"ITMOPT"_s, u"ITMOP1"_s, u"SNDNME"_s, u"SNDTEL"_s, u"SNDMOD"_s, u"SNDZIP"_s, u"SNDADD"_s, u"SNDAD1"_s,
    u"SNDAD2"_s, u"ADDDAT"_s, u"ADMCHH"_s, u"ADMSER"_s, u"DUNCDE"_s, u"PIKCHK"_s, u"WIPGBN"_s, u"ITMAMT"_s,
    u"CODAMT"_s, u"ITMCNT"_s, u"ENTCDE"_s, u"ENTTME"_s, u"AIRGBN"_s, u"AIRAMT"_s, u"DOOGBN"_s, u"DOOAMT"_s,
    u"TAKCDE"_s, u"BUNRUU"_s, u"DAAJNG"_s, u"REVMAN"_s, u"REVCON"_s, u"REVTEL"_s, u"DSOGBN"_s, u"REMARK"_s,
    u"TONCDE"_s, u"WEIGHT"_s, u"LVLCDE"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s, u"CHNCDE"_s};
const QStringList L109Columns{u"DUNCDE"_s, u"ADMSLN"_s, u"ORDCDE"_s, u"ITMLST"_s, u"ITMOPT"_s, u"ITMOP1"_s,
                              u"ORDQTY"_s, u"ORDAMT"_s, u"HSCODE"_s, u"ITMSIN"_s, u"ITMSPC"_s};
const QStringList BundleL109Columns{u"DUNCDE"_s, u"ORDSER"_s, u"ORDCDE"_s, u"ORDNME"_s, u"ORDQTY"_s,
                                    u"ORDAMT"_s, u"ADMEMO"_s, u"ITMLST"_s, u"ITMOPT"_s, u"ITMOP1"_s,
                                    u"HSCODE"_s, u"ITMSIN"_s, u"ITMSPC"_s, u"ADMSLN"_s};
// The order matters here: terminalRow() fills the entries from STMLNM to ESSNAM by position, while
// the first two and ADDRES are set by name.
const QStringList J722Columns{u"DUNCDE"_s, u"TAKCDE"_s, u"STMLNM"_s, u"STMLCD"_s, u"ZIPCDE"_s, u"TERNME"_s,
                              u"TERCDE"_s, u"CENNME"_s, u"CENCDE"_s, u"GIPSOO"_s, u"DOMRGN"_s, u"HUBCOD"_s,
                              u"DOMMID"_s, u"ESSCOD"_s, u"GRPRNK"_s, u"ESSNAM"_s, u"ADDRES"_s};

namespace {

// Numeric columns: an empty cell is written as 0 rather than failing the insert.
const QStringList kNumeric{u"CUSSLN"_s, u"ORDQTY"_s, u"ORDAMT"_s, u"ADMCHH"_s, u"ADMSER"_s,
                           u"ITMAMT"_s, u"CODAMT"_s, u"ITMCNT"_s, u"AIRAMT"_s, u"DOOAMT"_s,
                           u"WEIGHT"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s, u"ADMSLN"_s};

} // namespace

// Keeps references to the rows and the settings, so both must outlive the reader.
OrderRowReader::OrderRowReader(const OrderRows &rows, const SingleOrderSettings &s) : m_rows(rows), m_s(s)
{
    const ResultGridLayout &layout = rows.layout();
    for (const QString &code : RowFields) {
        // A field the layout does not map is dropped here, so read() makes no entry for it unless
        // a default below supplies one.
        if (const int column = layout.column(code); column > 0)
            m_fields.append({code, column, s.deleteCodes.value(code)});
    }
}

Values OrderRowReader::read(int row) const
{
    const ResultGridLayout &layout = m_rows.layout();
    const SingleOrderSettings &s = m_s;
    Values v;
    v.reserve(96); // the row's fields and what the writers add to them
    for (const Field &f : m_fields)
        v[f.code] = cleanOrderValue(f.code, m_rows.cell(row, f.column), f.deleteCodes);
    // The defaults are only for unmapped fields. A mapped field with an empty value stays empty
    // here and becomes 0 in InsertBuffer::add(), so an empty mapped ITMCNT is stored as 0 but an
    // unmapped one as 1.
    for (const QString &c : {u"ORDQTY"_s, u"ORDAMT"_s, u"WEIGHT"_s, u"SGAROO"_s, u"SSEROO"_s, u"HEIGHT"_s})
        if (!layout.has(c))
            v[c] = u"0"_s;
    if (!layout.has(u"ITMCNT"_s))
        v[u"ITMCNT"_s] = u"1"_s;
    // These two are not in RowFields because they go through orderTelephone() instead of
    // cleanOrderValue().
    for (const QString &code : {u"OWNTEL"_s, u"MODTEL"_s})
        v[code] =
            layout.has(code) ? orderTelephone(m_rows.value(row, code), s.deleteCodes.value(code)) : QString();
    if (!layout.has(u"SNDTEL"_s) && s.senderInOrder == u"1"_s)
        v[u"SNDTEL"_s] = s.master.telephone;
    if (!layout.has(u"DAAJNG"_s) && (s.courier == u"04"_s || s.courier == u"44"_s))
        v[u"DAAJNG"_s] = s.fareType;
    // Joined from the parts already cleaned above. Trimming drops the joining blank when one part
    // is empty. registeredNumber() later compares OWNADD with the address sent for registration,
    // so a change to this form must be made for both.
    v[u"OWNADD"_s] = QString(v.value(u"OWNAD1"_s) + u" "_s + v.value(u"OWNAD2"_s)).trimmed();
    v[u"SNDADD"_s] = QString(v.value(u"SNDAD1"_s) + u" "_s + v.value(u"SNDAD2"_s)).trimmed();
    return v;
}

// Overwrites whatever the row had under these names. It does not touch AIRAMT and DOOAMT, which
// applySurcharges() sets.
void setRunValues(Values &v, const SingleOrderSettings &s, const QString &number, const QString &batch,
                  int serial, const QString &pickup)
{
    v[u"DUNCDE"_s] = number;
    v[u"CUSCDE"_s] = s.customer.trimmed();
    v[u"CUSSLN"_s] = s.layout.trimmed();
    v[u"ADDDAT"_s] = s.date.trimmed();
    v[u"ADMCHH"_s] = batch;
    v[u"ADMSER"_s] = QString::number(serial);
    v[u"PIKCHK"_s] = pickup;
    v[u"CODAMT"_s] = u"0"_s;
    v[u"ENTCDE"_s] = s.enteredBy;
    v[u"ENTTME"_s] = s.entryTime;
    v[u"DOOGBN"_s] = QString();
    v[u"TAKCDE"_s] = s.courier;
    // REVCON and REVTEL carry the weight and volume codes for courier 02 only; for the others they
    // are emptied.
    v[u"REVCON"_s] = s.courier == u"02"_s ? s.weightCode : QString();
    v[u"REVTEL"_s] = s.courier == u"02"_s ? s.volumeCode : QString();
    v[u"LVLCDE"_s] = s.level;
}

Values terminalRow(const RegistrationEntry &entry, const QString &number, const QString &courier)
{
    Values t{{u"DUNCDE"_s, number}, {u"TAKCDE"_s, courier}};
    // Values 0 to 13 of the terminal go to columns 2 to 15, so value 0 lands in STMLNM and value
    // 13 in ESSNAM. A value the entry lacks goes out empty.
    for (int k = 0; k < 14; ++k)
        t[J722Columns.at(k + 2)] = entry.terminal.value(k);
    t[u"ADDRES"_s] = SanitizeSqlText(entry.printedAddress);
    return t;
}

// Cleans the zips exactly as read() does, because Routing looks them up by that text; a difference
// would make letter() miss the prefetched entry and ask again for the single zip.
QStringList OrderRowReader::zips() const
{
    QStringList out;
    out.reserve(m_rows.count());
    for (const Field &f : m_fields) {
        if (f.code != u"OWNZIP"_s)
            continue;
        for (int r = 0; r < m_rows.count(); ++r)
            out << cleanOrderValue(f.code, m_rows.cell(r, f.column), f.deleteCodes);
        return out;
    }
    // Without a zip column, read() leaves OWNZIP unset, which reads as empty, so the result is one
    // empty text per row.
    return QStringList(m_rows.count());
}

// The cache is keyed by zip alone, not by pickup or courier, so one Routing object must serve a
// single pickup and courier.
void Routing::prefetch(TfKDM *kdm, const QString &pickup, const QStringList &zips, const QString &courier)
{
    QStringList asked;
    for (const QString &zip : zips) {
        if (!m_cache.contains(zip))
            asked << zip;
    }
    // Zips already known are left out, and when none remain no call is made.
    if (!asked.isEmpty())
        m_cache.insert(kdm->gm_TakbaesaCod2Many(pickup, asked, courier));
}

platform::Result<QString> Routing::letter(TfKDM *kdm, const QString &pickup, const QString &zip,
                                          const QString &courier, const QString &supportPhone)
{
    auto found = m_cache.constFind(zip);
    if (found == m_cache.constEnd()) {
        QString alpha;
        const QString code = kdm->gm_TakbaesaCod2(pickup, zip, courier, alpha);
        // An empty code is cached too, so a zip without a courier is asked once and fails from the
        // cache afterwards.
        found = m_cache.insert(zip, {code, alpha});
    }
    // The courier code decides success, not the letter: a zip with a code but an empty letter
    // succeeds with empty text.
    if (found->first.isEmpty())
        return platform::failure(courierMissingMessage(supportPhone));
    return found->second;
}

QString courierMissingMessage(const QString &supportPhone)
{
    return u"출고지정 택배사가 지정되지 않았습니다. 전산팀 "_s + supportPhone + u" 로 문의해 주세요."_s;
}

platform::Result<QString> takeBatch(TfKDM *kdm, const QString &customer, const QString &date)
{
    const QString batch = kdm->gm_MaxChh_Find(customer, date);
    // An empty batch number is the sign of failure; the counter's own error, if there is one, is
    // added on a second line.
    if (!batch.isEmpty())
        return batch;
    QString message = u"차수 생성에러가 발생하였습니다. 다시 작업해 주세요. "_s;
    if (!kdm->counterError().isEmpty())
        message += u"\r"_s + kdm->counterError();
    return platform::failure(message);
}

platform::Result<RunDay> takeDay(TfKDM *kdm, const QString &customer, const QString &date)
{
    const platform::Result<QString> batch = takeBatch(kdm, customer, date);
    // The serial is asked for only once there is a batch number, so a failed batch does not reach
    // the serial counter.
    if (!batch)
        return platform::failureOf(batch);
    return RunDay{*batch, kdm->gm_MaxSer_Find(customer, date)};
}

platform::Result<> openBatch(KdmTransaction &tx, TRemoteDBDatabase *db, const SingleOrderSettings &s,
                             const QString &batch, bool bundled)
{
    // The transaction has to be open before the register row is written, so that the row is undone
    // together with the waybills if the run fails later.
    if (!tx)
        return platform::failure(tx.lastError());
    TXDataset q(db);
    q.setSQL(
        u"INSERT INTO L133 (ADDDAT, CUSCDE, ADMCHH, MUKGBN) VALUES (:ADDDAT, :CUSCDE, :ADMCHH, :MUKGBN)"_s);
    q.setParam(u"ADDDAT"_s, s.date.trimmed());
    q.setParam(u"CUSCDE"_s, s.customer.trimmed());
    q.setParam(u"ADMCHH"_s, batch);
    q.setParam(u"MUKGBN"_s, bundled ? u"Y"_s : u"N"_s);
    if (q.ExecSQL())
        return {};
    // The server's error goes to the log only; the caller gets the general text, with the
    // transaction already rolled back.
    qCWarning(lcGeneration).noquote() << "batch register:" << q.lastError();
    tx.rollback();
    return platform::failure(batchRegisterMessage());
}

QString batchRegisterMessage()
{
    return u"차수 정보 등록중에 에러가  발생하였습니다. 다시 작업해 주세요. "_s;
}

QString rowFailureMessage(int finished)
{
    return QString::number(finished) + u"번째 작업중 에러가 발생하였습니다. "_s + u"\r"_s +
           u"확인하시고 이후자료부터 작업을 진행하여 주세요. "_s;
}

bool isZero(const QString &text)
{
    // Only blank text and a lone "0" count as zero. "00" or "0.0" is taken as a real value, unlike
    // in amount(), which parses the text.
    return text.trimmed().isEmpty() || text.trimmed() == u"0"_s;
}

qint64 amount(const QString &text)
{
    // Text that is no whole number, such as "3,000" or "12.5", gives 0, so callers that test for 0
    // fall back to their default.
    return text.trimmed().toLongLong();
}

InsertBuffer::InsertBuffer(QString table, QStringList columns)
    : m_table(std::move(table)), m_columns(std::move(columns))
{
    // One flag per column in column order, so add() can use the column's index instead of
    // searching kNumeric for every cell.
    m_numeric.reserve(m_columns.size());
    for (const QString &c : std::as_const(m_columns))
        m_numeric << kNumeric.contains(c);
    // Every value goes as text, as a quoted literal did: MariaDB converts it
    // for its column the same way, so both ways store the same.
    m_types.assign(std::size_t(m_columns.size()), rdbproto::FieldType::String);
    QStringList marks;
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        marks << u"?"_s;
    const QString sql = u"INSERT INTO "_s + m_table + u" ("_s + m_columns.join(u", "_s) + u") VALUES ("_s +
                        marks.join(u", "_s) + u")"_s;
    // For columns A and B of table T this is "INSERT INTO T (A, B) VALUES (?, ?)": one row's marks
    // only, however many rows a request carries.
    m_boundSql = sql.toStdString();
}

void InsertBuffer::add(const Values &values, int gridRow)
{
    m_gridRows << gridRow;
    // Noted before the row's cells are appended, so it is the byte offset of the row's first cell;
    // send() cuts single rows out by it.
    m_rowStarts << qsizetype(m_cells.size());
    // Writes exactly one cell per column, also for missing values. Cells are matched to columns by
    // position alone, so skipping one would shift all that follow.
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const auto v = values.constFind(m_columns.at(i));
        if (v == values.cend() || v->isEmpty()) {
            rdbproto::appendCell(m_cells, m_numeric.at(i) ? "0" : "");
        } else {
            const QByteArray utf8 = v->toUtf8();
            rdbproto::appendCell(m_cells, std::string_view(utf8.constData(), std::size_t(utf8.size())));
        }
    }
}

InsertBuffer::Chunk InsertBuffer::take()
{
    // The three members describe the same rows and must be emptied together; otherwise offsets and
    // grid rows would point at cells of an earlier chunk.
    Chunk chunk{std::exchange(m_cells, {}), std::exchange(m_rowStarts, {}), std::exchange(m_gridRows, {})};
    // Reserves as much room as the last chunk took, so that a next chunk of similar size fills
    // without growing step by step.
    m_cells.reserve(chunk.cells.size());
    return chunk;
}

std::optional<InsertBuffer::Refusal> InsertBuffer::send(TRemoteDBDatabase *db, const Chunk &chunk) const
{
    // An INSERT without rows is no valid statement, so an empty chunk counts as stored.
    if (chunk.gridRows.isEmpty())
        return std::nullopt;
    const bool bound = db->boundRows();
    // Only a starting value: either the bound or the text attempt below replaces it before its
    // error is read.
    platform::Result<> sent = platform::failure(QString());
    if (bound && (sent = execBound(db, chunk.cells, int(chunk.gridRows.size()))))
        return std::nullopt;
    // An older server refused the bound rows before anything ran: the same rows go as text.
    const bool asText = !bound || !db->boundRows();
    const QStringList texts = asText ? rowTexts(chunk) : QStringList();
    if (asText && (sent = exec(db, texts.join(u","_s))))
        return std::nullopt;
    // Stands if each row goes through on its own, for instance when the rows fail only as one
    // statement: the chunk's first grid row is then named, with the error of the whole statement.
    Refusal refusal{chunk.gridRows.first(), sent.error()};
    for (qsizetype i = 0; i < chunk.gridRows.size(); ++i) {
        // A row ends where the next begins, and the last one at the end of the cells. With starts
        // 0, 40 and 90 and 130 bytes in all, row 1 is bytes 40 to 89 and row 2 is bytes 90 to 129.
        const qsizetype end = i + 1 < chunk.rowStarts.size() ? chunk.rowStarts.at(i + 1) : chunk.cells.size();
        const platform::Result<> stored =
            asText ? exec(db, texts.at(i))
                   : execBound(db,
                               std::string_view(chunk.cells)
                                   .substr(std::size_t(chunk.rowStarts.at(i)),
                                           std::size_t(end - chunk.rowStarts.at(i))),
                               1);
        // Stops at the first refused row. The rows before it have been inserted by then, so the
        // caller must roll back even though only one row is reported.
        if (!stored) {
            refusal = {chunk.gridRows.at(i), stored.error()};
            break;
        }
    }
    return refusal;
}

platform::Result<> InsertBuffer::exec(TRemoteDBDatabase *db, const QString &values) const
{
    TXDataset q(db);
    // The values are put into the statement as they stand, so they must already be quoted, as
    // rowTexts() does.
    q.setSQL(u"INSERT INTO "_s + m_table + u" ("_s + m_columns.join(u", "_s) + u") VALUES "_s + values);
    if (q.ExecSQL())
        return {};
    return platform::failure(q.lastError());
}

std::string InsertBuffer::rowsRequest(std::string_view cells, int rows) const
{
    // The head states the number of rows, so it must match the cells that follow: the chunk's row
    // count for a whole chunk, 1 for a single row cut out by send().
    std::string request = rdbproto::encodeRowsHead(m_boundSql, m_types, std::uint32_t(rows));
    request.append(cells);
    return request;
}

platform::Result<> InsertBuffer::execBound(TRemoteDBDatabase *db, std::string_view cells, int rows) const
{
    const std::string request = rowsRequest(cells, rows);
    const platform::Result<qint64> stored =
        db->runRows(QByteArray(request.data(), qsizetype(request.size())));
    if (!stored)
        return platform::failureOf(stored);
    return {};
}

QStringList InsertBuffer::rowTexts(const Chunk &chunk) const
{
    // Builds the same request as for bound sending and decodes it again, so the cell format is
    // read by rdbproto alone and both ways send the same values.
    const std::string request = rowsRequest(chunk.cells, int(chunk.gridRows.size()));
    rdbproto::RowsRequest rows;
    std::string error;
    rdbproto::decodeRows(request, rows, error); // made by add(): well formed
    QStringList texts;
    const std::size_t ncols = m_types.size();
    for (std::size_t r = 0; r < rows.rows; ++r) {
        QString text;
        text += u'(';
        for (std::size_t c = 0; c < ncols; ++c) {
            const rdbproto::Cell &cell = rows.cells[r * ncols + c];
            if (c > 0)
                text += u',';
            // Cell offsets count from the start of the request, head included, not from the start
            // of the chunk's cells.
            appendSqlQuoted(text, QString::fromUtf8(request.data() + cell.offset, qsizetype(cell.length)));
        }
        text += u')';
        texts << text;
    }
    return texts;
}

QStringList collectWords(const QString &chkbul)
{
    QStringList words;
    // Empty parts are dropped, since an empty word would make fareClass() take an empty fare text
    // for collect. "A,,B" gives A, B, 착불 and 02; a list that already has 착불 gets no 02 added.
    for (const QString &w : chkbul.split(u','))
        if (!w.isEmpty())
            words << w;
    if (!words.contains(u"착불"_s))
        words << u"착불"_s << u"02"_s;
    return words;
}

QString fareClass(const QStringList &collectWords, const QString &text)
{
    if (text == u"1"_s || text == u"2"_s || text == u"3"_s)
        return text;
    // The text must equal a word exactly, without trimming, so a word with a blank around it falls
    // to class 3, as empty text does.
    return collectWords.contains(text) ? u"2"_s : u"3"_s;
}

void applySurcharges(Values &v, const SingleOrderSettings &s, const QString &fare, const QString &ferryCell,
                     const QString &jejuCell)
{
    // Both are set to 0 first, so a collect waybill or a courier without a branch below keeps 0
    // and no earlier value.
    v[u"AIRAMT"_s] = u"0"_s;
    v[u"DOOAMT"_s] = u"0"_s;
    if (fare == u"2"_s)
        return;
    const QString &courier = s.courier;
    const QString zip = v.value(u"OWNZIP"_s);
    if (QStringList{u"03"_s, u"05"_s, u"06"_s, u"07"_s}.contains(courier)) {
        if (!isZero(ferryCell))
            v[u"DOOAMT"_s] = ferryCell.trimmed();
        // The row's cell only decides whether the surcharge applies; the amount is the customer's
        // own fare when set. A cell of "3000" with a fare of "2500" gives 2500, and with no fare
        // 3000.
        if (!isZero(jejuCell))
            v[u"AIRAMT"_s] = !isZero(s.jejuFare) ? s.jejuFare.trimmed() : jejuCell.trimmed();
    } else if (courier == u"04"_s || courier == u"44"_s) {
        // Six-digit zips are told from others by length: "690123" and "63123" both match, but
        // "631234" does not, because with six digits only 69 counts.
        const bool jejuZip = zip.size() == 6 ? zip.startsWith(u"69"_s) : zip.startsWith(u"63"_s);
        if (jejuZip)
            v[u"AIRAMT"_s] = amount(s.jejuFare) != 0 ? s.jejuFare.trimmed() : u"1000"_s;
        const auto zone = s.zoneZips.constFind(zip);
        if (zone != s.zoneZips.constEnd() && zone.value() == u"9"_s)
            v[u"DOOAMT"_s] = amount(s.ferryFee) != 0 ? s.ferryFee.trimmed() : u"4500"_s;
    } else if (courier == u"02"_s) {
        // postalArea is an optional function, so it is tested before the call. It is asked only
        // for zips listed in zoneZips.
        if (s.zoneZips.contains(zip) && s.postalArea && s.postalArea(zip, v.value(u"OWNADD"_s)))
            v[u"DOOAMT"_s] = s.ferryFee.trimmed();
    }
}

bool applySender(Values &v, const SingleOrderSettings &s)
{
    const bool customs = s.customs == u"Y"_s;
    const auto fromSender = [&](const SenderValues &sender) {
        v[u"SNDNME"_s] = sender.name;
        v[u"SNDZIP"_s] = sender.zip;
        v[u"SNDAD1"_s] = sender.address1;
        v[u"SNDAD2"_s] = sender.address2;
        v[u"SNDTEL"_s] = sender.telephone;
    };
    // Must run after the address parts are set, because SNDADD is built from them. It also empties
    // SNDMOD, so a mobile number from the file does not stay beside a replaced sender.
    const auto senderAddress = [&] {
        v[u"SNDMOD"_s] = QString();
        v[u"SNDADD"_s] =
            gf_KeepValidChars2(QString(v.value(u"SNDAD1"_s) + u" "_s + v.value(u"SNDAD2"_s)).trimmed());
    };
    if (!s.defaultSender) {
        fromSender(s.title);
        senderAddress();
    } else if (!customs) {
        // With senderInOrder "1" nothing is replaced: the row keeps the sender that read() took
        // from the file, SNDMOD and SNDADD included.
        if (s.senderInOrder != u"1"_s) {
            fromSender(s.master);
            senderAddress();
        }
    } else {
        // A customs order keeps the name and telephone of the file when they are there, but its
        // address is the master's in any case.
        if (v.value(u"SNDNME"_s).isEmpty())
            v[u"SNDNME"_s] = s.master.name;
        if (v.value(u"SNDTEL"_s).isEmpty())
            v[u"SNDTEL"_s] = s.master.telephone;
        v[u"SNDZIP"_s] = s.master.zip;
        v[u"SNDAD1"_s] = s.master.address1;
        v[u"SNDAD2"_s] = s.master.address2;
        senderAddress();
    }
    if (!customs)
        v[u"SNDTEL"_s] =
            TfKDM::gm_telnumer_StringReplace(QString(v.value(u"SNDTEL"_s)).remove(u'-').trimmed());
    // The length is checked with the hyphens and the digits without them: "02-1234-5678" counts as
    // 12 characters, within 8 to 14, and is tested as 0212345678. Customs telephones skip the step
    // above, so they can still have hyphens here.
    const QString digits = QString(v.value(u"SNDTEL"_s)).remove(u'-');
    const qsizetype telLength = v.value(u"SNDTEL"_s).size();
    return telLength >= 8 && telLength <= 14 && gf_IsNumber(digits);
}

QString senderTelephoneMessage()
{
    return u" 다중 거래처에 혹은 거래처 마스터 등록된 전화번호가 유효하지 안습니다. 확인해 주세요  "_s;
}

QString registeredNumber(const QList<RegistrationEntry> &registrations, int ordinal, const QString &address,
                         const RegistrationEntry *&entry, bool bundle)
{
    entry = nullptr;
    // The bundles' run words its two texts its own way.
    if (ordinal >= registrations.size())
        return bundle ? u"오류내역(서버통신오류:내부통신오류)"_s : u"오류내역(서버통신오류: 내부통신오류)"_s;
    // Entries are matched by their own rowOrdinal, not by their place in the list, so the list may
    // be in another order.
    for (const RegistrationEntry &e : registrations)
        if (e.rowOrdinal == ordinal) {
            entry = &e;
            break;
        }
    if (!entry)
        return bundle ? u"오류내역(서버통신오유: 호출정보 불일치)"_s
                      : u"오류내역(서버통신 오류:호출정보 불일치)"_s;
    const QString number = entry->number;
    // A number that is not numeric is returned as it stands, and entry is cleared so that the
    // caller does not count it as registered.
    if (!gf_IsNumber(number)) {
        entry = nullptr;
        return number;
    }
    if (entry->sentAddress != address) {
        // The address is copied before entry is cleared, because the message still needs it.
        const QString sent = entry->sentAddress;
        entry = nullptr;
        return u"오류내역(주소 리턴값 오류:"_s + sent + u")"_s;
    }
    return number;
}

platform::Result<NumberBlocks> reserveNumbers(TfKDM *kdm, const QString &generationCourier, int collectCount,
                                              int otherCount, bool returnBlocks)
{
    NumberBlocks blocks;
    QString alpha;
    blocks.courier = TfKDM::gm_TakbaesaCode(generationCourier, alpha);
    if (returnBlocks && QStringList{u"04"_s, u"12"_s, u"01"_s}.contains(blocks.courier))
        blocks.courier = u"44"_s;
    const auto one = [&](const QString &group, int n, qint64 &fix, qint64 &ser) {
        // A count of 0 succeeds without touching the counter, so a run with no collect orders
        // reserves only the group "3" block. Otherwise a first serial of 0 means failure.
        if (n <= 0)
            return true;
        kdm->gm_LastSongJangNumber_Fix(blocks.courier, group, n, fix, ser);
        return ser != 0;
    };
    // When the collect block fails, the other block is not asked for.
    if (one(u"2"_s, collectCount, blocks.collectFix, blocks.collectSerial) &&
        one(u"3"_s, otherCount, blocks.otherFix, blocks.otherSerial))
        return blocks;
    QString message = u" 송장체번 오류 입니다. 전산팀에 문의해 주세요..."_s;
    if (!kdm->counterError().isEmpty())
        message += u"\r"_s + kdm->counterError();
    return platform::failure(message);
}

platform::Result<> Numbering::reserve(TfKDM *kdm, const QString &generationCourier, int collectCount,
                                      int otherCount)
{
    platform::Result<NumberBlocks> reserved =
        reserveNumbers(kdm, generationCourier, collectCount, otherCount);
    if (!reserved)
        return platform::failureOf(reserved);
    blocks = std::move(*reserved);
    return {};
}

QString Numbering::next(const SingleOrderSettings &s, const Values &v, const QString &fare, int ordinal,
                        const RegistrationEntry *&entry, SingleOrderResult &result)
{
    entry = nullptr;
    QString number;
    // The file's own numbers take precedence over registration, and the reserved blocks are used
    // only when neither flag is set.
    if (own) {
        number = v.value(u"DUNCDE"_s);
    } else if (registered) {
        number = registeredNumber(s.registrations, ordinal, v.value(u"OWNADD"_s), entry, bundle);
        if (entry)
            ++result.registered;
    } else {
        number = blocks.next(fare == u"2"_s, fare);
    }
    noteApiError(result.apiErrors, v, number);
    return number;
}

WaybillRows::WaybillRows(const QStringList &itemColumns)
    : l111(u"L111"_s, L111Columns), l109(u"L109"_s, itemColumns),
      jobs(u"L111_JOBS"_s, QStringList{u"DUNCDE"_s, u"ADDDAT"_s, u"TONCDE"_s} + CustomsFields),
      j722(u"J722"_s, J722Columns)
{
}

void WaybillRows::addWaybill(Values &v, const SingleOrderSettings &s, const QString &number,
                             const QString &batch, int serial, const RegistrationEntry *entry, int gridRow)
{
    // Writes into the caller's v, so addJob() must come after this call: it takes DUNCDE and
    // ADDDAT for the job row from the same hash.
    setRunValues(v, s, number, batch, serial, u"1"_s);
    v[u"SNDNME"_s] = SanitizeSqlText(v.value(u"SNDNME"_s));
    l111.add(v, gridRow);
    if (entry && s.courier != u"12"_s)
        j722.add(terminalRow(*entry, number, s.courier), gridRow);
}

// Takes v by value, so the default TONCDE is set in the copy and does not reach the caller's row.
void WaybillRows::addJob(Values v, const QString &number, int gridRow)
{
    if (v.value(u"TONCDE"_s).isEmpty())
        v[u"TONCDE"_s] = number;
    jobs.add(v, gridRow);
}

platform::Result<> WaybillRows::flush(TRemoteDBDatabase *db)
{
    // Stops at the first refused buffer; those after it keep their rows pending.
    for (InsertBuffer *buffer : {&l111, &jobs, &l109, &j722})
        if (const std::optional<InsertBuffer::Refusal> refused = buffer->flush(db))
            return platform::failure(refused->error);
    return {};
}

void WaybillRows::seal(QList<std::pair<const InsertBuffer *, InsertBuffer::Chunk>> &statements)
{
    for (InsertBuffer *buffer : {&l111, &l109, &jobs, &j722})
        if (buffer->pending() > 0)
            statements.append({buffer, buffer->take()});
}

QString NumberBlocks::next(bool collect, const QString &fare)
{
    // The return blocks ("44") hand out numbers of the courier's own form.
    const QString form = courier == u"44"_s ? u"04"_s : courier;
    if (collect)
        return TfKDM::gm_create_Duncde(form, fare, collectFix, collectSerial + collectTaken++);
    // With a first serial of 5000, the calls give 5000, 5001 and so on. Nothing here compares the
    // count taken with the count reserved, so the counts given to reserveNumbers() must cover all
    // the calls.
    return TfKDM::gm_create_Duncde(form, fare, otherFix, otherSerial + otherTaken++);
}

FirstNumber testFirstNumber(TRemoteDBDatabase *db, const QString &number, bool &tested, QString &error)
{
    if (tested)
        return FirstNumber::Free;
    TXDataset q(db);
    q.setSQL(u"SELECT DUNCDE FROM L111 WHERE DUNCDE = :DUNCDE"_s);
    q.setParam(u"DUNCDE"_s, number);
    if (!q.Open()) {
        error = q.lastError();
        return FirstNumber::Failed;
    }
    // Set only after a successful read, so a failed test is made again for the next number.
    tested = true;
    return q.IsEmpty() ? FirstNumber::Free : FirstNumber::Taken;
}

QString duplicateNumberMessage(const QString &supportPhone)
{
    return u"송장번호 중복체번 오류입니다.  "_s + supportPhone + u" 노를릭 담당자에게 말씀해 주세요."_s;
}

NumberCheck checkNumber(TRemoteDBDatabase *db, const QString &number, bool &firstTested,
                        const QString &supportPhone, QString &message)
{
    const FirstNumber first = testFirstNumber(db, number, firstTested, message);
    if (first == FirstNumber::Failed)
        return NumberCheck::Failed;
    if (first == FirstNumber::Taken) {
        message = duplicateNumberMessage(supportPhone);
        return NumberCheck::Stopped;
    }
    if (number.isEmpty()) {
        message = u"송장번호 체번 오류입니다. 다시 생성해  주세요."_s;
        return NumberCheck::Stopped;
    }
    return NumberCheck::Good;
}

void noteApiError(QStringList &apiErrors, const Values &v, const QString &number)
{
    if (!number.contains(u"오류내역"_s))
        return;
    const QString phone = v.value(u"OWNTEL"_s).isEmpty() ? v.value(u"MODTEL"_s) : v.value(u"OWNTEL"_s);
    apiErrors << QStringList{v.value(u"MEMNME"_s), phone, v.value(u"ORDCDE"_s), v.value(u"OWNADD"_s), number}
                     .join(u'|');
}

void applyQuota(const SingleOrderSettings &s, QString &number, int &numbered)
{
    // With quotaLeft 2, the rows that find numbered at 0 and 1 keep their numbers and the third is
    // cleared. The counter also rises for cleared rows, and checkNumber() answers an empty number
    // with Stopped.
    if (s.quotaOn && numbered >= s.quotaLeft)
        number.clear();
    ++numbered;
}

void applyBoxType(Values &v, const SingleOrderSettings &s, const ResultGridLayout &layout,
                  const QString &fare)
{
    // For couriers 04 and 44, read() has already put fareType here, so the lookup is reached for
    // them only when that was empty.
    if (!layout.has(u"DAAJNG"_s) && v.value(u"DAAJNG"_s).isEmpty() && s.boxTypeOf)
        v[u"DAAJNG"_s] = s.boxTypeOf(s.courier, fare);
}

QString withRegistrationFailure(const QString &message, const QString &failure)
{
    if (failure.isEmpty())
        return message;
    return message + u"\r"_s + platform::unreachableText(service::relay, failure) + u"."_s;
}

platform::Result<> registrationsGiven(const SingleOrderSettings &s)
{
    if (!s.registrations.isEmpty())
        return {};
    return platform::failure(withRegistrationFailure(
        u"한진api 통신오류로 인하여 등록 생성활 자료가 없습니다."_s, s.registrationFailure));
}

} // namespace generation::delivery
