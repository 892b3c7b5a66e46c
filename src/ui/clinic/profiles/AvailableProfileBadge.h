#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "ui/widgets/Badge.h"

namespace bw {

class ProfilesAvailabilityController;

// The badge of the profiles that wait to be owned: their count, after every availability change.
class AvailableProfileBadge final : public Badge, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

    void UpdateCount();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ProfilesAvailabilityController* availabilities = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
