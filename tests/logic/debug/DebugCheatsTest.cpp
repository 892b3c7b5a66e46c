/*
 * Drives the debug panel through the start-up chain and checks what its buttons do to money, game
 * speed, saves and the log. The fixture puts the cheats' row into the installers and provides them
 * to the world's services before the scope with the controllers is made, then runs frames until
 * the controllers are built and opens the popup. The tests press buttons by title and read the
 * effect from the trade slot, the world's loop or the captured log. The last test ends the
 * controllers first and presses the buttons that remain.
 */
#include "logic/debug/DebugCheats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/trade/TradeController.h"
#include "core/trade/TradeSlot.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "logic/startup/ControllerInstallers.h"
#include "logic/startup/StartupFixture.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"

namespace bw {
namespace {

// The clinic's money as the shown location's trader takes it: what it was given.
class ParamEarnings final : public ITrader {
public:
    const std::string& Currency() const override { return MoneyParam::CurrencyName; }
    EventBase& OnChanged() override { return changed; }
    Event<const TradeReceipt&>& OnEarnReceiptCreated() override { return receipts; }
    bool CanPay(const IMoney&) override { return false; }
    void Earn(const IMoney& earning) override { Record(earning); }
    void Earn(const IMoney& earning, const std::string&, const std::string&) override { Record(earning); }
    // Refuses through the handler, in line with CanPay, so a caller waiting for the result still
    // gets an answer.
    void Pay(const IMoney&, std::shared_ptr<ITradeResultHandler> handler) override {
        handler->SetResult(false);
    }
    void Fields(engine::FieldVisitor&) override {}

    std::vector<std::pair<const ParamId*, double>> earned;

private:
    // Keeps the param's identity and the amount in order of arrival. Money of another type fails
    // the cast and leaves no entry.
    void Record(const IMoney& earning) {
        if (const auto* money = dynamic_cast<const MoneyParam*>(&earning))
            earned.emplace_back(money->Id(), money->Amount());
    }
    Event<> changed;
    Event<const TradeReceipt&> receipts;
};

// The start-up chain of the game with the debug panel and its cheats' row in the controller scope.
class DebugCheatsTest : public testing::Test {
protected:
    DebugCheatsTest() {
        suite = &game.world.CreateObject("Suite").AddComponent<KorvenitGameplayTestSuite>();
        installers.Add(DebugCheats::Row,
                       [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<DebugCheats>(); });
        provided = game.world.Services().Provide(installers);
        game.sdk.Init();
        game.table->Ready(false);
        scope = &game.MakeRemoteBalance(game.MakeData(false), true, "Game/Scopes/WaitingControllerScope");
        // The controllers may need several frames to be built, so the loop stops at the first one
        // that finds them ready. If forty frames are not enough, the first assertion of each test
        // reports it.
        for (int i = 0; i < 40 && !(game.Controllers() && game.Controllers()->IsBuilt()); ++i)
            game.frames.Frame();
        suite->ShowPopup();
    }

    // A failed ASSERT_NE leaves just this helper: the action of a missing button is not run, but
    // the calling test goes on.
    void Press(const std::string& title) {
        auto* button = suite->ButtonsPopup().CheatButtonPanel().FindButton(title);
        ASSERT_NE(button, nullptr) << title;
        button->action();
    }
    double Balance(const std::string& currency) {
        return game.Controllers()->GetContainer()->Resolve<TradeSlot>().GetMoney(currency).Value();
    }

    // Declared before the game, which takes its path, and so destroyed after it.
    test::TempFolder saves;
    test::StartupFixture game{saves.Path()};
    ControllerInstallers installers;
    // Ends before the installers and the game, as members are destroyed in reverse order.
    engine::Subscription provided;
    KorvenitGameplayTestSuite* suite = nullptr;
    RemoteBalanceScope* scope = nullptr;
};

TEST_F(DebugCheatsTest, TheTabsOfTheBuiltSubsystemsAddMoneySetTheGameSpeedSaveAndReport) {
    ASSERT_TRUE(game.Controllers() && game.Controllers()->IsBuilt());
    std::vector<std::string> tabs;
    for (const auto& tab : suite->TabButtons()) tabs.push_back(tab.name);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Money", "Time", "Saves", "SDK"}));

    ParamEarnings clinic;
    auto& trade = game.Controllers()->GetContainer()->Resolve<TradeController>();
    ASSERT_TRUE(trade.RegisterTrader(clinic));
    const double hard = Balance("Hard");
    Press("Soft money +1000");
    Press("Hard money +100");
    // The clinic is a local of this test while the controllers live on in the fixture, so it has
    // to leave the trade controller before the test ends.
    trade.UnregisterTrader(clinic);
    EXPECT_EQ(
        clinic.earned,
        (std::vector<std::pair<const ParamId*, double>>{{ParamIds::MoneySoft(), DebugCheats::SoftMoneyGift}}))
        << "the clinic's money, held by the shown location's root";
    // Hard money lands in the trade slot and passes the clinic by, whose list holds the soft gift
    // alone.
    EXPECT_DOUBLE_EQ(Balance("Hard"), hard + DebugCheats::HardMoneyGift);

    Press("Game speed x5");
    EXPECT_DOUBLE_EQ(game.world.Loop().GetTime().TimeScale(), 5);
    Press("Pause the game");
    EXPECT_DOUBLE_EQ(game.world.Loop().GetTime().TimeScale(), 0);
    Press("Game speed x1");

    Press("Save now");
    EXPECT_TRUE(game.log->Contains(engine::LogLevel::Information, "Saved the changed records"));
    Press("Log the SDK's state");
    EXPECT_TRUE(game.log->Contains(engine::LogLevel::Information, "SDK initialized: yes, ads started: "));
}

TEST_F(DebugCheatsTest, AButtonPressedAfterTheControllersEndedDoesNothing) {
    ASSERT_TRUE(game.Controllers() && game.Controllers()->IsBuilt());
    // The suite outlives the controllers and keeps their buttons, so Press still finds them and
    // their actions run with no controller scope behind them. The time scale then stays at 1
    // instead of going to 10.
    game.world.Destroy(game.Controllers()->Object());
    game.frames.Frame();
    ASSERT_EQ(game.Controllers(), nullptr);
    Press("Soft money +1000");
    Press("Game speed x10");
    EXPECT_DOUBLE_EQ(game.world.Loop().GetTime().TimeScale(), 1);
    EXPECT_EQ(game.log->Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace bw
