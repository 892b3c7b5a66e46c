#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/messages/MessageHandler.h"
#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"
#include "engine/text/CompositeFormat.h"

namespace bw {

// The handlers of one messenger in order of subscription. A delivery walks the handlers subscribed when it
// began: handlers may subscribe, forget and send while it runs. A handler forgotten during a delivery is
// still called by it (not by deliveries that begin later), one subscribed during it is not, and none is
// called once its target's life has ended. Nothing is copied per delivery: each handler lives on the heap,
// forgotten ones are only marked while a delivery runs, and the list is tidied when the last one ends.
template <class TResult, class TMessage>
class MessageHandlerSet {
public:
    using Handler = MessageHandler<TResult, TMessage>;

    bool Add(Handler handler) {
        if (!handler) return false;
        for (const auto& entry : entries) {
            if (entry.removedAt == 0 && entry.handler->Matches(handler)) return false;
        }
        entries.push_back({std::make_unique<Handler>(std::move(handler)), 0});
        ++count;
        return true;
    }

    void Remove(const Handler& handler) {
        if (!handler) return;
        for (auto& entry : entries) {
            if (entry.removedAt == 0 && entry.handler->Matches(handler)) MarkRemoved(entry);
        }
        Tidy();
    }

    size_t Count() const { return count; }

    // Calls `visit(handler)` for each handler subscribed when the walk began, until it returns false.
    // Handlers whose target has been destroyed are dropped and skipped.
    template <class Visit>
    void Walk(Visit visit) {
        // Forgetting from now on carries a later stamp, so this walk still calls what is forgotten.
        const uint64_t began = ++stamps;
        const size_t end = entries.size();
        ++depth;
        struct Leave {
            MessageHandlerSet& set;
            ~Leave() {
                --set.depth;
                set.Tidy();
            }
        } leave{*this};
        for (size_t i = 0; i < end; ++i) {
            Entry& entry = entries[i];
            if (entry.removedAt != 0 && entry.removedAt <= began) continue;
            // On the heap: the list may grow while the handler runs, the handler stays where it is.
            Handler& handler = *entry.handler;
            if (!handler.life.IsAlive()) {
                MarkRemoved(entry);
                continue;
            }
            if (!visit(handler)) break;
        }
    }

    // Logs a handler's exception as "Exception {0} occured while {what} {1}".
    static void LogFailure(std::exception_ptr error, const char* what, const TMessage& message) {
        std::string type = "unknown";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            type = engine::DemangledName(typeid(e));
        } catch (...) {
        }
        engine::Log::Error(engine::CompositeFormat::FormatInvariant(
            std::string("Exception {0} occured while ") + what + " {1}", type, MessageText(message)));
        engine::Log::Exception(error);
    }

private:
    struct Entry {
        std::unique_ptr<Handler> handler;
        // The stamp of the forgetting; 0 while subscribed.
        uint64_t removedAt;
    };

    void MarkRemoved(Entry& entry) {
        if (entry.removedAt != 0) return;
        entry.removedAt = ++stamps;
        --count;
    }
    // Drops forgotten handlers once no delivery walks the list.
    void Tidy() {
        if (depth == 0 && entries.size() != count)
            std::erase_if(entries, [](const Entry& entry) { return entry.removedAt != 0; });
    }

    std::vector<Entry> entries;
    size_t count = 0;
    uint64_t stamps = 0;
    size_t depth = 0;
};

}  // namespace bw
