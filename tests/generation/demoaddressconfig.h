#pragma once

// Points the address-check library at the demo's stand-in services (tests/support/demoservices.h)
// on a fake: writes its settings file with the fake's address and the real paths and names it in
// ADRILO_CONFIG for this process. The library reads the file at every call, so a test may point
// one service elsewhere for one case.

#include "tests/support/demoservices.h"
#include "tests/support/fakehttpservice.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>

namespace demoaddressconfig {

// The service at refusedPath (when given) at refusedPort, where nothing listens; the others on
// the fake. A call waits timeoutMs for its answer.
inline void pointAt(const QString &iniFile, const FakeHttpService &fake, int timeoutMs,
                    const QByteArray &refusedPath = {}, quint16 refusedPort = 0)
{
    const auto url = [&](const char *path) {
        const quint16 port = !refusedPath.isEmpty() && refusedPath == path ? refusedPort : fake.port();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1StringView(path));
    };
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.clear();
    ini.setValue(QStringLiteral("Network/TimeoutMs"), timeoutMs);
    ini.setValue(QStringLiteral("Postal/Url"), url(demoservices::path::postal));
    ini.setValue(QStringLiteral("Edi/Url"), url(demoservices::path::edi));
    ini.setValue(QStringLiteral("Edi/Namespace"),
                 QStringLiteral("http://courier-edi.invalid/KGLS.EDI.WebService/"));
    ini.setValue(QStringLiteral("Edi/FixCustCd"), QStringLiteral("21465420"));
    ini.setValue(QStringLiteral("CourierAddress/Url"), url(demoservices::path::courier));
    ini.setValue(QStringLiteral("CourierAddress/Namespace"),
                 QStringLiteral("http://courier-address-ns.invalid/"));
    ini.setValue(QStringLiteral("Gateway/Url"), url(demoservices::path::gateway));
    ini.setValue(QStringLiteral("Gtx/Url"), url(demoservices::path::gtx));
    ini.setValue(QStringLiteral("Gtx/HanjinPostUrl"), url(demoservices::path::gtxHanjin));
    ini.sync();
    qputenv("ADRILO_CONFIG", QFile::encodeName(iniFile));
}

// The demo's services on the fake, but the postal service placing every address in the area of
// the demo's address at "테헤란로 521" (06164), a zip every courier serves: for order files of
// addresses the demo's book does not hold.
inline void serveEveryAddressServed(FakeHttpService &fake)
{
    demoservices::serve(fake);
    const demoservices::Address *served =
        demoservices::find(QStringLiteral("서울특별시 강남구 테헤란로 521"));
    fake.on("POST", demoservices::path::postal,
            FakeHttpService::Answer::text(demoservices::postalAnswer(served), "text/xml; charset=utf-8"));
}

} // namespace demoaddressconfig
