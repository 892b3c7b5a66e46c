#pragma once

#include <any>

#include "engine/objects/Lifetime.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"

namespace bw {

// The base of records made of reactive fields (`T` is the record itself): OnChanged(record) is raised
// whenever a wired field reports a change, and whenever the record's own code raises it.
//
// A record lists its reactive fields in `std::vector<IReactive<>*> ReactiveFields()` and wires them by
// calling ReactiveUtility::WrapAllReactiveFields(*this) at the end of its constructor, once they exist
// (a base constructor runs before the record's members). The wiring covers what the fields hold at that
// moment; a field filled later is not covered. It lasts for the record's life.
template <class T>
class ReactiveBase : public IReadOnlyReactive<T> {
public:
    ReactiveBase(const ReactiveBase&) = delete;
    ReactiveBase& operator=(const ReactiveBase&) = delete;

    Event<const T&>& OnChanged() final { return onChanged; }
    // The record itself; a record whose T is not its own type fails here with std::bad_cast.
    const T& Value() const final { return dynamic_cast<const T&>(*this); }
    // A pointer to the record (const T*).
    std::any UntypedValue() const final { return &Value(); }

    // Ends when the record is destroyed; its wiring ends with it.
    engine::LifetimeRef Life() const { return life.Ref(); }

protected:
    ReactiveBase() = default;

private:
    Event<const T&> onChanged;
    engine::Lifetime life;
};

}  // namespace bw
