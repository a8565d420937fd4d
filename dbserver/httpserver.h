#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A small HTTP/1.1 server for the remote-database service: one thread per
// client connection (a request waiting on a table lock must never hold up
// another client), kept-alive connections, bounded header and body sizes, and
// each response sent in one write. Requests need a Content-Length; chunked
// bodies are refused.
struct HttpRequest
{
    std::string method;
    std::string path;                                         // without the query
    std::string query;                                        // raw, without "?"
    std::vector<std::pair<std::string, std::string>> headers; // names lower-cased
    std::string body;

    std::string header(const std::string &lowerName) const;
    bool hasParam(const std::string &name) const;
    std::string param(const std::string &name) const; // percent-decoded
};

struct HttpResponse
{
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    void setHeader(const std::string &name, const std::string &value) { headers.emplace_back(name, value); }
};

class HttpServer
{
public:
    struct Options
    {
        int maxConnections = 1024;
        std::size_t maxHeaderBytes = 64 * 1024;
        std::size_t maxBodyBytes = 16u << 20;
        int keepAliveTimeoutSec = 600;
        int readTimeoutSec = 30;
        int writeTimeoutSec = 120;
        // After answering, watch the socket this long before sleeping: a
        // client in a loop sends its next request within microseconds, and
        // waking a sleeping thread costs more than that.
        int spinMicros = 200;
    };
    using Handler = std::function<void(const HttpRequest &, HttpResponse &)>;

    HttpServer(Options options, Handler handler);
    ~HttpServer();

    bool bind(const std::string &host, int port, std::string &error);
    int port() const { return m_port; }
    bool serve();
    void stop();

private:
    void serveConnection(int fd);

    Options m_options;
    Handler m_handler;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_running = 0;
};
