#pragma once

#include "core/messages/IMessageReceiver.h"
#include "core/messages/IMessageSender.h"
#include "core/messages/MessageHandlerSet.h"

namespace bw {

// Delivers every message to every receiver present at that moment; nothing is kept. A receiver that
// throws is logged and the others still get the message. Main thread only.
template <class TMessage>
class BroadcastMessenger final : public IMessageSender<TMessage>, public IMessageReceiver<TMessage> {
public:
    void Listen(MessageReceive<TMessage> handler) override { handlers.Add(std::move(handler)); }
    void Forget(const MessageReceive<TMessage>& handler) override { handlers.Remove(handler); }

    void Send(const TMessage& message) override {
        handlers.Walk([&message](MessageReceive<TMessage>& handler) {
            try {
                handler.call(message);
            } catch (...) {
                Handlers::LogFailure(std::current_exception(), "delivering", message);
            }
            return true;
        });
    }

    size_t ReceiverCount() const { return handlers.Count(); }

private:
    using Handlers = MessageHandlerSet<void, TMessage>;
    Handlers handlers;
};

}  // namespace bw
