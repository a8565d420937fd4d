#pragma once

// What the tests of the login, the member dialogs and the lock screen share:
// a registry of their own, the updater's command line for the test server,
// typing into the login dialog, acting on a modal window once it shows, and a
// record of everything the program logs.

#include "framework/session.h"
#include "platform/registrykeys.h"
#include "platform/tregistry.h"
#include "shell/tflogin.h"
#include "tests/support/modaldriver.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace LoginFixture {

// The shared driver of modal windows (tests/support/modaldriver.h).
using ::whenShown;

inline const QString kDemoPassword = QStringLiteral("demo1234!");

// Per-user settings in a folder of the test's own.
inline bool isolateRegistry(QTemporaryDir &dir)
{
    if (!dir.isValid())
        return false;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    return true;
}

// The settings key as the updater leaves it: the server host written, nothing else.
inline void resetRegistry(const QString &curServer = QStringLiteral("127.0.0.1"))
{
    TRegistry reg;
    reg.deleteKey(SettingsKey);
    reg.openKey(SettingsKey);
    if (!curServer.isEmpty())
        reg.writeString(QStringLiteral("curServer"), curServer);
}

inline QString registryValue(const QString &name)
{
    TRegistry reg;
    reg.openKey(SettingsKey);
    return reg.readString(name);
}

// The address of a service that is not there: a loopback port nobody listens on.
inline QString deadUri(const QString &path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

inline QString serverUri()
{
    return TestDatabase::uriFor(QStringLiteral("/PARVEX/Server2"));
}

// The command line the updater passes, after the program's own name.
inline QStringList commandLine(const QStringList &tail)
{
    return QStringList{QStringLiteral("ParvexPrj")} + tail;
}

inline QStringList defaultCommandLine(const QString &version = QStringLiteral("1.01"))
{
    return commandLine({QStringLiteral("START"), QStringLiteral("tester"), serverUri(), version});
}

// Every session value back to its start.
inline void resetSession()
{
    for (QString *v :
         {&gUSERID,   &gUSERNM,         &gPASSWDHash, &gUserClass,    &gAgencyEmployee, &gDPTCDE,
          &gDPTNME,   &gSABUNN,         &gKORNME,     &gAgencySABUNN, &gAgencyKORNME,   &gDAESAB,
          &gDAEKORNM, &gCUSCDE,         &gCUSNME,     &gLVLCDE,       &gTopSABUNN,      &gTopKORNME,
          &gToday,    &gLoginOK,        &gSiteCode,   &gServerUri,    &gCurServer,      &gCurServer2,
          &gHomeDir,  &gBrowserRuntime, &gFIXIPP,     &gFIXIP2,       &gPIKPST,         &gDUNPST,
          &gDAEUSE,   &gPSTUSE,         &gHANUSE,     &gAIRDOO,       &gDEFTAK,         &gCJJUSE,
          &gROOUSE,   &gTAKCDE,         &gFIXBAR,     &gSNJUSE,       &gBANTAK,         &gPSTLOC,
          &gDOOAIR,   &gLoginFlagY2,    &gServerEdit})
        v->clear();
    gLevelDepth = 0;
    gLoginDone = 0;
}

inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

inline void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void typeLogin(TfLogin *login, const QString &id, const QString &password)
{
    typeInto(login->USERID_1, id);
    typeInto(login->PASSWD_1, password);
}

// Everything logged while it lives.
class LogRecorder
{
public:
    LogRecorder()
    {
        instance() = this;
        m_previous = qInstallMessageHandler(&LogRecorder::handler);
    }
    ~LogRecorder()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    QString text() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines.join(QLatin1Char('\n'));
    }

private:
    static LogRecorder *&instance()
    {
        static LogRecorder *current = nullptr;
        return current;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (LogRecorder *r = instance()) {
            {
                QMutexLocker lock(&r->m_mutex);
                r->m_lines.append(message);
            }
            if (r->m_previous)
                r->m_previous(type, context, message);
        }
    }
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace LoginFixture
