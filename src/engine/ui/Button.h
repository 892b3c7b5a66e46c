#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace bw::engine {

// Raises OnClick for a click on it while interactable.
class Button : public Selectable {
public:
    Signal<> OnClick;

    void OnPointerClick(const UiPointer&) override { Press(); }

protected:
    void Press() {
        if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
    }
};

}  // namespace bw::engine
