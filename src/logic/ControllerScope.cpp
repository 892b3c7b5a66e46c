/*
 * Builds the container of the global controllers once the remote balance update is complete.
 * Injection starts a single asynchronous initialization, which adds the loading object, waits for
 * the update if the scope is set to, and then calls Build. Configure supplies the registrations,
 * merging its own rows with contributed ones in row order. Destroying the scope cancels a wait
 * still in progress.
 */
#include "logic/ControllerScope.h"

#include <algorithm>
#include <vector>

#include "core/IMessageConsumer.h"
#include "core/IMessageSender.h"
#include "core/RewardMessage.h"
#include "core/StrictMessenger.h"
#include "core/TradeController.h"
#include "data/SkinsController.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "logic/ControllerInstallers.h"
#include "logic/RemoteBalanceUpdateController.h"
#include "logic/TutorialController.h"

namespace bw {

void ControllerScope::Inject(engine::Container& container) {
    Init(container.Resolve<RemoteBalanceUpdateController>());
}

void ControllerScope::Init(RemoteBalanceUpdateController& remoteBalanceUpdate) {
    // A repeated injection must not start a second wait and a second Build.
    if (initStarted) return;
    initStarted = true;
    InitAsync(remoteBalanceUpdate, life.Token()).Forget();
}

void ControllerScope::OnDestroy() {
    // Cancelled before the base class tears down, so the waiting coroutine ends without calling
    // Build on a scope that is going away.
    life.Cancel();
    LifetimeScope::OnDestroy();
}

engine::Task<> ControllerScope::InitAsync(RemoteBalanceUpdateController& remoteBalanceUpdate,
                                          engine::CancellationToken token) {
    AddLoadingObject();
    if (waitForRemoteBalance && !remoteBalanceUpdate.IsFetchComplete().Value()) {
        bool changed = false;
        // The flag is declared before the subscription that refers to it, so the subscription is
        // destroyed first.
        engine::Subscription onChanged = remoteBalanceUpdate.IsFetchComplete().OnChanged().Subscribe(
            [&changed](const bool&) { changed = true; });
        if (!co_await engine::WaitUntil([&changed] { return changed; }, token).NoThrow()) co_return;
    }
    engine::Log::Info("The controller scope is built", ScopeName());
    Build();
}

// The first loaded scene that has an object of this name wins; if none has one, nothing is added.
void ControllerScope::AddLoadingObject() {
    for (engine::Scene* scene : GetWorld().LoadedScenes()) {
        if (engine::SceneObject* loading = scene->Find(loadingObjectName)) {
            AddAutoInject(*loading);
            return;
        }
    }
}

void ControllerScope::Configure(engine::ContainerBuilder& builder) {
    std::vector<ControllerInstallers::Installer> rows = {
        {StrictMessengerRow,
         [](engine::ContainerBuilder& b) {
             b.Register<StrictMessenger<RewardMessage>>()
                 .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
         }},
        {SkinsControllerRow, [](engine::ContainerBuilder& b) { b.Register<SkinsController>(); }},
        {TradeControllerRow,
         [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<TradeController>().AsSelf(); }},
        {TutorialControllerRow, [](engine::ContainerBuilder& b) { b.Register<TutorialController>(); }},
    };
    if (const auto* contributed = GetWorld().Services().Find<ControllerInstallers>())
        rows.insert(rows.end(), contributed->All().begin(), contributed->All().end());
    // The sort is stable: a contributed row 5 goes ahead of a built-in row 10, while a contributed
    // row 10 stays behind it.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
    for (const auto& row : rows) row.install(builder);
}

}  // namespace bw
