#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "data/units/UnitId.h"

namespace bw {

// One unit instance of a location: its kind and an index that tells apart the units of one kind. Its text
// is the key of the unit's saved state in the location slot and the source id of the unit's effects on
// params. Equal descriptors have the same kind and index, whatever their texts.
class UnitDescriptor {
public:
    static constexpr int32_t NoIndex = std::numeric_limits<int32_t>::min();

    UnitDescriptor() = default;
    // The text is the kind's name for an index of 0 or less, else "{name}_{index}" ("Guest_3").
    UnitDescriptor(const UnitId* id, int32_t index);
    // The text as it stands: blank gives no kind and NoIndex; "Guest" is (Guest, 0); "Guest_3" is
    // (Guest, 3); "Guest_x" is (Guest, 0); a kind that is no entry leaves the id empty.
    explicit UnitDescriptor(std::string_view text);

    const UnitId* Id() const { return id; }
    int32_t Index() const { return index; }
    bool IsValid() const { return index >= 0 && id != nullptr; }
    const std::string& ToString() const { return description; }
    operator const std::string&() const { return description; }  // NOLINT: the text form stands for it

    bool operator==(const UnitDescriptor& other) const { return index == other.index && id == other.id; }

private:
    const UnitId* id = nullptr;
    int32_t index = NoIndex;
    std::string description;
};

}  // namespace bw

template <>
struct std::hash<bw::UnitDescriptor> {
    std::size_t operator()(const bw::UnitDescriptor& descriptor) const noexcept {
        return std::hash<const bw::UnitId*>()(descriptor.Id()) * 31 +
               std::hash<int32_t>()(descriptor.Index());
    }
};
