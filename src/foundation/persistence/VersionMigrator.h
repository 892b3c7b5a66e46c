#pragma once

#include <cstdint>

#include "foundation/persistence/State.h"

namespace bw {

// A migration of slot content from one data version to the next.
class VersionMigrator {
public:
    virtual ~VersionMigrator() = default;
    virtual int32_t FromVersion() const = 0;
    virtual int32_t ToVersion() const { return FromVersion() + 1; }

    // Modifies the state, then every slot of FromVersion, which then has ToVersion and is all dirty.
    void Migrate(State& state) {
        Modify(state);
        for (const auto& [key, slot] : state) {
            if (slot->Version != FromVersion()) continue;
            Modify(*slot);
            slot->Version = ToVersion();
            slot->SetDirty();
        }
    }

protected:
    virtual void Modify(State& state) { (void)state; }
    virtual void Modify(Slot& slot) { (void)slot; }
};

}  // namespace bw
