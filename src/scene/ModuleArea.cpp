/*
 * Relays trigger events from one volume to a shared list of areas. Enabling puts an area on its
 * source's list, or on its own without a source, and disabling takes it off. Notify reads the list
 * of the area that was triggered and calls the actor once for each live entry.
 */
#include "scene/ModuleArea.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/FieldVisitor.h"
#include "scene/IModuleAreaActor.h"
#include "scene/ModuleView.h"

namespace bw {

void ModuleArea::Fields(engine::FieldVisitor& v) {
    v("sourceArea", sourceArea);
}

void ModuleArea::Awake() {
    moduleView = GetComponent<ModuleView>();
}

// Made on demand, because an area naming this one as its source may be enabled first.
const std::shared_ptr<ModuleArea::Destinations>& ModuleArea::OwnDestinations() {
    if (!destinations) destinations = std::make_shared<Destinations>();
    return destinations;
}

void ModuleArea::OnEnable() {
    ModuleArea* source = sourceArea.Get();
    const std::shared_ptr<Destinations>& list = source ? source->OwnDestinations() : OwnDestinations();
    list->emplace_back(*this);
    // Held weakly, so OnDisable leaves the list actually joined even if sourceArea has changed,
    // without keeping a destroyed source's list alive.
    joined = list;
}

void ModuleArea::OnDisable() {
    if (const auto list = joined.lock())
        std::erase_if(*list,
                      [this](const engine::Handle<ModuleArea>& area) { return area.Get() == this || !area; });
    joined.reset();
}

void ModuleArea::OnTriggerEnter(engine::Collider& other) {
    Notify(other, true);
}

void ModuleArea::OnTriggerExit(engine::Collider& other) {
    Notify(other, false);
}

void ModuleArea::Notify(engine::Collider& other, bool enter) {
    if (!destinations || destinations->empty()) return;
    auto* actor = other.Object().GetComponentInParent<IModuleAreaActor>();
    if (actor == nullptr) return;
    // A copy: an actor may make areas come and go.
    const Destinations now = *destinations;
    // Handles are resolved at each turn, so an area destroyed by an earlier call is skipped.
    for (const engine::Handle<ModuleArea>& area : now) {
        if (ModuleArea* target = area.Get()) enter ? actor->Enter(*target) : actor->Exit(*target);
    }
}

}  // namespace bw
