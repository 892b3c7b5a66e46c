/*
 * Drives the web loader against the test services and runs frames until its callback has delivered
 * a result. The fixture provides an HTTP client to the world, which the static Load call relies
 * on, and one test withdraws it to see the failure path. The time-out rule is checked first as
 * plain arithmetic and later through replies that are delayed on purpose.
 */
#include "sdk/WWWLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/net/HttpClient.h"
#include "sdk/SdkFixture.h"
#include "support/FrameWait.h"
#include "support/MorvalithForm.h"
#include "support/TestServices.h"

namespace bw {
namespace {

// From one second up the fraction is cut, so 5.9 gives 5 and 1.5 gives 1. Cutting 0.5 the same way
// would give 0, so values below one second pass unchanged. Negative, NaN and infinite input all
// end as 0.
TEST(WWWLoaderTimeout, DropsTheFractionButKeepsATimeOutBelowOneSecond) {
    struct Case {
        float given;
        double expected;
    } cases[] = {{5.9f, 5}, {5, 5}, {20, 20}, {1.5f, 1}, {0.5f, 0.5}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(WWWLoader::TimeoutSeconds(c.given), c.expected) << c.given;
    EXPECT_EQ(WWWLoader::TimeoutSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(WWWLoader::TimeoutSeconds(std::numeric_limits<float>::infinity()), 0);
}

class WWWLoaderTest : public test::SdkFixture {
protected:
    // Loads and runs frames until the callback has run.
    std::optional<WWWLoaderResult> LoadAndWait(
        const std::string& link, float timeout,
        std::optional<engine::HttpRequest::FormFields> form = std::nullopt) {
        std::optional<WWWLoaderResult> result;
        WWWLoader::Load(
            link, timeout, [&](const WWWLoaderResult& r) { result = r; }, std::move(form));
        // The callback must not run inside Load itself, so the result is still empty here, before
        // the first frame has run.
        EXPECT_FALSE(result.has_value());
        EXPECT_TRUE(test::RunFramesUntil(frames, [&] { return result.has_value(); }));
        return result;
    }

    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    // Members are destroyed in reverse order: the subscription ends first, then the client, then
    // the services. The world therefore stops offering the client before the client is gone.
    engine::Subscription provided = world.Services().Provide(http);
};

TEST_F(WWWLoaderTest, GetAnswersTheBodyOnTheMainThread) {
    const auto result = LoadAndWait(services.Url("/timestamp.php"), 5);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status, WWWLoaderResultStatus::Success);
    // The body has to start with a number, as stoll throws on other text and so fails the test.
    EXPECT_GT(std::stoll(result->Result), 1700000000);
    EXPECT_EQ(world.FindComponent<WWWLoader>()->Object().Name(), "WWWLoader");
    EXPECT_EQ(world.FindComponent<WWWLoader>()->Object().GetScene().Name(),
              engine::World::PersistentSceneName);
}

TEST_F(WWWLoaderTest, PostSendsTheForm) {
    const auto result = LoadAndWait(services.Url("/morvalith"), 5, test::MorvalithForm("{}"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status, WWWLoaderResultStatus::Success);
    EXPECT_EQ(result->Result, "ok");
    // Without the form field the service refuses: an HTTP error is a failure.
    const auto refused =
        LoadAndWait(services.Url("/morvalith"), 5, engine::HttpRequest::FormFields{{"x", "1"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Status, WWWLoaderResultStatus::Fail);
}

TEST_F(WWWLoaderTest, AnHttpErrorStatusFailsWithTheErrorText) {
    // The reply is switched before the request is sent, so the request meets the 404.
    services.SwitchReply("/timestamp.php", {{"status", "404"}, {"body", "gone"}});
    const auto result = LoadAndWait(services.Url("/timestamp.php"), 5);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status, WWWLoaderResultStatus::Fail);
    EXPECT_NE(result->Result.find("404"), std::string::npos) << result->Result;
}

TEST_F(WWWLoaderTest, ANetworkErrorFails) {
    // The link names a local port that normally has no listener, so the connection fails before
    // there is any HTTP status.
    const auto result = LoadAndWait("http://127.0.0.1:1/nothing", 5);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status, WWWLoaderResultStatus::Fail);
    EXPECT_FALSE(result->Result.empty());
}

TEST_F(WWWLoaderTest, TimeOutsCountWholeSecondsAndOneBelowASecondStays) {
    // 1.9 s counts as 1 s: a reply after 1.4 s comes too late.
    services.SwitchReply("/timestamp.php", {{"delay", "1.4"}});
    // A wait of the full 1.9 s would have received the reply at 1.4 s and succeeded, so the
    // failure shows that the fraction was cut.
    const auto truncated = LoadAndWait(services.Url("/timestamp.php"), 1.9f);
    ASSERT_TRUE(truncated);
    EXPECT_EQ(truncated->Status, WWWLoaderResultStatus::Fail);
    // 0.3 s stays a time-out of 0.3 s rather than none at all.
    services.SwitchReply("/timestamp.php", {{"delay", "0.8"}});
    const auto shortOne = LoadAndWait(services.Url("/timestamp.php"), 0.3f);
    ASSERT_TRUE(shortOne);
    EXPECT_EQ(shortOne->Status, WWWLoaderResultStatus::Fail);
}

TEST_F(WWWLoaderTest, ACallbackMayStartTheNextRequest) {
    std::optional<WWWLoaderResult> second;
    WWWLoader::Load(services.Url("/timestamp.php"), 5, [&](const WWWLoaderResult&) {
        // This call is made while the first result is still being delivered, so the loader has to
        // accept a new request in the middle of its own callback.
        WWWLoader::Load(services.Url("/timestamp.php"), 5, [&](const WWWLoaderResult& r) { second = r; });
    });
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return second.has_value(); }));
    EXPECT_EQ(second->Status, WWWLoaderResultStatus::Success);
}

TEST_F(WWWLoaderTest, WithoutHttpClientTheCallbackFailsInALaterFrame) {
    // Withdraws the client from the world's services, so Load finds none to send with.
    provided.Reset();
    std::optional<WWWLoaderResult> result;
    WWWLoader::Load(services.Url("/timestamp.php"), 5, [&](const WWWLoaderResult& r) { result = r; });
    EXPECT_FALSE(result);
    // One frame is enough for the failure to arrive, yet it must not come from within Load, so
    // callers see the same order as with a real request.
    Frame();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status, WWWLoaderResultStatus::Fail);
    // A missing callback is skipped.
    WWWLoader::Load(services.Url("/timestamp.php"), 5, nullptr);
    // The result of the request without a callback is due in this frame, which has to pass without
    // calling the null callback.
    Frame();
}

}  // namespace
}  // namespace bw
