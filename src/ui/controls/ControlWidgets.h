#pragma once

#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiWidget.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/TogglePlus.h"

namespace bw {

// The game's button and toggle as content names them, tinting the node's graphic (put there first) by
// their selection state.
class UiButtonPlus final : public engine::UiWidget<ButtonPlus> {
public:
    bool interactable = true;

    void Fields(engine::FieldVisitor& v) override { v("Interactable", interactable); }

protected:
    void Apply(ButtonPlus& button) override {
        button.interactable = interactable;
        if (!button.targetGraphic) button.targetGraphic = button.Node().GetComponent<engine::Graphic>();
    }
};

class UiTogglePlus final : public engine::UiWidget<TogglePlus> {
public:
    bool interactable = true;
    bool isOn = false;

    void Fields(engine::FieldVisitor& v) override {
        v("Interactable", interactable);
        v("IsOn", isOn);
    }

protected:
    void Apply(TogglePlus& toggle) override {
        toggle.interactable = interactable;
        toggle.SetIsOnWithoutNotify(isOn);
        if (!toggle.targetGraphic) toggle.targetGraphic = toggle.Node().GetComponent<engine::Graphic>();
    }
};

}  // namespace bw
