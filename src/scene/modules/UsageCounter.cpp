/*
 * Adds one to a module param whenever an action of the usable module stops; it subscribes in Awake
 * but finds the param in Start, so a stop between the two is not counted.
 */
#include "scene/modules/UsageCounter.h"

#include "logic/modules/ModuleController.h"
#include "scene/modules/UsableModule.h"

namespace bw {

void UsageCounter::Awake() {
    usable = GetComponent<UsableModule>();
    if (usable == nullptr) return;
    stops = usable->SubscribeActionStopped([this](Usage&) {
        if (useCount != nullptr) useCount->SetValue(useCount->Value() + 1);
    });
}

void UsageCounter::Start() {
    const IModuleView* view = usable ? usable->View() : nullptr;
    ModuleController* module = view ? view->Module() : nullptr;
    if (module != nullptr && useCountParamId != nullptr) module->TryGetParam(useCountParamId, useCount);
}

void UsageCounter::OnDestroy() {
    // The callback captures `this` and must end with the component.
    stops.Reset();
}

void UsageCounter::Fields(engine::FieldVisitor& v) {
    v("useCountParamId", useCountParamId);
}

}  // namespace bw
