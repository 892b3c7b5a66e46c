#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/trade/TradeButton.h"
#include "core/trade/TraderBehaviour.h"
#include "data/economy/GiftsInfo.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationLayout.h"
#include "data/modules/ModuleIds.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "engine/input/InputEvent.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "logic/economy/GiftController.h"
#include "logic/locations/LocationLayoutLoader.h"
#include "logic/modules/ModuleController.h"
#include "logic/startup/LocationScope.h"
#include "ui/clinic/locations/LocationsScreensFixture.h"
#include "ui/shop/GiftModal.h"
#include "ui/shop/GiftScreens.h"
#include "ui/shop/ShopFixture.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

using engine::TimeSpan;

// The first clinic's HUD with the game's gift in its scope, switched on, and the run's clinics: the sign is
// tapped and the gift's screen closed as a player would.
class GiftScreensTest : public test::LocationsServices, public test::ShopFixture {
protected:
    GiftScreensTest() {
        remoteKeys = std::make_shared<RemoteBalanceKeysInfo>(
            std::vector<KeyInfo>{KeyInfo("loan_offer_mode", "1"), KeyInfo("int_gift_close", "0")});
        auto shopRows = locationRows;
        locationRows = [this, shopRows](engine::ContainerBuilder& builder, LocationController& location) {
            shopRows(builder, location);
            builder.RegisterInstance(*locationsController);
            builder.RegisterInstance(*gifts);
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
    void Start(std::string_view texts = "key\tEnglish\nshop_price\t{0}\n") {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*params);
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(time);
        builder.RegisterInstance(frames.loop);
        locationsScope = builder.Build("Remote balance", nullptr, &frames.loop);
        locationsController = std::make_unique<LocationsController>(
            *locations, locationsSlot, slots, *locationsScope, *remoteKeys, savedPreferences,
            [](const LocationId&) { return true; }, nullptr);
        StartShop(texts);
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
    void Open() {
        Offer();
        Gift().Request();
        frames.Frame();
        ASSERT_NE(Screen(), nullptr) << Errors();
    }
    static std::string Event(const char* state) {
        return std::string("Pop_Up_Offer State=") + state + " TypeName=LoanOffer OfferName=LoanOffer1";
    }

    std::shared_ptr<GiftsInfo> gifts = assets.Load<GiftsInfo>("Game/Data/Gift/GiftsInfo");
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

// While videos are bypassed the take button reads the no-video text and hides its video icon, as soon as
// the ads service switches, both ways.
TEST_F(GiftScreensTest, UnderTheVideoBypassTheTakeButtonShowsNoVideo) {
    Start("key\tEnglish\nshop_price\t{0}\ngift_take_video\tFor a video\ngift_take\tTake it\n");
    const auto shows = [this] {
        engine::Text* text = Screen()->getButtonLabel.Get()->Get();
        engine::SceneObject* icon = Screen()->hideIfNoAds.at(0).Get();
        return text->GetText() + (icon && icon->ActiveSelf() ? " +icon" : "");
    };
    Open();
    EXPECT_EQ(shows(), "For a video +icon");
    ads->RewardedVideoBypass().SetValue(true);
    frames.Frame();
    EXPECT_EQ(shows(), "Take it");
    PressBack();

    Open();
    EXPECT_EQ(shows(), "Take it") << "opened under the bypass";
    ads->RewardedVideoBypass().SetValue(false);
    frames.Frame();
    EXPECT_EQ(shows(), "For a video +icon");
}

// The interstitial on the gift screen's close, asked of the ads service under the screen's placement: with
// a key of 3 and one clinic owned, only once three rooms are owned there; with two clinics, at every close;
// never for a key of 0, one that is no number, or one not listed.
TEST_F(GiftScreensTest, AClosedGiftScreenAsksForAnInterstitialByTheKeyAndTheRoomsOwned) {
    struct Case {
        const char* name;
        const char* key;  // nullptr: the key is not listed
        int rooms;
        bool twoClinics;
        size_t interstitials;
    };
    const Case cases[] = {
        {"two rooms of three", "3", 2, false, 0}, {"three rooms", "3", 3, false, 1},
        {"two clinics", "3", 0, true, 1},         {"key 0", "0", 6, true, 0},
        {"no number", "many", 6, true, 0},        {"no key", nullptr, 6, true, 0},
    };
    Start();
    const ModuleId* room = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Room", room));
    const LocationId* second = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("HillsideSanatorium", second));
    LocationController* clinic = locationsController->CurrentLocation().Value();
    ASSERT_TRUE(clinic);
    // The run's current clinic gets its rooms as its scene would register them.
    auto layout = assets.Load<LocationLayout>("Game/Data/Locations/TownClinicLayout");
    ASSERT_TRUE(layout);
    LocationLayoutLoader::Load(*layout, clinic->ModuleTree());
    clinic->FinishRegistration();
    const std::vector<ModuleController*>& rooms = clinic->Get(room);
    ASSERT_GE(rooms.size(), 6u);
    KeyInfo* key = nullptr;
    ASSERT_TRUE(remoteKeys->TryGet("int_gift_close", key));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.key) key->UpdateValue(c.key);
        for (size_t i = 0; i < rooms.size(); ++i)
            rooms[i]->Level().SetValue(static_cast<int>(i) < c.rooms ? 1 : 0);
        if (c.twoClinics && !locationsController->IsOwned(second)) locationsController->Own(second);
        Open();
        auto* mark = Screen()->Object().GetComponent<CallAdModalClose>();
        ASSERT_TRUE(mark);
        mark->moduleId = room;
        if (!c.key) mark->key = "unlisted_key";
        const size_t before = Interstitials("gift_close");
        PressBack();
        ASSERT_EQ(Screen(), nullptr);
        EXPECT_EQ(Interstitials("gift_close") - before, c.interstitials);
        if (!c.twoClinics && std::string(c.key) == "3") {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                                      "Owned Room need 3 have " + std::to_string(c.rooms)));
        }
    }
}

}  // namespace
}  // namespace bw
