/*
 * Picks one offer for a screen and opens its modal when the offers validator raises its event. The
 * handler takes the screen's unblocked types, checks that some validator has a matching offer, and
 * tries the offers by type priority and then offer priority until TryShow reports one handled.
 * Impressions are saved when the opened modal is hidden, so the type's interval runs from the
 * closing, not the opening. Validators are asked only while their lifetime reference is alive.
 */
#include "ui/shop/OffersUIController.h"

#include <algorithm>
#include <exception>
#include <map>

#include "data/economy/RemoteOffersInfo.h"
#include "engine/log/Log.h"
#include "foundation/ExtensionsList.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OffersTypeValidator.h"
#include "ui/shop/OffersValidator.h"

namespace bw {

namespace {

// What the choice keeps of a shown offer until its screen is hidden.
struct ShownOffer {
    IOfferValidator* validator;
    // The validator pointer may be used only while this is alive, as the screen can outlast the
    // validator.
    engine::LifetimeRef validatorLife;
    std::string typeName;
    IModal* modal;
};

}  // namespace

OffersUIController::OffersUIController(OffersValidator& offersValidator,
                                       OffersTypeValidator& offersTypeValidator, IModalsController& modals,
                                       std::vector<Validator> offerValidators)
    : offersValidator(offersValidator),
      offersTypeValidator(offersTypeValidator),
      modals(modals),
      offerValidators(std::move(offerValidators)) {
    validate = offersValidator.OnValidate().Subscribe(Listener<const std::string&>(
        ListenerKey::Of<&OffersUIController::OnValidateHandler>(this), lifetime.Ref(),
        [this](const std::string& screenName) { OnValidateHandler(screenName); }));
}

void OffersUIController::Subscribe(bool subscribe) {
    offersValidator.Subscribe(subscribe);
}

// Counts validators, not distinct offers; the caller only needs to know whether there is one. An
// exception is logged and the count so far returned, so a failure after one match still gives 1.
int OffersUIController::Count(const std::vector<const OfferTypesInfo*>& types) {
    std::vector<std::string> names;
    for (const OfferTypesInfo* type : types) {
        for (const OfferInfo& offer : type->Offers()) names.push_back(offer.Name());
    }
    int count = 0;
    try {
        for (const Validator& entry : offerValidators) {
            if (!entry.validator || !entry.life.IsAlive()) continue;
            const OfferInfo* offer = nullptr;
            if (entry.validator->TryGet(offer) && offer &&
                std::find(names.begin(), names.end(), offer->Name()) != names.end())
                ++count;
        }
    } catch (const std::exception& error) {
        engine::Log::Error("Error offers counting " + std::string(error.what()), "OffersUIController");
    }
    return count;
}

void OffersUIController::OnValidateHandler(const std::string& screenName) {
    std::vector<const OfferTypesInfo*> types;
    if (!offersTypeValidator.TryGetOffers(screenName, types)) return;
    if (Count(types) < 1) {
        // The gate stopped the idle watch before raising the event, so it is started again for a
        // later try.
        offersValidator.Observe(true);
        return;
    }
    // Lower numbers come first, and the stable sort keeps types of equal priority in the order
    // they were received.
    std::stable_sort(types.begin(), types.end(), [](const OfferTypesInfo* a, const OfferTypesInfo* b) {
        return a->TypePriority() < b->TypePriority();
    });
    for (const OfferTypesInfo* type : types) {
        offers = GetShuffleGroups(type->Offers());
        // Has to be stable to keep the shuffled order inside a priority. Offers A, B, C with
        // priorities 2, 1, 2 may come shuffled as C, A, B and are then sorted to B, C, A.
        std::stable_sort(offers.begin(), offers.end(), [](const OfferInfo* a, const OfferInfo* b) {
            return a->OfferPriority() < b->OfferPriority();
        });
        // The working list is copied: showing a screen may run code that asks for offers again.
        const std::vector<const OfferInfo*> ordered = offers;
        for (const OfferInfo* offer : ordered) {
            if (TryShow(*offer, *type)) return;
        }
    }
}

// True means the search is over, not that a screen is open. Each validator is asked again here,
// since Count keeps no answers, and offers are matched by name.
bool OffersUIController::TryShow(const OfferInfo& offer, const OfferTypesInfo& type) {
    for (const Validator& entry : offerValidators) {
        if (!entry.validator || !entry.life.IsAlive()) continue;
        const OfferInfo* answer = nullptr;
        if (!entry.validator->TryGet(answer) || !answer || answer->Name() != offer.Name()) continue;
        const ModalData data = entry.validator->GetData();
        // A matching offer without a screen is a setup error, so it throws instead of passing to
        // the next offer.
        if (!data.Info()) throw std::invalid_argument("The offer " + offer.Name() + " names no screen");
        IModal* modal = modals.Show(*data.Info(), data.Arg());
        // No modal was given, so there is no closing to wait for and no impression to save, yet no
        // other offer is tried.
        if (!modal) return true;
        const ShownOffer shown{entry.validator, entry.life, type.Name(), modal};
        modal->ListenHidden(
            Listener<>(ListenerKey::Of<&OffersUIController::TryShow>(modal), lifetime.Ref(), [this, shown] {
                // The listener removes itself first, so one showing saves its impressions once.
                shown.modal->ForgetHidden(ListenerKey::Of<&OffersUIController::TryShow>(shown.modal));
                // The offer's impression needs its validator, while the type's is saved even if
                // the validator is gone.
                if (shown.validatorLife.IsAlive()) shown.validator->SaveImpression();
                offersTypeValidator.SaveImpression(shown.typeName);
            }));
        return true;
    }
    return false;
}

// The result points into the given list, which must outlive it.
std::vector<const OfferInfo*> OffersUIController::GetShuffleGroups(const std::vector<OfferInfo>& offers) {
    std::vector<std::vector<const OfferInfo*>> groups;
    std::map<int32_t, size_t> groupOf;
    for (const OfferInfo& offer : offers) {
        // The size before the insertion is the index a new group will get; a priority seen before
        // keeps its old index.
        const auto [at, added] = groupOf.emplace(offer.OfferPriority(), groups.size());
        if (added) groups.emplace_back();
        groups[at->second].push_back(&offer);
    }
    std::vector<const OfferInfo*> result;
    for (auto& group : groups) {
        if (group.size() > 1) ExtensionsList::Shuffle(group);
        result.insert(result.end(), group.begin(), group.end());
    }
    return result;
}

}  // namespace bw
