#pragma once

// The generation screen's tests on the demo's data, order files and stand-in services: the set-up
// they share. Needs ADRILO_FILE, the path of the address-check library, from the test's target.

#include "addrcheck/adrilobinding.h"
#include "platform/installationconfig.h"
#include "tests/support/demoorders.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/screenfixture.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace demoorderscreen {

// The per-user settings in dir, the database with the demo data, the library bound and the demo's
// order files in dir/orders. A failure fails the calling test.
inline void setUp(ScreenFixture &f, const QTemporaryDir &dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
    QString error;
    QVERIFY2(adrilo::Binding::bind(&error, QStringLiteral(ADRILO_FILE)), qPrintable(error));
    QVERIFY2(demoorders::write(dir.filePath(QStringLiteral("orders")), &error), qPrintable(error));
}

// The courier relay (waybill registration) at relay, answering within a second and without pauses,
// and the credit-code check at creditCheck.
inline void pointRelay(const QString &relay, const QUrl &creditCheck)
{
    auto &config = platform::InstallationConfig::instance();
    config.setValue(QStringLiteral("Relay/ServiceUrl"), relay);
    config.setValue(QStringLiteral("Relay/TimeoutSec"), QStringLiteral("1"));
    config.setValue(QStringLiteral("Relay/PauseMs"), QStringLiteral("0"));
    config.setValue(QStringLiteral("CreditCode/ServiceUrl"), creditCheck.toString(QUrl::StripTrailingSlash));
}

// A loopback port where nothing listens any more: a service there refuses the connection.
inline quint16 refusingPort()
{
    FakeHttpService gone;
    return gone.port();
}

} // namespace demoorderscreen
