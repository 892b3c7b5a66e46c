// A test-only host of the save loop: the game's own host (loop, clock, data folder, services) and the
// game's storage asset with four named probe slots ("SaveProbe_1.slot" to "SaveProbe_4.slot") whose
// "frames" member grows by one every frame, so that a test can end it at any moment and see how recent the
// saved files are. Takes the game's options.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameHost.h"
#include "Options.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/io/Resources.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/LocalDistributor.h"
#include "foundation/persistence/Slot.h"
#include "foundation/persistence/Storage.h"

using namespace bw;

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "save-probe: %s\n", parsed.error.c_str());
        return 2;
    }
    engine::Log::AddSink(std::make_shared<engine::ConsoleSink>());
    app::GameHost host(parsed.options);
    engine::TypeRegistry::Shared().Register<Storage>("Foundation.Persistence.Storage").Base<engine::Asset>();
    engine::AssetDatabase assets(engine::Resources::DefaultRoot(), engine::TypeRegistry::Shared());
    auto storage = assets.Load<Storage>("Game/Foundation/Storage");
    if (!storage) return 1;
    storage->InitBegin()
        .AddSlot<SaveProbeSlot>([](const std::string&) { return std::make_unique<SaveProbeSlot>(); })
        // As the game saves: a pass that finds the previous one still writing is skipped.
        .AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", host.DataFolder().Path(),
                                                           LocalDistributor::BusyPass::Skip))
        .InitEnd();
    if (!storage->IsInitialized()) return 1;
    std::vector<SaveProbeSlot*> probes;
    for (int i = 1; i <= SaveProbeSlot::Count; ++i)
        probes.push_back(storage->Get<SaveProbeSlot>(std::to_string(i)));
    auto advance = host.Loop().Add(engine::Phase::Update, [&probes] {
        for (SaveProbeSlot* slot : probes)
            if (slot) slot->Frames.SetValue(slot->Frames.Value() + 1);
    });
    host.Run();
    return 0;
}
