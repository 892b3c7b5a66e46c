#include "sdk/purchases/PurchaserRu.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/text/Digest.h"
#include "platform/DeviceInfo.h"
#include "platform/ObjectMessages.h"
#include "platform/bank/BankPayments.h"
#include "sdk/purchases/PurchaserRuSettings.h"
#include "sdk/purchases/RuPurchaseUtils.h"
#include "sdk/purchases/StoreFixture.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

using platform::ProductType;

// Hashed into the user id and looked up in the switch table, so the settings, the expected digests
// and the table rows have to agree on it.
const std::string App = "lane.brightward";

// Leaves the price alone, as an order id is made from the product's id and type and not from what
// it costs.
RuProductInfo Product(const std::string& id, RuProductInfo::ProductType type) {
    RuProductInfo product;
    product.Id = id;
    product.Type = type;
    return product;
}

TEST(RuPurchaseIdsTest, IdsAreSha1DigestsOfTheApplicationDeviceProductAndTime) {
    // Two well-known SHA-1 results check the digest itself first, since the expectations after
    // them are built with the same function.
    EXPECT_EQ(engine::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(engine::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(RuPurchaseUtils::GetUserId(App, "device"), engine::Sha1Hex("lane.brightward_device"));

    const std::string user = "u";
    const auto pack = Product("pack", RuProductInfo::ProductType::NonConsumable);
    const auto gems = Product("gems", RuProductInfo::ProductType::Consumable);
    RuPurchases list;
    // A non-consumable gets an id without the time, the same on each attempt, while a consumable
    // includes the time so that it can be bought many times.
    EXPECT_EQ(RuPurchaseUtils::GenerateOrderId(user, pack, list, 1009), engine::Sha1Hex("u_pack"));
    EXPECT_EQ(RuPurchaseUtils::GenerateOrderId(user, gems, list, 1009), engine::Sha1Hex("u_gems_1009"));
    // An unpaid order with the id makes a new one; a paid one keeps it (the product is delivered again).
    list.List.push_back({"pack", engine::Sha1Hex("u_pack"), false, false});
    list.List.push_back({"gems", engine::Sha1Hex("u_gems_1009"), false, false});
    // Two taken ids in a row: u_gems_1009 and u_gems_1009_1009 both belong to unpaid orders, so
    // the time is appended once more, until the id is free.
    list.List.push_back({"gems", engine::Sha1Hex("u_gems_1009_1009"), false, false});
    // The plain u_pack is taken by an unpaid order, so even a non-consumable gets the time
    // appended, here 7.
    EXPECT_EQ(RuPurchaseUtils::GenerateOrderId(user, pack, list, 7), engine::Sha1Hex("u_pack_7"));
    EXPECT_EQ(RuPurchaseUtils::GenerateOrderId(user, gems, list, 1009),
              engine::Sha1Hex("u_gems_1009_1009_1009"));
    list.List[0].IsPaid = true;
    EXPECT_EQ(RuPurchaseUtils::GenerateOrderId(user, pack, list, 7), engine::Sha1Hex("u_pack"));
}

TEST(RuPurchasesTest, OrderListsReadAndWriteTheSavedFormAndRefuseOtherText) {
    const std::string saved = R"({"List":[{"Id":"a","OrderId":"o1","IsConsumed":false,"IsPaid":true}]})";
    const RuPurchases read = RuPurchases::FromJson(saved, "test");
    ASSERT_EQ(read.List.size(), 1u);
    EXPECT_TRUE(read.List[0].IsPaid);
    // Writing gives back the exact text, so the order of the keys and the absence of spaces are
    // part of the saved form.
    EXPECT_EQ(read.ToJson(), saved);
    // A missing, null or empty list reads as no orders, the normal state before the first
    // purchase.
    for (const char* empty : {"", "{}", R"({"List":[]})", R"({"List":null})"})
        EXPECT_TRUE(RuPurchases::FromJson(empty, "test").List.empty()) << empty;
    // Anything else throws instead of giving a partial list: a wrong outer type, an entry that is
    // no object, one without OrderId, or a flag that is not a boolean.
    for (const char* bad : {"[]", "not json", R"({"List":{}})", R"({"List":[1]})", R"({"List":[{"Id":"a"}]})",
                            R"({"List":[{"Id":"a","OrderId":"o","IsPaid":"yes"}]})"})
        EXPECT_THROW(RuPurchases::FromJson(bad, "test"), std::runtime_error) << bad;

    RuPurchases server;
    // The values stand for Id, OrderId, IsConsumed and IsPaid, in this order.
    server.List = {{"a", "o1", false, true}, {"b", "o2", false, true}};
    RuPurchases device;
    device.List = {{"a", "o1", true, true}, {"c", "o3", false, false}};
    // The server decides which orders exist; the device adds only its consumed marks. So o1 stays
    // and becomes consumed, o2 stays as it is, and o3 disappears.
    const RuPurchases merged = RuPurchases::MergeServerList(server, device);
    ASSERT_EQ(merged.List.size(), 2u) << "orders only the device knew are dropped";
    EXPECT_TRUE(merged.List[0].IsConsumed) << "the device's consumed mark stays";
    EXPECT_FALSE(merged.List[1].IsConsumed);
}

TEST(RuSwitchTableTest, TheApplicationsRowDecides) {
    struct Case {
        const char* table;
        std::optional<bool> enabled;
    };
    // Cells are trimmed and the application id matches in any case, but only as a whole, so
    // lane.brightward.clinic is another application. "0" means off and any other value on. A row
    // without a value is passed over, and of the rows with one the first wins. Without a matching
    // row there is no answer, which differs from off.
    const Case cases[] = {
        {"lane.brightward\t0\n", false},
        {"lane.brightward\t 0 \n", false},
        {"lane.brightward\t1", true},
        {"lane.brightward\tyes\n", true},
        {"other\t0\n LANE.Brightward \t1\r\n", true},
        {"lane.brightward\t0\r\n", false},
        {"lane.brightward\nlane.brightward\t0\nlane.brightward\t1\n", false},
        {"lane.brightward.clinic\t1\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PurchaserRu::ReadSwitch(c.table, App), c.enabled) << c.table;
}

// The rouble path behind the store component, over a store that prices in roubles, the bank library's
// stand-in (headless: scripted or paid) and the local payment server.
class PurchaserRuTest : public test::StoreFixture {
protected:
    // The settings, the remote switch and the purchaser factory are static, so each test sets all
    // three before its first start.
    PurchaserRuTest() {
        MakeStore(Catalog({{Crystals, ProductType::Consumable, "99.00", "RUB"},
                           {Pack, ProductType::NonConsumable, "149.00", "RUB"}}));
        Script(R"({"currency": "RUB", "latency": 0.1})");
        PurchaserRuSettings settings;
        // The number in the log lines is the index into this list: 0 is the spreadsheet, 1 and 2
        // are both the configuration host, which thereby gets a second try.
        settings.paymentServer = services.Url("");
        settings.switchSources = {services.Url(Sheet), services.Url("/config.tsv"),
                                  services.Url("/config.tsv")};
        settings.terminalKey = "1234567890123";
        settings.publicKey = std::string(388, 'A') + "IDAQ";
        settings.applicationId = App;
        PurchaserRuSettings::Set(settings);
        // No published spreadsheet, as in the game: the configuration host decides.
        services.SwitchReply(Sheet, {{"status", "404"}});
        // An earlier test may have left the switch on, which would hide a start that fails to read
        // it.
        PurchaserRu::SetEnabledRemotely(false);
        Purchaser2::SetRuPurchaserFactory([this](engine::SceneObject& object) -> IRuPurchaser* {
            ru = &object.AddComponent<PurchaserRu>();
            // The clock reads the member at each call, so a test can move the time on, and order
            // ids that contain the time can be predicted.
            ru->SetClock([this] { return seconds; });
            return ru;
        });
    }
    // Both statics outlive the fixture, and the factory lambda holds its `this`, so neither may
    // stay set.
    ~PurchaserRuTest() override {
        Purchaser2::SetRuPurchaserFactory(nullptr);
        PurchaserRuSettings::Set(original);
    }

    // A start of the store component; returns once the path has started (or failed to) and the switch
    // table has been read.
    void Start() {
        // Cleared so that the wait below cannot be satisfied by the path of the start before.
        ru = nullptr;
        auto builder = std::make_shared<Purchaser2Builder>();
        builder->AddProduct(ProductWrapper::PurchaseType::Consumable, Crystals, "");
        builder->AddProduct(ProductWrapper::PurchaseType::NonConsumable, Pack, "");
        builder->SetOnStoreInitializedCallback([this] { events.push_back("initialized"); })
            .SetOnRuStoreInitializedCallback([this] { events.push_back("ru initialized"); })
            .SetOnStoreFailedToInitializeCallback([this] { events.push_back("failed"); })
            .SetOnBoughtCallback([this](ProductWrapper& p) {
                // Recorded before the throw, so a failed delivery still appears among the events.
                events.push_back("bought " + p.Id());
                if (failDelivery) throw std::runtime_error("delivery failed");
            })
            .SetOnFailCallback([this](const std::string& id, const std::string& reason) {
                events.push_back("fail " + id + " " + reason);
            })
            .SetOnPaidEventCallback([this](ProductWrapper& p) { events.push_back("paid " + p.Id()); });
        component = builder->Build();
        const size_t switches = log->Count(engine::LogLevel::Information, "PurchaserRu IsEnabled = ");
        ASSERT_TRUE(test::RunFramesUntil(frames, [&] {
            // A failed start counts as finished too; otherwise the wait would run out in the tests
            // that expect a failure.
            const bool started = ru && (ru->IsInited() || Has("failed"));
            // The switch is settled by a "(loaded" line or by the failure of the last source, try
            // 2; failures of try 0 and 1 only lead to the next source. The log keeps the lines of
            // earlier starts, so the count must rise above the one remembered from before.
            const bool decided = log->Count(engine::LogLevel::Information, "(loaded") +
                                     log->Count(engine::LogLevel::Information, "(not loaded, try 2)") >
                                 switchesDecided;
            return started && decided;
        })) << switches;
        switchesDecided = log->Count(engine::LogLevel::Information, "(loaded") +
                          log->Count(engine::LogLevel::Information, "(not loaded, try 2)");
    }
    void NextStart() {
        // Moves the clock so that a new order of a consumable gets another id than one from the
        // start before.
        seconds += 10;
        Restart();
        // Cleared between the two calls, so that the list holds only what the new start reports.
        events.clear();
        Start();
    }
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    long Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    // Buys through the store component and waits for the bank's answer.
    void Buy(const std::string& id) {
        // Waits for a new event as well as for the end of the payment, because right after the
        // call neither has to be there yet. The result of the wait is ignored: a purchase that
        // reports nothing uses up the five seconds, and the test then judges the events itself.
        const size_t before = events.size();
        component->BuyProduct(id);
        test::RunFramesUntil(
            frames, [&] { return events.size() > before && !ru->IsInProgress(); }, std::chrono::seconds(5));
        Settle();
    }
    // Asks the payment server directly, with a client and a queue of its own, so the answer does
    // not depend on what the path believes. The reply is handed over when the queue is drained,
    // hence the Drain inside the wait.
    nlohmann::json ServerList() {
        engine::MainThreadQueue queue;
        engine::HttpClient client(queue);
        std::optional<engine::HttpResponse> reply;
        auto handle =
            client.Send(engine::HttpRequest::Get(services.Url("/riap.php?a=list&user_id=") + User(), 10),
                        [&](const engine::HttpResponse& r) { reply = r; });
        EXPECT_TRUE(test::RunFramesUntil(frames, [&] {
            queue.Drain();
            return reply.has_value();
        }));
        // Without a reply the list is empty, so a caller sees missing orders and not a parse
        // error.
        return reply ? nlohmann::json::parse(reply->body)["List"] : nlohmann::json::array();
    }
    // Waits until the server lists the order as consumed; false when it never does.
    bool ConsumedAtServer(const std::string& order) {
        // The consume report is sent in the background after the delivery, so the list is fetched
        // again on every pass until the mark appears.
        return test::RunFramesUntil(
            frames,
            [&] {
                for (const auto& listed : ServerList()) {
                    if (listed["OrderId"] == order && listed["IsConsumed"] == true) return true;
                }
                return false;
            },
            std::chrono::seconds(5));
    }
    // Puts an order on the server without a payment on the device. Sending a known id again
    // replaces its consumed mark, which one test uses to play a lost report.
    void ServerOrder(const std::string& product, const std::string& order, bool paid) {
        services.Control(
            "/control/order",
            {{"user_id", User()}, {"order_id", order}, {"product_id", product}, {"paid", paid ? "1" : "0"}});
    }
    // Writes past the component, so it has to come before the start that should read it.
    void Save(const std::string& json) { preferences.SetString(RuPurchaseUtils::SavedKey, json); }
    // Throws when the saved text is no order list, which fails the test that asked.
    RuPurchases Saved() const {
        return RuPurchases::FromJson(preferences.GetString(RuPurchaseUtils::SavedKey), "test");
    }
    static std::string User() {
        return RuPurchaseUtils::GetUserId(App, platform::DeviceInfo::UniqueIdentifier());
    }
    void BankScript(const std::string& json) {
        // Opening an output stream does not create folders; creating one that already exists is no
        // error.
        std::filesystem::create_directories(folder / "bank");
        std::ofstream(folder / "bank" / platform::BankScript::FileName) << json;
    }

    static constexpr const char* Sheet = "/tables/example.tsv";
    const std::string Crystals = "crystals";
    const std::string Pack = "pack";
    // Member initialisers run before the constructor's body, so this holds the settings from
    // before the test replaced them.
    PurchaserRuSettings original = PurchaserRuSettings::Current();
    // The order of these members matters. The client and the server address must exist before the
    // bank that takes them, and members are destroyed in reverse, so each subscription ends before
    // the object it provides goes away.
    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    engine::Subscription providedHttp = world.Services().Provide(http);
    platform::BankPayments bank{folder.Path(), &http, services.Url("")};
    engine::Subscription providedBank = world.Services().Provide(bank);
    Purchaser2* component = nullptr;
    PurchaserRu* ru = nullptr;
    std::vector<std::string> events;
    // Decisions about the switch already seen in the log, which is not emptied between starts.
    size_t switchesDecided = 0;
    bool failDelivery = false;
    // Fits the signed 32-bit type, whose largest value is 2,147,483,647, with ample room for the
    // ten seconds added per start.
    int32_t seconds = 1'800'000'000;
};

TEST_F(PurchaserRuTest, APaymentIsPaidAtTheBankDeliveredAndReportedConsumed) {
    Start();
    EXPECT_TRUE(Has("ru initialized"));
    EXPECT_TRUE(PurchaserRu::IsEnabledRemotely()) << "the configuration host's row of the application";
    // Bank answers are sent to an object by its name, so the component's object must carry exactly
    // this one.
    EXPECT_EQ(component->Object().Name(), PurchaserRu::ObjectName);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Information, "PurchaserRu IsEnabled = false (not loaded, try 0)"));
    Buy(Crystals);
    // Predictable because the clock stands still at 1,800,000,000 during the first start.
    const std::string order = engine::Sha1Hex(User() + "_crystals_1800000000");
    EXPECT_EQ(events,
              (std::vector<std::string>{"initialized", "ru initialized", "paid crystals", "bought crystals"}))
        << "the rouble path answers instead of the store";
    EXPECT_TRUE(store->Ledger().All().empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                              "PurchaserRu Successfully bought crystals, order " + order));
    ASSERT_EQ(Saved().List.size(), 1u);
    EXPECT_EQ(Saved().List[0].OrderId, order);
    // Consumed is set only after the bought callback has returned, so both marks together mean
    // paid and delivered.
    EXPECT_TRUE(Saved().List[0].IsPaid && Saved().List[0].IsConsumed);
    ASSERT_TRUE(ConsumedAtServer(order))
        << "the bank told the payment server, the path reported the delivery";

    // While a payment is under way a second one is ignored.
    BankScript(R"({"latency": 0.3})");
    NextStart();
    component->BuyProduct(Crystals);
    component->BuyProduct(Pack);
    EXPECT_TRUE(ru->IsInProgress());
    test::RunFramesUntil(
        frames, [&] { return !ru->IsInProgress(); }, std::chrono::seconds(5));
    Settle();
    // The request for the pack vanishes without even a fail event, and the crystals of the first
    // start are not delivered again.
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "ru initialized", "paid crystals",
                                                "bought crystals"}));
}

TEST_F(PurchaserRuTest, BankStatusesTurnIntoDeliveriesOrFailures) {
    Start();
    struct Case {
        const char* status;
        std::vector<std::string> events;
    };
    // The answer has the form product|flag|order. The order id is trimmed but the flag is not, so
    // " 1" is taken for a refusal just like 0. With the product alone the answer cannot be
    // understood and the player gets the message about an internal error.
    const Case cases[] = {
        {"crystals|1| o1 ", {"paid crystals", "bought crystals"}},
        {"crystals|0|o2", {"fail crystals Покупка отменена."}},
        {"crystals", {"fail crystals Внутренняя ошибка, попробуйте позже."}},
        {"crystals| 1|o3", {"fail crystals Покупка отменена."}},
    };
    for (const Case& c : cases) {
        events.clear();
        // Sends the text by object name and operation, so the parsing is tested without a real
        // payment.
        EXPECT_TRUE(platform::SendObjectMessage(world, PurchaserRu::ObjectName, PurchaserRu::StatusOperation,
                                                c.status));
        EXPECT_EQ(events, c.events) << c.status;
    }
    // The paid answer was for an order the device never made: it was added with the trimmed id.
    ASSERT_EQ(Saved().List.size(), 1u);
    EXPECT_EQ(Saved().List[0].OrderId, "o1");
    EXPECT_TRUE(Saved().List[0].IsPaid && Saved().List[0].IsConsumed);
    EXPECT_TRUE(test::RunFramesUntil(frames, [&] { return services.RequestCount("/riap.php") == 2; }))
        << "the list at the start and one consume";
}

TEST_F(PurchaserRuTest, TheStartDeliversPaidOrdersAndKeepsItsConsumedMarksOverTheServersList) {
    // An order id that needs escaping in the consume request.
    ServerOrder(Crystals, "gift a&b=c", true);
    // Listed by the server but never paid, so it must be kept in the list and not delivered.
    ServerOrder(Crystals, "unpaid", false);
    ServerOrder(Pack, "pack-order", true);
    // A paid order that only the device knows. If it survived the merge, the crystals would be
    // delivered twice instead of once.
    Save(R"({"List":[{"Id":"crystals","OrderId":"local-only","IsConsumed":false,"IsPaid":true}]})");
    Start();
    EXPECT_EQ(Count("bought crystals"), 1);
    EXPECT_EQ(Count("bought pack"), 1);
    ASSERT_EQ(Saved().List.size(), 3u) << "the server's list replaces the saved one";
    EXPECT_TRUE(ConsumedAtServer("gift a&b=c")) << "the order id is escaped in the consume request";
    EXPECT_TRUE(ConsumedAtServer("pack-order"));

    // The server lost the consume report: the device's mark still holds; the non-consumable is delivered
    // again at every start.
    ServerOrder(Crystals, "gift a&b=c", true);
    NextStart();
    EXPECT_EQ(Count("bought crystals"), 0);
    EXPECT_EQ(Count("bought pack"), 1);

    // Without the server (a failed or unreadable reply) the saved list is used.
    for (const char* reply : {"status=500", "body=not a list"}) {
        // Splits the text at the equals sign into a key and a value: "status=500" becomes status
        // and 500, "body=not a list" becomes body and not a list.
        services.SwitchReply("/riap.php", {{std::string(reply).substr(0, std::string(reply).find('=')),
                                            std::string(reply).substr(std::string(reply).find('=') + 1)}});
        NextStart();
        EXPECT_EQ(Count("bought pack"), 1) << reply;
        EXPECT_EQ(Saved().List.size(), 3u) << reply;
        EXPECT_TRUE(Has("ru initialized")) << reply;
    }
}

TEST_F(PurchaserRuTest, AnUnreadableSavedListIsLoggedWithItsKeyAndTheServersListTakesItsPlace) {
    ServerOrder(Pack, "pack-order", true);
    // Valid JSON of the wrong shape: the Id is a number and the OrderId is missing, so reading it
    // throws. The start must go on regardless.
    Save(R"({"List": [{"Id": 5}]})");
    Start();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the saved completedPurchases is no order list"));
    EXPECT_EQ(Count("bought pack"), 1);
    ASSERT_EQ(Saved().List.size(), 1u);
    EXPECT_EQ(Saved().List[0].OrderId, "pack-order");
}

TEST_F(PurchaserRuTest, AFailedDeliveryIsRepeatedAtTheNextStart) {
    Start();
    failDelivery = true;
    Buy(Crystals);
    EXPECT_TRUE(Has("bought crystals"));
    ASSERT_EQ(Saved().List.size(), 1u);
    EXPECT_TRUE(Saved().List[0].IsPaid);
    // The callback threw, so the order stays unconsumed; paid without consumed is what makes the
    // next start deliver it.
    EXPECT_FALSE(Saved().List[0].IsConsumed);
    // Reset before the next start, which delivers on its own without a new purchase.
    failDelivery = false;
    NextStart();
    EXPECT_EQ(Count("bought crystals"), 1);
    EXPECT_TRUE(Saved().List[0].IsConsumed);
}

TEST_F(PurchaserRuTest, ABoughtNonConsumableIsDeliveredAgainInsteadOfCharged) {
    Start();
    Buy(Pack);
    EXPECT_EQ(Count("bought pack"), 1);
    events.clear();
    Buy(Pack);
    // The refusal comes first and the repeated delivery after it, with no paid event, since no
    // money moved.
    EXPECT_EQ(events, (std::vector<std::string>{"fail pack Item already bought", "bought pack"}));
    EXPECT_EQ(ServerList().size(), 1u) << "no second payment";
}

TEST_F(PurchaserRuTest, TheSwitchFollowsTheFirstSourceThatAnswersAndStaysOffWhenNoneDoes) {
    // A spreadsheet that does not answer within 5 s: the configuration host decides.
    services.SwitchReply(Sheet, {{"delay", "7"}, {"body", "lane.brightward\t0\n"}});
    services.SwitchReply("/config.tsv", {{"body", "lane.brightward\t1\n"}});
    Start();
    EXPECT_TRUE(PurchaserRu::IsEnabledRemotely());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "PurchaserRu IsEnabled = True (loaded 1)"));

    services.Reset();
    // Every source now fails: the spreadsheet once and the configuration host twice, which gives
    // tries 0 to 2.
    for (const char* path : {Sheet, "/config.tsv"}) services.SwitchReply(path, {{"status", "500"}});
    NextStart();
    // The first start had switched it on, so a value of false shows that the old answer is not
    // kept when no source replies.
    EXPECT_FALSE(PurchaserRu::IsEnabledRemotely());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Information, "PurchaserRu IsEnabled = false (not loaded, try 2)"));
    Buy(Crystals);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "ru initialized"}))
        << "a switched-off path takes no payment";
}

TEST_F(PurchaserRuTest, ABankLibraryThatCannotStartEndsTheStartWithTheFailureAlone) {
    BankScript(R"({"initFailure": "no bank on this device"})");
    Start();
    // Neither of the two started callbacks may come before the failure, although the store itself
    // had loaded its products.
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Information, "Unable to init IAP SDK: no bank on this device"));
    EXPECT_FALSE(ru->IsInited());
    // A purchase after a failed start must stay without any effect, not even a fail event.
    component->BuyProduct(Crystals);
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    // The keys are settings, never written to the log.
    for (const auto& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find(PurchaserRuSettings::Current().terminalKey), std::string::npos);
        EXPECT_EQ(entry.message.find(PurchaserRuSettings::Current().publicKey), std::string::npos);
    }
}

}  // namespace
}  // namespace bw
