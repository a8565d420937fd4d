#include "addresstest.h"

#include "textlists.h"

using namespace Qt::StringLiterals;

namespace generation {

AddressTestResult readAddressTest(const QString &courierAnswer, const QString &gatewayAnswer)
{
    AddressTestResult r;
    const QStringList courier = wf_Rtn_StringList(courierAnswer, u"|"_s);
    r.memo = courier;
    if (courier.size() >= 5) {
        const auto part = [&courier](int i) { return QString(courier.at(i)).remove(u','); };
        if (courier.at(0).size() == 5)
            r.zip5 = courier.at(0);
        r.address1 = part(1) + u' ' + part(2);
        r.address2 = part(3) + u' ' + part(4);
    }
    const QStringList gateway = wf_Rtn_StringList(gatewayAnswer, u"|"_s);
    if (gateway.size() >= 11)
        r.zip6 = gateway.at(10);
    return r;
}

} // namespace generation
