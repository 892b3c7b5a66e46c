/*
 * Turns the closing of a construction screen into a request for a crystal pack. Start finds the
 * ModuleConstructionModal on the same object and listens for the hiding; CheckedMark then compares
 * the crystals held with the price of building at once and hands the gap to the offer, which picks
 * a pack when it is next asked through TryGet. Nearly all collaborators are optional, and a
 * missing one ends the check without a request.
 */
#include "ui/shop/BuildCloseOfferCallMark.h"

#include "core/trade/TradeController.h"
#include "core/trade/TradeSlot.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "logic/tutorial/TutorialController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/modals/IModal.h"
#include "ui/shop/CrystalsPriceOfferUI.h"
#include "ui/shop/OffersTypeValidator.h"

namespace bw {

void BuildCloseOfferCallMark::Fields(engine::FieldVisitor& v) {
    v("offerType", offerType);
    v("offerGroupName", offerGroupName);
}

void BuildCloseOfferCallMark::Inject(engine::Container& container) {
    scopeLife = container.Parent() ? container.Parent()->Life() : container.Life();
    crystalsPriceOfferUI = container.TryResolve<BuildCloseCrystalsPriceOfferUI>();
    modal = container.TryResolve<IModal>();
    trade = container.TryResolve<TradeController>();
    offersTypeValidator = container.TryResolve<OffersTypeValidator>();
    tutorial = container.TryResolve<TutorialController>();
    moduleView = container.TryResolve<ModuleView>();
    if (moduleView) moduleViewLife = moduleView->Life();
}

void BuildCloseOfferCallMark::Start() {
    currentHardCount = 0;
    moduleConstructionModal = Object().GetComponent<ModuleConstructionModal>();
    // The screen reports its hiding from its destruction, before this component's life ends.
    if (modal)
        modal->ListenHidden(Listener<>(ListenerKey::Of<&BuildCloseOfferCallMark::CheckedMark>(this), Life(),
                                       [this] { CheckedMark(); }));
}

void BuildCloseOfferCallMark::CheckedMark() {
    // Forgotten first, so a second report of hiding can't register a second request; the key must
    // match the one used in Start.
    if (modal) modal->ForgetHidden(ListenerKey::Of<&BuildCloseOfferCallMark::CheckedMark>(this));
    // Has to precede any use of the injected raw pointers, which are not cleared when their scope
    // ends.
    if (!scopeLife.IsAlive()) return;
    if (!crystalsPriceOfferUI || !trade || !offersTypeValidator || !tutorial || !moduleConstructionModal)
        return;
    if (moduleView && moduleViewLife.IsAlive() && moduleView->IsOwned()) return;
    if (!tutorial->IsFinished(QuestLesson)) return;
    // Without a "Hard" entry the count stays at Start's 0, so the whole price counts as missing.
    if (auto hard = trade->Slot().Money.Get(std::string("Hard"), false)) currentHardCount = hard->Value();
    const double price = moduleConstructionModal->ForceBuildPrice();
    // With 30 crystals and a price of 50 the request is for 20; with exactly 50 there is none.
    if (currentHardCount < price && offersTypeValidator->IsAvailableOfferType(offerType))
        crystalsPriceOfferUI->RegisteringShowRequest(offerGroupName, price - currentHardCount);
}

}  // namespace bw
