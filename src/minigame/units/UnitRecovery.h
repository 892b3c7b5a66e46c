#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"

namespace bw::minigame {

class UnitView;

// Heals its unit every `recoverySecondPeriod` seconds of game time by its recovery param, never above its
// health param; a unit without either is not healed.
class UnitRecovery final : public engine::Component {
public:
    engine::Handle<UnitView> unit;
    int32_t recoverySecondPeriod = 1;

    void Fields(engine::FieldVisitor& v) override;

    Event<> OnRecovery;

protected:
    void Update() override;

private:
    void Recover();

    double waited = 0;
};

}  // namespace bw::minigame
