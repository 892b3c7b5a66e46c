#pragma once

#include <string>
#include <vector>

#include "ui/shop/BaseOfferUI.h"

namespace bw {

class Bonus;

// An offer that sells a manager (a permanent bonus) from a remote in-app group once the current
// location has seen a location event as often as a remote key asks (a value that is not a number asks
// for no minimum); never while the manager is owned at the location, never without the key.
class ManagerOfferUI : public BaseOfferUI {
public:
    std::string offerName;
    std::string groupId;
    std::string eventCountParamKey;
    std::string eventKey;
    const Bonus* managerBonus = nullptr;
    std::vector<IAPVariant> iapVariants;

    void Fields(engine::FieldVisitor& v) override;
    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
};

// The managers the shop's offers sell, each for real money or at a price.
class ManagerChefBuyOfferUI final : public ManagerOfferUI {};
class ManagerChefPriceOfferUI final : public ManagerOfferUI {};
class ManagerDeputyHeadBuyOfferUI final : public ManagerOfferUI {};
class ManagerDeputyHeadPriceOfferUI final : public ManagerOfferUI {};
class ManagerFacilitiesBuyOfferUI final : public ManagerOfferUI {};
class ManagerFacilitiesPriceOfferUI final : public ManagerOfferUI {};
class ManagerHeadDepartmentBuyOfferUI final : public ManagerOfferUI {};
class ManagerHeadDepartmentPriceOfferUI final : public ManagerOfferUI {};
class ManagerHeadMedicalBuyOfferUI final : public ManagerOfferUI {};
class ManagerHeadMedicalPriceOfferUI final : public ManagerOfferUI {};

}  // namespace bw
