#pragma once

// TLS settings of the remote-database service, the same on both ends.

#include <string>

#include <openssl/ssl.h>

namespace rdbproto {

// Key-exchange groups of every handshake: with OpenSSL's defaults (P-384
// first) a resumed handshake costs several times as long.
constexpr const char *kTlsGroups = "X25519:P-256";

// The suites of TLS 1.2: ephemeral ECDH keys (forward secrecy) and AEAD
// ciphers only. TLS 1.3 has nothing else.
constexpr const char *kTls12Ciphers = "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
                                      "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
                                      "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

// TLS 1.2 at least, the groups and suites above, no renegotiation or compression.
// False with the OpenSSL reason in error.
bool applyTlsPolicy(SSL_CTX *ctx, std::string &error);

// The reason of the last OpenSSL failure of this thread, for messages.
std::string lastTlsError();

} // namespace rdbproto
