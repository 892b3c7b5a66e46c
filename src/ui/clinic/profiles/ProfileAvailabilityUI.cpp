/*
 * Gathers from the card's scope what the derived cards work with, then names the card's object
 * after its profile.
 */
#include "ui/clinic/profiles/ProfileAvailabilityUI.h"

#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationsController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"

namespace bw {

void ProfileAvailabilityUI::Fields(engine::FieldVisitor& v) {
    v("ownButton", ownButton);
}

// Whatever the scope lacks is left null, so a derived card tests these pointers before use.
void ProfileAvailabilityUI::Inject(engine::Container& scope) {
    container = &scope;
    availabilities = scope.TryResolve<ProfilesAvailabilityController>();
    commonInfo = scope.TryResolve<CommonProfileInfo>();
    profilesInfo = scope.TryResolve<ProfilesInfo>();
    locations = scope.TryResolve<LocationsController>();
    modals = scope.TryResolve<IModalsController>();
}

void ProfileAvailabilityUI::Start() {
    // Needs Inject to have run; with no record, or a record without an id, the object keeps its
    // own name.
    if (commonInfo && commonInfo->Id()) Object().SetName(commonInfo->Id()->Name());
}

}  // namespace bw
