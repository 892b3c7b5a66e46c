#pragma once

#include <any>

#include "core/conditions/IReactiveCondition.h"
#include "foundation/Event.h"

namespace bw {

// The value and change event every condition kind keeps. The value is false until the first
// evaluation; every evaluation raises OnChanged, also when the result did not change.
class ReactiveCondition : public IReactiveCondition {
public:
    ReactiveCondition(const ReactiveCondition&) = delete;
    ReactiveCondition& operator=(const ReactiveCondition&) = delete;

    const bool& Value() const final { return value; }
    std::any UntypedValue() const final { return value; }
    Event<const bool&>& OnChanged() final { return onChanged; }

protected:
    ReactiveCondition() = default;

    void Publish(bool result) {
        value = result;
        onChanged.Raise(value);
    }

private:
    bool value = false;
    Event<const bool&> onChanged;
};

}  // namespace bw
