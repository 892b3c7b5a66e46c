#include "framework/UniqueCancellationTokenSource.h"

#include <gtest/gtest.h>

#include <optional>

namespace bw {
namespace {

TEST(UniqueCancellationTokenSourceTest, NewTokenCancelsThePreviousOne) {
    engine::Lifetime owner;
    UniqueCancellationTokenSource source(owner.Ref());
    const auto first = source.GetTokenAndCancelPrevious();
    EXPECT_FALSE(first.IsCancellationRequested());
    const auto second = source.GetTokenAndCancelPrevious();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());
    source.Cancel();  // without a current source: nothing
    EXPECT_FALSE(source.GetTokenAndCancelPrevious().IsCancellationRequested());
}

TEST(UniqueCancellationTokenSourceTest, TokensEndWithTheOwnersObject) {
    std::optional<engine::Lifetime> owner(std::in_place);
    UniqueCancellationTokenSource source(owner->Ref());
    const auto token = source.GetTokenAndCancelPrevious();
    owner.reset();
    EXPECT_TRUE(token.IsCancellationRequested());
    // Nothing new runs for a destroyed object.
    EXPECT_TRUE(source.GetTokenAndCancelPrevious().IsCancellationRequested());
}

TEST(UniqueCancellationTokenSourceTest, DestroyingTheSourceCancelsItsToken) {
    engine::Lifetime owner;
    engine::CancellationToken token;
    {
        UniqueCancellationTokenSource source(owner.Ref());
        token = source.GetTokenAndCancelPrevious();
    }
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
}  // namespace bw
