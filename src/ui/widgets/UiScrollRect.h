#pragma once

#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiWidget.h"

namespace bw {

// A scroll view as content names it: moves the node of `content` inside the object's node.
class UiScrollRect final : public engine::UiWidget<engine::ScrollRect> {
public:
    engine::Handle<engine::UiElement> content;
    bool horizontal = false;
    bool vertical = true;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Apply(engine::ScrollRect& scroll) override;
};

}  // namespace bw
