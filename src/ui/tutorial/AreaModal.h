#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class UiElement;
}

// The tap area of a lesson: a screen that holds back every tap but those on one rectangle of it, the
// opening (`area`, a button). Disposing it hides the screen.
class AreaModal final : public engine::Component {
public:
    engine::Handle<engine::UiElement> area;

    void Fields(engine::FieldVisitor& v) override;

    // The opening in fractions of the screen: `normalizedSize` (default the whole screen) with its point
    // `normalizedAnchor` (default its centre) at `normalizedPosition` (default the screen's centre).
    AreaModal& SetArea(std::optional<glm::vec2> normalizedSize = std::nullopt,
                       std::optional<glm::vec2> normalizedPosition = std::nullopt,
                       std::optional<glm::vec2> normalizedAnchor = std::nullopt);
    // A tap on the opening.
    void Tap();
    int TapCount() const { return tapCount; }
    Event<>& OnTap() { return onTap; }
    void Dispose();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription tapSubscription;
    Event<> onTap;
    int tapCount = 0;
};

}  // namespace bw
