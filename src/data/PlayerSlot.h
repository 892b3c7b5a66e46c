#pragma once

#include <string>

#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The application version the player started with; empty until it is identified.
class PlayerSlot final : public Slot {
public:
    ReactiveValue<std::string> startVersion;

    bool IsDefaultVersion() const { return startVersion.Value().empty(); }
    // Sets the start version, which marks the slot for saving.
    void SaveVersion(const std::string& version) { startVersion.SetValue(version); }

    void Fields(engine::FieldVisitor& v) override { v("startVersion", startVersion); }
};

}  // namespace bw
