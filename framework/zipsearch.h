#pragma once

// What the screens need of the zip-code search dialog of the customers
// subsystem. The dialog registers its class under ZipSearchClassName
// (framework/formclasses.h), is a TSuperForm run with ShowModal() and
// implements this interface; after it closed with mrOk the caller reads the
// chosen address from it, then frees it.

#include <QStringView>
#include <QtPlugin>

class QString;

namespace framework {

inline constexpr QStringView ZipSearchClassName = u"TfAS1000X";

class ZipSearch
{
public:
    virtual ~ZipSearch() = default;
    virtual QString zipCode() const = 0;
    // The address as the search gives it, its first bracketed part included.
    virtual QString address() const = 0;
    virtual QString detailAddress() const = 0;
};

} // namespace framework

Q_DECLARE_INTERFACE(framework::ZipSearch, "parvex.framework.ZipSearch")
