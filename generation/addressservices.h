#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace generation {

// The outside address services the generation screen asks, one address a
// call; by default those of the address-check library (empty answers while
// it is not bound). Tests put answers of their own in their place.
struct AddressServices
{
    // The postal delivery-area lookup: service key, zip, address.
    std::function<QString(const QString &, const QString &, const QString &)> postalArea;
    // The courier EDI area code: user id, password, address.
    std::function<QString(const QString &, const QString &, const QString &)> ediArea;
    // The courier address service: customer number, sender address, receiver address, box type.
    std::function<QString(const QString &, const QString &, const QString &, const QString &)> courierAddress;
    // The courier gateway's address list: id, (ignored), network, address.
    std::function<QString(const QString &, const QString &, const QString &, const QString &)>
        gatewayAddresses;
    // The batch refinement after the import: the gateway's list (id, ignored, network, keys,
    // addresses) and the GTX refinement (id, key, kind, keys, addresses); "DONOT|..." on failure.
    std::function<QString(const QString &, const QString &, const QString &, const QStringList &,
                          const QStringList &)>
        gatewayBatch;
    std::function<QString(const QString &, const QString &, const QString &, const QStringList &,
                          const QStringList &)>
        gtxBatch;
    // Why the last call above got no usable answer: the cause when its service could not be
    // reached, did not answer in time or answered with an HTTP error; empty when it answered.
    std::function<QString()> lastFailure;
};

// The names of the services in the messages of a service that could not be reached.
namespace service {
inline const QString postal = QStringLiteral("우체국 주소 서비스");
inline const QString edi = QStringLiteral("택배사 EDI 주소 서비스");
inline const QString courier = QStringLiteral("택배사 주소 서비스");
inline const QString gateway = QStringLiteral("택배사 주소 게이트웨이");
inline const QString refinement = QStringLiteral("주소정제 서비스");
inline const QString relay = QStringLiteral("택배사 송장 중계 서비스");
} // namespace service

AddressServices &addressServices();
// The postal open API's service key of the installation (Postal/ServiceKey in parvex.ini).
QString postalServiceKey();
// The account the batch refinement sends to the GTX refinement service
// (BatchRefinement/ServiceId and ServiceKey in parvex.ini; never logged).
struct ServiceAccount
{
    QString id;
    QString key;
};
ServiceAccount batchRefinementAccount();
// Puts back the address-check library's services.
void resetAddressServices();

} // namespace generation
