/*
 * Runs each group of statements in a thread with its own connection and holds the threads at the
 * end until there is one common decision to commit or roll back. run() starts them and waits until
 * m_running is zero; in transaction mode the transactions then stay open until finish() sets
 * m_decided and joins the threads. The counters, flags and error text are shared under m_mutex,
 * and m_changed signals both the end of a group and the decision.
 */
#include "parallelrun.h"

#include "platform/kdmtransaction.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

#include <QElapsedTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace datagen {

namespace {
constexpr int kDeadlock = 1213;
} // namespace

ParallelRun::ParallelRun(const TRemoteDBDatabase &model, const QList<Statement> &setup,
                         const QVariantHash &params)
    : m_uri(model.ServerUri()), m_user(model.UserName()), m_password(model.Password()),
      m_client(model.ClientId()), m_setup(setup), m_params(params)
{
}

ParallelRun::~ParallelRun()
{
    finish(false);
}

bool ParallelRun::run(const QList<QList<Statement>> &groups, bool transaction)
{
    // Threads of an earlier run still read m_groups and write m_steps, so they have to end before
    // these are replaced.
    finish(false);
    m_groups = groups;
    m_transaction = transaction;
    m_steps.assign(size_t(groups.size()), {});
    {
        std::lock_guard lock(m_mutex);
        m_running = int(groups.size());
        m_failed = false;
        m_decided = false;
        m_committed = 0;
        m_error.clear();
    }
    for (int g = 0; g < groups.size(); ++g)
        m_threads.emplace_back(&ParallelRun::work, this, g);
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_running == 0; });
    const bool ok = !m_failed;
    lock.unlock();
    if (!transaction)
        finish(ok);
    return ok;
}

bool ParallelRun::finish(bool commit)
{
    {
        std::lock_guard lock(m_mutex);
        m_decided = true;
        m_commit = commit;
    }
    m_changed.notify_all();
    // Joined without holding the mutex, because each thread needs it once more to count its
    // commit.
    for (std::thread &t : m_threads)
        t.join();
    m_threads.clear();
    std::lock_guard lock(m_mutex);
    return commit && !m_failed && m_committed == int(m_groups.size());
}

QList<Step> ParallelRun::steps() const
{
    std::lock_guard lock(m_mutex);
    QList<Step> all;
    for (const QList<Step> &group : m_steps)
        all += group;
    return all;
}

void ParallelRun::work(int group)
{
    QList<Step> done;
    QString error;
    // The connection lives in this thread only: its socket belongs to it.
    TRemoteDBDatabase db;
    db.setServerUri(m_uri);
    db.setUserName(m_user);
    db.setPassword(m_password);
    db.setClientId(m_client);
    db.setRequestTimeout(3600);
    const auto exec = [&](const Statement &s) {
        TXDataset q(&db);
        q.setSQL(s.sql);
        q.setParams(m_params);
        q.setParams(s.params);
        QElapsedTimer t;
        t.start();
        // Slices inserting into one table at once can deadlock on its index;
        // outside a transaction the losing statement undid only itself and runs again.
        bool ran = q.ExecSQL();
        // At most three repeats, so four tries. Within a transaction there is none: the server
        // undoes the whole transaction on a deadlock, and repeating one statement would lose the
        // group's earlier rows.
        for (int again = 0; !ran && !m_transaction && q.lastErrorCode() == kDeadlock && again < 3; ++again)
            ran = q.ExecSQL();
        if (!ran) {
            error = s.step + u": "_s + q.lastError();
            return false;
        }
        done.append({s.step, q.RowsAffected(), t.elapsed()});
        return true;
    };
    bool ok = db.Connect();
    if (!ok)
        error = u"데이터베이스에 연결하지 못했습니다: "_s + db.lastErrorText();
    for (int i = 0; ok && i < m_setup.size(); ++i)
        ok = exec(m_setup.at(i));
    std::optional<KdmTransaction> tx;
    if (ok && m_transaction) {
        tx.emplace(&db);
        ok = bool(*tx);
        if (!ok)
            error = tx->lastError();
    }
    for (int i = 0; ok && i < m_groups.at(group).size(); ++i)
        ok = exec(m_groups.at(group).at(i));

    std::unique_lock lock(m_mutex);
    m_steps[size_t(group)] = done;
    // A failed group does not stop the others; they finish their statements and roll back later.
    // The first error to arrive is kept, as later ones may only follow from it.
    if (!ok) {
        m_failed = true;
        if (m_error.isEmpty())
            m_error = error;
    }
    --m_running;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_decided; });
    // The decision comes after all groups have reported, so m_failed is final here and one failure
    // makes every group roll back.
    const bool commit = m_commit && !m_failed;
    lock.unlock();

    bool committed = !m_transaction && ok;
    // The connections commit separately, so one commit can fail after others went through. With 5
    // of 6 committed, m_committed falls short of the group count and finish() returns false.
    if (tx && *tx) {
        if (commit) {
            committed = tx->commit();
            error = tx->lastError();
        } else {
            tx->rollback();
        }
    }
    db.Disconnect();
    lock.lock();
    if (committed)
        ++m_committed;
    else if (commit && m_error.isEmpty())
        m_error = error;
}

} // namespace datagen
