/*
 * Drives the store component from its builder to the delivery of a purchase and checks the
 * callbacks, the log and the ledger of transactions. A typical test makes a store from a catalog,
 * builds the component with the declared products and calls Settle to let the pending work finish
 * before it looks at a result. The callbacks append to one list of strings, so comparing that list
 * checks what happened and in which order. Restart followed by another Build plays the next
 * launch: the ledger and the preferences carry over, while the callbacks have to be given again.
 */
#include "sdk/purchases/Purchaser2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/render/NullRenderer.h"
#include "sdk/purchases/StoreFixture.h"
#include "support/TestScreen.h"

namespace bw {
namespace {

using platform::ProductType;
using test::Priced;

// Seconds in a day, because the fixture's clock `now` counts in seconds.
constexpr int64_t Day = 86400;

// The rouble path of a build that has one, as far as the store component sees it.
class RecordingRuPurchaser final : public engine::Component, public IRuPurchaser {
public:
    // Keeps the owner without answering it, so the start stays open until a test calls OnRuInited
    // or OnRuFailInited on `listener` itself.
    void Init(std::vector<RuProductInfo> given, IRuPurchaserListener& owner) override {
        products = std::move(given);
        listener = &owner;
    }
    // Notes the id only; no outcome goes back to the owner.
    void Buy(const std::string& sku) override { bought.push_back(sku); }

    std::vector<RuProductInfo> products;
    std::vector<std::string> bought;
    // Null until Init has run, and not owned here.
    IRuPurchaserListener* listener = nullptr;
};

class Purchaser2Test : public test::StoreFixture {
protected:
    // The factory is static and outlives the test, while a lambda set by a test refers to that
    // test's locals, so it must not stay behind for the next one.
    ~Purchaser2Test() override { Purchaser2::SetRuPurchaserFactory(nullptr); }

    // The store component with a builder that declares `declared` and writes down every callback.
    Purchaser2& Build(const std::vector<std::pair<ProductWrapper::PurchaseType, std::string>>& declared) {
        auto builder = std::make_shared<Purchaser2Builder>();
        // The order of declaration matters: the tests pick products by index, so the first
        // declared one is Products()[0].
        for (const auto& [type, id] : declared) builder->AddProduct(type, id, "");
        builder
            ->SetOnStoreInitializedCallback([this] {
                // The event is recorded before the throw, so the list shows that the callback was
                // reached even when it fails.
                events.push_back("initialized");
                if (throwOnInitialized) throw std::runtime_error("initialized threw");
            })
            .SetOnRuStoreInitializedCallback([this] { events.push_back("ru initialized"); })
            .SetOnStoreFailedToInitializeCallback([this] { events.push_back("failed"); })
            .SetOnBoughtCallback([this](ProductWrapper& p) {
                events.push_back("bought " + p.Id());
                if (throwOnBought) throw std::runtime_error("boom");
            })
            .SetOnFailCallback([this](const std::string& id, const std::string& reason) {
                events.push_back("fail " + id + " " + reason);
            })
            .SetOnPaidEventCallback([this](ProductWrapper& p) { events.push_back("paid " + p.Id()); });
        Purchaser2* component = builder->Build();
        EXPECT_NE(component, nullptr);
        return *component;
    }
    // Needs a purchase or a seeded transaction beforehand, since front() requires a non-empty
    // list. The count catches a duplicate that a look at the first entry alone would miss.
    const platform::Transaction& Only() const {
        EXPECT_EQ(store->Ledger().All().size(), 1u);
        return store->Ledger().All().front();
    }

    std::vector<std::string> events;
    // Both flags are read when the callback runs, not when the component is built, so a test can
    // change them between two starts.
    bool throwOnInitialized = false;
    bool throwOnBought = false;
};

using Kind = ProductWrapper::PurchaseType;

TEST_F(Purchaser2Test, AStoreInDollarsLoadsTheDeclaredProductsAndReportsItsStartOnce) {
    // The entry for a gives no price, so the 1.99 USD expected below is the fixture's default.
    MakeStore(Catalog({{"a"}, {"b", ProductType::NonConsumable, "2"}}));
    Purchaser2& component =
        Build({{Kind::Consumable, "a"}, {Kind::NonConsumable, "b"}, {Kind::Consumable, "c"}});
    // Build only begins the loading; the shop counts as loaded once the store has answered during
    // Settle.
    EXPECT_FALSE(component.IsShopLoaded());
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(component.IsShopLoaded());
    EXPECT_FALSE(component.IsRuPurchasing());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Loaded product a with price USD 1.99"));
    // Product c is declared but absent from the catalog. That is logged and does not stop the
    // start.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unable to load in-app purchase: c"));
    EXPECT_EQ(component.Products()[0]->PriceString(), "1.99 USD");
    // A product the store does not know keeps its place in the list, so the indexes still follow
    // the declaration.
    EXPECT_EQ(component.Products()[2]->PriceString(), "Unavailable");
    // A second builder takes over the callbacks without a second start.
    Build({{Kind::Consumable, "a"}});
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
    EXPECT_EQ(component.Products().size(), 1u);
}

TEST_F(Purchaser2Test, ARoublePriceStartsTheRoublePathAndTheStartWaitsForIt) {
    struct Case {
        const char* name;
        bool throwOnInitialized;
        bool fails;
        std::vector<std::string> events;
        bool loaded;
    };
    // Both callbacks belong to one step: when the first throws, the second is not called, yet the
    // shop stays loaded. When the path fails, neither is called and only the failure is reported.
    const std::vector<Case> cases = {
        {"started", false, false, {"initialized", "ru initialized"}, true},
        {"the first callback throws", true, false, {"initialized"}, true},
        {"the path fails", false, true, {"failed"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so events of the case before would otherwise count for this
        // one.
        events.clear();
        throwOnInitialized = c.throwOnInitialized;
        RecordingRuPurchaser* ru = nullptr;
        // The lambda fills the loop's own `ru`, so it is set anew for each case. A null pointer
        // after Settle would mean that the component never asked for the rouble path.
        Purchaser2::SetRuPurchaserFactory([&ru](engine::SceneObject& object) -> IRuPurchaser* {
            ru = &object.AddComponent<RecordingRuPurchaser>();
            return ru;
        });
        // One price in RUB is enough to choose the rouble path; b and s name no currency.
        MakeStore(Catalog({{"a", ProductType::Consumable, "149.99", "RUB"},
                           {"b", ProductType::NonConsumable, "2"},
                           {"s", ProductType::Subscription, "3"}}));
        Purchaser2& component = Build({{Kind::Consumable, "a"},
                                       {Kind::NonConsumable, "b"},
                                       {Kind::Subscription, "s"},
                                       {Kind::Consumable, "x"}});
        Settle();
        ASSERT_NE(ru, nullptr);
        EXPECT_TRUE(events.empty()) << "the start waits for the rouble path";
        // Of the four declared products only a and b are handed over: s is a subscription and x is
        // not in the catalog.
        ASSERT_EQ(ru->products.size(), 2u);
        EXPECT_EQ(ru->products[0].Id, "a");
        // The price travels as a whole number, so "149.99" has to become 14999 and "2" becomes 200
        // without losing a hundredth on the way.
        EXPECT_EQ(ru->products[0].PriceX100, 14999) << "hundredths of the exact price";
        EXPECT_EQ(ru->products[0].Type, RuProductInfo::ProductType::Consumable);
        EXPECT_EQ(ru->products[1].Type, RuProductInfo::ProductType::NonConsumable);
        EXPECT_EQ(ru->products[1].PriceX100, 200);
        if (c.fails) {
            ru->listener->OnRuFailInited();
        } else {
            ru->listener->OnRuInited();
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(component.IsShopLoaded(), c.loaded);
        if (c.fails) {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                                      "Unable to load in-apps purchasings: PurchasingUnavailable"));
        } else {
            // After the path has started, BuyProduct passes the id on to it.
            component.BuyProduct("a");
            EXPECT_EQ(ru->bought, std::vector<std::string>{"a"});
        }
        // Without this the next Build would find the running component and only swap its
        // callbacks, so no second start would take place.
        Restart();
    }
}

TEST_F(Purchaser2Test, OnlyAReceiptThatReportsThePurchasedStateCountsAsPaid) {
    struct Case {
        const char* receipt;
        bool pending;
    };
    // The state sits three levels deep: the receipt holds Payload as a string of JSON, which holds
    // json as another string, so the quotes are escaped once more at each level. The key matches
    // in any case. A 0 with a further field after it is paid; a 4, a missing state, a state at the
    // outer level and a 0 that ends the object all count as pending.
    const std::vector<Case> cases = {
        {R"({"Payload":"{\"json\":\"{\\\"purchaseState\\\":0,\\\"purchaseTime\\\":1}\"}"})", false},
        {R"({"Payload":"{\"json\":\"{\\\"PURCHASESTATE\\\":0,\\\"x\\\":1}\"}"})", false},
        {R"({"Payload":"{\"json\":\"{\\\"purchaseState\\\":4,\\\"purchaseTime\\\":1}\"}"})", true},
        {R"({"Payload":"{\"json\":\"{\\\"purchaseTime\\\":1}\"}"})", true},
        {R"({"purchaseState":0,"purchaseTime":1})", true},
        {R"({"Payload":"{\"json\":\"{\\\"purchaseState\\\":0}\"}"})", true},
        {"", true},
    };
    for (const auto& c : cases) {
        ConsumableWrapper product("a");
        // A wrapper without a store product must not look paid, so pending is its initial answer.
        EXPECT_TRUE(product.IsPendingOrCancelled()) << "nothing loaded";
        platform::StoreProduct loaded;
        loaded.receipt = c.receipt;
        product.SetProduct(loaded);
        EXPECT_EQ(product.IsPendingOrCancelled(), c.pending) << c.receipt;
    }
}

TEST_F(Purchaser2Test, AStoreReceiptOfTheStandInIsPaidAndCarriesItsPayload) {
    MakeStore(Catalog({{"a"}}));
    Build({{Kind::Consumable, "a"}});
    Settle();
    Purchaser2::Instance()->BuyProduct("a");
    Settle();
    // Revenue is reported before the product is handed over.
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "paid a", "bought a"}));
    // The transaction becomes Complete only after the bought callback has returned normally.
    EXPECT_EQ(Only().state, platform::Transaction::State::Complete);
    const auto& product = *Purchaser2::Instance()->Products()[0]->Product();
    // Payload and json are strings that contain JSON, not nested objects, so every level needs a
    // parse of its own.
    const auto receipt = nlohmann::json::parse(product.receipt);
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const auto data = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(data["productId"], "a");
    EXPECT_EQ(data["purchaseState"], 0);
    EXPECT_FALSE(payload["signature"].get<std::string>().empty());
}

TEST_F(Purchaser2Test, ABoughtCallbackThatThrowsKeepsTheTransactionPendingUntilTheNextStartDeliversIt) {
    MakeStore(Catalog({{"a"}}));
    throwOnBought = true;
    Build({{Kind::Consumable, "a"}});
    Settle();
    Purchaser2::Instance()->BuyProduct("a");
    Settle();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "Unable to call onBoughtAction: boom, keep purchase in pending state."));
    // Paid means that the money is taken but the delivery is not confirmed, which is what lets the
    // next start offer it again.
    EXPECT_EQ(Only().state, platform::Transaction::State::Paid);
    // Has to be cleared before the next start, as the delivery happens by itself during its
    // Settle.
    throwOnBought = false;
    events.clear();
    Restart();
    Build({{Kind::Consumable, "a"}});
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "paid a", "bought a"}));
    EXPECT_EQ(Only().state, platform::Transaction::State::Complete);
    events.clear();
    // A third start shows that the second delivery was confirmed; a transaction still in Paid
    // would come back here.
    Restart();
    Build({{Kind::Consumable, "a"}});
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"initialized"})
        << "a completed consumable is not offered again";
}

TEST_F(Purchaser2Test, AnOwnedNonConsumableIsDeliveredAgainAtEachStartWithoutRevenue) {
    MakeStore(Catalog({{"b", ProductType::NonConsumable}}));
    Build({{Kind::NonConsumable, "b"}});
    Settle();
    Purchaser2::Instance()->BuyProduct("b");
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "paid b", "bought b"}));
    EXPECT_TRUE(Purchaser2::Instance()->Products()[0]->HasReceipt());
    // Buys through the wrapper itself instead of by id; the three events from before must stay the
    // only ones.
    Purchaser2::Instance()->Products()[0]->Buy();
    Settle();
    EXPECT_EQ(events.size(), 3u) << "an owned product is not bought again";
    events.clear();
    Restart();
    Build({{Kind::NonConsumable, "b"}});
    Settle();
    // The owned product arrives before the start is reported, whereas a pending consumable arrives
    // after it. There is no paid event, as the money was counted at the purchase.
    EXPECT_EQ(events, (std::vector<std::string>{"bought b", "initialized"}));
}

TEST_F(Purchaser2Test, ATransactionOfAnUndeclaredProductFailsWithNotFoundAndStaysPending) {
    // Seeds a paid transaction whose product the game does not declare, as if it had been bought
    // earlier.
    Script(R"({"pending": [{"transaction": "t1", "product": "ghost"}]})");
    MakeStore(Catalog({{"a"}}));
    Build({{Kind::Consumable, "a"}});
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "fail ghost not_found_id"}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Product ghost not found in config!"));
    // It is left unconfirmed, so the purchase is not lost although nothing could be delivered.
    EXPECT_EQ(Only().state, platform::Transaction::State::Paid);
}

TEST_F(Purchaser2Test, ASubscriptionReportsRevenueOncePerPaidPeriodAndNoneInAFreeTrial) {
    auto catalog = Catalog({{"s", ProductType::Subscription, "3"}, {"t", ProductType::Subscription, "3"}});
    // Only t, the second catalog entry, gets the trial; s is charged from its first day.
    catalog.products[1].freeTrialDays = 3;
    MakeStore(catalog);
    const auto declared =
        std::vector<std::pair<Kind, std::string>>{{Kind::Subscription, "s"}, {Kind::Subscription, "t"}};
    Build(declared);
    Settle();
    Purchaser2::Instance()->BuyProduct("s");
    Settle();
    Purchaser2::Instance()->BuyProduct("t");
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "paid s", "bought s", "bought t"}));
    // The preference holds the end of the last reported period, here seven days after the
    // purchase, so a later start can tell a new period from one already reported.
    EXPECT_EQ(preferences.GetString(std::string(SubscriptionWrapper::LastPaidKey) + "s"),
              std::to_string(now + 7 * Day));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Send subscription revenue for period from"));
    // On day 1, s is within its first seven days and t within its three free ones, so neither is
    // paid. By day 8, s has entered its period of days 7 to 14 and t its first paid one, days 3 to
    // 10, so both report once. Day 9 falls into the same two periods and reports nothing more.
    struct Step {
        int64_t days;
        std::vector<std::string> events;
    };
    // From the purchase: the same period, the next one (t's first paid one), later in that one.
    for (const Step& step :
         std::vector<Step>{{1, {"bought s", "bought t", "initialized"}},
                           {8, {"paid s", "bought s", "paid t", "bought t", "initialized"}},
                           {9, {"bought s", "bought t", "initialized"}}}) {
        // Days count from the purchase, not from the step before: day 8 sets the clock to
        // 1,800,000,000 + 691,200 = 1,800,691,200.
        now = 1'800'000'000 + step.days * Day;
        events.clear();
        Restart();
        Build(declared);
        Settle();
        EXPECT_EQ(events, step.events) << "day " << step.days;
    }
}

TEST_F(Purchaser2Test, PurchaseOutcomesReachTheFailCallbackAndADeferredOneIsDeliveredAtTheNextStart) {
    // Each purchase that reaches the store takes the next outcome of the list.
    Script(R"({"outcomes": ["UserCancelled", "PaymentDeclined", "Deferred"]})");
    MakeStore(Catalog({{"a"}}));
    Purchaser2& component = Build({{Kind::Consumable, "a"}});
    // Comes before Settle on purpose: the products are not loaded yet, so the request is refused
    // and uses up no scripted outcome.
    component.BuyProduct("a");
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Information, "BuyProductID FAIL. Not initialized purchasing."));
    Settle();
    component.BuyProduct("missing");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "BuyProductID: FAIL. Not purchasing product"));
    for (int i = 0; i < 3; ++i) {
        component.BuyProduct("a");
        Settle();
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"initialized", "fail a UserCancelled", "fail a PaymentDeclined"}))
        << "refusals are only logged; a deferred payment is not delivered";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Purchase a is pending or cancelled, skip for now!"));
    // Cancelled and declined purchases leave nothing in the ledger; only the deferred one does.
    EXPECT_EQ(Only().state, platform::Transaction::State::Deferred);
    events.clear();
    Restart();
    Build({{Kind::Consumable, "a"}});
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "paid a", "bought a"}));
}

TEST_F(Purchaser2Test, ABadScriptOrAScriptedFailureFailsTheStartAndKeepsTheTransactions) {
    struct Case {
        const char* script;
        const char* logged;
    };
    // A failure asked for by the script, an outcome name that is not known, and JSON that breaks
    // off: each must end in the same single failed callback.
    const std::vector<Case> cases = {
        {R"({"initFailure": "NoProductsAvailable"})",
         "Unable to load in-apps purchasings: NoProductsAvailable"},
        {R"({"outcomes": ["Maybe"]})", "script.json: \"outcomes\": \"Maybe\""},
        {R"({"latency": )", "script.json"},
    };
    MakeStore(Catalog({{"a"}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A paid transaction that no declared product takes stays unconfirmed.
        Script(R"({"pending": [{"transaction": "t1", "product": "a"}]})");
        Restart();
        Build({});
        Settle();
        // Drops what the seeding start reported, so that only the start with the bad script is
        // judged.
        events.clear();
        std::string before;
        // The ledger is compared as text, so even a rewrite with changed content during a failed
        // start would show.
        engine::FileSystem::ReadAll(folder / "store" / "transactions.json", before);
        // The script is replaced before the restart, because the next start has to read the new
        // one.
        Script(c.script);
        Restart();
        Build({{Kind::Consumable, "a"}});
        Settle();
        EXPECT_EQ(events, std::vector<std::string>{"failed"});
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
        std::string after;
        engine::FileSystem::ReadAll(folder / "store" / "transactions.json", after);
        EXPECT_EQ(after, before);
    }
}

TEST_F(Purchaser2Test, WithAScreenThePlayersAnswerOnThePaymentSheetDecidesEachPurchase) {
    engine::NullRenderer renderer{{450, 800}};
    test::TestScreen screen{renderer, {450, 800}};
    MakeStore(Catalog({{"a"}}));
    // With a UI set, the pressed button decides the outcome instead of the script.
    store->SetUi(&screen.ui);
    Build({{Kind::Consumable, "a"}});
    Settle();
    for (const char* answer : {"StoreCancel", "StoreDecline", "StoreDefer", "StorePay"}) {
        Purchaser2::Instance()->BuyProduct("a");
        Settle();
        screen.ui.Update(0.1f);
        ASSERT_TRUE(screen.driver.Click(answer)) << answer;
        Settle();
        screen.ui.Update(0.1f);
        // The sheet must be gone before the next purchase, or the next click could land on the old
        // one.
        EXPECT_EQ(screen.ui.Find("StoreDialog"), nullptr) << answer;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "fail a UserCancelled",
                                                "fail a PaymentDeclined", "paid a", "bought a"}));
    // Cancel and decline record nothing, so the deferred purchase is entry 0 and the paid one
    // entry 1. The waiting payment does not block a new purchase of the same product.
    ASSERT_EQ(store->Ledger().All().size(), 2u);
    EXPECT_EQ(store->Ledger().All()[0].state, platform::Transaction::State::Deferred);
    EXPECT_EQ(store->Ledger().All()[1].state, platform::Transaction::State::Complete);
}

}  // namespace
}  // namespace bw
