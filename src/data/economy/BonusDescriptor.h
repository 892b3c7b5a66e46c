#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "data/economy/Bonus.h"

namespace bw {

// Names one bonus in saved data: equal when it names the same bonus asset, written as the asset's name.
struct BonusDescriptor {
    const Bonus* Id = nullptr;

    bool operator==(const BonusDescriptor&) const = default;
    // The bonus's name; empty for none.
    std::string ToString() const { return Id ? Id->Name() : std::string(); }
    // The bonus of that name; a descriptor of none when the name names no bonus.
    static BonusDescriptor Parse(std::string_view name);
};

}  // namespace bw

template <>
struct std::hash<bw::BonusDescriptor> {
    std::size_t operator()(const bw::BonusDescriptor& descriptor) const noexcept {
        return std::hash<const bw::Bonus*>()(descriptor.Id);
    }
};
