/*
 * Looks up a component's run-time class in a shared table of installers filled by Add, and falls
 * back to registering the component under that class alone.
 */
#include "scene/InjectableKinds.h"

#include <memory>

#include "engine/reflect/DemangledName.h"

namespace bw {

std::unordered_map<std::type_index, InjectableKinds::Install>& InjectableKinds::Table() {
    // Built on first use, so Add may run during static initialisation.
    static std::unordered_map<std::type_index, Install> table;
    return table;
}

bool InjectableKinds::Register(engine::ContainerBuilder& builder, engine::Component& component) {
    const std::type_index kind(typeid(component));
    const auto found = Table().find(kind);
    if (found != Table().end()) {
        found->second(builder, component);
        return true;
    }
    RegisterAsItself(builder, component);
    return false;
}

void InjectableKinds::RegisterAsItself(engine::ContainerBuilder& builder, engine::Component& component) {
    // The cast to void* gives the address of the complete object, matching the run-time class used
    // as key. The empty owner means the pointer does not keep the component alive.
    builder.RegisterInstance(std::type_index(typeid(component)), engine::DemangledName(typeid(component)),
                             std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(&component)));
}

}  // namespace bw
