#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "SaveProbeSlot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "foundation/persistence/Storage.h"

namespace bw::app {

// The game's save storage, set up at start: the storage asset from content/, the slot kinds that exist so
// far and one local save target in the data folder (period 1 s, ".slot"). Loads every slot file before the
// constructor returns; writes the dirty slots for the rest of the run.
class SavedGame {
public:
    SavedGame(engine::FrameLoop& loop, const std::filesystem::path& dataFolder);

    Storage* GetStorage() const { return storage.get(); }

private:
    engine::AssetDatabase assets;
    std::shared_ptr<Storage> storage;
    std::vector<SaveProbeSlot*> probes;
    engine::Subscription advanceProbes;
};

}  // namespace bw::app
