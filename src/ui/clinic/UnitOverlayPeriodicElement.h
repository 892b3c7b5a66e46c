#pragma once

#include "engine/objects/Component.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

// An overlay element that blinks while enabled: it pops in, stays, shrinks away and waits, over and over
// (with the defaults it is seen 2 s in every 10 s); disabled, it stops at nothing. The UI's nodes do not
// turn, so it pops without a tilt.
class UnitOverlayPeriodicElement final : public engine::Component {
public:
    float showDuration = 2;
    float hideDuration = 8;

    // One loop's length.
    double Period() const;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetScale(float scale);

    TweenSet loop;
};

}  // namespace bw
