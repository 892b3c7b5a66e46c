#pragma once

#include "engine/assets/Asset.h"
#include "engine/world/Material.h"

namespace bw {

// A material that the screens make blink; the scene draws with `material`.
struct BlinkingMaterial {
    engine::MaterialRef material;

    void Fields(engine::FieldVisitor& v) { v("material", material); }
};

// The clinic's look for highlighted modules: the material drawn over an owned module and the one that
// stands for every material of a module not owned yet.
class StyleInfo final : public engine::Asset {
public:
    BlinkingMaterial highlightOwned;
    BlinkingMaterial highlightVacant;

    void Fields(engine::FieldVisitor& v) override {
        v("highlightOwned", highlightOwned);
        v("highlightVacant", highlightVacant);
    }
};

}  // namespace bw
