/*
 * Drops the set once its last reason goes, so Lockers gives null exactly when nothing locks.
 */
#include "scene/modules/Locking.h"

namespace bw {

void Locking::Add(const std::string& source) {
    if (!lockers) lockers.emplace();
    lockers->insert(source);
    OnAdded.Raise();
}

void Locking::Remove(const std::string& source) {
    if (!lockers) return;
    lockers->erase(source);
    if (lockers->empty()) lockers.reset();
    OnRemoved.Raise();
}

}  // namespace bw
