/*
 * Builds the need bars of one patient, once, as the component starts. Injection looks up the
 * patient's view and the needs controller; Start then asks the controller for that patient's needs
 * and copies the bar template under the given place for each need that has a param with a record.
 * There is no subscription here: each bar is handed its live param.
 */
#include "ui/clinic/patients/UnitNecessities.h"

#include "data/locations/LocationId.h"
#include "data/params/IParam.h"
#include "data/params/ParamInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "logic/supplies/NecessitiesController.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/NecessityUI.h"

namespace bw {

void UnitNecessities::Fields(engine::FieldVisitor& v) {
    v("necessitiesPlace", necessitiesPlace);
    v("necessityTemplate", necessityTemplate);
}

void UnitNecessities::Inject(engine::Container& container) {
    necessities = container.TryResolve<NecessitiesController>();
    locationId = container.TryResolve<LocationId>();
    if (auto* view = container.TryResolve<UnitView>()) unitView = engine::Handle<UnitView>(view);
}

void UnitNecessities::Start() {
    UnitView* view = unitView.Get();
    UnitNecessity* need = nullptr;
    engine::UiElement* place = necessitiesPlace.Get();
    // The order counts: the view and its unit are tested before TryGet dereferences them. A
    // patient without needs simply gets no bars.
    if (!view || !view->Unit() || !necessities || !place || !necessityTemplate ||
        !necessities->TryGet(*view->Unit(), need) || !need)
        return;
    for (const auto& [info, param] : need->Necessities()) {
        if (!param || !param->Info()) continue;
        engine::SceneObject* copy = necessityTemplate->Instantiate(GetWorld(), &place->Object());
        auto* bar = copy ? copy->GetComponent<NecessityUI>() : nullptr;
        if (bar) bar->Init(*param->Info(), necessities->Info(), locationId, *param);
    }
}

}  // namespace bw
