#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/Lifetime.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/WorldServices.h"

namespace bw::engine {

class Component;

// The loaded scenes and the life cycle of their objects, driven by the frame loop: starts before the fixed
// steps and updates, then FixedUpdate, Update and LateUpdate of every active and enabled component in
// creation order, and the destruction asked for during the frame at its end. Main thread only.
class World {
public:
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    explicit World(FrameLoop& loop);
    // Destroys every object at once (OnDisable, OnDestroy), scenes in reverse load order.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    FrameLoop& Loop() const { return loop; }
    // The engine services components of this world's objects reach.
    WorldServices& Services() { return services; }

    // A new, empty scene loaded beside the others; the first one becomes the active scene.
    Scene& CreateScene(std::string name);
    // Takes the scene out of the loaded scenes now; its objects are destroyed at the end of the frame.
    void UnloadScene(Scene& scene);
    Scene* ActiveScene() const { return activeScene; }
    // Raises OnActiveSceneChanged when the active scene becomes another one.
    void SetActiveScene(Scene& scene);
    // The scene that SetActiveScene made the active one. A scene that becomes active because the active
    // one was unloaded raises nothing: a loader sets the one it loaded next.
    Signal<Scene&> OnActiveSceneChanged;
    // Loaded scenes in load order, the scene of objects kept across loads last (once it has any).
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(const std::string& name) const;

    // A new root object in the active scene (one is created when none is loaded), or a child of `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateObject(std::string name, Scene& scene);
    // Built under `parent` or in `scene` with no life cycle until FinishConstruction: a template's objects
    // get all their components and fields before any of them awakes.
    SceneObject& BeginConstruction(std::string name, SceneObject* parent, Scene* scene = nullptr);
    void FinishConstruction(SceneObject& root);

    // The root of `object` is moved to the scene that no load or unload touches.
    void KeepAcrossLoads(SceneObject& object);
    void MoveToScene(SceneObject& root, Scene& scene);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Ends the object and its children now rather than at the end of the frame, for an owner that frees
    // what their OnDestroy still reaches right after (a scope over a location it owns). Not from inside the
    // object's own hooks.
    void DestroyImmediate(SceneObject& object);

    // The first component of type T in the loaded scenes, in scene and hierarchy order.
    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        for (Scene* scene : LoadedScenes()) {
            for (SceneObject* root : scene->Roots()) {
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const {
        std::vector<T*> result;
        for (Scene* scene : LoadedScenes()) {
            for (SceneObject* root : scene->Roots()) {
                for (T* found : root->GetComponentsInChildren<T>(includeInactive)) result.push_back(found);
            }
        }
        return result;
    }

private:
    friend class SceneObject;
    friend class Component;

    struct Pending {
        Component* component;
        LifetimeRef life;
    };
    struct Doomed {
        SceneObject* object;
        Component* component;
        LifetimeRef life;
    };

    // Life cycle calls, each guarded: one failing component must not stop the others.
    void Call(Component& component, void (Component::*hook)(), const char* what);
    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    // Calls a per-frame hook of every component that may have one; those found to have the base's are
    // dropped from that hook's list.
    void Tick(size_t list, void (Component::*hook)(), const char* what);
    void Compact(size_t list);
    void RunDestruction();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void CallDestroyHooks(SceneObject& object);
    void EndLife(SceneObject& object);
    void Forget(Component& component);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    Scene& SceneForNewObject();
    std::unique_ptr<Scene> TakeScene(Scene& scene, std::vector<std::unique_ptr<Scene>>& from);

    FrameLoop& loop;
    WorldServices services;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::unique_ptr<Scene>> unloading;
    std::unique_ptr<Scene> persistent;
    Scene* activeScene = nullptr;
    // Per per-frame hook (fixed update, update, late update): the components to call, emptied places
    // waiting for the next pass.
    struct TickList {
        std::vector<Component*> components;
        bool dirty = false;
    };
    std::array<TickList, Component::TickHookCount> ticking;
    std::vector<Pending> starts;
    std::vector<Doomed> doomed;
    bool shuttingDown = false;
    std::vector<Subscription> subscriptions;
};

}  // namespace bw::engine
