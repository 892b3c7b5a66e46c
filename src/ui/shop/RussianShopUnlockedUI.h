#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/FieldVisitor.h"
#include "foundation/ReactivePreferenceBool.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class ModalsInfo;
class Purchaser;

// The announcement that the rouble store is open: once per installation, after the purchase layer has
// initialized that store, on the screen template named after the offer.
class RussianShopUnlockedUI final : public OfferModal, public IOfferValidator {
public:
    static constexpr std::string_view ShowedKey = "RussianShopUnlockedUI::isShowed";

    std::string offerName;

    void Fields(engine::FieldVisitor& v) override { v("offerName", offerName); }
    void Inject(engine::Container& container) override;
    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

private:
    ModalsInfo* modalsInfo = nullptr;
    Purchaser* purchaser = nullptr;
    std::unique_ptr<ReactivePreferenceBool> isShowed;
};

// Marks the announcement's screen for the editor; it does nothing.
class RussianShopUnlockedOffer final : public engine::Component {};

}  // namespace bw
