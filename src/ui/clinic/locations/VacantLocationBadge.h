#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "ui/widgets/Badge.h"

namespace bw {

class LocationsController;

// The badge of the locations that wait to be opened: it counts the vacant locations after every owned
// and vacated event, so it never shows while none is vacant.
class VacantLocationBadge final : public Badge, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

    void UpdateLocation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LocationsController* locations = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
