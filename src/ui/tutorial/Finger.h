#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Template;
class UiCanvas;
}  // namespace engine

// A pointer a lesson puts over a control of a screen or over an object in the scene: a copy of a template,
// destroyed with Dispose. A finger on a screen is an element (a nested canvas, drawn with its screen until
// pinned on top); a finger in the scene is a plain object with a sprite. The setters return the finger,
// so that a lesson chains them.
class Finger final : public engine::Component {
public:
    // The visible image.
    engine::Handle<engine::SceneObject> finger;

    // A copy of the template's finger under `parent`; nullptr (logged) when the template has none.
    static Finger* Create(const engine::Template& source, engine::SceneObject& parent);

    void Fields(engine::FieldVisitor& v) override;

    // Euler angles in degrees: a finger in the scene turns in 3D; on a screen, a half turn about y mirrors
    // it and the z angle turns it in the screen's plane.
    Finger& Rotate(glm::vec3 euler);
    // On a screen: both anchors at `point` (fractions of the parent); a finger in the scene is unchanged.
    Finger& Anhor(glm::vec2 point);
    // On a screen: drawn above the nearest canvas over it (its order + 1), or with it again.
    Finger& PinTop(bool onTop);
    Finger& HideFinger();
    // Destroys the finger's object if it is still there.
    void Dispose();

    // The finger's own canvas while it is pinned on top, else nullptr.
    engine::UiCanvas* PinnedCanvas() const;

protected:
    void Awake() override;

private:
    engine::UiCanvas* OwnCanvas() const;
    bool pinned = false;
};

// A finger removed when the step that made it ends, however it ends.
class ScopedFinger {
public:
    ScopedFinger() = default;
    explicit ScopedFinger(Finger* made) : finger(made) {}
    ~ScopedFinger() { Dispose(); }
    ScopedFinger(const ScopedFinger&) = delete;
    ScopedFinger& operator=(const ScopedFinger&) = delete;

    Finger* Get() const { return finger.Get(); }
    void Dispose() {
        if (Finger* alive = finger.Get()) alive->Dispose();
        finger.Reset();
    }

private:
    engine::Handle<Finger> finger;
};

}  // namespace bw
