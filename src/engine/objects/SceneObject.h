#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Lifetime.h"
#include "engine/objects/Transform.h"

namespace bw::engine {

class Component;
class Scene;
class World;

// An object of a scene: a name, a tag, its own active flag, a transform, ordered children and components.
// Objects are created by the World and owned by their parent (or their scene, for roots); everyone else
// keeps a Handle. Destroy is deferred to the end of the frame.
class SceneObject {
public:
    SceneObject(World& world, Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself and all its ancestors (and not still being built from a template).
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    World& GetWorld() const { return world; }
    Scene& GetScene() const { return *scene; }
    SceneObject* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    SceneObject& Child(size_t index) const { return *children[index]; }
    std::vector<SceneObject*> Children() const;
    size_t SiblingIndex() const;
    // Moves the object under `newParent` (nullptr: a root of its scene), last among its children. With
    // keepWorld the object stays where it is in the world; otherwise its local values are kept.
    void SetParent(SceneObject* newParent, bool keepWorld = true);

    // The child named `path`, or the descendant at a slash-separated path ("Panel/Button").
    SceneObject* Find(std::string_view path) const;
    // "/Root/Mid/Leaf".
    std::string ScenePath() const;
    int NestingDepth() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t index) const { return *components[index]; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    LifetimeRef Life() const { return lifetime.Ref(); }
    bool IsDestroying() const { return destroying; }

private:
    friend class World;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    // Runs the life cycle of everything below that just became active (or inactive) in the hierarchy.
    void ActivateTree();
    void DeactivateTree();
    void SetSceneRecursive(Scene& newScene);
    template <class F>
    void Walk(F&& visit, bool includeInactive) const;

    World& world;
    Scene* scene;
    SceneObject* parent = nullptr;
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    bool constructing = false;
    bool destroying = false;
    Transform transform{*this};
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Lifetime lifetime;
};

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
    }
    return result;
}

template <class F>
void SceneObject::Walk(F&& visit, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    if (!visit(*this)) return;
    for (const auto& child : children) child->Walk(visit, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Walk(
        [&](const SceneObject& object) {
            if (!found) found = object.GetComponent<T>();
            return !found;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    Walk(
        [&](const SceneObject& object) {
            for (T* typed : object.GetComponents<T>()) result.push_back(typed);
            return true;
        },
        includeInactive);
    return result;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (T* typed = object->GetComponent<T>()) return typed;
    }
    return nullptr;
}

}  // namespace bw::engine

#include "engine/objects/Component.h"
