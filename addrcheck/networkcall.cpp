#include "networkcall.h"

#include "adrilosettings.h"
#include "httpclient.h"
#include "networkworker.h"

namespace adrilo {

void runWithClient(const std::function<void(const Settings &settings, HttpClient &http)> &work)
{
    NetworkWorker::run([&] {
        const Settings settings = Settings::load();
        HttpClient http(settings.timeoutMs());
        work(settings, http);
    });
}

} // namespace adrilo
