#include "networkworker.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

namespace adrilo {

namespace {

class Runtime
{
public:
    QObject *context()
    {
        std::lock_guard lock(m_mutex);
        if (m_context)
            return m_context;
        if (QCoreApplication::instance())
            startBesideApplication();
        else
            startOwnApplication();
        return m_context;
    }

    void stop()
    {
        std::lock_guard lock(m_mutex);
        if (m_thread) {
            m_thread->quit();
            m_thread->wait();
            delete m_thread;
            m_thread = nullptr;
            m_context = nullptr; // deleted on the thread's finish
        }
        if (m_ownAppThread.joinable()) {
            QMetaObject::invokeMethod(
                m_context, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
            m_ownAppThread.join();
            m_context = nullptr;
        }
    }

private:
    void startBesideApplication()
    {
        m_thread = new QThread;
        m_context = new QObject;
        m_context->moveToThread(m_thread);
        QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread->start();
        // The thread must not outlive the application object it was made beside.
        qAddPostRoutine([] { instance().stop(); });
    }

    void startOwnApplication()
    {
        std::promise<QObject *> ready;
        std::future<QObject *> context = ready.get_future();
        m_ownAppThread = std::thread([&ready] {
            static int argc = 1;
            static char name[] = "adrilo";
            static char *argv[] = {name, nullptr};
            QCoreApplication app(argc, argv);
            QObject context;
            ready.set_value(&context);
            app.exec();
        });
        m_context = context.get();
        // Registered after Qt's own globals exist, so it runs before they are destroyed (at exit or
        // when the library is unloaded).
        std::atexit([] { instance().stop(); });
    }

public:
    // Never destroyed: a static destructor would run after Qt's globals are gone.
    static Runtime &instance()
    {
        static Runtime *runtime = new Runtime;
        return *runtime;
    }

private:
    std::recursive_mutex m_mutex;
    QThread *m_thread = nullptr;
    std::thread m_ownAppThread;
    QObject *m_context = nullptr;
};

} // namespace

namespace {

thread_local QString t_jobFailure;  // of the job running on this thread
thread_local QString t_lastFailure; // of this thread's last run()

} // namespace

void NetworkWorker::run(const std::function<void()> &job)
{
    QString failure;
    const auto noted = [&] {
        t_jobFailure.clear();
        job();
        failure = t_jobFailure;
        t_jobFailure.clear();
    };
    QObject *context = Runtime::instance().context();
    if (QThread::currentThread() == context->thread())
        noted();
    else
        QMetaObject::invokeMethod(context, noted, Qt::BlockingQueuedConnection);
    t_lastFailure = failure;
}

void NetworkWorker::noteFailure(const QString &cause)
{
    if (t_jobFailure.isEmpty())
        t_jobFailure = cause;
}

QString NetworkWorker::lastFailure()
{
    return t_lastFailure;
}

void NetworkWorker::forgetFailure()
{
    t_lastFailure.clear();
}

} // namespace adrilo
