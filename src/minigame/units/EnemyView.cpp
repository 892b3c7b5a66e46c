/*
 * Runs a melee enemy as a machine of three states: patrol, follow and attack. Update holds back
 * until the navigation mesh is ready, then steps the wait and search timers and the current state.
 * The search hands a reachable player to Follow, and FollowUpdate goes over to AttackState within
 * strike reach. From there CompleteAttack, not Update, leads on to Follow or Patrol. A
 * targetPosition of exactly zero stands for having no patrol target.
 */
#include "minigame/units/EnemyView.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "data/params/IParam.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshQuery.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider.h"
#include "minigame/LevelView.h"
#include "minigame/units/FloorQuery.h"
#include "minigame/units/PlayerView.h"

namespace bw::minigame {

void EnemyView::Fields(engine::FieldVisitor& v) {
    UnitView::Fields(v);
    v("meleeDamageId", meleeDamageId);
    v("aggressionRadiusId", aggressionRadiusId);
    v("meleeAttackRadiusId", meleeAttackRadiusId);
}

void EnemyView::UpdateParams() {
    damageParam = GetParam(meleeDamageId);
    aggressionParam = GetParam(aggressionRadiusId);
    attackRadiusParam = GetParam(meleeAttackRadiusId);
}

// Params come before health and speed, which are read from them, and started is set last because
// Update does nothing without it. A unit with no health param begins at health 0 without being
// dead, since isDead is set in Dead and Damage passes such a unit over.
void EnemyView::StartUnit(LevelView& levelView) {
    InitParameters();
    UpdateParams();
    health.SetValue(ValueOr(HealthParam(), 0));
    if (engine::NavMeshAgent* walker = agent.Get(); walker && walker->Agent())
        walker->Agent()->SetSpeed(static_cast<float>(ValueOr(SpeedParam(), 0)));
    startPosition = Position();
    level = engine::Handle<LevelView>(&levelView);
    started = true;
}

void EnemyView::Init(LevelView& levelView) {
    StartUnit(levelView);
    waitingMesh = true;
}

void EnemyView::Update() {
    if (!started || isDead.Value()) return;
    if (waitingMesh) {
        LevelView* built = level.Get();
        if (!built || !built->IsReadyNesMesh()) return;
        waitingMesh = false;
        // A failed try leaves targetPosition at zero, and the wait started here makes StepWait try
        // again every 2 seconds.
        if (!TryGetRandomPoint(targetPosition)) {
            SetAnimFloat(SpeedKey, 0);
            StartWait();
        }
        StartSearch();
    }
    StepWait();
    StepSearch();
    if (isDead.Value()) return;
    if (state == State::Follow)
        FollowUpdate();
    else if (state == State::Patrol)
        PatrolUpdate();
}

// Sampling has no distance limit, so a target far off the mesh still snaps to its nearest point. A
// partial path counts as failure, and every failure leaves result at zero, which PatrolUpdate
// reads as no target.
bool EnemyView::TryMovablePoint(glm::vec3 target, glm::vec3& result) const {
    result = glm::vec3(0, 0, 0);
    engine::SceneNavigation& navigation = engine::SceneNavigation::Of(Object());
    const auto hit = navigation.Query().SamplePosition(target, std::numeric_limits<float>::max());
    if (!hit) return false;
    engine::NavPath path;
    const engine::NavMeshAgent* walker = agent.Get();
    const bool found =
        walker && walker->Agent()
            ? walker->Agent()->CalculatePath(hit->position, path)
            : navigation.Query().CalculatePath(Position(), hit->position, engine::NavAreas::All, path);
    if (!found || path.Status() != engine::NavPathStatus::Complete) return false;
    result = hit->position;
    return true;
}

bool EnemyView::TryGetRandomPoint(glm::vec3& result) const {
    // A point inside the unit circle, uniform by area.
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly: a draw of 0.25 gives 0.5, or 2.5 units from the
    // start, and a disc of half the radius holds a quarter of the area. Without it they would
    // crowd near the centre.
    const float radius = std::sqrt(engine::Random::Value());
    const glm::vec2 u(radius * std::cos(angle), radius * std::sin(angle));
    return TryMovablePoint({startPosition.x + PatrolRadius * u.x, 0, startPosition.z + PatrolRadius * u.y},
                           result);
}

void EnemyView::SetAgentStopped(bool stopped) {
    if (engine::NavMeshAgent* walker = agent.Get(); walker && walker->Agent())
        walker->Agent()->SetStopped(stopped);
}

void EnemyView::StartWait() {
    waiting = true;
    waited = 0;
    targetPosition = glm::vec3(0, 0, 0);
    SetAnimFloat(SpeedKey, 0);
    SetAgentStopped(true);
}

// The timer is cleared before the try, so a failure waits another full 2 seconds instead of
// repeating the path search each frame. The agent is released only once it has a point to go to.
void EnemyView::StepWait() {
    if (!waiting) return;
    waited += DeltaTime();
    if (waited < PatrolWaitSeconds) return;
    waited = 0;
    if (!TryGetRandomPoint(targetPosition)) return;
    waiting = false;
    SetAgentStopped(false);
}

void EnemyView::StartSearch() {
    searching = true;
    searchWaited = 0;
}

// Time past the period is dropped: with frames of 0.06 seconds the search runs on the fourth, at
// 0.24, and counts again from zero.
void EnemyView::StepSearch() {
    if (!searching) return;
    if (player.Get()) {
        searching = false;
        return;
    }
    searchWaited += DeltaTime();
    if (searchWaited < SearchPeriodSeconds) return;
    searchWaited = 0;
    FindPlayer();
}

void EnemyView::FindPlayer() {
    if (!aggressionParam) return;
    const auto query =
        FloorQuery<5>::Circle(Object(), Position(), static_cast<float>(aggressionParam->Value()), findLayers);
    for (size_t i = 0; i < query.found.size(); ++i) {
        engine::Collider* collider = query.found[i];
        // Unused entries of the query are null, and triggers are passed over, so only a solid
        // collider gives the player away.
        if (!collider || query.trigger[i]) continue;
        PlayerView* found = collider->Object().GetComponentInParent<PlayerView>();
        if (!found || found->IsDead().Value()) continue;
        glm::vec3 reachable;
        if (!TryMovablePoint(found->Object().GetTransform().Position(), reachable)) continue;
        player = engine::Handle<PlayerView>(found);
        Follow();
        StopSearch();
        return;
    }
}

PlayerView* EnemyView::LivingPlayer() const {
    PlayerView* target = player.Get();
    return target && !target->IsDead().Value() ? target : nullptr;
}

double EnemyView::Distance(const UnitView& other) const {
    return glm::distance(other.Object().GetTransform().Position(), Position());
}

void EnemyView::Follow() {
    state = State::Follow;
    SetAnimFloat(SpeedKey, static_cast<float>(ValueOr(SpeedParam(), 0)));
    SetAnimBool(FightKey, false);
    if (engine::NavMeshAgent* walker = agent.Get(); walker && walker->Enabled()) SetAgentStopped(false);
}

void EnemyView::FollowUpdate() {
    PlayerView* target = player.Get();
    if (!target) {
        Patrol();
        return;
    }
    if (engine::NavMeshAgent* walker = agent.Get(); walker && walker->Agent())
        walker->Agent()->SetDestination(target->Object().GetTransform().Position());
    if (Distance(*target) <= StrikeReach()) AttackState();
}

void EnemyView::PatrolUpdate() {
    if (targetPosition == glm::vec3(0, 0, 0) || waiting) return;
    engine::NavMeshAgent* walker = agent.Get();
    if (!walker || !walker->Agent()) return;
    walker->Agent()->SetDestination(targetPosition);
    if (walker->Agent()->RemainingDistance() <= walker->Agent()->StoppingDistance()) {
        StartWait();
        return;
    }
    SetAnimFloat(SpeedKey, static_cast<float>(ValueOr(SpeedParam(), 0)));
}

// Update has no branch for State::Attack, so the enemy stands until CompleteAttack moves it on.
void EnemyView::AttackState() {
    if (PlayerView* target = player.Get()) LookAtFloor(target->Object().GetTransform().Position());
    state = State::Attack;
    SetAgentStopped(true);
    SetAnimFloat(SpeedKey, 0);
    SetAnimBool(FightKey, true);
}

// Only a player in front of the enemy is struck.
void EnemyView::Attack() {
    if (PlayerView* target = LivingPlayer(); target && Distance(*target) <= StrikeReach()) {
        const glm::vec3 to = target->Object().GetTransform().Position() - Position();
        // A positive dot product means less than 90 degrees to either side: facing (0, 0, 1), an
        // offset of (3, 0, 1) gives 1 and is hit, while (3, 0, -1) gives -1 and is missed.
        if (glm::dot(Forward(), to) > 0) {
            target->Damage(ValueOr(damageParam, 0));
            OnHitEvent.Raise();
        }
    }
    OnAttackEvent.Raise();
}

void EnemyView::CompleteAttack() {
    if (PlayerView* target = LivingPlayer()) {
        LookAtFloor(target->Object().GetTransform().Position());
        Follow();
        return;
    }
    // The handle must be emptied before Patrol, because StepSearch ends the search at once while
    // it still finds a player.
    player = {};
    Patrol();
}

void EnemyView::Patrol() {
    StartWait();
    state = State::Patrol;
    SetAnimFloat(SpeedKey, 0);
    SetAnimBool(FightKey, false);
    StartSearch();
}

void EnemyView::Damage(double value) {
    if (!HealthParam() || isDead.Value()) return;
    health.SetValue(health.Value() - value);
    OnDamageEvent.Raise();
    if (health.Value() <= 0) Dead();
}

// OnDead is raised last, so its listeners find the agent, collider and timers already shut down.
void EnemyView::Dead() {
    isDead.SetValue(true);
    SetAnimBool(DeadKey, true);
    if (engine::NavMeshAgent* walker = agent.Get()) {
        if (walker->Agent()) {
            walker->Agent()->SetSpeed(0);
            walker->Agent()->SetStopped(true);
        }
        walker->SetEnabled(false);
    }
    if (auto* collider = Object().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    waiting = false;
    searching = false;
    OnDead.Raise(*this);
}

}  // namespace bw::minigame
