#pragma once

#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// What the object's node asks of the layout group above it: its preferred width and height (negative:
// what its graphics and its own group ask).
class UiLayoutElement final : public UiWidget<LayoutElement> {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;

    void Fields(FieldVisitor& v) override {
        v("PreferredWidth", preferredWidth);
        v("PreferredHeight", preferredHeight);
    }

protected:
    void Apply(LayoutElement& element) override {
        element.preferredWidth = preferredWidth;
        element.preferredHeight = preferredHeight;
    }
};

}  // namespace bw::engine
