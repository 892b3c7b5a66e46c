#pragma once

#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// A button on the object's UI node, tinting the node's graphic (an image or text put there first) by its
// selection state.
class UiButton final : public UiWidget<Button> {
public:
    bool interactable = true;

    void Fields(FieldVisitor& v) override { v("Interactable", interactable); }

protected:
    void Apply(Button& button) override {
        button.interactable = interactable;
        if (!button.targetGraphic) button.targetGraphic = button.Node().GetComponent<Graphic>();
    }
};

}  // namespace bw::engine
