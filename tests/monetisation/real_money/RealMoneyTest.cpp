/*
 * Covers real money from the text of a price to the end of a payment. The first tests check how
 * store prices and price tiers are written. The fixture then puts the trader and the prices in a
 * container scope over the purchaser. Payments wait in the trader until the purchaser reports an
 * outcome, and one outcome answers all that are waiting, whichever product it concerns. The final
 * test is separate and checks how remotely fetched price variants are looked up and kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/trade/ITradeResultHandler.h"
#include "core/trade/MoneyHard.h"
#include "data/economy/PurchasesSlot.h"
#include "data/economy/RemoteShopIapPriceInfo.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "monetisation/purchases/Purchaser.h"
#include "monetisation/real_money/MoneyReal.h"
#include "monetisation/real_money/RealPriceText.h"
#include "monetisation/real_money/TraderReal.h"
#include "sdk/purchases/StoreFixture.h"

namespace bw {
namespace {

using platform::ProductType;

TEST(RealPriceTextTest, StorePricesShowTheRoubleSignAndDropEmptyHundredths) {
    struct Case {
        const char* store;
        const char* shown;
    };
    // Zeros are dropped after a point, even three of them, as in "75.000". A comma is left alone,
    // so "149,00" keeps its zeros and "1,000.00" becomes "1,000". The space before the currency is
    // kept as it came, so "120RUB" has none in the result.
    const Case cases[] = {
        {"99.00 RUB", "99 ₽"},
        {"149,00 руб.", "149,00 ₽"},
        {"149.00 RUB", "149 ₽"},
        {"1,000.00 $", "1,000 $"},
        {"75.000 RUR", "75 ₽"},
        {"50 р.", "50 ₽"},
        {"120RUB", "120₽"},
        {"Unavailable", "Unavailable"},
        // Names inside words are no roubles.
        {"20.00 грн", "20 грн"},
        {"9.99 RUBY", "9.99 RUBY"},
        {"5 рубль", "5 рубль"},
    };
    for (const Case& c : cases) EXPECT_EQ(RealPriceText::FromStore(c.store), c.shown) << c.store;
}

TEST(RealPriceTextTest, AppleTiersReadAsDollarPrices) {
    // The tiers sit around the places where the step changes. Up to tier 50 a tier adds one
    // dollar, and tier 51 is five dollars above it. From 76 to 77 the price rises by ten dollars,
    // from 81 to 82 by fifty, and from 82 to 87 by five hundred in total.
    const std::pair<int, const char*> cases[] = {
        {0, "Free"},     {1, "$0.99"},    {50, "$49.99"},  {51, "$54.99"},  {59, "$94.99"},  {60, "$99.99"},
        {62, "$119.99"}, {63, "$124.99"}, {64, "$129.99"}, {68, "$169.99"}, {69, "$174.99"}, {70, "$179.99"},
        {76, "$239.99"}, {77, "$249.99"}, {81, "$449.99"}, {82, "$499.99"}, {87, "$999.99"},
    };
    for (const auto& [tier, text] : cases) EXPECT_EQ(RealPriceText::FromAppleTier(tier), text) << tier;
}

// The results one payer was given, in order.
struct Results final : ITradeResultHandler {
    // Keeps each answer rather than the last one, so that a payment answered twice would show in
    // the size.
    std::vector<bool> given;
    void SetResult(bool success) override { given.push_back(success); }
};

// The real-money trader and prices over the purchase layer and the stand-in store.
class RealMoneyTest : public test::StoreFixture {
protected:
    RealMoneyTest() {
        auto catalog = Catalog({{Crystals, ProductType::Consumable, "99.00", "RUB"},
                                {Pack, ProductType::NonConsumable, "149.00", "RUB"}});
        // The first product is the crystals. Tier 63 reads as $124.99 and the store's price as 99
        // roubles, so the text tells which source was used.
        catalog.products[0].applePriceTier = 63;
        MakeStore(catalog);
    }
    ~RealMoneyTest() override { End(); }

    void Start() {
        purchaser = std::make_unique<Purchaser>(slot, &catalogue, nullptr);
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*purchaser);
        scope = builder.Build("Controllers");
        // The trader outlives a run and is injected again at each start, which ties it to the new
        // purchaser.
        scope->Inject(trader);
    }
    void End() {
        // The scope holds the purchaser as a registered instance, so it ends first.
        scope.reset();
        purchaser.reset();
    }
    MoneyReal Price(const std::string& id) {
        MoneyReal price(id);
        // Without the injection the price knows no purchaser and reads the catalogue's tier
        // instead.
        scope->Inject(price);
        return price;
    }
    std::shared_ptr<Results> Pay(const IMoney& price) {
        // The handler is shared because the answer may come frames after `Pay` has returned.
        auto results = std::make_shared<Results>();
        trader.Pay(price, results);
        return results;
    }

    const std::string Crystals = "crystals";
    const std::string Pack = "pack";
    PurchasesSlot slot;
    std::unique_ptr<Purchaser> purchaser;
    std::unique_ptr<engine::Container> scope;
    TraderReal trader;
};

TEST_F(RealMoneyTest, APriceReadsTheStoresPriceOnceLoadedAndTheCataloguesTierWithoutThePurchaseLayer) {
    EXPECT_EQ(MoneyReal(Crystals).Formatted(), "$124.99");
    // The pack was given no tier, and tier 0 reads as "Free".
    EXPECT_EQ(MoneyReal(Pack).Formatted(), "Free");
    EXPECT_EQ(MoneyReal("missing").Formatted(), "Not exist");
    Start();
    // Before the store has loaded, a known product reads "Unavailable", while an unknown one gives
    // a bare "$".
    EXPECT_EQ(Price(Crystals).Formatted(), "Unavailable");
    EXPECT_EQ(Price("missing").Formatted(), "$");
    Settle();
    EXPECT_EQ(Price(Crystals).Formatted(), "99 ₽");
    EXPECT_EQ(Price(Pack).Formatted(), "149 ₽");
    // A clone keeps the purchase layer; a price whose scope has ended reads the catalogue again.
    const MoneyReal price = Price(Crystals);
    EXPECT_EQ(price.Clone()->Formatted(), "99 ₽");
    End();
    EXPECT_EQ(price.Formatted(), "$124.99");
}

TEST_F(RealMoneyTest, AKnownProductCanBePaidBeforeTheStoreHasLoadedAndOtherPricesFailAtOnce) {
    Start();
    // Being able to pay asks whether the product is known, not whether the store has loaded.
    EXPECT_TRUE(trader.CanPay(Price(Crystals)));
    EXPECT_FALSE(trader.CanPay(Price("missing")));
    MoneyHard crystals;
    crystals.SetAmount(5);
    EXPECT_FALSE(trader.CanPay(crystals));
    std::vector<std::string> wills;
    purchaser->PurchaseWill().Listen({}, [&wills](const std::string& id) { wills.push_back(id); });
    // The refusal is given inside the call, so no settling is needed.
    EXPECT_EQ(Pay(crystals)->given, std::vector<bool>{false});
    EXPECT_TRUE(wills.empty()) << "no purchase for a price of another kind";

    MoneyReal price = Price(Crystals);
    // The amount of a real price stays 1. Setting it leaves just a warning, as do both forms of
    // `Earn`.
    price.SetAmount(3);
    EXPECT_EQ(price.Amount(), 1);
    trader.Earn(price);
    trader.Earn(price, "Store", "Purchase");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Setting MoneyReal.Amount = 3 is impossible"));
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "Earn 'Real'-money with Real-trader is impossible"), 2);
}

TEST_F(RealMoneyTest, OneOutcomeResolvesEveryPaymentWaitingThen) {
    Start();
    Settle();
    int changes = 0;
    // Declared after the counter, so it ends first and the listener cannot touch a counter that is
    // gone.
    engine::Lifetime watching;
    trader.OnChanged().AddBaseListener(Listener<>(ListenerKey{}, watching.Ref(), [&changes] { ++changes; }));
    auto paid = Pay(Price(Crystals));
    Settle();
    EXPECT_EQ(paid->given, std::vector<bool>{true});
    EXPECT_EQ(changes, 1);
    // Two taps before the first purchase ends: the store refuses the second, and that failure answers
    // both; the first purchase is still delivered, and answers nothing again.
    auto first = Pay(Price(Crystals));
    auto second = Pay(Price(Pack));
    // Both answers are there before any frame has run.
    EXPECT_EQ(first->given, std::vector<bool>{false});
    EXPECT_EQ(second->given, std::vector<bool>{false});
    Settle();
    EXPECT_EQ(first->given.size(), 1u);
    // One from the payment settled earlier and one from the first tap, which was told false but
    // still went through.
    EXPECT_EQ(slot.ConsumableOwnedProductIds().at(Crystals), 2);
    EXPECT_EQ(paid->given.size(), 1u);
}

TEST_F(RealMoneyTest, AnOwnedProductReprocessedAtTheStartPaysThePaymentsStillWaiting) {
    Start();
    Settle();
    // This purchase is what the store reports at the next start; the slot is a fixture member and
    // keeps it too.
    Pay(Price(Pack));
    Settle();
    End();
    Restart();
    Start();
    // Before the store has loaded (the purchases are refused): the store reports the owned pack again as
    // it loads, which pays both.
    auto waiting = Pay(Price(Crystals));
    auto other = Pay(Price(Crystals));
    // A purchase refused this early gives no answer, so the payment goes on waiting.
    EXPECT_TRUE(waiting->given.empty());
    Settle();
    EXPECT_EQ(waiting->given, std::vector<bool>{true});
    EXPECT_EQ(other->given, std::vector<bool>{true});
}

TEST(RemoteShopIapPriceInfoTest, VariantsAreFoundByTheirExactKeyAndKeptOverUnreadableValues) {
    engine::ScopedCapture log;
    RemoteShopIapPriceInfo info("iap_prices");
    // Filled beforehand to show that a failed lookup empties the output.
    std::string variant = "stale";
    EXPECT_FALSE(info.TryGetPriceVariant("starter", variant));
    EXPECT_EQ(variant, "");
    // The key "starter" comes twice, and the first entry wins.
    info.FetchData("iap_prices", R"({"iaps": [{"key": "starter", "variant": "cheap"},
                                             {"key": "starter", "variant": "second"},
                                             {"key": "Offer", "variant": "dear"}], "other": 1})");
    EXPECT_TRUE(info.TryGetPriceVariant("starter", variant));
    EXPECT_EQ(variant, "cheap");
    EXPECT_FALSE(info.TryGetPriceVariant("offer", variant)) << "keys match in their letter case only";
    EXPECT_EQ(variant, "");
    // Blank text, wrong shapes, broken JSON and an object without the list all leave the earlier
    // variants in place. The key "Offer" is checked after each, since a later value could still
    // clear what an earlier one kept.
    for (const char* kept : {"  \n", "[1, 2]", "{\"iaps\": [1]}", "{\"iaps\": {}}", "not json", "{}"}) {
        info.FetchData("iap_prices", kept);
        EXPECT_TRUE(info.TryGetPriceVariant("Offer", variant)) << kept;
        EXPECT_EQ(variant, "dear") << kept;
    }
    EXPECT_GE(log->Count(engine::LogLevel::Error, "iap_prices") +
                  log->Count(engine::LogLevel::Warning, "iap_prices"),
              5u)
        << "each unreadable value is logged with the key";
}

}  // namespace
}  // namespace bw
