/*
 * Builds the lookup from module kinds to views when a location scene starts, provided a location
 * was injected. RegisterModules pairs the views with controllers in two passes, then IndexPlaces
 * gathers places, moveables and carts. The kinds and namedModuleViews filled on the way back both
 * TryGet overloads and ModuleViews, and through TryGet the nearest-first walk, which climbs the
 * controller tree and descends the view tree. Interact reads only the tapped view and raises one
 * event.
 */
#include "scene/LocationView.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "data/params/IParamIdsContainer.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "scene/CartView.h"
#include "scene/IUpgradableModule.h"
#include "scene/ModuleView.h"
#include "scene/interaction/ActionPath.h"
#include "scene/interaction/IInteractable.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/Moveable.h"

namespace bw {

struct LocationView::NearestWalk::State {
    // Maps a kind to the distance at which it was first yielded; a later view of that kind passes
    // only at the same distance.
    std::unordered_map<const ModuleId*, int32_t> seen;
    std::deque<Found> queue;
    std::vector<ModuleController*> ascending;
    size_t next = 0;
    // One more than the distance last yielded, so the next level starts beyond everything yielded
    // so far.
    int32_t distance = 0;
};

namespace {

// The walks' dictionaries and queues, kept for the next walk.
std::vector<std::unique_ptr<LocationView::NearestWalk::State>>& Pool() {
    // States are cleared when returned, not when taken, so a walk can use one as it comes. Nothing
    // locks the pool, so walks have to start and end on one thread.
    static std::vector<std::unique_ptr<LocationView::NearestWalk::State>> pool;
    return pool;
}

}  // namespace

LocationView::NearestWalk::NearestWalk(const LocationView& view, ModuleView& anchor) : view(view) {
    auto& pool = Pool();
    if (pool.empty()) {
        state = std::make_unique<State>();
    } else {
        state = std::move(pool.back());
        pool.pop_back();
    }
    // An anchor without a controller leaves ascending empty, and the first Next then returns
    // false.
    if (ModuleController* module = anchor.Module()) state->ascending = module->EnumerateAscending(true);
}

LocationView::NearestWalk::~NearestWalk() {
    state->seen.clear();
    state->queue.clear();
    state->ascending.clear();
    state->next = 0;
    state->distance = 0;
    Pool().push_back(std::move(state));
}

// Queues one ancestor level at the current distance; Next checks beforehand that a level is left.
// A module without a registered view is replaced by the views of its direct submodules at that
// same distance, so a gap in the views does not end the walk.
void LocationView::NearestWalk::EnqueueLevel() {
    ModuleController* module = state->ascending[state->next++];
    ModuleView* own = nullptr;
    if (view.TryGet(module->Descriptor(), own)) {
        state->queue.emplace_back(own, state->distance);
        return;
    }
    for (ModuleController* submodule : module->Submodules()) {
        ModuleView* sub = nullptr;
        if (view.TryGet(submodule->Descriptor(), sub)) state->queue.emplace_back(sub, state->distance);
    }
}

// Goes breadth-first through a level and climbs when the queue runs dry. For example, an anchor
// with one child yields the anchor at 0 and the child at 1, which leaves distance at 2; the parent
// then comes at 2 and its children of unseen kinds at 3. The anchor is queued again at 3 and
// dropped, as its kind was seen at 0.
bool LocationView::NearestWalk::Next(Found& found) {
    while (true) {
        if (state->queue.empty()) {
            if (state->next >= state->ascending.size()) return false;
            EnqueueLevel();
            continue;
        }
        const Found pair = state->queue.front();
        state->queue.pop_front();
        auto [seen, isNew] = state->seen.try_emplace(pair.first->Id(), pair.second);
        if (!isNew && seen->second < pair.second) continue;
        state->distance = pair.second + 1;
        for (ModuleView* sub : pair.first->Submodules()) state->queue.emplace_back(sub, pair.second + 1);
        found = pair;
        return true;
    }
}

void LocationView::Inject(engine::Container& container) {
    if (!location) location = container.TryResolve<LocationController>();
}

void LocationView::Start() {
    if (!location) {
        engine::Log::Warning("Location is not injected", Object().Name());
        return;
    }
    RegisterModules();
    IndexPlaces();
}

void LocationView::IndexPlaces() {
    interactablePlaces.clear();
    for (InteractablePlace* place : Object().GetComponentsInChildren<InteractablePlace>()) {
        // The stops of a path are acted on along it, never on their own.
        bool onPath = false;
        // The climb starts at the place's own object and goes on past the view to the scene root,
        // so an ActionPath anywhere above counts.
        for (const engine::SceneObject* at = &place->Object(); at && !onPath; at = at->Parent())
            onPath = at->GetComponent<ActionPath>() != nullptr;
        if (!onPath) interactablePlaces.emplace_back(*place);
    }
    // Register does not check moveables for duplicates, so the list is emptied before the search;
    // one registered while the modules were set up could otherwise appear twice.
    moveables.clear();
    for (Moveable* moveable : Object().GetComponentsInChildren<Moveable>()) moveables.emplace_back(*moveable);
    // A cart with a view reaches the index through the location's carts, which take the first view of each
    // id and may have done so already; only carts without one are indexed here.
    for (InteractableCart* cart : Object().GetComponentsInChildren<InteractableCart>())
        if (!cart->Object().GetComponent<CartView>()) Register(*cart);
}

void LocationView::Register(engine::Component* component) {
    if (component) Register(*component);
}

bool LocationView::IsOfModule(const engine::Component& interactable, const ModuleId* moduleId) {
    const auto* typed = dynamic_cast<const IInteractable*>(&interactable);
    const auto* view = typed ? dynamic_cast<const ModuleView*>(typed->Entity()) : nullptr;
    return view != nullptr && moduleId != nullptr && view->Id() == moduleId;
}

void LocationView::Register(engine::Component& component) {
    if (auto* moveable = dynamic_cast<Moveable*>(&component)) moveables.emplace_back(*moveable);
    if (auto* cart = dynamic_cast<InteractableCart*>(&component)) {
        if (std::ranges::find(interactableCarts, cart, &engine::Handle<InteractableCart>::Get) ==
            interactableCarts.end())
            interactableCarts.emplace_back(*cart);
    }
}

void LocationView::RegisterModules() {
    // The map sorts kinds by address, so this list keeps the sequence in which the search first
    // meets them.
    std::vector<const ModuleId*> order;
    std::map<const ModuleId*, std::vector<ModuleView*>> groups;
    for (ModuleView* view : Object().GetComponentsInChildren<ModuleView>()) {
        auto& group = groups[view->Id()];
        if (group.empty()) order.push_back(view->Id());
        group.push_back(view);
    }
    std::vector<ModuleView*> registeredViews;
    for (const ModuleId* kind : order) {
        // Indices count within a kind: views found as A, B, A become A 0, A 1 and B 0, registered
        // in that order.
        int32_t index = 0;
        for (ModuleView* view : groups[kind]) {
            std::vector<const ParamId*> paramIds;
            for (IParamIdsContainer* container : view->Object().GetComponents<IParamIdsContainer>()) {
                for (const ParamId* id : container->ParamIds()) paramIds.push_back(id);
            }
            ModuleView* parentView = view->Parent();
            ModuleController* parent = parentView ? parentView->Module() : nullptr;
            ModuleController& module = *location->Register(ModuleDescriptor(kind, index), parent, paramIds);
            view->Init(*this, module);
            // Views are appended in index order, because TryGet uses a descriptor's index as the
            // position in this list.
            auto& named = namedModuleViews[module.Info().Module()];
            if (named.empty()) kinds.push_back(module.Info().Module());
            named.push_back(view);
            registeredViews.push_back(view);
            for (IInteractable* interactable : view->Object().GetComponents<IInteractable>()) {
                if (auto* component = dynamic_cast<engine::Component*>(interactable))
                    interactableModules.emplace_back(*component);
            }
            ++index;
        }
    }
    location->RootModule().PostInit({});
    // This needs a second pass, since a forced target may be registered later than the view that
    // names it.
    for (ModuleView* view : registeredViews) {
        std::vector<ModuleController*> forced;
        for (ModuleView* target : view->ForceEffectModuleViews()) {
            if (ModuleController* module = target->Module()) forced.push_back(module);
        }
        view->Module()->PostInit(std::move(forced));
    }
    // The logic waiting for the modules starts once per run (a scene shown again finds it running); the
    // location's analytics hear of every load.
    location->FinishRegistration();
    // Set last, so IsRegistered still answers false to code that runs during the registration.
    registered = true;
}

std::vector<ModuleView*> LocationView::ModuleViews() const {
    std::vector<ModuleView*> result;
    for (const ModuleId* kind : kinds) {
        const auto& views = namedModuleViews.at(kind);
        result.insert(result.end(), views.begin(), views.end());
    }
    return result;
}

bool LocationView::TryGet(const ModuleId* moduleId, const std::vector<ModuleView*>*& views) const {
    views = nullptr;
    const auto found = moduleId ? namedModuleViews.find(moduleId) : namedModuleViews.end();
    if (found == namedModuleViews.end()) return false;
    views = &found->second;
    return true;
}

bool LocationView::TryGet(const ModuleDescriptor& descriptor, ModuleView*& view) const {
    view = nullptr;
    const std::vector<ModuleView*>* views = nullptr;
    if (descriptor.Index() < 0 || !TryGet(descriptor.Id(), views) ||
        static_cast<size_t>(descriptor.Index()) >= views->size())
        return false;
    view = (*views)[static_cast<size_t>(descriptor.Index())];
    return true;
}

void LocationView::Interact(ModuleView& moduleView, const ModuleId* subModuleId, int32_t level) {
    // The level is tested first: an upgradable module at level 0, or a view without a controller,
    // raises the build intent, and subModuleId and level are then dropped.
    ModuleController* module = moduleView.Module();
    if (!module || module->LevelValue() < 1) {
        onBuildIntent.Raise(moduleView);
        return;
    }
    if (moduleView.Object().GetComponent<IUpgradableModule>()) {
        onUpgradeIntent.Raise(moduleView, subModuleId, level);
        return;
    }
    onModuleIntent.Raise(moduleView);
}

}  // namespace bw
