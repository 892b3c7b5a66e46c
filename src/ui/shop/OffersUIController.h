#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class IModal;
class IModalsController;
class IOfferValidator;
class OfferInfo;
class OfferTypesInfo;
class OffersTypeValidator;
class OffersValidator;

// The choice of the automatic offer: on the gate's call for a screen it counts the validators that have
// an applicable offer among the screen's unblocked types and opens the first in the order of type
// priority and offer priority (ties among offers in random order); once that screen is hidden it saves
// the impressions of the offer and its type.
class OffersUIController {
public:
    // A validator of the UI scope, asked while it lives.
    struct Validator {
        IOfferValidator* validator = nullptr;
        engine::LifetimeRef life;
    };

    OffersUIController(OffersValidator& offersValidator, OffersTypeValidator& offersTypeValidator,
                       IModalsController& modals, std::vector<Validator> offerValidators);

    // The tutorial's switch of the whole pipeline.
    void Subscribe(bool subscribe);
    void OnValidateHandler(const std::string& screenName);
    // The offers grouped by priority in order of first appearance, each group of two or more shuffled.
    static std::vector<const OfferInfo*> GetShuffleGroups(const std::vector<OfferInfo>& offers);

private:
    int Count(const std::vector<const OfferTypesInfo*>& types);
    bool TryShow(const OfferInfo& offer, const OfferTypesInfo& type);

    OffersValidator& offersValidator;
    OffersTypeValidator& offersTypeValidator;
    IModalsController& modals;
    std::vector<Validator> offerValidators;
    std::vector<const OfferInfo*> offers;
    engine::Subscription validate;
    engine::Lifetime lifetime;
};

}  // namespace bw
