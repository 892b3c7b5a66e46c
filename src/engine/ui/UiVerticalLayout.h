#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// A column of the object's children on its UI node, top first, with spacing and an inner padding; the
// children keep their own heights unless `ControlHeight` lets the column size them from their layout sizes.
class UiVerticalLayout final : public UiWidget<VerticalLayoutGroup> {
public:
    float spacing = 0;
    float padding = 0;
    bool controlHeight = true;
    TextAnchor alignment = TextAnchor::UpperCenter;

    void Fields(FieldVisitor& v) override;

protected:
    void Apply(VerticalLayoutGroup& column) override;
};

}  // namespace bw::engine
