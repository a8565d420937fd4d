/*
 * Points the address dialog at another search by joining the configured service address and a
 * fixed path. Without the setting the prefix is empty, which the inherited request reports as a
 * failure before anything is sent.
 */
#include "tfas1000y.h"

#include "framework/formclasses.h"
#include "platform/installationconfig.h"

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfAS1000Y>(u"TfAS1000Y"_s);

QString TfAS1000Y::searchPrefix() const
{
    QString host = platform::InstallationConfig::instance().value(u"AddressSearch/ServiceUrl"_s).trimmed();
    if (host.isEmpty())
        return {};
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + u"/apijuso/jusoApi_eng.asp?keyword="_s;
}
