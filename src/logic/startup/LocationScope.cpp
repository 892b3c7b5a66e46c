/*
 * Registers the services of one location from a fixed table of numbered rows and builds them into
 * a container. Init stores the location and starts the build; Configure walks the table and lets
 * each row add its registrations, whose factories resolve their dependencies when the container
 * makes the service. The factories hold the location by reference, so it must outlive them. A
 * location without modules gets a shorter set of rows. After the build, OnBuilt makes the services
 * that have to work from the start and ties rewards and garbage to the location's activity.
 */
#include "logic/startup/LocationScope.h"

#include <memory>
#include <stdexcept>

#include "core/messages/BroadcastMessenger.h"
#include "core/rewards/RewardsController.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "data/economy/AdsSlot.h"
#include "data/economy/BonusesSlot.h"
#include "data/economy/GiftsInfo.h"
#include "data/economy/IncomeMultiplierInfo.h"
#include "data/economy/LimitedRewards.h"
#include "data/location_events/LocationEventsInfo.h"
#include "data/modules/InfirmaryInfo.h"
#include "data/modules/IsolatorInfo.h"
#include "data/params/IParamsContainer.h"
#include "data/profiles/IntentsInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/BankController.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/GiftController.h"
#include "logic/economy/IncomeMultiplierController.h"
#include "logic/location_events/AllUnitDismissionExecutor.h"
#include "logic/location_events/BalanceFineExecutor.h"
#include "logic/location_events/CrashModuleController.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/location_events/ModuleLevelConditionController.h"
#include "logic/location_events/ModuleUnitDismissionExecutor.h"
#include "logic/location_events/NecessityConditionsController.h"
#include "logic/location_events/StaffConditionsController.h"
#include "logic/location_events/UnitParamFallingExecutor.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/modules/LocationConstructions.h"
#include "logic/notifications/PushNotificationController.h"
#include "logic/profiles/IntentsController.h"
#include "logic/profiles/ProfilesAvailabilityBinding.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"
#include "logic/quests/QuestsController.h"
#include "logic/remote_balance/RemoteStartingCrystalsSender.h"
#include "logic/research/ResearchesController.h"
#include "logic/schedule/DayCycleController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/schedule/WeatherController.h"
#include "logic/supplies/CartsController.h"
#include "logic/supplies/GarbageController.h"
#include "logic/supplies/ItemsController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/supplies/VisitingController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/InfirmaryController.h"
#include "logic/units/IsolatorController.h"
#include "logic/units/UnitsController.h"

namespace bw {

const std::vector<LocationScope::Row>& LocationScope::Rows() {
    using Builder = engine::ContainerBuilder;
    // Built on the first call and shared by every location scope. A row must therefore keep
    // nothing of a particular location itself; what belongs to one comes in as the argument.
    static const std::vector<Row> rows = {
        {LocationControllerRow,
         [](Builder& b, LocationController& location) {
             // The same object is registered twice over, so a service that needs to know just
             // whether the location is shown can ask for ILocationActivity.
             b.RegisterInstance(location).As<LocationController, ILocationActivity>();
         }},
        {LocationSlotRow,
         [](Builder& b, LocationController& location) { b.RegisterInstance(location.Slot()); }},
        {LocationInfoRow,
         [](Builder& b, LocationController& location) { b.RegisterInstance(location.SharedInfo()); }},
        {LocationIdRow,
         [](Builder& b, LocationController& location) {
             // Ids are read-only assets; the container hands out what it holds without const.
             b.RegisterInstance(const_cast<LocationId&>(*location.Id()));
         }},
        {RootModuleRow,
         [](Builder& b, LocationController& location) {
             // Within this scope IParamsContainer means the location's root module, so a service
             // that asks for the interface works on this location's values.
             b.RegisterInstance(location.RootModule()).As<IParamsContainer>();
         }},
        {GameMessagesRow,
         [](Builder& b, LocationController&) {
             // The messenger is registered per location. Services that send, such as the schedule,
             // ask for the sender interface and do not depend on the receiving side.
             b.Register<BroadcastMessenger<GameMessage>>()
                 .As<IMessageSender<GameMessage>, IMessageReceiver<GameMessage>>();
         }},
        {ScheduleControllerRow,
         [](Builder& b, LocationController& location) {
             // The fixed delta is read once, when the clock is made, and ScheduleController keeps
             // it; a later change of the frame loop's step would not reach the clock.
             b.RegisterEntryPoint<ScheduleController>([&location](engine::Container& c) {
                  return std::make_shared<ScheduleController>(
                      c.Resolve<ScheduleInfo>(), location.Slot().TimeSlot(), location.Id(),
                      c.Resolve<TimeInfo>(), location.RootModule(), c.Resolve<IMessageSender<GameMessage>>(),
                      static_cast<float>(c.Resolve<engine::FrameLoop>().GetTime().FixedDelta()));
              }).AsSelf();
         }},
        {DayCycleControllerRow,
         [](Builder& b, LocationController& location) {
             // Takes the clock from the container instead of making one, so the day cycle follows
             // the same time as the location's jobs.
             b.RegisterEntryPoint<DayCycleController>([&location](engine::Container& c) {
                  return std::make_shared<DayCycleController>(c.Resolve<ScheduleController>(), location);
              }).AsSelf();
         }},
        {WeatherControllerRow,
         [](Builder& b, LocationController& location) {
             b.RegisterEntryPoint<WeatherController>([&location](engine::Container& c) {
                  // The location serves as the activity here. The clock argument is left out, so
                  // the constructor's default, the device's current time, applies.
                  return std::make_shared<WeatherController>(c.Resolve<WeatherInfo>(), location.Id(),
                                                             c.Resolve<ScheduleController>(), location);
              }).AsSelf();
         }},
        {UnitsControllerRow,
         [](Builder& b, LocationController& location) {
             b.RegisterEntryPoint<UnitsController>([&location](engine::Container& c) {
                  // Takes the table of needs, not their controller: NecessitiesController resolves
                  // UnitsController itself, and asking for it here would close a circle.
                  return std::make_shared<UnitsController>(
                      c.Resolve<UnitsInfo>(), c.Resolve<UnitsSlot>(), UnitsSide(location),
                      location.RootModule(), c.Resolve<ScheduleController>(), c.Resolve<NecessitiesInfo>(),
                      c.Resolve<IMessageSender<GameMessage>>());
              }).AsSelf();
         }},
        {IntentsControllerRow,
         [](Builder& b, LocationController&) {
             // Depends on nothing but its table. Both the profiles and the needs resolve it, so it
             // has to stay free of dependencies on either.
             b.Register<IntentsController>([](engine::Container& c) {
                  return std::make_shared<IntentsController>(c.Resolve<IntentsInfo>());
              }).AsSelf();
         }},
        {BattlesControllerRow,
         [](Builder& b, LocationController&) {
             // Resolves the needs although their row stands further down. That works because rows
             // register factories: a dependency has to be registered before the first resolve, not
             // before the row that uses it.
             b.Register<BattlesController>([](engine::Container& c) {
                  return std::make_shared<BattlesController>(c.Resolve<NecessitiesController>(),
                                                             c.Resolve<UnitsController>(),
                                                             c.Resolve<TimeController>());
              }).AsSelf();
         }},
        {IsolatorControllerRow,
         [](Builder& b, LocationController& location) {
             // Receives Slot().Time(), a different member of the slot from the TimeSlot() that the
             // schedule's clock is made from.
             b.RegisterEntryPoint<IsolatorController>([&location](engine::Container& c) {
                  return std::make_shared<IsolatorController>(
                      c.Resolve<IsolatorInfo>(), location.ModuleTree(), location.Slot().Time(),
                      c.Resolve<UnitsController>(), c.Resolve<BattlesController>());
              }).AsSelf();
         }},
        {InfirmaryControllerRow,
         [](Builder& b, LocationController& location) {
             // Has no direct dependency on the units; they are made along with the needs, whose
             // factory resolves them.
             b.RegisterEntryPoint<InfirmaryController>([&location](engine::Container& c) {
                  return std::make_shared<InfirmaryController>(
                      c.Resolve<InfirmaryInfo>(), location.ModuleTree(), c.Resolve<NecessitiesController>());
              }).AsSelf();
         }},
        {VisitingControllerRow,
         [](Builder& b, LocationController& location) {
             // Not an entry point, so OnBuilt resolves it by hand. That also makes the schedule
             // and the units if they do not exist yet.
             b.Register<VisitingController>([&location](engine::Container& c) {
                  return std::make_shared<VisitingController>(c.Resolve<VisitingInfo>(), UnitsSide(location),
                                                              c.Resolve<ScheduleController>(),
                                                              c.Resolve<UnitsController>());
              }).AsSelf();
         }},
        {ItemsControllerRow,
         [](Builder& b, LocationController& location) {
             // Asks for no other controller, which lets the carts resolve it without pulling in
             // anything further.
             b.Register<ItemsController>([&location](engine::Container& c) {
                  return std::make_shared<ItemsController>(UnitsSide(location), c.Resolve<ItemsInfo>());
              }).AsSelf();
         }},
        {CartsControllerRow,
         [](Builder& b, LocationController& location) {
             // C++ does not fix the order in which these arguments are evaluated, so none of the
             // resolved services may count on another having been made before it.
             b.Register<CartsController>([&location](engine::Container& c) {
                  return std::make_shared<CartsController>(
                      c.Resolve<CartsInfo>(), c.Resolve<ItemsController>(), c.Resolve<ScheduleController>(),
                      UnitsSide(location), c.Resolve<ItemsInfo>(), c.Resolve<UnitsController>());
              }).AsSelf();
         }},
        {ProfilesControllerRow,
         [](Builder& b, LocationController& location) {
             // Gets the schedule's event and not the schedule, so it is told how much game time
             // has passed. The event is a member of ScheduleController, which must therefore
             // outlive whatever listens to it.
             b.Register<ProfilesController>([&location](engine::Container& c) {
                  return std::make_shared<ProfilesController>(
                      location.Id(), c.Resolve<ProfilesInfo>(), c.Resolve<RemoteBalanceKeysInfo>(), c,
                      c.Resolve<ScheduleController>().OnTimeChanged, c.Resolve<IntentsController>(),
                      c.Resolve<UnitsController>());
              }).AsSelf();
         }},
        {TraitCouplesRow,
         [](Builder& b, LocationController&) {
             // Reward, research, quest and bonus couples are registered once in the controller
             // scope; those of the traits are registered in each location scope that has this row.
             CoupleFactory<ITraitInfo, ITraitController>::RegisterCoupleFactory(b);
         }},
        {BankControllerRow,
         [](Builder& b, LocationController& location) {
             // Registered as IOfflineBank too, the interface by which the push notifications look
             // for it. The TradeController it uses has no row here; the controller scope registers
             // it.
             b.RegisterEntryPoint<BankController>([&location](engine::Container& c) {
                  return std::make_shared<BankController>(
                      location, c.Resolve<ScheduleInfo>(), c.Resolve<UnitsInfo>(),
                      c.Resolve<UnitsController>(), location.RootModule(), c.Resolve<TradeController>(),
                      c.Resolve<RemoteBalanceKeysInfo>());
              }).As<BankController, IOfflineBank>();
         }},
        {NecessitiesControllerRow,
         [](Builder& b, LocationController& location) {
             // INecessityEffects is the side that the garbage uses, so GarbageController does not
             // have to name the needs controller.
             b.Register<NecessitiesController>([&location](engine::Container& c) {
                  return std::make_shared<NecessitiesController>(
                      c.Resolve<NecessitiesInfo>(), location.Id(), c.Resolve<ScheduleController>(),
                      c.Resolve<UnitsController>(), c.Resolve<IntentsController>(), location);
              }).As<NecessitiesController, INecessityEffects>();
         }},
        {GarbageControllerRow,
         [](Builder& b, LocationController& location) {
             // The effects are optional: with TryResolve, a scope that has no INecessityEffects
             // can still make its garbage controller.
             b.Register<GarbageController>([&location](engine::Container& c) {
                  // The needs of the location, once they are registered, are what the garbage changes.
                  return std::make_shared<GarbageController>(
                      c.Resolve<GarbageInfo>(), UnitsSide(location), c.Resolve<ScheduleController>(),
                      c.Resolve<UnitsController>(), c.Resolve<UnitsInfo>(),
                      c.TryResolve<INecessityEffects>());
              }).AsSelf();
         }},
        {ConstructionsControllerRow,
         [](Builder& b, LocationController& location) {
             // Leaves the container unused, since the module tree, the absence and the root module
             // all come from the location.
             b.Register<ConstructionsController>([&location](engine::Container&) {
                  return std::make_shared<ConstructionsController>(location.ModuleTree(), location.Absence(),
                                                                   location.RootModule());
              }).AsSelf();
         }},
        {BonusesControllerRow,
         [](Builder& b, LocationController&) {
             // Receives the container itself, as the profiles, quests and researches do. What such
             // a controller resolves from it later does not show in its row, so look in its own
             // code before removing a registration.
             b.Register<BonusesController>([](engine::Container& c) {
                  return std::make_shared<BonusesController>(c.Resolve<BonusesSlot>(), c);
              }).AsSelf();
         }},
        {RewardsControllerRow,
         [](Builder& b, LocationController&) { b.Register<RewardsController>().AsSelf(); }},
        {GiftControllerRow,
         [](Builder& b, LocationController& location) {
             // The LimitedRewards are made in place from the ads slot and have no row of their
             // own, so other services cannot resolve them through this table.
             b.Register<GiftController>([&location](engine::Container& c) {
                  return std::make_shared<GiftController>(c.Resolve<GiftsInfo>(), c.Resolve<TimeController>(),
                                                          c.Resolve<TradeController>(), location.RootModule(),
                                                          location, c.Resolve<RemoteBalanceKeysInfo>(),
                                                          LimitedRewards(c.Resolve<AdsSlot>()));
              }).AsSelf();
         }},
        {QuestsControllerRow,
         [](Builder& b, LocationController& location) {
             // Neither an entry point nor resolved in OnBuilt, so it comes into being when
             // something first asks for it.
             b.Register<QuestsController>([&location](engine::Container& c) {
                  return std::make_shared<QuestsController>(c.Resolve<QuestsInfo>(), location.Id(),
                                                            location.Slot(), c);
              }).AsSelf();
         }},
        {NecessityConditionsControllerRow,
         [](Builder& b, LocationController& location) {
             // The shared interface is what brings a condition into play: LocationEventsController
             // gathers the conditions with ResolveAll, so a new one needs a row like this and no
             // change in the events controller.
             b.Register<NecessityConditionsController>([&location](engine::Container& c) {
                  return std::make_shared<NecessityConditionsController>(
                      location, c.Resolve<UnitsController>(), c.Resolve<NecessitiesController>(),
                      c.Resolve<BonusesController>());
              }).As<IEventConditionController, NecessityConditionsController>();
         }},
        {ModuleLevelConditionControllerRow,
         [](Builder& b, LocationController& location) {
             // The concrete type stays registered beside the interface so that this condition can
             // be asked for singly, where ResolveAll would give the whole set.
             b.Register<ModuleLevelConditionController>([&location](engine::Container& c) {
                  return std::make_shared<ModuleLevelConditionController>(
                      location, c.Resolve<UnitsController>(), c.Resolve<BonusesController>());
              }).As<IEventConditionController, ModuleLevelConditionController>();
         }},
        {StaffConditionsControllerRow,
         [](Builder& b, LocationController& location) {
             // Takes the SkinsController, which the controller scope registers, so this condition
             // depends on a service shared by all locations.
             b.Register<StaffConditionsController>([&location](engine::Container& c) {
                  return std::make_shared<StaffConditionsController>(location, c.Resolve<UnitsController>(),
                                                                     c.Resolve<UnitsInfo>(),
                                                                     c.Resolve<SkinsController>());
              }).As<IEventConditionController, StaffConditionsController>();
         }},
        {CrashModuleControllerRow,
         [](Builder& b, LocationController&) {
             // Has no factory, unlike the other consequences, so the container has to find the
             // constructor's dependencies by itself.
             b.Register<CrashModuleController>().As<IEventConsequenceController, CrashModuleController>();
         }},
        {ModuleUnitDismissionExecutorRow,
         [](Builder& b, LocationController&) {
             // Consequences use an interface separate from that of the conditions, because the
             // events controller receives the two as separate collections.
             b.Register<ModuleUnitDismissionExecutor>([](engine::Container& c) {
                  return std::make_shared<ModuleUnitDismissionExecutor>(c.Resolve<UnitsController>());
              }).As<IEventConsequenceController, ModuleUnitDismissionExecutor>();
         }},
        {AllUnitDismissionExecutorRow,
         [](Builder& b, LocationController&) {
             b.Register<AllUnitDismissionExecutor>([](engine::Container& c) {
                  return std::make_shared<AllUnitDismissionExecutor>(c.Resolve<UnitsController>());
              }).As<IEventConsequenceController, AllUnitDismissionExecutor>();
         }},
        {UnitParamFallingExecutorRow,
         [](Builder& b, LocationController&) {
             // Works through the UnitsController alone, like the two dismissal rows above, and so
             // needs nothing from the location directly.
             b.Register<UnitParamFallingExecutor>([](engine::Container& c) {
                  return std::make_shared<UnitParamFallingExecutor>(c.Resolve<UnitsController>());
              }).As<IEventConsequenceController, UnitParamFallingExecutor>();
         }},
        {BalanceFineExecutorRow,
         [](Builder& b, LocationController& location) {
             // Combines the shared trade controller with this scope's message sender, so its
             // messages go to the location's own messenger.
             b.Register<BalanceFineExecutor>([&location](engine::Container& c) {
                  return std::make_shared<BalanceFineExecutor>(location, c.Resolve<TradeController>(),
                                                               c.Resolve<IMessageSender<GameMessage>>());
              }).As<IEventConsequenceController, BalanceFineExecutor>();
         }},
        {LocationEventsControllerRow,
         [](Builder& b, LocationController& location) {
             b.Register<LocationEventsController>([&location](engine::Container& c) {
                  // ResolveAll makes the registered conditions and consequences here, and with
                  // them the units, needs and bonuses they depend on. None of them may resolve
                  // LocationEventsController in its factory, or the two would wait on each other
                  // in a circle.
                  return std::make_shared<LocationEventsController>(
                      c.Resolve<ScheduleController>(), c.Resolve<LocationEventsInfo>(), location,
                      c.ResolveAll<IEventConditionController>(), c.ResolveAll<IEventConsequenceController>());
              }).AsSelf();
         }},
        {IncomeMultiplierControllerRow,
         [](Builder& b, LocationController& location) {
             // Resolving this also makes the BonusesController, which is how a single call in
             // OnBuilt sets both going.
             b.Register<IncomeMultiplierController>([&location](engine::Container& c) {
                  return std::make_shared<IncomeMultiplierController>(
                      c.Resolve<IncomeMultiplierInfo>(), c.Resolve<TimeController>(), location.RootModule(),
                      c.Resolve<BonusesController>());
              }).AsSelf();
         }},
        {ResearchesControllerRow,
         [](Builder& b, LocationController& location) {
             b.RegisterEntryPoint<ResearchesController>([&location](engine::Container& c) {
                  // Given the TimeController and not the ScheduleController, so it is not handed
                  // the location clock, whose pace depends on the schedule's speed.
                  return std::make_shared<ResearchesController>(
                      c.Resolve<ResearchesInfo>(), c.Resolve<ResearchesSlot>(), location,
                      c.Resolve<TimeController>(), c, c.Resolve<RemoteBalanceKeysInfo>(),
                      c.Resolve<ResearchTimers>());
              }).AsSelf();
         }},
        {ConstructionsStandInRow,
         [](Builder& b, LocationController& location) {
             // Until the location's scene exists, its construction views count down here.
             b.RegisterEntryPoint<LocationConstructions>([&location](engine::Container& c) {
                  // Counts with the frame loop's time instead of the location clock, and shares
                  // the ConstructionsController with the rest of the scope.
                  return std::make_shared<LocationConstructions>(
                      location.ModuleTree(), c.Resolve<ConstructionsController>(), c.Resolve<ModulesInfo>(),
                      c.Resolve<engine::FrameLoop>().GetTime());
              }).AsSelf();
         }},
        {ProfilesAvailabilityStandInRow,
         [](Builder& b, LocationController&) {
             // Until the location's scene exists, its profiles learn the availability here.
             b.Register<ProfilesAvailabilityBinding>([](engine::Container& c) {
                  // Both dependencies are required here, which is why OnBuilt first checks that
                  // the profiles table and the availability controller can be had.
                  return std::make_shared<ProfilesAvailabilityBinding>(
                      c.Resolve<ProfilesAvailabilityController>(), c.Resolve<ProfilesController>());
              }).AsSelf();
         }},
        {StartingCrystalsSenderRow,
         [](Builder& b, LocationController& location) {
             b.RegisterEntryPoint<RemoteStartingCrystalsSender>([&location](engine::Container& c) {
                  // This may be what first makes the VersionController, because the controller
                  // scope registers it without a build callback.
                  return std::make_shared<RemoteStartingCrystalsSender>(
                      location.Id(), location, c.Resolve<TradeController>(),
                      c.Resolve<RemoteStartedCrystalsBalanceInfo>(), c.Resolve<VersionController>(),
                      c.Resolve<engine::Preferences>());
              }).AsSelf();
         }},
        {PushNotificationControllerRow,
         [](Builder& b, LocationController& location) {
             b.RegisterEntryPoint<PushNotificationController>([&location](engine::Container& c) {
                  // The bank is optional and comes in through its interface, while the
                  // notification controller must be there.
                  return std::make_shared<PushNotificationController>(
                      c.Resolve<PushNotificationsInfo>(), location, c.Resolve<NotificationController>(),
                      c.TryResolve<IOfflineBank>(), c.Resolve<engine::FrameLoop>().Application());
              }).AsSelf();
         }},
    };
    return rows;
}

void LocationScope::Init(LocationController& value) {
    // Once built, the scope stays with its location; a later call with another one changes
    // nothing.
    if (IsBuilt()) return;
    // Has to be stored before Build, since Configure refuses to run without it.
    location = &value;
    Object().SetName(value.Id()->Name());
    if (Build()) engine::Log::Info("The location scope is built", ScopeName());
}

void LocationScope::Configure(engine::ContainerBuilder& builder) {
    // Reached when the scope is built by some way other than Init. Throwing here stops the build
    // before a factory can capture a missing location.
    if (!location) throw std::logic_error("a location scope builds only with its location");
    // The factories capture this reference by reference, which binds them to the location itself
    // and not to a local name, so they stay valid after Configure has returned.
    LocationController& served = *location;
    // A listed location is a clinic whatever the module table holds yet; an unlisted one (the mini-game's)
    // only with modules of its own.
    const bool clinic = served.Info().IsListed() || served.HasModules();
    for (const Row& row : Rows()) {
        // The row numbered exactly LastRowWithoutModules is still installed. Services with higher
        // numbers cannot be resolved from this table's rows in a scope without modules.
        if (clinic || row.number <= LastRowWithoutModules) row.install(builder, served);
    }
    // OnBuilt resolves its services without asking whether they have a row, so it may run just
    // where the full table was installed.
    if (clinic)
        builder.RegisterBuildCallback(
            [&served](engine::Container& container) { OnBuilt(container, served); });
}

UnitsLocation LocationScope::UnitsSide(LocationController& location) {
    // The values are matched by position, so their order must follow the members of UnitsLocation.
    // The location comes last, as a whole, beside its parts.
    return UnitsLocation{location.Id(), location.Slot(), location.ModuleTree(), location};
}

// Most results are dropped: resolving is done for its effect, which is that the container makes
// the service and keeps it.
void LocationScope::OnBuilt(engine::Container& container, LocationController& location) {
    // Until the location's scene exists, nothing else asks for the visits, the carts and the profiles,
    // which must follow the clock, the activity and the units from the start.
    container.Resolve<VisitingController>();
    // Making the carts also makes the items controller, which is not resolved here by name.
    container.Resolve<CartsController>();
    // The location's bonuses and its income multiplier follow the saved list and the shared timer from
    // the start; the gift follows the location's activity.
    container.Resolve<IncomeMultiplierController>();
    container.Resolve<GiftController>();
    // Where the game has a catalogue of location events, they strike from the start, shown or not.
    if (container.TryResolve<LocationEventsInfo>()) container.Resolve<LocationEventsController>();
    // The units of the location get their profiles from the allowed ones wherever profiles are played.
    if (container.TryResolve<ProfilesInfo>() && container.TryResolve<ProfilesAvailabilityController>())
        container.Resolve<ProfilesAvailabilityBinding>();
    // A location that is not shown neither takes reward deliveries nor grows garbage.
    RewardsController& rewards = container.Resolve<RewardsController>();
    GarbageController& garbage = container.Resolve<GarbageController>();
    // Tied to the container's life, so the listener ends together with the two controllers it
    // captures. Otherwise a location that outlives its scope could call into destroyed objects.
    const Listener<bool> follow({}, container.Life(), [&rewards, &garbage](bool active) {
        rewards.SetEnabled(active);
        garbage.SetShown(active);
    });
    location.OnActivated().AddListener(follow);
    // The listener hears of changes from now on, so the present state is applied by hand; without
    // this call both controllers would keep their initial setting until the location is next shown
    // or hidden.
    follow.call(location.IsActive());
}

}  // namespace bw
