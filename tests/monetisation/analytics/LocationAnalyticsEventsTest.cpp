/*
 * Checks which events a location's gifts, income multiplier, location events and researches send.
 * The fixture completes the town's registration, starts the analytics and creates a scene object
 * with the component; `Show` then injects that component from a scope built on top of the town's
 * own. Each test calls `Show` first, takes a mark, raises an event or drives a controller resolved
 * from the town's scope, and compares the recorded text. `Sent` narrows the record to Firebase, so
 * the same action's events on other networks do not disturb the comparison.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/economy/BonusTypes.h"
#include "data/economy/ShopInfo.h"
#include "data/economy/ShopTypes.h"
#include "data/location_events/LocationEventIds.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/research/ResearchIds.h"
#include "engine/di/ContainerBuilder.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/economy/GiftController.h"
#include "logic/economy/IncomeMultiplierController.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/research/ResearchesController.h"
#include "monetisation/analytics/GameAnalyticsRun.h"
#include "monetisation/analytics/LocationAnalytics.h"
#include "support/TempFolder.h"

namespace bw {
namespace {

using engine::TimeSpan;

// The town's whole location scope, shown with the modules its researches name, and a location object
// whose analytics component is injected from that scope with the game's analytics added, as the scene's
// scope does: the events the location's controllers raise reach the recording router.
class LocationAnalyticsEventsTest : public test::EconomyFixture {
protected:
    LocationAnalyticsEventsTest() {
        for (const auto& [module, index] :
             std::vector<std::pair<const char*, int>>{{"Bathroom", 0}, {"Lamp", 0}})
            town->Register(ModuleDescriptor(Module(module), index), nullptr, {});
        // The root is initialised before its modules, and the whole tree before the registration
        // ends.
        town->RootModule().PostInit({});
        for (ModuleController* module : town->Modules()) module->PostInit({});
        town->FinishRegistration();
        town->SetActive(true);
        services.Start();
        engine::SceneObject& object = world.CreateObject("Analytics");
        component = &object.AddComponent<LocationAnalytics>();
        // The component's params are set by hand here, before `Show` injects it.
        component->moneyParam = Param("MoneySoft");
        component->moneyGenerationParam = Param("MoneyGeneration");
        // A handle rather than a pointer, so that the destructor can ask whether the object still
        // exists.
        scene = engine::Handle<engine::SceneObject>(&object);
    }
    // The scene ends before the location's scope, and the game's analytics after it.
    ~LocationAnalyticsEventsTest() override {
        // The world belongs to the base fixture and outlives the members declared here. Left
        // alone, the component would therefore still exist after the scope and the analytics it
        // was injected from.
        if (engine::SceneObject* shown = scene.Get()) world.Destroy(*shown);
        frames.Frame(0);
        shownScope.reset();
        services.analytics.reset();
    }

    void Show() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*services.analytics);
        // With the town's scope as parent, the component can resolve the location's controllers as
        // well as the analytics registered here.
        shownScope = builder.Build("scene", &Built());
        component->Inject(*shownScope);
    }
    // The Firebase events sent since `from`.
    std::vector<std::string> Sent(size_t from) const {
        std::vector<std::string> firebase;
        for (const std::string& event : services.Events(from)) {
            // Compares the last two characters, so events ending in " 0" or " 10" are dropped. The
            // size check keeps `size() - 2` from wrapping round on a shorter text.
            if (event.size() > 2 && event.substr(event.size() - 2) == " 8") firebase.push_back(event);
        }
        return firebase;
    }
    ResearchesController& Researches() { return Built().Resolve<ResearchesController>(); }
    ResearchesInfo::Record Research(const char* name) {
        const ResearchId* id = nullptr;
        // A wrong name fails the test without stopping it, and the message gives the name.
        EXPECT_TRUE(ResearchIds::TryGet(name, id)) << name;
        ResearchesInfo::Record record;
        EXPECT_TRUE(Researches().TryGetResearchInfo(id, record)) << name;
        return record;
    }

    bool typesRegistered = [] {
        ShopTypes::Register(engine::TypeRegistry::Shared());
        BonusTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    // Declared before `preferences`, whose file lies in it, so the folder is made first and
    // removed last.
    test::TempFolder folder;
    engine::Preferences preferences{folder / "preferences.db"};
    LocationsSlot locationsSlot;
    RemoteBalanceKeysInfo openKeys{std::vector<KeyInfo>{{"location_open_type", "0"}}};
    LocationsController locationsController{*locations,
                                            locationsSlot,
                                            slots,
                                            *scope,
                                            openKeys,
                                            preferences,
                                            [](const LocationId&) { return false; },
                                            nullptr};
    // Stands after the world, clock, locations and preferences it refers to, and is therefore
    // destroyed before them.
    test::GameAnalyticsServices services{world, frames.loop, *time, locationsController, preferences};
    std::unique_ptr<engine::Container> shownScope;
    engine::Handle<engine::SceneObject> scene;
    // Owned by the scene object, so it is valid only until the destructor destroys that object.
    LocationAnalytics* component = nullptr;
};

// The gift's type tells whether the no-ads bonus was held (a free gift) or a video paid it; without the
// no-ads lot in the shop it is empty.
TEST_F(LocationAnalyticsEventsTest, AGiftTakenIsSentWithHowItWasPaid) {
    Show();
    GiftController& gift = Built().Resolve<GiftController>();
    // One gift of 50 is raised three times on the event itself. The balance does not move between
    // the raises, which is why one `balance` text, read at the end, fits all three lines.
    const Gift taken{std::make_shared<const MoneyParam>(ParamIds::MoneySoft(), 50), GiftState::Pending};
    size_t mark = services.Mark();
    gift.OnTakeGift().Raise(taken);
    // Set after the injection and between two raises: the component looks at the shop when a gift
    // arrives. The first raise found no lot and sent an empty type, the second finds it and sends
    // "RV".
    component->nodAdsInAppPurchaseId = "com.qz.idle.brightwardlane.no_ads";
    component->shopInfo = assets.Load<ShopInfo>("Game/Data/Shop/ShopInfo");
    gift.OnTakeGift().Raise(taken);
    // The same gift now counts as "Free", because the bonus is held.
    Bonuses().Activate(BonusNamed("NoAds"));
    gift.OnTakeGift().Raise(taken);
    // The balance is sent as a whole number, so the fraction is cut off here too.
    const std::string balance = std::to_string(static_cast<int>(Money()));
    EXPECT_EQ(Sent(mark), (std::vector<std::string>{
                              R"(Gift_Get {"Type":"","Money":50,"MoneyBalance":)" + balance + "} 8",
                              R"(Gift_Get {"Type":"RV","Money":50,"MoneyBalance":)" + balance + "} 8",
                              R"(Gift_Get {"Type":"Free","Money":50,"MoneyBalance":)" + balance + "} 8"}));
}

// A portion of multiplied income bought, and an event striking a module.
TEST_F(LocationAnalyticsEventsTest, AMultiplierBoughtAndAPenaltyAreSent) {
    Show();
    size_t mark = services.Mark();
    Built().Resolve<IncomeMultiplierController>().AddTime();
    const LocationEventId* fire = nullptr;
    // Stops the test on a failed lookup, so a null id is never raised.
    ASSERT_TRUE(LocationEventIds::TryGet("Fire", fire));
    Built().Resolve<LocationEventsController>().OnInvokeEvent().Raise(
        fire, ModuleDescriptor(Module("Bathroom"), 0), ConsequenceResult());
    const std::vector<std::string> sent = Sent(mark);
    // Has to be an assertion that stops the test, as the lines below index both entries. The
    // multiplier's event is checked only for its name and keys, the penalty's for its whole text.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].rfind(R"(Income_Multiplier {"Time":)", 0), 0u) << sent[0];
    EXPECT_NE(sent[0].find(R"("Income":)"), std::string::npos) << sent[0];
    EXPECT_EQ(sent[1], R"(Penalty {"Name":"Fire"} 8)");
}

// An area research opens its module; a talent's level is free when its timer ran out and paid in crystals
// when it was forced.
TEST_F(LocationAnalyticsEventsTest, FinishedResearchesTellTheAreaOrHowTheTalentWasPaid) {
    Show();
    size_t mark = services.Mark();
    Researches().Start(Research("Lab"));
    // The event for this research names the module it opens, "Bathroom", and not the research
    // "Lab".
    Researches().Force(Research("Lab"));
    // Frames run after each research so that it ends before the next one starts, which gives the
    // three events the order expected below.
    frames.RunFor(2, 0.1);
    Researches().Start(Research("Focus"), Research("Focus")->GetDuration(0));
    // The timer is found by the research's name. Bringing it to zero lets the level end by itself,
    // hence "Free"; the next level is ended with `Force`, hence "Crystals".
    time->SetTimer("Focus", TimeSpan::Zero(), true, TimerOverride::Min);
    frames.RunFor(2, 0.1);
    // The durations are indexed from 0, so 1 is the second level's.
    Researches().Start(Research("Focus"), Research("Focus")->GetDuration(1));
    Researches().Force(Research("Focus"));
    frames.RunFor(2, 0.1);
    EXPECT_EQ(Sent(mark),
              (std::vector<std::string>{R"(Area_Open {"ID":"Bathroom"} 8)",
                                        R"(Research_Talent_End {"ID":"Focus","Type":"Free"} 8)",
                                        R"(Research_Talent_End {"ID":"Focus","Type":"Crystals"} 8)"}));
    const std::vector<std::string> all = services.Events(mark);
    // This event goes to Amplitude, where `Sent` would leave it out, so it is looked for among all
    // events. Only its presence is checked, not its place or number.
    EXPECT_NE(std::find(all.begin(), all.end(), std::string(R"(location_owned {"name":"Bathroom"} 0)")),
              all.end());
}

}  // namespace
}  // namespace bw
