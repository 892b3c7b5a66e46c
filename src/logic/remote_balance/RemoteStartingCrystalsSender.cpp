/*
 * Grants a location's configured crystals through the trade controller. Start opens the paid flag,
 * then either calls Send at once or leaves it to the activation event; Send checks the conditions
 * and sets the flag after earning.
 */
#include "logic/remote_balance/RemoteStartingCrystalsSender.h"

#include "core/trade/MoneyHard.h"

namespace bw {

RemoteStartingCrystalsSender::RemoteStartingCrystalsSender(const LocationId* location,
                                                           ILocationActivity& activity,
                                                           TradeController& trade,
                                                           const RemoteStartedCrystalsBalanceInfo& crystals,
                                                           const VersionController& version,
                                                           engine::Preferences& preferences)
    : location(location),
      activity(activity),
      trade(trade),
      crystals(crystals),
      version(version),
      preferences(preferences) {}

void RemoteStartingCrystalsSender::Start() {
    // Must come before either path to Send, which dereferences isWasSend. A location named Farm
    // would use the key Farm:wasSendStartingCrystal.
    isWasSend = std::make_unique<ReactivePreferenceBool>(preferences, location->Name() + Postfix, false);
    if (activity.IsActive()) {
        Send();
        return;
    }
    shown = activity.OnActivated().Subscribe([this](bool active) {
        if (!active) return;
        shown.Reset();
        Send();
    });
}

void RemoteStartingCrystalsSender::Send() {
    const LocationCrystalInfo* record = nullptr;
    double startingVersion = 0;
    // TryGet stays first because it fills record for the later tests. When a test fails the flag
    // remains false, so a later Start checks again.
    if (!crystals.TryGet(location, record) || isWasSend->Value() || record->Crystals() < 1 ||
        !version.TryGetStartingVersion(startingVersion) || startingVersion < MinVersion) {
        return;
    }
    const MoneyHard money(record->Crystals());
    trade.Earn(&money);
    isWasSend->SetValue(true);
}

}  // namespace bw
