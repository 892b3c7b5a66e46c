/*
 * Keeps one physics world per scene in step with the scene's objects: a fixed-update subscription
 * first brings listeners and transforms up to date from the components, then advances the world.
 */
#include "engine/physics/ScenePhysics.h"

#include <memory>

#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider.h"

namespace bw::engine {

ScenePhysics::ScenePhysics(FrameLoop& loop) {
    frame = loop.Add(
        Phase::FixedUpdate, [this, &loop] { Step(static_cast<float>(loop.GetTime().FixedDelta())); },
        PhaseOrder::Scene + 1);
}

ScenePhysics::~ScenePhysics() = default;

ScenePhysics& ScenePhysics::Of(const SceneObject& object) {
    Scene& scene = object.GetScene();
    if (auto* existing = scene.FindSystem<ScenePhysics>()) return *existing;
    return scene.AddSystem(std::make_unique<ScenePhysics>(object.GetWorld().Loop()));
}

Collider* ScenePhysics::ColliderOf(ColliderId id) const {
    auto found = components.find(id);
    return found == components.end() ? nullptr : found->second;
}

ColliderId ScenePhysics::Add(Collider& component, const ColliderDesc& desc) {
    const ColliderId id = world.CreateCollider(desc);
    components[id] = &component;
    return id;
}

// Destroying comes first because it reports trigger exits at once, and ColliderOf must still find
// the component while those listeners run.
void ScenePhysics::Remove(ColliderId id) {
    world.DestroyCollider(id);
    components.erase(id);
}

void ScenePhysics::Step(float deltaTime) {
    for (const auto& [id, component] : components) {
        component->ListenAsObjectDoes();
        component->SyncToObject();
    }
    // Runs after the loop, so listeners that add or remove colliders don't disturb the iteration
    // over components.
    world.Step(deltaTime);
}

}  // namespace bw::engine
