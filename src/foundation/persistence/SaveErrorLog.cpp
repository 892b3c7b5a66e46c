/*
 * Reduces repeated outcome events to one log line per change of state: the flag set by the first
 * error silences later ones until None clears it.
 */
#include "foundation/persistence/SaveErrorLog.h"

#include "engine/log/Log.h"

namespace bw {

SaveErrorLog::SaveErrorLog(Event<Distributor::Error>& errors) : errors(errors) {
    errors.AddListener(Listener<Distributor::Error>::Of<&SaveErrorLog::OnError>(*this));
}

SaveErrorLog::~SaveErrorLog() {
    errors.RemoveListener(ListenerKey::Of<&SaveErrorLog::OnError>(this));
}

void SaveErrorLog::OnError(Distributor::Error error) {
    if (error == Distributor::Error::None) {
        // Without an earlier failure a good outcome logs nothing.
        if (!failing) return;
        failing = false;
        engine::Log::Info("Saving works again: every change is written", "Storage");
        return;
    }
    if (failing) return;
    failing = true;
    engine::Log::Error("Saving failed: the disk is full. The game goes on and saves again once there is room",
                       "Storage");
}

}  // namespace bw
