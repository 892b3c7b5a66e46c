/*
 * Lets code send a message without knowing how the messenger delivers it.
 */
#pragma once

namespace bw {

template <class TMessage>
class IMessageSender {
public:
    virtual ~IMessageSender() = default;
    virtual void Send(const TMessage& message) = 0;
};

}  // namespace bw
