#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
}  // namespace engine

class Bonus;
class BonusesController;

// A banner that promotes some bonuses: once all of them are owned it hides for good (a banner of no bonus
// hides at the first activation, and stays while none is active).
class BonusPromo final : public engine::Component, public engine::IInjectable {
public:
    std::vector<const Bonus*> bonusCategories;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const std::vector<const Bonus*>& RelatedBonuses() const { return relatedBonuses; }
    void UpdateState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BonusesController* bonuses = nullptr;
    std::vector<const Bonus*> relatedBonuses;
    engine::Subscription activated;
};

}  // namespace bw
