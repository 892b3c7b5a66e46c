#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/params/ParamId.h"
#include "data/supplies/FoodInfo.h"
#include "data/supplies/ItemId.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "logic/supplies/IItemsContainer.h"

namespace bw {

class IAction;
class ItemsInfo;
class LocationController;
class UsableModule;

// Turns the item a unit carries into growth of the unit's params while it uses the usable module beside
// it: each usage effect of the item becomes a generator named after the item's kind that adds the effect
// over one use, and when the use stops being active the generators go and the item is taken.
class ItemConsumer : public engine::Component, public engine::IInjectable {
public:
    const ParamId* durationParamId = nullptr;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The first kind the container holds; none when it holds nothing.
    virtual const ItemId* ChooseItem(const IItemsContainer& container) const;

private:
    struct Watched {
        std::weak_ptr<IAction> action;
        engine::Subscription active;
    };

    void Serve(IAction& action);
    // The length of one use in game seconds: the module's duration param, else the module's use.
    double DurationSeconds();
    void Warn(const std::string& key, const std::string& message);

    UsableModule* usable = nullptr;
    LocationController* location = nullptr;
    const ItemsInfo* itemsInfo = nullptr;
    engine::Subscription starts;
    std::vector<Watched> watched;
    std::set<std::string> warned;
};

// The dining table: consumes food only.
class FoodConsumer final : public ItemConsumer {
public:
    engine::AssetRef<FoodInfo> info;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    const ItemId* ChooseItem(const IItemsContainer& container) const override;

private:
    const FoodInfo* scopeInfo = nullptr;
};

}  // namespace bw
