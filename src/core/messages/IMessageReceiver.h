#pragma once

#include "core/messages/MessageHandler.h"

namespace bw {

template <class TMessage>
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // An absent handler is ignored; a handler already listening keeps its one entry.
    virtual void Listen(MessageReceive<TMessage> handler) = 0;
    virtual void Forget(const MessageReceive<TMessage>& handler) = 0;
};

}  // namespace bw
