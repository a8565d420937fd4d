#pragma once

// Points the address-check library at one fake service: writes a settings file whose service
// addresses are the fake's, with the real paths, and names it in ADRILO_CONFIG for this process.

#include "tests/support/fakehttpservice.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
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

// The 25 fields of the courier address record, in the record's order.
const QStringList &courierRecordFields();
// The courier address service's answer: every record field holding "<name>-값" but those overridden
// (a null override leaves the element out), with elements the record does not use mixed in.
QByteArray courierAnswer(const QHash<QString, QString> &overrides = {});
// The courier EDI service's SOAP 1.2 answer carrying the result text.
QByteArray ediAnswer(const QString &result);

// Narrow text as the callers hand it over.
QByteArray cp949(const QString &text);
QString fromCp949(const char *text);
