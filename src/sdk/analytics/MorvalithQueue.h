#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/MorvalithEvent.h"

namespace bw {

// The events waiting for the service, oldest first, and their stored text {"toSendQueue":[...]}. The
// queue is bounded: while the service cannot be reached for long, the oldest events without revenue
// give way first, so purchases and ad revenue are the last to be lost.
class MorvalithQueue {
public:
    static constexpr size_t MaxEvents = 10000;

    // Reads the stored text; every loaded event is pending. A text that cannot be read is logged (naming
    // `source`) and leaves the queue empty. Returns the number of events loaded.
    size_t Load(std::string_view text, std::string_view source);
    std::string ToJson() const;

    // Appends `event`, dropping the oldest events over the bound (logged with their count).
    void Add(MorvalithEvent event);
    // The event of that id, or null.
    MorvalithEvent* Find(const std::string& euid);
    bool Remove(const std::string& euid);

    std::vector<MorvalithEvent>& Events() { return events; }
    const std::vector<MorvalithEvent>& Events() const { return events; }
    size_t Size() const { return events.size(); }

private:
    void DropOverBound();

    std::vector<MorvalithEvent> events;
};

}  // namespace bw
