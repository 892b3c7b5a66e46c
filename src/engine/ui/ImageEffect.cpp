/*
 * Recolours a mesh by passing each vertex colour through a blend chosen by the mode. The setters
 * mark the mesh dirty, and the change shows once the graphic has built its mesh again and
 * ModifyMesh runs on it.
 */
#include "engine/ui/ImageEffect.h"

#include <algorithm>

#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void ImageEffect::SetMode(Mode value) {
    if (mode == value) return;
    mode = value;
    SetMeshDirty();
}

void ImageEffect::SetEffectFactor(float value) {
    // Clamping comes before the comparison, so setting 1.5 on a factor already at 1 causes no
    // rebuild.
    value = std::clamp(value, 0.0f, 1.0f);
    if (effectFactor == value) return;
    effectFactor = value;
    SetMeshDirty();
}

void ImageEffect::SetColorFactor(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (colorFactor == value) return;
    colorFactor = value;
    SetMeshDirty();
}

Color ImageEffect::Apply(Color color) const {
    Color target = color;
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    switch (mode) {
        case Mode::None:
        case Mode::Pixel:
            // Returns before the dimming, so the colour factor has no effect in these modes.
            return color;
        case Mode::Grayscale:
            target = {luminance, luminance, luminance, color.a};
            break;
        case Mode::Sepia:
            target = {std::min(1.0f, luminance * 1.07f), std::min(1.0f, luminance * 0.74f),
                      std::min(1.0f, luminance * 0.43f), color.a};
            break;
        case Mode::Nega:
            target = {1 - color.r, 1 - color.g, 1 - color.b, color.a};
            break;
    }
    // With Nega, red 0.2, effect factor 0.5 and colour factor 1, the target is 0.8, the blend 0.5
    // and the dimmed result 0.25.
    const float dim = 1 - 0.5f * colorFactor;
    return {Lerp(color.r, target.r, effectFactor) * dim, Lerp(color.g, target.g, effectFactor) * dim,
            Lerp(color.b, target.b, effectFactor) * dim, color.a};
}

void UiImageEffect::Fields(FieldVisitor& v) {
    v("Mode", mode);
    v("EffectFactor", effectFactor);
    v("ColorFactor", colorFactor);
}

void ImageEffect::ModifyMesh(UiMesh& mesh, const Graphic&) {
    if (mode == Mode::None || mode == Mode::Pixel) return;
    for (UiVertex& vertex : mesh.vertices) vertex.color = Apply(vertex.color);
}

}  // namespace bw::engine
