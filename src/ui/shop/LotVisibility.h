#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class SceneObject;
}  // namespace engine

class BonusesController;
class RemoteBalanceKeysInfo;
class RemoteShopInfo;
class ShopInfo;
struct LotInfo;

using SceneObjects = std::vector<engine::Handle<engine::SceneObject>>;

// Beside a lot's tile: once every bonus the lot gives (money bonuses aside) is active, the objects for a
// lot not yet bought are hidden and those for a bought one shown; it never switches back.
class LotVisibility final : public engine::Component, public engine::IInjectable {
public:
    SceneObjects hideIfPurchased;
    SceneObjects showIfPurchased;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void UpdateUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const ShopInfo* shopInfo = nullptr;
    BonusesController* bonuses = nullptr;
    const LotInfo* lotInfo = nullptr;
    engine::Subscription activated;
};

// A remote key that switches an extra group of lots off when it holds `disableValue`; without the key,
// the group counts as off exactly when `isDefaultEnabled` is set.
struct AdditionLotGroupInfo {
    std::string key;
    int disableValue = 0;
    bool isDefaultEnabled = false;

    bool IsDisable(const RemoteBalanceKeysInfo* keysInfo) const;
    void Fields(engine::FieldVisitor& v);
};

// Of a shop section: shows its objects (such as a note that nothing is on sale) while the remote shop
// configuration switches off every lot of its group: the offers' also once every permanent bonus is owned,
// the managers' only while no manager bonus is active, another group's only while its extra groups are off.
class NoLotsAvailableVisibility final : public engine::Component, public engine::IInjectable {
public:
    std::string groupId;
    SceneObjects showObjects;
    SceneObjects hideObjects;
    std::vector<AdditionLotGroupInfo> additionLotGroupInfos;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    bool Visibility() const { return visibility; }
    void CheckLots();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsDisabledAll() const;
    bool IsDisabledAdditionGroup() const;

    const RemoteShopInfo* remoteShopInfo = nullptr;
    BonusesController* bonuses = nullptr;
    const RemoteBalanceKeysInfo* keysInfo = nullptr;
    bool visibility = false;
    engine::Subscription activated;
};

// A description block shown once, at the start, only when one of its lots is switched on remotely.
class LotsDescriptionsVisibility final : public engine::Component, public engine::IInjectable {
public:
    std::vector<std::string> lotIds;
    std::string groupId;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    const RemoteShopInfo* remoteShopInfo = nullptr;
};

}  // namespace bw
