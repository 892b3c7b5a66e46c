#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/world/ITapHandler.h"

namespace bw {

class UnitsView;

// Turns a tap on a unit into the units view's event for a unit the player is interested in. The world's
// taps are presses released without a drag, so dragging the camera across a unit opens nothing; only a
// persisted unit's body answers. The box that takes taps is the body's agent: its radius around the body
// and its height above it.
class UnitClickable final : public engine::Component, public engine::ITapHandler, public engine::IInjectable {
public:
    engine::Bounds TapBounds() const override;
    void OnTap() override;

    void Inject(engine::Container& container) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UnitsView* unitsView = nullptr;
    engine::Subscription tapping;
};

}  // namespace bw
