#pragma once

#include <memory>
#include <string>

#include "data/modules/ModuleDescriptor.h"
#include "data/params/ParamDescriptor.h"
#include "engine/text/DateTime.h"
#include "foundation/Event.h"
#include "foundation/ReactiveBase.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// The saved state of one unit of a location: when it was persisted, the module it is assigned to (by the
// module descriptor's text) until when, and its saved params by param name. An empty module, the default
// expiration and empty params are left out of the file.
//
// Only a change of the assignment is a change of the record, and only for a state made by the loader (the
// default constructor): the location slot watches those and is written with it. The enter time and the
// param values are written with the slot's next write.
class UnitState final : public ReactiveBase<UnitState> {
public:
    using Value = ReactiveValue<double>;

    ReactiveValue<engine::DateTime> EnterTime;
    std::string module;
    engine::DateTime moduleExpiration;
    ReactiveDictionary<std::string, Value> params;

    // The loader's form: entered at the smallest date-time, every assignment change also a record change.
    UnitState() = default;
    // A runtime-only unit's state, entered at `enterTime`; its assignment changes are no record changes.
    explicit UnitState(engine::DateTime enterTime) : EnterTime(enterTime), isRecordOfAssignments(false) {}

    // Raised with the new module and expiration when the assignment changes.
    Event<const ModuleDescriptor&, const engine::DateTime&>& ModuleChanged() { return moduleChanged; }

    ModuleDescriptor Module() const { return ModuleDescriptor(module); }
    const engine::DateTime& ModuleExpiration() const { return moduleExpiration; }
    bool HasModule() const { return !module.empty(); }
    bool HasModuleExpiration() const { return moduleExpiration != engine::DateTime(); }
    // Assigns the unit to the module until `expiration` (the default date-time: no end). The same module
    // again changes nothing, not even the expiration.
    void SetModule(const ModuleDescriptor& descriptor, engine::DateTime expiration);
    void UnsetModule() { SetModule(ModuleDescriptor(), engine::DateTime()); }

    // The saved value of the param, created with `defaultValue` when missing.
    std::shared_ptr<Value> Get(const ParamDescriptor& param, double defaultValue);
    // Drops the param's value; without values "params" is left out of the file.
    void Remove(const ParamDescriptor& param) { params.Remove(param.ToString()); }

    void Fields(engine::FieldVisitor& v) {
        v("EnterTime", EnterTime);
        if (v.IsLoading() || !module.empty()) v("module", module);
        if (v.IsLoading() || moduleExpiration != engine::DateTime()) v("moduleExpiration", moduleExpiration);
        if (v.IsLoading() || !params.Value().empty()) v("params", params);
    }

private:
    bool isRecordOfAssignments = true;
    Event<const ModuleDescriptor&, const engine::DateTime&> moduleChanged;
};

}  // namespace bw
