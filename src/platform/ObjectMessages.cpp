/*
 * Looks up a scene object by name and offers it a message through its receiver components. The
 * loaded scenes are searched in order, root by root, and the first match ends the search: its
 * receivers alone decide the result.
 */
#include "platform/ObjectMessages.h"

#include <functional>

#include "engine/log/Log.h"
#include "engine/objects/World.h"

namespace bw::platform {
namespace {

// Tests the parent before its children, so an ancestor wins over a descendant of the same name. An
// object being destroyed never matches, but its children are still searched.
engine::SceneObject* FindNamed(engine::SceneObject& object, const std::string& name) {
    if (object.Name() == name && !object.IsDestroying()) return &object;
    for (engine::SceneObject* child : object.Children()) {
        if (engine::SceneObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool SendObjectMessage(engine::World& world, const std::string& objectName, const std::string& operation,
                       const std::string& argument) {
    for (engine::Scene* scene : world.LoadedScenes()) {
        for (engine::SceneObject* root : scene->Roots()) {
            engine::SceneObject* target = FindNamed(*root, objectName);
            if (!target) continue;
            bool taken = false;
            // The call stands left of `||` so that each receiver gets the message; with the
            // operands swapped, the first one to take it would silence the rest.
            for (auto* receiver : target->GetComponents<IObjectMessageReceiver>())
                taken = receiver->OnObjectMessage(operation, argument) || taken;
            if (!taken)
                engine::Log::Error("The object " + objectName + " has no operation " + operation,
                                   "ObjectMessages");
            return taken;
        }
    }
    engine::Log::Error("No object " + objectName + " takes the message " + operation, "ObjectMessages");
    return false;
}

}  // namespace bw::platform
