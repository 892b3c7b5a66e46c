/*
 * Carries one HTTP connection's bytes between the socket and the server, with a poll before each
 * receive and send that gives up at the earlier of the call's time-out and the phase deadline.
 * Reads are served from a block buffer and go to the socket only when it is used up. The first
 * check for writing moves the deadline once, from the request's phase to the reply's. The socket
 * is borrowed: nothing here closes it, so whoever accepted it must do so after the stream is gone.
 */
#include "ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bw::services {
namespace {

// The address of either end of a connection, as text and port.
void AddressOf(socket_t socket, bool remote, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    ip.clear();
    port = 0;
    // On failure the cleared outputs stand: an empty address and port 0.
    if ((remote ? getpeername(socket, raw, &length) : getsockname(socket, raw, &length)) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

}  // namespace

ConnectionStream::ConnectionStream(socket_t socket, Clock::duration readTimeout, Clock::duration writeTimeout,
                                   Clock::duration phaseLife)
    : handle(socket),
      readTimeout(readTimeout),
      writeTimeout(writeTimeout),
      phaseLife(phaseLife),
      deadline(Clock::now() + phaseLife) {}

bool ConnectionStream::Ready(short events, Clock::duration timeout) const {
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline) return false;
        // With a time-out of 2 s and 0.5 s left of the phase, the poll waits 500 ms.
        const auto wait = std::min(timeout, deadline - now);
        // Rounded up, so that a wait shorter than a millisecond still waits.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
        pollfd watched{handle, events, 0};
        const int ready = poll(&watched, 1, static_cast<int>(milliseconds));
        // A signal is no answer: the loop goes round and measures the time to the deadline afresh.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        // A hung-up or failed socket counts as ready: the read or write that follows reports it.
        return true;
    }
}

void ConnectionStream::BeginReply() const {
    // Only the first call moves the deadline; if each write did, a client taking the reply slowly
    // could extend its phase without end.
    if (replying) return;
    replying = true;
    deadline = Clock::now() + phaseLife;
}

bool ConnectionStream::is_readable() const {
    // Bytes already buffered count as readable without a poll, since the socket may have nothing
    // more to send.
    return taken < buffered || Ready(POLLIN, readTimeout);
}

bool ConnectionStream::is_writable() const {
    BeginReply();
    return Ready(POLLOUT, writeTimeout);
}

ssize_t ConnectionStream::read(char* data, size_t size) {
    if (taken == buffered) {
        if (!Ready(POLLIN, readTimeout)) return -1;
        ssize_t received;
        do {
            received = recv(handle, buffer.data(), buffer.size(), 0);
        } while (received < 0 && errno == EINTR);
        // Zero means the peer has closed and a negative value is an error. Both leave the buffer
        // marked as used up, so a later read asks the socket again.
        if (received <= 0) return received;
        buffered = static_cast<size_t>(received);
        taken = 0;
    }
    // May give fewer bytes than asked for: with 10 left in the buffer and 100 wanted it returns
    // 10, and the caller reads again.
    const size_t count = std::min(size, buffered - taken);
    std::memcpy(data, buffer.data() + taken, count);
    taken += count;
    return static_cast<ssize_t>(count);
}

ssize_t ConnectionStream::write(const char* data, size_t size) {
    if (!is_writable()) return -1;
    ssize_t sent;
    do {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE could end the process. The count returned may be less than `size`.
        sent = send(handle, data, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(handle, true, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(handle, false, ip, port);
}

}  // namespace bw::services
