#pragma once

#include <optional>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class LocationInfo;
class LocationsInfo;
class ProfilesInfo;

// The icons of the profiles a location brings that no location before it had, on the location's card (its
// scope holds the location's record). The place's first icon is copied for more; icons beyond the count
// keep what the template has.
class LocationProfiles final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiElement> profileIconsPlace;

    // The number of icons set.
    int Shown() const { return shown; }

    void Init(const LocationsInfo& locationsInfo, const LocationInfo& locationInfo,
              const ProfilesInfo& profilesInfo);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

private:
    std::optional<std::vector<engine::Handle<engine::UiImage>>> icons;
    int shown = 0;
};

}  // namespace bw
