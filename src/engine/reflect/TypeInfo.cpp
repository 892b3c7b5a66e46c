/*
 * Derives a class's short name and module from its full name and answers questions about its
 * ancestry. Bases are stored as type ids only, so each query looks them up in the registry and
 * recurses; a base that is not registered ends that branch.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

TypeInfo::TypeInfo(const TypeRegistry& registry, std::type_index id, std::string fullName)
    : registry(registry), id(id), fullName(std::move(fullName)) {
    // The parameter has been moved from, so the member is read through `this`.
    // "Game.Core.Trade.TradeSlot" gives the name "TradeSlot" and the module "Game.Core";
    // "Game.Item" gives the module "Game", and a name without dots is its own module.
    const auto dot = this->fullName.find_last_of('.');
    name = dot == std::string::npos ? this->fullName : this->fullName.substr(dot + 1);
    const auto first = this->fullName.find('.');
    const auto second = first == std::string::npos ? first : this->fullName.find('.', first + 1);
    module = this->fullName.substr(0, second != std::string::npos ? second : first);
}

bool TypeInfo::IsA(std::type_index other) const {
    if (other == id) return true;
    if (std::find(interfaces.begin(), interfaces.end(), other) != interfaces.end()) return true;
    return std::any_of(bases.begin(), bases.end(), [&](std::type_index base) {
        // Compared before the lookup, so a direct base counts even when it is not registered.
        if (base == other) return true;
        const TypeInfo* info = registry.Find(base);
        return info && info->IsA(other);
    });
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view method) const {
    std::vector<const MethodInfo*> found;
    for (const MethodInfo& info : methods) {
        if (info.name == method) found.push_back(&info);
    }
    for (std::type_index base : bases) {
        if (const TypeInfo* info = registry.Find(base)) {
            // Inherited entries are added without comparing signatures, so an override registered
            // in both classes appears twice, the derived one first. The pointers refer into the
            // `methods` vectors and do not survive further registration there.
            for (const MethodInfo* inherited : info->FindMethods(method)) found.push_back(inherited);
        }
    }
    return found;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view property) const {
    for (const PropertyInfo& info : properties) {
        if (info.name == property) return &info;
    }
    for (std::type_index base : bases) {
        const TypeInfo* info = registry.Find(base);
        // Depth first: the first base, with its own ancestors, is searched before the second.
        if (const PropertyInfo* inherited = info ? info->FindProperty(property) : nullptr) return inherited;
    }
    return nullptr;
}

}  // namespace bw::engine
