/*
 * Sets up a location's scope under a parent scope filled by hand, so that tests can resolve a
 * location's services from a real container. The fixture's members load the records first; its
 * constructor then hands them to the parent scope, activates it and hangs the location's scope
 * below. That scope stays unbuilt until a test calls Init with a location, while AddScope makes
 * and builds a further one in a single call. The destructor takes the scopes down before the
 * locations they serve.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/IMessageConsumer.h"
#include "core/IMessageSender.h"
#include "core/IRewardController.h"
#include "core/RemoteBalanceKeysInfo.h"
#include "core/RewardMessage.h"
#include "core/StrictMessenger.h"
#include "core/TradeFixture.h"
#include "data/AdsSlot.h"
#include "data/BonusTypes.h"
#include "data/BonusesSlot.h"
#include "data/CartsInfo.h"
#include "data/DataTypes.h"
#include "data/GarbageInfo.h"
#include "data/GiftsInfo.h"
#include "data/IncomeMultiplierInfo.h"
#include "data/InfirmaryInfo.h"
#include "data/IntentsInfo.h"
#include "data/IsolatorInfo.h"
#include "data/ItemsInfo.h"
#include "data/NecessitiesInfo.h"
#include "data/ParamTrader.h"
#include "data/PatientCareTypes.h"
#include "data/PlayerSlot.h"
#include "data/PushNotificationsInfo.h"
#include "data/RemoteStartedCrystalsBalanceInfo.h"
#include "data/ScheduleInfo.h"
#include "data/StyleInfo.h"
#include "data/UnitTypes.h"
#include "data/UnitsInfo.h"
#include "data/UnitsSlot.h"
#include "data/VersionController.h"
#include "data/VisitingInfo.h"
#include "data/WeatherInfo.h"
#include "framework/CoupleFactory.h"
#include "logic/IBonusController.h"
#include "logic/LocationScope.h"
#include "logic/LocationsFixture.h"
#include "logic/LogicTypes.h"
#include "logic/NotificationController.h"
#include "support/TempFolder.h"

namespace bw::test {

// What the controller scope and the scopes above it give a location: the reward messenger, the module
// table, the schedule, the time record and the clock, the units table and slot, the records of needs,
// intents, infirmary and isolator, of items, carts, visits and garbage, the weather, the trade, the start
// version, the starting crystals, the notifications, the preferences and the frame loop; for the economy,
// the remote keys, the gift and income-multiplier records, the style, the bonuses and the ads slot.
class AboveScope final : public engine::LifetimeScope {
public:
    // The raw pointers in this class are borrowed: the fixture owns what they point to. Each must
    // be set before the scope's object is activated, because Configure dereferences them without a
    // check.
    ModulesInfo* modules = nullptr;
    ScheduleInfo* schedule = nullptr;
    TimeInfo* time = nullptr;
    UnitsInfo* units = nullptr;
    WeatherInfo* weather = nullptr;
    PushNotificationsInfo* notifications = nullptr;
    engine::Preferences* preferences = nullptr;
    // Slots held by value start afresh with each scope, so no test sees what another one left in
    // them.
    UnitsSlot unitsSlot;
    std::shared_ptr<ItemsInfo> items;
    std::shared_ptr<CartsInfo> carts;
    std::shared_ptr<VisitingInfo> visiting;
    std::shared_ptr<GarbageInfo> garbage;
    TradeRecords tradeRecords;
    // Made from tradeRecords, which therefore has to be declared above it.
    std::unique_ptr<TradeSlot> tradeSlot = tradeRecords.Fresh();
    TradeInfo trade;
    PlayerSlot player;
    RemoteStartedCrystalsBalanceInfo crystals{"starting_crystals"};
    TimeController* clock = nullptr;
    NecessitiesInfo needs;
    IntentsInfo intents;
    InfirmaryInfo infirmary;
    IsolatorInfo isolator;
    engine::FrameLoop* loop = nullptr;
    GiftsInfo* gifts = nullptr;
    ParamsInfo* params = nullptr;
    std::shared_ptr<RemoteBalanceKeysInfo> keys =
        std::make_shared<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{});
    IncomeMultiplierInfo multiplier;
    StyleInfo style;
    BonusesSlot bonuses;
    AdsSlot ads;

protected:
    // Reads the fields as they stand when the container is built. The two factories that capture
    // this read player and preferences only when they run, so the scope and the preferences must
    // still be alive at that time.
    void Configure(engine::ContainerBuilder& builder) override {
        // One registration serves both interfaces, so a reward put in through the sender can reach
        // those who listen through the consumer.
        builder.Register<StrictMessenger<RewardMessage>>()
            .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(*schedule);
        builder.RegisterInstance(*time);
        builder.RegisterInstance(*units);
        builder.RegisterInstance(*clock);
        builder.RegisterInstance(unitsSlot);
        builder.RegisterInstance(items);
        builder.RegisterInstance(carts);
        builder.RegisterInstance(visiting);
        builder.RegisterInstance(garbage);
        builder.RegisterInstance(*weather);
        builder.RegisterInstance(*notifications);
        builder.RegisterInstance(*preferences);
        builder.RegisterInstance(trade);
        builder.RegisterInstance(*tradeSlot);
        // AsSelf lets the fixture resolve the controller by its own type, as TradeParamsOf and the
        // destructor do.
        builder.RegisterEntryPoint<TradeController>().AsSelf();
        builder.RegisterInstance(crystals);
        builder.Register<VersionController>([this](engine::Container&) {
            return std::make_shared<VersionController>(player, "17.0", nullptr);
        });
        builder.Register<NotificationController>([this](engine::Container&) {
            return std::make_shared<NotificationController>(*preferences, nullptr);
        });
        builder.RegisterInstance(needs);
        builder.RegisterInstance(intents);
        builder.RegisterInstance(infirmary);
        builder.RegisterInstance(isolator);
        builder.RegisterInstance(*loop);
        // The couple factories of the controller scope: rewards and bonuses.
        CoupleFactory<IRewardInfo, IRewardController>::RegisterCoupleFactory(builder);
        CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(builder);
        builder.RegisterInstance(*params);
        builder.RegisterInstance(keys);
        builder.RegisterInstance(*gifts);
        builder.RegisterInstance(multiplier);
        builder.RegisterInstance(style);
        builder.RegisterInstance(bonuses);
        builder.RegisterInstance(ads);
    }
};

// Members are initialised before the constructor's body runs, so the records and the town already
// exist when the parent scope is filled from them.
class LocationScopeFixture : public LocationsFixture {
protected:
    LocationScopeFixture() {
        engine::SceneObject& above = world.CreateObject("Controllers");
        // The object is inactive while the component is added, so the scope does not wake with
        // null pointers. Activating it comes last, after every field that Configure dereferences
        // has been set.
        above.SetActive(false);
        auto& scope = above.AddComponent<AboveScope>();
        scope.modules = modules.get();
        scope.schedule = schedule.get();
        scope.time = &timeInfo;
        scope.clock = time.get();
        scope.units = units.get();
        // Registered ahead of the four loads below, so that their types are known when the assets
        // are read.
        PatientCareTypes::Register(engine::TypeRegistry::Shared());
        scope.items = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
        scope.carts = assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
        scope.visiting = assets.Load<VisitingInfo>("Game/Data/Visiting/VisitingInfo");
        scope.garbage = assets.Load<GarbageInfo>("Game/Data/Garbage/GarbageInfo");
        scope.weather = weather.get();
        scope.notifications = notifications.get();
        scope.preferences = &preferences;
        scope.loop = &frames.loop;
        scope.gifts = gifts.get();
        scope.params = params.get();
        above.SetActive(true);
        aboveScope = &scope;
        engine::SceneObject& object = world.CreateObject("LocationScope", &above);
        // Only added here, not built: the test chooses when to call location->Init, usually with
        // town, and can change things before that.
        location = &object.AddComponent<LocationScope>();
        scopeObject = &object;
    }
    // A location's scope ends before its location, as the controller scope ends before the locations.
    ~LocationScopeFixture() override {
        // The handle gives null when a test has already destroyed the scope itself, and then there
        // is nothing left to destroy.
        if (engine::SceneObject* object = scopeObject.Get()) world.Destroy(*object);
        for (auto& other : otherScopes) {
            if (engine::SceneObject* object = other.Get()) world.Destroy(*object);
        }
        // A frame of zero length lets the destruction go through without moving the clock on. It
        // must run in this body, while town and others still exist, since members are destroyed
        // only after it.
        frames.Frame(0);
        // The trader is taken off the controller before paramTrader is destroyed with the other
        // members. Tests that never called TradeParamsOf have none to remove.
        if (paramTrader)
            aboveScope->GetContainer()->Resolve<TradeController>().UnregisterTrader(*paramTrader);
    }
    // Valid only after location->Init; before that the scope has no container to dereference.
    engine::Container& Built() { return *location->GetContainer(); }
    // Another location (of the fixture's table) with its scope beside the first one, built at once.
    LocationScope& AddScope(const char* name) {
        // The vector owns the location through a pointer, so the reference given to Init stays
        // good when later calls make the vector grow.
        others.push_back(MakeLocation(name));
        engine::SceneObject& object = world.CreateObject("OtherScope", &aboveScope->Object());
        otherScopes.emplace_back(&object);
        LocationScope& added = object.AddComponent<LocationScope>();
        added.Init(*others.back());
        return added;
    }
    // Soft money earned in the town goes into its root, as the scene's trader of params would put it.
    void TradeParamsOf(LocationController& served) {
        // Needs no built location scope, since the controller is resolved from the parent's
        // container. Call it once per test: there is room for one trader, and the destructor
        // unregisters just that one.
        paramTrader = std::make_unique<ParamTrader>(served.RootModule());
        aboveScope->GetContainer()->Resolve<TradeController>().RegisterTrader(*paramTrader);
    }

    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    // The value is of no use in itself. Being a member, it runs the registration at its place in
    // the declaration order, after schedule and before gifts; moved below gifts, it would come too
    // late for that load.
    bool economyTypes = [] {
        BonusTypes::Register(engine::TypeRegistry::Shared());
        LogicTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    std::shared_ptr<GiftsInfo> gifts = assets.Load<GiftsInfo>("Game/Data/Gift/GiftsInfo");
    // Registers and loads in one initialiser, so the order of the two cannot be upset by moving
    // members about.
    std::shared_ptr<UnitsInfo> units = [this] {
        UnitTypes::Register(engine::TypeRegistry::Shared());
        return assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    }();
    std::shared_ptr<WeatherInfo> weather = assets.Load<WeatherInfo>("Game/Data/Weather/WeatherInfo");
    std::shared_ptr<PushNotificationsInfo> notifications = [this] {
        DataTypes::Register(engine::TypeRegistry::Shared());
        return assets.Load<PushNotificationsInfo>("Game/Data/Notifications/PushNotificationsInfo");
    }();
    TempFolder folder;
    // Declared after folder, so it is destroyed first and its file is let go before the folder is
    // removed.
    engine::Preferences preferences{folder / "preferences.db"};
    std::unique_ptr<LocationController> town = MakeLocation();
    AboveScope* aboveScope = nullptr;
    LocationScope* location = nullptr;
    // Kept beside the raw location pointer because that one dangles once the scope is destroyed,
    // while the handle can be asked.
    engine::Handle<engine::SceneObject> scopeObject;
    std::unique_ptr<ParamTrader> paramTrader;
    std::vector<std::unique_ptr<LocationController>> others;
    std::vector<engine::Handle<engine::SceneObject>> otherScopes;
};

}  // namespace bw::test
