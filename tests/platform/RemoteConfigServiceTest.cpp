/*
 * Runs the remote configuration service against a local test server whose reply each test
 * switches. Values pass through two steps: a fetch stores a document, and an activation makes it
 * the one that `GetString` reads, over the defaults. Requests finish on the main-thread queue, so
 * waiting means running frames until the task is done. The tests cover replies that are refused,
 * the time-out, the cache expiration, cancellation and the single report to the SDK flags.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/tasks/OperationCanceled.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/RemoteConfigFetchError.h"
#include "platform/RemoteConfigService.h"
#include "support/LoopFixture.h"
#include "support/TestServices.h"

using namespace bw;
using namespace bw::platform;
using bw::engine::Task;
using bw::engine::TimeSpan;

namespace {

// Runs frames (which drain the main-thread queue) until `done` holds; false after the safety limit.
template <class Done>
bool RunUntil(test::LoopFixture& f, Done done) {
    // The limit is real time, not the loop's, so a request that does not end fails the test
    // instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        f.Frame();
        // The pause gives the request real time to go on between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

template <class T>
bool RunUntilDone(test::LoopFixture& f, const Task<T>& task) {
    return RunUntil(f, [&] { return task.IsDone(); });
}

// The order of the members matters. The client takes the main-thread queue of the loop, and
// `MakeService` uses the server, the loop and the client, so the service is declared last and
// destroyed first.
struct RemoteConfigServiceTest : ::testing::Test {
    test::TestServices services;
    test::LoopFixture f;
    engine::HttpClient http{f.scheduler.MainThread()};
    std::unique_ptr<RemoteConfigService> config = MakeService();

    std::unique_ptr<RemoteConfigService> MakeService(double timeoutSeconds = 10) {
        return std::make_unique<RemoteConfigService>(http, f.loop.GetTime(), services.Url("/remote-config"),
                                                     timeoutSeconds);
    }
    void ServeDocument(const std::string& body) {
        services.SwitchReply("/remote-config", {{"body", body}, {"content_type", "application/json"}});
    }
    // Fetches with the given cache expiration; the fetch's exception, if any, is rethrown.
    void Fetch(TimeSpan cacheExpiration = TimeSpan::Zero()) {
        auto task = config->FetchAsync(cacheExpiration);
        // If the fetch does not end, the assertion leaves the function before `Result` is asked of
        // an unfinished task.
        ASSERT_TRUE(RunUntilDone(f, task));
        task.Result();
    }
    bool Activate() {
        auto task = config->ActivateAsync();
        EXPECT_TRUE(task.IsDone()) << "activation needs no wait";
        return task.Result();
    }
};

}  // namespace

TEST_F(RemoteConfigServiceTest, FetchedValuesCountOnlyOnceActivated) {
    ASSERT_TRUE(services.IsRunning());
    config->SetDefaults({{"revenue_interval", "15"}, {"talents_mode", "1"}});
    ServeDocument(R"({"revenue_interval": "30", "location_open_type": "2"})");

    Fetch();
    EXPECT_EQ(config->GetString("revenue_interval"), "15") << "fetched values wait for the activation";
    EXPECT_EQ(config->GetString("location_open_type"), "");

    EXPECT_TRUE(Activate());
    EXPECT_EQ(config->GetString("revenue_interval"), "30");
    EXPECT_EQ(config->GetString("location_open_type"), "2");
    EXPECT_EQ(config->GetString("talents_mode"), "1") << "a default stands in for a key the server lacks";
    EXPECT_EQ(config->GetString("absent"), "");
    // The keys are those of the defaults and the server together, sorted and without repeats.
    // Asking for "absent" did not add it.
    EXPECT_EQ(config->Keys(),
              (std::vector<std::string>{"location_open_type", "revenue_interval", "talents_mode"}));
    EXPECT_FALSE(Activate()) << "nothing new was fetched";
}

TEST_F(RemoteConfigServiceTest, ValuesThatAreNotTextKeepTheirJsonText) {
    ASSERT_TRUE(services.IsRunning());
    // Objects are written back without spaces, numbers and booleans as their JSON text, and null
    // as empty text.
    ServeDocument(R"({"Buildings": {"list": [1, 2]}, "cap": 5, "flag": true, "blank": null, "text": "a b"})");
    Fetch();
    Activate();
    EXPECT_EQ(config->GetString("Buildings"), R"({"list":[1,2]})");
    EXPECT_EQ(config->GetString("cap"), "5");
    EXPECT_EQ(config->GetString("flag"), "true");
    EXPECT_EQ(config->GetString("blank"), "");
    EXPECT_EQ(config->GetString("text"), "a b");
}

TEST_F(RemoteConfigServiceTest, AFailedFetchKeepsTheValuesThatWereThere) {
    ASSERT_TRUE(services.IsRunning());
    ServeDocument(R"({"revenue_interval": "30"})");
    Fetch();
    Activate();

    struct Case {
        const char* name;
        engine::HttpRequest::FormFields reply;
    };
    // As deep as a control form may carry, far beyond the reader's bound.
    const std::string deep =
        R"({"revenue_interval": )" + std::string(1000, '[') + std::string(1000, ']') + "}";
    // Several bodies carry 45, while the active value is 30, so a refused reply that was used
    // after all would show. The portal page and the reply without a content type hold valid JSON
    // and are refused for their type alone.
    const Case cases[] = {
        {"server error", {{"status", "500"}}},
        {"not JSON", {{"body", "revenue_interval=45"}}},
        {"JSON but not an object",
         {{"body", R"(["revenue_interval", "45"])"}, {"content_type", "application/json"}}},
        {"nested too deep", {{"body", deep}}},
        {"a portal page holding a JSON object",
         {{"body", R"({"revenue_interval": "45"})"}, {"content_type", "text/html"}}},
        {"no content type", {{"body", R"({"revenue_interval": "45"})"}, {"content_type", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.SwitchReply("/remote-config", c.reply);
        EXPECT_THROW(Fetch(), RemoteConfigFetchError);
        EXPECT_FALSE(Activate()) << "a failed fetch leaves nothing to activate";
        EXPECT_EQ(config->GetString("revenue_interval"), "30");
    }
}

TEST_F(RemoteConfigServiceTest, ASilentServerEndsTheFetchAtItsTimeOut) {
    ASSERT_TRUE(services.IsRunning());
    services.SwitchReply("/remote-config", {{"delay", "60"}});
    // The server waits far longer than this short limit, so the service itself must end the fetch.
    config = MakeService(0.2);
    // Caught by hand rather than with `EXPECT_THROW`, because the message must name the time-out.
    try {
        Fetch();
        ADD_FAILURE() << "the fetch should have timed out";
    } catch (const RemoteConfigFetchError& error) {
        EXPECT_NE(std::string(error.what()).find("TimedOut"), std::string::npos) << error.what();
    }
}

TEST_F(RemoteConfigServiceTest, TheCacheExpirationDecidesWhetherTheServerIsAsked) {
    ASSERT_TRUE(services.IsRunning());
    ServeDocument(R"({"k": "first"})");
    Fetch();
    Activate();
    ServeDocument(R"({"k": "second"})");

    // The fetch succeeds without asking the server, so the served "second" is not seen yet.
    Fetch(TimeSpan::FromHours(1));
    EXPECT_FALSE(Activate()) << "a fetched document younger than the expiration is kept";
    EXPECT_EQ(config->GetString("k"), "first");

    Fetch(TimeSpan::Zero());
    EXPECT_TRUE(Activate());
    EXPECT_EQ(config->GetString("k"), "second") << "zero always asks the server";

    ServeDocument(R"({"k": "third"})");
    // The service reads its time from the loop, so two seconds of frames make the document older
    // than the one second allowed below.
    f.RunFor(2);
    Fetch(TimeSpan::FromSeconds(1));
    Activate();
    EXPECT_EQ(config->GetString("k"), "third") << "an expired document is fetched again";
}

TEST_F(RemoteConfigServiceTest, TheServicesEndCancelsAFetchUnderWay) {
    ASSERT_TRUE(services.IsRunning());
    services.SwitchReply("/remote-config", {{"delay", "60"}});
    auto task = config->FetchAsync(TimeSpan::Zero());
    // Lets the request get under way, so that ending the service meets a running fetch.
    f.Frames(2);
    config.reset();
    // The task outlives the service. Frames are run because the cancellation may arrive through
    // the queue.
    ASSERT_TRUE(RunUntilDone(f, task));
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(RemoteConfigServiceTest, TheFirstFetchReportsItsEndToTheSdkFlagsOnce) {
    ASSERT_TRUE(services.IsRunning());
    struct Case {
        const char* name;
        engine::HttpRequest::FormFields reply;
        bool status;
    };
    const Case cases[] = {
        {"success", {{"body", R"({"k": "v"})"}, {"content_type", "application/json"}}, true},
        {"failure", {{"status", "503"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.SwitchReply("/remote-config", c.reply);
        // A new service and new flags for each case, so that the value "v" of the first case
        // cannot show in the second.
        config = MakeService();
        FirebaseAnalytics sdk;
        std::vector<bool> raised;
        auto subscription = sdk.OnRemoteConfigFetched().Connect([&](bool status) {
            EXPECT_TRUE(sdk.RemoteConfigFetched()) << "the flags are set before the event";
            raised.push_back(status);
        });
        config->StartFirstFetch(sdk);
        // Starting the fetch returns at once; the flags change while frames run.
        EXPECT_FALSE(sdk.RemoteConfigFetched());
        ASSERT_TRUE(RunUntil(f, [&] { return sdk.RemoteConfigFetched(); }));
        EXPECT_EQ(sdk.RemoteConfigFetchStatus(), c.status);
        EXPECT_EQ(raised, std::vector<bool>{c.status});
        EXPECT_EQ(config->GetString("k"), c.status ? "v" : "") << "the first fetch is activated";

        // Reports the opposite status, which must change neither the flags nor raise the event
        // again.
        sdk.ReportRemoteConfigFetched(!c.status);
        EXPECT_EQ(sdk.RemoteConfigFetchStatus(), c.status) << "only the first fetch of the run counts";
        EXPECT_EQ(raised.size(), 1u);
    }
}

TEST_F(RemoteConfigServiceTest, AJsonReplyWithParametersInItsContentTypeIsRead) {
    ASSERT_TRUE(services.IsRunning());
    // The media type is matched without regard to letter case, and what follows the semicolon does
    // not matter.
    services.SwitchReply("/remote-config",
                         {{"body", R"({"k": "v"})"}, {"content_type", "Application/JSON; charset=utf-8"}});
    Fetch();
    Activate();
    EXPECT_EQ(config->GetString("k"), "v");
}
