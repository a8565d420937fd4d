#pragma once

// Points the address-check library at one fake service: writes a settings file whose service
// addresses are the fake's, with the real paths, and names it in ADRILO_CONFIG for this process.

#include "tests/support/fakehttpservice.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class AdriloTestConfig
{
public:
    explicit AdriloTestConfig(const FakeHttpService &fake, int timeoutMs = 10000);
    ~AdriloTestConfig();

    QString fileName() const { return m_file; }

    static const QByteArray postalPath, ediPath, courierPath, gatewayPath, relayListPath, waybillPath,
        waybillBatchPath, waybillTestPath, gtxPath, gtxHanjinPath;
    static const QByteArray gatewayScheme, gatewayToken;

private:
    QTemporaryDir m_dir;
    QString m_file;
};

// Narrow text as the callers hand it over.
QByteArray cp949(const QString &text);
QString fromCp949(const char *text);
