/*
 * Starts the Facebook SDK and forwards app events to it. Both SendEvent overloads meet in
 * LogAppEvent, which looks the service up again on each call and does not consult isInited. A
 * missing service or a throwing call ends as a log line there, so sending an event does not throw
 * a standard exception at the game.
 */
#include "sdk/analytics/FacebookAnalytics.h"

#include <exception>
#include <stdexcept>

#include "engine/log/Log.h"
#include "platform/FacebookSdk.h"
#include "sdk/KorvenitIDChecker.h"
#include "sdk/analytics/AnalyticsSupport.h"
#include "sdk/analytics/BoxedJson.h"

namespace bw {
namespace {

constexpr const char* Context = "FacebookAnalytics";

}  // namespace

void FacebookAnalytics::Init(bool, bool) {
    auto* sdk = analytics::Service<platform::FacebookSdk>();
    if (sdk && sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    const std::string appId = KorvenitIDChecker::GetTokenByType(TokenType::Facebook_App_Id);
    if (appId.empty()) {
        engine::Log::Error("Wrong Facebook app id!", Context);
        return;
    }
    // Records that a start was tried with a non-empty app id, not that the SDK came up: it is set
    // before the null check and before the callback reports.
    isInited = true;
    if (!sdk) {
        engine::Log::Error("Failed to Initialize the Facebook SDK", Context);
        return;
    }
    sdk->Init(appId, "en_US", [sdk] {
        if (sdk->IsInitialized()) {
            engine::Log::Info("Facebook SDK Initialized", Context);
            sdk->ActivateApp();
            sdk->SetAutoLogAppEventsEnabled(true);
            sdk->SetAdvertiserIDCollectionEnabled(true);
            sdk->SetAdvertiserTrackingEnabled(true);
        } else {
            engine::Log::Info("Failed to Initialize the Facebook SDK", Context);
        }
    });
}

void FacebookAnalytics::LogAppEvent(const std::string& name, const JsonObject* properties) {
    try {
        auto* sdk = analytics::Service<platform::FacebookSdk>();
        // Thrown to share the catch below, so a missing service and a failing call end the same
        // way.
        if (!sdk) throw std::runtime_error("no social SDK");
        // An event without properties passes null and is sent with an empty JSON object.
        sdk->LogAppEvent(name, 0,
                         properties ? analytics::ToJson(*properties) : nlohmann::ordered_json::object());
    } catch (const std::exception&) {
        engine::Log::Info("FB is not initialized!", Context);
    }
}

void FacebookAnalytics::SendEvent(const std::string& name) {
    LogAppEvent(name, nullptr);
}

void FacebookAnalytics::SendEvent(const std::string& name, const JsonObject& properties) {
    LogAppEvent(name, &properties);
}

}  // namespace bw
