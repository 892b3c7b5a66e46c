#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/FieldVisitor.h"

namespace bw {

namespace engine {
class TypeInfo;
class TypeRegistry;
}  // namespace engine

// A class named by configuration (the screen a button opens), stored as its descriptor text: the class's
// full name, ", " and the name of its module ("Game.UI.Units.Profiles.ProfileModal, Game.UI"), and turned
// back into a class of the type registry at run time. The module is the one the registry gives the class
// (TypeInfo::Module); a descriptor whose module no longer matches still resolves by its full name, and is
// rewritten in the canonical form when it is loaded.
class SerializableType {
public:
    // The name of the stored field.
    static constexpr const char* NameOfDescriptor = "type";

    SerializableType() = default;
    explicit SerializableType(const engine::TypeInfo* type);

    // The class, or none (see FromDescriptor).
    const engine::TypeInfo* Type(const engine::TypeRegistry& types) const {
        return FromDescriptor(type, types);
    }
    const engine::TypeInfo* Type() const;
    const std::string& Descriptor() const { return type; }

    // Empty for none; else the full name, ", " and the module name.
    static std::string ToDescriptor(const engine::TypeInfo* type);
    // None for a blank descriptor; else the class of that module and full name, or the class of that full
    // name in any module. A failing lookup is logged ("Cannot resolve type '{0}'") and gives none.
    static const engine::TypeInfo* FromDescriptor(std::string_view descriptor,
                                                  const engine::TypeRegistry& types);
    static const engine::TypeInfo* FromDescriptor(std::string_view descriptor);

    // The descriptor, or "null" when it is blank.
    std::string ToString() const;

    // Loading resolves the descriptor and, when a class is found, rewrites it in the canonical form.
    void Fields(engine::FieldVisitor& v);

private:
    std::string type;
};

}  // namespace bw
