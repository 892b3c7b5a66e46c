#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/modules/ModuleId.h"

namespace bw {

// One module instance of a location: its kind and its instance number (0 for the first). Its text form is
// the key of the module's saved state and the source id under which its effects sit on params.
class ModuleDescriptor {
public:
    ModuleDescriptor() = default;
    ModuleDescriptor(const ModuleId* id, int32_t index) : id(id), index(index) {}
    // "Bed" is (Bed, 0), "Bed_2" is (Bed, 2), "Bed_x" is (Bed, 0); a kind that is no entry leaves the id
    // empty.
    explicit ModuleDescriptor(std::string_view text);

    const ModuleId* Id() const { return id; }
    int32_t Index() const { return index; }

    // Empty without id; the name for an index of 0 or less; otherwise "{name}_{index}".
    std::string ToString() const;

    bool operator==(const ModuleDescriptor& other) const { return index == other.index && id == other.id; }

private:
    const ModuleId* id = nullptr;
    int32_t index = 0;
};

}  // namespace bw

template <>
struct std::hash<bw::ModuleDescriptor> {
    std::size_t operator()(const bw::ModuleDescriptor& descriptor) const noexcept {
        return std::hash<const bw::ModuleId*>()(descriptor.Id()) * 31 +
               std::hash<int32_t>()(descriptor.Index());
    }
};
