#pragma once

#include "step.h"

#include <QList>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class TRemoteDBDatabase;

namespace datagen {

// Runs groups of statements at the same time, each group on a connection of
// its own (the settings of a model connection) in a thread of its own: the
// server writes different tables in parallel, which one connection cannot.
// With a transaction, every group's transaction stays open after run() until
// finish() commits or rolls back all of them together.
class ParallelRun
{
public:
    // setup: statements each connection runs first (session values).
    ParallelRun(const TRemoteDBDatabase &model, const QList<Statement> &setup, const QVariantHash &params);
    ~ParallelRun();
    ParallelRun(const ParallelRun &) = delete;
    ParallelRun &operator=(const ParallelRun &) = delete;

    // True when every group ran all its statements.
    bool run(const QList<QList<Statement>> &groups, bool transaction);
    // Ends the groups' transactions; true when every one was committed.
    bool finish(bool commit);

    QString errorText() const { return m_error; }
    // The statements that ran, group after group.
    QList<Step> steps() const;

private:
    void work(int group);

    QString m_uri, m_user, m_password, m_client;
    QList<Statement> m_setup;
    QVariantHash m_params;
    QList<QList<Statement>> m_groups;
    bool m_transaction = false;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::thread> m_threads;
    std::vector<QList<Step>> m_steps;
    int m_running = 0;
    bool m_failed = false;
    bool m_decided = false;
    bool m_commit = false;
    int m_committed = 0;
    QString m_error;
};

} // namespace datagen
