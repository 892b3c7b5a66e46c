#pragma once

#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveBase.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveUtility.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// The saved state of one unit of a location: when it was persisted, the module it is assigned to (by the
// module descriptor's text) until when, and its saved params by param descriptor text. An empty module,
// the default expiration and empty params are left out of the file.
class UnitState final : public ReactiveBase<UnitState> {
public:
    ReactiveValue<engine::DateTime> EnterTime;
    std::string module;
    engine::DateTime moduleExpiration;
    ReactiveDictionary<std::string, ReactiveValue<double>> params;

    UnitState() { ReactiveUtility::WrapAllReactiveFields(*this); }

    std::vector<IReactive<>*> ReactiveFields() { return {&EnterTime, &params}; }
    void Fields(engine::FieldVisitor& v) {
        v("EnterTime", EnterTime);
        if (v.IsLoading() || !module.empty()) v("module", module);
        if (v.IsLoading() || moduleExpiration != engine::DateTime()) v("moduleExpiration", moduleExpiration);
        if (v.IsLoading() || !params.Value().empty()) v("params", params);
    }
};

}  // namespace bw
