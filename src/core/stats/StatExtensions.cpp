/*
 * Derives a controller's default id from its runtime type by cutting the namespaces off the type
 * name.
 */
#include "core/stats/StatExtensions.h"

#include "foundation/TypeName.h"

namespace bw {

std::string StatExtensions::GenerateDefaultId(const std::type_info& kind) {
    // Searching back from '<' leaves scopes inside template arguments alone: "bw::Foo<bw::Bar>"
    // becomes "Foo<bw::Bar>". Without '<' the search covers the whole name.
    std::string name = TypeName(kind);
    const auto templateStart = name.find('<');
    const auto lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
}

}  // namespace bw
