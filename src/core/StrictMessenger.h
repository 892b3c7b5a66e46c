#pragma once

#include <list>
#include <memory>
#include <vector>

#include "core/IMessageConsumer.h"
#include "core/IMessageSender.h"
#include "core/MessageHandlerSet.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"

namespace bw {

// Offers every message to its consumers until one takes it: each message is taken by exactly one
// consumer. A message that nobody takes waits, in order of arrival, and is offered to each consumer that
// subscribes later. A consumer that throws counts as not taking the message and is logged; a message
// whose delivery has failed MaxFailedDeliveries times is dropped with an error, so that one broken
// message does not come back for ever. Main thread only.
template <class TMessage>
class StrictMessenger final : public IMessageSender<TMessage>, public IMessageConsumer<TMessage> {
public:
    static constexpr int MaxFailedDeliveries = 3;

    void Listen(MessageConsume<TMessage> handler) override {
        if (!handlers.Add(handler)) return;
        OfferPending(handler);
    }
    void Forget(const MessageConsume<TMessage>& handler) override { handlers.Remove(handler); }

    void Send(const TMessage& message) override {
        int failures = 0;
        bool taken = false;
        handlers.Walk([&](MessageConsume<TMessage>& handler) {
            taken = Offer(handler, message, failures, "delivering");
            return !taken;
        });
        if (!taken && !Dropped(message, failures)) {
            pending.push_back(std::make_shared<Pending>(Pending{message, failures, false}));
        }
    }

    size_t PendingCount() const { return pending.size(); }
    size_t ConsumerCount() const { return handlers.Count(); }

private:
    using Handlers = MessageHandlerSet<bool, TMessage>;
    struct Pending {
        TMessage message;
        int failures;
        bool done;
    };

    static bool Offer(MessageConsume<TMessage>& handler, const TMessage& message, int& failures,
                      const char* what) {
        try {
            return handler.call(message);
        } catch (...) {
            ++failures;
            Handlers::LogFailure(std::current_exception(), what, message);
            return false;
        }
    }

    static bool Dropped(const TMessage& message, int failures) {
        if (failures < MaxFailedDeliveries) return false;
        engine::Log::Error(engine::CompositeFormat::FormatInvariant(
            "Message {0} dropped after {1} failed deliveries", MessageText(message), failures));
        return true;
    }

    // Only the new consumer is asked; what it does not take waits for the next one.
    void OfferPending(MessageConsume<TMessage> handler) {
        // A copy: the consumer may send, subscribe others or take messages while it is asked.
        const std::vector<std::shared_ptr<Pending>> waiting(pending.begin(), pending.end());
        for (const auto& entry : waiting) {
            if (entry->done) continue;
            if (!handler.life.IsAlive()) break;
            const bool taken = Offer(handler, entry->message, entry->failures, "handling");
            if (taken || Dropped(entry->message, entry->failures)) {
                entry->done = true;
                pending.remove(entry);
            }
        }
    }

    Handlers handlers;
    std::list<std::shared_ptr<Pending>> pending;
};

}  // namespace bw
