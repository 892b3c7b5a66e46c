/*
 * Exercises the trade controller from a price to the saved balance. A payment goes to the trader
 * of its currency, which reports the outcome to a reaction builder; reactions attached before the
 * outcome wait for it, and those attached later run at once. The plain currencies settle inside
 * the call, while a registered trader may answer later. Balances and the marks for money already
 * given live in a record that some tests reload to imitate a restart. Refusals are checked through
 * the captured log as well as through the record.
 */
#include "core/trade/TradeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneySoft.h"
#include "core/trade/TradeFixture.h"
#include "core/trade/TradeReactionBuilder.h"

using namespace bw;
using namespace bw::test;
using engine::LogLevel;

namespace {

// The scope is built from references to the record and the configuration, so both are declared
// before it and outlive it. The log is also declared earlier, which lets it capture what the
// controller writes while the scope starts.
struct TradeControllerTest : testing::Test {
    TradeRecords records;
    std::unique_ptr<TradeSlot> slot = records.Fresh();
    TradeInfo info;
    engine::ScopedCapture log;
    std::unique_ptr<TradeScope> scope = std::make_unique<TradeScope>(info, *slot);
    TradeController& trade = scope->Trade();

    double Crystals() { return slot->GetMoney("Hard").Value(); }
    void SetCrystals(double amount) { slot->GetMoney("Hard").SetValue(amount); }
};

TEST_F(TradeControllerTest, AnAffordablePaymentIsTakenBeforePayReturns) {
    SetCrystals(25);
    MoneyHard price(10);
    std::vector<std::string> calls;
    auto builder = trade.Pay(&price);
    EXPECT_EQ(Crystals(), 15);
    // The outcome is known by now, so matching reactions run as they are attached and the calls
    // follow the order of attachment.
    builder->OnSuccess([&] { calls.push_back("success"); })
        .OnResult([&](bool success) { calls.push_back(success ? "result true" : "result false"); })
        .OnFail([&] { calls.push_back("fail"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"success", "result true"}));
}

TEST_F(TradeControllerTest, AnUnaffordablePaymentFailsQuietly) {
    SetCrystals(5);
    MoneyHard price(10);
    std::vector<std::string> calls;
    trade.Pay(&price)->OnFail([&] { calls.push_back("fail"); }).OnResult([&](bool success) {
        calls.push_back(success ? "true" : "false");
    });
    EXPECT_EQ(Crystals(), 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"fail", "false"}));
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

TEST_F(TradeControllerTest, ANegativePriceNeverCredits) {
    SetCrystals(5);
    MoneyHard price(-10);
    // Taking -10 from 5 would leave 15, so a negative price has to be refused rather than just
    // compared with the balance.
    EXPECT_FALSE(trade.CanPay(&price));
    // Starts as true so that a reaction that is not called fails the test too.
    bool paid = true;
    trade.Pay(&price)->OnResult([&](bool success) { paid = success; });
    EXPECT_FALSE(paid);
    EXPECT_EQ(Crystals(), 5);
    // A price of 0 costs nothing and can always be paid.
    MoneyHard nothing(0);
    EXPECT_TRUE(trade.CanPay(&nothing));
}

TEST_F(TradeControllerTest, AMisspeltCurrencyIsAnErrorAndLeavesNoBalance) {
    // The amount is 0, so the refusal comes from the unknown currency and not from a lack of
    // money.
    AnyMoney misspelt("Hadr", 0);
    EXPECT_FALSE(trade.CanPay(&misspelt));
    bool failed = false;
    trade.Pay(&misspelt)->OnFail([&] { failed = true; });
    trade.Earn(&misspelt);
    trade.Earn(&misspelt, "shop", TradeController::MethodObtaining::Purchase);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Pay AnyMoney 0 is not available"));
    EXPECT_EQ(log->Count(LogLevel::Error, "Earn AnyMoney 0 is not available"), 2u);
    // A lookup that creates balances would leave the misspelt name in the record, and it would
    // then be saved.
    EXPECT_FALSE(slot->Money.ContainsKey("Hadr"));
    EXPECT_EQ(trade.FindTrader("Hadr"), nullptr);
}

TEST_F(TradeControllerTest, NoPriceAndBlankCurrenciesFailAtOnce) {
    bool failed = false;
    trade.Pay(nullptr)->OnFail([&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Pay null is not available"));
    // Spaces are not an empty string, so a plain emptiness check would let this name through.
    AnyMoney blank("  ", 1);
    EXPECT_FALSE(trade.CanPay(&blank));
    trade.Earn(&blank);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Earn AnyMoney 1 is not available"));
    int calls = 0;
    trade.ListenChanged(" ", [&] { ++calls; });
    EXPECT_TRUE(slot->Money.Value().empty());
}

TEST_F(TradeControllerTest, FreePricesAlwaysSucceedAndKeepNoBalance) {
    MoneyFree price;
    bool paid = false;
    trade.Pay(&price)->OnSuccess([&] { paid = true; });
    trade.Earn(&price);
    EXPECT_TRUE(paid);
    EXPECT_TRUE(trade.CanPay(&price));
    EXPECT_TRUE(slot->Money.Value().empty());
}

TEST_F(TradeControllerTest, AnAdsPriceFailsUntilItsTraderIsRegistered) {
    AnyMoney video("Ads", 0);
    int changes = 0;
    // The reaction is accepted before the currency has a trader. Registering counts as a change
    // (1), the trader's own event as another (2), and unregistering as a third (3); an event
    // raised after that no longer arrives.
    trade.ListenChanged("Ads", [&] { ++changes; });
    EXPECT_FALSE(trade.CanPay(&video));
    bool granted = false;
    trade.Pay(&video)->OnSuccess([&] { granted = true; });
    EXPECT_FALSE(granted);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Pay AnyMoney 0 is not available"));
    EXPECT_FALSE(slot->Money.ContainsKey("Ads"));

    LateTrader ads("Ads");
    ASSERT_TRUE(trade.RegisterTrader(ads));
    EXPECT_EQ(changes, 1);
    ads.onChanged.Raise();
    EXPECT_EQ(changes, 2);

    std::vector<std::string> calls;
    auto builder = trade.Pay(&video);
    builder->OnSuccess([&] { calls.push_back("first"); });
    builder->OnSuccess([&] { calls.push_back("second"); }).OnFail([&] { calls.push_back("fail"); });
    builder->OnResult([&](bool) { calls.push_back("result"); });
    EXPECT_TRUE(calls.empty());
    ads.Finish(true);
    // Attached again before the outcome, a reaction replaces the earlier one of its kind.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "result"}));
    // A second report is ignored; a reaction attached afterwards runs at once, each time.
    static_cast<TradeReactionBuilder&>(*builder).SetResult(false);
    builder->OnSuccess([&] { calls.push_back("late"); }).OnFail([&] { calls.push_back("late fail"); });
    builder->OnSuccess([&] { calls.push_back("late again"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "result", "late", "late again"}));

    // Gone again: the payment fails once more, and no simple trader takes its place.
    trade.UnregisterTrader(ads);
    EXPECT_EQ(changes, 3);
    ads.onChanged.Raise();
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(trade.CanPay(&video));
    EXPECT_TRUE(trade.RegisterTrader(ads));
}

TEST_F(TradeControllerTest, ASecondTraderOfACurrencyIsRefusedAndCannotUnregisterTheFirst) {
    LateTrader first("Real");
    LateTrader second("Real");
    ASSERT_TRUE(trade.RegisterTrader(first));
    EXPECT_FALSE(trade.RegisterTrader(second));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "TradeController: The currency Real already has a trader"));
    // Removal has to go by the trader object; going by the currency name alone would drop the
    // first one.
    trade.UnregisterTrader(second);
    EXPECT_EQ(trade.FindTrader("Real"), &first);
}

TEST_F(TradeControllerTest, ATraderThatThrowsFailsThePayment) {
    LateTrader store("Real");
    // The trader throws before it keeps the handler, so the controller itself has to report the
    // failure.
    store.throwOnPay = true;
    trade.RegisterTrader(store);
    AnyMoney product("Real", 1);
    bool failed = false;
    trade.Pay(&product)->OnFail([&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(log->Contains(LogLevel::Exception, "store unavailable"));
}

TEST_F(TradeControllerTest, ReactionsRunOnceEachAndAThrowingOneDoesNotStopTheOthers) {
    TradeReactionBuilder builder;
    int failures = 0;
    int results = 0;
    builder.OnFail([] { throw std::runtime_error("broken screen"); });
    // A success adds 100 and a failure adds 1, so a total of 1 proves that the two later reports
    // were ignored.
    builder.OnResult([&](bool success) { results += success ? 100 : 1; });
    builder.SetResult(false);
    builder.SetResult(true);
    builder.SetResult(false);
    builder.OnFail([&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(log->Count(LogLevel::Exception, "broken screen"), 1u);
}

TEST_F(TradeControllerTest, ChangeReactionsFollowTheBalanceFromItsCreation) {
    int calls = 0;
    // A named listener with its own key is needed here, because the same reaction has to be handed
    // to ForgetChanged later.
    const Listener<> reaction(ListenerKey{&calls, &calls}, {}, [&] { ++calls; });
    trade.ListenChanged("Hard", reaction);
    // Listening creates the balance without calling the reaction. Earning 3 and paying 3 then give
    // one call each.
    EXPECT_TRUE(slot->Money.ContainsKey("Hard"));
    EXPECT_EQ(calls, 0);
    MoneyHard crystals(3);
    trade.Earn(&crystals);
    trade.Pay(&crystals);
    EXPECT_EQ(calls, 2);
    trade.ForgetChanged("Hard", reaction);
    trade.Earn(&crystals);
    EXPECT_EQ(calls, 2);
}

TEST_F(TradeControllerTest, EarningsWithASourcePublishOneReusedReceipt) {
    std::vector<const TradeReceipt*> seen;
    std::vector<std::string> texts;
    trade.ListenEarnReceiptCreated("Hard", [&](const TradeReceipt& receipt) {
        // The address is kept for comparison alone. The next earning overwrites the receipt, so
        // its contents are copied while the reaction runs; a listener that stored the reference
        // would see later values.
        seen.push_back(&receipt);
        texts.push_back(receipt.Source() + " " + receipt.Type() + " " +
                        std::to_string(int(receipt.Amount())) + " " + std::to_string(int(receipt.Balance())));
    });
    MoneyHard ten(10);
    MoneyHard five(5);
    trade.Earn(&ten, "bank", TradeController::MethodObtaining::RV);
    trade.Earn(&five, "gift", TradeController::MethodObtaining::Free);
    // Without a source no receipt is published, though the balance still moves from 15 to 20.
    trade.Earn(&five);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(texts, (std::vector<std::string>{"bank RV 10 10", "gift Free 5 15"}));
    EXPECT_EQ(Crystals(), 20);
}

TEST_F(TradeControllerTest, AnEarningCanTakeABalanceBelowZero) {
    MoneySoft debt(-4);
    trade.Earn(&debt);
    EXPECT_EQ(slot->GetMoney("Soft").Value(), -4);
}

struct InitialMoneyTest : testing::Test {
    // The amounts are owned through unique pointers, which an initializer list cannot move from,
    // so they are pushed one by one.
    InitialMoneyTest() {
        TradeInfo::Amounts app;
        app.push_back(std::make_unique<MoneyHard>(50));
        TradeInfo::Amounts user;
        user.push_back(std::make_unique<MoneySoft>(10));
        info = std::make_unique<TradeInfo>(TradeInfo::Traders{}, std::move(app), std::move(user));
    }
    TradeRecords records;
    std::unique_ptr<TradeInfo> info;
    engine::ScopedCapture log;
};

TEST_F(InitialMoneyTest, InitialMoneyIsGivenOnceAcrossRestarts) {
    auto slot = records.Fresh();
    {
        // Building the scope starts the controller, which gives the initial money. The inner block
        // ends the scope before its record is replaced.
        TradeScope run(*info, *slot);
        EXPECT_EQ(slot->GetMoney("Hard").Value(), 50);
        EXPECT_EQ(slot->GetMoney("Soft").Value(), 10);
        EXPECT_TRUE(slot->AppMoneyGiven.Value());
        EXPECT_TRUE(slot->UserMoneyGiven.Value());
        MoneyHard spent(20);
        run.Trade().Pay(&spent);
    }
    for (int restart = 0; restart < 2; ++restart) {
        // The old record is saved and read back before the assignment destroys it. Spending 20 of
        // 50 left 30, and 30 rather than 80 after the restart shows that the mark for given money
        // was saved as well.
        slot = records.Reloaded(*slot);
        TradeScope run(*info, *slot);
        EXPECT_EQ(slot->GetMoney("Hard").Value(), 30);
        EXPECT_EQ(slot->GetMoney("Soft").Value(), 10);
    }
}

TEST_F(InitialMoneyTest, ResetKeepsTheInitialUserCurrencies) {
    auto slot = records.Fresh();
    TradeScope run(*info, *slot);
    // The controller is running here. On a bare record the same reset removes the balances, as
    // ResetByPriority shows, but Soft is among the initial user amounts and still reads 10, while
    // Hard from the app amounts is gone.
    slot->Reset(DataPriority::User);
    EXPECT_FALSE(slot->Money.ContainsKey("Hard"));
    EXPECT_EQ(slot->GetMoney("Soft").Value(), 10);
    EXPECT_FALSE(slot->AppMoneyGiven.Value());
    EXPECT_FALSE(slot->UserMoneyGiven.Value());
}

TEST(TradeSlotTest, InitialWhileEveryBalanceIsZero) {
    TradeRecords records;
    auto slot = records.Fresh();
    EXPECT_TRUE(slot->IsInitial());
    slot->GetMoney("Hard");
    EXPECT_TRUE(slot->IsInitial());
    slot->GetMoney("Soft").SetValue(0.5);
    EXPECT_FALSE(slot->IsInitial());
}

TEST(TradeSlotTest, ResetByPriority) {
    struct Case {
        DataPriority priority;
        bool balancesKept;
        bool appGiven;
        bool userGiven;
    };
    // A priority of -5000 leaves the record alone, App clears the balances and its own mark but
    // spares the user mark, and User and Company clear the lot.
    const Case cases[] = {{static_cast<DataPriority>(-5000), true, true, true},
                          {DataPriority::App, false, false, true},
                          {DataPriority::User, false, false, false},
                          {DataPriority::Company, false, false, false}};
    TradeRecords records;
    for (const auto& c : cases) {
        auto slot = records.Fresh();
        slot->GetMoney("Hard").SetValue(3);
        slot->AppMoneyGiven.SetValue(true);
        slot->UserMoneyGiven.SetValue(true);
        slot->Reset(c.priority);
        EXPECT_EQ(slot->Money.ContainsKey("Hard"), c.balancesKept) << static_cast<int>(c.priority);
        EXPECT_EQ(slot->AppMoneyGiven.Value(), c.appGiven) << static_cast<int>(c.priority);
        EXPECT_EQ(slot->UserMoneyGiven.Value(), c.userGiven) << static_cast<int>(c.priority);
    }
}

TEST(TradeSlotTest, SavedUnderItsStoredNames) {
    TradeRecords records;
    auto slot = records.Fresh();
    slot->GetMoney("Hard").SetValue(12);
    slot->UserMoneyGiven.SetValue(true);
    auto reloaded = records.Reloaded(*slot);
    EXPECT_EQ(reloaded->GetMoney("Hard").Value(), 12);
    EXPECT_FALSE(reloaded->AppMoneyGiven.Value());
    EXPECT_TRUE(reloaded->UserMoneyGiven.Value());
    // A round trip would pass even if a name changed for writing and reading alike, so the stored
    // names are checked in the text itself.
    std::string text = slot->ToString();
    for (const char* name : {"$", "AppMoneyGiven", "UserMoneyGiven"}) {
        EXPECT_NE(text.find(std::string(name) + "="), std::string::npos) << text;
    }
}

}  // namespace
