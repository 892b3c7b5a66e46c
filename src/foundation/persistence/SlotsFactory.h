#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/DemangledName.h"
#include "foundation/persistence/NameUtility.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// Creates slots by kind name. A unique kind has a creator without arguments, a named kind one that takes
// the name; the factory sets the new slot's Name and connects its change tracking. Kind names compare
// exactly and keep their registration order.
class SlotsFactory {
public:
    struct Kind {
        std::string name;  // "Trade"
        std::type_index type;
    };
    using UniqueCreator = std::function<std::unique_ptr<Slot>()>;
    using NamedCreator = std::function<std::unique_ptr<Slot>(const std::string&)>;

    explicit SlotsFactory(int32_t version) : version(version) {}

    int32_t Version() const { return version; }
    const std::vector<Kind>& UniqueSlotTypes() const { return uniqueKinds; }
    const std::vector<Kind>& NamedSlotTypes() const { return namedKinds; }

    // The kind name of a slot class: its class name with every "Slot" removed.
    template <class T>
    static std::string KindName() {
        std::string full = engine::DemangledName<T>();
        const size_t colons = full.rfind("::");
        return NameUtility::UnifyType(colons == std::string::npos ? full : full.substr(colons + 2));
    }

    // Registers `T` as unique (creator without arguments) or named (creator taking the name). Registering a
    // kind twice in the same table throws std::invalid_argument.
    template <class T, class Creator>
    void Register(Creator creator) {
        static_assert(std::is_base_of_v<Slot, T>, "slot kinds derive from Slot");
        if constexpr (std::is_invocable_v<Creator&, const std::string&>) {
            Add(namedKinds, namedCreators, KindName<T>(), typeid(T),
                NamedCreator([creator = std::move(creator)](const std::string& name) mutable {
                    return std::unique_ptr<Slot>(creator(name));
                }));
        } else {
            Add(uniqueKinds, uniqueCreators, KindName<T>(), typeid(T),
                NamedCreator([creator = std::move(creator)](const std::string&) mutable {
                    return std::unique_ptr<Slot>(creator());
                }));
        }
    }

    // A fresh slot of the kind of `slotTypeName` (a type or kind name): unique when `name` is empty or
    // blank, named otherwise. Logs an error and gives nullptr when the kind is not registered so.
    std::unique_ptr<Slot> Create(std::string_view slotTypeName, std::string_view name) const;
    // A fresh slot of the same kind and name as `slot`; nullptr when its class is not registered.
    std::unique_ptr<Slot> CreateLike(const Slot& slot) const;

    bool IsUnique(std::type_index type) const;
    // The kind name of a registered slot's class; empty when it is not registered.
    std::string KindOf(const Slot& slot) const;

private:
    using Creators = std::map<std::string, NamedCreator, std::less<>>;

    void Add(std::vector<Kind>& kinds, Creators& creators, std::string kind, std::type_index type,
             NamedCreator creator);
    std::unique_ptr<Slot> Made(std::unique_ptr<Slot> slot, std::string name) const;

    int32_t version;
    std::vector<Kind> uniqueKinds;
    std::vector<Kind> namedKinds;
    Creators uniqueCreators;
    Creators namedCreators;
};

}  // namespace bw
