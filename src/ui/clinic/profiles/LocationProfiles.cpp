/*
 * Fills a place on a location's card with the icons of the profiles first met at that location.
 * Inject gathers the three records and hands them to Init, which collects the profiles of the
 * earlier locations and then sets an icon for each profile of this location that is not among
 * them. If one of the records is absent, nothing is drawn.
 */
#include "ui/clinic/profiles/LocationProfiles.h"

#include <algorithm>

#include "data/locations/LocationInfo.h"
#include "data/locations/LocationsInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "foundation/ExtensionsComponent.h"

namespace bw {

void LocationProfiles::Fields(engine::FieldVisitor& v) {
    v("profileIconsPlace", profileIconsPlace);
}

void LocationProfiles::Inject(engine::Container& container) {
    const auto* locationsInfo = container.TryResolve<LocationsInfo>();
    const auto* locationInfo = container.TryResolve<LocationInfo>();
    const auto* profilesInfo = container.TryResolve<ProfilesInfo>();
    if (locationsInfo && locationInfo && profilesInfo) Init(*locationsInfo, *locationInfo, *profilesInfo);
}

void LocationProfiles::Init(const LocationsInfo& locationsInfo, const LocationInfo& locationInfo,
                            const ProfilesInfo& profilesInfo) {
    // For the first location the walk ends at once and this stays empty, so its whole list is
    // shown. If earlier locations gave A and B, a list of B and C shows C alone.
    std::vector<const ProfileId*> seen;
    // The locations before this one, from the first; bounded by the table, whatever its links.
    const LocationId* walked = locationsInfo.InitialLocationId();
    for (size_t step = 0; walked && walked != locationInfo.Id() && step < locationsInfo.All().size();
         ++step) {
        for (const ProfileInfo& row : profilesInfo.GetProfileInfos(walked)) seen.push_back(row.Id());
        const LocationId* next = nullptr;
        walked = locationsInfo.TryGetSequent(walked, next) ? next : nullptr;
    }
    engine::UiElement* place = profileIconsPlace.Get();
    if (!place) return;
    // Counting restarts at zero, so another Init fills the icons from the first one on.
    shown = 0;
    for (const ProfileInfo& row : profilesInfo.GetProfileInfos(locationInfo.Id())) {
        if (std::ranges::find(seen, row.Id()) != seen.end()) continue;
        engine::UiImage* image = ExtensionsComponent::GetChildOrClone<engine::UiImage>(*place, shown, icons);
        if (!image) return;
        image->SetSprite(row.Icon());
        ++shown;
    }
}

}  // namespace bw
