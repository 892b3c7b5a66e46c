/*
 * Runs a whole game start over a simulated store that sells one product, then drives the debug
 * popup as a tester would, by pressing buttons found by their title. The constructor sets the
 * order: store and installer rows first, then the SDK start, then frames until the controller
 * scope is built, then the popup. A pressed button leads through the trade controller and the
 * real-money trader to the purchaser. The test reads the outcome from the purchases slot and the
 * captured log.
 */
#include "monetisation/debug/StoreCheats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/trade/TradeController.h"
#include "data/economy/PurchasesSlot.h"
#include "logic/startup/ControllerInstallers.h"
#include "logic/startup/StartupFixture.h"
#include "monetisation/purchases/Purchaser.h"
#include "monetisation/real_money/TraderReal.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"

namespace bw {
namespace {

// The start-up chain with the store, the purchaser's row and the store cheats' row in the controller scope.
class StoreCheatsTest : public testing::Test {
protected:
    StoreCheatsTest() {
        platform::ProductCatalog catalog;
        catalog.products.push_back({"crystals",
                                    platform::ProductType::Consumable,
                                    {},
                                    1,
                                    {{"USD", *platform::Decimal::Parse("1.99")}},
                                    "Crystals",
                                    "",
                                    30,
                                    0});
        store.emplace(saves.Path(), catalog);
        // The purchaser's factory below finds the store through the world's services, so the store
        // must be provided before the scope is built.
        providedStore = game.world.Services().Provide(*store);
        suite = &game.world.CreateObject("Suite").AddComponent<KorvenitGameplayTestSuite>();
        installers.Add(Purchaser::Row, [](engine::ContainerBuilder& b) {
            b.Register<Purchaser>([](engine::Container& c) {
                const auto* device = SingletonUtility::World()->Services().Find<platform::SimulatedStore>();
                return std::make_shared<Purchaser>(c.Resolve<PurchasesSlot>(), device->DefaultCatalog(),
                                                   nullptr);
            });
        });
        installers.Add(StoreCheats::Row,
                       [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<StoreCheats>(); });
        provided = game.world.Services().Provide(installers);
        game.sdk.Init();
        game.table->Ready(false);
        game.MakeRemoteBalance(game.MakeData(false), true, "Game/Scopes/WaitingControllerScope");
        // Stops after 40 frames, so a chain that does not get built cannot hang the run. The
        // constructor then skips the trader, and the test's first assertion reports it.
        for (int i = 0; i < 40 && !(game.Controllers() && game.Controllers()->IsBuilt()); ++i)
            game.frames.Frame();
        suite->ShowPopup();
        // The trader of real money, as the game's trade configuration lists it.
        if (game.Controllers() && game.Controllers()->IsBuilt()) {
            engine::Container& controllers = *game.Controllers()->GetContainer();
            // The trader takes its dependencies from the same container that holds the trade
            // controller it joins.
            controllers.Inject(trader);
            controllers.Resolve<TradeController>().RegisterTrader(trader);
        }
    }

    void Press(const std::string& title) {
        auto* button = suite->ButtonsPopup().CheatButtonPanel().FindButton(title);
        // A missing title fails the test but leaves just this function, so the caller's next steps
        // still run.
        ASSERT_NE(button, nullptr) << title;
        button->action();
    }

    // Declared first because the store and the game both take its path. Members are destroyed in
    // reverse order, so the folder outlives them.
    test::TempFolder saves;
    // Before the chain's world: the store component ends with the world and leaves the store then.
    std::optional<platform::SimulatedStore> store;
    test::StartupFixture game{saves.Path()};
    engine::Subscription providedStore;
    ControllerInstallers installers;
    engine::Subscription provided;
    KorvenitGameplayTestSuite* suite = nullptr;
    TraderReal trader;
};

TEST_F(StoreCheatsTest, TheStoreTabPaysForEveryProductAndLogsWhatThePlayerOwns) {
    ASSERT_TRUE(game.Controllers() && game.Controllers()->IsBuilt());
    std::vector<std::string> tabs;
    for (const auto& tab : suite->TabButtons()) tabs.push_back(tab.name);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), StoreCheats::Tab), tabs.end());
    game.frames.RunFor(1);
    Press("Buy crystals");
    game.frames.RunFor(1);
    // `at` throws when no purchase was counted, which also fails the test.
    EXPECT_EQ(game.Controllers()->GetContainer()->Resolve<PurchasesSlot>().ConsumableOwnedProductIds().at(
                  "crystals"),
              1);
    EXPECT_TRUE(game.log->Contains(engine::LogLevel::Information, "Paid crystals"))
        << "the tab pays a real-money price through the trade controller";
    Press("Log the purchases");
    // The price is the catalogue's own, 1.99 in USD.
    EXPECT_TRUE(game.log->Contains(engine::LogLevel::Information,
                                   "Store loaded: yes, bought anything: yes\ncrystals: 1.99 USD"));
}

}  // namespace
}  // namespace bw
