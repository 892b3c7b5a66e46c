/*
 * Lists a scene's roots as plain pointers and resolves paths, leaving the part after the first
 * slash to SceneObject::Find.
 */
#include "engine/objects/Scene.h"

#include "engine/objects/SceneObject.h"

namespace bw::engine {

Scene::Scene(std::string name) : name(std::move(name)) {}

// Defined here because destroying the roots needs the complete SceneObject, which the header only
// declares.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots) result.push_back(root.get());
    return result;
}

SceneObject* Scene::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != first) continue;
        if (slash == std::string::npos) return root.get();
        if (SceneObject* found = root->Find(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace bw::engine
