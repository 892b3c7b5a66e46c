#include "foundation/persistence/Storage.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace bw {

Storage::~Storage() {
    leaving.clear();
    distributors.clear();
}

void Storage::Fields(engine::FieldVisitor& v) {
    v("version", version);
    v("securityKey", securityKey);
    v("initializationVector", initializationVector);
    v("security", security);
}

void Storage::Load() {
    factory = std::make_unique<SlotsFactory>(version);
    serializer =
        std::make_unique<JsonSlotSerializer>(securityKey, SlotCipher::ParseBlock(initializationVector));
    serializer->SetPreferSecure(UseSecureSerialization());
    state = nullptr;
    isInitialized = false;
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
    if (!factory) Load();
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
        distributor.DirtyBitIndex = static_cast<int>(i);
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
    for (const auto& distributor : distributors) distributor->Start();
    engine::Log::Info(message, AssetPath());
}

void Storage::AddState(State* loaded) {
    if (!loaded) return;
    states.push_back(loaded);
    Distributor* source = loaded->Source();
    if (state || !source || !source->IsPrimary()) {
        Error("Multiple states resolution is not implemented");
    } else {
        state = loaded;
        source->SetWritable(true);
        isInitialized = true;
        onInitialized.Raise(true);
    }
    onStatesChanged.Raise(states);
}

void Storage::SaveNow() {
    for (const auto& distributor : distributors) distributor->Save();
}

}  // namespace bw
