/*
 * Counts failures per peer in one map under the mutex and turns too many of them into a refusal
 * that ends by itself once blockedUntil has passed. failed() records, refusedFor() asks.
 */
#include "peerthrottle.h"

#include <algorithm>

namespace dbserver {

int PeerThrottle::refusedFor(const std::string &peer, Clock::time_point now)
{
    if (m_o.limit <= 0 || !m_any.load(std::memory_order_relaxed))
        return 0;
    std::lock_guard lock(m_mutex);
    const auto it = m_peers.find(peer);
    if (it == m_peers.end() || it->second.blockedUntil <= now)
        return 0;
    const auto left = std::chrono::ceil<std::chrono::seconds>(it->second.blockedUntil - now);
    return int(std::max<std::chrono::seconds::rep>(1, left.count()));
}

bool PeerThrottle::failed(const std::string &peer, Clock::time_point now)
{
    if (m_o.limit <= 0)
        return false;
    std::lock_guard lock(m_mutex);
    // Pruning comes before the entry is taken: afterwards it could erase the new, still empty
    // entry and leave the reference dangling.
    if (m_peers.size() >= m_o.maxPeers && !m_peers.count(peer))
        prune(now);
    Entry &e = m_peers[peer];
    m_any = true;
    if (e.blockedUntil > now)
        return false;
    std::erase_if(e.failures, [&](Clock::time_point at) { return now - at >= m_o.window; });
    e.failures.push_back(now);
    if (int(e.failures.size()) < m_o.limit)
        return false;
    // The count starts again from nothing, and failures during the refusal returned above
    // uncounted, so true comes once per refusal: with the default options, on the 20th failure
    // within 60 s.
    e.failures.clear();
    e.blockedUntil = now + m_o.block;
    return true;
}

void PeerThrottle::prune(Clock::time_point now)
{
    // Called with the lock held: forget the peers neither refused nor within a window.
    std::erase_if(m_peers, [&](const auto &p) {
        return p.second.blockedUntil <= now &&
               (p.second.failures.empty() || now - p.second.failures.back() >= m_o.window);
    });
    // Still full of fresh addresses: every count goes, the refusals stay.
    if (m_peers.size() >= m_o.maxPeers)
        std::erase_if(m_peers, [&](const auto &p) { return p.second.blockedUntil <= now; });
}

} // namespace dbserver
