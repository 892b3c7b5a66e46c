/*
 * Runs a list of calls by method name against scene objects, using registered type information.
 * Invoke resolves the target of each call, handles "SetActive" itself and hands other names to
 * CallOn, which walks the target's components and lets Arguments decide whether a method's
 * signature fits the authored text. Calls run in list order, and a failed one does not stop those
 * after it.
 */
#include "scene/modules/SceneEvent.h"

#include <any>
#include <typeindex>

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/DrawnWorld.h"
#include "framework/extensions/To.h"

namespace bw {

namespace {

// The arguments of a method that takes nothing, a text or a flag; false for any other.
bool Arguments(const engine::MethodInfo& method, const std::string& argument, std::vector<std::any>& out) {
    // An awaitable method is refused, since Invoke is synchronous and would not await its result.
    if (method.awaitable) return false;
    if (method.params.empty()) return true;
    if (method.params.size() != 1 || method.params[0].out) return false;
    if (method.params[0].type == std::type_index(typeid(std::string))) {
        out.emplace_back(argument);
        return true;
    }
    if (method.params[0].type == std::type_index(typeid(bool))) {
        // Text that does not parse as a flag becomes false; it does not make the method
        // unsuitable.
        out.emplace_back(To::Bool(argument).value_or(false));
        return true;
    }
    return false;
}

// Tries components in order and, within one, the methods found under the name. The first that fits
// is invoked and ends the search, so a call reaches at most one receiver. With argument "5", an
// overload taking an int is passed over and one taking a string receives "5".
bool CallOn(engine::SceneObject& target, const SceneCall& call, const engine::TypeRegistry& types) {
    for (size_t c = 0; c < target.ComponentCount(); ++c) {
        engine::Component& component = target.ComponentAt(c);
        const engine::TypeInfo* info = types.TypeOf(component);
        if (!info) continue;
        for (const engine::MethodInfo* method : info->FindMethods(call.method)) {
            std::vector<std::any> arguments;
            if (!Arguments(*method, call.argument, arguments)) continue;
            method->invoke(component, arguments);
            return true;
        }
    }
    return false;
}

}  // namespace

void SceneCall::Fields(engine::FieldVisitor& v) {
    v("target", target);
    v("method", method);
    v("argument", argument);
}

void SceneEvent::Fields(engine::FieldVisitor& v) {
    v("calls", calls);
}

void SceneEvent::Invoke(const engine::Component& owner) const {
    const engine::DrawnWorld* drawn = engine::DrawnWorld::Of(owner);
    // An owner outside a drawn world falls back to the shared registry.
    const engine::TypeRegistry& types = drawn ? drawn->Types() : engine::TypeRegistry::Shared();
    const std::string context = owner.HasObject() ? owner.Object().Name() : std::string();
    for (const SceneCall& call : calls) {
        engine::SceneObject* target = call.target.Get();
        if (!target) {
            engine::Log::Error("Scene call '" + call.method + "' has no target", context);
            continue;
        }
        try {
            // Tested before the components, so a component method of the same name is not reached
            // from here.
            if (call.method == "SetActive") {
                target->SetActive(To::Bool(call.argument).value_or(false));
            } else if (!CallOn(*target, call, types)) {
                engine::Log::Error(
                    "Scene call '" + call.method + "' has no receiver on '" + target->Name() + "'", context);
            }
        } catch (...) {
            engine::Log::Exception(std::current_exception(), context + " " + call.method);
        }
    }
}

}  // namespace bw
