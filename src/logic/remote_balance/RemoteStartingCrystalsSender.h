#pragma once

#include <memory>

#include "core/trade/TradeController.h"
#include "data/VersionController.h"
#include "data/locations/LocationId.h"
#include "data/remote_balance/RemoteStartedCrystalsBalanceInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IStartable.h"
#include "engine/io/Preferences.h"
#include "foundation/ReactivePreferenceBool.h"
#include "logic/locations/ILocationActivity.h"

namespace bw {

// Pays a location's remotely configured starting crystals once per device, the first time the location is
// shown to a player whose start version is 17 or later. Whether they were paid is a preference named after
// the location, so a restart does not pay them again.
class RemoteStartingCrystalsSender final : public engine::IStartable {
public:
    static constexpr const char* Postfix = ":wasSendStartingCrystal";
    static constexpr double MinVersion = 17;

    RemoteStartingCrystalsSender(const LocationId* location, ILocationActivity& activity,
                                 TradeController& trade, const RemoteStartedCrystalsBalanceInfo& crystals,
                                 const VersionController& version, engine::Preferences& preferences);

    // Sends at once when the location is shown, else the first time it is.
    void Start() override;
    // None until the sender has started.
    const ReactivePreferenceBool* IsWasSend() const { return isWasSend.get(); }

private:
    void Send();

    const LocationId* location;
    ILocationActivity& activity;
    TradeController& trade;
    const RemoteStartedCrystalsBalanceInfo& crystals;
    const VersionController& version;
    engine::Preferences& preferences;
    std::unique_ptr<ReactivePreferenceBool> isWasSend;
    engine::Subscription shown;
};

}  // namespace bw
