/*
 * Sets the storage up in a fixed sequence: register its type, load the asset, add the slot kinds
 * and the save target between InitBegin and InitEnd, and only then ask for slots. With the probe
 * variable set, it also keeps the probe slots and changes them from the frame loop.
 */
#include "SavedGame.h"

#include <cstdlib>
#include <string>

#include "core/RemoteBalanceSlot.h"
#include "core/TimeSlot.h"
#include "core/TradeSlot.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/persistence/LocalDistributor.h"

namespace bw::app {

SavedGame::SavedGame(engine::FrameLoop& loop, const std::filesystem::path& dataFolder)
    : assets(engine::Resources::DefaultRoot(), engine::TypeRegistry::Shared()) {
    engine::TypeRegistry::Shared().Register<Storage>("Foundation.Persistence.Storage").Base<engine::Asset>();
    storage = Storage::Require(assets, "Game/Foundation/Storage");
    const bool probe = std::getenv("BW_SAVE_PROBE") != nullptr;
    auto init = storage->InitBegin();
    // The slot kinds of the game, in the order of their registration.
    init.AddSlot<RemoteBalanceSlot>([] { return std::make_unique<RemoteBalanceSlot>(); });
    init.AddSlot<TradeSlot>([] { return std::make_unique<TradeSlot>(); });
    init.AddSlot<TimeSlot>([] { return std::make_unique<TimeSlot>(); });
    // The probe kind is registered only on request, so an ordinary run has no such slots.
    if (probe)
        init.AddSlot<SaveProbeSlot>([](const std::string&) { return std::make_unique<SaveProbeSlot>(); });
    init.AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", dataFolder));
    init.InitEnd();
    // Slots are fetched only from a storage that finished its set-up; otherwise no frame callback
    // is added either.
    if (!probe || !storage->IsInitialized()) return;
    for (int i = 1; i <= SaveProbeSlot::Count; ++i)
        probes.push_back(storage->Get<SaveProbeSlot>(std::to_string(i)));
    // The callback captures this, so the object must not move while subscribed. The subscription
    // is the last member and is therefore destroyed before the probes it reads.
    advanceProbes = loop.Add(engine::Phase::Update, [this] {
        for (SaveProbeSlot* slot : probes)
            if (slot) slot->Frames.SetValue(slot->Frames.Value() + 1);
    });
}

}  // namespace bw::app
