#pragma once

#include <QString>
#include <QStringList>

namespace generation {

// The courier relay's terminal coding of addresses (Relay/ServiceUrl of
// parvex.ini, client Relay/ClientId), 100 addresses a request. Entry i of the
// lists belongs to address i. The answer: one 24-field record per address
// ("|"-separated, "$" after each; field 23 the address sent), or a DONOT text
// when a request got no answer or an unreadable one.
QString RequestTerminalCodes(const QString &csr_num, const QString &snd_zip, const QStringList &rcv_zips,
                             const QStringList &msg_keys, const QStringList &addresses);
// The same at the registration path, whose records also carry the waybill number (field 18).
QString RequestTerminalCodesWaybill(const QString &csr_num, const QString &snd_zip,
                                    const QStringList &rcv_zips, const QStringList &msg_keys,
                                    const QStringList &addresses);
// Why this thread's last call above answered "DONOT|Server error|": the cause when the relay could
// not be reached, did not answer in time or answered with an HTTP error; empty otherwise.
QString terminalCodingFailure();

} // namespace generation
