#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/UiComponent.h"
#include "foundation/Event.h"

namespace bw {

// Tells when its element's size changed in a layout pass, while it is enabled.
class RectEvents final : public engine::UiComponent {
public:
    Event<>& OnDimensionsChange() { return onDimensionsChange; }

    void AfterLayout(engine::UiContext&) override;

private:
    Event<> onDimensionsChange;
    glm::vec2 laidOutSize{-1, -1};
};

}  // namespace bw
