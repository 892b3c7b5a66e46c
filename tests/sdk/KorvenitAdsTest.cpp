/*
 * Runs the ads bridge against a native application object whose files live in a temporary folder.
 * Calls go in through the bridge, and the tests then read the event log the native side wrote, or
 * plant a referrer file for it to answer from. The native object reaches the bridge as a world
 * service, so withdrawing that service shows how the bridge behaves alone. The last test goes
 * through the whole SDK object instead and lets consent start the bridge.
 */
#include "sdk/KorvenitAds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "platform/KorvApplication.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/SdkFixture.h"
#include "sdk/consent/UserPrivacy.h"
#include "support/TempFolder.h"

namespace bw {
namespace {

class KorvenitAdsTest : public test::SdkFixture {
protected:
    KorvenitAds& MakeBridge() { return world.CreateObject("Korvenit").AddComponent<KorvenitAds>(); }

    // A missing log file fails to open and gives an empty list, which is how the tests see that no
    // event was sent.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        std::ifstream in(native.Folder() / "events.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    void WriteReferrer(const std::string& json) {
        ASSERT_TRUE(engine::FileSystem::WriteNew(native.Folder() / "referrer.json", json).Ok());
    }

    // Order matters: the native object is built on the folder's path and is then provided to the
    // world. Destruction runs the other way, so the registration goes first and the folder last.
    test::TempFolder data;
    platform::KorvApplication native{data.Path()};
    engine::Subscription provided = world.Services().Provide(native);
};

TEST_F(KorvenitAdsTest, PersonalisationEventsOnlyWhenTheAnswerIsNew) {
    struct Case {
        const char* name;
        bool firstTime;
        bool dialogShown;
        bool personalised;
        std::vector<std::string> expected;
    } cases[] = {
        {"from the preference", false, true, true, {}},
        {"first time, dialog shown",
         true,
         true,
         true,
         {R"(["show_pers","two_pages","ip"])", R"(["enable_pers","two_pages","ip"])"}},
        {"first time, no dialog", true, false, false, {R"(["disable_pers","two_pages","ip"])"}},
    };
    for (const auto& c : cases) {
        // Each case starts without a log, otherwise the lines of the case before would be counted
        // too.
        engine::FileSystem::Delete(native.Folder() / "events.jsonl");
        auto& statistics = KorvenitLocator::UserPrivacyData().Statistics();
        // The answer's details have to be in place before InitForce, which takes the event
        // parameters from them. Only a first answer is reported, with show_pers ahead of the
        // result when a dialog was shown.
        statistics = {"two_pages", c.firstTime, c.dialogShown, "ip"};
        MakeBridge().InitForce(c.personalised);
        EXPECT_EQ(EventLines(), c.expected) << c.name;
    }
}

TEST_F(KorvenitAdsTest, ForwardsEventsAndAnswersTheUserIdsOnceStarted) {
    KorvenitAds& bridge = MakeBridge();
    // Sent before InitForce, so it is dropped: the log read below holds only the two later events.
    bridge.SendEvent("before");
    EXPECT_EQ(bridge.GetUserIds(), "");
    bridge.InitForce(false);
    bridge.SendEvent("a");
    bridge.SendEvent("a", "b", "c", "d", "e");
    EXPECT_EQ(EventLines(), (std::vector<std::string>{R"(["a"])", R"(["a","b","c","d","e"])"}));
    const std::string ids = bridge.GetUserIds();
    EXPECT_NE(ids.find("korvenit_id"), std::string::npos);
    // The device keeps its id across starts of the native SDK.
    platform::KorvApplication again(data.Path());
    again.init(false, "", "");
    EXPECT_EQ(again.getUser(), ids);
}

TEST_F(KorvenitAdsTest, ReferrerIsAskedUntilTheNativeSdkAnswersOneAndThenKept) {
    KorvenitAds& bridge = MakeBridge();
    bridge.InitForce(false);
    EXPECT_EQ(bridge.GetReferrer(), "");
    EXPECT_EQ(bridge.GetReferrerInstallTime(), 0);
    WriteReferrer(R"({"referrer":"utm_source=friends","install_time":1767225600})");
    EXPECT_EQ(bridge.GetReferrer(), "utm_source=friends");
    EXPECT_EQ(bridge.GetReferrerInstallTime(), 1767225600);
    // Once a non-empty referrer has been answered it is kept, so this new file does not change it.
    // The install time is not kept that way: after the broken file it reads as 0.
    WriteReferrer(R"({"referrer":"utm_source=other","install_time":5})");
    EXPECT_EQ(bridge.GetReferrer(), "utm_source=friends");
    WriteReferrer("not json");
    EXPECT_EQ(bridge.GetReferrerInstallTime(), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "referrer.json holds no JSON object"));
}

TEST_F(KorvenitAdsTest, WithoutTheNativeSdkEveryCallIsNeutral) {
    // Withdraws the service before the bridge is made. The native object itself lives on, so its
    // folder can still be checked for a log.
    provided.Reset();
    KorvenitAds& bridge = MakeBridge();
    bridge.InitForce(true);
    bridge.SendEvent("a", "b");
    EXPECT_EQ(bridge.GetUserIds(), "");
    EXPECT_EQ(bridge.GetReferrer(), "");
    EXPECT_EQ(bridge.GetReferrerInstallTime(), 0);
    EXPECT_FALSE(engine::FileSystem::Exists(native.Folder() / "events.jsonl"));
}

TEST_F(KorvenitAdsTest, TheSdkObjectReachesTheBridgeAfterConsent) {
    KorvenitPlugin& plugin = MakePlugin();
    EXPECT_EQ(plugin.GetUserIds(), std::nullopt);
    EXPECT_EQ(plugin.GetReferrerInstallTime(), 0);
    // Consent ends within these frames. Until then the plugin answers no ids at all, not an empty
    // text.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(plugin.GetUserIds().has_value());
    EXPECT_NE(plugin.GetUserIds()->find("korvenit_id"), std::string::npos);
    EXPECT_EQ(plugin.GetReferrer(), "");
    EXPECT_TRUE(native.IsStarted());
}

}  // namespace
}  // namespace bw
