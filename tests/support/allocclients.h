#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "testdatabase.h"

// Client programs (kdm_alloc_client) that allocate numbers at the same time,
// each in a process and with connections of its own.
class AllocClients
{
public:
    explicit AllocClients(QString program) : m_program(std::move(program)) {}

    QProcess *start(const QString &dataUri, const QString &lockUri, const QString &mode, int count,
                    int rows = 1)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PARVEX_TEST_PASSWORD"), TestDatabase::password());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(m_program, {dataUri, lockUri, TestDatabase::userName(), mode, QString::number(count),
                             QString::number(rows)});
        m_processes.push_back(std::move(p));
        return m_processes.back().get();
    }

    // Waits until every client has ended; false when the time ran out.
    bool waitAll(int msecs)
    {
        QDeadlineTimer deadline(msecs);
        for (auto &p : m_processes) {
            if (p->state() != QProcess::NotRunning && !p->waitForFinished(int(deadline.remainingTime())))
                return false;
        }
        return true;
    }

    // Waits for one line of output from a running client.
    static bool waitForLine(QProcess *p, const QString &line, int msecs)
    {
        QDeadlineTimer deadline(msecs);
        while (!deadline.hasExpired()) {
            while (p->canReadLine()) {
                if (QString::fromUtf8(p->readLine()).trimmed() == line)
                    return true;
            }
            if (!p->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                return false;
        }
        return false;
    }

    std::vector<std::unique_ptr<QProcess>> &processes() { return m_processes; }

    // Every output line of every client that ended normally, and the clients that did not.
    QStringList allLines(int *failedClients = nullptr)
    {
        QStringList lines;
        int failed = 0;
        for (auto &p : m_processes) {
            if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
                ++failed;
                continue;
            }
            lines += QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        }
        if (failedClients)
            *failedClients = failed;
        return lines;
    }

private:
    QString m_program;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
