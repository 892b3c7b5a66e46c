#pragma once

#include <string>

#include "engine/di/LifetimeScope.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/persistence/Storage.h"

namespace bw {

// The scope between the data and the game logic: it waits, without a time-out, for the SDK to be
// initialized, then for every configuration table that is not ready (with waitForRemoteData) and for the
// save storage, then one more frame (none when there was nothing to wait for), and builds. It holds every
// unique slot, the named-slot resolver, the remote configuration and its rewrite of the game data, the
// game clock and the locations; 10 frames after its build it makes the controller scope from its template.
class RemoteBalanceScope final : public engine::LifetimeScope {
public:
    static constexpr int64_t ControllerScopeDelayFrames = 10;

    bool waitForRemoteData = true;
    // The template of the controller scope (a content path).
    std::string controllerScope;

    RemoteBalanceScope() { SetAutoRun(false); }

    void Fields(engine::FieldVisitor& v) override {
        v("waitForRemoteData", waitForRemoteData);
        v("controllerScope", controllerScope);
    }

protected:
    void Start() override;
    void OnDestroy() override;
    void Configure(engine::ContainerBuilder& builder) override;

private:
    engine::Task<> StartAsync(engine::CancellationToken token);
    void CreateSubScopes(engine::Container& container);
    engine::Task<> CreateSubScopesAsync(engine::CancellationToken token);
    void RegisterSlots(engine::ContainerBuilder& builder);

    Storage* storage = nullptr;
    engine::CancellationSource life;
};

}  // namespace bw
