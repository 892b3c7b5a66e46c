#pragma once

#include <optional>
#include <set>
#include <string>

#include "foundation/Event.h"

namespace bw {

// The reasons a module cannot be bought now, each a short text ("sibling", a locker module's descriptor, a
// research's name). Every add and every remove is told to the listeners, also one that changed nothing, so
// that they apply the module's state again. Main thread only.
class Locking {
public:
    void Add(const std::string& source);
    // Nothing at all while no reason was ever added (or all are gone).
    void Remove(const std::string& source);
    bool IsLocked() const { return lockers && !lockers->empty(); }
    // None when there is no reason.
    const std::set<std::string>* Lockers() const { return lockers ? &*lockers : nullptr; }

    Event<> OnAdded;
    Event<> OnRemoved;

private:
    std::optional<std::set<std::string>> lockers;
};

// A module part that carries a lock set.
class ILockable {
public:
    virtual ~ILockable() = default;
    virtual bw::Locking& Locking() = 0;
};

}  // namespace bw
