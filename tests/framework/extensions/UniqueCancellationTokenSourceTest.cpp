#include "framework/extensions/UniqueCancellationTokenSource.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/objects/World.h"
#include "support/LoopFixture.h"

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

// A behaviour that keeps its source as a member, made before the component is on its object.
struct Behaviour : engine::Component {
    UniqueCancellationTokenSource cancellation{*this};
};

TEST(UniqueCancellationTokenSourceTest, AComponentsTokensEndWithItsObject) {
    test::LoopFixture f;
    engine::World world(f.loop);
    engine::SceneObject& body = world.CreateObject("Body");
    auto& behaviour = body.AddComponent<Behaviour>();
    const auto token = behaviour.cancellation.GetTokenAndCancelPrevious();
    // Cancelled as the object's life ends, not only later when the component itself goes.
    bool cancelledWithTheObject = false;
    auto watch = body.Life().OnEnd([&] { cancelledWithTheObject = token.IsCancellationRequested(); });
    f.Frame();
    EXPECT_FALSE(token.IsCancellationRequested());
    world.Destroy(body);
    f.Frame();
    EXPECT_TRUE(cancelledWithTheObject);
}

}  // namespace
}  // namespace bw
