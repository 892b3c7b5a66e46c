#pragma once

#include <functional>

namespace bw {

// What a payer attaches to a payment; each call returns the same builder, so calls chain:
//     trade.Pay(price)->OnSuccess(unlock).OnFail(showShop);
class ITradeReactionBuilder {
public:
    virtual ~ITradeReactionBuilder() = default;
    virtual ITradeReactionBuilder& OnResult(std::function<void(bool)> reaction) = 0;
    virtual ITradeReactionBuilder& OnSuccess(std::function<void()> reaction) = 0;
    virtual ITradeReactionBuilder& OnFail(std::function<void()> reaction) = 0;
};

}  // namespace bw
