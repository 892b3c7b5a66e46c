/*
 * Fills a row with one research indicator per unique profile of the current location, once, on
 * start. Each indicator is injected from a child container that holds its profile row and, if
 * there is one, its research. The row destroys its own scene object when the location-open mode is
 * off.
 */
#include "ui/clinic/profiles/ProfilesProgressIndicator.h"

#include <exception>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "logic/locations/LocationController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/clinic/profiles/ProfileProgressIndicator.h"

namespace bw {

ProfilesProgressIndicator::ProfilesProgressIndicator() = default;
ProfilesProgressIndicator::~ProfilesProgressIndicator() = default;

void ProfilesProgressIndicator::Fields(engine::FieldVisitor& v) {
    v("profilesPlace", profilesPlace);
    v("indicatorTemplate", indicatorTemplate);
}

void ProfilesProgressIndicator::Inject(engine::Container& scope) {
    container = &scope;
    location = scope.TryResolve<LocationController>();
    info = scope.TryResolve<ProfilesInfo>();
    keys = scope.TryResolve<RemoteBalanceKeysInfo>();
    profilesAvailability = scope.TryResolve<ProfilesAvailabilityController>();
}

void ProfilesProgressIndicator::Start() {
    // Missing remote keys count as the mode being off. The whole scene object goes, not just this
    // component.
    if (!keys || keys->LocationOpenType() <= 0) {
        GetWorld().Destroy(Object());
        return;
    }
    engine::UiElement* place = profilesPlace.Get();
    if (!place || !indicatorTemplate || !location || !info || !profilesAvailability || !container) return;
    for (const ProfileInfo* row : info->GetUniqueLocationProfiles(location->Id())) {
        // A row without an id has neither a name for its scope nor a key for its research, so it
        // is passed over.
        if (!row || !row->Id()) continue;
        std::shared_ptr<IProfileResearch> research = profilesAvailability->GetResearch(row->Id());
        auto scope =
            container->CreateChild(row->Id()->Name(), [row, research](engine::ContainerBuilder& builder) {
                builder.RegisterInstance(const_cast<ProfileInfo&>(*row));
                // The research is registered only when there is one, so a component in the
                // template cannot count on resolving it.
                if (research) builder.RegisterInstance(research);
            });
        engine::SceneObject* copy = indicatorTemplate->Instantiate(GetWorld(), &place->Object());
        if (!copy) return;
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            // A failed injection is logged and does not stop the row; the indicator is still
            // looked up and kept.
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        auto* indicator = copy->GetComponent<ProfileProgressIndicator>();
        if (!indicator) {
            engine::Log::Error("The indicator's template carries no ProfileProgressIndicator",
                               Object().Name());
            // The copy already stands in the row, so it is removed before giving up. Indicators
            // made earlier stay.
            GetWorld().Destroy(*copy);
            return;
        }
        indicators.push_back(indicator);
        // Pushed together with the indicator, so both lists keep the same length and order.
        scopes.push_back(std::move(scope));
    }
}

void ProfilesProgressIndicator::OnDestroy() {
    indicators.clear();
    scopes.clear();
}

}  // namespace bw
