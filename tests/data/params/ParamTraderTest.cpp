/*
 * Checks paying and earning in params from the trade controller down to the value held by the
 * owner. The fixture fills an owner, builds a container scope around it and resolves the
 * controller there, so most calls take the same path as in a running location. Its helpers wrap
 * the controller's pointer and callback interface, and the tests then read the owner's param
 * directly to see what the trade did. The last tests leave trading aside and look at the money
 * amount itself, at its text and its saved form.
 */
#include "data/params/ParamTrader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/trade/MoneyHard.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeFixture.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamsFixture.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/text/CompositeFormat.h"

namespace bw {
namespace {

// A location as the trade sees it: the soft money (0 to 1000) and a stock without bounds held by one owner,
// and the trade controller with the param trader from its configuration, injected with that owner.
class ParamTraderTest : public test::ParamsFixture {
protected:
    // The owner is filled first and the money param fetched once, because the tests compare its
    // value before and after a trade. The scope is built last, when everything it is given exists.
    ParamTraderTest() {
        owner.TryAddParam(Id("MoneySoft"), 100);
        owner.TryAddParam(Id("Stock"), 0);
        owner.TryGetParam(Id("MoneySoft"), money);

        TradeInfo::Traders traders;
        traders.push_back(std::make_unique<ParamTrader>());
        info = std::make_unique<TradeInfo>(std::move(traders), TradeInfo::Amounts{}, TradeInfo::Amounts{});
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*info);
        builder.RegisterInstance(*slot);
        // The cast registers the owner under the interface instead of its concrete test class, as
        // the injected trader knows only the interface.
        builder.RegisterInstance(static_cast<IParamsContainer&>(owner));
        builder.RegisterEntryPoint<TradeController>();
        scope = builder.Build("location");
    }

    TradeController& Trade() { return scope->Resolve<TradeController>(); }
    MoneyParam Soft(double amount) const { return MoneyParam(Id("MoneySoft"), amount); }
    bool CanPay(const IMoney& price) { return Trade().CanPay(&price); }
    void Earn(const IMoney& earning) { Trade().Earn(&earning); }
    void Earn(const IMoney& earning, TradeController::MethodObtaining method) {
        Trade().Earn(&earning, "Quest", method);
    }
    // Returns an empty optional if no result arrived. An empty optional equals neither true nor
    // false, so comparing with either also proves that the callback ran. The callback writes to a
    // local, so the result has to come before this method returns.
    std::optional<bool> Pay(const IMoney& price) {
        std::optional<bool> result;
        Trade().Pay(&price)->OnResult([&](bool success) { result = success; });
        return result;
    }

    // The order of these members matters. The owner keeps a reference to the table, the slot is
    // made by the records, and the scope works on the owner, slot and info. Members are destroyed
    // in reverse, so the scope goes first.
    std::shared_ptr<ParamsInfo> table = Table();
    test::TestParamsContainer owner{*table};
    IParam* money = nullptr;
    test::TradeRecords records;
    std::unique_ptr<TradeSlot> slot = records.Fresh();
    std::unique_ptr<TradeInfo> info;
    std::unique_ptr<engine::Container> scope;
};

TEST_F(ParamTraderTest, PaysWithinTheRange) {
    // The soft money may not fall below 0: from 100, a price of 101 would leave -1 and is refused
    // with the balance untouched, while a price of 100 ends exactly on the bound and is allowed.
    EXPECT_TRUE(CanPay(Soft(100)));
    EXPECT_FALSE(CanPay(Soft(101)));
    EXPECT_EQ(Pay(Soft(101)), false);
    EXPECT_EQ(money->Value(), 100);
    EXPECT_EQ(Pay(Soft(100)), true);
    EXPECT_EQ(money->Value(), 0);
}

TEST_F(ParamTraderTest, EarnsClampedIntoTheRange) {
    // 980 + 50 would be 1030, so the earning is cut at the upper bound of 1000.
    money->SetValue(980);
    Earn(Soft(50));
    EXPECT_EQ(money->Value(), 1000);
    IParam* stock = nullptr;
    owner.TryGetParam(Id("Stock"), stock);
    // Stock has no bounds, so a negative earning simply lowers it from 0 to -5.
    Earn(MoneyParam(Id("Stock"), -5));
    EXPECT_EQ(stock->Value(), -5);
}

TEST_F(ParamTraderTest, AnAccumulatedBalanceMovesItsBase) {
    IParam* stock = nullptr;
    owner.TryGetParam(Id("Stock"), stock);
    auto* accumulated = dynamic_cast<ParamAccumulator*>(stock);
    // With 30 added and a multiplier bonus of 1 the value is (0 + 30) * (1 + 1) = 60. Paying 20
    // must leave 40, and since the multiplier doubles the base as well, the base moves by only 10,
    // to -10. The two modifiers stay in place.
    accumulated->Add("Module:1", 30);
    accumulated->Multiply("Bonus", 1);
    EXPECT_EQ(Pay(MoneyParam(Id("Stock"), 20)), true);
    EXPECT_EQ(stock->Value(), 40);
    EXPECT_EQ(accumulated->Base(), -10);
}

TEST_F(ParamTraderTest, AmountsItDoesNotUnderstandChangeNothing) {
    // The trader is called directly here, so that its own handling of each amount is seen and not
    // the controller's.
    ParamTrader& trader = *static_cast<ParamTrader*>(Trade().FindTrader("Param"));
    // In turn: another currency, a param the owner doesn't hold, no param at all, and an amount
    // that is not a number.
    const MoneyHard crystals(5);
    const MoneyParam unheld(Id("Level"), 1);
    const MoneyParam none(nullptr, 1);
    const MoneyParam undefined(Id("MoneySoft"), std::nan(""));
    // Drops what was logged while the fixture was set up, so the counts at the end cover the loop
    // alone.
    log->Clear();
    for (const IMoney* price : std::vector<const IMoney*>{&crystals, &unheld, &none, &undefined}) {
        SCOPED_TRACE(MoneyText(price));
        EXPECT_FALSE(trader.CanPay(*price));
        // Starts as true, so a handler that is never called fails the check as well as one that
        // reports success.
        bool paid = true;
        class Handler final : public ITradeResultHandler {
        public:
            explicit Handler(bool& paid) : paid(paid) {}
            void SetResult(bool success) override { paid = success; }
            bool& paid;
        };
        trader.Pay(*price, std::make_shared<Handler>(paid));
        EXPECT_FALSE(paid);
        trader.Earn(*price);
    }
    EXPECT_EQ(money->Value(), 100);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
}

TEST_F(ParamTraderTest, ReceiptsAfterEveryEarningWithASource) {
    std::vector<std::string> receipts;
    Trade().ListenEarnReceiptCreated("Param", Listener<const TradeReceipt&>([&](const TradeReceipt& receipt) {
                                         receipts.push_back(receipt.Source() + "/" + receipt.Type() + "/" +
                                                            std::to_string(int(receipt.Amount())) + "/" +
                                                            std::to_string(int(receipt.Balance())));
                                     }));
    Earn(Soft(25), TradeController::MethodObtaining::Free);
    // A param the owner lacks: the receipt is raised again, unchanged.
    Earn(MoneyParam(Id("Level"), 3), TradeController::MethodObtaining::RV);
    // The first receipt shows the amount 25 and the new balance 100 + 25. The second earning moves
    // nothing, and its own amount 3 and method RV don't appear.
    EXPECT_EQ(receipts, (std::vector<std::string>{"Quest/Free/25/125", "Quest/Free/25/125"}));
}

TEST_F(ParamTraderTest, HandledParamsAreWatched) {
    int changes = 0;
    Trade().ListenChanged("Param", Listener<>([&] { ++changes; }));
    // Listening alone doesn't watch a param. The trader starts to watch the soft money when it
    // first handles an amount in it, here through CanPay, so this first change goes uncounted.
    money->SetValue(50);
    EXPECT_EQ(changes, 0);
    CanPay(Soft(1));
    money->SetValue(60);
    EXPECT_EQ(changes, 1);
    // One payment counts as one change, not one for the trade and another for the value.
    Pay(Soft(10));
    EXPECT_EQ(changes, 2);
}

TEST_F(ParamTraderTest, MoneyShowsWithTheParamsFormat) {
    const ParamInfo* soft = nullptr;
    const ParamInfo* stock = nullptr;
    table->TryGet(Id("MoneySoft"), soft);
    table->TryGet(Id("Stock"), stock);
    // Money made from a record shows with that record's icon and format. Money made from an id
    // alone falls back to a style tag with the param's name and a plain number.
    EXPECT_EQ(MoneyParam(*soft, 1500).Formatted(), "<sprite color=#FFD700 name=coin> 1.5K");
    EXPECT_EQ(MoneyParam(*stock, 7).Formatted(), ">_< 7");
    MoneyParam price(Id("Stock"), 1234.5);
    EXPECT_EQ(price.Formatted(), engine::CompositeFormat::Format("<style=Stock> {0:N}", 1234.5));
    // Init finds the record by the id. The clone still shows the style form, so a copy's text
    // doesn't follow from the record that the original has found.
    price.Init(*table);
    EXPECT_EQ(price.Info(), stock);
    EXPECT_EQ(price.Clone()->Formatted(), engine::CompositeFormat::Format("<style=Stock> {0:N}", 1234.5));
    // Without an id there is no style tag either, only the number.
    EXPECT_EQ(MoneyParam().Formatted(), engine::CompositeFormat::Format("{0:N}", 0.0));
    EXPECT_EQ(MoneyParam().Currency(), "Param");
}

// Holds the money through its interface, so the writer has to store the concrete type under $type
// for the reader to create the right class again.
struct PricedRecord : engine::IReflected {
    std::unique_ptr<IMoney> price;
    void Fields(engine::FieldVisitor& v) override { v("price", price); }
};

TEST_F(ParamTraderTest, MoneyIsSavedByParamName) {
    PricedRecord saved;
    saved.price = std::make_unique<MoneyParam>(Id("MoneySoft"), 40);
    const nlohmann::json json = engine::JsonWriter::Write(saved, engine::TypeRegistry::Shared());
    EXPECT_EQ(json["price"],
              nlohmann::json::parse(
                  R"({"$type": "Game.Data.Params.MoneyParam", "id": "MoneySoft", "amount": 40.0})"));
    PricedRecord loaded;
    engine::JsonReader::Read(json, loaded, engine::TypeRegistry::Shared());
    // The cast shows that the concrete type came back. The id must be the same object as before,
    // as the saved name is looked up again and not turned into a new id.
    auto* money = dynamic_cast<MoneyParam*>(loaded.price.get());
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->Id(), Id("MoneySoft"));
    EXPECT_EQ(money->Amount(), 40);
}

}  // namespace
}  // namespace bw
