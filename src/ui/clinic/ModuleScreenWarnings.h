#pragma once

#include "data/economy/Bonus.h"
#include "data/economy/StoreCategory.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

class ShopModalOpener;

// A warning of a room screen shown while the next grade does not fit one param (too little money, no
// room left for another bed).
struct ResourceLimitWarning {
    const ParamId* paramId = nullptr;
    engine::Handle<engine::SceneObject> warningUI;

    void Fields(engine::FieldVisitor& v);
};

// A warning of the upgrade screen shown while a part of one kind waits for a bonus the player has not got;
// `category` is the shop's page that sells the bonus, which the warning's shop opener opens.
struct BonusLimitWarning {
    const ModuleId* moduleId = nullptr;
    const Bonus* bonus = nullptr;
    engine::Handle<engine::SceneObject> warningUI;
    StoreCategory category = StoreCategory::None;
    engine::Handle<ShopModalOpener> shopModalOpener;

    // Points the shop opener at the warning's category.
    void Init() const;
    void Fields(engine::FieldVisitor& v);
};

}  // namespace bw
