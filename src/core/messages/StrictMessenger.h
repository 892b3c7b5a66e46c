#pragma once

#include <list>
#include <memory>
#include <vector>

#include "core/messages/IMessageConsumer.h"
#include "core/messages/IMessageSender.h"
#include "core/messages/MessageHandlerSet.h"

namespace bw {

// Offers every message to all of its consumers, each of which says whether it took it; the consumers
// decide between them what they take. A message that nobody takes waits, in order of arrival, and is
// offered to each consumer that subscribes later, until one takes it. A consumer that throws counts as not
// taking the message and is logged; the message still waits. A waiting message is never dropped: paid
// rewards travel this way, so only the end of the process loses one. Main thread only.
template <class TMessage>
class StrictMessenger final : public IMessageSender<TMessage>, public IMessageConsumer<TMessage> {
public:
    void Listen(MessageConsume<TMessage> handler) override {
        if (!handler) return;
        handlers.Add(handler);
        OfferPending(handler);
    }
    void Forget(const MessageConsume<TMessage>& handler) override { handlers.Remove(handler); }

    void Send(const TMessage& message) override {
        bool taken = false;
        handlers.Walk([&](MessageConsume<TMessage>& handler) {
            taken = Offer(handler, message, "delivering") || taken;
            return true;
        });
        if (!taken) pending.push_back(std::make_shared<Pending>(Pending{message, false}));
    }

    size_t PendingCount() const { return pending.size(); }
    size_t ConsumerCount() const { return handlers.Count(); }

private:
    using Handlers = MessageHandlerSet<bool, TMessage>;
    struct Pending {
        TMessage message;
        bool done;
    };

    static bool Offer(MessageConsume<TMessage>& handler, const TMessage& message, const char* what) {
        try {
            return handler.call(message);
        } catch (...) {
            Handlers::LogFailure(std::current_exception(), what, message);
            return false;
        }
    }

    // Only the new consumer is asked; what it does not take waits for the next one.
    void OfferPending(MessageConsume<TMessage>& handler) {
        // A copy: the consumer may send, subscribe others or take messages while it is asked.
        const std::vector<std::shared_ptr<Pending>> waiting(pending.begin(), pending.end());
        for (const auto& entry : waiting) {
            if (entry->done) continue;
            if (!handler.life.IsAlive()) break;
            if (Offer(handler, entry->message, "handling")) {
                entry->done = true;
                pending.remove(entry);
            }
        }
    }

    Handlers handlers;
    std::list<std::shared_ptr<Pending>> pending;
};

}  // namespace bw
