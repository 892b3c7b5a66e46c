#pragma once

#include "engine/ui/LayoutWatch.h"
#include "engine/ui/UiComponent.h"

namespace bw::engine {

// Sizes its node to what its content asks for, on each axis separately.
class ContentSizeFitter final : public UiComponent {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter() : UiComponent(true) {}
    bool TakeLayoutChange() override { return watch.Take(horizontalFit, verticalFit); }

private:
    LayoutWatch<FitMode, FitMode> watch;
};

}  // namespace bw::engine
