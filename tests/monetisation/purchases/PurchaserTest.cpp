#include "monetisation/purchases/Purchaser.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/messages/IMessageSender.h"
#include "core/rewards/RewardMessage.h"
#include "data/DataTypes.h"
#include "data/economy/PurchasesSlot.h"
#include "data/economy/ShopInfo.h"
#include "engine/io/Resources.h"
#include "monetisation/purchases/ShopController.h"
#include "sdk/purchases/StoreFixture.h"

namespace bw {
namespace {

using platform::ProductType;

// The first two ids must match lots of the shipped shop info, and the third must match none, since
// the tests depend on a reward being found or missing.
const std::string Small = "com.qz.idle.brightwardlane.crystals_small";
const std::string Pack = "com.qz.idle.brightwardlane.starter_pack";
const std::string Orphan = "com.qz.idle.brightwardlane.orphan";

// The strict messenger as the shop controller sees it: every reward it was given.
struct SentRewards final : IMessageSender<RewardMessage> {
    std::vector<RewardMessage> sent;
    void Send(const RewardMessage& message) override { sent.push_back(message); }
};

// The purchase layer over the stand-in store and the shipped shop lots, one run at a time.
class PurchaserTest : public test::StoreFixture {
protected:
    PurchaserTest() { MakeStore(Catalog({{Small}, {Pack, ProductType::NonConsumable}, {Orphan}})); }
    // The shop and the purchaser go before the members and the base fixture that they work on.
    ~PurchaserTest() override { End(); }

    // One start of the game on the saved `slot`: the purchaser, then the shop controller.
    void Start() {
        // The purchaser works on the slot by reference, so the slot may be replaced only after
        // `End`.
        purchaser = std::make_unique<Purchaser>(*slot, &catalogue, nullptr);
        purchaser->PurchaseWill().Listen({},
                                         [this](const std::string& id) { calls.push_back("will " + id); });
        purchaser->PurchaseFail().Listen({}, [this](const std::string& id, const std::string& reason) {
            calls.push_back("fail " + id + " " + reason);
        });
        // Building the shop already sends the rewards of products the slot owns, before any frame
        // runs.
        shop = std::make_unique<ShopController>(*info, *purchaser, rewards);
    }
    void End() {
        // The shop was given the purchaser by reference, so it goes first.
        shop.reset();
        purchaser.reset();
    }
    void NextStart() {
        End();
        Restart();
        Start();
    }
    void Buy(const std::string& id) {
        // The purchase is only begun here; settling lets the store finish it and the listeners
        // run.
        purchaser->Purchase(id);
        Settle();
    }
    void ExpectPendingUntilTheNextStart(const std::string& product, bool thrower, const std::string& logged);
    // Needs at least one transaction in the ledger, as `back` on an empty list is undefined.
    platform::Transaction::State Last() const { return store->Ledger().All().back().state; }

    // The lots' reward kinds, registered before the shipped lots load.
    bool registered = (DataTypes::Register(engine::TypeRegistry::Shared()), true);
    engine::AssetDatabase shipped{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    // The shipped bonuses, which lots name, are found through the run's content.
    SingletonUtility::Run shippedRun{world, shipped};
    std::shared_ptr<ShopInfo> info = shipped.Load<ShopInfo>("Game/Data/Shop/ShopInfo");
    // Held by pointer so that a test can swap in an empty save between two starts.
    std::unique_ptr<PurchasesSlot> slot = std::make_unique<PurchasesSlot>();
    SentRewards rewards;
    std::vector<std::string> calls;
    std::unique_ptr<Purchaser> purchaser;
    std::unique_ptr<ShopController> shop;
};

TEST_F(PurchaserTest, AConsumableBoughtTwiceCountsTwiceAndSendsItsLotsRewardEachTime) {
    Start();
    EXPECT_FALSE(purchaser->IsOwnedAnyIAP());
    Settle();
    Buy(Small);
    Buy(Small);
    // Consumables are counted by id, so two purchases give 2, while the list of owned products
    // stays empty.
    EXPECT_EQ(slot->ConsumableOwnedProductIds(), (std::map<std::string, int32_t>{{Small, 2}}));
    EXPECT_TRUE(slot->OwnedProductIds().empty());
    EXPECT_TRUE(purchaser->IsOwnedAnyIAP());
    EXPECT_EQ(calls, (std::vector<std::string>{"will " + Small, "will " + Small}));
    ASSERT_EQ(rewards.sent.size(), 2u);
    EXPECT_EQ(rewards.sent[0].Info.get(), info->TryGet(Small)->RewardInfo());
    EXPECT_EQ(rewards.sent[0].Source, "Store");
    EXPECT_EQ(rewards.sent[0].MethodObtaining, TradeController::MethodObtaining::Purchase);
    EXPECT_EQ(Last(), platform::Transaction::State::Complete);
    EXPECT_NE(purchaser->TryGet(Small), nullptr);
    // Ids are matched with their letter case.
    EXPECT_EQ(purchaser->TryGet("COM.QZ.IDLE.BRIGHTWARDLANE.CRYSTALS_SMALL"), nullptr);
}

TEST_F(PurchaserTest, WithoutTheStoreComponentAPurchaseFailsOnceAsUnavailable) {
    Start();
    Settle();
    world.Destroy(Purchaser2::Instance()->Object());
    frames.Frame();
    purchaser->Purchase(Small);
    // The failure is reported inside the call, without settling, and no "will" comes before it.
    EXPECT_EQ(calls, std::vector<std::string>{"fail " + Small + " PurchasingUnavailable"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Purchase failed because was not initialized"));
}

TEST_F(PurchaserTest, AnOwnedNonConsumableIsRewardedAtEachStartAndTakenOverByAnEmptySave) {
    Start();
    Settle();
    Buy(Pack);
    EXPECT_EQ(slot->OwnedProductIds(), std::vector<std::string>{Pack});
    EXPECT_EQ(rewards.sent.size(), 1u);
    NextStart();
    EXPECT_EQ(rewards.sent.size(), 2u) << "before the store has loaded";
    // The reward is repeated, but the product is still owned once.
    EXPECT_EQ(purchaser->OwnedProducts().size(), 1u);
    Settle();
    EXPECT_EQ(rewards.sent.size(), 3u) << "once more when the store processes its receipt again";
    // A save that lost the purchase: nothing to take over before the store has loaded, its receipt after.
    End();
    // `End` ran just before, so nothing refers to the old slot. `NextStart` calls it again, which
    // does nothing to pointers already empty.
    slot = std::make_unique<PurchasesSlot>();
    NextStart();
    EXPECT_FALSE(purchaser->IsOwnedAnyIAP());
    EXPECT_TRUE(slot->OwnedProductIds().empty());
    Settle();
    EXPECT_TRUE(purchaser->IsOwnedAnyIAP());
    EXPECT_EQ(slot->OwnedProductIds(), std::vector<std::string>{Pack});
}

// A purchase whose delivery fails (`thrower`: one listener throws; else the product has no lot) stays
// pending; the next start offers it again, which counts it again.
void PurchaserTest::ExpectPendingUntilTheNextStart(const std::string& product, bool thrower,
                                                   const std::string& logged) {
    // With the thrower: count 1, one reward and state Paid in the first run, then count 2, two
    // rewards and Complete in the next. Without a lot: the count also goes from 1 to 2, but no
    // reward is sent and the state stays Paid.
    Start();
    // This listener belongs to the first run's purchaser. `NextStart` builds a new one without it,
    // so the second delivery can succeed.
    if (thrower)
        purchaser->ProductOwn().Listen(
            {}, [](const ProductWrapper&) { throw std::runtime_error("the listener failed"); });
    Settle();
    Buy(product);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, logged));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "There are 1 errors while delivering " + product));
    EXPECT_EQ(Last(), platform::Transaction::State::Paid);
    EXPECT_EQ(slot->ConsumableOwnedProductIds().at(product), 1) << "counted before the listeners ran";
    EXPECT_EQ(rewards.sent.size(), thrower ? 1u : 0u) << "the other listeners ran";
    NextStart();
    Settle();
    EXPECT_EQ(slot->ConsumableOwnedProductIds().at(product), 2);
    EXPECT_EQ(Last(), thrower ? platform::Transaction::State::Complete : platform::Transaction::State::Paid);
    EXPECT_EQ(rewards.sent.size(), thrower ? 2u : 0u);
}

TEST_F(PurchaserTest, APurchaseAListenerFailedComesBackAtTheNextStart) {
    ExpectPendingUntilTheNextStart(Small, true, "the listener failed");
}

TEST_F(PurchaserTest, APurchaseWithoutALotStaysPending) {
    ExpectPendingUntilTheNextStart(Orphan, false, "Product '" + Orphan + "' has no lot");
}

TEST_F(PurchaserTest, AnOwnedProductWithoutALotIsSkippedAtTheShopsStart) {
    MakeStore(Catalog({{Pack, ProductType::NonConsumable}, {Orphan, ProductType::NonConsumable}}));
    // The product without a lot is owned first, so the reward for the pack shows that the loop
    // goes on after the error.
    slot->Own(Orphan);
    slot->Own(Pack);
    Start();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Product '" + Orphan + "' has no lot"));
    ASSERT_EQ(rewards.sent.size(), 1u);
    EXPECT_EQ(rewards.sent[0].Info.get(), info->TryGet(Pack)->RewardInfo());
}

TEST_F(PurchaserTest, EveryProductOfTheShippedCatalogueHasALot) {
    const auto shippedCatalog = platform::ProductCatalog::Read(engine::Resources(BW_CONTENT_DIR),
                                                               platform::ProductCatalog::DefaultAsset);
    ASSERT_TRUE(shippedCatalog);
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(shippedCatalog->products.empty());
    for (const auto& product : shippedCatalog->products) {
        EXPECT_NE(info->TryGet(product.id), nullptr) << product.id;
        EXPECT_TRUE(product.prices.contains("USD") && product.prices.contains("RUB")) << product.id;
    }
}

}  // namespace
}  // namespace bw
