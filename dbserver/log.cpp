/*
 * Writes the server's lines to stderr, escaped and flushed at once. RepeatedLog keeps for each
 * key, under its mutex, when a line was last written and how many were held back since, and hands
 * the lines it lets through to logLine().
 */
#include "log.h"

#include <cstdio>

namespace dbserver {

std::string printable(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

void logLine(std::string_view text)
{
    const std::string line = "parvex-dbserver: " + printable(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void RepeatedLog::line(const std::string &key, std::string_view text)
{
    const auto now = Clock::now();
    long repeats = 0;
    {
        std::lock_guard lock(m_mutex);
        // Many addresses at once: those quiet for a while are forgotten.
        if (m_seen.size() >= 4096)
            std::erase_if(m_seen, [&](const auto &s) { return now - s.second.at > m_quiet; });
        const auto [it, fresh] = m_seen.try_emplace(key);
        if (!fresh && now - it->second.at < m_quiet) {
            // A held-back repeat leaves the time as it was, so a key that never falls quiet is
            // still told of: with quiet at 10 s, lines at 0, 4, 8 and 11 s write the first and the
            // last, which adds "2 more".
            ++it->second.repeats;
            return;
        }
        repeats = it->second.repeats;
        it->second = {now, 0};
    }
    if (repeats == 0)
        return logLine(text);
    logLine(std::string(text) + " (" + std::to_string(repeats) + " more like it before)");
}

} // namespace dbserver
