#pragma once

// What the customer master needs of the monthly commission screen, which it
// opens modally for the customer it shows without linking the settlement
// screens: it creates the screen by CommissionClassName (framework/formclasses.h),
// presets its search and runs it with ShowModal().

#include <QStringView>
#include <QtPlugin>

class QString;

namespace framework {

inline constexpr QStringView CommissionClassName = u"TfLE5023";

class CommissionScreen
{
public:
    virtual ~CommissionScreen() = default;
    // Empties the search area and puts the year ("YYYY") and the customer
    // into it; the screen lists that customer's months when it shows.
    virtual void presetSearch(const QString &year, const QString &cuscde, const QString &cusnme) = 0;
};

} // namespace framework

Q_DECLARE_INTERFACE(framework::CommissionScreen, "parvex.framework.CommissionScreen")
