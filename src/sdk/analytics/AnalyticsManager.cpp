/*
 * Starts the analytics services of the settings queue and forwards the game's calls to them.
 * SetValues fills a list of wrappers owned by the factory, and ForTarget and ForImpressionLevel
 * walk that list to choose who gets a call. Targeted calls pick by service type, while revenue and
 * purchases go to the wrappers of the impression-level kind. Pausing or losing focus passes
 * OnPause to the whole list. SetOptOut works on the settings queue instead of the list, so it also
 * reaches services that have not started.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "platform/FacebookSdk.h"
#include "platform/FirebaseAnalytics.h"
#include "sdk/CurrencyConverter.h"
#include "sdk/SettingsSDK.h"
#include "sdk/analytics/AnalyticsFactory.h"
#include "sdk/analytics/AnalyticsNames.h"

namespace bw {
namespace {

constexpr const char* Context = "AnalyticsManager";

// The source lives in a function-local static, made on first use, so it can be set before a
// manager exists and is shared by all of them.
AnalyticsManager::ApiLevelSource& ApiLevel() {
    static AnalyticsManager::ApiLevelSource source;
    return source;
}

// The services that start even without consent to personalisation; the others are then left off.
bool StartsUnpersonalised(AnalyticsNetwork network) {
    return network == AnalyticsNetwork::Korvenit || network == AnalyticsNetwork::Morvalith ||
           network == AnalyticsNetwork::Adjust;
}

}  // namespace

void AnalyticsManager::SetApiLevelSource(ApiLevelSource source) {
    ApiLevel() = std::move(source);
}

// The fallback of 21 is not below the Amplitude minimum of 21, so an unreadable level does not
// keep that service from starting, whereas a reported 20 does.
int AnalyticsManager::GetAndroidSdkVersion() {
    if (!ApiLevel()) return DefaultApiLevel;
    try {
        return ApiLevel()();
    } catch (const std::exception&) {
        return DefaultApiLevel;
    }
}

// Both handlers capture this, so the two subscriptions are kept as members and reset in OnDestroy.
// When the application raises both events, the wrappers get OnPause twice.
void AnalyticsManager::Awake() {
    auto& application = GetWorld().Loop().Application();
    pause = application.OnPause.Connect([this](bool paused) {
        if (paused) PauseAll();
    });
    focus = application.OnFocusChanged.Connect([this](bool focused) {
        if (!focused) PauseAll();
    });
}

void AnalyticsManager::OnDestroy() {
    pause.Reset();
    focus.Reset();
}

void AnalyticsManager::PauseAll() {
    // The engine raised this: a wrapper's failure ends the round here and is logged, as no caller of the
    // game is there to take it.
    try {
        // The wrappers after one that throws get no OnPause in this round.
        for (AbstractAnalytics* wrapper : analyticsNetworksWrappers) wrapper->OnPause();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, Context);
    }
}

// Goes through the queue in order: the API level check first, then consent, then Init, then the
// list. A repeated call runs Init again on the same cached wrapper but does not list it twice.
void AnalyticsManager::SetValues(bool allowPersonalized) {
    // Purchases are reported in US dollars: the rates are asked for as the services start.
    CurrencyConverter::Init();
    const int apiLevel = GetAndroidSdkVersion();
    engine::Log::Info("Android SDK is " + std::to_string(apiLevel), Context);
    for (AnalyticsNetwork network : SettingsSDK::GetAnalyticsNetworksQueue()) {
        if (network == AnalyticsNetwork::Amplitude && apiLevel < AmplitudeMinApiLevel) continue;
        // Without consent to personalisation, a queue of Adjust, Firebase and Facebook starts
        // Adjust alone and reports the other two as left off.
        if (!allowPersonalized && !StartsUnpersonalised(network)) {
            ReportLeftOff(network);
            continue;
        }
        AbstractAnalytics& wrapper = AnalyticsFactory::GetWrapperFor(network);
        engine::Log::Info(std::string("Init analytic: ") + NameOf(network), Context);
        // A wrapper is listed only after its Init returns. If Init throws, SetValues ends there,
        // so a new wrapper stays off the list and the rest of the queue is not started.
        wrapper.Init(allowPersonalized, true);
        // The search also covers services that share the do-nothing wrapper: two of them give the
        // same address, which is listed once.
        if (std::find(analyticsNetworksWrappers.begin(), analyticsNetworksWrappers.end(), &wrapper) ==
            analyticsNetworksWrappers.end())
            analyticsNetworksWrappers.push_back(&wrapper);
    }
}

// What a service left off would have started is not started in this run: those who wait for it (the
// SDK's start-up for the social SDK, the remote balance for the first remote-configuration fetch) stop
// waiting at once instead of running out their time-outs.
void AnalyticsManager::ReportLeftOff(AnalyticsNetwork network) {
    auto& services = GetWorld().Services();
    if (network == AnalyticsNetwork::Facebook) {
        // Find can give null when the world has no such service; there is then nothing to report
        // to.
        if (auto* social = services.Find<platform::FacebookSdk>()) social->ReportLeftOff();
    } else if (network == AnalyticsNetwork::Firebase) {
        if (auto* flags = services.Find<platform::FirebaseAnalytics>()) flags->ReportRemoteConfigLeftOff();
    }
}

// A target that has not started matches no wrapper, so the call is dropped silently. The call must
// not lead back into SetValues, which may grow the vector while it is being walked.
template <class Call>
void AnalyticsManager::ForTarget(AnalyticsNetwork target, Call&& call) {
    for (AbstractAnalytics* wrapper : analyticsNetworksWrappers) {
        if (wrapper->GetType() == target) call(*wrapper);
    }
}

template <class Call>
void AnalyticsManager::ForImpressionLevel(Call&& call) {
    for (AbstractAnalytics* wrapper : analyticsNetworksWrappers) {
        // The cast tests the kind of each wrapper, so a new impression-level wrapper is served
        // without a change here.
        if (auto* impressionLevel = dynamic_cast<AbstractAnalyticsWithImpressionLevel*>(wrapper))
            call(*impressionLevel);
    }
}

void AnalyticsManager::SetUserProperties(const JsonObject& properties, AnalyticsNetwork target) {
    ForTarget(target, [&](AbstractAnalytics& w) { w.SetUserProperties(properties); });
}

void AnalyticsManager::SetUserProperty(const std::string& title, const JsonValue& value,
                                       AnalyticsNetwork target) {
    ForTarget(target, [&](AbstractAnalytics& w) { w.SetUserProperty(title, value); });
}

// ForTarget serves here only as the test that the service has started. The wrapper is then taken
// from the factory as the impression-level kind, and one of another kind gets no ID.
void AnalyticsManager::SetCustomerUserID(const std::string& id, AnalyticsNetwork target) {
    ForTarget(target, [&](AbstractAnalytics&) {
        if (auto* impressionLevel = AnalyticsFactory::GetWrapperForImpressionLevel(target))
            impressionLevel->SetCustomerUserID(id);
    });
}

void AnalyticsManager::IncreaseSessionId() {
    for (AbstractAnalytics* wrapper : analyticsNetworksWrappers) wrapper->IncreaseSessionId();
}

void AnalyticsManager::SendEvent(const std::string& name, const JsonObject& properties,
                                 AnalyticsNetwork target) {
    ForTarget(target, [&](AbstractAnalytics& w) { w.SendEvent(name, properties); });
}

// Targets are served in list order. A target named twice gets the event twice, and an exception
// keeps the event from the targets after it.
void AnalyticsManager::SendEvent(const std::string& name, const JsonObject& properties,
                                 const std::vector<AnalyticsNetwork>& targets) {
    for (AnalyticsNetwork target : targets) SendEvent(name, properties, target);
}

void AnalyticsManager::SendEvent(const std::string& name, AnalyticsNetwork target) {
    ForTarget(target, [&](AbstractAnalytics& w) { w.SendEvent(name); });
}

void AnalyticsManager::SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets) {
    for (AnalyticsNetwork target : targets) SendEvent(name, target);
}

// With properties, the forced form does just what SendEvent does; only the forms without
// properties add a log line.
void AnalyticsManager::SendEventForced(const std::string& name, const JsonObject& properties,
                                       AnalyticsNetwork target) {
    SendEvent(name, properties, target);
}

void AnalyticsManager::SendEventForced(const std::string& name, const JsonObject& properties,
                                       const std::vector<AnalyticsNetwork>& targets) {
    SendEvent(name, properties, targets);
}

void AnalyticsManager::SendEventForced(const std::string& name, AnalyticsNetwork target) {
    ForTarget(target, [&](AbstractAnalytics& w) {
        // The line is written inside ForTarget, so it appears only when a started wrapper is about
        // to get the event.
        engine::Log::Info("Send " + name + " to " + NameOf(target), Context);
        w.SendEvent(name);
    });
}

void AnalyticsManager::SendEventForced(const std::string& name,
                                       const std::vector<AnalyticsNetwork>& targets) {
    for (AnalyticsNetwork target : targets) SendEventForced(name, target);
}

// Not guarded, unlike the overload below: an exception from one wrapper keeps the product from the
// wrappers after it.
void AnalyticsManager::ImpressionLevelTrackPurchase(const platform::Product& product) {
    ForImpressionLevel([&](AbstractAnalyticsWithImpressionLevel& w) { w.TrackPurchase(product); });
}

void AnalyticsManager::ImpressionLevelTrackPurchase(const std::string& productId,
                                                    const std::string& currencyCode, double unitPrice,
                                                    const std::string& receipt,
                                                    const std::string& signature) {
    ForImpressionLevel([&](AbstractAnalyticsWithImpressionLevel& w) {
        // The try block sits inside the loop's callback, so the walk goes on after a failure.
        // Exceptions not derived from std::exception still get out.
        try {
            w.TrackPurchase(productId, currencyCode, unitPrice, receipt, signature);
        } catch (const std::exception&) {
            // One service's failure must not cost the others the purchase.
        }
    });
}

void AnalyticsManager::ImpressionLevelTrackRevenue(const std::string& item, double revenue,
                                                   const std::string& currency, const std::string& title,
                                                   const std::string& category) {
    ForImpressionLevel([&](AbstractAnalyticsWithImpressionLevel& w) {
        try {
            w.TrackRevenue(item, revenue, currency, title, category);
        } catch (const std::exception&) {
            // One service's failure must not cost the others the revenue.
        }
    });
}

// The value is passed on unchanged, so true means that collection is allowed. A wrapper first made
// here is cached but not listed; it gets no events until SetValues finds the same object and
// starts it.
void AnalyticsManager::SetOptOut(bool allowCollectData) {
    for (AnalyticsNetwork network : SettingsSDK::GetAnalyticsNetworksQueue())
        AnalyticsFactory::GetWrapperFor(network).SetCollectDataAvailable(allowCollectData);
}

}  // namespace bw
