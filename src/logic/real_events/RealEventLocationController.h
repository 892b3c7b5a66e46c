#pragma once

#include "logic/locations/LocationsController.h"
#include "logic/real_events/RealEventControllers.h"

namespace bw {

// An event location: a special clinic that is owned once the player travels there while the event is
// on, and given up when the event ends.
class RealEventLocationController final
    : public RealEventMechanicController<RealEventLocationInfo, RealEventLocationController> {
public:
    explicit RealEventLocationController(engine::Container& container);

    // The event location is owned.
    bool IsEnabled() const override;
    // Makes the event location the current one.
    void Activated() override;
    bool IsActivated() const override;
    // Owns the event location.
    void Enabled() override;
    // Gives the event location up when it is owned.
    void Disabled() override;

private:
    const LocationId* Location() const;

    LocationsController& locations;
};

}  // namespace bw
