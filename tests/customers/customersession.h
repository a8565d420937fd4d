#pragma once

#include "framework/session.h"

// The session values the customer screens read, back to a staff user's.
inline void resetCustomerSession()
{
    gUserClass.clear();
    gCUSCDE.clear();
    gCUSNME.clear();
    gCustomerSelect.clear();
}
