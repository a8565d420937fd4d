#pragma once

// The short names both ends of the wire write the network code with.

#include "tlsstream.h"

#include <boost/beast/http/error.hpp>

#include <chrono>

namespace rdbproto::wirenames {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using error_code = boost::system::error_code;
using rdbproto::DeadlineSocket;
using rdbproto::TlsStream;
using Clock = std::chrono::steady_clock;

} // namespace rdbproto::wirenames
