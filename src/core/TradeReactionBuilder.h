#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/ITradeReactionBuilder.h"
#include "core/ITradeResultHandler.h"

namespace bw {

// The outcome of one payment and the reactions to it. The first result counts and never changes; every
// reaction attached before it runs once when it arrives (the success or failure ones first, then the
// result ones, each in order of attachment), and one attached afterwards runs during the attaching call.
// A reaction that throws is logged and the others still run.
class TradeReactionBuilder final : public ITradeReactionBuilder, public ITradeResultHandler {
public:
    void SetResult(bool success) override;

    ITradeReactionBuilder& OnResult(std::function<void(bool)> reaction) override;
    ITradeReactionBuilder& OnSuccess(std::function<void()> reaction) override;
    ITradeReactionBuilder& OnFail(std::function<void()> reaction) override;

    const std::optional<bool>& Result() const { return result; }

private:
    static void Run(const std::function<void()>& reaction);

    std::vector<std::function<void()>> onSuccess;
    std::vector<std::function<void()>> onFail;
    std::vector<std::function<void(bool)>> onResult;
    std::optional<bool> result;
};

}  // namespace bw
