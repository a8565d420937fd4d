#pragma once

#include "orderrows.h"
#include "singleorder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace generation {

// The relay call of one batch: contract, sender zip, recipient zips, message
// keys, addresses (RequestTerminalCodesWaybill by default).
using RegistrationRelay = std::function<QString(const QString &, const QString &, const QStringList &,
                                                const QStringList &, const QStringList &)>;

struct RegistrationSettings
{
    QString contract;  // the installation's fixed code for courier 12, else L003.CJADDR
    QString senderZip; // L003.CUSZIP
    bool bundle = false;
    int pauseMs = 500; // before every request
    RegistrationRelay relay;
};

// Registers the rows of the result grid with the courier's waybill service
// through the relay, 50 addresses a request: one address per row (key: the
// row index), or in bundle mode one per run of rows with the same bundle
// keyword (key: the bundle's ordinal). entries gets one record per answer, in
// answer order; the records of batches read before a failure stay. True when
// every batch was answered in full.
class WaybillRegistration
{
public:
    static constexpr int BatchSize = 50;

    explicit WaybillRegistration(const RegistrationSettings &settings) : m_s(settings) {}
    bool run(const OrderRows &rows, QList<RegistrationEntry> &entries,
             const std::function<void(int)> &progress = {});

private:
    void add(const QString &zip, const QString &address, int key);
    bool send(QList<RegistrationEntry> &entries);

    const RegistrationSettings &m_s;
    QStringList m_addresses, m_zips, m_keys;
};

// Position of the first entry whose row ordinal is aindex, -1 when none.
int wf_list6_index(const QList<RegistrationEntry> &list, int aindex);
// The digits of astr, in their order.
QString wf_only_numeric(const QString &astr);
// The address as the registration sends it.
QString registrationAddress(QString text);

} // namespace generation
