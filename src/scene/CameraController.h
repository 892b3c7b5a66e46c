#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/WorldCamera.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/world/Bounds.h"
#include "foundation/FloatRange.h"

namespace bw {

namespace engine {
class Renderer;
}
class IBounded;

// The location's camera as the screens and the tutorial drive it: a stack of saved states (position and
// orthographic size), a smooth focus on a target that fits the target's box into the view at a chosen
// point of the screen, a follow mode in which the focus never ends by itself, and the way back to the last
// saved state when the camera is freed. Its scene object's position is the camera's; the engine's world
// camera shows the plane through it. Moves run once per frame after the late update on unscaled time, so
// the game's speed does not change them; a new move ends the running one, and so does the object's end.
class CameraController final : public engine::Component {
public:
    // The camera looks down and toward the back of the clinic: moving along this changes nothing on screen.
    static constexpr glm::vec3 Forward{0.0f, -0.70710678f, 0.70710678f};
    // Squared distance to the goal at which a focus ends, and the closeness at which a restore does.
    static constexpr float FocusEndDistance = 0.1f;
    static constexpr float RestoreEndDistance = 0.125f;
    static constexpr float MinScaleRatio = 0.000244140625f;
    static constexpr float MaxScaleRatio = 4096.0f;

    struct State {
        glm::vec3 position{0.0f};
        float size = 0;
    };

    // A target of the camera: its object, the box it declares (the first IBounded on it or an active
    // descendant) or else the renderers below it, found when the target is set.
    class TargetInfo {
    public:
        explicit TargetInfo(engine::SceneObject& node);

        engine::SceneObject* Node() const { return node.Get(); }
        // The world box of the target; false while it has none (no box, no renderer left).
        bool TryGetBounds(engine::Bounds& bounds);

    private:
        void FindRenderers();

        engine::Handle<engine::SceneObject> node;
        engine::Handle<engine::Component> boundedComponent;
        const IBounded* bounded = nullptr;
        std::vector<engine::Handle<engine::Renderer>> renderers;
    };

    engine::WorldCamera& Camera() const { return *camera; }
    float Size() const { return camera->OrthographicSize(); }
    const FloatRange& SizeRange() const { return sizeRange; }
    float SizeDefault() const { return sizeDefault; }
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    // The running move's cancellation, so that a caller can stop it.
    engine::CancellationSource& StateCancellation() { return stateCancellation; }
    const std::vector<State>& PreviousStates() const { return previousStates; }
    bool IsFollow() const { return isFollow; }

    // Empties the saved states and sets the size within the range; every zoom of the player comes here.
    void SetSize(float size);
    void AddState(glm::vec3 position) { AddState(position, Size()); }
    void AddState(glm::vec3 position, float size) { previousStates.push_back({position, size}); }
    void SetState(glm::vec3 position, float size);
    void ResetState(glm::vec3 position, float size) { SetState(position, size); }
    void ResetState(glm::vec3 position) { SetState(position, sizeDefault); }

    // Focuses on the target: its box fills the view by `scaleRatio` and it appears at the viewport point
    // `screenCenter` (0 to 1 on both axes, the middle when none). The state from before the first focus is
    // saved. `onMoveEnd` is called once when the camera has arrived, never while following.
    void SetTarget(engine::SceneObject& target, std::optional<glm::vec2> screenCenter, float scaleRatio,
                   std::function<void()> onMoveEnd = {});
    // The position from one target, the size from another.
    void SetTarget(engine::SceneObject& positionTarget, engine::SceneObject& scaleTarget,
                   std::optional<glm::vec2> screenCenter, float scaleRatio,
                   std::function<void()> onMoveEnd = {});
    void SetFollow(bool follow) { isFollow = follow; }
    bool HasTarget(const engine::SceneObject& node) const;
    // Gives the camera back: the last saved state is taken, and moved back to where asked; once no saved
    // state is left the targets and the follow mode are cleared.
    void SetFree(bool restorePlacement) { SetFree(restorePlacement, restorePlacement); }
    void SetFree(bool restorePosition, bool restoreSize);

    // The point of the ground (the plane y = 0) under a viewport point.
    glm::vec3 GroundAt(glm::vec2 viewportPoint) const;

    void Fields(engine::FieldVisitor& v) override;

    FloatRange sizeRange{1.0f, 20.0f};
    float restoreFreeSpeed = 0.25f;
    float followTargetSpeed = 0.25f;
    // The camera's orthographic size as the scene sets it when the camera comes; 0 keeps the camera's.
    float orthographicSize = 0;

protected:
    void Awake() override;

private:
    engine::CancellationToken NewMove();
    // The share of the remaining way covered this frame.
    float Smoothing(float speed) const;
    engine::Task<> FocusAsync(glm::vec2 screenCenter, float ratio, std::function<void()> onMoveEnd,
                              engine::CancellationToken token);
    engine::Task<> RestoreAsync(State state, bool restorePosition, bool restoreSize,
                                engine::CancellationToken token);

    engine::WorldCamera* camera = &ownCamera;
    // The camera of a scene shown without a drawn world.
    engine::WorldCamera ownCamera;
    float sizeDefault = 0;
    std::vector<State> previousStates;
    std::shared_ptr<TargetInfo> scaleTarget;
    std::shared_ptr<TargetInfo> positionTarget;
    bool isFollow = false;
    engine::CancellationSource stateCancellation;
};

}  // namespace bw
