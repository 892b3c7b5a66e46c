// The start-up chain on the manual clock: when the remote balance scope builds, when the controller
// scope is made and when it builds, for each way its inputs can arrive.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/remote/RemoteBalanceSlot.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeSlot.h"
#include "data/TutorialSlot.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/research/ResearchesSlot.h"
#include "engine/di/IInjectable.h"
#include "logic/remote_balance/RemoteBalanceUpdateController.h"
#include "logic/startup/ControllerInstallers.h"
#include "logic/startup/NamedSlotResolver.h"
#include "logic/startup/StartupFixture.h"
#include "logic/tutorial/TutorialController.h"

using namespace bw;

namespace {

// Also the starting value of the measured frame, so a scope that never builds compares equal to a
// case that expects this. No counted frame can match it, as counting starts at 1.
constexpr int Never = -1;

// One way for the inputs to arrive and the frame in which the scope must then be built. Frames
// count from 1, and an input with frame n is given just before frame n runs.
struct ScopeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* name;
    int sdkAtFrame;    // 0: before anything wakes; Never: never
    int tableAtFrame;  // 0: ready before; Never: never
    bool waitForRemoteData;
    int builtAtFrame;  // Never: still waiting after 40 frames
};

class RemoteBalanceScopeBuild : public testing::TestWithParam<ScopeCase> {};

TEST_P(RemoteBalanceScopeBuild, BuildsAfterItsInputsAndOneFrameMore) {
    const ScopeCase& c = GetParam();
    // Declared before the game, so it is destroyed after it: the fixture still saves the storage
    // in its destructor.
    test::TempFolder saves;
    test::StartupFixture game(saves.Path());
    if (c.sdkAtFrame == 0) game.sdk.Init();
    if (c.tableAtFrame == 0) game.table->Ready(false);
    // Without the remote configuration service that input is complete at once, which leaves the
    // SDK and the table as the things to wait for.
    DataScope& data = game.MakeData(false);
    RemoteBalanceScope& scope = game.MakeRemoteBalance(data, c.waitForRemoteData);
    int built = Never;
    // Stops at the first built frame. The latest build expected is in frame 7, so 40 frames leave
    // ample room before a scope counts as still waiting.
    for (int frame = 1; frame <= 40 && built == Never; ++frame) {
        if (frame == c.sdkAtFrame) game.sdk.Init();
        if (frame == c.tableAtFrame) game.table->Ready(true);
        game.frames.Frame();
        if (scope.IsBuilt()) built = frame;
    }
    EXPECT_EQ(built, c.builtAtFrame);
}

// The SDK lets the scope build in the frame it arrives in, while the table costs one frame more.
// With the SDK at 2 and the table at 6, frames 2 to 6 pass unbuilt and the scope is built in frame
// 7.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteBalanceScopeBuild,
                         testing::Values(ScopeCase{"EverythingReadyBuildsInTheFirstFrame", 0, 0, true, 1},
                                         ScopeCase{"SdkInitializedLaterBuildsInThatFrame", 3, 0, true, 3},
                                         ScopeCase{"TableReadyLaterBuildsOneFrameAfter", 0, 4, true, 5},
                                         ScopeCase{"SdkThenTableEachWaitedFor", 2, 6, true, 7},
                                         ScopeCase{"TablesNotWaitedForWithoutWaitForRemoteData", 0, Never,
                                                   false, 1},
                                         ScopeCase{"TableNeverReadyKeepsWaiting", 0, Never, true, Never},
                                         ScopeCase{"SdkNeverInitializedKeepsWaiting", Never, 0, true, Never}),
                         [](const auto& info) { return std::string(info.param.name); });

// Records the container that injected it.
class LoadingView final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override { injectedBy = &container; }
    engine::Container* injectedBy = nullptr;
};

// Starts the chain with its inputs ready and keeps the scope for the tests. StartRemoteBalance has
// to run before Update, which reads the scope and its container.
class StartupChainTest : public testing::Test {
protected:
    // Runs frames until the remote balance scope is built; the frame count then.
    int64_t StartRemoteBalance(bool withRemoteConfig, const std::string& controllerScope) {
        // Both inputs are given before the scope is made, because the loop below has no frame
        // limit and would not end while one was missing.
        game.sdk.Init();
        game.table->Ready(false);
        scope = &game.MakeRemoteBalance(game.MakeData(withRemoteConfig), true, controllerScope);
        while (!scope->IsBuilt()) game.frames.Frame();
        return game.FrameCount();
    }
    RemoteBalanceUpdateController& Update() {
        return scope->GetContainer()->Resolve<RemoteBalanceUpdateController>();
    }

    // Has to stay above game, which is constructed from its path and saves on destruction.
    test::TempFolder saves;
    test::StartupFixture game{saves.Path()};
    RemoteBalanceScope* scope = nullptr;
};

TEST_F(StartupChainTest, ControllerScopeIsMadeTenFramesAfterTheBuildEvenWhenTheBalanceIsAppliedAtOnce) {
    const int64_t built = StartRemoteBalance(false, "Game/Scopes/WaitingControllerScope");
    // Without the remote configuration the update is complete as soon as the scope is built, so
    // only the fixed delay can hold back the controller scope.
    ASSERT_TRUE(Update().IsFetchComplete().Value());
    std::optional<int64_t> created;
    // The limit lies well past the delay, so a controller scope that is never made fails the test
    // and does not hang it.
    while (!created && game.FrameCount() < built + 30) {
        game.frames.Frame();
        if (game.Controllers()) created = game.FrameCount();
    }
    ASSERT_TRUE(created);
    EXPECT_EQ(*created, built + RemoteBalanceScope::ControllerScopeDelayFrames);
    // The balance was applied already: it builds in the frame it was made in.
    EXPECT_TRUE(game.Controllers()->IsBuilt());
    // The parent link lets the controllers resolve what the remote balance scope registered.
    EXPECT_EQ(game.Controllers()->GetContainer()->Parent(), scope->GetContainer());
}

TEST_F(StartupChainTest, ControllerScopeBuildsWhenTheRemoteBalanceUpdateCompletes) {
    StartRemoteBalance(true, "Game/Scopes/WaitingControllerScope");
    game.frames.Frames(RemoteBalanceScope::ControllerScopeDelayFrames);
    ControllerScope* controllers = game.Controllers();
    ASSERT_NE(controllers, nullptr);
    EXPECT_FALSE(controllers->IsBuilt());
    bool builtBeforeComplete = false;
    // The SDK's first fetch never comes here, so it is the fallback's time-out that ends this
    // loop.
    while (!Update().IsFetchComplete().Value()) {
        game.frames.Frame();
        // The state is read again after the frame: building in the very frame that completes the
        // update is allowed, and only a build while it is still incomplete counts.
        builtBeforeComplete |= controllers->IsBuilt() && !Update().IsFetchComplete().Value();
    }
    EXPECT_FALSE(builtBeforeComplete);
    game.frames.Frame();
    EXPECT_TRUE(controllers->IsBuilt());
    // The update ran its steps before it completed: "revenue_interval" 15 gives 1800 s.
    EXPECT_DOUBLE_EQ(game.time->SoftIncomePeriod().TotalSeconds(), 1800);
}

TEST_F(StartupChainTest, TheUpdateCompletesOnceInARun) {
    StartRemoteBalance(true, "Game/Scopes/WaitingControllerScope");
    RemoteBalanceUpdateController& update = Update();
    ASSERT_FALSE(update.IsFetchComplete().Value());
    int raised = 0;
    // Counts changes in either direction, so a fall back to false would be noticed too. The
    // subscription is held in a variable so that it lasts through the run.
    auto counting = update.IsFetchComplete().OnChanged().Subscribe([&raised](const bool&) { ++raised; });
    // Twice the time-out: the update completes in the first half, and the second half gives a
    // repeated completion time to show.
    game.frames.RunFor(RemoteBalanceController::DefaultTimeOut * 2);
    EXPECT_TRUE(update.IsFetchComplete().Value());
    EXPECT_EQ(raised, 1);
}

TEST_F(StartupChainTest, WithoutWaitForRemoteBalanceTheControllersStartBeforeTheBalanceIsApplied) {
    // The chosen controller scope is the only difference from the waiting case: the same
    // unfinished update must not hold this one back.
    StartRemoteBalance(true, "Game/Scopes/EagerControllerScope");
    game.frames.Frames(RemoteBalanceScope::ControllerScopeDelayFrames);
    ASSERT_NE(game.Controllers(), nullptr);
    EXPECT_TRUE(game.Controllers()->IsBuilt());
    EXPECT_FALSE(Update().IsFetchComplete().Value());
}

TEST_F(StartupChainTest, TheLoadingObjectIsInjectedByTheControllerScope) {
    // Made before the chain starts, so it is already in the world when the controller scope is
    // built. The pointer must then be the controllers' own container and not its parent's.
    auto& view = game.world.CreateObject("Loading").AddComponent<LoadingView>();
    StartRemoteBalance(false, "Game/Scopes/WaitingControllerScope");
    game.frames.Frames(RemoteBalanceScope::ControllerScopeDelayFrames);
    ASSERT_NE(game.Controllers(), nullptr);
    EXPECT_EQ(view.injectedBy, game.Controllers()->GetContainer());
}

TEST_F(StartupChainTest, ControllerScopeRegistersItsOwnRowsAndTheContributedOnesInRowOrder) {
    std::vector<int> installed;
    ControllerInstallers installers;
    // Deliberately out of order, so that the expected 8, 11, 16 can come only from sorting by row.
    // A row installed twice would make the list longer and fail as well.
    for (int row : {16, 8, 11}) {
        // row is copied because it ends with its pass through the loop, long before the installer
        // is called.
        installers.Add(row, [&installed, row](engine::ContainerBuilder&) { installed.push_back(row); });
    }
    // The installers have to be provided before the chain starts, and the subscription kept until
    // the controller scope has been built.
    auto provided = game.world.Services().Provide(installers);
    StartRemoteBalance(false, "Game/Scopes/WaitingControllerScope");
    game.frames.Frames(RemoteBalanceScope::ControllerScopeDelayFrames);
    ASSERT_TRUE(game.Controllers() && game.Controllers()->IsBuilt());
    EXPECT_EQ(installed, (std::vector<int>{8, 11, 16}));
    engine::Container& controllers = *game.Controllers()->GetContainer();
    EXPECT_NE(controllers.TryResolve<TutorialController>(), nullptr);
    // The trade controller is an entry point: it has started and given the initial money once.
    EXPECT_NE(controllers.TryResolve<TradeController>(), nullptr);
    EXPECT_TRUE(controllers.Resolve<TradeSlot>().AppMoneyGiven.Value());
}

TEST_F(StartupChainTest, NamedSlotsAreResolvedFromTheLoadedStateAndMadeOnFirstRequest) {
    StartRemoteBalance(false, "Game/Scopes/WaitingControllerScope");
    auto& resolve = scope->GetContainer()->Resolve<NamedSlotResolver>();
    Slot* location = resolve(typeid(LocationSlot), "Clinic");
    ASSERT_NE(dynamic_cast<LocationSlot*>(location), nullptr);
    EXPECT_EQ(location->Name(), "Clinic");
    // The second request must return the slot that the first one made, or the location's state
    // would be split between two objects.
    EXPECT_EQ(resolve(typeid(LocationSlot), "Clinic"), location);
    EXPECT_NE(dynamic_cast<LocationTimeSlot*>(resolve(typeid(LocationTimeSlot), "ClinicTime")), nullptr);
    // A name belongs to one slot whatever its kind: Clinic is taken by a LocationSlot, so the
    // request gives null and does not make a second slot.
    EXPECT_EQ(resolve(typeid(LocationTimeSlot), "Clinic"), nullptr)
        << "a slot of that name is of another kind";
    // A table is not a slot, so nothing can be made for it: the result is null and an error is
    // logged.
    EXPECT_EQ(resolve(typeid(test::TestTable), "Nowhere"), nullptr);
    EXPECT_TRUE(game.log->Contains(engine::LogLevel::Error, "cannot be created"));
}

TEST_F(StartupChainTest, EveryUniqueSlotIsRegisteredInTheRemoteBalanceScope) {
    StartRemoteBalance(false, "Game/Scopes/WaitingControllerScope");
    engine::Container& container = *scope->GetContainer();
    // Compared by address: the container has to hand out the storage's own slots, since changes
    // made to a copy would not be saved.
    EXPECT_EQ(&container.Resolve<TutorialSlot>(), game.storage->Get<TutorialSlot>());
    EXPECT_EQ(&container.Resolve<ResearchesSlot>(), game.storage->Get<ResearchesSlot>());
    EXPECT_EQ(&container.Resolve<RemoteBalanceSlot>(), game.storage->Get<RemoteBalanceSlot>());
}

TEST_F(StartupChainTest, DestroyingTheScopeWhileItWaitsEndsTheWaitQuietly) {
    // Only the table is ready, so the scope keeps waiting for the SDK. StartRemoteBalance cannot
    // be used here, as it returns only after the build.
    game.table->Ready(false);
    RemoteBalanceScope& waiting = game.MakeRemoteBalance(game.MakeData(false), true);
    game.frames.Frames(3);
    game.world.Destroy(waiting.Object());
    game.frames.Frames(2);
    // Raised after the scope is gone: a listener left behind would run now, and the frames that
    // follow give a wait still pending the chance to go on and log.
    game.sdk.Init();
    game.frames.Frames(3);
    EXPECT_EQ(game.log->Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(game.log->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
