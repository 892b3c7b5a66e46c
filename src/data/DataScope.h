#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/di/LifetimeScope.h"
#include "foundation/persistence/Storage.h"

namespace bw {

// The root scope of the game: the services the platform gives the run (the frame loop, HTTP, the data
// folder, the preferences, the remote configuration and its SDK flags, when the world provides them),
// every configuration asset of `infos` under its own run-time class (tables also as RemoteData,
// remote-configuration sources also as FirebaseRemoteData) and the save storage. Once built it declares
// the slot kinds and one local save target, and lets the storage load every slot file.
class DataScope final : public engine::LifetimeScope {
public:
    static constexpr double SavePeriodSeconds = 1.0;
    static constexpr const char* SlotExtension = ".slot";

    std::vector<engine::AssetRef<engine::Asset>> infos;
    engine::AssetRef<Storage> storage;

    void Fields(engine::FieldVisitor& v) override {
        v("infos", infos);
        v("storage", storage);
    }

    // The slot kinds of the game, in their registration order.
    static void AddSlots(Storage::Initializer& initializer);

protected:
    void Configure(engine::ContainerBuilder& builder) override;

private:
    void RegisterPlatform(engine::ContainerBuilder& builder);
    void FinishContainer(engine::Container& container);
};

}  // namespace bw
