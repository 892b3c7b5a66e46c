#pragma once

#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// A canvas group on the object's UI node: the alpha, interactability and pointer blocking of everything
// below it.
class UiCanvasGroup final : public UiWidget<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Fields(FieldVisitor& v) override {
        v("Alpha", alpha);
        v("Interactable", interactable);
        v("BlocksRaycasts", blocksRaycasts);
    }

protected:
    void Apply(CanvasGroup& group) override {
        group.alpha = alpha;
        group.interactable = interactable;
        group.blocksRaycasts = blocksRaycasts;
    }
};

}  // namespace bw::engine
