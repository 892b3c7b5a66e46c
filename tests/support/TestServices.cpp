/*
 * Runs a local server process for a test and steers it over HTTP. SwitchReply, Reset and GoDown
 * all go through Control, which posts a form and fails the test when the server refuses or stays
 * silent. Whether `process` is set decides if the server counts as running and which address Url
 * builds.
 */
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "support/MainThreadWait.h"

namespace bw::test {

TestServices::TestServices() : client(std::make_unique<engine::HttpClient>(queue)) {
    process = engine::LocalServicesProcess::Start({BW_SERVICES_EXECUTABLE, BW_CONTENT_DIR, data.Path()});
    if (!process) ADD_FAILURE() << "brightward-services did not start";
}

TestServices::~TestServices() {
    // Ends stalled replies first, so the server stops at once.
    if (process) Reset();
}

std::string TestServices::Url(std::string_view path) const {
    // Without a process the address still parses, so a request fails as a network error instead of
    // reaching a null pointer.
    return (process ? process->BaseUrl() : std::string("http://127.0.0.1:1")) + std::string(path);
}

void TestServices::Control(std::string_view path, engine::HttpRequest::FormFields fields) {
    const auto response =
        Fetch(*client, queue, engine::HttpRequest::PostForm(Url(path), std::move(fields), 10));
    // A failed assertion leaves only this function; the caller goes on, so GoDown still stops the
    // process.
    ASSERT_TRUE(response && response->IsSuccess())
        << path << ": " << (response ? response->error : "no reply");
}

void TestServices::GoDown() {
    Control("/control/down", {});
    process->Stop();
    process.reset();
}

void TestServices::SwitchReply(std::string_view path, engine::HttpRequest::FormFields fields) {
    fields.insert(fields.begin(), {"path", std::string(path)});
    Control("/control/reply", std::move(fields));
}

int TestServices::RequestCount(std::string_view path) {
    const auto response =
        Fetch(*client, queue, engine::HttpRequest::Get(Url("/control/count?path=") + std::string(path), 10));
    if (!response || !response->IsSuccess()) return -1;
    return std::stoi(response->body);
}

void TestServices::Reset() {
    Control("/control/reset", {});
}

}  // namespace bw::test
