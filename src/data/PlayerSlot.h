#pragma once

#include <string>

#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The application version the player started with; empty until it is identified.
class PlayerSlot final : public Slot {
public:
    ReactiveValue<std::string> startVersion;

    void Fields(engine::FieldVisitor& v) override { v("startVersion", startVersion); }
};

}  // namespace bw
