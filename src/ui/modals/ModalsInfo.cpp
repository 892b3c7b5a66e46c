/*
 * Derives from the list of screens a map from component class to the one template that carries it,
 * and answers lookups from that map. Both TryGet overloads see just what Rebuild put there, so a
 * change to the list shows up only after another Rebuild. The first screen of a scene comes from a
 * separate list and needs no map.
 */
#include "ui/modals/ModalsInfo.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/reflect/TypeInfo.h"
#include "ui/modals/IModal.h"

namespace bw {

void ModalsInfo::Fields(engine::FieldVisitor& v) {
    v("defaultInitialModal", defaultInitialModal);
    v("initialSceneModals", initialSceneModals);
    v("modals", modals);
    v("modalsOrderMin", modalsOrderMin);
    v("modalsOrderDelta", modalsOrderDelta);
}

namespace {

// The root of a screen template, or nullptr for an entry without one or whose root is no screen.
const engine::Template::Node* ScreenRoot(const ModalInfo& modal) {
    const engine::Template* source = modal.Template();
    const engine::Template::Node* root = source ? source->Root() : nullptr;
    if (!root) return nullptr;
    const bool isScreen = std::any_of(root->components.begin(), root->components.end(),
                                      [](const auto& c) { return c.type && c.type->template IsA<IModal>(); });
    return isScreen ? root : nullptr;
}

}  // namespace

// Suppose one root carries CanvasModal and QuitModal, and another CanvasModal and HUDModal.
// CanvasModal is counted twice and left out, while QuitModal and HUDModal each lead to their own
// template. Components on child objects are not counted.
void ModalsInfo::Rebuild() {
    uniqueBehaviouredModals.clear();
    // A class counts once per sighting: two templates, or one template twice, make it name none.
    std::unordered_map<std::type_index, int> sightings;
    for (const ModalInfo& modal : modals) {
        const engine::Template::Node* root = ScreenRoot(modal);
        if (!root) continue;
        for (const auto& component : root->components) {
            if (component.type) ++sightings[component.type->Id()];
        }
    }
    // A second pass is needed because a class seen once so far may still turn up in a later
    // template.
    for (const ModalInfo& modal : modals) {
        const engine::Template::Node* root = ScreenRoot(modal);
        if (!root) continue;
        for (const auto& component : root->components) {
            if (component.type && sightings[component.type->Id()] == 1)
                uniqueBehaviouredModals.emplace_back(component.type->Id(), &modal);
        }
    }
}

// Compares exact classes, so asking for a base of a carried component finds nothing.
bool ModalsInfo::TryGet(std::type_index modalComponentType, const ModalInfo*& info) const {
    const auto found = std::find_if(uniqueBehaviouredModals.begin(), uniqueBehaviouredModals.end(),
                                    [&](const auto& entry) { return entry.first == modalComponentType; });
    info = found != uniqueBehaviouredModals.end() ? found->second : nullptr;
    return info != nullptr;
}

// A template whose root has no component class of its own is absent from the map and cannot be
// found by name.
bool ModalsInfo::TryGet(std::string_view name, const ModalInfo*& info) const {
    const auto found = std::find_if(uniqueBehaviouredModals.begin(), uniqueBehaviouredModals.end(),
                                    [&](const auto& entry) { return entry.second->Name() == name; });
    info = found != uniqueBehaviouredModals.end() ? found->second : nullptr;
    return info != nullptr;
}

// The first entry for a scene wins; the returned reference points into this asset.
const ModalInfo& ModalsInfo::InitialModal(std::string_view sceneName) const {
    for (const InitialSceneModal& entry : initialSceneModals) {
        if (entry.sceneName == sceneName) return entry.initialModal;
    }
    return defaultInitialModal;
}

}  // namespace bw
