#pragma once

#include <memory>
#include <string>
#include <vector>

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

private:
    friend class World;
    friend class SceneObject;

    std::string name;
    bool loaded = true;
    std::vector<std::unique_ptr<SceneObject>> roots;
    Lifetime lifetime;
};

}  // namespace bw::engine
