#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dbserver {

// Control characters and backslashes as \xNN and \\, so that text a client
// sent cannot start a line of its own or drive the terminal.
std::string printable(std::string_view text);

// Writes one line "parvex-dbserver: <text>" to stderr in one write. The text
// passes through printable(): whatever came from a request stays on its line.
void logLine(std::string_view text);

// Lines about a refusal that one address can repeat hundreds of times a
// second: the first of a key is written at once, its repeats within `quiet`
// are counted and told with the next line of that key written after it.
class RepeatedLog
{
public:
    explicit RepeatedLog(std::chrono::seconds quiet) : m_quiet(quiet) {}
    void line(const std::string &key, std::string_view text);

private:
    using Clock = std::chrono::steady_clock;
    struct Seen
    {
        Clock::time_point at;
        long repeats = 0;
    };
    const Clock::duration m_quiet;
    std::mutex m_mutex;
    std::unordered_map<std::string, Seen> m_seen;
};

} // namespace dbserver
