#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/di/LifetimeScope.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

class RemoteBalanceUpdateController;

// The scope of the global game controllers (trade, tutorial, and those the layers above add through
// ControllerInstallers), made by the remote balance scope from a template. It never builds on waking: its
// injection starts a routine that takes the "Loading" object's components into its injection and builds
// once the remote balance update is complete (at once when it already is, or when waitForRemoteBalance is
// off).
class ControllerScope final : public engine::LifetimeScope, public engine::IInjectable {
public:
    // The rows this scope registers itself; the others come from ControllerInstallers.
    static constexpr int RewardCouplesRow = 1;
    static constexpr int ResearchCouplesRow = 2;
    static constexpr int RealEventScheduleCouplesRow = 3;
    static constexpr int RealEventMechanicCouplesRow = 4;
    static constexpr int QuestEntityCouplesRow = 5;
    static constexpr int BonusCouplesRow = 6;
    static constexpr int StrictMessengerRow = 7;
    static constexpr int NotificationControllerRow = 13;
    static constexpr int SkinsControllerRow = 14;
    static constexpr int TradeControllerRow = 15;
    static constexpr int TutorialControllerRow = 17;
    static constexpr int RealEventsControllerRow = 18;
    static constexpr int ProfilesAvailabilityControllerRow = 19;
    static constexpr int VersionControllerRow = 20;

    bool waitForRemoteBalance = true;
    std::string loadingObjectName = "Loading";

    ControllerScope() { SetAutoRun(false); }

    void Fields(engine::FieldVisitor& v) override {
        v("waitForRemoteBalance", waitForRemoteBalance);
        v("loadingObjectName", loadingObjectName);
    }

    // The container's injection of the new scope: starts the routine and returns at once.
    void Inject(engine::Container& container) override;
    void Init(RemoteBalanceUpdateController& remoteBalanceUpdate);

protected:
    void Configure(engine::ContainerBuilder& builder) override;
    void OnDestroy() override;

private:
    engine::Task<> InitAsync(RemoteBalanceUpdateController& remoteBalanceUpdate,
                             engine::CancellationToken token);
    void AddLoadingObject();

    engine::CancellationSource life;
    bool initStarted = false;
};

}  // namespace bw
