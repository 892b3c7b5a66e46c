/*
 * Turns events of the game's controllers into analytics: the constructor subscribes to locations,
 * tutorial, ads and profiles, and ListenMetaGames adds the mini-games later, once the object
 * exists. Handlers either log an event, through LogEvent or the Firebase variant, or refresh a
 * user property with SetUntracked or Add. Current values are mostly read again from the
 * controllers when an event arrives, so little state is kept here beyond the per-location
 * listeners and the subscriptions. Those handlers capture this and controller references, so the
 * controllers must stay alive while the subscriptions do.
 */
#include "monetisation/analytics/GameAnalyticsController.h"

#include <utility>

#include "data/params/ParamIds.h"
#include "foundation/ReactivePreferenceInt.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/profiles/ProfileAvailability.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/tutorial/TutorialController.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/analytics/OwnedLocationAnalytics.h"

namespace bw {

GameAnalyticsController::GameAnalyticsController(GameAnalyticsInfo& info, AnalyticsSlot& slot,
                                                 TimeController& time, TradeController& trade,
                                                 AdsController& ads, LocationsController& locations,
                                                 TutorialController& tutorial,
                                                 ProfilesAvailabilityController* profiles,
                                                 engine::Preferences& preferences, IKorvenit& sdk,
                                                 bool developmentBuild)
    : AnalyticsController(info, slot, time, trade, ads, sdk, developmentBuild),
      gameInfo(info),
      locations(locations),
      preferences(preferences) {
    // This handler reports a newly owned location; the separate subscription below starts
    // following it. Locations owned before construction are followed too, but send no
    // "location_owned" from here.
    gameSubscriptions.push_back(
        locations.OnLocationOwned().Subscribe([this](LocationController& location) { OnOwned(location); }));
    gameSubscriptions.push_back(locations.OnLocationDisowned().Subscribe(
        [this](LocationController& location) { OnDisowned(location); }));
    // Covers the locations already owned, for which no event will come. ListenLocation ignores an
    // id it has met, so meeting a location both here and through the event does no harm.
    for (LocationController* location : locations.OwnedLocations()) ListenLocation(*location);
    gameSubscriptions.push_back(locations.OnLocationOwned().Subscribe(
        [this](LocationController& location) { ListenLocation(location); }));
    ListenTutorial(tutorial);
    UpdateLastOwned();
    ListenAdsShown(ads);
    if (profiles) ListenProfiles(*profiles);
    gameSubscriptions.push_back(
        ads.OnAdmobPaid().Subscribe([this](const std::string&, const platform::AdValue& value,
                                           const std::string& adapterName, const std::string& adUnitId) {
            // The revenue goes out in micros, millionths of the currency unit, without conversion:
            // 1250000 with "USD" means 1.25 dollars.
            LogEventFirebase("Ads_Paid", {{"Revenue", JsonValue(value.micros)},
                                          {"Currency", JsonValue(value.currency)},
                                          {"Type", JsonValue(value.PrecisionName())},
                                          {"AdUnit", JsonValue(adUnitId)},
                                          {"Network", JsonValue(adapterName)}});
        }));
}

// Defined here, where OwnedLocationAnalytics is a complete type, because the header only declares
// it and the map's unique_ptr must be able to delete it. Members go in reverse order, so the
// subscriptions end before the location listeners are destroyed.
GameAnalyticsController::~GameAnalyticsController() = default;

// Gives 0 when there is no current location or its root module lacks the param, so callers cannot
// tell those cases from a real income of 0.
double GameAnalyticsController::GetMoneyGeneration() const {
    LocationController* current = locations.CurrentLocation().Value();
    IParam* param = nullptr;
    if (!current || !current->RootModule().TryGetParam(ParamIds::MoneyGeneration(), param)) return 0;
    return param->Value();
}

// The location's id pointer is the key, and entries are not removed here when a location is
// disowned. Owning it again therefore keeps the first listener instead of making a second that
// would report everything twice.
void GameAnalyticsController::ListenLocation(LocationController& location) {
    if (listened.contains(location.Id())) return;
    listened.emplace(location.Id(), std::make_unique<OwnedLocationAnalytics>(*this, location, preferences));
}

// Subscribes again at each call, so a second call would count each start and completion twice.
void GameAnalyticsController::ListenMetaGames(MetaGamesController& metaGames) {
    SetUntracked("m_levels_unlocked", metaGames.HypnotherapyUnlockLevel());
    gameSubscriptions.push_back(metaGames.OnLevelStart.Subscribe([this] { Add("m_levels_started", 1); }));
    gameSubscriptions.push_back(metaGames.OnLevelComplete.Subscribe([this, &metaGames] {
        Add("m_levels_completed", 1);
        SetUntracked("m_levels_unlocked", metaGames.HypnotherapyUnlockLevel());
    }));
}

// The property is refreshed before the check, while the two events go out for listed locations
// alone. The same name goes to both, under "name" in one and "ID" in the other, and is empty for a
// location without an id.
void GameAnalyticsController::OnOwned(LocationController& location) {
    UpdateLastOwned();
    if (!location.Info().IsListed()) return;
    const std::string name = location.Id() ? location.Id()->Name() : std::string();
    LogEvent("location_owned", {{"name", JsonValue(name)}});
    LogEventFirebase("Location_Open", {{"ID", JsonValue(name)}});
}

// Touches unlisted locations only: the saved integer under the location's name goes back to 0. A
// listed location leaves here with its preference unchanged.
void GameAnalyticsController::OnDisowned(LocationController& location) {
    if (location.Info().IsListed() || !location.Id()) return;
    ReactivePreferenceInt(preferences, location.Id()->Name(), 0).SetValue(0);
}

// The last entry of the owned list decides. An empty list sends a null value; an unlisted last
// entry, or one without an id, leaves the property as it was, and earlier entries are not
// searched.
void GameAnalyticsController::UpdateLastOwned() {
    const auto owned = locations.OwnedLocations();
    if (owned.empty()) {
        SetUntrackedValue("m_location_owned_last", JsonValue());
        return;
    }
    const LocationController* last = owned.back();
    if (last->Info().IsListed() && last->Id()) SetUntracked("m_location_owned_last", last->Id()->Name());
}

void GameAnalyticsController::ListenTutorial(TutorialController& tutorial) {
    gameSubscriptions.push_back(tutorial.OnStarted.Subscribe([this](const std::string& lesson) {
        LogEventFirebase("Tutorial", {{"ID", JsonValue(lesson)}, {"State", JsonValue("Start")}});
    }));
    gameSubscriptions.push_back(tutorial.OnFinished.Subscribe([this](const std::string& lesson, int skips) {
        LogEvent("tutorial_complete",
                 {{"scenario", JsonValue(lesson)}, {"skips=", JsonValue(static_cast<int64_t>(skips))}});
        LogEventFirebase("Tutorial", {{"ID", JsonValue(lesson)}, {"State", JsonValue("End")}});
    }));
}

// Rewarded ads placed at "Bank" are split by the current income: 50 gives "BankIncome", while 0 or
// -20 gives "BankNegativeIncome". The placement is taken by value because it may be rewritten
// here. The income is read at each report, so the start and the end of one ad can carry different
// placements.
void GameAnalyticsController::SendAdsShown(const std::string& type, std::string placement,
                                           const std::string& state, bool rewarded) {
    if (rewarded && placement == "Bank")
        placement = GetMoneyGeneration() > 0 ? "BankIncome" : "BankNegativeIncome";
    LogEventFirebase("Ads_Shown", {{"Type", JsonValue(type)},
                                   {"Placement", JsonValue(std::move(placement))},
                                   {"State", JsonValue(state)}});
}

void GameAnalyticsController::ListenAdsShown(AdsController& ads) {
    gameSubscriptions.push_back(ads.OnRewardedVideoWillShow().Subscribe(
        [this](const std::string& placement) { SendAdsShown("Rewarded", placement, "Shown", true); }));
    // The success flag chooses the closing state of a rewarded ad. The interstitial event below
    // has no such flag, so its end is reported as "Finished".
    gameSubscriptions.push_back(
        ads.OnRewardedVideoShowed().Subscribe([this](const std::string& placement, bool success) {
            SendAdsShown("Rewarded", placement, success ? "Finished" : "Skipped", true);
        }));
    gameSubscriptions.push_back(ads.OnInterstitialWillShow().Subscribe(
        [this](const std::string& placement) { SendAdsShown("Interstitial", placement, "Shown", false); }));
    gameSubscriptions.push_back(ads.OnInterstitialShowed().Subscribe([this](const std::string& placement) {
        SendAdsShown("Interstitial", placement, "Finished", false);
    }));
}

// Nothing is sent at subscription; the counts go out from the first availability change on.
void GameAnalyticsController::ListenProfiles(ProfilesAvailabilityController& profiles) {
    gameSubscriptions.push_back(profiles.OnAvailabilityChanged.Subscribe(
        [this, &profiles](const ProfileId* profile,
                          const ProfilesAvailabilityController::Availability& availability) {
            const auto owned = static_cast<int>(profiles.OwnedProfilesCount());
            // Owned profiles are added to the available ones: with 3 available and 2 owned, the
            // properties become 5 and 2.
            SetUntracked("m_profiles_available", static_cast<int>(profiles.AvailableProfilesCount()) + owned);
            SetUntracked("m_profiles_owned", owned);
            // The counts above follow any change, but the event needs a named profile whose new
            // state equals Owned.
            if (availability && profile && availability->Equals(*IProfileAvailability::Owned()))
                LogEventFirebase("Card_Open", {{"ID", JsonValue(profile->Name())}});
        }));
}

}  // namespace bw
