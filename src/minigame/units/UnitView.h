#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Color.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "minigame/params/RecordParams.h"

namespace bw {
class IParam;
class ParamAccumulator;
class ParamId;
class ParamsInfo;
class UnitId;
}  // namespace bw

namespace bw::engine {
class Animator;
class NavMeshAgent;
}  // namespace bw::engine

namespace bw::minigame {

class UnitInfo;

// What the player and the enemies share: params made from the unit's record, current health (the health
// param's value is its maximum), death, the events of its fights and the keys of its model's animations.
// A unit whose record names a param the table lacks keeps what it read before it and has no health, speed
// or recovery: every use of a missing one is skipped, so such a unit takes no damage, stands and heals not.
class UnitView : public engine::Component, public engine::IInjectable, public RecordParams {
public:
    static constexpr std::string_view SpeedKey = "Speed";
    static constexpr std::string_view ActionKey = "Action";
    static constexpr std::string_view FightKey = "Fight";
    static constexpr std::string_view DeadKey = "Dead";
    static constexpr std::string_view AttackSpeedKey = "AttackSpeed";

    const UnitId* id = nullptr;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::PhysicsLayerMask findLayers = engine::PhysicsLayers::All;
    engine::Color healthColor = engine::Color::White();
    const ParamId* healthId = nullptr;
    const ParamId* speedId = nullptr;
    const ParamId* recoveryParamId = nullptr;

    UnitView();
    ~UnitView() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const UnitId* Id() const { return id; }
    engine::Color HealthColor() const { return healthColor; }
    const UnitInfo* Record() const { return info; }
    IParam* HealthParam() const { return healthParam; }
    IParam* SpeedParam() const { return speedParam; }
    IParam* RecoveryParam() const { return recoveryParam; }
    const std::vector<IParam*>& Parameters() const { return parameters; }
    ReactiveValue<bool>& IsDead() { return isDead; }
    ReactiveValue<double>& Health() { return health; }

    virtual void InitParameters();
    // The hit frame of the attack, the end of the attack and the use frame, called by the model's
    // animations (AnimatorEvents).
    virtual void Attack() = 0;
    virtual void CompleteAttack() = 0;
    virtual void Interact() = 0;

    Event<> OnAttackEvent;
    Event<> OnHitEvent;
    Event<> OnDamageEvent;
    Event<UnitView&> OnDead;

protected:
    // The param of that role, listed in `parameters`; a missing one is logged with the unit and stays none.
    IParam* GetParam(const ParamId* paramId);
    // The value of a role's param, or `fallback` when the unit has none.
    static double ValueOr(const IParam* param, double fallback);
    // The model's keys; nothing without a model.
    void SetAnimBool(std::string_view key, bool value);
    void SetAnimFloat(std::string_view key, float value);
    // Turns the unit about the vertical axis to look at the point on the floor.
    void LookAtFloor(glm::vec3 point);
    glm::vec3 Position() const;
    glm::vec3 Forward() const;
    double DeltaTime() const;
    // The unit's own scope, whose children hold what the unit makes.
    engine::Container* Scope() const { return container; }

    ReactiveValue<bool> isDead{false};
    ReactiveValue<double> health{0.0};

private:
    engine::Container* container = nullptr;
    const UnitInfo* info = nullptr;
    std::vector<IParam*> parameters;
    IParam* healthParam = nullptr;
    IParam* speedParam = nullptr;
    IParam* recoveryParam = nullptr;
};

}  // namespace bw::minigame
