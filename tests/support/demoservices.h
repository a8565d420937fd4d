#pragma once

// The outside address and courier services, as the demo and the tests meet them, answering on a
// FakeHttpService from one small address book: the address search of the zip-code search, the
// postal delivery-area API, the courier EDI and address services (SOAP), the courier gateway's
// address list, the GTX refinement, the relay's terminal coding and waybill registration, and
// the credit-code check. Every route answers as the real service does; an address the book does
// not hold is refused the way that service refuses an address.
//
//   FakeHttpService fake;
//   demoservices::serve(fake);              // every route
//   // ADRILO_CONFIG and parvex.ini name fake.url() for every service
//
// demo_address_service (scripts/devdb.sh --demo) is this on a port of its own.

#include "tests/support/fakehttpservice.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace demoservices {

struct Address
{
    QString zip;
    QString road;   // road-name address, the building's bracket part included
    QString parcel; // parcel-number address
    int jejuFare = 0;
    int ferryFare = 0;
};

// The addresses every service knows.
const QList<Address> &addresses();
// The address whose road-name (without its bracket part) or parcel address begins text, blanks
// ignored; null when none does.
const Address *find(const QString &text);

// The service paths, as the real services have them.
namespace path {
inline constexpr char addressSearch[] = "/apijuso/jusoApi.asp";
inline constexpr char postal[] = "/KpostPortal/openapi";
inline constexpr char edi[] = "/KGLS.EDI.WebService/W_PHPServer.asmx";
inline constexpr char courier[] = "/address/address_webservice.korex";
inline constexpr char gateway[] = "/api/address/newprint-list";
inline constexpr char gtx[] = "/gtxlogis/apis/gtx_zudor_utf8.jsp";
inline constexpr char gtxHanjin[] = "/gtxlogis/apis/gtx_zudor_hanjinpost_utf8.jsp";
inline constexpr char terminalCodes[] = "/HanjinAPI/PrintWBLsSC.jsp";
inline constexpr char waybillRegistration[] = "/HanjinAPI/PrintWBLsSC_norlik.jsp";
inline constexpr char creditCode[] = "/api/sweettracker/chk_credit_code.asp";
} // namespace path

// Every route above on the service.
void serve(FakeHttpService &service);

// The postal delivery-area API's XML answer: the delivery area of the address, or (null) the
// service's refusal of an address it cannot place.
QByteArray postalAnswer(const Address *address);
// The courier EDI service's SOAP 1.2 answer carrying the result text.
QByteArray ediAnswer(const QString &result, const QString &targetNamespace);
// The courier address service's SOAP 1.1 answer: the elements of its return value in order.
QByteArray courierAnswer(const QList<std::pair<QString, QString>> &elements, const QString &targetNamespace);

} // namespace demoservices
