#pragma once

#include <QString>

namespace waybills {

// What the address refinement answered for one receiver address.
struct Refinement
{
    // The library's own failure (no answer, a reply it could not read, a
    // refused request): its record starts with "DONOT".
    bool failed = false;
    QString cause;   // with failed: why the service could not be reached; empty when it answered
    QString result;  // field 0: "ok" or the service's refusal
    QString message; // field 1: "배송불가" for an area without delivery
    QString zip;     // field 7: the refined zip code
};

// The receiver address as the refinement takes it: every "$", "'" and "\"
// removed, line breaks and tabs as one blank, "샾" as "샵".
QString cleanRefinementAddress(const QString &address);

// Refines one address through the address-check library's Get_HJJUSOOS with
// the installation's address service id and key (AddressRefinement/ServiceId,
// AddressRefinement/ServiceKey, never logged) and the kind "H"; the service's
// own address is the library's setting. An address that is no code page 949
// text, or an unbound library, counts as the library's failure.
Refinement refineAddress(const QString &address);

} // namespace waybills
