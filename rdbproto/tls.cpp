/*
 * Restricts an OpenSSL context to the shared TLS settings and turns OpenSSL's error queue into
 * text. A refused setting ends the policy call, and the queued reasons become its error message.
 */
#include "tls.h"

#include <openssl/err.h>

namespace rdbproto {

bool applyTlsPolicy(SSL_CTX *ctx, std::string &error)
{
    SSL_CTX_set_options(ctx,
                        SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    if (SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) != 1 ||
        SSL_CTX_set1_groups_list(ctx, kTlsGroups) != 1 || SSL_CTX_set_cipher_list(ctx, kTls12Ciphers) != 1) {
        error = "TLS settings refused: " + lastTlsError();
        return false;
    }
    return true;
}

std::string lastTlsError()
{
    std::string text;
    // ERR_get_error removes the entry it returns, oldest first, so the loop leaves the queue
    // empty.
    while (const unsigned long e = ERR_get_error()) {
        char buf[256];
        ERR_error_string_n(e, buf, sizeof buf);
        if (!text.empty())
            text += "; ";
        text += buf;
    }
    return text.empty() ? std::string("unknown TLS error") : text;
}

} // namespace rdbproto
