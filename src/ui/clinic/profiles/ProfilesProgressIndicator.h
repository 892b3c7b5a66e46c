#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
}  // namespace engine

class LocationController;
class ProfileProgressIndicator;
class ProfilesAvailabilityController;
class ProfilesInfo;
class RemoteBalanceKeysInfo;

// The row of research indicators of the profiles the current clinic brings first, in the location-open
// mode ("location_open_type" above 0); in the other mode the row removes itself.
class ProfilesProgressIndicator final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiElement> profilesPlace;
    engine::TemplateRef indicatorTemplate;

    ProfilesProgressIndicator();
    ~ProfilesProgressIndicator() override;

    const std::vector<ProfileProgressIndicator*>& Indicators() const { return indicators; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LocationController* location = nullptr;
    const ProfilesInfo* info = nullptr;
    const RemoteBalanceKeysInfo* keys = nullptr;
    engine::Container* container = nullptr;
    ProfilesAvailabilityController* profilesAvailability = nullptr;
    std::vector<ProfileProgressIndicator*> indicators;
    std::vector<std::unique_ptr<engine::Container>> scopes;
};

}  // namespace bw
