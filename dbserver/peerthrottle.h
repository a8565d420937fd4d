#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace dbserver {

// Failed credential checks per peer address. A peer that fails `limit` times
// within `window` is refused for `block`, so that guessing the password gets
// nowhere; other peers are not slowed by it. The window slides: every failure
// counts for `window` after it, so that no boundary lets twice the limit
// through. A success does not forget them, so that a good client behind the
// same address cannot reset a guesser's count.
class PeerThrottle
{
public:
    using Clock = std::chrono::steady_clock;
    struct Options
    {
        int limit = 20; // 0: no throttling
        std::chrono::seconds window{60};
        std::chrono::seconds block{300};
        std::size_t maxPeers = 65536; // addresses kept at most
    };

    explicit PeerThrottle(Options options) : m_o(options) {}

    // Seconds until the peer is heard again; 0 while it is not refused.
    int refusedFor(const std::string &peer, Clock::time_point now = Clock::now());
    // Counts a failure; true when it makes the peer refused from now on.
    bool failed(const std::string &peer, Clock::time_point now = Clock::now());

private:
    struct Entry
    {
        std::vector<Clock::time_point> failures; // within the window, oldest first
        Clock::time_point blockedUntil;
    };
    void prune(Clock::time_point now);

    const Options m_o;
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_peers;
    std::atomic<bool> m_any{false}; // no lock on the way of clients that never failed
};

} // namespace dbserver
