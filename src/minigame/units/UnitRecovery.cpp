/*
 * Heals a unit in whole steps by counting game time, carrying the remainder over to later frames.
 */
#include "minigame/units/UnitRecovery.h"

#include <algorithm>

#include "data/params/IParam.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "minigame/units/UnitView.h"

namespace bw::minigame {

void UnitRecovery::Fields(engine::FieldVisitor& v) {
    v("unit", unit);
    v("recoverySecondPeriod", recoverySecondPeriod);
}

void UnitRecovery::Update() {
    // Without a period it heals once a frame.
    if (recoverySecondPeriod <= 0) {
        Recover();
        return;
    }
    waited += GetWorld().Loop().GetTime().Delta();
    const double period = recoverySecondPeriod;
    // One long frame can owe several steps: with a period of 1, a wait of 2.5 heals twice and
    // keeps 0.5.
    while (waited >= period) {
        waited -= period;
        Recover();
    }
}

void UnitRecovery::Recover() {
    UnitView* target = unit.Get();
    if (!target || !target->HealthParam() || !target->RecoveryParam()) return;
    const double maximum = target->HealthParam()->Value();
    const double now = target->Health().Value();
    if (now >= maximum) return;
    // The sum is capped, so 95 plus 10 with a maximum of 100 gives 100. At full health the return
    // above skips the event too.
    target->Health().SetValue(std::min(now + target->RecoveryParam()->Value(), maximum));
    OnRecovery.Raise();
}

}  // namespace bw::minigame
