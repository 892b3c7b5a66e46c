#pragma once

#include "core/messages/MessageHandler.h"

namespace bw {

template <class TMessage>
class IMessageConsumer {
public:
    virtual ~IMessageConsumer() = default;
    // An absent handler is ignored; a handler already listening keeps its one entry. The messages that
    // wait for a consumer are offered to the new one.
    virtual void Listen(MessageConsume<TMessage> handler) = 0;
    virtual void Forget(const MessageConsume<TMessage>& handler) = 0;
};

}  // namespace bw
