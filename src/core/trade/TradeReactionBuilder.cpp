/*
 * Holds the reactions to a payment until its result arrives, then runs them once. SetResult and
 * the attaching methods may come in either order: before the result a reaction is stored,
 * afterwards it runs at once if it fits the outcome. Everything runs on the caller's stack, with
 * no queue.
 */
#include "core/trade/TradeReactionBuilder.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"

namespace bw {

void TradeReactionBuilder::Run(const std::function<void()>& reaction) {
    try {
        reaction();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "TradeReactionBuilder");
    }
}

void TradeReactionBuilder::SetResult(bool success) {
    // Tests whether a result is present, not its value: a stored false also blocks a later true.
    if (result) return;
    result = success;
    // Taken out first: reactions run once, and one attached while these run is called at once instead.
    auto outcomeReaction = std::exchange(success ? onSuccess : onFail, nullptr);
    auto resultReaction = std::exchange(onResult, nullptr);
    // The reaction to the outcome that did not happen is dropped, which releases whatever it
    // captured.
    onSuccess = nullptr;
    onFail = nullptr;
    if (outcomeReaction) Run(outcomeReaction);
    if (resultReaction) Run([&] { resultReaction(success); });
}

ITradeReactionBuilder& TradeReactionBuilder::OnResult(std::function<void(bool)> reaction) {
    if (!reaction) return *this;
    if (result) {
        Run([&] { reaction(*result); });
    } else {
        onResult = std::move(reaction);
    }
    return *this;
}

ITradeReactionBuilder& TradeReactionBuilder::OnSuccess(std::function<void()> reaction) {
    if (!reaction) return *this;
    if (!result) {
        onSuccess = std::move(reaction);
    } else if (*result) {
        Run(reaction);
    }
    return *this;
}

ITradeReactionBuilder& TradeReactionBuilder::OnFail(std::function<void()> reaction) {
    if (!reaction) return *this;
    if (!result) {
        onFail = std::move(reaction);
    } else if (!*result) {
        Run(reaction);
    }
    return *this;
}

}  // namespace bw
