/*
 * Copies a finger from a template and poses it. Rotate and Anhor ask whether the object is a UI
 * element: on a screen they write the element's rect and mark the layout dirty, while in the scene
 * Rotate sets the transform and Anhor does nothing. Pinning works on the finger's own canvas, so
 * PinTop has no effect on an object without one.
 */
#include "ui/tutorial/Finger.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Template.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"

namespace bw {

Finger* Finger::Create(const engine::Template& source, engine::SceneObject& parent) {
    engine::SceneObject* copy = source.Instantiate(parent.GetWorld(), &parent);
    if (!copy) return nullptr;
    auto* made = copy->GetComponent<Finger>();
    if (!made) {
        engine::Log::Error("Finger template '" + source.File() + "' has no finger", "Finger");
        // The copy already hangs under the parent, so a template without a finger must not leave
        // it there.
        parent.GetWorld().Destroy(*copy);
    }
    return made;
}

void Finger::Fields(engine::FieldVisitor& v) {
    v("finger", finger);
}

void Finger::Awake() {
    // A finger on a screen draws with the screen it points on until a lesson pins it on top.
    if (engine::UiCanvas* canvas = OwnCanvas()) canvas->GetCanvas().overrideSorting = false;
}

engine::UiCanvas* Finger::OwnCanvas() const {
    return Object().GetComponent<engine::UiCanvas>();
}

engine::UiCanvas* Finger::PinnedCanvas() const {
    return pinned ? OwnCanvas() : nullptr;
}

Finger& Finger::Rotate(glm::vec3 euler) {
    if (engine::UiElement* element = engine::UiElement::Of(Object())) {
        // The product of the cosines is negative when the turn shows the image's back. For {0,
        // 180, -30} it is -1, so x is mirrored and the rotation in the plane becomes 30.
        const bool mirrored = std::cos(glm::radians(euler.y)) * std::cos(glm::radians(euler.x)) < 0;
        engine::RectTransform& rect = element->Node().Rect();
        // Taking the absolute value first keeps a repeated call from flipping the image back.
        rect.localScale.x = mirrored ? -std::abs(rect.localScale.x) : std::abs(rect.localScale.x);
        // Mirrored first, the turn in the plane runs the other way.
        rect.localRotation = mirrored ? -euler.z : euler.z;
        element->Node().SetLayoutDirty();
    } else {
        Object().GetTransform().SetLocalRotation(glm::quat(glm::radians(euler)));
    }
    return *this;
}

Finger& Finger::Anhor(glm::vec2 point) {
    if (engine::UiElement* element = engine::UiElement::Of(Object())) {
        // The anchors are stored in both the element and its rect, so the two are written
        // together.
        element->anchorMin = element->anchorMax = point;
        element->Node().Rect().anchorMin = element->Node().Rect().anchorMax = point;
        element->Node().SetLayoutDirty();
    }
    return *this;
}

Finger& Finger::PinTop(bool onTop) {
    engine::UiCanvas* own = OwnCanvas();
    if (!own) return *this;
    engine::Canvas& canvas = own->GetCanvas();
    if (onTop && !pinned) {
        // The search starts at the parent, since the finger's own node already carries a canvas.
        // With the canvas above at order 10, the finger gets 11.
        engine::UiNode* parent = own->Node().Parent();
        engine::Canvas* above = parent ? engine::Canvas::Nearest(*parent) : nullptr;
        if (!above) return *this;
        canvas.sortingOrder = above->sortingOrder + 1;
        canvas.overrideSorting = true;
        pinned = true;
    } else if (pinned) {
        canvas.overrideSorting = onTop;
    }
    return *this;
}

Finger& Finger::HideFinger() {
    if (engine::SceneObject* image = finger.Get()) image->SetActive(false);
    return *this;
}

void Finger::Dispose() {
    // The object may already be going, for example together with its parent.
    if (!Object().IsDestroying()) GetWorld().Destroy(Object());
}

}  // namespace bw
