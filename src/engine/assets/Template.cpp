/*
 * Holds object trees as plain nodes, filled from JSON (Parse) or from a live object (FromObject),
 * and builds copies of them in a world. Component fields stay JSON until a copy is built, so a bad
 * field value or a dangling reference shows up in Build, not in Parse. Build works in phases:
 * create all objects and read their fields, bind the collected references, then finish
 * construction. Helpers throw TreeError from any depth; Parse, FromObject and Build each catch it,
 * log it once and return a failure.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ITemplateSource.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectReferences.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {
namespace {

// Thrown by value inside this file and not derived from std::exception, so a handler has to name
// it. `object` is the path within the tree, or the parent's path when the object itself has no
// readable name.
struct TreeError {
    std::string object;
    std::string field;
    std::string problem;
};

// A two-number scale on a child gives: Cannot load Game/Door.json: object 'Door/Handle', field
// 'scale': expected a list of 3 numbers.
void Report(const std::string& file, const TreeError& error) {
    Log::Error("Cannot load " + file + ": object '" + error.object + "', field '" + error.field +
               "': " + error.problem);
}

// References of one copy: objects and components of the copy, and assets of the database.
class TemplateReferences final : public ObjectReferences, public IAssetSource, public ITemplateSource {
public:
    TemplateReferences(const TypeRegistry& types, AssetDatabase* assets)
        : ObjectReferences(types), assets(assets) {}
    // Without a database no asset is found: a plain AssetRef then fails the copy, while a lenient
    // one binds and stays empty.
    std::shared_ptr<Asset> FindAsset(std::string_view path) override {
        return assets ? assets->LoadAsset(path) : nullptr;
    }
    std::shared_ptr<const Template> FindTemplate(std::string_view path) override {
        return assets ? assets->LoadTemplate(path) : nullptr;
    }

private:
    AssetDatabase* assets;
};

// A missing key leaves the target as it was, so the defaults of Node stand. Otherwise N floats are
// written from `target` on, which relies on the caller passing the first of N adjacent components.
template <int N>
void ReadVector(const nlohmann::json& json, const char* key, float* target, const std::string& object) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if (!found->is_array() || found->size() != N) {
        throw TreeError{object, key, "expected a list of " + std::to_string(N) + " numbers"};
    }
    for (int i = 0; i < N; ++i) {
        if (!(*found)[i].is_number()) throw TreeError{object, key, "expected a list of numbers"};
        target[i] = (*found)[i].get<float>();
    }
}

// Reads one object and, by recursion, its children. The path grows on the way down only for error
// messages: a root "Door" has an empty parent path and gives "Door", its child "Handle" gives
// "Door/Handle".
Template::Node ParseNode(const nlohmann::json& json, const std::string& parentPath,
                         const TypeRegistry& types) {
    if (!json.is_object()) throw TreeError{parentPath, "", "an object must be a JSON object"};
    Template::Node node;
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string()) throw TreeError{parentPath, "name", "expected a text"};
    node.name = name->get<std::string>();
    const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    if (auto tag = json.find("tag"); tag != json.end()) {
        if (!tag->is_string()) throw TreeError{path, "tag", "expected a text"};
        node.tag = tag->get<std::string>();
    }
    if (auto active = json.find("active"); active != json.end()) {
        if (!active->is_boolean()) throw TreeError{path, "active", "expected a boolean"};
        node.active = active->get<bool>();
    }
    ReadVector<3>(json, "position", &node.position.x, path);
    // The file stores x, y, z, w but the glm constructor takes w first, hence index 3 in front.
    // Normalizing lets a file hold rounded values: [0, 0, 0, 2] becomes the identity.
    float rotation[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    ReadVector<4>(json, "rotation", rotation, path);
    node.rotation = glm::normalize(glm::quat(rotation[3], rotation[0], rotation[1], rotation[2]));
    ReadVector<3>(json, "scale", &node.scale.x, path);

    if (auto components = json.find("components"); components != json.end()) {
        if (!components->is_array()) throw TreeError{path, "components", "expected a list"};
        for (size_t i = 0; i < components->size(); ++i) {
            const nlohmann::json& entry = (*components)[i];
            const std::string field = "components[" + std::to_string(i) + "]";
            const auto type = entry.is_object() ? entry.find("$type") : entry.end();
            if (!entry.is_object() || type == entry.end() || !type->is_string()) {
                throw TreeError{path, field + ".$type", "no class"};
            }
            Template::ComponentNode component;
            component.type = types.Find(type->get<std::string>());
            // The C++ class decides (its bases need not all be registered); the probe is made once per file.
            const auto probe = component.type ? component.type->Create() : nullptr;
            // One check covers two cases: an unregistered name leaves the probe null, and a cast
            // of null is null, just like a cast of a class that is no component.
            if (!dynamic_cast<Component*>(probe.get())) {
                throw TreeError{path, field + ".$type",
                                "'" + type->get<std::string>() + "' is no component class"};
            }
            if (auto enabled = entry.find("$enabled"); enabled != entry.end()) {
                if (!enabled->is_boolean()) throw TreeError{path, field + ".$enabled", "expected a boolean"};
                component.enabled = enabled->get<bool>();
            }
            // The entry is kept whole, "$type" and "$enabled" included; its fields are first read
            // when a copy is built.
            component.fields = entry;
            node.components.push_back(std::move(component));
        }
    }
    if (auto children = json.find("children"); children != json.end()) {
        if (!children->is_array()) throw TreeError{path, "children", "expected a list"};
        for (const auto& child : *children) node.children.push_back(ParseNode(child, path, types));
    }
    return node;
}

// The counterpart of ParseNode for a live object: it fills the same nodes, so Build need not know
// where a tree came from. Descendants are taken depth first in child order.
Template::Node Snapshot(const SceneObject& object, const TypeRegistry& types, ObjectReferences& references) {
    Template::Node node;
    node.name = object.Name();
    node.tag = object.Tag();
    node.active = object.ActiveSelf();
    const Transform& transform = object.GetTransform();
    node.position = transform.LocalPosition();
    node.rotation = transform.LocalRotation();
    node.scale = transform.LocalScale();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        Template::ComponentNode entry;
        entry.type = types.TypeOf(component);
        // A copy is made through the TypeInfo, so a component of an unregistered class could not
        // be created again; the whole snapshot fails rather than leave it out.
        if (!entry.type) {
            throw TreeError{*references.PathOf(object), "components[" + std::to_string(i) + "]",
                            "class " + DemangledName(typeid(component)) + " is not registered"};
        }
        entry.enabled = component.Enabled();
        try {
            // The references object turns pointers into paths while writing, and those leading out
            // of the tree go to the list set by SetOutside. A FieldError knows only the field, so
            // the object's path is added here.
            entry.fields = JsonWriter::Write(component, types, &references);
        } catch (const FieldError& e) {
            throw TreeError{*references.PathOf(object), e.Field(), e.Problem()};
        }
        node.components.push_back(std::move(entry));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        node.children.push_back(Snapshot(object.Child(i), types, references));
    }
    return node;
}

// Fills an object that already exists: own state first, then components, then children. Reference
// fields are only collected on the way, since their targets may be objects not built yet.
void BuildObject(const Template::Node& node, SceneObject& object, World& world, const TypeRegistry& types,
                 TemplateReferences& references) {
    object.SetTag(node.tag);
    object.SetActive(node.active);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    // Tells the references whose fields are being read. Children change it, which does no harm
    // because they are built after this object's own components are done.
    references.SetCurrentObject(&object);
    for (const auto& entry : node.components) {
        std::unique_ptr<IReflected> created = entry.type->Create();
        auto* component = dynamic_cast<Component*>(created.get());
        if (!component)
            throw TreeError{object.Name(), "$type", "'" + entry.type->FullName() + "' is no component"};
        created.release();
        // Set before the component joins the object, so it arrives with its stored flag.
        component->SetEnabled(entry.enabled);
        // Added before its fields are read: if one fails, the object already owns the component,
        // and destroying the root in Build takes it along.
        object.AddComponent(std::unique_ptr<Component>(component));
        try {
            JsonReader reader(entry.fields, types, &references);
            component->Fields(reader);
        } catch (const FieldError& e) {
            throw TreeError{references.PathOf(object).value_or(object.Name()), e.Field(), e.Problem()};
        }
    }
    for (const auto& childNode : node.children) {
        SceneObject& child = world.CreateObject(childNode.name, &object);
        BuildObject(childNode, child, world, types, references);
    }
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(const nlohmann::json& json, std::string file,
                                                const TypeRegistry& types, AssetDatabase* assets) {
    auto parsed = std::make_shared<Template>();
    parsed->file = std::move(file);
    parsed->types = &types;
    parsed->assets = assets;
    try {
        // The "objects" key alone tells a scene from a template. A scene name that is not a text
        // is ignored and left empty, and an empty list is accepted and gives a tree without roots.
        if (json.is_object() && json.contains("objects")) {
            const auto& objects = json["objects"];
            if (!objects.is_array()) throw TreeError{"", "objects", "expected a list"};
            if (auto name = json.find("name"); name != json.end() && name->is_string()) {
                parsed->sceneName = name->get<std::string>();
            }
            for (const auto& root : objects) parsed->roots.push_back(ParseNode(root, "", types));
        } else {
            parsed->roots.push_back(ParseNode(json, "", types));
        }
    } catch (const TreeError& error) {
        Report(parsed->file, error);
        return nullptr;
    }
    return parsed;
}

std::shared_ptr<const Template> Template::FromObject(const SceneObject& object, const TypeRegistry& types,
                                                     AssetDatabase* assets) {
    auto snapshot = std::make_shared<Template>();
    snapshot->file = object.ScenePath();
    snapshot->types = &types;
    snapshot->assets = assets;
    // The cast is needed because ObjectReferences takes mutable pointers; Snapshot itself reads
    // the object through a const reference.
    ObjectReferences references(types, {const_cast<SceneObject*>(&object)});
    // The list lives in the snapshot, not in this function, because Build hands the same list to
    // the references of each later copy.
    references.SetOutside(&snapshot->outside);
    try {
        snapshot->roots.push_back(Snapshot(object, types, references));
    } catch (const TreeError& error) {
        Report(snapshot->file, error);
        return nullptr;
    }
    return snapshot;
}

// Makes the first `rootCount` roots, all or none. On success `created` holds them in stored order;
// on failure it is empty.
bool Template::Build(World& world, SceneObject* parent, Scene* scene, size_t rootCount,
                     std::vector<SceneObject*>& created) const {
    TemplateReferences references(*types, assets);
    references.SetOutside(&outside);
    try {
        for (size_t i = 0; i < rootCount && i < roots.size(); ++i) {
            const Node& node = roots[i];
            SceneObject& root = world.BeginConstruction(node.name, parent, scene);
            // Recorded before the object is filled, so that the handler below also destroys a root
            // that failed halfway.
            created.push_back(&root);
            references.AddRoot(root);
            BuildObject(node, root, world, *types, references);
        }
        // Waits until the last root is built, so a field in the first root may refer to an object
        // in the second. Only the first failure is reported.
        const auto failures = references.BindAll();
        if (!failures.empty()) {
            const auto& failure = failures.front();
            throw TreeError{failure.object, failure.field,
                            "no object or component at '" + failure.path + "'"};
        }
    } catch (const TreeError& error) {
        Report(file, error);
        for (SceneObject* root : created) world.Destroy(*root);
        created.clear();
        return false;
    }
    // Comes after all binding, so that no component awakes while a reference in any root of this
    // copy is still open.
    for (SceneObject* root : created) world.FinishConstruction(*root);
    return true;
}

SceneObject* Template::Instantiate(World& world, SceneObject* parent) const {
    if (roots.empty()) return nullptr;
    std::vector<SceneObject*> created;
    // The count of 1 together with the check for empty roots guarantees that `created` has a front
    // on success.
    return Build(world, parent, nullptr, 1, created) ? created.front() : nullptr;
}

bool Template::InstantiateInto(World& world, Scene& scene) const {
    std::vector<SceneObject*> created;
    // A tree without roots succeeds here and leaves the scene empty, whereas Instantiate returns
    // nullptr for it.
    return Build(world, nullptr, &scene, roots.size(), created);
}

}  // namespace bw::engine
