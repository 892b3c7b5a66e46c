#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "scene/modules/SceneEvent.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

// Runs one of two scene events for every interactability a button reports, the current one first when it
// is enabled.
class ButtonInteractableAction final : public engine::Component {
public:
    SceneEvent onInteractable;
    SceneEvent onNonInteractable;
    // The button's object below this one; empty: this one.
    std::string button;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(bool isInteractable) const;

    engine::Subscription interactableChanged;
};

}  // namespace bw
