/*
 * Hands the fields of the room screens' warnings to a visitor by name, and points a warning's shop
 * opener at its category.
 */
#include "ui/clinic/ModuleScreenWarnings.h"

#include "data/economy/Bonuses.h"
#include "engine/objects/HandleField.h"
#include "ui/shop/ShopModalOpener.h"

namespace bw {

void ResourceLimitWarning::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("warningUI", warningUI);
}

void BonusLimitWarning::Fields(engine::FieldVisitor& v) {
    v("moduleId", moduleId);
    v("bonus", bonus);
    v("warningUI", warningUI);
    // The enum goes through an int32_t copy, written back afterwards so that a value set by the
    // visitor reaches the field.
    auto category32 = static_cast<int32_t>(category);
    v("category", category32);
    category = static_cast<StoreCategory>(category32);
    v("shopModalOpener", shopModalOpener);
}

void BonusLimitWarning::Init() const {
    if (ShopModalOpener* opener = shopModalOpener.Get()) opener->SetCategory(category);
}

}  // namespace bw
