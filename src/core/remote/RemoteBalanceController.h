#pragma once

#include <map>
#include <string>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/remote/RemoteBalanceSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IStartable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactiveValue.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/RemoteConfigService.h"

namespace bw {

class FirebaseRemoteData;

// Fetches the remote-configuration keys once per run, saves every non-blank value in the slot and
// applies the saved values once per run: a key of a FirebaseRemoteData asset of the scope fills that
// asset, a key of the keys asset replaces that key's value; then IsFetchComplete turns true. A fetch that
// fails or comes late still leaves the values of an earlier run applied, at the latest `timeOut` seconds
// of unscaled time after construction, or at once when the SDK runs no fetch in this run; values fetched
// later are saved for the next start.
//
// The scope must register the SDK flags (platform::FirebaseAnalytics) and the remote configuration
// service; both must outlive the controller. Main thread only.
class RemoteBalanceController final : public engine::IStartable {
public:
    static constexpr float DefaultTimeOut = 5;

    RemoteBalanceController(RemoteBalanceSlot& slot, RemoteBalanceKeysInfo& keysInfo,
                            engine::Container& container);
    // Ends the routines still running, so none of them resumes into a destroyed controller.
    ~RemoteBalanceController() override;
    RemoteBalanceController(const RemoteBalanceController&) = delete;
    RemoteBalanceController& operator=(const RemoteBalanceController&) = delete;

    // The work begins in the constructor.
    void Start() override {}

    // True once the saved values of the run were applied; its change is raised at that moment.
    IReadOnlyReactive<bool>& IsFetchComplete() { return isFetchComplete; }
    // A copy of the saved values.
    std::map<std::string, std::string> Configs() const { return slot.Configs(); }

private:
    void StartFetch();
    engine::Task<void> Fetch();
    engine::Task<void> Fallback();
    void SaveFetchedValues();
    void UpdateData();
    void Apply(const std::vector<FirebaseRemoteData*>& assets, const std::string& key,
               const std::string& value);

    float timeOut = DefaultTimeOut;
    RemoteBalanceKeysInfo& keysInfo;
    RemoteBalanceSlot& slot;
    engine::Container& container;
    platform::FirebaseAnalytics* sdk = nullptr;
    platform::RemoteConfigService* service = nullptr;
    ReactiveValue<bool> isFetchComplete;
    engine::CancellationSource cancellation;
    engine::Subscription onSdkFetched;
    engine::Subscription onSdkLeftOff;
    engine::Task<void> timer;
    engine::Task<void> fetching;
    bool isProcessing = false;
};

}  // namespace bw
