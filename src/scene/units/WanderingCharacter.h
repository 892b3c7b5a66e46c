#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Animator;
class NavAgent;
class NavMeshAgent;
}  // namespace engine
class ModuleView;

// A scene character that is not a unit and wanders: it walks to a free floor point of its module (or to a
// random one of its points), stands there for a random stay, and walks on, turning towards where it
// walks. Waits run on scaled time.
class WanderingCharacter : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* WalkParameter = "Walk";
    // How often a walk checks whether it has arrived.
    static constexpr double CheckInterval = 0.1;

    std::vector<engine::Handle<engine::SceneObject>> points;
    float minStayInterval = 2;
    float maxStayInterval = 5;
    float rotationSpeed = 5;

    // None when the scope gave no module.
    ModuleView* Module() const { return module; }
    // Stops the walk or stay, picks the next target and walks there.
    void Reposition();
    bool IsWalking() const { return state == State::Walking; }
    bool IsStaying() const { return state == State::Staying; }
    glm::vec3 Target() const { return target; }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    enum class State { Idle, Walking, Staying };

    void Start() override;
    void Update() override;
    void OnDestroy() override { StopRoutine(); }

    engine::NavAgent* Agent() const;
    engine::Animator* Animator() const;
    void SetBool(const char* parameter, bool value);
    void StopRoutine() { state = State::Idle; }
    // Walks to `destination`, then stands for `stay` seconds (a new draw each time when below 0), then
    // calls Arrived.
    void WalkTo(glm::vec3 destination, float stay);
    // Whether the agent has come within its stopping distance.
    virtual bool HasArrived(const engine::NavAgent& agent) const;
    // After the stay: a new target.
    virtual void StayOver() { Reposition(); }
    virtual void Tick(engine::NavAgent&) {}

private:
    void Turn(engine::NavAgent& agent, float delta);

    ModuleView* module = nullptr;
    engine::Handle<engine::NavMeshAgent> navAgent;
    State state = State::Idle;
    glm::vec3 target{0.0f};
    float stay = -1;
    double nextCheck = 0;
    double stayLeft = 0;
};

// A manager of a managers bonus, wandering in its home module.
class ManagerView final : public WanderingCharacter {
protected:
    void Start() override;
};

}  // namespace bw
