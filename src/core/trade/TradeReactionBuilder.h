#pragma once

#include <functional>
#include <optional>

#include "core/trade/ITradeReactionBuilder.h"
#include "core/trade/ITradeResultHandler.h"

namespace bw {

// The outcome of one payment and the reactions to it. The first result counts and never changes. Before
// it, each kind holds one reaction: attaching another replaces it, since screens attach theirs again and
// must not be called twice. When the result arrives the success or failure reaction runs, then the result
// one, each once; a reaction attached afterwards runs during the attaching call. A reaction that throws is
// logged and the others still run.
class TradeReactionBuilder final : public ITradeReactionBuilder, public ITradeResultHandler {
public:
    void SetResult(bool success) override;

    ITradeReactionBuilder& OnResult(std::function<void(bool)> reaction) override;
    ITradeReactionBuilder& OnSuccess(std::function<void()> reaction) override;
    ITradeReactionBuilder& OnFail(std::function<void()> reaction) override;

    const std::optional<bool>& Result() const { return result; }

private:
    static void Run(const std::function<void()>& reaction);

    std::function<void()> onSuccess;
    std::function<void()> onFail;
    std::function<void(bool)> onResult;
    std::optional<bool> result;
};

}  // namespace bw
