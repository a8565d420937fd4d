#include "addressservices.h"

#include "addrcheck/adrilobinding.h"

namespace generation {

namespace {

AddressServices libraryServices()
{
    return {.courierAddress = &adrilo::Binding::courierAddress,
            .gatewayAddresses = &adrilo::Binding::gatewayAddresses,
            .gatewayBatch = &adrilo::Binding::gatewayAddressBatch,
            .gtxBatch = &adrilo::Binding::gtxAddressBatch};
}

} // namespace

AddressServices &addressServices()
{
    static AddressServices services = libraryServices();
    return services;
}

void resetAddressServices()
{
    addressServices() = libraryServices();
}

} // namespace generation
