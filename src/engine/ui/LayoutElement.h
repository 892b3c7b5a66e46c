#pragma once

#include "engine/ui/LayoutWatch.h"
#include "engine/ui/UiComponent.h"

namespace bw::engine {

// Overrides what a node asks of the layout group it is in; a negative value leaves that size to the
// node's graphics and layout group. An ignored node is placed by its own rect transform.
class LayoutElement final : public UiComponent {
public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;

    LayoutElement() : UiComponent(true) {}
    bool TakeLayoutChange() override {
        return watch.Take(minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight,
                          ignoreLayout);
    }

private:
    LayoutWatch<float, float, float, float, float, float, bool> watch;
};

}  // namespace bw::engine
