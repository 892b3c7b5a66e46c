/*
 * Keeps the waiting events in one vector, oldest first, and converts it to and from the stored
 * text. Load and Add both end in DropOverBound, so neither leaves more than MaxEvents behind. Find
 * and Remove look an event up by its id with a linear search.
 */
#include "sdk/analytics/MorvalithQueue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"

namespace bw {
namespace {

constexpr const char* Context = "Morvalith";
// A stored event is about 1.5 kB; the bound leaves room for the full queue of long texts.
constexpr engine::InputLimits QueueLimits{64u << 20, 16};

}  // namespace

size_t MorvalithQueue::Load(std::string_view text, std::string_view source) {
    events.clear();
    if (text.empty()) return 0;
    try {
        QueueLimits.CheckJsonText(text, source);
        const auto stored = nlohmann::ordered_json::parse(text);
        // at() throws when the key is missing or the root is no object, so both cases end in the
        // reset below.
        const auto& list = stored.at("toSendQueue");
        if (!list.is_array()) throw std::runtime_error("\"toSendQueue\" is no list");
        std::vector<MorvalithEvent> loaded;
        loaded.reserve(list.size());
        for (const auto& item : list) {
            MorvalithEvent event = MorvalithEvent::FromJson(item);
            // A request that was in flight when the text was stored is unknown to this process, so
            // its event has to become pending again to be sent.
            event.status = 0;
            loaded.push_back(std::move(event));
        }
        events = std::move(loaded);
    } catch (const std::exception& error) {
        engine::Log::Error("Morvalith error: the stored queue in " + std::string(source) +
                               " cannot be read and is reset: " + error.what(),
                           Context);
        events.clear();
        return 0;
    }
    DropOverBound();
    return events.size();
}

std::string MorvalithQueue::ToJson() const {
    std::string out = "{\"toSendQueue\":[";
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0) out += ',';
        out += events[i].ToJson();
    }
    out += "]}";
    return out;
}

// The new event counts towards the bound and can itself be the one dropped: with 10000 revenue
// events queued, a new one without revenue is the only candidate. Find may therefore return null
// right after Add.
void MorvalithQueue::Add(MorvalithEvent event) {
    events.push_back(std::move(event));
    DropOverBound();
}

void MorvalithQueue::DropOverBound() {
    if (events.size() <= MaxEvents) return;
    size_t excess = events.size() - MaxEvents;
    // Kept for the log, as the predicate counts `excess` down. With 10003 events, two of them
    // without revenue, it goes from 3 to 1, and the oldest remaining event follows.
    const size_t dropped = excess;
    // The oldest events without revenue go first; only when none is left do the oldest others.
    auto kept = std::remove_if(events.begin(), events.end(), [&](const MorvalithEvent& e) {
        if (excess == 0 || e.CarriesRevenue()) return false;
        --excess;
        return true;
    });
    // The survivors keep their order, and this erase must come first so that begin() below is the
    // oldest of them.
    events.erase(kept, events.end());
    if (excess > 0) events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(excess));
    engine::Log::Warning("Morvalith: the queue is full (" + std::to_string(MaxEvents) + " events); dropped " +
                             std::to_string(dropped) + " of the oldest events",
                         Context);
}

// The pointer leads into the vector: a later Add, Remove or Load can invalidate it.
MorvalithEvent* MorvalithQueue::Find(const std::string& euid) {
    const auto found =
        std::find_if(events.begin(), events.end(), [&](const MorvalithEvent& e) { return e.euid == euid; });
    return found == events.end() ? nullptr : &*found;
}

bool MorvalithQueue::Remove(const std::string& euid) {
    const auto found =
        std::find_if(events.begin(), events.end(), [&](const MorvalithEvent& e) { return e.euid == euid; });
    if (found == events.end()) return false;
    events.erase(found);
    return true;
}

}  // namespace bw
