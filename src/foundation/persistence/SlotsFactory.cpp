/*
 * Makes slots from creators kept in two tables, one for unique and one for named kinds; a blank
 * name chooses the unique one. Create looks up the creator and Made then names the slot and starts
 * its change tracking. CreateLike first finds the kind from the object's runtime class.
 */
#include "foundation/persistence/SlotsFactory.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"

namespace bw {

void SlotsFactory::Add(std::vector<Kind>& kinds, Creators& creators, std::string kind, std::type_index type,
                       NamedCreator creator) {
    // Checked before either container changes, so a refused kind leaves no trace. The other table
    // is not consulted.
    if (creators.contains(kind))
        throw std::invalid_argument("slot kind '" + kind + "' is registered already");
    kinds.push_back({kind, type});
    creators.emplace(std::move(kind), std::move(creator));
}

std::unique_ptr<Slot> SlotsFactory::Create(std::string_view slotTypeName, std::string_view name) const {
    const std::string kind = NameUtility::UnifyType(slotTypeName);
    const bool unique = NameUtility::IsBlank(name);
    const Creators& creators = unique ? uniqueCreators : namedCreators;
    auto found = creators.find(kind);
    if (found == creators.end()) {
        engine::Log::Error(engine::CompositeFormat::FormatInvariant("{0} is not registered as {1} {2} in {3}",
                                                                    kind, unique ? "unique" : "named", "Slot",
                                                                    "SlotsFactory"));
        return nullptr;
    }
    const std::string slotName = unique ? kind : std::string(name);
    return Made(found->second(slotName), slotName);
}

std::unique_ptr<Slot> SlotsFactory::CreateLike(const Slot& slot) const {
    const std::string kind = KindOf(slot);
    if (kind.empty()) return nullptr;
    // A unique slot's Name is its kind, which would send Create to the named table, so an empty
    // name is passed instead.
    return Create(kind, IsUnique(typeid(slot)) ? std::string_view() : std::string_view(slot.Name()));
}

std::unique_ptr<Slot> SlotsFactory::Made(std::unique_ptr<Slot> slot, std::string name) const {
    if (!slot) return nullptr;
    slot->name = std::move(name);
    // Has to follow construction, since the walk over Fields needs the finished derived object.
    slot->Reinit();
    return slot;
}

bool SlotsFactory::IsUnique(std::type_index type) const {
    return std::any_of(uniqueKinds.begin(), uniqueKinds.end(), [&](const Kind& k) { return k.type == type; });
}

std::string SlotsFactory::KindOf(const Slot& slot) const {
    const std::type_index type(typeid(slot));
    // Unique kinds come first, so a class found in both lists counts as unique, as it does in
    // CreateLike.
    for (const auto* kinds : {&uniqueKinds, &namedKinds}) {
        for (const Kind& kind : *kinds)
            if (kind.type == type) return kind.name;
    }
    return {};
}

}  // namespace bw
