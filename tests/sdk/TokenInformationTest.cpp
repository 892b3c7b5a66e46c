/*
 * Checks how SDK tokens are found, at three depths: a settings text parsed directly, a run started
 * over content with made-up tokens, and the settings asset loaded from the game's own content. The
 * first tests hand JSON to the lookup and ask by name, while the checker test asks by type and
 * expects the answer that the name gives. The tests that load an asset register the SDK types
 * first, because the database is opened with that registry.
 */
#include "TestPaths.h"
#include "sdk/TokenInformation.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/KorvenitIDChecker.h"
#include "sdk/KorvenitIDSettings.h"
#include "sdk/SdkTypes.h"
#include "sdk/analytics/AnalyticsFixture.h"

namespace bw {
namespace {

// The second and third entries share bundle and platform, so a lookup that merged them would
// answer "second-entry" for yandex_rewarded. In the raw string the \n stays two characters, and
// the JSON parser turns it into the line break that must be trimmed.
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
    // The capture has to exist before the tokens are built, because the constructor is what logs
    // the error.
    engine::ScopedCapture log;
    const TokenInformation tokens("");
    EXPECT_EQ(tokens.Find("admob_banner"), "");
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error,
                      "Local Token values could not be deserialized. Ad values can't be initialized"));
}

// Every type reads the token of its own name: each token of the run's settings holds a value of its own.
struct TokenTypeCase {
    TokenType type;
    const char* token;
};
// One table drives both the settings and the checks, so a row added here gets its token and its
// test together.
constexpr TokenTypeCase TokenTypes[] = {
    {TokenType::Admob_Interstitial, "admob_interstitial"},
    {TokenType::Admob_Interstitial_Main, "admob_interstitial_main"},
    {TokenType::Admob_Rewarded, "admob_rewarded"},
    {TokenType::Admob_Rewarded_Main, "admob_rewarded_main"},
    {TokenType::Admob_Banner, "admob_banner"},
    {TokenType::Admob_Banner_Main, "admob_banner_main"},
    {TokenType::Yandex_Interstitial, "yandex_interstitial"},
    {TokenType::Yandex_Rewarded, "yandex_rewarded"},
    {TokenType::Apple_Link_Path, "apple_link_path"},
    {TokenType::Amplitude, "amplitude"},
    {TokenType::Amplitude_Platform, "amplitude_platform"},
    {TokenType::Amplitude_Countries, "amplitude_countries"},
    {TokenType::Facebook_App_Id, "facebook_app_id"},
    {TokenType::Adjust_App_Token, "adjust_app_token"},
    {TokenType::Adjust_Events, "adjust_events"},
};

nlohmann::json TokensOfTheirOwn() {
    nlohmann::json tokens = nlohmann::json::object();
    // The value contains the token's own name, so a type mapped to the wrong token reads a
    // different text. The outer spaces must be gone on reading: " value of amplitude " comes back
    // as "value of amplitude".
    for (const auto& c : TokenTypes) tokens[c.token] = std::string(" value of ") + c.token + " ";
    return tokens;
}

// Bases are built in the order written here, so the content exists before its path is passed to
// SdkFixture. Swapping the two would read the path too early.
class KorvenitIDCheckerTest : protected test::AnalyticsContent, public test::SdkFixture {
protected:
    KorvenitIDCheckerTest() : AnalyticsContent(TokensOfTheirOwn()), SdkFixture(content.Path().string()) {}
};

TEST_F(KorvenitIDCheckerTest, EveryTypeReadsTheTokenOfItsLowerCasedName) {
    for (const auto& c : TokenTypes) {
        EXPECT_EQ(KorvenitIDChecker::GetTokenByType(c.type), std::string("value of ") + c.token) << c.token;
        EXPECT_EQ(KorvenitIDChecker::GetTokenByType(c.type), TokenInformation::GetTokenByName(c.token));
    }
}

TEST(KorvenitIDSettings, TheShippedSettingsHoldTheTokensTheGameReads) {
    engine::TypeRegistry types;
    SdkTypes::Register(types);
    engine::AssetDatabase assets(BW_CONTENT_DIR, types);
    const TokenInformation tokens(KorvenitIDSettings::Load(assets)->JsonString);
    // Only presence is checked, so a token's value may change without touching this test.
    for (const char* name :
         {"admob_interstitial", "admob_rewarded", "admob_banner", "yandex_interstitial", "yandex_rewarded",
          "amplitude", "facebook_app_id", "adjust_app_token", "korvenit_config"})
        EXPECT_NE(tokens.Find(name), "") << name;
}

TEST(KorvenitIDSettings, AMissingAssetGivesEmptySettings) {
    engine::TypeRegistry types;
    SdkTypes::Register(types);
    engine::AssetDatabase assets(std::string(BW_TEST_FIXTURES_DIR) + "/content", types);
    // Load has to give an object even without the asset, since the result is dereferenced at once.
    EXPECT_EQ(KorvenitIDSettings::Load(assets)->JsonString, "");
}

}  // namespace
}  // namespace bw
