#include "resultholder.h"

#include "narrowtext.h"

namespace adrilo {

const char *ResultHolder::store(const QString &result)
{
    m_text = NarrowText::fromWide(result);
    return m_text.constData();
}

} // namespace adrilo
