#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class ChestId;
class ChestsInfo;
class IModal;
class OffersTypeValidator;
class SkinsCloseCrystalsPriceOfferUI;
class SkinsController;
class TradeController;
class TutorialController;

// On a skins screen: once it has been hidden with fewer crystals than the chest `chestId` costs and some
// skin still locked, it asks the crystals-price offer for a pack covering the missing crystals, while the
// offer's type is free and the lesson "quest" is done.
class SkinsCloseOfferCallMark final : public engine::Component, public engine::IInjectable {
public:
    std::string offerType;
    std::string offerGroupName;
    const ChestId* chestId = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Runs once the screen has been hidden.
    void CheckedMark();
    double CurrentHardCount() const { return currentHardCount; }

protected:
    void Start() override;

private:
    SkinsCloseCrystalsPriceOfferUI* crystalsPriceOfferUI = nullptr;
    IModal* modal = nullptr;
    TradeController* trade = nullptr;
    OffersTypeValidator* offersTypeValidator = nullptr;
    TutorialController* tutorial = nullptr;
    SkinsController* skins = nullptr;
    const ChestsInfo* chests = nullptr;
    // The UI's scope, which holds the offer and whose ancestors hold the rest: a screen destroyed with its
    // scene asks for nothing.
    engine::LifetimeRef scopeLife;
    double currentHardCount = 0;
};

}  // namespace bw
