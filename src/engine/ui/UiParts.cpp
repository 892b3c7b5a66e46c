/*
 * Sorts a node's components by type into cached pointers and lists. Refresh starts from empty and
 * goes through the components once, so no pointer from an earlier state survives; the pointers do
 * not own what they point to.
 */
#include "engine/ui/UiParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectMask.h"

namespace bw::engine {
namespace {

// A slot already filled is left alone, which makes the earliest enabled match win.
template <class T>
void TakeFirst(UiComponent& component, T*& slot) {
    if (slot || !component.IsEnabled()) return;
    if (auto* typed = dynamic_cast<T*>(&component)) slot = typed;
}

}  // namespace

void UiParts::Refresh(const std::vector<std::unique_ptr<UiComponent>>& components) {
    *this = {};
    for (const auto& component : components) {
        UiComponent& c = *component;
        // Taken before the enabled check below, so code that cares must test the canvas's enabled
        // flag itself.
        if (!canvas) canvas = dynamic_cast<Canvas*>(&c);
        TakeFirst(c, layoutGroup);
        TakeFirst(c, layoutElement);
        TakeFirst(c, fitter);
        TakeFirst(c, canvasGroup);
        TakeFirst(c, mask);
        if (!c.IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(&c)) {
            graphics.push_back(graphic);
        } else if (c.FeedsLayout()) {
            layoutSources.push_back(&c);
        }
        if (auto* effect = dynamic_cast<MeshEffect*>(&c)) effects.push_back(effect);
    }
    // A graphic or an effect came, went or was switched: the meshes are built anew.
    for (Graphic* graphic : graphics) graphic->SetMeshDirty();
}

}  // namespace bw::engine
