#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/render/Color.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

class AdvancedOutline;
class ButtonPlus;

namespace engine {
class Graphic;
class Text;
}  // namespace engine

// Colours a button by whether it can be used: its face, its border (the colour of an outline effect) and
// its text, each where the part exists.
class ButtonColor final : public engine::Component {
public:
    struct Colors {
        engine::Color face = engine::Color::White();
        engine::Color border = engine::Color::Black();
        engine::Color text = engine::Color::Black();

        void Fields(engine::FieldVisitor& v);
    };

    // Objects below this one (empty: this one) holding the text, the face graphic, the border outline and
    // the button.
    std::string text;
    std::string face;
    std::string border;
    std::string button;
    Colors interactable;
    Colors nonInteractable;

    const Colors& Interactable() const { return interactable; }
    // Stores the set used while interactable and applies the button's current state.
    void SetInteractable(const Colors& colors);
    // Sets the face and the border only.
    void SetButtonState(const Colors& colors);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyState(bool isInteractable);
    bool ButtonInteractable() const;

    PartRef<ButtonPlus> target;
    engine::Subscription interactableChanged;
};

}  // namespace bw
