#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "platform/FacebookSdk.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/analytics/AdjustSdk.h"
#include "platform/analytics/AmplitudeClient.h"
#include "platform/analytics/FirebaseApp.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/SdkFixture.h"
#include "sdk/SdkTypes.h"
#include "sdk/consent/UserPrivacy.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TempFolder.h"

namespace bw::test {

// A content folder of the test's own, whose SDK id settings hold the analytics tokens, with `changes`
// over the usual ones. The run reads them once, when the SDK first asks for a token.
struct AnalyticsContent {
    explicit AnalyticsContent(const nlohmann::json& changes) {
        SdkTypes::Register(engine::TypeRegistry::Shared());
        WriteTokens(changes);
    }

    void WriteTokens(const nlohmann::json& changes) {
        nlohmann::json params = {
            {"amplitude", "test-amplitude-key"},
            {"amplitude_platform", ""},
            {"amplitude_countries", ""},
            {"facebook_app_id", "test-facebook-app"},
            {"adjust_app_token", "test-adjust-token"},
            {"adjust_events", R"({"app_launch":"tl","retention_1":"tr","play_5min":"tp",)"
                              R"("purchase":"tu","rew_3":"t3","levelup":"tv"})"},
            {"currency_access_key", "0123456789abcdef0123456789abcdef"}};
        params.update(changes);
        const nlohmann::json settings = {{"platforms", nlohmann::json::array()}, {"params", params}};
        std::filesystem::create_directories(content.Path() / "Resources");
        std::ofstream(content.Path() / "Resources" / "KorvenitIDSettings.json") << nlohmann::json{
            {"$type", "Korvenit.KorvenitIDSettings"}, {"JsonString", settings.dump()}}.dump();
    }

    TempFolder content;
    TempFolder data;
};

// One run with the SDK object (its router a recording one, so that the test starts the services itself),
// real preferences, the remote configuration flags and the platform's analytics services, whose calls
// the sink keeps.
class AnalyticsFixture : protected AnalyticsContent, public SdkFixture {
protected:
    explicit AnalyticsFixture(const nlohmann::json& tokens = nlohmann::json::object())
        : AnalyticsContent(tokens), SdkFixture(content.Path().string()) {
        provided.push_back(world.Services().Provide(preferences));
        provided.push_back(world.Services().Provide(flags));
        provided.push_back(world.Services().Provide(amplitude));
        provided.push_back(world.Services().Provide(firebase));
        provided.push_back(world.Services().Provide(adjust));
        provided.push_back(world.Services().Provide(facebook));
        MakePlugin(&router);
        bool settled = false;
        auto subscription =
            KorvenitLocator::UserPrivacyData().OnPrivacyDialogClose().Subscribe([&] { settled = true; });
        for (int i = 0; i < 10 && !settled; ++i) Frame();
    }

    RecordingAnalyticsSink sink;
    engine::Preferences preferences{engine::Preferences::FileIn(data.Path())};
    platform::FirebaseAnalytics flags;
    platform::AmplitudeClient amplitude{sink};
    platform::FirebaseApp firebase{sink};
    platform::AdjustSdk adjust{sink};
    platform::FacebookSdk facebook{&sink};
    std::vector<engine::Subscription> provided;
    RecordingRouter* router = nullptr;
};

}  // namespace bw::test
