#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// A row of the object's children on its UI node, left first, with spacing and an inner padding; the
// children keep their own widths and heights.
class UiHorizontalLayout final : public UiWidget<HorizontalLayoutGroup> {
public:
    float spacing = 0;
    float padding = 0;
    TextAnchor alignment = TextAnchor::MiddleLeft;

    void Fields(FieldVisitor& v) override;

protected:
    void Apply(HorizontalLayoutGroup& row) override;
};

}  // namespace bw::engine
