/*
 * Keeps the object tree and the life cycle of its components in step. Whether an object is active
 * depends on its ancestors too, so SetActive and SetParent compare ActiveInHierarchy before and
 * after a change, and walk the subtree only when it differs. The walks hand each component to the
 * world, whose callbacks may change the tree meanwhile.
 */
#include "engine/objects/SceneObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"

namespace bw::engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world(world), scene(&scene), name(std::move(name)) {}

// The lifetime is the last member and so ends first: handles read gone before the components and
// children are destroyed.
SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (!object->activeSelf || object->constructing) return false;
    }
    return true;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    const bool was = ActiveInHierarchy();
    activeSelf = value;
    const bool now = ActiveInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes.
    if (was == now) return;
    if (now) {
        ActivateTree();
    } else {
        DeactivateTree();
    }
}

void SceneObject::ActivateTree() {
    // Indexes, not iterators: a callback may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        world.Activate(*components[i]);
        // A callback may have switched this object off again; going on would activate components
        // under an inactive object.
        if (!ActiveInHierarchy()) return;
    }
    for (SceneObject* child : Children()) {
        // Children() is a copy, so callbacks may alter the real list; a child moved elsewhere
        // meanwhile is skipped.
        if (child->parent == this && child->activeSelf) child->ActivateTree();
        if (!ActiveInHierarchy()) return;
    }
}

void SceneObject::DeactivateTree() {
    for (size_t i = 0; i < components.size(); ++i) world.Deactivate(*components[i]);
    for (SceneObject* child : Children()) {
        if (child->parent == this) child->DeactivateTree();
    }
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> result;
    result.reserve(children.size());
    for (const auto& child : children) result.push_back(child.get());
    return result;
}

size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetSceneRecursive(Scene& newScene) {
    scene = &newScene;
    for (const auto& child : children) child->SetSceneRecursive(newScene);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent) return;
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) {
            Log::Error("Cannot move '" + name + "' under its own descendant '" + newParent->name + "'", name);
            return;
        }
    }
    // World values are read before the parent changes, since they depend on it.
    const glm::vec3 worldPosition = transform.Position();
    const glm::quat worldRotation = transform.Rotation();
    const glm::vec3 worldScale = transform.LossyScale();
    const bool was = ActiveInHierarchy();

    std::unique_ptr<SceneObject> owned = world.Detach(*this);
    parent = newParent;
    transform.WorldChanged();
    if (newParent) {
        SetSceneRecursive(*newParent->scene);
        newParent->children.push_back(std::move(owned));
    } else {
        // Without a new parent the object becomes a root of the scene it is already in.
        scene->roots.push_back(std::move(owned));
    }
    if (keepWorld) transform.KeepWorldUnder(newParent, worldPosition, worldRotation, worldScale);

    // Callbacks run last, when the object is fully in its new place. A move between two active
    // parents triggers none.
    const bool now = ActiveInHierarchy();
    if (was != now) {
        if (now) {
            ActivateTree();
        } else {
            DeactivateTree();
        }
    }
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children) {
            // The first child of that name is taken, with no return to a later namesake if the
            // rest of the path fails. An empty path gives the object itself.
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::ScenePath() const {
    return (parent ? parent->ScenePath() : std::string()) + "/" + name;
}

int SceneObject::NestingDepth() const {
    int depth = 0;
    for (const SceneObject* object = parent; object; object = object->parent) ++depth;
    return depth;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner must be set before Activate, whose callbacks may use it.
    added.owner = this;
    added.destroying = destroying;
    components.push_back(std::move(component));
    world.Register(added);
    // On an inactive object the component waits for ActivateTree.
    if (ActiveInHierarchy()) world.Activate(added);
    return added;
}

}  // namespace bw::engine
