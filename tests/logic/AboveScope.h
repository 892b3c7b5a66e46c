#pragma once

#include <memory>

#include "core/messages/IMessageConsumer.h"
#include "core/messages/IMessageSender.h"
#include "core/messages/StrictMessenger.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/rewards/IRewardController.h"
#include "core/rewards/RewardMessage.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeFixture.h"
#include "data/DataTypes.h"
#include "data/PlayerSlot.h"
#include "data/VersionController.h"
#include "data/economy/AdsSlot.h"
#include "data/economy/BonusesSlot.h"
#include "data/economy/GiftsInfo.h"
#include "data/economy/IncomeMultiplierInfo.h"
#include "data/economy/SkinsController.h"
#include "data/economy/SkinsInfo.h"
#include "data/economy/SkinsSlot.h"
#include "data/location_events/LocationEventsInfo.h"
#include "data/messages/PushNotificationsInfo.h"
#include "data/modules/InfirmaryInfo.h"
#include "data/modules/IsolatorInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/modules/StyleInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/profiles/IntentsInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/quests/QuestsInfo.h"
#include "data/remote_balance/RemoteStartedCrystalsBalanceInfo.h"
#include "data/research/ResearchesInfo.h"
#include "data/research/ResearchesSlot.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/schedule/WeatherInfo.h"
#include "data/supplies/CartsInfo.h"
#include "data/supplies/GarbageInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/VisitingInfo.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/di/LifetimeScope.h"
#include "engine/io/Preferences.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/LogicTypes.h"
#include "logic/economy/IBonusController.h"
#include "logic/notifications/NotificationController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/quests/IEntity.h"
#include "logic/research/IResearchEntityController.h"
#include "logic/research/ResearchTimers.h"
#include "support/TempFolder.h"

namespace bw::test {

// The records of the fixture content that a location's scope takes from above, and the preferences.
struct AboveRecords {
    explicit AboveRecords(engine::AssetDatabase& assets) : assets(assets) {}

    engine::AssetDatabase& assets;
    bool registered = [] {
        DataTypes::Register(engine::TypeRegistry::Shared());
        LogicTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<UnitsInfo> units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<WeatherInfo> weather = assets.Load<WeatherInfo>("Game/Data/Weather/WeatherInfo");
    std::shared_ptr<PushNotificationsInfo> notifications =
        assets.Load<PushNotificationsInfo>("Game/Data/Notifications/PushNotificationsInfo");
    std::shared_ptr<ItemsInfo> items = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    std::shared_ptr<CartsInfo> carts = assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
    std::shared_ptr<VisitingInfo> visiting = assets.Load<VisitingInfo>("Game/Data/Visiting/VisitingInfo");
    std::shared_ptr<GarbageInfo> garbage = assets.Load<GarbageInfo>("Game/Data/Garbage/GarbageInfo");
    std::shared_ptr<GiftsInfo> gifts = assets.Load<GiftsInfo>("Game/Data/Gift/GiftsInfo");
    std::shared_ptr<ResearchesInfo> researches =
        assets.Load<ResearchesInfo>("Game/Data/Researches/ResearchesInfo");
    std::shared_ptr<LocationEventsInfo> locationEvents =
        assets.Load<LocationEventsInfo>("Game/Data/LocationEvents/LocationEventsInfo");
    TempFolder folder;
    engine::Preferences preferences{folder / "preferences.db"};
};

// What the controller scope and the scopes above it give a location: the reward messenger, the module
// table, the schedule, the time record and the clock, the units table and slot, the records of needs,
// intents, infirmary and isolator, of items, carts, visits and garbage, the weather, the trade, the start
// version, the starting crystals, the notifications, the preferences and the frame loop; for the economy,
// the params, the remote keys, the gift and income-multiplier records, the style, the bonuses, the ads slot
// and the couple factories of rewards and bonuses; where a test plays profiles, the profiles with their
// availability; the researches with their game-wide timers and levels, and the quests (none unless a test
// reads a table into them).
class AboveScope : public engine::LifetimeScope {
public:
    ModulesInfo* modules = nullptr;
    TimeInfo* time = nullptr;
    TimeController* clock = nullptr;
    AboveRecords* records = nullptr;
    engine::FrameLoop* loop = nullptr;
    UnitsSlot unitsSlot;
    TradeRecords tradeRecords;
    std::unique_ptr<TradeSlot> tradeSlot = tradeRecords.Fresh();
    TradeInfo trade;
    PlayerSlot player;
    RemoteStartedCrystalsBalanceInfo crystals{"starting_crystals"};
    NecessitiesInfo needs;
    IntentsInfo intents;
    InfirmaryInfo infirmary;
    IsolatorInfo isolator;
    ParamsInfo* params = nullptr;
    // Listed with its default, so that a test can give the bank's key another value before the bank is made.
    std::shared_ptr<RemoteBalanceKeysInfo> keys = std::make_shared<RemoteBalanceKeysInfo>(
        std::vector<KeyInfo>{{"offline_income_max_interval", "3600"}});
    IncomeMultiplierInfo multiplier;
    StyleInfo style;
    BonusesSlot bonuses;
    // No skins: the staff conditions of location events ask the controller for none.
    SkinsSlot skinsSlot;
    std::shared_ptr<SkinsInfo> skins = std::make_shared<SkinsInfo>();
    AdsSlot ads;
    ResearchesSlot researchesSlot;
    std::shared_ptr<QuestsInfo> quests = std::make_shared<QuestsInfo>();
    std::shared_ptr<ProfilesInfo> profiles;
    ProfilesAvailabilityController* availability = nullptr;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.Register<StrictMessenger<RewardMessage>>()
            .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(*records->schedule);
        builder.RegisterInstance(*time);
        builder.RegisterInstance(*records->units);
        builder.RegisterInstance(*clock);
        builder.RegisterInstance(unitsSlot);
        builder.RegisterInstance(records->items);
        builder.RegisterInstance(records->carts);
        builder.RegisterInstance(records->visiting);
        builder.RegisterInstance(records->garbage);
        builder.RegisterInstance(*records->weather);
        builder.RegisterInstance(*records->notifications);
        builder.RegisterInstance(records->preferences);
        builder.RegisterInstance(trade);
        builder.RegisterInstance(*tradeSlot);
        builder.RegisterEntryPoint<TradeController>().AsSelf();
        builder.RegisterInstance(crystals);
        builder.Register<VersionController>([this](engine::Container&) {
            return std::make_shared<VersionController>(player, "17.0", nullptr);
        });
        builder.Register<NotificationController>([this](engine::Container&) {
            return std::make_shared<NotificationController>(records->preferences, nullptr);
        });
        builder.RegisterInstance(needs);
        builder.RegisterInstance(intents);
        builder.RegisterInstance(infirmary);
        builder.RegisterInstance(isolator);
        builder.RegisterInstance(*loop);
        CoupleFactory<IRewardInfo, IRewardController>::RegisterCoupleFactory(builder);
        CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(builder);
        builder.RegisterInstance(*params);
        builder.RegisterInstance(keys);
        builder.RegisterInstance(*records->gifts);
        builder.RegisterInstance(multiplier);
        builder.RegisterInstance(style);
        builder.RegisterInstance(bonuses);
        builder.RegisterInstance(skinsSlot);
        builder.RegisterInstance(skins);
        builder.Register<SkinsController>();
        builder.RegisterInstance(ads);
        CoupleFactory<IResearchInfo, IResearchEntityController>::RegisterCoupleFactory(builder);
        CoupleFactory<IEntityInfo, IEntity>::RegisterCoupleFactory(builder);
        builder.RegisterInstance(records->researches);
        builder.RegisterInstance(records->locationEvents);
        builder.RegisterInstance(researchesSlot);
        builder.Register<ResearchTimers>([this](engine::Container& c) {
            return std::make_shared<ResearchTimers>(*records->researches, c.Resolve<TimeController>());
        });
        builder.RegisterInstance(quests);
        if (profiles) {
            builder.RegisterInstance(profiles);
            builder.RegisterInstance(*availability);
        }
    }
};

}  // namespace bw::test
