#pragma once

#include "foundation/Event.h"
#include "foundation/persistence/Distributor.h"

namespace bw {

// Tells the log when saving stops for want of room and when it works again, once each: the save targets
// report a full medium on every pass and stay quiet themselves, and the game goes on meanwhile.
class SaveErrorLog final {
public:
    explicit SaveErrorLog(Event<Distributor::Error>& errors);
    ~SaveErrorLog();
    SaveErrorLog(const SaveErrorLog&) = delete;
    SaveErrorLog& operator=(const SaveErrorLog&) = delete;

    bool IsFailing() const { return failing; }

private:
    void OnError(Distributor::Error error);

    Event<Distributor::Error>& errors;
    bool failing = false;
};

}  // namespace bw
