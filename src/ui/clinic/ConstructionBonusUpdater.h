#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class Bonus;
class BonusesController;
class IBonusController;

// On a room's view: while a listed guest-exit extra bonus is active, its effect joins the room's own param
// (an extra discharge of its patients), under the bonus's name, so that a second activation replaces the
// first. A param the room does not hold, or holds at 0 or below, is left alone; other kinds are ignored.
class ConstructionBonusUpdater final : public engine::Component, public engine::IInjectable {
public:
    std::vector<const Bonus*> applyBonuses;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Apply(const IBonusController& activated);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BonusesController* bonuses = nullptr;
    engine::Subscription activated;
};

}  // namespace bw
