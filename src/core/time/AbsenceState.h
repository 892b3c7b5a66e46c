#pragma once

#include <vector>

#include "engine/reflect/FieldVisitor.h"
#include "engine/text/DateTime.h"
#include "foundation/IReactive.h"
#include "foundation/ReactiveBase.h"
#include "foundation/ReactiveUtility.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// The saved part of an absence measure: when the counted time away began and when the application last
// lost focus while its location was present. The zero date-time means "never".
class AbsenceState final : public ReactiveBase<AbsenceState> {
public:
    ReactiveValue<engine::DateTime> CheckTime;
    ReactiveValue<engine::DateTime> FocusLossTime;

    AbsenceState() { ReactiveUtility::WrapAllReactiveFields(*this); }

    std::vector<IReactive<>*> ReactiveFields() { return {&CheckTime, &FocusLossTime}; }
    void Fields(engine::FieldVisitor& v) {
        v("CheckTime", CheckTime);
        v("FocusLossTime", FocusLossTime);
    }
};

}  // namespace bw
