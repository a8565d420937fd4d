#pragma once

// The main program's binding of the address-check library: the six exports it calls, bound by name
// once at start. A missing library file or export makes bind() fail with a Korean message for the
// start-up error box; the program must not go on without them.

#include "adrilo.h"

#include <QString>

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
    };

    // fileName empty: "Adrilo" in the program's folder, then on the system's library path.
    // The library stays loaded for the rest of the run once bound.
    static bool bind(QString *errorMessage, const QString &fileName = {});
    static bool isBound();
    // Valid after a successful bind().
    static const Exports &exports();
};

} // namespace adrilo
