#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// Dims or recolours a graphic through its vertex colours: grey (its luminance), sepia, or the negative.
// The effect factor blends from the graphic's own colour (0) to the effect's (1); the colour factor then
// darkens the result towards half its brightness. Screens switch a card between None (plain) and an
// effect (locked, not yet researched). The renderer multiplies a sprite's pixels by the vertex colour
// and has no per-pixel filter, so a coloured sprite is tinted, not desaturated; the game's sprites are
// drawn light for this. Pixel has no vertex form and draws as None.
class ImageEffect final : public MeshEffect {
public:
    enum class Mode { None = 0, Grayscale = 1, Sepia = 2, Nega = 3, Pixel = 4 };

    Mode GetMode() const { return mode; }
    float EffectFactor() const { return effectFactor; }
    float ColorFactor() const { return colorFactor; }
    // Each setter has the graphics build their meshes again at their next draw (only on a change).
    void SetMode(Mode value);
    void SetEffectFactor(float value);
    void SetColorFactor(float value);

    // The colour a vertex of that colour takes; its alpha is kept.
    Color Apply(Color color) const;
    void ModifyMesh(UiMesh& mesh, const Graphic& graphic) override;

private:
    Mode mode = Mode::None;
    float effectFactor = 1;
    float colorFactor = 0;
};

// The scene component that puts an ImageEffect on its object's UI node.
class UiImageEffect final : public UiWidget<ImageEffect> {
public:
    ImageEffect::Mode mode = ImageEffect::Mode::None;
    float effectFactor = 1;
    float colorFactor = 0;

    void Fields(FieldVisitor& v) override;
    // Switches the effect, also before the node exists (it then takes the mode when it awakes).
    void SetMode(ImageEffect::Mode value) {
        mode = value;
        if (ImageEffect* effect = Get()) effect->SetMode(value);
    }

protected:
    void Apply(ImageEffect& target) override {
        target.SetMode(mode);
        target.SetEffectFactor(effectFactor);
        target.SetColorFactor(colorFactor);
    }
};

}  // namespace bw::engine
