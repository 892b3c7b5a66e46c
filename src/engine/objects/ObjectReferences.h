#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Lifetime.h"
#include "engine/reflect/IReferenceResolver.h"

namespace bw::engine {

class Component;
class SceneObject;
class TypeRegistry;

// The objects of one file (a template or a scene) as references see them: an object is stored as the
// names from its root down ("Screen/Panel/Button"), a component as its object's path, ":" and its
// registered class, with "[n]" for the n-th component of that class on the object ("Screen/Panel:Image[1]").
class ObjectReferences : public IReferenceResolver {
public:
    struct Failure {
        std::string object;
        std::string field;
        std::string path;
    };
    // A target outside the file, kept by identity and stored as "@n": a copy of a live object keeps
    // pointing at what the original pointed at outside of it.
    struct Outside {
        SceneObject* object;
        Component* component;
        LifetimeRef life;
    };

    explicit ObjectReferences(const TypeRegistry& types, std::vector<SceneObject*> roots = {});

    void SetRoots(std::vector<SceneObject*> value) { roots = std::move(value); }
    // Where targets outside the roots are kept; without it they cannot be stored or found.
    void SetOutside(std::vector<Outside>* list) { outside = list; }
    void AddRoot(SceneObject& root) { roots.push_back(&root); }
    const TypeRegistry& Types() const { return types; }

    // nullopt when the target lies outside the file.
    std::optional<std::string> PathOf(const SceneObject& object) const;
    std::optional<std::string> PathOf(const Component& component) const;
    // Saving: the stored path, an outside target kept as "@n" when outside targets are allowed.
    std::optional<std::string> StoredPathOf(SceneObject& object);
    std::optional<std::string> StoredPathOf(Component& component);
    SceneObject* FindObject(std::string_view path) const;
    // The component at `path` for which `fits` holds (the reference's own type).
    Component* FindComponent(std::string_view path, const std::function<bool(const Component&)>& fits) const;

    // The object whose fields are being read, named in failures.
    void SetCurrentObject(const SceneObject* object) { currentObject = object; }
    void Defer(std::string field, std::string path, std::function<bool()> bind) override;
    // Runs every deferred binding and returns those whose target does not exist.
    std::vector<Failure> BindAll();

private:
    std::optional<std::string> KeepOutside(SceneObject* object, Component* component, LifetimeRef life);
    const Outside* FindOutside(std::string_view path) const;

    struct Binding {
        Failure where;
        std::function<bool()> bind;
    };

    const TypeRegistry& types;
    std::vector<SceneObject*> roots;
    const SceneObject* currentObject = nullptr;
    std::vector<Outside>* outside = nullptr;
    std::vector<Binding> bindings;
};

}  // namespace bw::engine
