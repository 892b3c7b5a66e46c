#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiButton;
}

class ProfilesAvailabilityController;
class RemoteBalanceKeysInfo;
class RemoteOffersInfo;

// In the location-open mode, opening the profiles owns every available profile at once, except those that
// an active remote offer of the profile's name still announces.
class ProfilesAutoOwner final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiButton> openButton;

    void SetOwnerProfiles();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ProfilesAvailabilityController* availabilities = nullptr;
    const RemoteBalanceKeysInfo* keys = nullptr;
    const RemoteOffersInfo* offers = nullptr;
    engine::Subscription clicked;
};

}  // namespace bw
