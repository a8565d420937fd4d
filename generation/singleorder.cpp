/*
 * Turns the order rows into waybill records, one waybill per row, inside a single transaction, and
 * holds the helpers that clean order values and end a run. The run takes the day's serials under a
 * lock, settles where the numbers come from, then completes each row and collects its statements.
 * A second thread stores the sealed statements over the same connection while later rows are
 * prepared, so this thread must pause it before using the database. The commit comes only after
 * that thread has ended; a refusal or a failed check rolls the whole run back.
 */
#include "singleorder.h"

#include "deliveryrows.h"
#include "framework/lib_general.h"
#include "framework/lib_norlik.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/serialnumber.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "textlists.h"

#include <QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace generation {

namespace {

using namespace delivery;

// Joins the lines without a blank: "a", a line break and "b" become "ab".
QString removeLineBreaks(QString text)
{
    text.remove(u"\r\n"_s);
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

using Statements = QList<std::pair<const InsertBuffer *, InsertBuffer::Chunk>>;

// A statement the server refused: the grid row whose values it refused, and why.
using RefusedRow = InsertBuffer::Refusal;

// Sends the sealed statements on a thread of its own, in the order they were
// sealed, while the run numbers the next rows: the client builds rows while
// the server stores. Nothing else may use the connection while it sends, so
// the run pauses it (Quiet) around its own statements and around anything
// that lets events through.
class StatementSender
{
public:
    explicit StatementSender(TRemoteDBDatabase *db) : m_db(db), m_thread([this] { loop(); }) {}
    // A thread that is still joinable when destroyed ends the program, so each way out has to join
    // it.
    ~StatementSender() { abandon(); }
    StatementSender(const StatementSender &) = delete;
    StatementSender &operator=(const StatementSender &) = delete;

    void push(Statements statements)
    {
        // The queued entries hold pointers to their insert buffers, so those buffers must live
        // until the thread has ended.
        if (statements.isEmpty())
            return;
        const std::lock_guard lock(m_mutex);
        for (auto &statement : statements)
            m_queue.push_back(std::move(statement));
        m_wake.notify_one();
    }
    // The grid rows before this one are stored.
    int stored()
    {
        const std::lock_guard lock(m_mutex);
        return m_stored;
    }

    // While one lives the connection is the caller's: the statement being sent
    // is waited for, the next waits.
    class Quiet
    {
    public:
        explicit Quiet(StatementSender &sender) : m_sender(sender)
        {
            // The count goes up before the wait, so the loop cannot start another statement in
            // between. Being a count, it allows one pause inside another.
            std::unique_lock lock(m_sender.m_mutex);
            ++m_sender.m_paused;
            m_sender.m_done.wait(lock, [this] { return !m_sender.m_busy; });
        }
        ~Quiet()
        {
            const std::lock_guard lock(m_sender.m_mutex);
            --m_sender.m_paused;
            m_sender.m_wake.notify_one();
        }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        StatementSender &m_sender;
    };

    // The gauge at the rows stored. It lets events through, so the sender
    // pauses; no more often than the window repaints, which keeps it sending.
    void report(const std::function<void(int, int)> &progress, int count)
    {
        // The timer is invalid before the first call, so that one reports at once; later calls
        // within 50 ms return without pausing the sender.
        if (m_reported.isValid() && m_reported.elapsed() < kReportMs)
            return;
        m_reported.start();
        // The constructor has released the mutex by the time stored() takes it; the mutex is not
        // recursive.
        const Quiet quiet(*this);
        progress(stored(), count);
    }
    // Every statement pushed sent, the gauge at the rows stored meanwhile; the
    // first refused one's row, after which nothing more was sent.
    std::optional<RefusedRow> finish(int count, const std::function<void(int, int)> &progress)
    {
        std::unique_lock lock(m_mutex);
        // Closing does not drop the queue: the loop ends only when it is closed and empty. No
        // Quiet of the caller may be alive here, or the loop would never go on.
        m_closed = true;
        m_wake.notify_one();
        while (!m_queue.empty() || m_busy) {
            // Wakes at least every 50 ms even if a statement takes longer, so the gauge gets its
            // turn.
            m_done.wait_for(lock, std::chrono::milliseconds(kReportMs),
                            [this] { return m_queue.empty() && !m_busy; });
            if (progress && (!m_queue.empty() || m_busy)) {
                // report() locks the same mutex through Quiet and stored(), so holding it here
                // would block this thread on itself.
                lock.unlock();
                report(progress, count);
                lock.lock();
            }
        }
        // The loop needs the mutex to see that it is closed; joining with it held would never
        // return.
        lock.unlock();
        m_thread.join();
        if (progress && !m_refused)
            progress(count, count);
        return m_refused;
    }
    // Nothing more is sent; the statement being sent is waited for.
    void abandon()
    {
        // Returns at once after finish() or an earlier abandon(), so the error paths and the
        // destructor may all call it.
        if (!m_thread.joinable())
            return;
        {
            // The inner block frees the mutex before the join. The caller must have ended its
            // Quiet first: the loop waits for a pause count of zero even when closed, and the join
            // would hang.
            const std::lock_guard lock(m_mutex);
            m_queue.clear();
            m_closed = true;
            m_wake.notify_one();
        }
        m_thread.join();
    }

private:
    void loop()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_paused == 0 && (!m_queue.empty() || m_closed); });
            // Awake with nothing queued can only mean closed, so the thread ends here.
            if (m_queue.empty())
                return;
            const auto [buffer, chunk] = std::move(m_queue.front());
            m_queue.pop_front();
            // After a refusal the rest is taken off the queue unsent, which lets finish() see it
            // empty and keeps the first refusal.
            if (m_refused)
                continue;
            m_busy = true;
            // Sending without the mutex lets push() go on queueing meanwhile; m_busy tells Quiet
            // and finish() that the connection is in use.
            lock.unlock();
            std::optional<RefusedRow> refused = buffer->send(m_db, chunk);
            lock.lock();
            m_busy = false;
            if (refused)
                m_refused = std::move(refused);
            else
                m_stored = std::max(m_stored, int(chunk.gridRows.last()) + 1);
            m_done.notify_all();
        }
    }

    static constexpr int kReportMs = 50;
    TRemoteDBDatabase *m_db;
    QElapsedTimer m_reported;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<std::pair<const InsertBuffer *, InsertBuffer::Chunk>> m_queue;
    int m_paused = 0;
    bool m_busy = false, m_closed = false;
    int m_stored = 0;
    std::optional<RefusedRow> m_refused;
    std::thread m_thread; // last: it starts once the rest is ready
};

} // namespace

// The first matching branch decides, and a code that matches none is returned unchanged.
QString cleanOrderValue(const QString &code, const QString &text, const QString &deleteCodes)
{
    const auto del = [&](const QString &t) { return gf_DelStrings(t, deleteCodes); };
    if (code == u"MEMNME"_s || code == u"TONCDE"_s)
        return removeAll(del(text), {u"\\", u"\"", u"'"});
    // Double quotes, backquotes and commas become look-alike characters instead of vanishing:
    // A,"B" becomes A，″B″. Apostrophes and backslashes are dropped.
    if (code == u"REVMAN"_s) {
        QString t = del(text);
        t.remove(u'\\');
        t.replace(u'"', u"″"_s);
        t.replace(u'?', u' ');
        t.replace(u'`', u"′"_s);
        t.replace(u',', u"，"_s);
        t.remove(u'\n');
        t.remove(u'\'');
        return t;
    }
    // Separators are first turned into dashes, then all dashes go: "12/3 45" becomes "12345". The
    // delete codes apply to the consignee's zip only.
    if (code == u"OWNZIP"_s || code == u"SNDZIP"_s) {
        QString t = text;
        for (QChar c : {u'/', u'.', u',', u' '})
            t.replace(c, u'-');
        t.remove(u'-');
        return code == u"OWNZIP"_s ? del(t) : t;
    }
    if (code == u"OWNAD1"_s || code == u"OWNAD2"_s || code == u"SNDAD1"_s || code == u"SNDAD2"_s) {
        QString t = text;
        t.replace(u'?', u' ');
        t = removeLineBreaks(removeAll(t, {u"'", u"\""}));
        // Only the consignee's address gets the syllable replaced; the sender's keeps it.
        if (code.startsWith(u"OWN"_s))
            t.replace(u"샾"_s, u"샵"_s);
        return del(t).remove(u'\\');
    }
    if (code == u"ADMEMO"_s) {
        QString t = text;
        t.remove(u'"');
        t.replace(u'?', u' ');
        t = removeLineBreaks(t.remove(u'\''));
        t.replace(u"딮"_s, u"딥"_s);
        t.replace(u"샾"_s, u"샵"_s);
        return del(t).remove(u'\\');
    }
    if (code == u"ITMLST"_s || code == u"ITMOPT"_s || code == u"ITMOP1"_s)
        return del(removeAll(text, {u"'", u"\""})).remove(u'\\');
    // Unlike the item fields above, the order number keeps its backslashes.
    if (code == u"ORDCDE"_s)
        return del(removeAll(text, {u"'", u"\""}));
    if (code == u"ORDNME"_s)
        return removeAll(text, {u"\"", u"'", u"\\"});
    if (code == u"SNDNME"_s || code == u"SNDTEL"_s || code == u"SNDMOD"_s)
        return del(text);
    if (code == u"ORDQTY"_s || code == u"ORDAMT"_s || code == u"ITMCNT"_s)
        return QString(text).remove(u',');
    if (QuotesOnlyFields.contains(code))
        return removeAll(text, {u"'", u"\""});
    return text;
}

// Only the first line is reshaped as the number, while the whole trimmed text goes along as the
// second argument. The delete codes are applied last, to the finished number.
QString orderTelephone(const QString &text, const QString &deleteCodes)
{
    const qsizetype lf = text.indexOf(u'\n');
    const QString first = (lf < 0 ? text : text.left(lf)).trimmed();
    const QString value = TfKDM::gm_telnumer_remake(TfKDM::gm_telnumer_StringReplace(first), text.trimmed());
    return gf_DelStrings(value, deleteCodes);
}

SingleOrderRun::SingleOrderRun(TfKDM *kdm, const SingleOrderSettings &settings, const OrderRows &rows)
    : m_kdm(kdm), m_s(settings), m_rows(rows)
{
    // Split once here, since fareClass() is asked for each row.
    m_collectWords = collectWords(settings.collectWords);
}

QString SingleOrderRun::fareClass(const QString &text) const
{
    return delivery::fareClass(m_collectWords, text);
}

bool transactionBegun(const KdmTransaction &tx, SingleOrderResult &result)
{
    if (tx)
        return true;
    result.message = tx.lastError();
    return false;
}

// Ends a run for a reason the user is told in the message. failed stays unset, which sets it apart
// from failRun().
void stopRun(KdmTransaction &tx, SingleOrderResult &result, const QString &message)
{
    tx.rollback();
    result.message = message;
    result.written = 0;
    result.apiErrors.clear();
}

// committed is set only after the commit succeeded; otherwise the count of written rows goes back
// to zero, as nothing was stored.
void commitRun(KdmTransaction &tx, SingleOrderResult &result)
{
    if (!tx.commit()) {
        result.message = tx.lastError();
        result.written = 0;
        result.apiErrors.clear();
        return;
    }
    result.committed = true;
}

// The reason goes to the log only, the user gets the row message. finished is the zero-based index
// of the failing row, so 5 means that five rows came before it.
void failRun(KdmTransaction &tx, SingleOrderResult &result, const char *run, int finished, const QString &why)
{
    qCWarning(lcGeneration).noquote() << run << why;
    tx.rollback();
    result.failed = true;
    result.failedAfter = finished;
    result.message = rowFailureMessage(finished);
    result.apiErrors.clear();
    result.written = 0;
}

bool noRows(int count, SingleOrderResult &result)
{
    if (count != 0)
        return false;
    result.message = u"생성할 데이타가 존재하지 않습니다. 확인하여 주세요."_s;
    return true;
}

SingleOrderResult SingleOrderRun::run(const std::function<void(int, int)> &progress,
                                      const std::function<void(const SingleOrderResult &)> &numberedAll)
{
    SingleOrderResult result;
    const int count = m_rows.count();
    if (noRows(count, result))
        return result;
    const ResultGridLayout &layout = m_rows.layout();
    const QString &courier = m_s.courier;
    Numbering numbering;
    // Exactly one number source applies: the rows' own numbers if the layout has the column, else
    // the registration for the listed couriers, else reserved blocks.
    numbering.own = layout.has(u"DUNCDE"_s);
    numbering.registered =
        !numbering.own && QStringList{u"04"_s, u"12"_s, u"01"_s, u"44"_s}.contains(courier);
    const bool reserves = !numbering.own && !numbering.registered;

    // The serials of the customer's day are taken under the lock the waybill screens take.
    platform::SerialLock serialLock(m_kdm->db,
                                    platform::admserLockName(m_s.customer.trimmed(), m_s.date.trimmed()));
    // The lock is declared before the transaction and so outlives it: the serials are still
    // guarded while the run commits or rolls back.
    if (!serialLock) {
        result.message = serialLock.lastError();
        return result;
    }
    const platform::Result<RunDay> day = takeDay(m_kdm, m_s.customer.trimmed(), m_s.date.trimmed());
    if (!day) {
        result.message = day.error();
        return result;
    }
    result.batch = day->batch;
    int serial = day->serial;

    // The number source: the courier's registration, or a block per fare group.
    if (const platform::Result<> given =
            numbering.registered ? registrationsGiven(m_s) : platform::Result<>();
        !given) {
        result.message = given.error();
        return result;
    }
    int collectCount = 0, otherCount = 0;
    // The rows must be classed here as in the loop below, because the blocks are sized by it: 10
    // rows with 3 collect ones reserve 3 and 7. Without the fare column all rows count as other.
    if (reserves) {
        for (int r = 0; r < count; ++r)
            (fareClass(m_rows.value(r, u"WIPGBN"_s)) == u"2"_s && layout.has(u"WIPGBN"_s) ? collectCount
                                                                                          : otherCount)++;
        if (const platform::Result<> reserved = numbering.reserve(m_kdm, courier, collectCount, otherCount);
            !reserved) {
            result.message = reserved.error();
            return result;
        }
    }

    KdmTransaction tx(m_kdm->db);
    if (const platform::Result<> opened = openBatch(tx, m_kdm->db, m_s, result.batch, false); !opened) {
        result.message = opened.error();
        return result;
    }
    // The rows go out 200 at a time, in the order they were made, while the next are numbered.
    StatementSender sender(m_kdm->db);
    // The sender is ended before the rollback, which needs the connection for itself.
    const auto failure = [&](int finished, const QString &why) {
        sender.abandon();
        failRun(tx, result, "single orders:", finished, why);
        return result;
    };
    const auto stop = [&](const QString &message) {
        sender.abandon();
        stopRun(tx, result, message);
        return result;
    };

    // Declared after the sender and therefore destroyed before it, although queued statements
    // refer to its buffers. Each return from here on must first end the thread through stop,
    // failure or finish().
    WaybillRows rows(L109Columns);
    const auto seal = [&] {
        Statements statements;
        rows.seal(statements);
        sender.push(std::move(statements));
    };
    const bool customs = m_s.customs == u"Y"_s;
    Routing routing;
    const OrderRowReader reader(m_rows, m_s);
    // Needs no pause, as nothing has been pushed yet and the sender is idle.
    routing.prefetch(m_kdm, u"1"_s, reader.zips(), courier);
    int numbered = 0;
    bool firstTested = false;

    for (int r = 0; r < count; ++r) {
        Values v = reader.read(r);
        v[u"ITMAMT"_s] = m_s.fare;
        QString fare = layout.has(u"WIPGBN"_s) ? fareClass(v.value(u"WIPGBN"_s)) : u"3"_s;
        if (fare == u"2"_s)
            v[u"ITMAMT"_s] = m_s.collectFare;

        // Surcharges; collect rows carry none.
        applySurcharges(v, m_s, fare,
                        layout.ferryColumn() > 0 ? m_rows.cell(r, layout.ferryColumn()) : QString(),
                        layout.jejuColumn() > 0 ? m_rows.cell(r, layout.jejuColumn()) : QString());

        // Courier and sorting letter; a zip the prefetch did not answer is asked on the connection.
        const QString &zip = v.value(u"OWNZIP"_s);
        // Pausing costs sending time, so it is done only for a zip that needs a query. It must be
        // reset before stop() is called, whose abandon() would otherwise wait forever.
        std::optional<StatementSender::Quiet> quiet;
        if (!routing.knows(zip))
            quiet.emplace(sender);
        const platform::Result<QString> letter =
            routing.letter(m_kdm, u"1"_s, zip, courier, m_s.supportPhone);
        quiet.reset();
        if (!letter)
            return stop(letter.error());
        v[u"BUNRUU"_s] = *letter;

        const RegistrationEntry *entry = nullptr;
        QString number = numbering.next(m_s, v, fare, numbered, entry, result);
        QString error;
        // Until firstTested is set the check gets the connection to itself; later numbers are
        // checked while the sender goes on.
        if (!firstTested)
            quiet.emplace(sender);
        const NumberCheck check = checkNumber(m_kdm->db, number, firstTested, m_s.supportPhone, error);
        quiet.reset();
        if (check != NumberCheck::Good)
            return check == NumberCheck::Failed ? failure(r, error) : stop(error);

        // The sender: a sender title, the customer master or the file.
        if (!applySender(v, m_s))
            return stop(senderTelephoneMessage());
        // Changed only after the number was drawn, so the numbering still sees the fare class of
        // the file.
        if (fare == u"1"_s && m_s.prepaidUse != u"Y"_s)
            fare = u"3"_s;
        v[u"WIPGBN"_s] = fare;

        applyQuota(m_s, number, numbered);
        applyBoxType(v, m_s, layout, fare);
        // Both lists grow by one for each row, even one without a number, so their positions match
        // the grid rows.
        result.numbers << number;
        result.surcharges << QString::number(amount(v.value(u"AIRAMT"_s)) + amount(v.value(u"DOOAMT"_s)));

        if (!number.isEmpty()) {
            // A number that is not numeric stores no waybill but uses up a serial: after serial 5,
            // such a row takes 6 and the next waybill gets 7. An empty number uses none.
            if (gf_IsNumber(number)) {
                rows.addWaybill(v, m_s, number, result.batch, serial, entry, r);
                if (customs) {
                    // The line number is set in a copy, so the values passed to addJob() stay
                    // without it.
                    QHash<QString, QString> item = v;
                    item[u"ADMSLN"_s] = u"1"_s;
                    rows.l109.add(item, r);
                    rows.addJob(v, number, r);
                }
                ++result.written;
            }
            ++serial;
        }
        if (rows.pending() >= RowsPerStatement)
            seal();
        // The window keeps painting; the gauge counts the rows stored.
        if (progress && r % RowsPerStatement == 0)
            sender.report(progress, count);
    }
    // Sends the remainder that did not fill a statement.
    seal();
    // The numbers used must equal the numbers reserved; a difference rolls back the whole run,
    // including statements already sent.
    if (reserves && collectCount + otherCount != numbered)
        return stop(u" 송장체번 오류 입니다.  전산팀에 문의 해 주세요 ."_s);
    // Called when all rows have numbers but before everything is stored or committed, so the
    // callback must not take the result as final. The sender pauses in case it uses the connection
    // or lets events through.
    if (numberedAll) {
        const StatementSender::Quiet paused(sender);
        numberedAll(result);
    }
    // finish() has joined the thread by now, so the rollback or the commit has the connection to
    // itself.
    if (const std::optional<RefusedRow> refused = sender.finish(count, progress))
        return failure(refused->row, refused->error);
    commitRun(tx, result);
    return result;
}

} // namespace generation
