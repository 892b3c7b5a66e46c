#pragma once

#include <cstdint>
#include <string>

#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw::app {

// For tests of the save loop only: with the environment variable BW_SAVE_PROBE set, the game registers this
// named kind, keeps four of them ("SaveProbe_1.slot" to "SaveProbe_4.slot") and adds one to each Frames
// every frame, so a test can end the game at any moment and see how recent the saved files are.
class SaveProbeSlot final : public Slot {
public:
    static constexpr int Count = 4;

    ReactiveValue<int64_t> Frames;
    // Gives the file a realistic size.
    ReactiveValue<std::string> Notes{std::string(4096, 'n')};

    void Fields(engine::FieldVisitor& v) override {
        v("frames", Frames);
        v("notes", Notes);
    }
};

}  // namespace bw::app
