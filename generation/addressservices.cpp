#include "addressservices.h"

#include "addrcheck/adrilobinding.h"

namespace generation {

namespace {

AddressServices libraryServices()
{
    return {.courierAddress = &adrilo::Binding::courierAddress,
            .gatewayAddresses = &adrilo::Binding::gatewayAddresses};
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
