#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ISceneSystem.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {

class SceneObject;

// A loaded scene: a name and its root objects in order. Owned by the World.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }
    size_t RootCount() const { return roots.size(); }
    SceneObject& Root(size_t index) const { return *roots[index]; }
    std::vector<SceneObject*> Roots() const;
    // The root named `path`, or the object at "Root/Child/...".
    SceneObject* Find(const std::string& path) const;

    LifetimeRef Life() const { return lifetime.Ref(); }

    // The scene's system of class T, or nullptr.
    template <class T>
    T* FindSystem() const {
        for (const auto& system : systems) {
            if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& added = *system;
        systems.push_back(std::move(system));
        return added;
    }

private:
    friend class World;
    friend class SceneObject;

    std::string name;
    bool loaded = true;
    // Before the roots, so that it ends after the objects it serves.
    std::vector<std::unique_ptr<ISceneSystem>> systems;
    std::vector<std::unique_ptr<SceneObject>> roots;
    Lifetime lifetime;
};

}  // namespace bw::engine
