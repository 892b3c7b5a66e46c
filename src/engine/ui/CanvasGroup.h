#pragma once

#include "engine/ui/LayoutWatch.h"
#include "engine/ui/UiComponent.h"

namespace bw::engine {

// Applies to its node and everything below: an alpha multiplied into their colours, whether their controls
// are interactable, and whether their graphics take pointer hits (when not, the hit goes to what is behind).
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The groups above this one no longer count below it.
    bool ignoreParentGroups = false;

    CanvasGroup() : UiComponent(true) {}
    bool TakeLayoutChange() override {
        return watch.Take(alpha, interactable, blocksRaycasts, ignoreParentGroups);
    }

private:
    LayoutWatch<float, bool, bool, bool> watch;
};

}  // namespace bw::engine
