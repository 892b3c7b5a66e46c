#pragma once

#include "engine/ui/LayoutWatch.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiContext.h"

namespace bw::engine {

// Sizes its node to what its content asks for, on each axis separately.
class ContentSizeFitter : public UiComponent {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter() : UiComponent(true) {}
    bool TakeLayoutChange() override { return watch.Take(horizontalFit, verticalFit); }
    // The size along an axis (0: width, 1: height) that this pass gives the node, from the size it has and
    // the size its content asks for. A fitter that approaches its target over several passes overrides it
    // and reports a change from TakeLayoutChange until it arrives.
    virtual float Fit(int /*axis*/, float /*current*/, float target, const UiContext&) { return target; }

private:
    LayoutWatch<FitMode, FitMode> watch;
};

}  // namespace bw::engine
