#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/trade/TradeButton.h"
#include "core/trade/TraderBehaviour.h"
#include "data/economy/AdsSlot.h"
#include "data/economy/GiftsInfo.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "engine/input/InputEvent.h"
#include "engine/text/TimeSpan.h"
#include "logic/economy/GiftController.h"
#include "logic/startup/LocationScope.h"
#include "ui/shop/GiftModal.h"
#include "ui/shop/GiftScreens.h"
#include "ui/shop/ShopFixture.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

using engine::TimeSpan;

// The first clinic's HUD with the game's gift in its scope, switched on: the sign is tapped and the
// gift's screen closed as a player would.
class GiftScreensTest : public test::ShopFixture {
protected:
    GiftScreensTest() {
        remoteKeys =
            std::make_shared<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{KeyInfo("loan_offer_mode", "1")});
        auto shopRows = locationRows;
        locationRows = [this, shopRows](engine::ContainerBuilder& builder, LocationController& location) {
            shopRows(builder, location);
            builder.RegisterInstance(*gifts);
            builder.RegisterInstance(adsSlot);
            for (const LocationScope::Row& row : LocationScope::Rows()) {
                if (row.number == LocationScope::GiftControllerRow) row.install(builder, location);
            }
        };
    }
    ~GiftScreensTest() override {
        if (traderObject) world.Destroy(*traderObject);
        if (!shown) return;
        shown->Scope().GetContainer()->Dispose();
        shown.reset();
        frames.Frame();
    }
    void Start() {
        StartShop();
        Gift();  // made at once, as the game's location scope makes it
        // The clinic earns (a gift is worth hours of its income) and is shown.
        ParamAccumulator* generator = nullptr;
        ASSERT_TRUE(shown->Location().RootModule().TryGetParam(ParamIds::MoneyGeneration(), generator));
        generator->Add("test", 30);
        shown->Location().SetActive(true);
        traderObject = &world.CreateObject("Trade");
        traderObject->AddComponent<TraderBehaviour>(std::make_unique<ParamTrader>());
        shown->Scope().GetContainer()->InjectObject(*traderObject);
        frames.Frame();
        TakeEvents();
    }
    GiftController& Gift() { return shown->Scope().GetContainer()->Resolve<GiftController>(); }
    GiftState State() { return Gift().Gift().Value().State; }
    // The gift's countdown brought to its end.
    void Offer() {
        time.SetTimer(std::string(GiftController::TimerId), TimeSpan::FromSeconds(0.1), false,
                      TimerOverride::Min);
        frames.RunFor(2, 0.1);
    }
    void PressBack() {
        screen.script.KeyDown(engine::Key::Escape);
        screen.input.Update();
        frames.RunFor(1);
    }
    GiftModal* Screen() { return world.FindComponent<GiftModal>(false); }
    static std::string Event(const char* state) {
        return std::string("Pop_Up_Offer State=") + state + " TypeName=LoanOffer OfferName=LoanOffer1";
    }

    std::shared_ptr<GiftsInfo> gifts = assets.Load<GiftsInfo>("Game/Data/Gift/GiftsInfo");
    AdsSlot adsSlot;
    engine::SceneObject* traderObject = nullptr;
};

TEST_F(GiftScreensTest, TheSignShowsWhileAGiftIsOfferedAndATapOpensItsScreen) {
    Start();
    auto* sign = world.FindComponent<GiftViewElement>(true);
    ASSERT_TRUE(sign) << Errors();
    ASSERT_EQ(State(), GiftState::Pending);
    EXPECT_FALSE(sign->Object().ActiveSelf());
    Gift().Request();
    frames.Frame();
    EXPECT_EQ(Screen(), nullptr) << "a pending gift cannot be asked for";

    Offer();
    ASSERT_EQ(State(), GiftState::Available) << Errors();
    EXPECT_TRUE(sign->Object().ActiveSelf());
    ASSERT_TRUE(Tap("GiftSign"));
    frames.Frame();
    ASSERT_NE(Screen(), nullptr) << Errors();
    EXPECT_EQ(State(), GiftState::Requested);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Event("Shown")});
}

TEST_F(GiftScreensTest, AFailedVideoKeepsTheScreenAndClosingItDeclinesTheGift) {
    Start();
    Offer();
    Gift().Request();
    frames.Frame();
    ASSERT_NE(Screen(), nullptr);
    // The take button is tapped and its video fails (no ad network plays here).
    TradeButton* take = Screen()->GetMoneyButton()->Get();
    take->Button()->OnClick.Raise();
    take->OnTraded().Raise(take->Money(), false);
    frames.Frame();
    ASSERT_NE(Screen(), nullptr) << "the screen stays";
    PressBack();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(State(), GiftState::Pending) << "declined";
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{Event("Shown"), Event("Accepted"), Event("Closed")}));

    Offer();
    Gift().Request();
    frames.Frame();
    PressBack();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{Event("Shown"), Event("Declined")}));
}

TEST_F(GiftScreensTest, ATakenGiftIsEarnedOnceAndTheScreenCloses) {
    Start();
    Offer();
    Gift().Request();
    frames.Frame();
    ASSERT_NE(Screen(), nullptr);
    double earned = 0;
    const auto taking =
        Gift().OnTakeGift().Subscribe([&](const bw::Gift& gift) { earned += gift.Money->Amount(); });
    TradeButton* take = Screen()->GetMoneyButton()->Get();
    take->OnTraded().Raise(take->Money(), true);
    frames.RunFor(1);
    EXPECT_GT(earned, 0);
    EXPECT_EQ(Screen(), nullptr) << "the screen hid itself";
    EXPECT_EQ(State(), GiftState::Pending);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
