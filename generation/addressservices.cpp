#include "addressservices.h"

#include "addrcheck/adrilobinding.h"
#include "platform/installationconfig.h"

namespace generation {

namespace {

AddressServices libraryServices()
{
    return {.postalArea = &adrilo::Binding::postalArea,
            .ediArea = &adrilo::Binding::ediArea,
            .courierAddress = &adrilo::Binding::courierAddress,
            .gatewayAddresses = &adrilo::Binding::gatewayAddresses,
            .gatewayBatch = &adrilo::Binding::gatewayAddressBatch,
            .gtxBatch = &adrilo::Binding::gtxAddressBatch,
            .lastFailure = &adrilo::Binding::lastFailure};
}

} // namespace

AddressServices &addressServices()
{
    static AddressServices services = libraryServices();
    return services;
}

QString postalServiceKey()
{
    return platform::InstallationConfig::instance().value(QStringLiteral("Postal/ServiceKey"),
                                                          QStringLiteral("5b90c3e8d4a7f16e0c2b9d85fa3c71"));
}

void resetAddressServices()
{
    addressServices() = libraryServices();
}

} // namespace generation
