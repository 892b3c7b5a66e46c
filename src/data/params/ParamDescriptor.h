#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "data/params/ParamId.h"

namespace bw {

// A param as the key of saved data. Its text form, the param's name, is what saved files hold: dictionaries
// keyed by descriptors are saved as objects keyed by param names.
class ParamDescriptor {
public:
    ParamDescriptor() = default;
    explicit ParamDescriptor(const ParamId* id) : id(id) {}
    // Looked up by name among the ParamIds; a name that is no entry gives a descriptor without id.
    explicit ParamDescriptor(std::string_view name);

    const ParamId* Id() const { return id; }

    // The param's name; empty without id.
    std::string ToString() const;
    // A saved key read back: as the text constructor, and a name that is no entry is logged.
    static ParamDescriptor Parse(const std::string& text);

    bool operator==(const ParamDescriptor& other) const { return id == other.id; }
    // By text form, so that saved dictionaries list their keys in a stable order.
    bool operator<(const ParamDescriptor& other) const;

private:
    const ParamId* id = nullptr;
};

}  // namespace bw

template <>
struct std::hash<bw::ParamDescriptor> {
    std::size_t operator()(const bw::ParamDescriptor& descriptor) const noexcept {
        return std::hash<const bw::ParamId*>()(descriptor.Id());
    }
};
