#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class BuildCloseCrystalsPriceOfferUI;
class IModal;
class ModuleConstructionModal;
class ModuleView;
class OffersTypeValidator;
class TradeController;
class TutorialController;

// On the construction screen: once it has been hidden with the room still unbuilt and fewer crystals
// than building at once costs, it asks the crystals-price offer for a pack covering the missing crystals,
// while the offer's type is free and the lesson "quest" is done.
class BuildCloseOfferCallMark final : public engine::Component, public engine::IInjectable {
public:
    // The lesson after which the crystal offers of closed screens may show.
    static constexpr const char* QuestLesson = "quest";

    std::string offerType;
    std::string offerGroupName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // Runs once the screen has been hidden.
    void CheckedMark();
    double CurrentHardCount() const { return currentHardCount; }

protected:
    void Start() override;

private:
    BuildCloseCrystalsPriceOfferUI* crystalsPriceOfferUI = nullptr;
    IModal* modal = nullptr;
    TradeController* trade = nullptr;
    OffersTypeValidator* offersTypeValidator = nullptr;
    TutorialController* tutorial = nullptr;
    ModuleView* moduleView = nullptr;
    engine::LifetimeRef moduleViewLife;
    ModuleConstructionModal* moduleConstructionModal = nullptr;
    // The UI's scope, which holds the offer and whose ancestors hold the rest: a screen destroyed with its
    // scene asks for nothing.
    engine::LifetimeRef scopeLife;
    double currentHardCount = 0;
};

}  // namespace bw
