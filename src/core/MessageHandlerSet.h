#pragma once

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageHandler.h"
#include "engine/log/Log.h"
#include "engine/reflect/DemangledName.h"
#include "engine/text/CompositeFormat.h"

namespace bw {

// The handlers of one messenger in order of subscription, and the copies that deliveries walk. Each
// delivery walks its own copy, so handlers may subscribe, forget and send while it runs; the copies are
// kept for reuse, one per nesting depth, so that sending does not allocate once they have grown.
template <class TResult, class TMessage>
class MessageHandlerSet {
public:
    using Handler = MessageHandler<TResult, TMessage>;
    using Entries = std::vector<std::shared_ptr<Handler>>;

    bool Add(Handler handler) {
        if (!handler) return false;
        for (const auto& entry : entries) {
            if (entry->Matches(handler)) return false;
        }
        entries.push_back(std::make_shared<Handler>(std::move(handler)));
        return true;
    }

    void Remove(const Handler& handler) {
        if (!handler) return;
        std::erase_if(entries, [&handler](const auto& entry) { return entry->Matches(handler); });
    }

    void Remove(const std::shared_ptr<Handler>& entry) { std::erase(entries, entry); }

    size_t Count() const { return entries.size(); }

    // Calls `visit(handler)` for each handler subscribed when the walk began, until it returns false.
    // Handlers whose target has been destroyed are dropped and skipped.
    template <class Visit>
    void Walk(Visit visit) {
        if (copies.size() <= depth) copies.emplace_back();
        Entries& copy = copies[depth];
        copy.assign(entries.begin(), entries.end());
        ++depth;
        struct Leave {
            MessageHandlerSet& set;
            Entries& copy;
            ~Leave() {
                copy.clear();
                --set.depth;
            }
        } leave{*this, copy};
        for (const auto& entry : copy) {
            if (!entry->life.IsAlive()) {
                Remove(entry);
                continue;
            }
            if (!visit(*entry)) break;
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
    Entries entries;
    // A deque: a nested delivery adds its copy without moving the ones in use.
    std::deque<Entries> copies;
    size_t depth = 0;
};

}  // namespace bw
