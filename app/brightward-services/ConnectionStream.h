#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

#include <httplib.h>

namespace bw::services {

// One accepted connection as the HTTP server reads and writes it. Each read and write waits at most its
// time-out, and the connection as a whole lives at most `phaseLife` to send its request and as long again
// to take the reply: a client that sends a byte just before every time-out would otherwise keep its thread
// for ever. The reply's time starts with its first byte, so a reply the server itself delays is not cut.
class ConnectionStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(socket_t socket, Clock::duration readTimeout, Clock::duration writeTimeout,
                     Clock::duration phaseLife);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return handle; }

private:
    // Whether the socket is ready for `events` within `timeout` and before the deadline of the phase.
    bool Ready(short events, Clock::duration timeout) const;
    void BeginReply() const;

    socket_t handle;
    Clock::duration readTimeout;
    Clock::duration writeTimeout;
    Clock::duration phaseLife;
    // Changed by the first write, which may come through the const readiness check.
    mutable Clock::time_point deadline;
    mutable bool replying = false;
    // Requests are read a line at a time, byte by byte: the bytes come from the socket in blocks.
    std::array<char, 4096> buffer{};
    size_t buffered = 0;
    size_t taken = 0;
};

}  // namespace bw::services
