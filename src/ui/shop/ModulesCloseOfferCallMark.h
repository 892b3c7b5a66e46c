#pragma once

#include <memory>
#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class AdsController;
class IModal;
class KeyInfo;
class LocationController;
class LocationsController;
class ModuleId;
class ModuleUpgradeModal;
class ModulesCloseCrystalsPriceOfferUI;
class OffersTypeValidator;
class RemoteBalanceKeysInfo;
class RemotePremiumModulesInfo;
class TradeController;
class TutorialController;

// On the upgrade screen: once it has been hidden, an interstitial shows when the remote key allows one
// (a first clinic then needs that many owned modules of `moduleId`); otherwise, when the room's premium
// parts are not all owned and the crystals fall short of the first one's price, a crystal pack covering
// the difference is asked for, while the offer's type is free and the lesson "quest" is done.
class ModulesCloseOfferCallMark final : public engine::Component, public engine::IInjectable {
public:
    std::string offerType;
    std::string offerGroupName;
    std::string key;
    const ModuleId* moduleId = nullptr;
    std::string placement;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void CheckedMark();
    bool TryCallInterstitial();

protected:
    void Start() override;

private:
    void OfferCrystals();

    ModulesCloseCrystalsPriceOfferUI* crystalsPriceOfferUI = nullptr;
    IModal* modal = nullptr;
    TradeController* trade = nullptr;
    OffersTypeValidator* offersTypeValidator = nullptr;
    TutorialController* tutorial = nullptr;
    RemotePremiumModulesInfo* remotePremiumModulesInfo = nullptr;
    LocationController* location = nullptr;
    AdsController* ads = nullptr;
    RemoteBalanceKeysInfo* config = nullptr;
    LocationsController* locations = nullptr;
    ModuleUpgradeModal* moduleUpgradeModal = nullptr;
    KeyInfo* info = nullptr;
    // The UI's scope, which holds the offer and whose ancestors hold the rest: a screen destroyed with its
    // scene asks for nothing.
    engine::LifetimeRef scopeLife;
    double currentHardCount = 0;
};

}  // namespace bw
