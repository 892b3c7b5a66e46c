#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Subscription.h"

namespace bw::engine {
class AssetDatabase;
}
#include "foundation/IInitIndicator.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Distributor.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SaveErrorLog.h"
#include "foundation/persistence/SlotsFactory.h"
#include "foundation/persistence/State.h"
#include "foundation/persistence/VersionMigrator.h"

namespace bw {

// When slot files are written encrypted; only Release is consulted.
enum class SecurityBehaviour : int32_t { Never = 0, Release = 1, Debug = 2, Editor = 4, Always = 7 };

// The save system as the game sees it: a configuration asset with the save settings that takes the slot
// kinds and save targets at start-up, lets the targets load and write the saved state and tells when the
// state is there (IsInitialized). Set up once per run on the main thread:
//     storage.InitBegin().AddSlot<TradeSlot>(...).AddDistributor(...).InitEnd();
// Dirty slots are written once per save period, and also at once when the application loses focus,
// pauses or quits, where it may be ended without warning; those wait for the files to be on the device.
class Storage final : public engine::Asset, public IInitIndicator {
public:
    class Initializer;

    // Settings of the asset. The security text and the initialisation vector (32 hexadecimal digits) make
    // the key of encrypted files: files are readable only with the same two values.
    int32_t version = 0;
    std::string securityKey;
    std::string initializationVector;
    int32_t security = static_cast<int32_t>(SecurityBehaviour::Release);

    Storage() = default;
    ~Storage() override;

    void Fields(engine::FieldVisitor& v) override;
    // The storage asset at `path`, ready to be set up. Throws StorageSettingsError naming the file, and the
    // setting where one is at fault, when the file cannot be loaded or its settings are unusable: without
    // it the game could not save.
    static std::shared_ptr<Storage> Require(engine::AssetDatabase& assets, std::string_view path);

    // Makes the factory and the serializer from the settings; run when the asset is loaded. Throws
    // StorageSettingsError (a std::invalid_argument) for a negative version or an initialisation vector
    // that is not 32 hexadecimal digits; the storage then cannot be set up.
    void Load();

    bool IsInitialized() const override { return isInitialized; }
    Event<bool>& OnInitialized() override { return onInitialized; }
    bool UseSecureSerialization() const {
        return (security & static_cast<int32_t>(SecurityBehaviour::Release)) != 0;
    }

    // Throws std::logic_error ("Storage is initialized already") on an initialized storage, and
    // StorageSettingsError when the settings are unusable.
    Initializer InitBegin();

    const std::vector<State*>& States() const { return states; }
    std::vector<Distributor*> Distributors() const;
    State* GetState() const { return state; }
    SlotsFactory& Factory() { return *factory; }
    ISlotSerializer& SlotSerializer() { return *serializer; }

    // The slot of the accepted state (created when it is a named one that does not exist yet); nullptr
    // before the hand-over.
    template <class T>
    T* Get(std::string_view name = {}) {
        return state ? state->Get<T>(name) : nullptr;
    }

    Event<Distributor::Error>& OnError() { return onError; }
    Event<const std::vector<State*>&>& OnStatesChanged() { return onStatesChanged; }

    // Writes the dirty slots of every writable target now.
    void SaveNow();

protected:
    void OnEnable() override { Load(); }

private:
    void InitEnd();
    void AddState(State* loaded);
    void Info(const std::string& message) const;
    void Error(const std::string& message) const;

    bool isInitialized = false;
    Event<bool> onInitialized;
    Event<Distributor::Error> onError;
    Event<const std::vector<State*>&> onStatesChanged;
    std::vector<State*> states;
    std::map<int32_t, std::unique_ptr<VersionMigrator>> migrators;
    std::unique_ptr<SlotsFactory> factory;
    std::unique_ptr<JsonSlotSerializer> serializer;
    State* state = nullptr;
    std::vector<engine::Subscription> leaving;
    SaveErrorLog errorLog{onError};
    // Declared last: the targets' loops end before anything they use.
    std::vector<std::unique_ptr<Distributor>> distributors;
};

// The set-up of a storage; every step returns it again, and InitEnd (or the end of its life) finishes it.
class Storage::Initializer {
public:
    explicit Initializer(Storage& storage) : storage(&storage) {}
    Initializer(Initializer&& other) noexcept : storage(std::exchange(other.storage, nullptr)) {}
    Initializer& operator=(Initializer&&) = delete;
    ~Initializer() {
        if (storage) InitEnd();
    }

    // A creator without arguments registers a unique kind, one that takes the name a named kind.
    template <class T, class Creator>
    Initializer& AddSlot(Creator creator) {
        const bool named = std::is_invocable_v<Creator&, const std::string&>;
        storage->Info(std::string(named ? "Registering named slot: " : "Registering unique slot: ") +
                      engine::DemangledName<T>());
        storage->factory->Register<T>(std::move(creator));
        return *this;
    }
    Initializer& AddMigrator(std::unique_ptr<VersionMigrator> migrator) {
        const int32_t from = migrator->FromVersion();
        storage->migrators[from] = std::move(migrator);
        return *this;
    }
    Initializer& AddDistributor(std::unique_ptr<Distributor> distributor) {
        storage->distributors.push_back(std::move(distributor));
        return *this;
    }
    // Starts every target: loads the slot files and hands the state over before it returns.
    void InitEnd() {
        Storage* finishing = std::exchange(storage, nullptr);
        if (finishing) finishing->InitEnd();
    }

private:
    Storage* storage;
};

}  // namespace bw
