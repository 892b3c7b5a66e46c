/*
 * Gives component classes known only at run time the name and the finder with which the modal
 * stack searches a screen's root object.
 */
#include "ui/modals/ModalComponentType.h"

#include "engine/reflect/DemangledName.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw {

std::string ModalComponentType::NameOf(const std::type_info& type) {
    const engine::TypeInfo* registered = engine::TypeRegistry::Shared().Find(std::type_index(type));
    return registered ? registered->FullName() : engine::DemangledName(type);
}

ModalComponentType ModalComponentType::Of(const engine::TypeInfo& type) {
    // The finder keeps this pointer, so the type's registry entry must outlive each copy of the
    // result.
    const engine::TypeInfo* wanted = &type;
    return {type.Id(), type.FullName(), [wanted](const engine::SceneObject& object) -> engine::Component* {
                for (size_t i = 0; i < object.ComponentCount(); ++i) {
                    engine::Component& component = object.ComponentAt(i);
                    // A component without a registry type is skipped; of several matches the first
                    // in component order wins.
                    const engine::TypeInfo* actual = engine::TypeRegistry::Shared().TypeOf(component);
                    if (actual && actual->IsA(wanted->Id())) return &component;
                }
                return nullptr;
            }};
}

}  // namespace bw
