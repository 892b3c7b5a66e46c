/*
 * Brings a scope up in stages: it waits for the SDK, the configuration tables and the storage,
 * builds its container, then creates the controller scope from a template some frames later. Start
 * launches StartAsync, which sets the storage pointer before calling Build, because Configure and
 * RegisterSlots dereference it. The callback registered in Configure then creates the clock and
 * starts the delayed second stage. Both asynchronous stages take the token of life, which
 * OnDestroy cancels.
 */
#include "logic/startup/RemoteBalanceScope.h"

#include <vector>

#include "core/remote/RemoteBalanceController.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/remote/RemoteBalanceSlot.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/locations/LocationsSlot.h"
#include "data/profiles/ProfilesAvailableChecker.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/reflect/DemangledName.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/WhenAll.h"
#include "framework/remote/RemoteData.h"
#include "logic/locations/LocationScenes.h"
#include "logic/locations/LocationsController.h"
#include "logic/remote_balance/RemoteBalanceUpdateController.h"
#include "logic/research/ResearchTimers.h"
#include "logic/startup/NamedSlotResolver.h"
#include "logic/startup/SDKInitChecker.h"

namespace bw {
namespace {

// Ends at the event's next raise, whatever it carries.
template <class... Args>
engine::Task<> NextRaise(Event<Args...>& event, engine::CancellationToken token) {
    // The handler writes through a reference to this local, which stays valid across the
    // suspension because it lives in the coroutine's frame. A raise before the subscription goes
    // unseen, so callers test for readiness first.
    bool raised = false;
    engine::Subscription subscription = event.Subscribe([&raised](Args...) { raised = true; });
    co_await engine::WaitUntil([&raised] { return raised; }, token);
}

// The class name without its namespaces: for "bw::TimeSlot" the last "::" is at 2, so the text
// from 4 on, "TimeSlot", is returned. A name without "::" comes back whole.
std::string KindOf(const std::type_info& type) {
    std::string name = engine::DemangledName(type);
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

void RemoteBalanceScope::Start() {
    StartAsync(life.Token()).Forget();
}

// The token is cancelled before the base class does its part, so a pending stage is already told
// to stop by then.
void RemoteBalanceScope::OnDestroy() {
    life.Cancel();
    LifetimeScope::OnDestroy();
}

// Without a checker, or without a built parent, this ends early and the scope stays unbuilt.
engine::Task<> RemoteBalanceScope::StartAsync(engine::CancellationToken token) {
    SDKInitChecker* checker = SDKInitChecker::Instance();
    if (!checker) co_return;
    co_await checker->WaitInitAsync(token);
    engine::Log::Info("The SDK is initialized", ScopeName());

    LifetimeScope* data = FindParent();
    if (!data || !data->IsBuilt()) {
        engine::Log::Error("The remote balance scope has no built data scope above it", ScopeName());
        co_return;
    }
    engine::Container& parent = *data->GetContainer();
    // Borrowed from the parent's container, and set before Build because the registrations read
    // the state through it.
    storage = &parent.Resolve<Storage>();
    std::vector<engine::Task<>> waits;
    if (waitForRemoteData) {
        for (RemoteData* table : parent.ResolveAll<RemoteData>()) {
            // A table that is already ready is left out: its wait would last until another raise,
            // which may not come.
            if (!table->IsReady()) waits.push_back(NextRaise(table->OnDataReady, token));
        }
    }
    if (!storage->IsInitialized()) waits.push_back(NextRaise(storage->OnInitialized(), token));
    // With nothing to wait for, the build follows without the extra frame.
    if (!waits.empty()) {
        co_await engine::WhenAll(std::move(waits));
        co_await engine::NextFrame(token);
    }
    engine::Log::Info("The configuration tables and the storage are ready", ScopeName());
    if (Build()) engine::Log::Info("The remote balance scope is built", ScopeName());
}

void RemoteBalanceScope::Configure(engine::ContainerBuilder& builder) {
    RegisterSlots(builder);
    Storage& saved = *storage;
    // The resolver keeps the storage rather than the state and asks for the state on each call, so
    // it doesn't hold on to an earlier one. Without a state it gives nullptr.
    builder.RegisterInstance(std::make_shared<NamedSlotResolver>(
        [&saved](const std::type_info& type, const std::string& name) -> Slot* {
            State* state = saved.GetState();
            Slot* slot = state ? state->Get(KindOf(type), name) : nullptr;
            // The comparison is with the exact dynamic class, so a slot of a class derived from
            // the requested one is refused too.
            if (!slot || typeid(*slot) == type) return slot;
            // Named slots are kept by name alone: one of another kind must not pass for this one.
            engine::Log::Error("Slot (" + KindOf(type) + ")" + name + " is a " + slot->TypeName(), "Storage");
            return nullptr;
        }));
    builder
        .RegisterEntryPoint<RemoteBalanceController>([](engine::Container& c) {
            return std::make_shared<RemoteBalanceController>(c.Resolve<RemoteBalanceSlot>(),
                                                             c.Resolve<RemoteBalanceKeysInfo>(), c);
        })
        .AsSelf();
    builder.Register<RemoteBalanceUpdateController>();
    builder.Register<TimeController>([](engine::Container& c) {
        return std::make_shared<TimeController>(c.Resolve<TimeInfo>(), c.Resolve<TimeSlot>(),
                                                c.Resolve<engine::HttpClient>(),
                                                c.Resolve<engine::FrameLoop>());
    });
    builder.Register<ResearchTimers>([](engine::Container& c) {
        return std::make_shared<ResearchTimers>(c.Resolve<ResearchesInfo>(), c.Resolve<TimeController>());
    });
    builder
        .Register<ProfilesAvailableChecker>([](engine::Container& c) {
            return std::make_shared<ProfilesAvailableChecker>(c.Resolve<ProfilesInfo>(),
                                                              c.Resolve<ProfilesSlot>());
        })
        .As<IProfilesAvailableChecker>();
    // A location can be entered when the build holds its scene.
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    // Without an asset database the scene test is false for every id.
    builder.Register<LocationsController>([assets](engine::Container& c) {
        return std::make_shared<LocationsController>(
            c.Resolve<LocationsInfo>(), c.Resolve<LocationsSlot>(), c.Resolve<NamedSlotResolver>(), c,
            c.Resolve<RemoteBalanceKeysInfo>(), c.Resolve<engine::Preferences>(),
            [assets](const LocationId& id) { return assets && assets->Exists(LocationScenes::PathOf(id)); },
            // Without a profiles table no location has profiles to wait for.
            c.TryResolve<ProfilesInfo>() ? &c.Resolve<IProfilesAvailableChecker>() : nullptr);
    });
    builder.RegisterBuildCallback([this](engine::Container& container) { CreateSubScopes(container); });
}

// Makes the saved state's slots resolvable by their own classes, which the factories in Configure
// rely on. Without a state nothing is registered, and a kind for which the state gives no slot is
// skipped.
void RemoteBalanceScope::RegisterSlots(engine::ContainerBuilder& builder) {
    State* state = storage->GetState();
    if (!state) return;
    for (const SlotsFactory::Kind& kind : storage->Factory().UniqueSlotTypes()) {
        Slot* slot = state->Get(kind.name);
        if (!slot) continue;
        // The pointer aliases an empty owner, so the container never deletes the slot. The cast to
        // void* yields the address of the complete object, which is what kind.type describes even
        // if the Slot base lies at an offset inside it.
        builder.RegisterInstance(kind.type, kind.name + "Slot",
                                 std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(slot)));
    }
}

// Runs as the build callback. The research timers are resolved only when their table exists, since
// their factory requires it.
void RemoteBalanceScope::CreateSubScopes(engine::Container& container) {
    // The game clock runs from the moment the scope exists: the first start and the end of each session
    // are kept whether or not anything asks for the time yet.
    container.Resolve<TimeController>();
    // Research timers that end before any location listens are kept until a location finishes them.
    if (container.TryResolve<ResearchesInfo>()) container.Resolve<ResearchTimers>();
    CreateSubScopesAsync(life.Token()).Forget();
}

engine::Task<> RemoteBalanceScope::CreateSubScopesAsync(engine::CancellationToken token) {
    co_await engine::Frames(ControllerScopeDelayFrames, token);
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    // A missing database and a template that fails to load both end in the error below, leaving
    // this scope built but without its controller scope.
    std::shared_ptr<const engine::Template> source = assets ? assets->LoadTemplate(controllerScope) : nullptr;
    if (!source) {
        engine::Log::Error("The controller scope template '" + controllerScope + "' cannot be loaded",
                           ScopeName());
        co_return;
    }
    engine::Log::Info("The controller scope is created", ScopeName());
    Instantiate(*source);
}

}  // namespace bw
