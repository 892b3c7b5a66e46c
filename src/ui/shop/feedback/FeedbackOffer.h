#pragma once

#include <string>

#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class ModalsInfo;
class QuestsController;

// The automatic question whether the player likes the game, on the screen template named "Feedback": once
// the location archived a quest, while the player may still be asked and the feedback's cooldown is over.
// The cooldown starts when the screen has been hidden.
class FeedbackOffer final : public OfferModal, public IOfferValidator {
public:
    static constexpr const char* Name = "Feedback";

    void Inject(engine::Container& container) override;
    std::string OfferName() const override { return Name; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override;

private:
    ModalsInfo* modalsInfo = nullptr;
    QuestsController* quests = nullptr;
};

}  // namespace bw
