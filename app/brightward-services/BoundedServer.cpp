#include "BoundedServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "ConnectionStream.h"

namespace bw::services {
namespace {

std::chrono::steady_clock::duration TimeOut(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

bool BoundedServer::process_and_close_socket(socket_t socket) {
    bool served = false;
    {
        ConnectionStream stream(socket, TimeOut(read_timeout_sec_, read_timeout_usec_),
                                TimeOut(write_timeout_sec_, write_timeout_usec_), phaseLife);
        // Nothing is served once the server is stopping, nor to a client that sends nothing in time.
        if (svr_sock_ != INVALID_SOCKET && stream.is_readable()) {
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace bw::services
