#pragma once

#include <string>
#include <string_view>

namespace dbserver {

// Control characters and backslashes as \xNN and \\, so that text a client
// sent cannot start a line of its own or drive the terminal.
std::string printable(std::string_view text);

// Writes one line "parvex-dbserver: <text>" to stderr in one write. The text
// passes through printable(): whatever came from a request stays on its line.
void logLine(std::string_view text);

} // namespace dbserver
