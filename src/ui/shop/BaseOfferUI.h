#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/trade/IMoney.h"
#include "data/economy/StoreCategory.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/modals/IModalsController.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class BonusesController;
class IShopPriceVariants;
class LocationSlot;
class ModalsInfo;
class RemoteBalanceKeysInfo;
class RemoteShopInfo;

// The price an offer screen shows for one remote price variant of the lot.
struct IAPVariant {
    std::string variant;
    std::unique_ptr<IMoney> money;

    // The money of the first variant named as remote configuration prices the lot `shopKey`; none
    // without one.
    static const IMoney* Find(const IShopPriceVariants* prices, const std::string& shopKey,
                              const std::vector<IAPVariant>& variants);

    void Fields(engine::FieldVisitor& v);
};

// The base of the offers that sell one lot of a remote in-app group: the screen template they open, the
// analytics names, the shop page of their shop link and the price of the variant remote configuration
// chose for the lot.
class BaseOfferUI : public OfferModal, public IOfferValidator {
public:
    std::string typeOffer;
    std::string purchaseSource;
    StoreCategory category = StoreCategory::None;
    bool isTravel = false;
    std::string offerModalName;
    std::string shopKey;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    // The money of the first variant named as remote configuration prices the lot; none without one.
    const IMoney* GetMoney(const std::vector<IAPVariant>& variants) const;

protected:
    ModalsInfo* modalsInfo = nullptr;
    BonusesController* bonuses = nullptr;
    RemoteShopInfo* remoteShopInfo = nullptr;
    LocationSlot* locationSlot = nullptr;
    RemoteBalanceKeysInfo* keysInfo = nullptr;
    IShopPriceVariants* shopPriceInfo = nullptr;

    // Whether the lot `shopKey` of the in-app group is listed and switched on.
    bool IsLotOn(const std::string& groupId) const;
    // The template named `offerModalName` (none: no description) with `arguments`.
    ModalData Data(IModalsController::Arguments arguments) const;
};

}  // namespace bw
