#pragma once

// Requests to parvex-dbserver written byte by byte on plain sockets, from any
// loopback address (127.0.0.2, 127.0.0.3 ... are other client addresses of
// this machine), for tests and benches that play hostile or careless clients.

#include "tests/support/testdatabase.h"

#include <QByteArray>
#include <QString>

#include <sys/resource.h>
#include <vector>

namespace RawClient {

// A blocking socket connected to 127.0.0.1:port, from the loopback address
// `from` when given (another client address of this machine); -1 on failure.
int connectTo(int port, const char *from = nullptr);

// Reads until the peer closes or the answer's header is in; its status, 0
// when nothing came, -1 when the connection was closed without an answer.
int readStatus(int fd, int timeoutMs);

// One request from the address `from` on a connection of its own: the head of
// the answer (status line and headers), empty when none came.
QByteArray exchange(int port, const char *from, const QByteArray &raw);

// The status of an answer's head.
int statusOf(const QByteArray &answer);

// A header of an answer's head, empty when it has none.
QByteArray headerOf(const QByteArray &answer, const QByteArray &name);

// True when the server has closed the connection (end of stream or reset).
bool closedByServer(int fd);

// The Authorization line of the test's remote user.
QByteArray authorization(const QString &password = TestDatabase::password());

// A request body: the operation byte, and for Q and E the statement.
QByteArray body(char op, const QByteArray &sql);

// A request head up to the blank line, without Content-Length.
QByteArray head(const QByteArray &extra = {}, bool auth = true);

// A whole request of the test's database on /PARVEX/Server1.
QByteArray request(const QByteArray &payload);

// Raises this process's descriptor limit to its maximum: false when that is below wanted.
bool raiseDescriptorLimit(rlim_t wanted);

// Closes every socket of the list and empties it.
void closeAll(std::vector<int> &fds);

} // namespace RawClient
