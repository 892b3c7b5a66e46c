/*
 * Owns the entries of registered classes and indexes them by type id, full name and short name.
 * Add keeps the three maps in step with the owning list, and the lookups only read them. Create
 * and All build on Find and on TypeInfo's ancestry test.
 */
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace bw::engine {

TypeRegistry& TypeRegistry::Shared() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::type_index id, std::string fullName) {
    if (auto found = byId.find(id); found != byId.end()) {
        // Replacing destroys the old entry, so pointers to it and builders made for it must no
        // longer be used. The maps are cleaned first because their keys are read from the old
        // entry.
        TypeInfo* old = found->second;
        byFullName.erase(old->FullName());
        if (auto shortName = byShortName.find(old->Name());
            shortName != byShortName.end() && shortName->second == old) {
            byShortName.erase(shortName);
        }
        std::erase_if(types, [old](const auto& t) { return t.get() == old; });
    }
    // Entries are allocated one by one, so their addresses hold while the list grows. A replaced
    // class moves to the end of the order.
    auto& info = *types.emplace_back(std::make_unique<TypeInfo>(*this, id, std::move(fullName)));
    byId[id] = &info;
    byFullName[info.FullName()] = &info;
    auto [slot, added] = byShortName.try_emplace(info.Name(), &info);
    // After "Game.A.Item" and "Game.B.Item", "Item" maps to nullptr, and Find answers as for an
    // unknown name.
    if (!added) slot->second = nullptr;
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const std::string key(name);
    if (auto found = byFullName.find(key); found != byFullName.end()) return found->second;
    if (auto found = byShortName.find(key); found != byShortName.end()) return found->second;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

std::unique_ptr<IReflected> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* info = Find(name);
    return info ? info->Create() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All(std::type_index base) const {
    std::vector<const TypeInfo*> result;
    for (const auto& type : types) {
        // Includes the class `base` itself when it is registered.
        if (type->IsA(base)) result.push_back(type.get());
    }
    return result;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> result;
    result.reserve(types.size());
    for (const auto& type : types) result.push_back(type.get());
    return result;
}

}  // namespace bw::engine
