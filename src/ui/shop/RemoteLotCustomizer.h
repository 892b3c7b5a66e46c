#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
}  // namespace engine

class BonusesController;
class IapInfo;
class RemoteShopInfo;
class ShopInfo;
struct LotInfo;

// On a shop tile: the remote shop configuration's entry of the tile's lot (`lotId` in the group of the
// kind) switches the tile on or off as the shop starts; without an entry the tile keeps its authored state.
class RemoteLotCustomizer : public engine::Component, public engine::IInjectable {
public:
    std::string lotId;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    virtual std::string GroupId() const { return {}; }

protected:
    void Start() override;
    // The entry of the lot; none when the configuration has none.
    const IapInfo* Entry() const;

    const RemoteShopInfo* remoteShopInfo = nullptr;
};

class OfferCustomizer final : public RemoteLotCustomizer {
public:
    std::string GroupId() const override { return "Offers"; }
};

class CrystalCustomizer final : public RemoteLotCustomizer {
public:
    std::string GroupId() const override { return "Crystals"; }
};

class ChestCustomizer final : public RemoteLotCustomizer {
public:
    std::string GroupId() const override { return "SkinChests"; }
};

// A time travel's tile: switched as above, and once on, its crystal price is the remote price of the lot
// (a price that is not a number leaves the authored one).
class TimeTravelCustomizer final : public RemoteLotCustomizer {
public:
    std::string GroupId() const override { return "TimeTravels"; }

protected:
    void Start() override;
};

// A manager lot's tile: shown once the lot's bonuses are owned, whatever the configuration says; until
// then it follows the lot's remote entry. Without a lot or an entry it keeps its authored state.
class ManagerCustomizer final : public RemoteLotCustomizer {
public:
    std::string GroupId() const override { return "Managers"; }

    void Inject(engine::Container& container) override;
    void CheckStatus();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BonusesController* bonuses = nullptr;
    const ShopInfo* shopInfo = nullptr;
    const LotInfo* lotInfo = nullptr;
    const IapInfo* iapInfo = nullptr;
    engine::Subscription activated;
};

}  // namespace bw
