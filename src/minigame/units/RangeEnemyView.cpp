/*
 * Runs a shooting enemy's cycle of searching, fighting and giving up, plus a single escape jump.
 * The search stores a living player in `player` and enters the attack state. From then on the
 * animation callbacks drive it: the hit frame may fire a shot, and the end of the attack either
 * keeps the fight going or goes back to searching. Damage is a separate path that can move the
 * unit without touching its state or its target.
 */
#include "minigame/units/RangeEnemyView.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "data/params/IParam.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "minigame/LevelView.h"
#include "minigame/units/FloorQuery.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/ProjectileData.h"

namespace bw::minigame {

void RangeEnemyView::Fields(engine::FieldVisitor& v) {
    EnemyView::Fields(v);
    v("projectile", projectile);
    v("spawnPoint", spawnPoint);
    v("rangeAttackRadiusId", rangeAttackRadiusId);
    v("rangeDamageId", rangeDamageId);
    v("teleportFX", teleportFX);
    v("minTeleportDistance", minTeleportDistance);
    v("maxTeleportDistance", maxTeleportDistance);
}

void RangeEnemyView::UpdateParams() {
    EnemyView::UpdateParams();
    rangeParam = GetParam(rangeAttackRadiusId);
    rangeDamageParam = GetParam(rangeDamageId);
}

// It shoots from where it stands: no waiting for the mesh, no patrol.
void RangeEnemyView::Init(LevelView& levelView) {
    StartUnit(levelView);
    StartSearch();
}

void RangeEnemyView::FindPlayer() {
    // Without an aggression radius there is no circle to search, so the unit stays idle.
    if (!aggressionParam) return;
    const auto query =
        FloorQuery<5>::Circle(Object(), Position(), static_cast<float>(aggressionParam->Value()), findLayers);
    for (size_t i = 0; i < query.found.size(); ++i) {
        engine::Collider* collider = query.found[i];
        if (!collider || query.trigger[i]) continue;
        PlayerView* found = collider->Object().GetComponentInParent<PlayerView>();
        if (!found || found->IsDead().Value()) continue;
        const double distance = Distance(*found);
        // Both ends are excluded here, while CompleteAttack includes them: with a reach of 2 and a
        // range of 8, a player at exactly 8 starts no fight but does not end a running one. A
        // missing range param makes Range() 0, which no distance is below, so no fight starts.
        if (!(StrikeReach() < distance && distance < Range())) continue;
        // The handle must be set before AttackState, which reads it to turn towards the target.
        player = engine::Handle<PlayerView>(found);
        AttackState();
        StopSearch();
        return;
    }
}

// Unlike the melee enemy it keeps its agent going: it stands only because it is sent nowhere.
void RangeEnemyView::AttackState() {
    if (PlayerView* target = player.Get()) LookAtFloor(target->Object().GetTransform().Position());
    state = State::Attack;
    SetAnimBool(FightKey, true);
}

void RangeEnemyView::Attack() {
    PlayerView* target = LivingPlayer();
    if (!target) return;
    LookAtFloor(target->Object().GetTransform().Position());
    // The player may have moved since the attack began, so the band is checked again. Out of it
    // this frame fires nothing, and leaving the fight is left to CompleteAttack.
    const double distance = Distance(*target);
    if (StrikeReach() < distance && distance < Range()) Shot();
}

void RangeEnemyView::Shot() {
    PlayerView* target = player.Get();
    LevelView* built = level.Get();
    if (!target || !built || !projectile || !Scope()) return;
    // A missing damage param gives a shot of 0 damage rather than no shot.
    ProjectileData data(target->Object().Tag(), static_cast<float>(ValueOr(rangeDamageParam, 0)),
                        &target->Object());
    // The shot copies its data as it is injected, so that the scope need not outlive this call.
    auto scope = Scope()->CreateChild("Projectile",
                                      [&data](engine::ContainerBuilder& b) { b.RegisterInstance(data); });
    engine::SceneObject* shot = projectile->Instantiate(GetWorld(), built->Object().Parent());
    if (!shot) return;
    const engine::SceneObject* from = spawnPoint.Get();
    // The start position is set before injection, so the injected components already find the shot
    // in place. Without a spawn point it starts at the unit itself.
    shot->GetTransform().SetPosition(from ? from->GetTransform().Position() : Position());
    scope->InjectObject(*shot);
    OnAttackEvent.Raise();
}

void RangeEnemyView::CompleteAttack() {
    if (PlayerView* target = LivingPlayer()) {
        const double distance = Distance(*target);
        if (StrikeReach() <= distance && distance <= Range()) {
            LookAtFloor(target->Object().GetTransform().Position());
            // Returning here keeps the attack state and the Fight key set, which is what continues
            // the fight.
            return;
        }
    }
    Patrol();
}

void RangeEnemyView::Patrol() {
    state = State::Patrol;
    SetAnimBool(FightKey, false);
    player = {};
    StartSearch();
}

void RangeEnemyView::Damage(double value) {
    // The base goes first because the checks below read the health and death it leaves. With a
    // maximum of 100, a hit down to 50 triggers the jump, while 51 or 0 does not. Without a health
    // param the maximum is 0 and no value passes both tests.
    EnemyView::Damage(value);
    const double maximum = ValueOr(HealthParam(), 0);
    const double left = health.Value();
    if (isTeleportActive && !isDead.Value() && left > 0 && left <= 0.5 * maximum) TeleportUse();
}

// A point of the ring around it, uniform by area; without a reachable one the jump waits for the next hit.
void RangeEnemyView::TeleportUse() {
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    const float inside = std::sqrt(engine::Random::Value());
    glm::vec2 direction(inside * std::cos(angle), inside * std::sin(angle));
    // Normalizing drops the sampled length and keeps only the angle. A vector too short to
    // normalize becomes zero, which aims at the unit's own position.
    direction = glm::length(direction) <= 0.00001f ? glm::vec2(0, 0) : glm::normalize(direction);
    const float lo = minTeleportDistance * minTeleportDistance;
    const float hi = maxTeleportDistance * maxTeleportDistance;
    // Interpolating the squares offsets the larger area of the outer part: for 2 to 5 a random
    // value of 0.5 gives the root of 14.5, about 3.8, not 3.5.
    const float radius = std::sqrt(lo + (hi - lo) * engine::Random::Value());
    const glm::vec3 from = Position();
    glm::vec3 to;
    if (!TryMovablePoint({from.x + direction.x * radius, from.y, from.z + direction.y * radius}, to)) return;
    if (teleportFX) {
        // The effect is a sibling of the unit, not a child, so it stays at the point being left.
        if (engine::SceneObject* effect = teleportFX->Instantiate(GetWorld(), Object().Parent())) {
            effect->GetTransform().SetPosition(from);
            if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        }
    }
    engine::NavMeshAgent* walker = agent.Get();
    // The transform is set directly when there is no agent or the warp is refused; otherwise the
    // object takes its place from the agent.
    if (!walker || !walker->Agent() || !walker->Agent()->Warp(to))
        Object().GetTransform().SetPosition(to);
    else
        walker->FollowAgent();
    if (auto* collider = Object().GetComponent<engine::Collider>()) collider->SyncToObject();
    isTeleportActive = false;
    OnTeleportUse.Raise();
}

}  // namespace bw::minigame
