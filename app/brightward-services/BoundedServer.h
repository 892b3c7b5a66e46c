#pragma once

#include <chrono>

#include <httplib.h>

namespace bw::services {

// The HTTP server with a bound on each connection's life (ConnectionStream): a connection carries one
// request and its reply and is then closed, so a kept-alive connection never holds a thread either.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(std::chrono::steady_clock::duration phaseLife) : phaseLife(phaseLife) {}

private:
    // The server's hook for serving an accepted connection on its thread.
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::steady_clock::duration phaseLife;
};

}  // namespace bw::services
