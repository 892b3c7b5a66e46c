/*
 * Holds reactions to a trade until its result is known, then runs those for that outcome, followed
 * by those for either. The first SetResult is final and later calls do nothing. A reaction
 * attached afterwards runs at once if it fits the result and is otherwise discarded.
 */
#include "core/TradeReactionBuilder.h"

#include <exception>

#include "engine/log/Log.h"

namespace bw {

void TradeReactionBuilder::Run(const std::function<void()>& reaction) {
    try {
        reaction();
    } catch (...) {
        // The exception stops here, so one failing reaction does not keep the later ones from
        // running.
        engine::Log::Exception(std::current_exception(), "TradeReactionBuilder");
    }
}

void TradeReactionBuilder::SetResult(bool success) {
    if (result) return;
    result = success;
    // Taken out first: reactions run once, and one attached while these run is called at once instead.
    auto outcomeReactions = std::move(success ? onSuccess : onFail);
    auto resultReactions = std::move(onResult);
    // A moved-from container may still hold elements, and the other outcome's list was not moved
    // at all: after a success, onFail is dropped unrun here.
    onSuccess.clear();
    onFail.clear();
    onResult.clear();
    for (const auto& reaction : outcomeReactions) Run(reaction);
    for (const auto& reaction : resultReactions) Run([&] { reaction(success); });
}

ITradeReactionBuilder& TradeReactionBuilder::OnResult(std::function<void(bool)> reaction) {
    if (!reaction) return *this;
    if (result) {
        Run([&] { reaction(*result); });
    } else {
        onResult.push_back(std::move(reaction));
    }
    return *this;
}

ITradeReactionBuilder& TradeReactionBuilder::OnSuccess(std::function<void()> reaction) {
    if (!reaction) return *this;
    if (!result) {
        onSuccess.push_back(std::move(reaction));
    } else if (*result) {
        Run(reaction);
    }
    return *this;
}

ITradeReactionBuilder& TradeReactionBuilder::OnFail(std::function<void()> reaction) {
    if (!reaction) return *this;
    if (!result) {
        onFail.push_back(std::move(reaction));
    } else if (!*result) {
        Run(reaction);
    }
    return *this;
}

}  // namespace bw
