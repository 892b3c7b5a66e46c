/*
 * Gathers game activity for analytics: events and user properties go out through the SDK facade,
 * while tracked numbers are kept in the slot. Writing a tracked number changes the slot, and a
 * subscription made in the constructor sends the new value on, so the methods that write numbers
 * do not call the SDK themselves. Money and ad events feed the same paths, and ads and purchases
 * also fill in the impression data. After construction, StartAsync reports the session once per
 * process and then counts lifetime until it is cancelled.
 */
#include "monetisation/analytics/AnalyticsController.h"

#include <cctype>
#include <exception>
#include <memory>

#include "core/time/TimeController.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeController.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Await.h"
#include "engine/text/CompositeFormat.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/analytics/AmplitudeAnalytics.h"
#include "sdk/analytics/MorvalithAnalitycs.h"

namespace bw {
namespace {

const std::vector<AnalyticsNetwork> AmplitudeThenMorvalith = {AnalyticsNetwork::Amplitude,
                                                              AnalyticsNetwork::Morvalith};

// A repeated key keeps its last value.
JsonObject Dictionary(const AnalyticsArgs& arguments) {
    JsonObject dictionary;
    for (const auto& [key, value] : arguments) dictionary.Set(key, value);
    return dictionary;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Static, so it outlives the controller: a second controller in the same process neither raises
// the session count nor sends the start event again.
bool AnalyticsController::firstRunned = false;

AnalyticsController::AnalyticsController(AnalyticsInfo& info, AnalyticsSlot& slot, TimeController& time,
                                         TradeController& trade, AdsController& ads, IKorvenit& sdk,
                                         bool developmentBuild)
    : Controller<AnalyticsInfo, AnalyticsSlot>(info, slot),
      time(time),
      trade(trade),
      sdk(sdk),
      developmentBuild(developmentBuild) {
    // When the facade is an engine component, its lifetime guards later sends, because the plain
    // reference cannot tell that the component has been destroyed.
    if (const auto* component = dynamic_cast<const engine::Component*>(&sdk)) sdkLife = component->Life();
    subscriptions.push_back(Slot().sessionsCount.OnChanged().Subscribe([this](const int32_t& count) {
        SetUntracked(Info().propAppSessionsCount, static_cast<int>(count));
    }));
    subscriptions.push_back(Slot().numbers.OnItemChanged().Subscribe(
        [this](const std::string& name, const auto& value) { SetUntracked(name, value->Value()); }));
    // A default time means that no first session has been recorded. The time is taken only from a
    // synchronized clock, so without one the write waits for the synchronization.
    if (Slot().firstSessionTime.Value() == engine::DateTime()) {
        if (time.IsSynchronized()) {
            Slot().firstSessionTime.SetValue(time.Now());
        } else {
            firstSync = time.OnSynchronized().Subscribe([this](const engine::DateTime& now) {
                Slot().firstSessionTime.SetValue(now);
                // One notice is enough; a later synchronization must not replace the recorded
                // time.
                firstSync.Reset();
            });
        }
    }
    // These calls write numbers, so they come after the slot subscriptions above; made earlier,
    // their first values would not be sent on.
    ListenMoney();
    ListenAds(ads);
    ApplyNumberProperties();
}

// The earn receipt listener is tied to this life, but the purchase listener is removed by key.
// Once Init has run, the purchaser therefore has to outlive this controller.
AnalyticsController::~AnalyticsController() {
    life.End();
    if (purchaser) purchaser->PurchaseWill().Forget(ListenerKey::Of<&AnalyticsController::Init>(this));
}

// Connects the purchaser after construction. The key is made from this object and this method, and
// the destructor builds the same key to remove the listener.
void AnalyticsController::Init(Purchaser& purchaserToListen) {
    purchaser = &purchaserToListen;
    purchaser->PurchaseWill().Listen(ListenerKey::Of<&AnalyticsController::Init>(this),
                                     [this](const std::string&) {
                                         SetImpressionEventDataParam({{"revenueType", JsonValue("iap")}});
                                     });
}

void AnalyticsController::ListenMoney() {
    // Balances that already exist are passed as added, so they set the starting point for later
    // comparisons and are not taken for spending.
    for (const auto& [currency, balance] : trade.Slot().Money) OnBalance(currency, balance->Value(), true);
    subscriptions.push_back(
        trade.Slot().Money.OnItemAdded().Subscribe([this](const std::string& currency, const auto& balance) {
            OnBalance(currency, balance->Value(), true);
        }));
    subscriptions.push_back(trade.Slot().Money.OnItemChanged().Subscribe(
        [this](const std::string& currency, const auto& balance) {
            OnBalance(currency, balance->Value(), false);
        }));
    trade.ListenEarnReceiptCreated(
        MoneyHard::CurrencyName,
        Listener<const TradeReceipt&>(ListenerKey{}, life.Ref(), [this](const TradeReceipt& receipt) {
            LogEventFirebase("Crystals_Get", {{"Placement", JsonValue(receipt.Source())},
                                              {"Type", JsonValue(receipt.Type())},
                                              {"Crystals", JsonValue(receipt.Amount())},
                                              {"CrystalsBalance", JsonValue(receipt.Balance())}});
        }));
}

// With both switches on and the prefix "money", a "Gold" balance falling from 50 to 30 sets
// "money_gold" to 30, leaves "money_gold_max" at 50 and adds 20 to "money_gold_spend". A later
// rise to 80 lifts the maximum to 80 and adds no spending.
void AnalyticsController::OnBalance(const std::string& currency, double balance, bool added) {
    const std::string name = Info().propMoneyPrefix + "_" + Lower(currency);
    SetUntracked(name, balance);
    if (Info().logPropMoneyMax) Max(name + "_max", balance);
    auto last = balances.find(currency);
    if (Info().logPropMoneySpend && !added && last != balances.end() && balance < last->second) {
        Add(name + "_spend", last->second - balance);
    }
    // Stored last, because the spending check above needs the previous balance.
    balances[currency] = balance;
}

// Impression data is set when an ad is about to show, so that it names the placement of that ad.
// Interstitials are counted at that moment, rewarded videos only when they end in success.
void AnalyticsController::ListenAds(AdsController& ads) {
    subscriptions.push_back(ads.OnInterstitialWillShow().Subscribe([this](const std::string& placement) {
        SetImpressionEventData(
            {{"interstitial_ad_type", JsonValue(placement)}, {"revenueType", JsonValue("ads")}});
        Inc(*this, Info().propAdsInterstitialCount);
    }));
    subscriptions.push_back(ads.OnRewardedVideoWillShow().Subscribe([this](const std::string& placement) {
        SetImpressionEventData({{"reward_ad_type", JsonValue(placement)}, {"revenueType", JsonValue("ads")}});
    }));
    subscriptions.push_back(ads.OnRewardedVideoShowed().Subscribe([this](const std::string&, bool success) {
        if (success) Inc(*this, Info().propAdsRewardedCount);
    }));
}

// Session properties go back to their default with each new controller, while unlimited ones keep
// a stored value. Tracked properties are written through the slot and untracked session ones go
// straight to the networks. Other combinations are logged and skipped, and the loop goes on.
void AnalyticsController::ApplyNumberProperties() {
    for (const auto& property : Info().numberProperties) {
        const bool session = property.Lifetime() == PropertyLifetime::Session;
        const bool unlimited = property.Lifetime() == PropertyLifetime::Unlimited;
        if (session && property.IsTracked()) {
            Set(property.Name(), property.DefaultValue());
        } else if (session) {
            SetUntracked(property.Name(), property.DefaultValue());
        } else if (unlimited && property.IsTracked()) {
            SetDefault(property.Name(), property.DefaultValue());
        } else if (unlimited) {
            Error(engine::CompositeFormat::FormatInvariant("Property '{0}' default value is not implemented",
                                                           property.Name()));
        } else {
            Error(engine::CompositeFormat::FormatInvariant("Property '{0}' lifetime '{1}' is not implemented",
                                                           property.Name(),
                                                           static_cast<int>(property.Lifetime())));
        }
    }
}

engine::Task<> AnalyticsController::StartAsync(engine::CancellationToken cancellation) {
    // The scope's build ends first: the notification controller, made then, tells which notification
    // opened the app.
    co_await engine::NextFrame(cancellation);
    if (!firstRunned) {
        firstRunned = true;
        const int32_t session = Slot().sessionsCount.Value() + 1;
        // The count is stored before the event is sent, and both carry the same number: a stored 4
        // makes this session 5.
        Slot().sessionsCount.SetValue(session);
        LogEventForced(Info().eventAppStart, {{"session", JsonValue(static_cast<int64_t>(session))},
                                              {"dev", JsonValue(developmentBuild)},
                                              {"push_notification", JsonValue(pushNotificationState)}});
        Log(engine::CompositeFormat::FormatInvariant("Session #{0} is started", session));
    }
    // Runs for every controller, including one that did not report a session. The loop has no exit
    // of its own, so code placed after this call would not be reached in normal flow.
    co_await CountLifetime(std::move(cancellation));
}

engine::Task<> AnalyticsController::CountLifetime(engine::CancellationToken cancellation) {
    int32_t unitRatio = Info().propAppLifeTimeUnitRatio;
    // Zero cannot be divided by, and a negative ratio would make the lifetime shrink.
    if (unitRatio <= 0) {
        Error(engine::CompositeFormat::FormatInvariant(
            "The lifetime unit ratio {0} is not positive: 1 is used", unitRatio));
        unitRatio = 1;
    }
    // With a ratio of 60 each second adds 1/60, so the property counts minutes. The floating-point
    // 1.0 matters, as whole-number division would give 0.
    const double ratio = 1.0 / unitRatio;
    const std::string name = Info().propAppLifeTime;
    while (true) {
        co_await engine::Delay(1, engine::TimeKind::Scaled, cancellation);
        Add(name, ratio);
    }
}

// One dictionary serves all the networks. An exception is logged and does not reach the game code,
// but it ends the loop, so networks later in the list do not get this event.
void AnalyticsController::Send(const std::string& eventName, const AnalyticsArgs& arguments, bool forced,
                               const std::vector<AnalyticsNetwork>& networks) {
    if (!sdkLife.IsAlive()) return;
    try {
        const JsonObject dictionary = Dictionary(arguments);
        for (AnalyticsNetwork network : networks) {
            if (forced) {
                sdk.SendEventForced(eventName, dictionary, network);
            } else {
                sdk.SendEvent(eventName, dictionary, network);
            }
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
    }
}

void AnalyticsController::LogEvent(const std::string& eventName, const AnalyticsArgs& arguments) {
    Send(eventName, arguments, false, AmplitudeThenMorvalith);
}

void AnalyticsController::LogEventFirebase(const std::string& eventName, const AnalyticsArgs& arguments) {
    Send(eventName, arguments, false, {AnalyticsNetwork::Firebase});
}

void AnalyticsController::LogEventForced(const std::string& eventName, const AnalyticsArgs& arguments) {
    Send(eventName, arguments, true, AmplitudeThenMorvalith);
}

// Sends the value without storing it, so Get does not see it. As in Send, a failure at the first
// network skips the second.
void AnalyticsController::SetUntrackedValue(const std::string& propertyName, const JsonValue& value) {
    if (!sdkLife.IsAlive()) return;
    try {
        for (AnalyticsNetwork network : AmplitudeThenMorvalith)
            sdk.SetUserProperty(propertyName, value, network);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
    }
}

void AnalyticsController::SetUntracked(const std::string& propertyName, int value) {
    SetUntrackedValue(propertyName, JsonValue(static_cast<int64_t>(value)));
}

void AnalyticsController::SetUntracked(const std::string& propertyName, double value) {
    SetUntrackedValue(propertyName, JsonValue(value));
}

void AnalyticsController::SetUntracked(const std::string& propertyName, const std::string& value) {
    SetUntrackedValue(propertyName, JsonValue(value));
}

// An unknown property reads as 0; callers that must tell it from a stored 0 check ContainsKey
// first, as Max and Min do.
double AnalyticsController::Get(const std::string& propertyName) {
    const auto value = Slot().numbers.Get(propertyName);
    return value ? value->Value() : 0;
}

void AnalyticsController::SetDefault(const std::string& propertyName, double value) {
    if (!Slot().numbers.ContainsKey(propertyName)) Set(propertyName, value);
}

void AnalyticsController::Set(const std::string& propertyName, double value) {
    // The true argument asks for an entry even when the name is new, which is why the result is
    // used without a null check.
    Slot().numbers.Get(propertyName, true)->SetValue(value);
}

double AnalyticsController::Add(const std::string& propertyName, double delta) {
    const auto value = Slot().numbers.Get(propertyName, true);
    value->SetValue(value->Value() + delta);
    return value->Value();
}

// The first value is stored whatever it is, even a negative one that a comparison with Get's 0
// would refuse. With 50 stored, another 50 returns false, and 51 is written and returns true.
bool AnalyticsController::Max(const std::string& propertyName, double value) {
    if (Slot().numbers.ContainsKey(propertyName) && value <= Get(propertyName)) return false;
    Set(propertyName, value);
    return true;
}

bool AnalyticsController::Min(const std::string& propertyName, double value) {
    // Without the ContainsKey check, Get's 0 for a missing property would block a positive first
    // value. A first 12 is stored, then 15 is refused and 9 replaces it.
    if (Slot().numbers.ContainsKey(propertyName) && value >= Get(propertyName)) return false;
    Set(propertyName, value);
    return true;
}

// The lifetime of the facade is not checked here, because these static calls do not go through it.
void AnalyticsController::SetImpressionEventData(const AnalyticsArgs& arguments) {
    try {
        auto data = std::make_shared<JsonObject>(Dictionary(arguments));
        AmplitudeAnalytics::SetImpressionEventData(data);
        MorvalithAnalitycs::SetImpressionEventData(data);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
    }
}

void AnalyticsController::SetImpressionEventDataParam(const AnalyticsArgs& arguments) {
    try {
        // An exception ends the loop at its key: parameters set before it stay set, and the later
        // ones are skipped.
        for (const auto& [key, value] : arguments) {
            AmplitudeAnalytics::SetImpressionEventDataParam(key, value);
            MorvalithAnalitycs::SetImpressionEventDataParam(key, value);
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
    }
}

}  // namespace bw
