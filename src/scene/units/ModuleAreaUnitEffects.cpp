/*
 * Turns entering and leaving a module's area into generators on the unit. They are keyed by param
 * id and the module's source id, so Exit can take them back without any record of what Enter set.
 */
#include "scene/units/ModuleAreaUnitEffects.h"

#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"
#include "scene/ModuleArea.h"
#include "scene/ModuleView.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

ModuleController* ModuleOf(const ModuleArea& area) {
    const ModuleView* view = area.GetModuleView();
    return view ? view->Module() : nullptr;
}

}  // namespace

void ModuleAreaUnitEffects::Awake() {
    body = GetComponent<UnitView>();
}

void ModuleAreaUnitEffects::Enter(ModuleArea& area) {
    UnitController* unit = body ? body->Unit() : nullptr;
    ModuleController* module = ModuleOf(area);
    if (!unit || !module) return;
    for (const auto& [id, param] : unit->AllParams()) {
        IParam* moduleParam = nullptr;
        // The value is read once, on entry; this component does not follow later changes of the
        // module's param.
        if (module->TryGetParam(id, moduleParam))
            unit->SetGenerator(id, module->SourceId(), moduleParam->Value(), true);
    }
}

void ModuleAreaUnitEffects::Exit(ModuleArea& area) {
    UnitController* unit = body ? body->Unit() : nullptr;
    ModuleController* module = ModuleOf(area);
    if (!unit || !module) return;
    // Goes through the module's params, which include every id shared with the unit.
    for (const auto& [id, param] : module->Params()) unit->RemoveGenerator(id, module->SourceId());
}

}  // namespace bw
