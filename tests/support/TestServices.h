#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/tasks/MainThreadQueue.h"
#include "support/TempFolder.h"

namespace bw::test {

// The local services server, started for one test on a free loopback port with a data folder of its
// own, and stopped at the end. Its control surface switches an endpoint's reply (status, delay, body,
// content type) for the test.
class TestServices {
public:
    TestServices();
    ~TestServices();

    bool IsRunning() const { return process != nullptr; }
    std::string Url(std::string_view path) const;
    const std::filesystem::path& DataFolder() const { return data.Path(); }
    engine::LocalServicesProcess& Process() { return *process; }

    // Fields: status, delay, body, content_type (any of them).
    void SwitchReply(std::string_view path, engine::HttpRequest::FormFields fields);
    // Restores every endpoint's own reply, zeroes the request counts and ends delays under way.
    void Reset();
    // How many requests the endpoint received since the start or the last reset; -1 without an answer.
    int RequestCount(std::string_view path);
    // Tells the server to go down and waits until it has; later requests find no server.
    void GoDown();
    // Posts to the control surface and expects it to accept.
    void Control(std::string_view path, engine::HttpRequest::FormFields fields);

private:
    TempFolder data;
    engine::MainThreadQueue queue;
    std::unique_ptr<engine::HttpClient> client;
    std::unique_ptr<engine::LocalServicesProcess> process;
};

}  // namespace bw::test
