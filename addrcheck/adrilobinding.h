#pragma once

// The main program's binding of the address-check library: the six exports it calls, bound by name
// once at start. A missing library file or export makes bind() fail with a Korean message for the
// start-up error box; the program must not go on without them.

#include "adrilo.h"

#include <QString>
#include <QStringList>

namespace adrilo {

class Binding
{
public:
    struct Exports
    {
        Get_POSTJUSOO_fn Get_POSTJUSOO = nullptr;
        Get_CJJUSOO_fn Get_CJJUSOO = nullptr;
        Get_DLJUSOO_fn Get_DLJUSOO = nullptr;
        Get_NewHDJUSOO_fn Get_NewHDJUSOO = nullptr;
        Get_NewHDJUSOOS_fn Get_NewHDJUSOOS = nullptr;
        Get_HJJUSOOS_fn Get_HJJUSOOS = nullptr;
        Get_LastFailure_fn Get_LastFailure = nullptr; // optional: an older library lacks it
    };

    // fileName empty: "Adrilo" in the program's folder, then on the system's library path.
    // The library stays loaded for the rest of the run once bound.
    static bool bind(QString *errorMessage, const QString &fileName = {});
    static bool isBound();
    // Valid after a successful bind().
    static const Exports &exports();

    // The single-address exports with Qt text (CP949 on the way in and out): the answer's
    // text, empty when the library is not bound or answered nothing.
    static QString courierAddress(const QString &customerNumber, const QString &senderAddress,
                                  const QString &receiverAddress, const QString &boxType);
    // The postal delivery-area lookup and the courier EDI area code, the same way.
    static QString postalArea(const QString &serviceKey, const QString &zip, const QString &address);
    static QString ediArea(const QString &userId, const QString &password, const QString &address);
    static QString gatewayAddresses(const QString &id, const QString &ignored, const QString &network,
                                    const QString &address);
    // The batch exports the same way: the gateway's address list (Get_NewHDJUSOOS) and the GTX
    // refinement (Get_HJJUSOOS), one request for all addresses.
    static QString gatewayAddressBatch(const QString &id, const QString &ignored, const QString &network,
                                       const QStringList &keys, const QStringList &addresses);
    static QString gtxAddressBatch(const QString &id, const QString &serviceKey, const QString &kind,
                                   const QStringList &keys, const QStringList &addresses);
    // Why the last call above got no usable answer from its service (Get_LastFailure): the cause
    // of a service that could not be reached; empty when it answered.
    static QString lastFailure();
};

} // namespace adrilo
