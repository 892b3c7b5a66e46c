#pragma once

#include <vector>

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiContext.h"

namespace bw::engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

// Places the active children of its node (those not ignoring layout) in every layout pass; their own
// anchors and positions are overwritten.
class LayoutGroup : public UiComponent {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What the group asks for, from its children (heights for the given width).
    virtual LayoutSizes Sizes(UiContext& context, float width) = 0;
    // Sets the children's rect transforms inside the node's current rectangle.
    virtual void Arrange(UiContext& context) = 0;

protected:
    LayoutGroup() : UiComponent(true) {}
    std::vector<UiNode*> LayoutChildren() const;
    // Puts a child at x from the left and y from the top of the node, with a size.
    void Place(UiNode& child, float x, float yFromTop, float width, float height) const;
};

}  // namespace bw::engine
