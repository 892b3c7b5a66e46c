#pragma once

#include "core/RemoteBalanceController.h"
#include "core/RemoteBalanceKeysInfo.h"
#include "core/TimeInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// Rewrites the authored game data from the remote values once per run, as soon as the remote-configuration
// controller has applied them, then raises IsFetchComplete, which the global controllers wait for. Every
// step keeps its own failure to itself; the flag turns true whatever failed. Main thread only.
class RemoteBalanceUpdateController final {
public:
    static constexpr const char* RevenueInterval = "revenue_interval";
    static constexpr double defaultIntervalPeriod = 30;

    RemoteBalanceUpdateController(RemoteBalanceController& remoteBalance, RemoteBalanceKeysInfo& keys,
                                  TimeInfo& timeInfo);
    explicit RemoteBalanceUpdateController(engine::Container& container);
    RemoteBalanceUpdateController(const RemoteBalanceUpdateController&) = delete;
    RemoteBalanceUpdateController& operator=(const RemoteBalanceUpdateController&) = delete;

    IReadOnlyReactive<bool>& IsFetchComplete() { return isFetchComplete; }

private:
    void UpdateBalance();
    void UpdateTimeInfo();

    RemoteBalanceKeysInfo& keys;
    TimeInfo& timeInfo;
    ReactiveValue<bool> isFetchComplete;
    engine::Subscription onRemoteApplied;
};

}  // namespace bw
