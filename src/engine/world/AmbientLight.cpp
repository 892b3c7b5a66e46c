/*
 * Writes the stored colour into the drawn world's lighting on enabling; a colour changed while
 * enabled waits for the next enabling.
 */
#include "engine/world/AmbientLight.h"

#include "engine/render/ColorField.h"
#include "engine/world/DrawnWorld.h"

namespace bw::engine {

void AmbientLight::Fields(FieldVisitor& v) {
    v("Color", color);
}

void AmbientLight::OnEnable() {
    if (DrawnWorld* drawn = DrawnWorld::Of(*this)) drawn->Lighting().ambient = color;
}

void AmbientLight::OnDisable() {
    if (DrawnWorld* drawn = DrawnWorld::Of(*this)) drawn->Lighting().ambient = Color::White();
}

}  // namespace bw::engine
