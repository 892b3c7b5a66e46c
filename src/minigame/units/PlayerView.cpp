/*
 * Drives the player from the input's active flag and from the animation's hit and use frames.
 * While a drag lasts, Move walks; when it ends, DisableMove(false) picks an enemy or else an
 * object and starts the repeated enemy search. Attack and Interact then act on the current
 * handles, and CancelUse is the common way out that empties both. Between Dead and Respawn nothing
 * is searched or walked.
 */
#include "minigame/units/PlayerView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/params/IParam.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamIds.h"
#include "engine/audio/SoundSource.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/InputController.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/units/EnemyView.h"
#include "minigame/units/FloorQuery.h"

namespace bw::minigame {

void PlayerView::Fields(engine::FieldVisitor& v) {
    UnitView::Fields(v);
    v("findEnemyTimeout", findEnemyTimeout);
    v("meleeDamageId", meleeDamageId);
    v("meleeSpeedAttackId", meleeSpeedAttackId);
    v("meleeAttackRadiusId", meleeAttackRadiusId);
    v("repairId", repairId);
    v("interactRadiusId", interactRadiusId);
    v("attackSource", attackSource);
    v("damageSource", damageSource);
}

// Either may be null: without metaGames no upgrades are added, and without input the player never
// walks.
void PlayerView::Inject(engine::Container& container) {
    UnitView::Inject(container);
    metaGames = container.TryResolve<MetaGamesController>();
    input = container.TryResolve<InputController>();
}

void PlayerView::InitParameters() {
    UnitView::InitParameters();
    damageParam = GetParam(meleeDamageId);
    attackSpeedParam = GetParam(meleeSpeedAttackId);
    reachParam = GetParam(meleeAttackRadiusId);
    repairParam = GetParam(repairId);
    interactRadiusParam = GetParam(interactRadiusId);
}

// Upgrades go in before health and attack speed are read, so that both include them. The params
// must be there before DisableMove, whose searches give up without a reach. The subscription tells
// of changes, so the present value is passed by hand.
void PlayerView::Start() {
    InitParameters();
    AddUpgrades();
    if (input) {
        inputActive = input->IsInputActive.OnChanged().Subscribe(
            Listener<const bool&>(ListenerKey::Of<&PlayerView::DisableMove>(this), Life(),
                                  [this](const bool& on) { DisableMove(on); }));
        DisableMove(input->IsInputActive.Value());
    }
    health.SetValue(ValueOr(HealthParam(), 0));
    startPosition = Position();
    SetAnimFloat(AttackSpeedKey, static_cast<float>(ValueOr(attackSpeedParam, 0)));
}

// Both callbacks capture this, so their subscriptions must not outlive the player.
void PlayerView::OnDestroy() {
    inputActive.Reset();
    interactableCompleted.Reset();
}

// Only the upgrades of the player's own roles count, and only those that raise them.
void PlayerView::AddUpgrades() {
    if (!metaGames) return;
    for (const auto& [name, value] : metaGames->Parameters()) {
        const ParamId* paramId = nullptr;
        if (!ParamIds::TryGet(name, paramId) || value <= 0) continue;
        IParam* param = nullptr;
        if (!TryGetParam(paramId, param) || std::ranges::find(Parameters(), param) == Parameters().end())
            continue;
        AddEffect(UpgradeSource, ParamEffect(paramId, false, value));
    }
}

// A drag that begins drops whatever the player was doing. When it ends, an enemy goes before an
// object, and the search is restarted even if something was found.
void PlayerView::DisableMove(bool isActive) {
    if (isActive) {
        CancelUse();
        return;
    }
    SetAnimFloat(SpeedKey, 0);
    if (!TryFindEnemy()) TryFindInteractableObject();
    RestartSearch();
}

double PlayerView::Reach() const {
    return ValueOr(reachParam, 0);
}

// A search that finds nothing in reach leaves no current enemy: an enemy whose body touches the sphere
// while its centre is beyond reach is not fought, and the repeated search goes on looking.
bool PlayerView::TryFindEnemy() {
    currentEnemy = {};
    if (!reachParam || isDead.Value()) return false;
    const float reach = static_cast<float>(Reach());
    const auto query = FloorQuery<2>::Circle(Object(), Position(), reach, findLayers);
    for (size_t i = 0; i < query.found.size(); ++i) {
        engine::Collider* collider = query.found[i];
        if (!collider || query.trigger[i]) continue;
        EnemyView* enemy = collider->Object().GetComponentInParent<EnemyView>();
        if (!enemy || enemy->IsDead().Value()) continue;
        // With a reach of 2, an enemy of radius 0.5 centred 2.3 away overlaps the circle but is
        // skipped here, in line with the distance test in Attack.
        if (glm::distance(enemy->Object().GetTransform().Position(), Position()) > reach) continue;
        currentEnemy = engine::Handle<EnemyView>(enemy);
        const glm::vec3 at = enemy->Object().GetTransform().Position();
        LookAtFloor({at.x, 0, at.z});
        SetAnimBool(FightKey, true);
        return true;
    }
    return false;
}

// Objects without strength cannot be used and are passed over.
bool PlayerView::TryFindInteractableObject() {
    currentInteractableView = {};
    if (!interactRadiusParam || isDead.Value()) return false;
    const auto query =
        FloorQuery<5>::Circle(Object(), Position(), static_cast<float>(ValueOr(interactRadiusParam, 0)),
                              engine::PhysicsLayers::All);
    // Triggers are not skipped here, unlike in TryFindEnemy, so an object with only a trigger
    // collider can be used.
    for (engine::Collider* collider : query.found) {
        if (!collider) continue;
        InteractableView* view = collider->Object().GetComponentInParent<InteractableView>();
        if (!view || !view->IsUsable() || view->IsComplete().Value()) continue;
        currentInteractableView = engine::Handle<InteractableView>(view);
        const glm::vec3 at = view->Object().GetTransform().Position();
        LookAtFloor({at.x, 0, at.z});
        interactableCompleted = view->IsComplete().OnChanged().Subscribe(
            Listener<const bool&>(ListenerKey::Of<&PlayerView::CompleteInteract>(this), Life(),
                                  [this](const bool& done) { CompleteInteract(done); }));
        SetAnimBool(ActionKey, true);
        return true;
    }
    return false;
}

// Restarting a running search gives it a full findEnemyTimeout before the next look; a search that
// has stopped stays stopped.
void PlayerView::CancelUse() {
    interactableCompleted.Reset();
    if (currentInteractableView.Get()) {
        currentInteractableView = {};
        SetAnimBool(ActionKey, false);
    }
    SetAnimBool(FightKey, false);
    currentEnemy = {};
    if (searching) RestartSearch();
}

void PlayerView::CompleteInteract(bool completed) {
    if (completed) CancelUse();
}

// The hit frame: the attack keeps running while an enemy stays in reach.
void PlayerView::Attack() {
    EnemyView* enemy = currentEnemy.Get();
    if (enemy && !enemy->IsDead().Value() &&
        glm::distance(enemy->Object().GetTransform().Position(), Position()) <= Reach()) {
        enemy->Damage(ValueOr(damageParam, 0));
        if (engine::SoundSource* sound = attackSource.Get()) sound->Play();
        OnHitEvent.Raise();
    }
    CancelUse();
    if (!TryFindEnemy()) TryFindInteractableObject();
}

// An object is worked on only while no enemy is current; otherwise the use frame ends the use.
// Without a repair param the object is left as it is.
void PlayerView::Interact() {
    InteractableView* view = currentInteractableView.Get();
    if (!currentEnemy.Get() && view) {
        if (repairParam) view->Interact(repairParam->Value());
        return;
    }
    CancelUse();
}

// A killing blow raises OnDamageEvent but plays no damage sound, since the method returns after
// Dead.
void PlayerView::Damage(double value) {
    if (!HealthParam() || isDead.Value()) return;
    health.SetValue(health.Value() - value);
    OnDamageEvent.Raise();
    if (health.Value() <= 0) {
        Dead();
        return;
    }
    if (engine::SoundSource* sound = damageSource.Get()) sound->Play();
}

// The agent is stopped but stays enabled, so Respawn can set the same one going again.
void PlayerView::Dead() {
    isDead.SetValue(true);
    SetAnimBool(DeadKey, true);
    if (engine::NavMeshAgent* walker = agent.Get(); walker && walker->Agent()) {
        walker->Agent()->SetSpeed(0);
        walker->Agent()->SetStopped(true);
    }
}

// isDead must be false before DisableMove, because both searches refuse a dead player. Health is
// filled before that, so listeners to isDead find it full.
void PlayerView::Respawn() {
    health.SetValue(ValueOr(HealthParam(), 0));
    if (engine::NavMeshAgent* walker = agent.Get(); walker && walker->Agent()) {
        walker->Agent()->SetStopped(false);
        walker->Agent()->SetSpeed(speed);
    }
    SetAnimBool(ActionKey, false);
    SetAnimBool(FightKey, false);
    SetAnimBool(DeadKey, false);
    isDead.SetValue(false);
    DisableMove(input && input->IsInputActive.Value());
}

void PlayerView::RestartSearch() {
    searching = true;
    searchWaited = 0;
}

// An active drag ends the search, and so does a found enemy, until DisableMove(false) starts
// another. No look is taken while an enemy is current, since TryFindEnemy begins by emptying the
// handle.
void PlayerView::StepSearch() {
    if (!searching) return;
    if (input && input->IsInputActive.Value()) {
        searching = false;
        return;
    }
    searchWaited += DeltaTime();
    if (searchWaited < findEnemyTimeout) return;
    searchWaited = 0;
    if (!currentEnemy.Get() && TryFindEnemy()) searching = false;
}

void PlayerView::Update() {
    if (isDead.Value()) return;
    StepSearch();
    if (input && input->IsInputActive.Value()) Move();
}

// Screen up walks the world's forward (+z), screen right its right; the window's y grows downward.
void PlayerView::Move() {
    if (!SpeedParam() || !input) return;
    const glm::vec2 drag = input->InputVector();
    const float target = glm::length(drag) > 0.1f ? static_cast<float>(SpeedParam()->Value()) : minSpeed;
    const float step = static_cast<float>(GetWorld().Loop().GetTime().FixedDelta());
    // Closes a share of the gap on each call: with a fixed step of 0.02 the share is 2 * 0.02 =
    // 0.04, so towards 5 the speed goes 0, 0.2, 0.392. The clamp keeps a long step from
    // overshooting.
    speed += (target - speed) * std::clamp(smooth * step, 0.0f, 1.0f);
    // A drag up, (0, -1), gives yaw 0 and +z; a drag right, (1, 0), gives a quarter turn and +x.
    // The rotation is set before Forward() is read, so the offset follows the new heading.
    const float yaw = std::atan2(drag.x, -drag.y);
    Object().GetTransform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    const glm::vec3 offset = Forward() * speed * static_cast<float>(DeltaTime());
    engine::NavMeshAgent* walker = agent.Get();
    // On the mesh the agent does the moving and takes its yaw in degrees; elsewhere the object is
    // moved directly.
    if (walker && walker->Agent() && walker->Agent()->IsOnNavMesh()) {
        walker->Agent()->SetYaw(glm::degrees(yaw));
        walker->Agent()->Move(offset);
    } else {
        Object().GetTransform().SetPosition(Position() + offset);
    }
    SetAnimFloat(SpeedKey, speed);
}

}  // namespace bw::minigame
