#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/economy/StoreCategory.h"
#include "ui/shop/BaseOfferUI.h"

namespace bw {

// A crystal pack one of the crystals-price offers may offer: its offer name, its lot and the crystals
// it gives.
struct CrystalOfferInfo {
    std::string offerName;
    std::string shopKey;
    double amount = 0;
    std::vector<IAPVariant> iapVariants;

    void Fields(engine::FieldVisitor& v);
};

// The pending request of a crystals-price offer: the offer type to report and the crystals missing.
struct ShowRequestInfo {
    ShowRequestInfo(std::string typeOffer, double amount) : TypeOffer(std::move(typeOffer)), Amount(amount) {}
    std::string TypeOffer;
    double Amount;
};

// An offer of a crystal pack large enough for a price the player lacked the crystals for on the screen
// just closed (its call mark registers the request): the first pack in list order that covers the
// missing amount and whose own interval and cap allow a show. A request that no pack covers is dropped.
class CrystalsPriceOfferUI : public OfferModal, public IOfferValidator {
public:
    std::string typeOffer;
    std::string offerModalName;
    std::string purchaseSource;
    StoreCategory category = StoreCategory::None;
    std::vector<CrystalOfferInfo> offers;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    // A request for `amount` missing crystals, replacing any pending one; none for 0 or less or a blank
    // type.
    void RegisteringShowRequest(const std::string& requestType, double amount);
    const std::optional<ShowRequestInfo>& Request() const { return requestInfo; }

private:
    ModalsInfo* modalsInfo = nullptr;
    IShopPriceVariants* shopPriceInfo = nullptr;
    std::string offerName;
    const CrystalOfferInfo* currentOfferInfo = nullptr;
    std::optional<ShowRequestInfo> requestInfo;
};

// The pack offered after the construction screen closed without the crystals to build at once.
class BuildCloseCrystalsPriceOfferUI final : public CrystalsPriceOfferUI {};
// The pack offered after the upgrade screen closed without the crystals for the room's premium part.
class ModulesCloseCrystalsPriceOfferUI final : public CrystalsPriceOfferUI {};
// The pack offered after a skins screen closed without the crystals for a skin chest.
class SkinsCloseCrystalsPriceOfferUI final : public CrystalsPriceOfferUI {};

}  // namespace bw
