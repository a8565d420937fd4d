/*
 * Keeps one process-wide set of address service functions, filled from adrilo::Binding at first
 * use, and reads the service accounts from the installation configuration.
 */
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
    return platform::InstallationConfig::instance().value(QStringLiteral("Postal/ServiceKey"));
}

ServiceAccount batchRefinementAccount()
{
    const platform::InstallationConfig &config = platform::InstallationConfig::instance();
    return {config.value(QStringLiteral("BatchRefinement/ServiceId")),
            config.value(QStringLiteral("BatchRefinement/ServiceKey"))};
}

void resetAddressServices()
{
    // Assigns into the one shared object instead of replacing it, so references obtained earlier
    // from addressServices() also see the library functions again. Any function put in its place
    // by a caller is dropped.
    addressServices() = libraryServices();
}

} // namespace generation
