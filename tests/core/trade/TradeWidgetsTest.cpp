/*
 * Drives the trade widgets on a canvas against the real trade controller and record. A global
 * scope holds the controller, the price variants and the ads service, and a child scope adds the
 * rewards; widgets are injected from the child, so they reach both. Balance changes flow from the
 * record through the controller to buttons and indicators, and a click goes the other way, asking
 * the controller to pay, earn or check. Tests add their widgets, run a frame so that these become
 * enabled, and then read labels, button state and recorded calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/StrictMessenger.h"
#include "core/rewards/ComplexRewardController.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/rewards/RewardButton.h"
#include "core/rewards/RewardTypes.h"
#include "core/rewards/RewardsController.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneyIndicator.h"
#include "core/trade/RemoteUpdateTrade.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeFixture.h"
#include "core/trade/TraderBehaviour.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "foundation/ReactiveValue.h"
#include "support/LocalizationFixture.h"

using namespace bw;
using namespace bw::test;
using Action = TradeButton::TradeAction;

namespace {

struct PriceVariants final : IShopPriceVariants {
    bool TryGetPriceVariant(const std::string& key, std::string& variant) const override {
        // The variant z is one that no button in these tests lists. Other keys leave the variant
        // empty, which makes the lookup return false.
        variant = key == "starter" ? "b" : key == "odd" ? "z" : "";
        return !variant.empty();
    }
};

// The global scope with the trade and the reward messenger, a location scope with its rewards, and a
// canvas whose frames enable the widgets.
struct AdsService final : IRewardedVideoBypass {
    ReactiveValue<bool> bypass;
    IReadOnlyReactive<bool>& IsRewardedVideoBypass() override { return bypass; }
};

// Members are destroyed in reverse, and that order carries weight here: the canvas with its
// widgets goes before the child scope, that one before the global scope, and the record, the
// configuration and the services registered by reference go later still. Moving the root above the
// scopes would leave widgets that refer to a controller already destroyed.
struct TradeWidgetsTest : testing::Test {
    TradeWidgetsTest() {
        localization.StartGeneral("key\tEnglish\nprice\tBuy for {0}\n");
        // The registry is one static object for the whole process, while this constructor runs
        // again for each test of the fixture, so registering has to bear repetition.
        RewardTypes::Register(TradeTestTypes());
        engine::ContainerBuilder global;
        global.RegisterInstance(info);
        global.RegisterInstance(*slot);
        global.RegisterEntryPoint<TradeController>();
        global.RegisterInstance(variants).As<IShopPriceVariants>();
        global.RegisterInstance(ads).As<IRewardedVideoBypass>();
        global.Register<StrictMessenger<RewardMessage>>()
            .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
        CoupleFactory<IRewardInfo, IRewardController>::RegisterCoupleFactory(global);
        globalScope = global.Build("global");
        engine::ContainerBuilder location;
        location.Register<RewardsController>();
        locationScope = location.Build("location", globalScope.get());
    }

    TradeController& Trade() { return globalScope->Resolve<TradeController>(); }
    double Crystals() { return slot->GetMoney("Hard").Value(); }
    void SetCrystals(double amount) { slot->GetMoney("Hard").SetValue(amount); }

    // A trade button on a node of its own, with a button and a price label.
    TradeButton& AddTradeButton(Action action, std::unique_ptr<IMoney> price,
                                const std::string& name = "Trade") {
        engine::UiNode& node = canvas.AddChild(name);
        // The button and the label exist before the trade component, and the listeners are
        // attached before the injection, so the first report of whether the price can be paid is
        // recorded as well.
        node.AddComponent<engine::Button>();
        engine::UiNode& label = node.AddChild("Label");
        label.AddComponent<engine::Text>();
        auto& text = label.AddComponent<LocalizeText>();
        text.SetID("price");
        auto& trade = node.AddComponent<TradeButton>(action, std::move(price));
        trade.moneyLabel = &text;
        trade.OnTraded().AddListener([this](const IMoney* price, bool success) {
            traded.push_back((price ? price->Formatted() : std::string("none")) +
                             (success ? " ok" : " failed"));
        });
        trade.OnTradableChanged().AddListener([this](bool tradable) { tradableChanges.push_back(tradable); });
        locationScope->Inject(trade);
        return trade;
    }
    static std::string Label(const TradeButton& trade) {
        return trade.MoneyLabel()->Node().GetComponent<engine::Text>()->GetText();
    }
    static void Click(TradeButton& trade) { trade.Button()->OnPointerClick({}); }
    // No time passes; the update is there to enable newly added widgets.
    void Frame() { root.Update(0); }

    PriceVariants variants;
    AdsService ads;
    LocalizationFixture localization;
    engine::ScopedCapture log;
    TradeRecords records;
    std::unique_ptr<TradeSlot> slot = records.Fresh();
    TradeInfo info;
    std::unique_ptr<engine::Container> globalScope;
    std::unique_ptr<engine::Container> locationScope;
    engine::NullRenderer renderer;
    engine::UiRoot root{renderer.Fonts()};
    engine::UiNode& canvas = root.AddCanvas("Canvas");
    std::vector<std::string> traded;
    std::vector<bool> tradableChanges;
};

TEST_F(TradeWidgetsTest, PayIfAvailableFollowsTheBalance) {
    auto& trade = AddTradeButton(Action::PayIfAvailable, std::make_unique<MoneyHard>(10));
    Frame();
    EXPECT_FALSE(trade.Button()->interactable);
    EXPECT_EQ(Label(trade), "Buy for <style=Hard>10</style>");
    SetCrystals(10);
    EXPECT_TRUE(trade.Button()->interactable);
    SetCrystals(9);
    EXPECT_FALSE(trade.Button()->interactable);
    SetCrystals(12);
    // The balance went 0, 10, 9, 12 against a price of 10, and the changes reached the button
    // without a frame in between.
    EXPECT_EQ(tradableChanges, (std::vector<bool>{false, true, false, true}));
    Click(trade);
    EXPECT_EQ(Crystals(), 2);
    EXPECT_FALSE(trade.Button()->interactable);
    EXPECT_EQ(traded, std::vector<std::string>{"<style=Hard>10</style> ok"});
    // The screen's wish comes first.
    SetCrystals(50);
    trade.SetIsInteractable(false);
    EXPECT_FALSE(trade.Button()->interactable);
}

TEST_F(TradeWidgetsTest, APayButtonStaysInteractableAndAFailedClickChangesNothing) {
    auto& trade = AddTradeButton(Action::Pay, std::make_unique<MoneyHard>(10));
    Frame();
    SetCrystals(4);
    // With Pay, being short of money shows in IsTradable but does not disable the button, so the
    // click goes through to the controller and fails there.
    EXPECT_TRUE(trade.Button()->interactable);
    EXPECT_FALSE(trade.IsTradable());
    Click(trade);
    EXPECT_EQ(Crystals(), 4);
    EXPECT_EQ(traded, std::vector<std::string>{"<style=Hard>10</style> failed"});
}

TEST_F(TradeWidgetsTest, AFreePriceKeepsTheButtonInteractable) {
    auto& trade = AddTradeButton(Action::PayIfAvailable, std::make_unique<MoneyFree>());
    Frame();
    // For a free price this wish is ignored, unlike for the price of 10 crystals above.
    trade.SetIsInteractable(false);
    EXPECT_TRUE(trade.Button()->interactable);
    Click(trade);
    EXPECT_EQ(traded, std::vector<std::string>{"<style=Free>MoneyFree</style> ok"});
}

TEST_F(TradeWidgetsTest, AVideoPriceShowsWhetherVideosAreBypassed) {
    auto& trade = AddTradeButton(Action::Pay, std::make_unique<MoneyAds>());
    Frame();
    EXPECT_EQ(Label(trade), "Buy for <style=Ads>MoneyAds</style>");
    ads.bypass.SetValue(true);
    EXPECT_EQ(Label(trade), "Buy for <style=AdsBypass>MoneyAds_AdsBypass</style>");
    ads.bypass.SetValue(false);
    EXPECT_EQ(Label(trade), "Buy for <style=Ads>MoneyAds</style>");

    // Without an ads service a video price shows the plain form; its amount stays 0.
    MoneyAds alone;
    alone.SetAmount(3);
    EXPECT_EQ(alone.Amount(), 0);
    EXPECT_EQ(alone.Formatted(), "<style=Ads>MoneyAds</style>");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Trying to set value 3 to MoneyAds"));
}

TEST_F(TradeWidgetsTest, EarnAndNotPayClicks) {
    auto& earn = AddTradeButton(Action::Earn, std::make_unique<MoneyHard>(3), "Earn");
    // NotPay checks the price without taking it: with 3 of the 5 it reports a failure, and with 6
    // it reports nothing. Four clicks therefore leave three entries, and the balance stays at 6.
    auto& check = AddTradeButton(Action::NotPay, std::make_unique<MoneyHard>(5), "Check");
    Frame();
    EXPECT_TRUE(earn.IsTradable());
    Click(earn);
    EXPECT_EQ(Crystals(), 3);
    Click(check);
    Click(earn);
    Click(check);
    EXPECT_EQ(Crystals(), 6);
    EXPECT_EQ(traded, (std::vector<std::string>{"<style=Hard>3</style> ok", "<style=Hard>5</style> failed",
                                                "<style=Hard>3</style> ok"}));
}

TEST_F(TradeWidgetsTest, ANewPriceMovesTheSubscriptionAndIsAnnouncedLast) {
    auto& trade = AddTradeButton(Action::PayIfAvailable, std::make_unique<MoneyHard>(10));
    Frame();
    std::string labelWhenAnnounced;
    bool tradableWhenAnnounced = false;
    // The state is read inside the reaction, since a check after SetMoney would pass even if the
    // announcement came before the label and the button were brought up to date.
    trade.MoneyChanged().AddListener([&](const IMoney*) {
        labelWhenAnnounced = Label(trade);
        tradableWhenAnnounced = trade.Button()->interactable;
    });
    trade.SetMoney(std::make_unique<MoneyFree>());
    EXPECT_EQ(labelWhenAnnounced, "Buy for <style=Free>MoneyFree</style>");
    EXPECT_TRUE(tradableWhenAnnounced);
    // The earlier changes are cleared so that a new entry can come only from a leftover
    // subscription to the Hard balance.
    tradableChanges.clear();
    SetCrystals(40);
    EXPECT_TRUE(tradableChanges.empty());
    // Without a price the placeholder becomes empty and nothing can be paid. Pay still leaves the
    // button open, and its click carries the null price to the controller, which logs the error.
    trade.SetMoney(nullptr);
    EXPECT_EQ(Label(trade), "Buy for ");
    EXPECT_FALSE(trade.IsTradable());
    EXPECT_FALSE(trade.Button()->interactable);
    trade.SetAction(Action::Pay);
    EXPECT_TRUE(trade.Button()->interactable);
    Click(trade);
    EXPECT_EQ(traded, std::vector<std::string>{"none failed"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Pay null is not available"));
}

TEST_F(TradeWidgetsTest, ADestroyedButtonIsNotCalledAgain) {
    auto& trade = AddTradeButton(Action::PayIfAvailable, std::make_unique<MoneyHard>(10));
    Frame();
    // Removing the node destroys the button. A subscription left behind would be called on a
    // destroyed object, or add true to the list, once 30 covers the price of 10.
    canvas.RemoveChild(trade.Node());
    SetCrystals(30);
    EXPECT_EQ(tradableChanges, std::vector<bool>{false});
}

TEST_F(TradeWidgetsTest, AnIndicatorShowsZeroUntilTheBalanceExistsAndStopsWhenDestroyed) {
    engine::UiNode& node = canvas.AddChild("Crystals");
    auto& text = node.AddComponent<engine::Text>();
    auto& indicator = node.AddComponent<MoneyIndicator>(std::make_unique<MoneyHard>());
    std::vector<double> amounts;
    indicator.OnAmountChanged.AddListener([&](double amount) { amounts.push_back(amount); });
    locationScope->Inject(indicator);
    Frame();
    EXPECT_EQ(text.GetText(), "<style=Hard>0</style>");
    // Checked on the record directly: showing 0 must not create the balance, or a look at the
    // screen would change what is saved.
    EXPECT_FALSE(slot->Money.ContainsKey("Hard"));
    MoneyHard crystals(150);
    Trade().Earn(&crystals);
    EXPECT_EQ(text.GetText(), "<style=Hard>150</style>");
    EXPECT_EQ(amounts, std::vector<double>{150});

    // A second indicator attaches to the balance that exists now.
    engine::UiNode& other = canvas.AddChild("More");
    auto& otherText = other.AddComponent<engine::Text>();
    locationScope->Inject(other.AddComponent<MoneyIndicator>(std::make_unique<MoneyHard>()));
    Frame();
    EXPECT_EQ(otherText.GetText(), "<style=Hard>150</style>");

    canvas.RemoveChild(node);
    // Another 150 makes 300: the second indicator follows, while the list of the destroyed one
    // stays as it was.
    Trade().Earn(&crystals);
    EXPECT_EQ(amounts, std::vector<double>{150});
    EXPECT_EQ(otherText.GetText(), "<style=Hard>300</style>");
}

TEST_F(TradeWidgetsTest, ARewardButtonChargesOnlyForARewardItCanDeliver) {
    locationScope->Resolve<RewardsController>().SetEnabled(true);
    auto& trade = AddTradeButton(Action::Pay, std::make_unique<MoneyHard>(10));
    // The reward button sits on the node of the trade button and needs its own injection, since
    // AddTradeButton injects the trade component alone.
    trade.Node().AddComponent<RewardButton>(
        std::make_shared<MoneyRewardInfo>(std::make_unique<MoneyHard>(25)));
    locationScope->Inject(*trade.Node().GetComponent<RewardButton>());
    auto& undeliverable = AddTradeButton(Action::Pay, std::make_unique<MoneyHard>(10), "Undeliverable");
    // No trader handles Ads here, so this reward cannot be delivered and the click has to fail
    // before the price is taken.
    undeliverable.Node().AddComponent<RewardButton>(
        std::make_shared<MoneyRewardInfo>(std::make_unique<AnyMoney>("Ads", 0)));
    locationScope->Inject(*undeliverable.Node().GetComponent<RewardButton>());
    Frame();
    // The first click pays 10 and earns 25, so 20 becomes 35; the second must leave it there.
    SetCrystals(20);
    Click(trade);
    EXPECT_EQ(Crystals(), 35);
    Click(undeliverable);
    EXPECT_EQ(Crystals(), 35);
    EXPECT_EQ(traded,
              (std::vector<std::string>{"<style=Hard>10</style> ok", "<style=Hard>10</style> failed"}));
}

TEST_F(TradeWidgetsTest, ARewardThatBecomesUndeliverableWhileItsPaymentRunsIsRefunded) {
    locationScope->Resolve<RewardsController>().SetEnabled(true);
    // This trader hides the fixture's ads service of the same name. It keeps the payment pending,
    // which opens a gap between the click and the outcome.
    LateTrader ads("Ads");
    LateTrader store("Real");
    Trade().RegisterTrader(ads);
    Trade().RegisterTrader(store);
    auto& trade = AddTradeButton(Action::Pay, std::make_unique<AnyMoney>("Ads", 0));
    trade.Node().AddComponent<RewardButton>(
        std::make_shared<MoneyRewardInfo>(std::make_unique<AnyMoney>("Real", 1)));
    locationScope->Inject(*trade.Node().GetComponent<RewardButton>());
    Frame();
    Click(trade);
    ASSERT_EQ(ads.pending.size(), 1u);
    // The reward's trader is gone by the time the video ends: the price is earned back.
    Trade().UnregisterTrader(store);
    ads.Finish(true);
    // The refund reaches the trader of the price as an earning, and the reward's trader gets
    // nothing.
    EXPECT_EQ(ads.earnings, 1);
    EXPECT_EQ(store.earnings, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the price is earned back"));
}

TEST_F(TradeWidgetsTest, RemoteConfigurationChoosesThePriceVariant) {
    for (const auto& [key, shown] :
         std::vector<std::pair<std::string, std::string>>{{"starter", "Buy for <style=Hard>20</style>"},
                                                          {"odd", "Buy for <style=Hard>10</style>"},
                                                          {"unknown", "Buy for <style=Hard>10</style>"}}) {
        // The key starter leads to variant b and so to 20. The key odd leads to z, which is not
        // among the variants added below, and unknown has no variant, so both keep the 10 the
        // button was made with.
        auto& trade = AddTradeButton(Action::Pay, std::make_unique<MoneyHard>(10), key);
        auto& remote = trade.Node().AddComponent<RemoteUpdateTrade>();
        remote.key = key;
        remote.tradeVariants.emplace_back("a", std::make_unique<MoneyHard>(15));
        remote.tradeVariants.emplace_back("b", std::make_unique<MoneyHard>(20));
        locationScope->Inject(remote);
        Frame();
        EXPECT_EQ(Label(trade), shown) << key;
    }
}

TEST_F(TradeWidgetsTest, ASceneTraderIsRegisteredWhileEnabled) {
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    engine::World world{loop};
    auto& object = world.CreateObject("Ads");
    auto& behaviour = object.AddComponent<TraderBehaviour>(std::make_unique<LateTrader>("Ads"));
    // The behaviour learns of the controller through injection, so nothing is registered before
    // that.
    EXPECT_EQ(Trade().FindTrader("Ads"), nullptr);
    globalScope->InjectObject(object);
    EXPECT_EQ(Trade().FindTrader("Ads"), behaviour.Trader());
    // Registration follows the active state, and the behaviour keeps its trader meanwhile, so the
    // same object is found once it is active again.
    object.SetActive(false);
    EXPECT_EQ(Trade().FindTrader("Ads"), nullptr);
    object.SetActive(true);
    EXPECT_EQ(Trade().FindTrader("Ads"), behaviour.Trader());
}

}  // namespace
