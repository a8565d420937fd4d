#pragma once

#include <functional>

namespace adrilo {

class HttpClient;
class Settings;

// Runs work on the network thread (NetworkWorker::run) with the settings as
// they are at the call and an HTTP client that waits as long as they allow.
void runWithClient(const std::function<void(const Settings &settings, HttpClient &http)> &work);

} // namespace adrilo
