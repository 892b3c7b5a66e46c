/*
 * Names a type by its entry in the shared registry, or else by its demangled C++ name with dots.
 */
#include "foundation/ClassName.h"

#include <typeindex>

#include "engine/reflect/DemangledName.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw {

std::string FullClassName(const std::type_info& type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Shared().Find(std::type_index(type))) {
        return info->FullName();
    }
    const std::string demangled = engine::DemangledName(type);
    std::string dotted;
    dotted.reserve(demangled.size());
    for (size_t i = 0; i < demangled.size(); ++i) {
        // Skips the second colon as well; at the last character the comparison sees a single one
        // and cannot match.
        if (demangled.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += demangled[i];
        }
    }
    return dotted;
}

std::string ShortClassName(const std::type_info& type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Shared().Find(std::type_index(type))) {
        return info->Name();
    }
    return LastNameSegment(FullClassName(type));
}

// For "bw.Event<Game.Score>" the dot in the brackets is at depth 1, so the start stays at 3 and
// "Event<Game.Score>" is returned. A name without dots comes back whole.
std::string LastNameSegment(std::string_view fullName) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == '.' && depth == 0) start = i + 1;
    }
    return std::string(fullName.substr(start));
}

}  // namespace bw
