/*
 * Passes the box's colour, bounds and play-mode flag to a field visitor and enters the component
 * in a type registry.
 */
#include "framework/scene_tools/DebugBoundingBox.h"

#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"

namespace bw {

void DebugBoundingBox::Box::Fields(engine::FieldVisitor& v) {
    v("center", center);
    v("size", size);
}

void DebugBoundingBox::Fields(engine::FieldVisitor& v) {
    Component::Fields(v);
    v("color", color);
    v("bounds", bounds);
    v("playmode", playmode);
}

void DebugBoundingBox::Register(engine::TypeRegistry& registry) {
    // Scenes and templates find the component by this string, so it has to stay the same even if
    // the class is renamed.
    registry.Register<DebugBoundingBox>("Game.Utils.DebugBoundingBox").Base<engine::Component>();
}

}  // namespace bw
