/*
 * Opens the key anew for each access; a key that cannot be opened reads as a null string and fails
 * a write.
 */
#include "registrysetting.h"

#include "tregistry.h"

namespace platform {

QString RegistrySetting::read() const
{
    TRegistry reg;
    return reg.openKey(m_key) ? reg.readString(m_name) : QString();
}

bool RegistrySetting::write(const QString &value) const
{
    TRegistry reg;
    return reg.openKey(m_key) && reg.writeString(m_name, value);
}

} // namespace platform
