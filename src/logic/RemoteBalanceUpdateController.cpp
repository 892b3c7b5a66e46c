/*
 * Applies remote values to the game's time data once the remote balance has been fetched, either
 * at once in the constructor or on the first change event, and then raises the completion flag
 * that other scopes wait for.
 */
#include "logic/RemoteBalanceUpdateController.h"

#include <exception>

#include "core/KeyInfo.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/To.h"

namespace bw {
namespace {

// An exception_ptr cannot be read directly, so it is rethrown here to reach its message.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Call it from inside a catch block, since it reports the exception being handled.
void LogStepError(const char* format) {
    engine::Log::Error(engine::CompositeFormat::FormatInvariant(format, Describe(std::current_exception())),
                       "RemoteBalanceUpdateController");
}

}  // namespace

RemoteBalanceUpdateController::RemoteBalanceUpdateController(RemoteBalanceController& remoteBalance,
                                                             RemoteBalanceKeysInfo& keys, TimeInfo& timeInfo)
    : keys(keys), timeInfo(timeInfo) {
    if (remoteBalance.IsFetchComplete().Value()) {
        UpdateBalance();
        return;
    }
    onRemoteApplied = remoteBalance.IsFetchComplete().OnChanged().Subscribe([this](const bool&) {
        // Dropping the subscription makes this a single update, even if the event fires again.
        onRemoteApplied.Reset();
        UpdateBalance();
    });
}

RemoteBalanceUpdateController::RemoteBalanceUpdateController(engine::Container& container)
    : RemoteBalanceUpdateController(container.Resolve<RemoteBalanceController>(),
                                    container.Resolve<RemoteBalanceKeysInfo>(),
                                    container.Resolve<TimeInfo>()) {}

void RemoteBalanceUpdateController::UpdateBalance() {
    try {
        UpdateTimeInfo();
    } catch (...) {
        LogStepError("UpdateBalance {0}");
    }
    // Stands outside the try, so a failed step cannot leave the waiting scopes stuck.
    isFetchComplete.SetValue(true);
}

void RemoteBalanceUpdateController::UpdateTimeInfo() {
    try {
        KeyInfo* key = nullptr;
        if (!keys.TryGet(RevenueInterval, key) || !key) return;
        // A missing key leaves the period untouched, but a key whose value does not read as a
        // number sets 30.
        timeInfo.SetSoftIntervalPeriod(To::Double(key->Value()).value_or(defaultIntervalPeriod));
    } catch (...) {
        LogStepError("UpdateTimeInfo {0}");
    }
}

}  // namespace bw
