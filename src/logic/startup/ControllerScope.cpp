/*
 * Builds the container of the game-wide services in a fixed order of registration, after an
 * optional wait for the remote balance. Inject or Init starts a coroutine, which adds the loading
 * object, waits if it has to and then calls Build. Configure joins the scope's own rows with those
 * contributed through the world, sorts them by number and runs them. Build callbacks among the
 * rows then make the controllers that must exist from the start. Destroying the scope cancels the
 * coroutine, so a wait still in progress ends without a build.
 */
#include "logic/startup/ControllerScope.h"

#include <algorithm>
#include <vector>

#include "core/messages/IMessageConsumer.h"
#include "core/messages/IMessageSender.h"
#include "core/messages/StrictMessenger.h"
#include "core/rewards/IRewardController.h"
#include "core/rewards/IRewardInfo.h"
#include "core/rewards/RewardMessage.h"
#include "core/trade/TradeController.h"
#include "data/PlayerSlot.h"
#include "data/VersionController.h"
#include "data/economy/Bonus.h"
#include "data/economy/SkinsController.h"
#include "data/locations/LocationsInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "data/quests/IEntityInfo.h"
#include "data/research/IResearchInfo.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/analytics/IAnalyticsNotifications.h"
#include "logic/economy/IBonusController.h"
#include "logic/locations/LocationsController.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/notifications/NotificationController.h"
#include "logic/profiles/ProfileLocations.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/quests/IEntity.h"
#include "logic/real_events/RealEventsController.h"
#include "logic/remote_balance/RemoteBalanceUpdateController.h"
#include "logic/research/IResearchEntityController.h"
#include "logic/startup/ControllerInstallers.h"
#include "logic/tutorial/TutorialController.h"

namespace bw {
namespace {

// The root of the first owned location that the locations table lists; none when no owned one is.
IParamsContainer* FirstOwnedListedRoot(LocationsController& locations, const LocationsInfo& info) {
    for (LocationController* location : locations.OwnedLocations()) {
        std::shared_ptr<LocationInfo> record;
        // The record itself is not used; the lookup just tells whether the table lists the
        // location. The order of OwnedLocations decides which one wins.
        if (info.TryGet(location->Id(), record)) return &location->RootModule();
    }
    return nullptr;
}

}  // namespace

void ControllerScope::Inject(engine::Container& container) {
    Init(container.Resolve<RemoteBalanceUpdateController>());
}

void ControllerScope::Init(RemoteBalanceUpdateController& remoteBalanceUpdate) {
    // Init is public and also reached through Inject, so the flag keeps a second call from
    // starting another routine and another build.
    if (initStarted) return;
    initStarted = true;
    InitAsync(remoteBalanceUpdate, life.Token()).Forget();
}

void ControllerScope::OnDestroy() {
    // Cancelled before the base class tears down, so that the waiting routine cannot go on to
    // build a scope that is going away.
    life.Cancel();
    LifetimeScope::OnDestroy();
}

engine::Task<> ControllerScope::InitAsync(RemoteBalanceUpdateController& remoteBalanceUpdate,
                                          engine::CancellationToken token) {
    // Comes before the build, which has to know the objects it should inject into.
    AddLoadingObject();
    if (waitForRemoteBalance && !remoteBalanceUpdate.IsFetchComplete().Value()) {
        bool changed = false;
        // The flag and the subscription both live in the coroutine's frame, so the captured
        // reference stays valid throughout the wait and the subscription ends with the routine.
        engine::Subscription onChanged = remoteBalanceUpdate.IsFetchComplete().OnChanged().Subscribe(
            [&changed](const bool&) { changed = true; });
        // A cancelled wait comes back as false instead of an exception, and the routine leaves
        // without building.
        if (!co_await engine::WaitUntil([&changed] { return changed; }, token).NoThrow()) co_return;
    }
    engine::Log::Info("The controller scope is built", ScopeName());
    Build();
}

void ControllerScope::AddLoadingObject() {
    // The first loaded scene that has such an object ends the search. When none has it, nothing is
    // added and the build goes on.
    for (engine::Scene* scene : GetWorld().LoadedScenes()) {
        if (engine::SceneObject* loading = scene->Find(loadingObjectName)) {
            AddAutoInject(*loading);
            return;
        }
    }
}

void ControllerScope::Configure(engine::ContainerBuilder& builder) {
    std::vector<ControllerInstallers::Installer> rows = {
        {RewardCouplesRow,
         [](engine::ContainerBuilder& b) {
             CoupleFactory<IRewardInfo, IRewardController>::RegisterCoupleFactory(b);
         }},
        {ResearchCouplesRow,
         [](engine::ContainerBuilder& b) {
             CoupleFactory<IResearchInfo, IResearchEntityController>::RegisterCoupleFactory(b);
         }},
        {RealEventScheduleCouplesRow,
         [](engine::ContainerBuilder& b) {
             CoupleFactory<IRealEventScheduleInfo, IScheduleController>::RegisterCoupleFactory(b);
         }},
        {RealEventMechanicCouplesRow,
         [](engine::ContainerBuilder& b) {
             CoupleFactory<IRealEventMechanicInfo, IMechanicController>::RegisterCoupleFactory(b);
         }},
        {QuestEntityCouplesRow,
         [](engine::ContainerBuilder& b) { CoupleFactory<IEntityInfo, IEntity>::RegisterCoupleFactory(b); }},
        {BonusCouplesRow,
         [](engine::ContainerBuilder& b) {
             CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(b);
         }},
        {StrictMessengerRow,
         [](engine::ContainerBuilder& b) {
             // Senders and consumers of rewards ask for different interfaces of the same messenger
             // type.
             b.Register<StrictMessenger<RewardMessage>>()
                 .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
         }},
        {NotificationControllerRow,
         [](engine::ContainerBuilder& b) {
             b.Register<NotificationController>([](engine::Container& c) {
                 // The preferences are required, while the notification plugin and the analytics
                 // may be absent.
                 return std::make_shared<NotificationController>(
                     c.Resolve<engine::Preferences>(), c.TryResolve<platform::LocalNotificationPlugin>(),
                     c.TryResolve<IAnalyticsNotifications>());
             });
             // Made with the scope, so that the analytics know which notification opened the app before they
             // report the start.
             b.RegisterBuildCallback([](engine::Container& c) {
                 // The factory above resolves the preferences without a fallback, so the callback
                 // passes over the controller where none are registered.
                 if (c.TryResolve<engine::Preferences>()) c.Resolve<NotificationController>();
             });
         }},
        {SkinsControllerRow, [](engine::ContainerBuilder& b) { b.Register<SkinsController>(); }},
        {TradeControllerRow,
         [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<TradeController>().AsSelf(); }},
        {TutorialControllerRow, [](engine::ContainerBuilder& b) { b.Register<TutorialController>(); }},
        {RealEventsControllerRow, [](engine::ContainerBuilder& b) { b.Register<RealEventsController>(); }},
        {ProfilesAvailabilityControllerRow,
         [](engine::ContainerBuilder& b) {
             b.Register<ProfileLocations>([](engine::Container& c) {
                  return std::make_shared<ProfileLocations>(c.Resolve<LocationsController>());
              }).As<IProfileLocations>();
             b.Register<ProfilesAvailabilityController>([](engine::Container& c) {
                  // Asks for the locations through IProfileLocations, which is why the
                  // registration above has to expose that interface.
                  return std::make_shared<ProfilesAvailabilityController>(
                      c.Resolve<ProfilesInfo>(), c.Resolve<ProfilesSlot>(), c.Resolve<IProfileLocations>(),
                      c.Resolve<RemoteBalanceKeysInfo>());
              }).AsSelf();
             // Its work begins when it is made: with the scope, before any location's profiles ask for it.
             b.RegisterBuildCallback([](engine::Container& c) {
                 // Tests for the profiles table first, because the factory needs it; a container
                 // without one gets no availability controller here.
                 if (c.TryResolve<ProfilesInfo>()) c.Resolve<ProfilesAvailabilityController>();
             });
         }},
        {VersionControllerRow,
         [](engine::ContainerBuilder& b) {
             b.Register<VersionController>([](engine::Container& c) {
                 // The last argument is a null pointer when no owned location is listed in the
                 // table. Which root is passed is settled once, when the controller is made.
                 return std::make_shared<VersionController>(
                     c.Resolve<PlayerSlot>(), BW_APPLICATION_VERSION,
                     FirstOwnedListedRoot(c.Resolve<LocationsController>(), c.Resolve<LocationsInfo>()));
             });
         }},
        {MetaGamesController::Row, [](engine::ContainerBuilder& b) { b.Register<MetaGamesController>(); }},
    };
    // The world may hold no installers at all; the scope then runs with its own rows.
    if (const auto* contributed = GetWorld().Services().Find<ControllerInstallers>())
        rows.insert(rows.end(), contributed->All().begin(), contributed->All().end());
    // Stability matters for equal numbers: the scope's own row stays ahead of a contributed one,
    // and contributed ones keep the order in which they were added. A contributed row 16 lands
    // between trade (15) and tutorial (17).
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
    // Runs after the sort, so registrations follow the row numbers and not the order of the list
    // above.
    for (const auto& row : rows) row.Run(builder, Object());
}

}  // namespace bw
