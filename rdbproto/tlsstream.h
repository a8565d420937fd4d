#pragma once

// The TLS stream of both ends: Beast's (it writes a header and a small body
// as one record) over the socket layer with deadlines.

#include "deadlinesocket.h"

#include <boost/beast/ssl/ssl_stream.hpp>

namespace rdbproto {

using TlsStream = boost::beast::ssl_stream<DeadlineSocket>;

} // namespace rdbproto
