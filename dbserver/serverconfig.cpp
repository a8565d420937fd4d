#include "serverconfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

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
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = lower(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            error = path + ":" + std::to_string(lineNo) + ": expected key = value";
            return false;
        }
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        const std::string k = lower(key);
        auto num = [&](int &target) {
            if (!toInt(value, target)) {
                error = path + ":" + std::to_string(lineNo) + ": not a number: " + key;
                return false;
            }
            return true;
        };
        int n = 0;
        if (section == "server") {
            if (k == "listen")
                listenHost = value;
            else if (k == "port") {
                if (!num(port))
                    return false;
            } else if (k == "port_file")
                portFile = value;
            else if (k == "idle_timeout") {
                if (!num(idleTimeoutSec))
                    return false;
            } else if (k == "max_instances") {
                if (!num(maxInstances))
                    return false;
            } else if (k == "max_instances_per_peer") {
                if (!num(maxInstancesPerPeer))
                    return false;
            } else if (k == "auth_failure_limit") {
                if (!num(authFailureLimit))
                    return false;
            } else if (k == "auth_failure_window") {
                if (!num(authFailureWindowSec))
                    return false;
            } else if (k == "auth_block_time") {
                if (!num(authBlockSec))
                    return false;
            } else if (k == "max_connections") {
                if (!num(maxConnections))
                    return false;
            } else if (k == "max_pending_connections") {
                if (!num(maxPendingConnections))
                    return false;
            } else if (k == "first_byte_timeout") {
                if (!num(firstByteTimeoutSec))
                    return false;
            } else if (k == "header_timeout") {
                if (!num(headerTimeoutSec))
                    return false;
            } else if (k == "read_timeout") {
                if (!num(readTimeoutSec))
                    return false;
            } else if (k == "stop_timeout") {
                if (!num(stopTimeoutSec))
                    return false;
            } else if (k == "spin") {
                if (!num(spinMicros))
                    return false;
            } else if (k == "max_header_bytes") {
                if (!num(n))
                    return false;
                maxHeaderBytes = std::size_t(n);
            } else if (k == "tls_certificate") {
                tlsCertificate = value;
            } else if (k == "tls_key") {
                tlsKey = value;
            } else if (k == "max_request_bytes") {
                if (!num(n))
                    return false;
                maxRequestBytes = std::size_t(n);
            } else if (k == "max_result_bytes") {
                if (!num(n))
                    return false;
                maxResultBytes = std::size_t(n);
            } else if (k == "compress_above") {
                if (!num(n))
                    return false;
                compressAbove = std::size_t(n);
            } else if (k == "lock_wait_timeout") {
                if (!num(lockWaitTimeoutSec))
                    return false;
            } else if (k == "write_timeout") {
                if (!num(writeTimeoutSec))
                    return false;
            } else {
                error = path + ": unknown key [server] " + key;
                return false;
            }
        } else if (section == "mariadb") {
            if (k == "socket")
                dbSocket = value;
            else if (k == "host")
                dbHost = value;
            else if (k == "port") {
                if (!num(dbPort))
                    return false;
            } else if (k == "user")
                dbUser = value;
            else if (k == "password")
                dbPassword = value;
            else {
                error = path + ": unknown key [mariadb] " + key;
                return false;
            }
        } else if (section == "routes") {
            routes[lower(key)] = value;
        } else if (section == "users") {
            users[key] = value;
        } else if (section == "test") {
            if (k == "database_prefix")
                testDatabasePrefix = value;
            else {
                error = path + ": unknown key [test] " + key;
                return false;
            }
        } else {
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
    if (tlsCertificate.empty() != tlsKey.empty()) {
        error = path + ": tls_certificate and tls_key go together";
        return false;
    }
    if (maxInstances < 1 || maxConnections < 1 || maxPendingConnections < 1 || firstByteTimeoutSec < 1 ||
        headerTimeoutSec < 1 || readTimeoutSec < 1 || writeTimeoutSec < 1 || stopTimeoutSec < 0 ||
        maxInstancesPerPeer < 0 || authFailureLimit < 0 || authFailureWindowSec < 1 || authBlockSec < 1) {
        error = path + ": limits and timeouts must be positive";
        return false;
    }
    return true;
}

} // namespace dbserver
