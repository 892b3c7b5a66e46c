#include "core/remote/RemoteBalanceController.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/remote/FirebaseRemoteData.h"
#include "core/remote/RemoteNumbers.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/TimeSpan.h"
#include "engine/text/Utf8.h"

namespace bw {

namespace {

constexpr std::string_view Context = "RemoteBalanceController";
// Long values (whole JSON documents) are logged in pieces of this many characters.
constexpr std::size_t LogPieceLength = 1000;

bool IsBlank(const std::string& value) {
    return std::all_of(value.begin(), value.end(), [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    });
}

// A saved value is worth seeing in the log, but it is no error.
void LogSavedValue(const std::string& key, const std::string& value) {
    engine::Log::Info("Save new json config key " + key + ":", Context);
    std::size_t start = 0;
    while (start < value.size()) {
        std::size_t end = start;
        for (std::size_t count = 0; count < LogPieceLength && end < value.size(); ++count) {
            engine::Utf8::Next(value, end);
        }
        engine::Log::Info(std::string_view(value).substr(start, end - start), Context);
        start = end;
    }
}

}  // namespace

RemoteBalanceController::RemoteBalanceController(RemoteBalanceSlot& slot, RemoteBalanceKeysInfo& keysInfo,
                                                 engine::Container& container)
    : keysInfo(keysInfo), slot(slot), container(container) {
    try {
        sdk = &container.Resolve<platform::FirebaseAnalytics>();
        service = &container.Resolve<platform::RemoteConfigService>();
        if (sdk->RemoteConfigLeftOff()) {
            // No fetch comes in this run: the saved values are all there is, and nothing is gained by
            // waiting for the fallback.
            UpdateData();
            return;
        }
        if (sdk->RemoteConfigFetched()) {
            StartFetch();
        } else {
            onSdkFetched = sdk->OnRemoteConfigFetched().Connect([this](bool) { StartFetch(); });
            onSdkLeftOff = sdk->OnRemoteConfigLeftOff().Connect([this] { UpdateData(); });
        }
        // Also when the SDK is ready: a fetch that never ends must not hold up start-up.
        timer = Fallback();
    } catch (...) {
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant("Start Fetch exception {0}",
                                                     engine::Log::ExceptionText(std::current_exception())),
            Context);
        UpdateData();
    }
}

RemoteBalanceController::~RemoteBalanceController() {
    cancellation.Cancel();
}

void RemoteBalanceController::StartFetch() {
    // The SDK reports its first fetch once; the fetch runs once, even when it ends after the values
    // were applied: what it brings is then saved for the next start.
    onSdkFetched.Reset();
    fetching = Fetch();
}

engine::Task<void> RemoteBalanceController::Fetch() {
    engine::Log::Info("Start fetch Firebase ...", Context);
    try {
        co_await service->FetchAsync(engine::TimeSpan::Zero(), cancellation.Token());
        co_await service->ActivateAsync();
    } catch (const engine::OperationCanceled&) {
        throw;  // the controller or the service has ended
    } catch (...) {
        // The values active before (an earlier activation, or the defaults) are saved and applied.
        engine::Log::Error(
            engine::CompositeFormat::FormatInvariant("RemoteFetch exception {0}",
                                                     engine::Log::ExceptionText(std::current_exception())),
            Context);
    }
    engine::Log::Info(engine::CompositeFormat::FormatInvariant("RemoteConfigFetchStatus {0}",
                                                               sdk->RemoteConfigFetchStatus()),
                      Context);
    SaveFetchedValues();
    UpdateData();
}

engine::Task<void> RemoteBalanceController::Fallback() {
    co_await engine::Delay(timeOut, engine::TimeKind::Unscaled, cancellation.Token());
    UpdateData();
}

void RemoteBalanceController::SaveFetchedValues() {
    try {
        const std::vector<std::string> keys = service->Keys();
        for (const std::string& key : keys) {
            const std::string value = service->GetString(key);
            if (IsBlank(value)) {
                // The value saved before stays and is applied.
                engine::Log::Error("Error data " + key + "   " + value, Context);
                continue;
            }
            // The value saved before stays and is applied.
            if (RemoteNumbers::IsRefused(key, value)) continue;
            slot.SetConfig(key, value);
            LogSavedValue(key, value);
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Context);
    }
}

void RemoteBalanceController::UpdateData() {
    if (isProcessing) return;
    isProcessing = true;

    std::vector<FirebaseRemoteData*> assets;
    try {
        assets = container.ResolveAll<FirebaseRemoteData>();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Context);
    }
    for (const auto& [key, value] : slot.Configs()) {
        try {
            Apply(assets, key, value);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), Context);
        }
    }
    isFetchComplete.SetValue(true);
}

void RemoteBalanceController::Apply(const std::vector<FirebaseRemoteData*>& assets, const std::string& key,
                                    const std::string& value) {
    const auto asset = std::find_if(assets.begin(), assets.end(),
                                    [&](const FirebaseRemoteData* a) { return a->Key() == key; });
    if (asset != assets.end()) {
        (*asset)->FetchData(key, value);
        return;
    }
    KeyInfo* keyInfo = nullptr;
    // A value saved by a build that did not check it yet is not applied either: the key keeps its default.
    if (keysInfo.TryGet(key, keyInfo) && !RemoteNumbers::IsRefused(key, value)) keyInfo->UpdateValue(value);
}

}  // namespace bw
