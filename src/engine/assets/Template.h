#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/objects/ObjectReferences.h"

namespace bw::engine {

class AssetDatabase;
class Scene;
class SceneObject;
class TypeInfo;
class TypeRegistry;
class World;

// A tree of scene objects stored as JSON: a template (one root) or a scene (several roots). Each object has
// "name", "tag", "active", "position" [x, y, z], "rotation" [x, y, z, w], "scale" [x, y, z], "components"
// (each {"$type": registered class, "$enabled": bool, its fields}) and "children"; a scene file holds
// {"name": ..., "objects": [roots]}. Fields may refer to objects and components of the same file by path and
// to assets by their path. Every copy gets all its components and fields, references pointing into the
// copy, before any of its components awakes.
class Template {
public:
    // nullptr, with the error logged (file, object, field), when the tree cannot be read.
    static std::shared_ptr<const Template> Parse(const nlohmann::json& json, std::string file,
                                                 const TypeRegistry& types, AssetDatabase* assets = nullptr);
    // A snapshot of a live object and its descendants, for copies of it; references to objects outside of
    // it keep pointing at the same objects.
    static std::shared_ptr<const Template> FromObject(const SceneObject& object, const TypeRegistry& types,
                                                      AssetDatabase* assets = nullptr);

    // A copy of the (first) root under `parent` (nullptr: a root of the active scene), keeping the stored
    // local position. nullptr, with the error logged, when a field or reference cannot be read.
    SceneObject* Instantiate(World& world, SceneObject* parent = nullptr) const;
    // Copies of every root into `scene`, in order; false when one fails.
    bool InstantiateInto(World& world, Scene& scene) const;

    const std::string& File() const { return file; }
    const std::string& SceneName() const { return sceneName; }
    size_t RootCount() const { return roots.size(); }

    struct ComponentNode {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        nlohmann::json fields;
    };
    struct Node {
        std::string name;
        std::string tag = "Untagged";
        bool active = true;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::vector<ComponentNode> components;
        std::vector<Node> children;
    };
    // The (first) root as stored: its name and the classes of its components, read without copying.
    const Node* Root() const { return roots.empty() ? nullptr : &roots.front(); }

private:
    bool Build(World& world, SceneObject* parent, Scene* scene, size_t rootCount,
               std::vector<SceneObject*>& created) const;

    std::string file;
    std::string sceneName;
    const TypeRegistry* types = nullptr;
    AssetDatabase* assets = nullptr;
    std::vector<Node> roots;
    // What a snapshot of a live object referred to outside of it.
    mutable std::vector<ObjectReferences::Outside> outside;
};

}  // namespace bw::engine
