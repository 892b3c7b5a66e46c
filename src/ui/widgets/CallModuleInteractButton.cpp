/*
 * Turns a click into a tap on a module of the scene. Injection supplies the location view, Awake
 * connects the click, and Show looks the modules up anew each time, so ownership is judged at the
 * moment of the click.
 */
#include "ui/widgets/CallModuleInteractButton.h"

#include <vector>

#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

void CallModuleInteractButton::Inject(engine::Container& container) {
    locationView = container.TryResolve<LocationView>();
}

void CallModuleInteractButton::Fields(engine::FieldVisitor& v) {
    v("moduleId", moduleId);
}

void CallModuleInteractButton::Awake() {
    if (auto* button = WidgetPart<engine::Button>(*this, {}))
        click = button->OnClick.Connect([this] { Show(); });
}

void CallModuleInteractButton::OnDestroy() {
    click.Reset();
}

bool CallModuleInteractButton::Show() {
    LocationView* view = locationView.Get();
    const std::vector<ModuleView*>* views = nullptr;
    // A missing view, an unset kind and a kind the view does not list all end in the same false.
    if (!view || !moduleId || !view->TryGet(moduleId, views) || !views) return false;
    for (ModuleView* module : *views) {
        if (module && module->IsOwned()) {
            view->Interact(*module, nullptr, 0);
            return true;
        }
    }
    return false;
}

}  // namespace bw
