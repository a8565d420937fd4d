#pragma once

// TLS settings of the remote-database service, the same on both ends.

#include <string>

#include <openssl/ssl.h>

namespace rdbproto {

// Key-exchange groups of every handshake: with OpenSSL's defaults (P-384
// first) a resumed handshake costs several times as long.
constexpr const char *kTlsGroups = "X25519:P-256";

// TLS 1.2 at least, the groups above, no renegotiation or compression.
// False with the OpenSSL reason in error.
bool applyTlsPolicy(SSL_CTX *ctx, std::string &error);

// The reason of the last OpenSSL failure of this thread, for messages.
std::string lastTlsError();

} // namespace rdbproto
