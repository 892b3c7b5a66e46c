#pragma once

#include "engine/objects/Component.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace engine {
class Canvas;
}

// Draws the canvas of its object `order` places above (or below) the nearest canvas further up, whatever
// order that one takes, as read at start.
class RelativeDrawOrder final : public engine::Component {
public:
    int order = 0;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    PartRef<engine::Canvas> canvas;
    PartRef<engine::Canvas> relativeCanvas;
};

}  // namespace bw
