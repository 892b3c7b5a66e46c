/*
 * Lists a renderer with the drawn world while it is enabled, and mixes the tint that derived
 * renderers ask for in each pass.
 */
#include "engine/world/Renderer.h"

#include "engine/render/ColorField.h"
#include "engine/world/DrawnWorld.h"

namespace bw::engine {

void Renderer::Fields(FieldVisitor& v) {
    v("SortingLayer", sortingLayer);
    v("SortingOrder", sortingOrder);
    v("Color", color);
    v("Materials", materials);
}

Color Renderer::PassColor(const Material* material, const Color& light) const {
    Color surface = material ? material->color : Color::White();
    // The block's colour replaces the material's instead of multiplying it, and does so for every
    // slot.
    if (auto overridden = block.FindColor(Material::ColorKey)) surface = *overridden;
    const Color c = color * surface;
    // Light scales the colour channels only, so a dark place does not make a surface transparent.
    return {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
}

void Renderer::OnEnable() {
    if (DrawnWorld* drawn = DrawnWorld::Of(*this)) listed = drawn->Renderers().Add(*this);
}

void Renderer::OnDisable() {
    listed.Reset();
}

}  // namespace bw::engine
