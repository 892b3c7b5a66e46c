#pragma once

#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"
#include "minigame/units/EnemyView.h"

namespace bw::minigame {

// The ranged enemy: it stands where it was made and shoots at a living player farther than its strike
// reach and nearer than its range, for as long as the player stays within that band (both ends counted
// once it has begun); badly hurt, it jumps away once to a reachable point of a ring around it. It needs no
// navigation mesh to shoot, only to jump.
class RangeEnemyView final : public EnemyView {
public:
    engine::TemplateRef projectile;
    engine::Handle<engine::SceneObject> spawnPoint;
    const ParamId* rangeAttackRadiusId = nullptr;
    const ParamId* rangeDamageId = nullptr;
    engine::TemplateRef teleportFX;
    float minTeleportDistance = 2;
    float maxTeleportDistance = 5;

    void Fields(engine::FieldVisitor& v) override;

    void Init(LevelView& levelView) override;
    void Attack() override;
    void CompleteAttack() override;
    void Damage(double value) override;

    bool IsTeleportActive() const { return isTeleportActive; }

    Event<> OnTeleportUse;

protected:
    void UpdateParams() override;
    void PatrolUpdate() override {}
    void AttackState() override;
    void FindPlayer() override;
    void Patrol() override;

private:
    void Shot();
    void TeleportUse();
    double Range() const { return ValueOr(rangeParam, 0); }

    IParam* rangeParam = nullptr;
    IParam* rangeDamageParam = nullptr;
    bool isTeleportActive = true;
};

}  // namespace bw::minigame
