#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace bw::engine {

class ToggleGroup;

// An on/off control: a click while interactable flips it; its graphic (a check mark) shows while on.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    Signal<bool> OnValueChanged;

    ~Toggle() override;
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* value);
    ToggleGroup* Group() const { return group; }

    void OnPointerClick(const UiPointer&) override;
    void Update(UiContext& context) override;

private:
    void Set(bool value, bool notify);

    bool isOn = false;
    ToggleGroup* group = nullptr;
};

}  // namespace bw::engine
