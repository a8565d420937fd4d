#include "resultholder.h"

#include "narrowtext.h"

const char *ResultHolder::store(const QString &result)
{
    m_text = NarrowText::fromWide(result);
    return m_text.constData();
}
