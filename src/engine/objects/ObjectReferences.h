#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    };

    explicit ObjectReferences(const TypeRegistry& types, std::vector<SceneObject*> roots = {});

    void SetRoots(std::vector<SceneObject*> value) { roots = std::move(value); }
    void AddRoot(SceneObject& root) { roots.push_back(&root); }
    const TypeRegistry& Types() const { return types; }

    // nullopt when the target lies outside the file.
    std::optional<std::string> PathOf(const SceneObject& object) const;
    std::optional<std::string> PathOf(const Component& component) const;
    SceneObject* FindObject(std::string_view path) const;
    // The component at `path` for which `fits` holds (the reference's own type).
    Component* FindComponent(std::string_view path, const std::function<bool(const Component&)>& fits) const;

    // The object whose fields are being read, named in failures.
    void SetCurrentObject(const SceneObject* object) { currentObject = object; }
    void Defer(std::string field, std::function<bool()> bind) override;
    // Runs every deferred binding and returns those whose target does not exist.
    std::vector<Failure> BindAll();

private:
    struct Binding {
        std::string object;
        std::string field;
        std::function<bool()> bind;
    };

    const TypeRegistry& types;
    std::vector<SceneObject*> roots;
    const SceneObject* currentObject = nullptr;
    std::vector<Binding> bindings;
};

}  // namespace bw::engine
