/*
 * Fills a ServerConfig from an ini file, line by line: each is trimmed, then taken as blank or
 * comment, section header, or key = value. Keys of [server] and [mariadb] are looked up in tables
 * that pair a key with the member it fills, while [routes] and [users] go into maps. Rules that
 * span several keys are checked once the whole file has been read. The first error ends the load
 * with a text that names the file.
 */
#include "serverconfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    // For a blank text the first position is npos, and substr would throw on it.
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string lower(std::string s)
{
    // Taking the character as unsigned char matters: tolower on a negative char, such as a byte of
    // UTF-8 text, is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Accepts a value only when the number uses up the whole text: "600s" stops after 3 of 4
// characters and is refused. Text without digits, or beyond the range of long, makes stol throw,
// which also ends as false; out is then left as it was.
bool toInt(const std::string &v, int &out)
{
    try {
        std::size_t used = 0;
        const long n = std::stol(v, &used);
        if (used != v.size())
            return false;
        out = int(n);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

namespace dbserver {

namespace {

// The keys of the [server] and [mariadb] sections by the kind of their value.
template <typename T> using KeyTable = std::initializer_list<std::pair<std::string_view, T ServerConfig::*>>;

// A new setting needs only a member and a line in the table of its type. Names must be written in
// lower case here, because load() lowers the key before looking it up.
const KeyTable<std::string> kServerText = {
    {"listen", &ServerConfig::listenHost},
    {"port_file", &ServerConfig::portFile},
    {"tls_certificate", &ServerConfig::tlsCertificate},
    {"tls_key", &ServerConfig::tlsKey},
};
const KeyTable<int> kServerNumbers = {
    {"port", &ServerConfig::port},
    {"idle_timeout", &ServerConfig::idleTimeoutSec},
    {"max_instances", &ServerConfig::maxInstances},
    {"max_instances_per_peer", &ServerConfig::maxInstancesPerPeer},
    {"auth_failure_limit", &ServerConfig::authFailureLimit},
    {"auth_failure_window", &ServerConfig::authFailureWindowSec},
    {"auth_block_time", &ServerConfig::authBlockSec},
    {"max_connections", &ServerConfig::maxConnections},
    {"max_pending_connections", &ServerConfig::maxPendingConnections},
    {"max_connections_per_peer", &ServerConfig::maxConnectionsPerPeer},
    {"max_pending_per_peer", &ServerConfig::maxPendingPerPeer},
    {"first_byte_timeout", &ServerConfig::firstByteTimeoutSec},
    {"header_timeout", &ServerConfig::headerTimeoutSec},
    {"read_timeout", &ServerConfig::readTimeoutSec},
    {"stop_timeout", &ServerConfig::stopTimeoutSec},
    {"spin", &ServerConfig::spinMicros},
    {"lock_wait_timeout", &ServerConfig::lockWaitTimeoutSec},
    {"write_timeout", &ServerConfig::writeTimeoutSec},
};
// Byte counts, written as a whole number like the others.
const KeyTable<std::size_t> kServerSizes = {
    {"max_header_bytes", &ServerConfig::maxHeaderBytes},
    {"max_request_bytes", &ServerConfig::maxRequestBytes},
    {"max_result_bytes", &ServerConfig::maxResultBytes},
    {"compress_above", &ServerConfig::compressAbove},
};
const KeyTable<std::string> kDbText = {
    {"socket", &ServerConfig::dbSocket},
    {"host", &ServerConfig::dbHost},
    {"user", &ServerConfig::dbUser},
    {"password", &ServerConfig::dbPassword},
};
// Kept apart from the [server] tables because both sections have a key named port, each for a
// different member.
const KeyTable<int> kDbNumbers = {{"port", &ServerConfig::dbPort}};

// A null member pointer means the key is not in this table, which lets load() try the table of the
// next type.
template <typename T> T ServerConfig::*memberFor(KeyTable<T> keys, const std::string &key)
{
    for (const auto &[name, member] : keys) {
        if (name == key)
            return member;
    }
    return nullptr;
}

} // namespace

// Members the file does not mention keep their defaults. Values are stored as their lines are
// read, so a key given twice keeps the last value, and a load that fails may leave the object
// partly filled.
bool ServerConfig::load(const std::string &path, std::string &error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read config file " + path;
        return false;
    }
    std::string section, line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        line = trim(line);
        // Comments are recognised only at the start of a line, so a '#' or ';' inside a value,
        // such as a password, belongs to the value.
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = lower(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        // The first '=' splits the line, so a value may contain more of them: "password = a=b"
        // gives "a=b".
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            error = path + ":" + std::to_string(lineNo) + ": expected key = value";
            return false;
        }
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        const std::string k = lower(key);
        // Shared by the numeric branches, so that a bad number is reported with its line and the
        // key as it was typed.
        auto num = [&](int &target) {
            if (!toInt(value, target)) {
                error = path + ":" + std::to_string(lineNo) + ": not a number: " + key;
                return false;
            }
            return true;
        };
        if (section == "server" || section == "mariadb") {
            const bool server = section == "server";
            if (auto text = memberFor(server ? kServerText : kDbText, k)) {
                this->*text = value;
            } else if (auto number = memberFor(server ? kServerNumbers : kDbNumbers, k)) {
                if (!num(this->*number))
                    return false;
            } else if (auto size = memberFor(server ? kServerSizes : KeyTable<std::size_t>{}, k)) {
                int n = 0;
                if (!num(n))
                    return false;
                this->*size = std::size_t(n);
            } else {
                error = path + ": unknown key [" + section + "] " + key;
                return false;
            }
        } else if (section == "routes") {
            // Paths are stored in lower case, so "/Shop" and "/shop" are one route and the later
            // line wins.
            routes[lower(key)] = value;
        } else if (section == "users") {
            // User names keep their case, unlike routes and setting names.
            users[key] = value;
        } else if (section == "test") {
            if (k == "database_prefix")
                testDatabasePrefix = value;
            else {
                error = path + ": unknown key [test] " + key;
                return false;
            }
        } else {
            // Also reached by a key placed before any section header, where the name is still
            // empty and the message shows []. A header is not checked by itself; an unknown
            // section is reported at its first key.
            error = path + ": unknown section [" + section + "]";
            return false;
        }
    }
    if (routes.empty()) {
        error = path + ": no [routes]";
        return false;
    }
    if (users.empty()) {
        error = path + ": no [users]";
        return false;
    }
    // True when exactly one of the two is set; both or neither pass.
    if (tlsCertificate.empty() != tlsKey.empty()) {
        error = path + ": tls_certificate and tls_key go together";
        return false;
    }
    // Values compared with 0 may be zero: for the per-peer limits that means no bound of their
    // own, for authFailureLimit that no address is refused. The others need at least 1.
    if (maxInstances < 1 || maxConnections < 1 || maxPendingConnections < 1 || firstByteTimeoutSec < 1 ||
        headerTimeoutSec < 1 || readTimeoutSec < 1 || writeTimeoutSec < 1 || stopTimeoutSec < 0 ||
        maxInstancesPerPeer < 0 || maxConnectionsPerPeer < 0 || maxPendingPerPeer < 0 ||
        authFailureLimit < 0 || authFailureWindowSec < 1 || authBlockSec < 1) {
        error = path + ": limits and timeouts must be positive";
        return false;
    }
    return true;
}

} // namespace dbserver
