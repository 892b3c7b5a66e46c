#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/physics/ITriggerListener.h"
#include "foundation/Event.h"
#include "minigame/units/ProjectileData.h"

namespace bw::minigame {

// A ranged enemy's shot: it aims itself at its target as it starts and flies on along that line, through
// enemies, until it hits what it was shot at (damaging the player) or strikes anything else, then ends
// after a while of real time. A shot that meets nothing ends once its lifetime of real time has passed.
// The floor's physics moves no bodies of its own: the shot moves its object (its trigger collider follows)
// at `power` units a second, what a push of `power` gives a body of unit mass, in the fixed steps, so that
// it stands while play is paused.
class ProjectileView final : public engine::Component,
                             public engine::IInjectable,
                             public engine::ITriggerListener {
public:
    static constexpr std::string_view EnemyTag = "Enemy";

    int32_t lifeTimeSecond = 5;
    float power = 5;
    float afterHitLifeSecond = 0;
    float afterDestroyLifeSecond = 0;
    glm::vec3 targetOffset{0, 0.5f, 0};

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override {}

    const ProjectileData& Data() const { return data; }
    bool IsDestroying() const { return isDestroying; }
    glm::vec3 Velocity() const { return velocity; }

    Event<> OnHitEvent;
    Event<> OnDestroyEvent;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Ends the shot after the whole seconds of `seconds` (its fraction dropped) of real time.
    void End(Event<>& event, float seconds);

    ProjectileData data;
    glm::vec3 velocity{0, 0, 0};
    bool isDestroying = false;
    // Real seconds left until the shot is destroyed.
    double left = 0;
};

}  // namespace bw::minigame
