/*
 * Changes a unit's module assignment and hands out its param values, creating missing ones.
 */
#include "data/units/UnitState.h"

namespace bw {

void UnitState::SetModule(const ModuleDescriptor& descriptor, engine::DateTime expiration) {
    if (descriptor == Module()) return;
    module = descriptor.ToString();
    moduleExpiration = expiration;
    // The fields are set before the events, so a listener reading Module() sees the new
    // assignment.
    moduleChanged.Raise(descriptor, moduleExpiration);
    if (isRecordOfAssignments) OnChanged().Raise(*this);
}

std::shared_ptr<UnitState::Value> UnitState::Get(const ParamDescriptor& param, double defaultValue) {
    const std::string key = param.ToString();
    if (auto value = params.Get(key)) return value;
    auto created = std::make_shared<Value>(defaultValue);
    params.Add(key, created);
    return created;
}

}  // namespace bw
