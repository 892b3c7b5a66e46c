#pragma once

#include "data/economy/Bonus.h"
#include "data/economy/Bonuses.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class BonusesController;
class IBonusController;

// An object of the location scene (a sign, a decoration) hidden until its bonus is active at the
// location, and then shown for good.
class BonusView final : public engine::Component, public engine::IInjectable {
public:
    const Bonus* bonus = nullptr;

    // Shows the object when `controller` is its bonus's.
    void Show(IBonusController* controller);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BonusesController* bonuses = nullptr;
    engine::Subscription activated;
};

}  // namespace bw
