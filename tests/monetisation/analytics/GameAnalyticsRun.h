/*
 * Sets up the game's analytics for tests over a router that records calls, so a test can act on
 * the game and compare the text of what was sent. One class builds the SDK object, trade,
 * purchaser, ads and tutorial, and creates the analytics controller only in `Start`; the fixture
 * below places it on its base's world, clock and locations and forwards to it. A test starts the
 * analytics, takes a `Mark`, acts, and reads `Events` from that mark, or follows a property with
 * `Values` and `Last`. The slot and preferences live outside the controller, which lets `Restart`
 * continue them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/trade/TradeFixture.h"
#include "data/AnalyticsSlot.h"
#include "data/TutorialSlot.h"
#include "data/economy/PurchasesSlot.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsGroups.h"
#include "logic/locations/LocationsRunFixture.h"
#include "logic/tutorial/TutorialController.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/analytics/GameAnalyticsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/SdkFixture.h"

namespace bw::test {

// What the game's analytics stand on in a test: the SDK object with a router that writes down every
// call (or, `withSdk` false, the do-nothing facade of a scene without it), the trade, the ads service and
// the tutorial; `Start` makes the analytics as the controller scope does, over the given locations.
class GameAnalyticsServices {
public:
    // The loop, clock, locations and preferences are kept as references, so all four must outlive
    // this object. The controller is not made here, which leaves a test time to fill in `info`
    // before `Start`.
    GameAnalyticsServices(engine::World& world, engine::FrameLoop& loop, TimeController& time,
                          LocationsController& locations, engine::Preferences& preferences,
                          bool withSdk = true)
        : loop(loop), time(time), locations(locations), preferences(preferences) {
        AnalyticsController::ResetProcessStartForTests();
        if (withSdk) {
            engine::SceneObject& object = world.BeginConstruction("Korvenit", nullptr);
            router = &object.AddComponent<RecordingRouter>();
            object.AddComponent<KorvenitPlugin>();
            world.FinishConstruction(object);
        }
        UnitsGroups::TryGet("Staff", info.staffGroup);
        trade = std::make_unique<TradeScope>(tradeInfo, tradeSlot);
        purchaser = std::make_unique<Purchaser>(purchases, nullptr, nullptr);
        ads = std::make_unique<AdsController>(adsInfo, adsSlot, *purchaser, loop.GetTime(),
                                              KorvenitLocator::getPlugin());
    }
    // The controllers go in the reverse order of their making, since the analytics use the ads and
    // the trade and the ads use the purchaser. The slots and infos they were given still exist at
    // this point.
    ~GameAnalyticsServices() {
        analytics.reset();
        ads.reset();
        purchaser.reset();
        trade.reset();
    }

    void Start(ProfilesAvailabilityController* profiles = nullptr) {
        analytics = std::make_unique<GameAnalyticsController>(info, slot, time, trade->Trade(), *ads,
                                                              locations, tutorial, profiles, preferences,
                                                              KorvenitLocator::getPlugin(), false);
        analytics->Init(*purchaser);
    }
    // A later run of the game: a new controller over the same save and preferences.
    void Restart() {
        // The old controller has to go first: `Start` alone would construct the new one while the
        // old one still existed. `slot` and `preferences` are left as they are, so a count that
        // stood at 3 goes on to 4.
        analytics.reset();
        AnalyticsController::ResetProcessStartForTests();
        Start();
    }

    // The events sent, "name {parameters} network" (0 Amplitude, 8 Firebase, 10 Morvalith), from `from` on.
    std::vector<std::string> Events(size_t from = 0) const {
        std::vector<std::string> sent;
        for (size_t i = from; i < router->calls.size(); ++i) {
            // `from` is an index into all recorded calls, not into the events returned. The tag
            // "SendEvent " has 10 characters, so "SendEvent Penalty {...} 8" is returned as
            // "Penalty {...} 8".
            if (router->calls[i].rfind("SendEvent ", 0) == 0) sent.push_back(router->calls[i].substr(10));
        }
        return sent;
    }
    // The values a property was given on Amplitude, in order.
    std::vector<std::string> Values(const std::string& property) const {
        std::vector<std::string> values;
        const std::string prefix = property + " ";
        for (const std::string& p : router->properties) {
            // An entry reads "name value network". For "player_money_soft 250 0" the prefix takes
            // 18 of 23 characters and the network 2, which leaves "250". The space that ends the
            // prefix keeps `player_beds` from matching `player_beds_limit`.
            if (p.rfind(prefix, 0) != 0 || p.substr(p.size() - 2) != " 0") continue;
            values.push_back(p.substr(prefix.size(), p.size() - prefix.size() - 2));
        }
        return values;
    }
    std::string Last(const std::string& property) const {
        const auto values = Values(property);
        // "(none)" tells a property that was never set from one set to 0 or to an empty text.
        return values.empty() ? std::string("(none)") : values.back();
    }
    // Counts calls of every kind, which is what `Events` expects as its `from`.
    size_t Mark() const { return router->calls.size(); }

    engine::FrameLoop& loop;
    TimeController& time;
    LocationsController& locations;
    engine::Preferences& preferences;
    // Belongs to the scene object. It stays null without the SDK, and `Events`, `Values`, `Last`
    // and `Mark` read through it, so they need `withSdk` true.
    RecordingRouter* router = nullptr;
    TradeInfo tradeInfo;
    TradeSlot tradeSlot;
    std::unique_ptr<TradeScope> trade;
    PurchasesSlot purchases;
    std::unique_ptr<Purchaser> purchaser;
    AdsInfo adsInfo;
    AdsSlot adsSlot;
    std::unique_ptr<AdsController> ads;
    TutorialSlot tutorialSlot;
    TutorialController tutorial{tutorialSlot};
    GameAnalyticsInfo info;
    AnalyticsSlot slot;
    std::unique_ptr<GameAnalyticsController> analytics;
};

// The game's analytics over the fixture's locations on the manual clock: the town owned and current.
class GameAnalyticsRun : public LocationsRunFixture {
protected:
    GameAnalyticsRun() = default;
    // Takes the place of the default initialiser of `services`; the members declared above it are
    // still initialised first.
    explicit GameAnalyticsRun(bool withSdk)
        : services(std::make_unique<GameAnalyticsServices>(world, frames.loop, *time, locationsController,
                                                           preferences, withSdk)) {}
    ~GameAnalyticsRun() override {
        // The services refer to the base fixture's loop, clock and locations, so they end here
        // while those exist. From here on the reference members below no longer refer to anything.
        services.reset();
        frames.Frame(0);
    }

    void Start(ProfilesAvailabilityController* profiles = nullptr) { services->Start(profiles); }
    void Restart() { services->Restart(); }
    std::vector<std::string> Events(size_t from = 0) const { return services->Events(from); }
    std::vector<std::string> Values(const std::string& property) const { return services->Values(property); }
    std::string Last(const std::string& property) const { return services->Last(property); }
    size_t Mark() const { return services->Mark(); }

    static const UnitsGroup* Group(const char* name) {
        const UnitsGroup* group = nullptr;
        EXPECT_TRUE(UnitsGroups::TryGet(name, group)) << name;
        return group;
    }
    // The location must already be owned; one other than the town has to be given to
    // `locationsController.Own` first.
    LocationController& Owned(const char* name) {
        LocationController* location = nullptr;
        EXPECT_TRUE(locationsController.TryGetOwned(Location(name), location)) << name;
        return *location;
    }
    // Only registers the module, at the top level when `parent` is null. Running `PostInit` on the
    // modules and `FinishRegistration` on the location is left to the caller.
    ModuleController& Add(LocationController& location, const char* module, int index,
                          ModuleController* parent = nullptr) {
        ModuleController* made = location.Register(ModuleDescriptor(Module(module), index), parent, {});
        EXPECT_NE(made, nullptr) << module;
        return *made;
    }

    // Members are initialised in the order they are declared, so the unit types are registered
    // before `groups` is loaded.
    bool registered = [] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    // Has to stand above `services`, whose constructor looks up the group "Staff".
    std::shared_ptr<UnitsGroups> groups = assets.Load<UnitsGroups>("Game/Data/Units/UnitsGroups");
    std::unique_ptr<GameAnalyticsServices> services =
        std::make_unique<GameAnalyticsServices>(world, frames.loop, *time, locationsController, preferences);
    // This and the three references after it point into the object `services` holds, so `services`
    // must not be replaced during a test. `Restart` is fine, as it changes only what the
    // `analytics` pointer holds.
    GameAnalyticsInfo& info = services->info;
    TutorialController& tutorial = services->tutorial;
    std::unique_ptr<AdsController>& ads = services->ads;
    std::unique_ptr<GameAnalyticsController>& analytics = services->analytics;
};

}  // namespace bw::test
