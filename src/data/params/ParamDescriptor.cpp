#include "data/params/ParamDescriptor.h"

#include "data/params/ParamIds.h"
#include "engine/log/Log.h"

namespace bw {

ParamDescriptor::ParamDescriptor(std::string_view name) {
    ParamIds::TryGet(name, id);
}

std::string ParamDescriptor::ToString() const {
    return id ? id->Name() : std::string();
}

ParamDescriptor ParamDescriptor::Parse(const std::string& text) {
    ParamDescriptor descriptor(text);
    if (!descriptor.id) engine::Log::Warning("Not found Param " + text);
    return descriptor;
}

bool ParamDescriptor::operator<(const ParamDescriptor& other) const {
    if (id == other.id) return false;
    const std::string name = ToString();
    const std::string otherName = other.ToString();
    // Two entries of one name cannot both be looked up; their addresses keep the order strict.
    return name != otherName ? name < otherName : std::less<const ParamId*>()(id, other.id);
}

}  // namespace bw
