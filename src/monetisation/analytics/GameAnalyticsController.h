#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "engine/core/Subscription.h"
#include "engine/io/Preferences.h"
#include "monetisation/analytics/AnalyticsController.h"
#include "monetisation/analytics/GameAnalyticsInfo.h"

namespace bw {

class LocationController;
class LocationsController;
class MetaGamesController;
class OwnedLocationAnalytics;
class ProfilesAvailabilityController;
class TutorialController;

// The game's one analytics service: the base's reporting and what the game tells of itself: locations
// owned and opened, tutorial lessons, profiles owned, every ad shown and paid, and, through one
// OwnedLocationAnalytics per owned location, the state of each clinic at every load of its scene. Screens
// and the location's scene components send their Firebase events through it. Lives for the run and keeps
// its listeners; main thread only.
class GameAnalyticsController final : public AnalyticsController {
public:
    static constexpr const char* MoneyGenerationParamName = "MoneyGeneration";

    // `profiles` may be none (a scope without the profiles table).
    GameAnalyticsController(GameAnalyticsInfo& info, AnalyticsSlot& slot, TimeController& time,
                            TradeController& trade, AdsController& ads, LocationsController& locations,
                            TutorialController& tutorial, ProfilesAvailabilityController* profiles,
                            engine::Preferences& preferences, IKorvenit& sdk, bool developmentBuild);
    ~GameAnalyticsController() override;

    const GameAnalyticsInfo& GameInfo() const { return gameInfo; }
    LocationsController& Locations() { return locations; }

    // The income of the current location: its root's "MoneyGeneration" param, 0 without one.
    double GetMoneyGeneration() const;
    // A screen that sells a module for crystals names it before the purchase completes; the next
    // finished construction of that module reports "Crystals".
    void SetIndexModulePurchseForHardCurrency(int32_t index) { moduleIndex = index; }
    int32_t ModuleIndex() const { return moduleIndex; }
    void ResetModuleIndex() { moduleIndex = -1; }

    // Follows the location's clinic at every load of its scene; the first load of the run also
    // subscribes to its changes. A location is listened to once.
    void ListenLocation(LocationController& location);
    // Counts the mini-game's level starts and completions and keeps the next level's number as a
    // property, set once now and again at every completion.
    void ListenMetaGames(MetaGamesController& metaGames);

private:
    void OnOwned(LocationController& location);
    void OnDisowned(LocationController& location);
    void UpdateLastOwned();
    void ListenTutorial(TutorialController& tutorial);
    void ListenAdsShown(AdsController& ads);
    void ListenProfiles(ProfilesAvailabilityController& profiles);
    void SendAdsShown(const std::string& type, std::string placement, const std::string& state,
                      bool rewarded);

    GameAnalyticsInfo& gameInfo;
    LocationsController& locations;
    engine::Preferences& preferences;
    int32_t moduleIndex = -1;
    std::map<const LocationId*, std::unique_ptr<OwnedLocationAnalytics>> listened;
    std::vector<engine::Subscription> gameSubscriptions;
};

}  // namespace bw
