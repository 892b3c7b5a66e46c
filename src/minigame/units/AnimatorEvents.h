#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw::minigame {

class UnitView;

// On a unit's animated model: its clips' events at the hit, strike-end and use frames call these by name,
// and they reach the unit.
class AnimatorEvents final : public engine::Component {
public:
    engine::Handle<UnitView> unitView;

    void Fields(engine::FieldVisitor& v) override;

    void Attack();
    void CompleteAttack();
    void Interact();
};

}  // namespace bw::minigame
