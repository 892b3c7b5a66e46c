/*
 * Turns the settings into a slot factory and a serializer, gives each save target a State built on
 * both, and takes the first loaded state of a primary target as the game's own. Control runs from
 * Load through InitBegin to InitEnd, which starts the targets; their loaded states come back
 * through AddState. A target is made writable only when its state is accepted.
 */
#include "foundation/persistence/Storage.h"

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/persistence/StorageSettingsError.h"

namespace bw {

Storage::~Storage() {
    // Subscriptions go first, so no application event can call SaveNow while the targets are being
    // destroyed; by member order alone the targets would go before them.
    leaving.clear();
    distributors.clear();
}

void Storage::Fields(engine::FieldVisitor& v) {
    v("version", version);
    v("securityKey", securityKey);
    v("initializationVector", initializationVector);
    v("security", security);
}

std::shared_ptr<Storage> Storage::Require(engine::AssetDatabase& assets, std::string_view path) {
    const std::string file = std::string(path) + ".json";
    std::shared_ptr<Storage> storage = assets.Load<Storage>(path);
    if (!storage) throw StorageSettingsError(file, "", "the save storage cannot be loaded (see the log)");
    // Loading logged a failure of the settings; here it stops the caller.
    if (!storage->serializer) storage->Load();
    return storage;
}

void Storage::Load() {
    // Old results are dropped before any check, so a throw below leaves serializer null, which
    // Require and InitBegin take as the cue to load again.
    factory.reset();
    serializer.reset();
    state = nullptr;
    isInitialized = false;
    const std::string file = AssetPath().empty() ? "the storage settings" : AssetPath() + ".json";
    if (version < 0)
        throw StorageSettingsError(file, "version", "must be at least 0, not " + std::to_string(version));
    SlotCipher::Block iv{};
    try {
        iv = SlotCipher::ParseBlock(initializationVector);
    } catch (const std::invalid_argument& error) {
        throw StorageSettingsError(file, "initializationVector", error.what());
    }
    // Only the Release bit decides the form; other bits are a mistake in the settings worth seeing.
    if ((security & ~static_cast<int32_t>(SecurityBehaviour::Always)) != 0)
        engine::Log::Warning(file + ": security " + std::to_string(security) +
                                 " has bits outside Always (7); only the Release bit (1) decides the form",
                             "Storage");
    factory = std::make_unique<SlotsFactory>(version);
    serializer = std::make_unique<JsonSlotSerializer>(securityKey, iv);
    // A security of 6 draws no warning but lacks the Release bit, so the plain form is preferred;
    // 9 warns and still prefers the encrypted one.
    serializer->SetPreferSecure(UseSecureSerialization());
}

void Storage::Info(const std::string& message) const {
    engine::Log::Info("Storage: " + message, AssetPath());
}
void Storage::Error(const std::string& message) const {
    engine::Log::Error("Storage: " + message, AssetPath());
}

Storage::Initializer Storage::InitBegin() {
    if (IsInitialized()) {
        Error("Storage is initialized already");
        throw std::logic_error("Storage is initialized already");
    }
    if (!serializer) Load();
    return Initializer(*this);
}

std::vector<Distributor*> Storage::Distributors() const {
    std::vector<Distributor*> result;
    for (const auto& distributor : distributors) result.push_back(distributor.get());
    return result;
}

void Storage::InitEnd() {
    std::string message = "Progress distributing is started for:";
    for (size_t i = 0; i < distributors.size(); ++i) {
        Distributor& distributor = *distributors[i];
        // The position in the list becomes the target's dirty bit, 0 for the first added and 1 for
        // the next, so no two share one.
        distributor.DirtyBitIndex = static_cast<int>(i);
        // State creates the unique slots in its constructor, so their kinds must be registered by
        // now.
        distributor.SetState(std::make_unique<State>(*factory, *serializer, &distributor));
        distributor.SetWritable(false);
        distributor.OnStateLoaded().AddListener(Listener<State*>::Of<&Storage::AddState>(*this));
        distributor.OnErrorOccurred().AddListener(
            Listener<Distributor::Error>([this](Distributor::Error error) { onError.Raise(error); }));
        message += distributor.IsPrimary() ? " Primary" : " Secondary";
    }
    // Leaving the foreground may be the last chance to write: the process can be ended without warning.
    if (engine::TaskScheduler::HasCurrent()) {
        auto& application = engine::TaskScheduler::Current().Loop().Application();
        leaving.push_back(application.OnFocusChanged.Connect([this](bool focused) {
            if (!focused) SaveNow();
        }));
        leaving.push_back(application.OnPause.Connect([this](bool paused) {
            if (paused) SaveNow();
        }));
        leaving.push_back(application.OnQuit.Connect([this] { SaveNow(); }));
    }
    // A target may hand its state over during Start, so all of them are given their state and
    // listeners before the first one starts.
    for (const auto& distributor : distributors) distributor->Start();
    engine::Log::Info(message, AssetPath());
}

void Storage::AddState(State* loaded) {
    if (!loaded) return;
    states.push_back(loaded);
    Distributor* source = loaded->Source();
    if (state || !source || !source->IsPrimary()) {
        // A refused state stays listed in states, but its target remains unwritable. If a
        // secondary target loads before the primary one, the first is refused and the second
        // accepted.
        Error("Multiple states resolution is not implemented");
    } else {
        state = loaded;
        source->SetWritable(true);
        isInitialized = true;
        // Raised after the state is set, so a listener can already call Get.
        onInitialized.Raise(true);
    }
    onStatesChanged.Raise(states);
}

void Storage::SaveNow() {
    for (const auto& distributor : distributors) distributor->Save();
}

}  // namespace bw
