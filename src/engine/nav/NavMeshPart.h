#pragma once

#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/nav/SceneNavigation.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"

namespace bw::engine {

// A part of its scene's navigation mesh (a floor or an obstacle) that its object contributes while the
// component is active and enabled. Enabling, disabling (a door closing is its obstacle enabled) and moving
// the object (or an ancestor) mark the mesh dirty, and the next frame rebuilds it; the fields are read
// when the part is enabled and when its object has moved.
template <class Part>
class NavMeshPart : public Component {
public:
    ~NavMeshPart() override { Withdraw(); }

    // The part in world coordinates, from the object's transform and this component's fields.
    virtual Part WorldPart() const = 0;
    bool IsContributing() const { return partId != 0 && navigationLife.IsAlive(); }

protected:
    void OnEnable() override {
        SceneNavigation& nav = SceneNavigation::Of(Object());
        navigation = &nav;
        navigationLife = nav.Life();
        contributed = WorldPart();
        contributedAt = Object().GetTransform().LocalToWorld();
        partId = nav.Add(*contributed);
    }
    void OnDisable() override { Withdraw(); }
    // Moved since the last frame: the mesh is rebuilt around the new place.
    void LateUpdate() override {
        if (!IsContributing()) return;
        // Most parts never move: those skip the work of making the part again.
        const glm::mat4& at = Object().GetTransform().LocalToWorld();
        if (at == contributedAt) return;
        contributedAt = at;
        Part now = WorldPart();
        if (now == *contributed) return;
        contributed = now;
        navigation->Update(partId, now);
    }

private:
    void Withdraw() {
        if (IsContributing()) navigation->Remove(partId);
        partId = 0;
        contributed.reset();
    }

    SceneNavigation* navigation = nullptr;
    LifetimeRef navigationLife;
    NavPartId partId = 0;
    std::optional<Part> contributed;
    // The object's world matrix that `contributed` was made at.
    glm::mat4 contributedAt{1.0f};
};

}  // namespace bw::engine
