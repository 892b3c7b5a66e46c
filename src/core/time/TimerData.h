#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/FieldVisitor.h"
#include "engine/text/DateTime.h"
#include "foundation/IReactive.h"
#include "foundation/ReactiveBase.h"
#include "foundation/ReactiveUtility.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// One saved timer: its id and the moment it ends on the game clock. A change of the end raises the
// record's OnChanged with the record.
class TimerData final : public ReactiveBase<TimerData> {
public:
    std::string Id;
    ReactiveValue<engine::DateTime> Time;

    TimerData() { ReactiveUtility::WrapAllReactiveFields(*this); }
    TimerData(std::string id, engine::DateTime end) : Id(std::move(id)), Time(end) {
        ReactiveUtility::WrapAllReactiveFields(*this);
    }

    std::vector<IReactive<>*> ReactiveFields() { return {&Time}; }
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id);
        v("Time", Time);
    }

    // Timers order by their end.
    static bool EndsBefore(const std::shared_ptr<TimerData>& a, const std::shared_ptr<TimerData>& b) {
        return a->Time.Value() < b->Time.Value();
    }
};

}  // namespace bw
