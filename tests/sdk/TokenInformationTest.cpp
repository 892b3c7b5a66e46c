#include "TestPaths.h"
#include "sdk/TokenInformation.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/KorvenitIDSettings.h"
#include "sdk/SdkTypes.h"

namespace bw {
namespace {

constexpr const char* Settings = R"({
  "platforms": [
    {"bundle": "com.other", "platform": "appstore", "params": {"admob_banner": "apple-banner"}},
    {"bundle": "com.brightward", "platform": "google_play",
     "params": {"admob_banner": "  play-banner \n", "amplitude": "play-key", "count": 3}},
    {"bundle": "com.brightward", "platform": "google_play", "params": {"yandex_rewarded": "second-entry"}}
  ],
  "params": {"amplitude": "shared-key", "apple_link_path": "links/apple", "yandex_rewarded": "shared-rewarded"}
})";

TEST(TokenInformation, LooksUpTheFirstPlayEntryThenTheSharedParams) {
    const TokenInformation tokens(Settings);
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"admob_banner", "play-banner"},  // trimmed, and from the play entry whatever platform runs
        {"ADMOB_Banner", "play-banner"},  // names are lower-cased
        {"amplitude", "play-key"},        // the entry wins over the shared params
        {"apple_link_path", "links/apple"},
        {"yandex_rewarded", "shared-rewarded"},  // only the first play entry counts
        {"count", "3"},
        {"missing", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(tokens.Find(c.name), c.expected) << c.name;
}

TEST(TokenInformation, EmptySettingsGiveNoTokensAndAnError) {
    engine::ScopedCapture log;
    const TokenInformation tokens("");
    EXPECT_EQ(tokens.Find("admob_banner"), "");
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error,
                      "Local Token values could not be deserialized. Ad values can't be initialized"));
}

TEST(KorvenitIDSettings, TheShippedSettingsHoldTheTokensTheGameReads) {
    engine::TypeRegistry types;
    SdkTypes::Register(types);
    engine::AssetDatabase assets(BW_CONTENT_DIR, types);
    const TokenInformation tokens(KorvenitIDSettings::Load(assets)->JsonString);
    for (const char* name :
         {"admob_interstitial", "admob_rewarded", "admob_banner", "yandex_interstitial", "yandex_rewarded",
          "amplitude", "facebook_app_id", "adjust_app_token", "korvenit_config"})
        EXPECT_NE(tokens.Find(name), "") << name;
}

TEST(KorvenitIDSettings, AMissingAssetGivesEmptySettings) {
    engine::TypeRegistry types;
    SdkTypes::Register(types);
    engine::AssetDatabase assets(std::string(BW_TEST_FIXTURES_DIR) + "/content", types);
    EXPECT_EQ(KorvenitIDSettings::Load(assets)->JsonString, "");
}

}  // namespace
}  // namespace bw
