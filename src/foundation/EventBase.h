#pragma once

#include <any>

#include "foundation/Listener.h"
#include "foundation/ListenerKey.h"

namespace bw {

// What every event offers whatever its arguments: the untyped change event of a reactive is seen as this,
// so that listeners without arguments can be added and removed without knowing the argument types.
class EventBase {
public:
    virtual ~EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // Adds a run-time listener that is called without arguments on every raise.
    virtual void AddBaseListener(Listener<> listener) = 0;
    // Adds a run-time listener that is called on every raise with the first one or two arguments as
    // untyped values (a copy of each, or a pointer to an argument that cannot be copied); an argument the
    // event does not have is an empty value.
    virtual void AddUntypedListener(Listener<const std::any&> listener) = 0;
    virtual void AddUntypedListener(Listener<const std::any&, const std::any&> listener) = 0;
    // Removes every run-time registration with this key; an anonymous key matches nothing. A raise in
    // progress still calls the listeners it began with.
    virtual void RemoveListener(const ListenerKey& key) = 0;

protected:
    EventBase() = default;
};

}  // namespace bw
