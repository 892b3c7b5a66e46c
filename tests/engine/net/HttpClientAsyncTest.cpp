/*
 * Sends requests from an HttpClient to the test services and follows the returned tasks to a
 * response or a cancellation. The client gets the fixture's main-thread scheduler, so a waiting
 * routine resumes when a frame drains that queue; a test that runs no frames would wait in vain.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/tasks/CancellationToken.h"
#include "support/LoopFixture.h"
#include "support/TestServices.h"

using namespace bw::engine;
using namespace bw::test;

namespace {

// Runs frames (draining the main-thread queue) until the task has ended; false after the safety limit.
template <class T>
bool RunUntilDone(LoopFixture& f, const Task<T>& task) {
    // Real time, since the reply comes from outside the frame loop. The steady clock is not
    // affected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        f.Frame();
        // Gives the request time to proceed instead of spinning through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The url is taken by value so that the coroutine keeps its own copy across the suspension. The
// client is a mere reference and must outlive the wait.
Task<std::string> FetchBody(HttpClient& client, std::string url) {
    const HttpResponse response = co_await client.SendAsync(HttpRequest::Get(std::move(url), 10));
    // Puts the error into the result, so a failed comparison shows the reason.
    co_return response.IsSuccess() ? response.body : "failed: " + response.error;
}

}  // namespace

TEST(HttpClientAsync, AwaitingSendGivesTheResponse) {
    TestServices services;
    ASSERT_TRUE(services.IsRunning());
    LoopFixture f;
    HttpClient client(f.scheduler.MainThread());
    auto task = FetchBody(client, services.Url("/iseu.php"));
    ASSERT_TRUE(RunUntilDone(f, task));
    EXPECT_EQ(task.Result(), "0,US");

    auto missing = client.SendAsync(HttpRequest::Get(services.Url("/absent"), 10));
    ASSERT_TRUE(RunUntilDone(f, missing));
    EXPECT_EQ(missing.Result().status, 404) << "an HTTP error is a response, not an exception";
}

TEST(HttpClientAsync, ACancelledTokenEndsTheWaitAsCancelled) {
    TestServices services;
    ASSERT_TRUE(services.IsRunning());
    // Holds the reply back, so the request is still open when the token is cancelled.
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    LoopFixture f;
    HttpClient client(f.scheduler.MainThread());
    CancellationSource source;
    auto task = client.SendAsync(HttpRequest::Get(services.Url("/timestamp.php")), source.Token());
    f.Frames(3);
    EXPECT_FALSE(task.IsDone());
    source.Cancel();
    EXPECT_FALSE(task.IsDone()) << "the routine resumes from the queue, not inside Cancel";
    ASSERT_TRUE(RunUntilDone(f, task));
    EXPECT_TRUE(task.IsCanceled());

    CancellationSource already;
    already.Cancel();
    auto never = client.SendAsync(HttpRequest::Get(services.Url("/iseu.php")), already.Token());
    // Checked without running a frame: the task comes back already cancelled.
    EXPECT_TRUE(never.IsCanceled()) << "an already cancelled token sends nothing";
}

TEST(HttpClientAsync, TheClientsEndCancelsAWaitingRoutine) {
    TestServices services;
    ASSERT_TRUE(services.IsRunning());
    services.SwitchReply("/timestamp.php", {{"delay", "60"}});
    LoopFixture f;
    // Held by pointer so that the test can destroy the client while the request is open. The
    // fixture lives on and runs the frames that deliver the cancellation.
    auto client = std::make_unique<HttpClient>(f.scheduler.MainThread());
    auto task = client->SendAsync(HttpRequest::Get(services.Url("/timestamp.php")));
    f.Frames(2);
    client.reset();
    ASSERT_TRUE(RunUntilDone(f, task));
    EXPECT_TRUE(task.IsCanceled());
}
