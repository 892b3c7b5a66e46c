#pragma once

#include <algorithm>
#include <vector>

#include "data/schedule/JobId.h"
#include "data/supplies/FoodMessage.h"
#include "data/supplies/ItemId.h"
#include "engine/assets/Asset.h"

namespace bw {

// The meals of the clinics: the daily job at which patients eat, the item kinds that are food, and the
// notice shown when a meal finds too little food.
class FoodInfo final : public engine::Asset {
public:
    const JobId* EatJobId() const { return eatJobId; }
    const std::vector<const ItemId*>& FoodIds() const { return foodIds; }
    const FoodMessage& NotEnoughFoodMessage() const { return notEnoughFoodMessage; }
    bool IsFood(const ItemId* item) const {
        return std::find(foodIds.begin(), foodIds.end(), item) != foodIds.end();
    }

    void Fields(engine::FieldVisitor& v) override {
        v("eatJobId", eatJobId);
        v("foodIds", foodIds);
        v("notEnoughFoodMessage", notEnoughFoodMessage);
    }

private:
    const JobId* eatJobId = nullptr;
    std::vector<const ItemId*> foodIds;
    FoodMessage notEnoughFoodMessage;
};

}  // namespace bw
