/*
 * Compares the player's hard money with a chest's price once the skins screen has been hidden, and
 * registers a show request for the difference. Start hangs CheckedMark on the screen's hiding;
 * CheckedMark takes itself off again and then passes a row of guards, each of which ends the check
 * without a request.
 */
#include "ui/shop/SkinsCloseOfferCallMark.h"

#include "core/trade/IMoney.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeSlot.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/SkinsController.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/tutorial/TutorialController.h"
#include "ui/modals/IModal.h"
#include "ui/shop/BuildCloseOfferCallMark.h"
#include "ui/shop/CrystalsPriceOfferUI.h"
#include "ui/shop/OffersTypeValidator.h"

namespace bw {

void SkinsCloseOfferCallMark::Fields(engine::FieldVisitor& v) {
    v("offerType", offerType);
    v("offerGroupName", offerGroupName);
    v("chestId", chestId);
}

void SkinsCloseOfferCallMark::Inject(engine::Container& container) {
    crystalsPriceOfferUI = container.TryResolve<SkinsCloseCrystalsPriceOfferUI>();
    modal = container.TryResolve<IModal>();
    trade = container.TryResolve<TradeController>();
    offersTypeValidator = container.TryResolve<OffersTypeValidator>();
    tutorial = container.TryResolve<TutorialController>();
    skins = container.TryResolve<SkinsController>();
    chests = container.TryResolve<ChestsInfo>();
    // The parent's life is preferred to this container's own. CheckedMark tests it before it uses
    // the controllers resolved above.
    scopeLife = container.Parent() ? container.Parent()->Life() : container.Life();
}

void SkinsCloseOfferCallMark::Start() {
    currentHardCount = 0;
    // The screen reports its hiding from its destruction, before this component's life ends.
    if (modal)
        modal->ListenHidden(Listener<>(ListenerKey::Of<&SkinsCloseOfferCallMark::CheckedMark>(this), Life(),
                                       [this] { CheckedMark(); }));
}

void SkinsCloseOfferCallMark::CheckedMark() {
    // The key is the one Start listened with, so the check runs for one hiding and not again.
    if (modal) modal->ForgetHidden(ListenerKey::Of<&SkinsCloseOfferCallMark::CheckedMark>(this));
    if (!scopeLife.IsAlive() || !crystalsPriceOfferUI || !trade || !offersTypeValidator || !tutorial ||
        !skins || !chests)
        return;
    if (!tutorial->IsFinished(BuildCloseOfferCallMark::QuestLesson) || skins->CheckIsUnLockedAllSkins())
        return;
    // When no such money is found the count keeps the 0 from Start, and the whole price is
    // missing.
    if (auto hard = trade->Slot().Money.Get(std::string("Hard"), false)) currentHardCount = hard->Value();
    const BaseChestInfo* chest = chests->TryGetInfo(chestId);
    if (!chest || !chest->Price()) return;
    const double price = chest->Price()->Amount();
    // Having exactly the price asks for nothing, so the amount requested is above 0: a price of
    // 500 with 320 in hand requests 180.
    if (currentHardCount >= price || !offersTypeValidator->IsAvailableOfferType(offerType)) return;
    crystalsPriceOfferUI->RegisteringShowRequest(offerGroupName, price - currentHardCount);
}

}  // namespace bw
