// The store as a headless player meets it: transactions the store holds unconfirmed are delivered at the
// start, saved, reported to the analytics and confirmed, and a second start delivers nothing twice.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "core/trade/TradeSlot.h"
#include "data/economy/PurchasesSlot.h"
#include "foundation/persistence/Slot.h"
#include "platform/DeviceInfo.h"
#include "sdk/purchases/PurchaserRuSettings.h"
#include "sdk/purchases/RuPurchaseUtils.h"
#include "support/GameProcess.h"
#include "support/GameSlotFiles.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace fs = std::filesystem;

namespace {

const std::string Small = "com.qz.idle.brightwardlane.crystals_small";
const std::string Pack = "com.qz.idle.brightwardlane.starter_pack";

bw::test::GameRun Play(const fs::path& folder, int gameSeconds = 60) {
    return bw::test::RunGame(BW_GAME_EXECUTABLE, {"--headless", "--game-seconds", std::to_string(gameSeconds),
                                                  "--data-dir", folder.string()});
}

void Script(const fs::path& folder, const std::string& extra) {
    fs::create_directories(folder / "store");
    std::ofstream(folder / "store" / "script.json")
        << R"({"pending": [{"transaction": "scripted-1", "product": ")" + Small + "\"}]" + extra + "}";
}

std::map<std::string, int32_t> Counted(const fs::path& folder) {
    bw::PurchasesSlot purchases;
    if (!bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Purchases.slot"), purchases,
                                                false))
        return {};
    return purchases.ConsumableOwnedProductIds();
}

double Crystals(const fs::path& folder) {
    bw::TradeSlot trade;
    if (!bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Trade.slot"), trade, false))
        return -1;
    return trade.GetMoney("Hard").Value();
}

// The names the Bonuses slot keeps, read without the bonus records.
struct BonusNames final : bw::Slot {
    std::vector<std::string> bonuses;
    void Fields(bw::engine::FieldVisitor& v) override { v("bonuses", bonuses); }
};

size_t DoubleIncomes(const fs::path& folder) {
    BonusNames slot;
    if (!bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Bonuses.slot"), slot, false))
        return 0;
    return std::count_if(slot.bonuses.begin(), slot.bonuses.end(), [](const std::string& name) {
        return name.find("DoubleIncome") != std::string::npos;
    });
}

std::vector<std::string> States(const fs::path& folder) {
    std::vector<std::string> states;
    const auto json = nlohmann::json::parse(bw::test::ReadFile(folder / "store" / "transactions.json"));
    for (const auto& t : json["transactions"])
        states.push_back(t["id"].get<std::string>() + " " + t["state"].get<std::string>());
    return states;
}

TEST(HeadlessPurchases, AScriptedPendingTransactionIsDeliveredSavedReportedAndConfirmedOnce) {
    bw::test::TempFolder folder;
    // A player who allowed personalised data, so that the analytics services start and take the purchase.
    fs::create_directories(folder / "korvenit");
    std::ofstream(folder / "korvenit" / "gconsent.json")
        << R"({"gdpr":true,"personalized":true,"asked":true})";
    fs::create_directories(folder / "store");
    std::ofstream(folder / "store" / "script.json")
        << R"({"pending": [{"transaction": "scripted-1", "product": ")" + Small +
               R"("}, {"transaction": "scripted-2", "product": ")" + Pack + R"("}]})";
    const auto first = Play(folder.Path());
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_NE(first.log.find("OnPurchaseBought: Successful bought " + Small), std::string::npos) << first.log;
    EXPECT_EQ(States(folder.Path()),
              (std::vector<std::string>{"scripted-1 complete", "scripted-2 complete"}));
    bw::PurchasesSlot purchases;
    ASSERT_TRUE(bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Purchases.slot"),
                                                       purchases, false));
    EXPECT_EQ(purchases.ConsumableOwnedProductIds(), (std::map<std::string, int32_t>{{Small, 1}}));
    EXPECT_EQ(purchases.OwnedProductIds(), std::vector<std::string>{Pack});
    const double crystals = Crystals(folder.Path());
    EXPECT_EQ(DoubleIncomes(folder.Path()), 1u) << "the starter pack's bonus";
    std::string analytics;
    for (const auto& file : fs::directory_iterator(folder / "analytics"))
        analytics += bw::test::ReadFile(file.path());
    EXPECT_NE(analytics.find(Small), std::string::npos) << "the purchase is reported: " << analytics;

    const auto second = Play(folder.Path());
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(second.log.find("OnPurchaseBought: Successful bought " + Small), std::string::npos);
    EXPECT_NE(second.log.find("OnPurchaseBought: Successful bought " + Pack), std::string::npos)
        << "an owned non-consumable is delivered again";
    EXPECT_EQ(Crystals(folder.Path()), crystals) << "no reward is granted twice";
    EXPECT_EQ(DoubleIncomes(folder.Path()), 1u) << "a non-consumable's reward does not stack";
    bw::PurchasesSlot again;
    ASSERT_TRUE(
        bw::test::GameSerializer().Deserialize(bw::test::ReadFile(folder / "Purchases.slot"), again, false));
    EXPECT_EQ(again.ConsumableOwnedProductIds(), purchases.ConsumableOwnedProductIds());
}

// A kill at a durable step of a delivery, then a start: the number of purchases the slot counts then.
std::map<std::string, int32_t> CountedAfterAKillAt(const std::string& step) {
    bw::test::TempFolder folder;
    Script(folder.Path(), R"(, "haltAt": ")" + step + "\"");
    const auto killed = Play(folder.Path());
    EXPECT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << killed.log;
    Script(folder.Path(), "");
    const auto restarted = Play(folder.Path(), 20);
    EXPECT_EQ(restarted.status, 0) << restarted.log;
    EXPECT_EQ(States(folder.Path()), std::vector<std::string>{"scripted-1 complete"});
    return Counted(folder.Path());
}

TEST(HeadlessPurchases, KilledOnceTheStoreKeptThePaymentAStartCountsThePurchaseOnce) {
    EXPECT_EQ(CountedAfterAKillAt("paid"), (std::map<std::string, int32_t>{{Small, 1}}));
}

TEST(HeadlessPurchases, KilledOnceTheStoreKeptTheConfirmationAStartCountsThePurchaseOnce) {
    EXPECT_EQ(CountedAfterAKillAt("completed"), (std::map<std::string, int32_t>{{Small, 1}}));
}

// The known gap, left for later (it needs the delivered transaction ids kept with the slots and one pass
// for them): killed after the game saved the delivery and before the store kept its confirmation, the next
// start is offered the purchase again and grants it again.
TEST(HeadlessPurchases, KnownGapKilledBetweenTheSavedDeliveryAndTheConfirmationThePurchaseIsGrantedAgain) {
    EXPECT_EQ(CountedAfterAKillAt("processed"), (std::map<std::string, int32_t>{{Small, 2}}));
}

// A store that prices in roubles sends the game down the rouble payment path: a paid order the payment
// server holds for this device is delivered at the start and reported consumed, and the next start, on the
// same server, delivers nothing twice.
TEST(HeadlessPurchases, InRoublesAPaidOrderOfThePaymentServerIsDeliveredOnce) {
    bw::test::TestServices services;
    bw::test::TempFolder folder;
    fs::create_directories(folder / "store");
    std::ofstream(folder / "store" / "script.json") << R"({"currency": "RUB"})";
    const std::string user = bw::RuPurchaseUtils::GetUserId(bw::PurchaserRuSettings::Current().applicationId,
                                                            bw::platform::DeviceInfo::UniqueIdentifier());
    services.Control("/control/order",
                     {{"user_id", user}, {"order_id", "bank-1"}, {"product_id", Small}, {"paid", "1"}});
    const auto play = [&] {
        return bw::test::RunGame(BW_GAME_EXECUTABLE,
                                 {"--headless", "--game-seconds", "30", "--data-dir", folder.Path().string(),
                                  "--services-url", services.Url("")});
    };
    const auto first = play();
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_NE(first.log.find("PurchaserRu IsEnabled = True (loaded 1)"), std::string::npos) << first.log;
    EXPECT_NE(first.log.find("PurchaserRu Successfully bought " + Small + ", order bank-1"),
              std::string::npos)
        << first.log;
    EXPECT_EQ(first.log.find("Unable to init IAP SDK"), std::string::npos) << first.log;
    EXPECT_EQ(Counted(folder.Path()), (std::map<std::string, int32_t>{{Small, 1}}));
    EXPECT_EQ(services.RequestCount("/riap.php"), 2) << "the list and the consume";

    const auto second = play();
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(second.log.find("PurchaserRu Successfully bought"), std::string::npos) << second.log;
    EXPECT_EQ(Counted(folder.Path()), (std::map<std::string, int32_t>{{Small, 1}}));
}

}  // namespace
