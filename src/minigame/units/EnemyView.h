#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/objects/Handle.h"
#include "minigame/units/UnitView.h"

namespace bw::minigame {

class LevelView;
class PlayerView;

// The melee enemy: once the level's navigation mesh is ready it wanders within 5 of where it began,
// notices a living player it can reach within its aggression radius, follows it and strikes it when in
// reach and in front; its strike ends with following again, or with patrol once the player is dead.
// Without a navigation mesh it waits and never searches. Dead, it keeps its body, out of every search.
class EnemyView : public UnitView {
public:
    enum class State : int32_t { Patrol = 0, Follow = 1, Attack = 2 };

    static constexpr float PatrolRadius = 5;
    static constexpr double PatrolWaitSeconds = 2;
    static constexpr double SearchPeriodSeconds = 0.2;

    const ParamId* meleeDamageId = nullptr;
    const ParamId* aggressionRadiusId = nullptr;
    const ParamId* meleeAttackRadiusId = nullptr;

    void Fields(engine::FieldVisitor& v) override;

    virtual void Init(LevelView& levelView);
    void Attack() override;
    void CompleteAttack() override;
    void Interact() override {}
    virtual void Damage(double value);

    State CurrentState() const { return state; }
    PlayerView* Player() const { return player.Get(); }
    glm::vec3 TargetPosition() const { return targetPosition; }
    glm::vec3 StartPosition() const { return startPosition; }

protected:
    virtual void UpdateParams();
    virtual void FollowUpdate();
    virtual void PatrolUpdate();
    virtual void AttackState();
    virtual void FindPlayer();
    virtual void Patrol();
    // The first steps of Init that both kinds share: params, health, speed, where it began.
    void StartUnit(LevelView& levelView);
    void Follow();
    void Dead();
    // The mesh point nearest to `target` when the agent has a complete path to it.
    bool TryMovablePoint(glm::vec3 target, glm::vec3& result) const;
    bool TryGetRandomPoint(glm::vec3& result) const;
    void StartWait();
    void StartSearch();
    void StopSearch() { searching = false; }
    void SetAgentStopped(bool stopped);
    // The living player, or none.
    PlayerView* LivingPlayer() const;
    double StrikeReach() const { return ValueOr(attackRadiusParam, 0); }
    double Distance(const UnitView& other) const;

    void Update() override;

    engine::Handle<LevelView> level;
    State state = State::Patrol;
    glm::vec3 targetPosition{0, 0, 0};
    engine::Handle<PlayerView> player;
    glm::vec3 startPosition{0, 0, 0};
    IParam* damageParam = nullptr;
    IParam* aggressionParam = nullptr;
    IParam* attackRadiusParam = nullptr;

private:
    void StepWait();
    void StepSearch();

    bool started = false;
    bool waitingMesh = false;
    bool waiting = false;
    double waited = 0;
    bool searching = false;
    double searchWaited = 0;
};

}  // namespace bw::minigame
