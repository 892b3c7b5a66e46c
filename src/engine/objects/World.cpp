/*
 * Drives scene objects through their life cycle from four frame loop subscriptions and owns the
 * scenes that hold them. Activate and Deactivate pair Awake, OnEnable and OnDisable at once, while
 * Start waits in a queue that is emptied before the fixed and normal updates. Destroy only marks
 * and queues; RunDestruction later runs the hooks, ends the lifetimes and frees the memory.
 * Because hooks may create, disable or destroy anything, the loops here use indexes, swapped-out
 * batches and lifetime references instead of trusting raw pointers across calls.
 */
#include "engine/objects/World.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/objects/Component.h"

namespace bw::engine {

// Starts run before both FixedUpdate and Update, so a component is started before its first tick
// whichever phase comes first. LateUpdate runs none: a component enabled during Update waits for
// the next RunStarts before its first LateUpdate. The numbers 0, 1 and 2 pick the list in
// `ticking` and must stay in step with Component::tickIndex and the bits of inheritedHooks.
World::World(FrameLoop& loop) : loop(loop) {
    subscriptions.push_back(loop.Add(
        Phase::FixedUpdate,
        [this] {
            RunStarts();
            Tick(0, &Component::FixedUpdate, "FixedUpdate");
        },
        PhaseOrder::Scene));
    subscriptions.push_back(loop.Add(
        Phase::Update,
        [this] {
            RunStarts();
            Tick(1, &Component::Update, "Update");
        },
        PhaseOrder::Scene));
    subscriptions.push_back(loop.Add(
        Phase::LateUpdate, [this] { Tick(2, &Component::LateUpdate, "LateUpdate"); }, PhaseOrder::Scene));
    subscriptions.push_back(loop.Add(
        Phase::EndOfFrame, [this] { RunDestruction(); }, PhaseOrder::Destruction));
}

World::~World() {
    shuttingDown = true;
    // Ends the loop callbacks first, as they capture `this`.
    subscriptions.clear();
    // DestroyNow takes the root out of the list, which is what ends this loop. Objects queued by
    // hooks along the way are left to the final RunDestruction.
    auto destroyScene = [this](Scene& scene) {
        while (!scene.roots.empty()) DestroyNow(*scene.roots.back());
    };
    if (persistent) destroyScene(*persistent);
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) destroyScene(**it);
    for (auto& scene : unloading) destroyScene(*scene);
    RunDestruction();
}

Scene& World::CreateScene(std::string name) {
    // Held by pointer, so the returned reference stays valid when the vector grows.
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (!activeScene) activeScene = &scene;
    return scene;
}

// Moves ownership out of `from`, or returns nullptr when the scene is not in it. UnloadScene
// relies on that to ignore a second request for a scene that is already unloading.
std::unique_ptr<Scene> World::TakeScene(Scene& scene, std::vector<std::unique_ptr<Scene>>& from) {
    auto found = std::find_if(from.begin(), from.end(), [&](const auto& s) { return s.get() == &scene; });
    if (found == from.end()) return nullptr;
    std::unique_ptr<Scene> owned = std::move(*found);
    from.erase(found);
    return owned;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == persistent.get()) {
        Log::Error("The scene of objects kept across loads cannot be unloaded", scene.Name());
        return;
    }
    std::unique_ptr<Scene> owned = TakeScene(scene, scenes);
    if (!owned) return;
    owned->loaded = false;
    // Destroy only marks and queues, so the list of roots does not change during this loop.
    for (SceneObject* root : owned->Roots()) Destroy(*root);
    // The scene must outlive its queued objects: Detach still looks each root up in its scene's
    // list at the end of the frame.
    unloading.push_back(std::move(owned));
    // Falls back to the earliest loaded scene that remains, never to the persistent one.
    if (activeScene == &scene) activeScene = scenes.empty() ? nullptr : scenes.front().get();
}

void World::SetActiveScene(Scene& scene) {
    if (!scene.loaded) {
        Log::Error("An unloaded scene cannot become the active scene", scene.Name());
        return;
    }
    if (activeScene == &scene) return;
    activeScene = &scene;
    OnActiveSceneChanged.Raise(scene);
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> result;
    result.reserve(scenes.size() + 1);
    for (const auto& scene : scenes) result.push_back(scene.get());
    if (persistent) result.push_back(persistent.get());
    return result;
}

// Names need not be unique: the first match in load order wins, and the persistent scene is looked
// at last.
Scene* World::FindScene(const std::string& name) const {
    for (Scene* scene : LoadedScenes()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

Scene& World::SceneForNewObject() {
    return activeScene ? *activeScene : CreateScene("Untitled");
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    if (parent) {
        auto& child = parent->children.emplace_back(
            std::make_unique<SceneObject>(*this, *parent->scene, std::move(name)));
        child->parent = parent;
        return *child;
    }
    return CreateObject(std::move(name), SceneForNewObject());
}

SceneObject& World::CreateObject(std::string name, Scene& scene) {
    return *scene.roots.emplace_back(std::make_unique<SceneObject>(*this, scene, std::move(name)));
}

// `parent` wins when both are given; with neither, the object becomes a root in the active scene.
SceneObject& World::BeginConstruction(std::string name, SceneObject* parent, Scene* scene) {
    SceneObject& root =
        parent || !scene ? CreateObject(std::move(name), parent) : CreateObject(std::move(name), *scene);
    root.constructing = true;
    return root;
}

// The flag makes a second call do nothing. A root that is inactive in the hierarchy is not
// activated here.
void World::FinishConstruction(SceneObject& root) {
    if (!root.constructing) return;
    root.constructing = false;
    if (root.ActiveInHierarchy()) root.ActivateTree();
}

// The whole tree moves, even when `object` is deep inside it, because only roots can change scene.
// The persistent scene is made on first use and stays out of `scenes`.
void World::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent) root = root->parent;
    if (!persistent) persistent = std::make_unique<Scene>(PersistentSceneName);
    MoveToScene(*root, *persistent);
}

void World::MoveToScene(SceneObject& root, Scene& scene) {
    if (root.parent) {
        Log::Error("Only a root object can move to another scene", root.Name());
        return;
    }
    if (root.scene == &scene) return;
    // Detach finds the root through its current scene, so it must run before SetSceneRecursive
    // changes that.
    std::unique_ptr<SceneObject> owned = Detach(root);
    root.SetSceneRecursive(scene);
    scene.roots.push_back(std::move(owned));
}

// Hands over ownership: dropping the returned pointer frees the object and its children. The
// object must still be in the list of its parent or, for a root, of its scene.
std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    auto& siblings = object.parent ? object.parent->children : object.scene->roots;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

// Marks the whole tree but queues only its top, since DestroyNow takes the descendants along: a
// parent with two children makes one entry. A child destroyed earlier keeps its own entry, and its
// lifetime reference tells whether the parent's entry already ended it.
void World::Destroy(SceneObject& object) {
    if (object.destroying) return;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* current = stack.back();
        stack.pop_back();
        current->destroying = true;
        for (const auto& component : current->components) component->destroying = true;
        for (const auto& child : current->children) stack.push_back(child.get());
    }
    doomed.push_back({&object, nullptr, object.Life()});
}

void World::Destroy(Component& component) {
    if (component.destroying) return;
    component.destroying = true;
    doomed.push_back({nullptr, &component, component.Life()});
}

// Callers change their state flag before the call, so a hook that throws counts as done and is not
// repeated.
void World::Call(Component& component, void (Component::*hook)(), const char* what) {
    try {
        (component.*hook)();
    } catch (...) {
        Log::Exception(std::current_exception(), component.owner->Name() + " " + what);
    }
}

// Each component enters every tick list at first; Tick later drops it where it has no hook of its
// own. The stored index lets Forget find the place without a search.
void World::Register(Component& component) {
    for (size_t list = 0; list < ticking.size(); ++list) {
        component.tickIndex[list] = ticking[list].components.size();
        ticking[list].components.push_back(&component);
    }
}

void World::Activate(Component& component) {
    if (component.destroying && !shuttingDown) {
        // Still awoken so that OnDestroy pairs with Awake, but never enabled again.
        if (!component.awoken) {
            component.awoken = true;
            Call(component, &Component::Awake, "Awake");
        }
        return;
    }
    if (!component.awoken) {
        component.awoken = true;
        Call(component, &Component::Awake, "Awake");
    }
    // `enabled` is the wish, `enabledState` records that OnEnable was called. Both are checked
    // after Awake because Awake may disable the component or deactivate its object. Calling
    // Activate again changes nothing while the component is enabled.
    if (component.enabled && !component.enabledState && component.owner->ActiveInHierarchy()) {
        component.enabledState = true;
        Call(component, &Component::OnEnable, "OnEnable");
        if (!component.started) QueueStart(component);
    }
}

void World::Deactivate(Component& component) {
    // OnDisable runs only after a matching OnEnable.
    if (!component.enabledState) return;
    component.enabledState = false;
    Call(component, &Component::OnDisable, "OnDisable");
}

void World::QueueStart(Component& component) {
    starts.push_back({&component, component.Life()});
}

void World::RunStarts() {
    // Components enabled by a Start start in the same pass.
    for (size_t i = 0; i < starts.size(); ++i) {
        // Copied, because a Start may queue more components and make the vector move its elements.
        const Pending pending = starts[i];
        if (!pending.life.IsAlive()) continue;
        Component& component = *pending.component;
        // A component disabled before its Start is skipped, not lost: its next OnEnable queues it
        // again. One queued twice by such switching starts once.
        if (component.started || component.destroying || !component.enabledState) continue;
        component.started = true;
        Call(component, &Component::Start, "Start");
    }
    starts.clear();
}

// Closes the emptied places and renumbers the rest: [A, null, C] becomes [A, C], and C's index
// goes from 2 to 1. This shifts places, so Tick does it before its loop.
void World::Compact(size_t list) {
    TickList& tick = ticking[list];
    if (!tick.dirty) return;
    std::erase(tick.components, nullptr);
    for (size_t i = 0; i < tick.components.size(); ++i) tick.components[i]->tickIndex[list] = i;
    tick.dirty = false;
}

void World::Tick(size_t list, void (Component::*hook)(), const char* what) {
    Compact(list);
    TickList& tick = ticking[list];
    const auto bit = static_cast<uint8_t>(1u << list);
    // Components added during this pass wait for their Start in the next frame.
    const size_t count = tick.components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = tick.components[i];
        if (!component || !component->started || component->destroying || !component->enabledState) continue;
        Call(*component, hook, what);
        // Still in its place (not forgotten during the call) and without a hook of its own: never again.
        if (tick.components[i] == component && (component->inheritedHooks & bit) != 0) {
            // Emptied, not erased: erasing would shift the next component into this place and the
            // loop would skip it.
            tick.components[i] = nullptr;
            tick.dirty = true;
        }
    }
}

// The stored index may be out of date. If Tick emptied X's place 1 and Compact then moved C there,
// X still holds index 1; comparing the pointer keeps C from being removed in its stead.
void World::Forget(Component& component) {
    for (size_t list = 0; list < ticking.size(); ++list) {
        TickList& tick = ticking[list];
        const size_t index = component.tickIndex[list];
        if (index < tick.components.size() && tick.components[index] == &component) {
            tick.components[index] = nullptr;
            tick.dirty = true;
        }
    }
}

void World::RunDestruction() {
    // OnDestroy may destroy more objects or unload scenes: everything asked for ends in this pass.
    do {
        while (!doomed.empty()) {
            std::vector<Doomed> batch;
            // Hooks called below may queue more objects, so the batch is taken out of `doomed`
            // before it is walked.
            batch.swap(doomed);
            for (const Doomed& item : batch) {
                // Checked before the raw pointer is used: an earlier entry, such as a parent's,
                // may already have freed this one.
                if (!item.life.IsAlive()) continue;
                if (item.object) {
                    DestroyNow(*item.object);
                } else {
                    DestroyNow(*item.component);
                }
            }
        }
        std::vector<std::unique_ptr<Scene>> ending;
        ending.swap(unloading);
        // Takes the roots that have no entry in the queue, such as those created in the scene
        // after it was unloaded. The scenes themselves are freed when `ending` goes out of scope.
        for (auto& scene : ending) {
            while (!scene->roots.empty()) DestroyNow(*scene->roots.back());
        }
    } while (!doomed.empty() || !unloading.empty());
}

// Runs OnDestroy on the object's own components first, then down through the children. Clearing
// `awoken` beforehand limits it to one call per component, and one that never awoke gets none.
void World::CallDestroyHooks(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (!component.awoken) continue;
        component.awoken = false;
        Call(component, &Component::OnDestroy, "OnDestroy");
    }
    for (SceneObject* child : object.Children()) {
        // An earlier hook may have moved this child to another parent; it is then no longer part
        // of this destruction.
        if (child->parent == &object) CallDestroyHooks(*child);
    }
}

void World::EndLife(SceneObject& object) {
    // Ending a life runs its listeners, which may add components or children: indexes, not iterators.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        component.destroying = true;
        Forget(component);
        component.lifetime.End();
    }
    for (size_t i = 0; i < object.children.size(); ++i) EndLife(*object.children[i]);
    object.lifetime.End();
}

void World::DestroyImmediate(SceneObject& object) {
    // One already queued by Destroy ends here; the queue then skips it, its life being over.
    if (object.Life().IsAlive()) DestroyNow(object);
}

// The order matters: OnDisable comes before OnDestroy, and all hooks of the tree finish before
// EndLife ends any lifetime, so hooks can still reach the other objects in it. `owned` frees the
// tree on return, after which `object` must not be used.
void World::DestroyNow(SceneObject& object) {
    object.destroying = true;
    if (object.ActiveInHierarchy()) object.DeactivateTree();
    CallDestroyHooks(object);
    EndLife(object);
    std::unique_ptr<SceneObject> owned = Detach(object);
}

void World::DestroyNow(Component& component) {
    Deactivate(component);
    if (component.awoken) {
        component.awoken = false;
        Call(component, &Component::OnDestroy, "OnDestroy");
    }
    component.lifetime.End();
    // Must come before the erase below, since the tick lists hold raw pointers to the component
    // that it frees.
    Forget(component);
    auto& list = component.owner->components;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != list.end()) list.erase(found);
}

}  // namespace bw::engine
