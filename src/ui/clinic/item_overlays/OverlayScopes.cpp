/*
 * Makes an overlay in dependent steps: a child scope, a copy of the template under the owner, then
 * injection of that copy from the scope.
 */
#include "ui/clinic/item_overlays/OverlayScopes.h"

#include <exception>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateRef.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"

namespace bw {

ShownOverlay CreateOverlay(engine::Component& owner, engine::Container* container,
                           const engine::TemplateRef& overlay, const std::string& name,
                           const std::function<void(engine::ContainerBuilder&)>& registrations) {
    ShownOverlay shown;
    if (!overlay || !container) return shown;
    shown.scope = container->CreateChild(name, registrations);
    engine::SceneObject* copy = overlay->Instantiate(owner.GetWorld(), &owner.Object());
    // The scope exists before the copy is tried, so a failed copy drops it and the record goes
    // back empty.
    if (!copy) {
        shown.scope.reset();
        return shown;
    }
    // An exception during injection is logged, and the overlay is still returned with whatever was
    // injected before it.
    try {
        shown.scope->InjectObject(*copy);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), owner.Object().Name());
    }
    shown.object = engine::Handle<engine::SceneObject>(copy);
    return shown;
}

}  // namespace bw
