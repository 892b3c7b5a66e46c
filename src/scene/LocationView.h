#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleId.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"

namespace bw {

class InteractableCart;
class InteractablePlace;
class LocationController;
class ModuleView;
class Moveable;

// The registry of one location scene: at its start it registers every active module view below it with
// the location's controller (which makes or returns each module's controller), hands the controllers to
// the views, initialises the module tree and finishes the location's registration; afterwards it answers
// lookups of module views and turns taps on modules into the screens' build, upgrade and module intents.
// It also indexes what units act on: the interactables of the registered modules, the places units act
// on by themselves (not the stops of a path) and the movable objects. Lives as long as the scene; the
// controllers outlive it.
class LocationView final : public engine::Component, public engine::IInjectable {
public:
    // A module view and its distance in module-tree steps from the anchor of a nearest-first walk.
    using Found = std::pair<ModuleView*, int32_t>;

    // The module views nearest first from an anchor, upwards through its ancestors: a lazy walk whose
    // dictionary and queue come from a shared pool and go back to it when the walk ends.
    class NearestWalk {
    public:
        // The dictionary and queue of a walk, which the pool keeps between walks.
        struct State;

        NearestWalk(const LocationView& view, ModuleView& anchor);
        ~NearestWalk();
        NearestWalk(const NearestWalk&) = delete;
        NearestWalk& operator=(const NearestWalk&) = delete;

        // The next pair; false once the walk has passed the root.
        bool Next(Found& found);

    private:
        void EnqueueLevel();

        const LocationView& view;
        std::unique_ptr<State> state;
    };

    void Inject(engine::Container& container) override;
    LocationController* Location() const { return location; }

    // Every registered view, kind after kind in the order the kinds were first registered.
    std::vector<ModuleView*> ModuleViews() const;
    // The views of one kind in index order; false (and none) for a kind without views.
    bool TryGet(const ModuleId* moduleId, const std::vector<ModuleView*>*& views) const;
    // False (and none) for no kind, an unregistered one, a negative index or one past the kind's views.
    bool TryGet(const ModuleDescriptor& descriptor, ModuleView*& view) const;

    // A tap on a module: the build intent below level 1, the upgrade intent for a module that carries an
    // IUpgradableModule, otherwise the module intent.
    void Interact(ModuleView& moduleView, const ModuleId* subModuleId, int32_t level);
    Event<ModuleView&>& OnBuildIntent() { return onBuildIntent; }
    Event<ModuleView&>& OnModuleIntent() { return onModuleIntent; }
    Event<ModuleView&, const ModuleId*, int32_t>& OnUpgradeIntent() { return onUpgradeIntent; }

    // The anchor at 0, its sub-module views level by level, then its parent one step further, and so on up
    // to the root; a view whose kind was yielded nearer is skipped with everything below it.
    NearestWalk EnumerateNearestSkippingFarRepeatedIds(ModuleView& anchorModuleView) const {
        return NearestWalk(*this, anchorModuleView);
    }

    bool IsRegistered() const { return registered; }

    // The active places below the view at its start, in hierarchy order, less those below an action path;
    // a place destroyed since is a handle to none.
    const std::vector<engine::Handle<InteractablePlace>>& GetInteractablePlaces() const {
        return interactablePlaces;
    }

    // The movable objects below the view at its start and those registered since; a destroyed one is a
    // handle to none.
    const std::vector<engine::Handle<Moveable>>& GetMoveables() const { return moveables; }

    // The interactables on the registered modules' own objects that are a T, in registration order.
    template <class T>
    std::vector<T*> GetInteractableModules() const {
        std::vector<T*> result;
        for (const auto& interactable : interactableModules) {
            if (auto* typed = dynamic_cast<T*>(interactable.Get())) result.push_back(typed);
        }
        return result;
    }
    // Of those, the ones whose module view is of the kind.
    template <class T>
    std::vector<T*> GetInteractableModules(const ModuleId* moduleId) const {
        std::vector<T*> result;
        for (T* typed : GetInteractableModules<T>()) {
            if (IsOfModule(*typed, moduleId)) result.push_back(typed);
        }
        return result;
    }
    // Every interactable on the registered modules' own objects.
    size_t GetInteractableModulesCount() const { return interactableModules.size(); }
    template <class T>
    size_t GetInteractableModulesCount() const {
        size_t count = 0;
        for (const auto& interactable : interactableModules) {
            if (dynamic_cast<T*>(interactable.Get())) ++count;
        }
        return count;
    }
    // The active carts below the view at its start, in hierarchy order, and those registered since.
    const std::vector<engine::Handle<InteractableCart>>& GetInteractableCarts() const {
        return interactableCarts;
    }
    // Keeps a movable object or a cart made known after the scene started (a cart once); any other
    // component is ignored.
    void Register(engine::Component& component);
    void Register(engine::Component* component);

protected:
    void Start() override;

private:
    // Whether the interactable's entity is a module view of the kind.
    static bool IsOfModule(const engine::Component& interactable, const ModuleId* moduleId);
    void RegisterModules();
    void IndexPlaces();

    LocationController* location = nullptr;
    std::vector<const ModuleId*> kinds;
    std::map<const ModuleId*, std::vector<ModuleView*>> namedModuleViews;
    std::vector<engine::Handle<InteractablePlace>> interactablePlaces;
    std::vector<engine::Handle<Moveable>> moveables;
    std::vector<engine::Handle<engine::Component>> interactableModules;
    std::vector<engine::Handle<InteractableCart>> interactableCarts;
    bool registered = false;
    Event<ModuleView&> onBuildIntent;
    Event<ModuleView&> onModuleIntent;
    Event<ModuleView&, const ModuleId*, int32_t> onUpgradeIntent;
};

}  // namespace bw
