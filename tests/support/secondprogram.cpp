/*
 * Starts the running test executable again as a child and lets environment variables tell it what
 * to do. run() in the first program sets the routine's name, the database and the values;
 * runIfAsked() in the child's main finds the name and runs that routine. The routine's result
 * becomes the exit code that run() checks.
 */
#include "secondprogram.h"

#include "testdatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace {

const QString kRoutineVariable = u"PARVEX_TEST_SECOND_PROGRAM"_s;

} // namespace

SecondProgram::SecondProgram(const QString &routine, const QHash<QString, QString> &values)
    : m_routine(routine), m_values(values)
{
}

bool SecondProgram::run(int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kRoutineVariable, m_routine);
    env.insert(QString::fromLatin1(kAttachDatabaseVariable), TestDatabase::databaseName());
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForStarted(10000)) {
        m_output = u"the second program did not start: "_s + p.errorString();
        return false;
    }
    const bool ended = p.waitForFinished(timeoutMs);
    m_output = QString::fromUtf8(p.readAll());
    if (!ended) {
        p.kill();
        // Gives the killed process time to go before the QProcess is destroyed at the return.
        p.waitForFinished(5000);
        m_output += u"\n(the second program did not end in time)"_s;
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::optional<int> SecondProgram::runIfAsked(const Routines &routines)
{
    const QString name = qEnvironmentVariable(kRoutineVariable.toLatin1().constData());
    if (name.isEmpty())
        return std::nullopt;
    const auto it = routines.constFind(name);
    if (it == routines.cend()) {
        qWarning("second program: no routine %s", qPrintable(name));
        // Not 0, so run() in the first program returns false, with the warning in its output.
        return 2;
    }
    return (*it)();
}
