/*
 * Puts rewards for time away straight into the bank and checks how its screen shows, multiplies,
 * pays or keeps them. Start builds the clinic with the bank's rows added and drops the events of
 * the set-up; Reward then sets the bank's observable reward, Open shows the screen, and Pay or
 * PressBack ends the visit. The outcome is read from the clinic's soft money, the reported events
 * and whatever reward is left in the bank. An open screen follows a newly set reward, so several
 * tests change the reward without reopening it. The last test draws the screen in a real window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "TestPaths.h"
#include "core/time/Absence.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TraderBehaviour.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/modules/StyleInfo.h"
#include "data/params/IParam.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/units/UnitsInfo.h"
#include "data/units/UnitsSlot.h"
#include "engine/input/InputEvent.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"
#include "framework/localization/TextComponentWrapper.h"
#include "logic/economy/BankController.h"
#include "logic/startup/LocationScope.h"
#include "support/ReferenceImage.h"
#include "ui/shop/BankModal.h"
#include "ui/shop/BankUI.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/ShopFixture.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

using engine::TimeSpan;

// The first clinic's HUD over its scope with the game's rows of the clock, the units and the bank, and a
// trader of the clinic's money: the bank's screen is opened from the HUD and closed with the back key.
class BankScreensTest : public test::ShopFixture {
protected:
    explicit BankScreensTest(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : ShopFixture(std::move(window)) {
        // The base fixture's rows are copied because `locationRows` is replaced on the next line;
        // calling the member from inside the new function would call that function again.
        auto shopRows = locationRows;
        locationRows = [this, shopRows](engine::ContainerBuilder& builder, LocationController& location) {
            shopRows(builder, location);
            builder.RegisterInstance(*schedule);
            builder.RegisterInstance(timeInfo);
            builder.RegisterInstance(frames.loop);
            builder.RegisterInstance(*units);
            builder.RegisterInstance(unitsSlot);
            builder.RegisterInstance(*needs);
            builder.RegisterInstance(*style);
            builder.RegisterInstance(*remoteOffers);
            builder.RegisterInstance(offersSlot);
            // These numbers pick four of the game's own rows. They are installed in the order of
            // LocationScope::Rows(), not in the order written here.
            const int wanted[] = {LocationScope::GameMessagesRow, LocationScope::ScheduleControllerRow,
                                  LocationScope::UnitsControllerRow, LocationScope::BankControllerRow};
            for (const LocationScope::Row& row : LocationScope::Rows()) {
                if (std::find(std::begin(wanted), std::end(wanted), row.number) != std::end(wanted))
                    row.install(builder, location);
            }
        };
    }
    // The scope has to end here rather than in the base destructor: its container holds references
    // to this class's members, such as `unitsSlot` and `offersSlot`, which are gone by the time
    // the base destructor runs.
    ~BankScreensTest() override {
        if (traderObject) world.Destroy(*traderObject);
        // `shown` is null when Start was not reached, as in a window test skipped for want of a
        // display.
        if (!shown) return;
        shown->Scope().GetContainer()->Dispose();
        shown.reset();
        frames.Frame();
    }
    void Start(std::vector<KeyInfo> keys = {},
               std::string_view texts =
                   "key\tEnglish\nshop_price\t{0}\nbank_time_spent_away\tAway:\n"
                   "bank_continue\tCancelled\nhours\th\nminutes\tmin\n") {
        // The keys are in place before StartShop builds the scope. A null pointer is not needed
        // for "no keys": an empty list is passed instead.
        remoteKeys = std::make_shared<RemoteBalanceKeysInfo>(std::move(keys));
        StartShop(texts);
        traderObject = &world.CreateObject("Trade");
        traderObject->AddComponent<TraderBehaviour>(std::make_unique<ParamTrader>());
        // The trader is created outside the scope, so the container has to inject it, which is
        // possible once StartShop has built the container.
        shown->Scope().GetContainer()->InjectObject(*traderObject);
        frames.Frame();
        // Throws away what the start reported, so that a test's event list begins with its own
        // actions.
        TakeEvents();
    }
    BankController& Bank() { return shown->Scope().GetContainer()->Resolve<BankController>(); }
    // Looks the money up at each call; a clinic without the parameter counts as having 0.
    double Money() {
        IParam* money = nullptr;
        shown->Location().RootModule().TryGetParam(ParamIds::MoneySoft(), money);
        return money ? money->Value() : 0;
    }
    // A reward of `money` soft money (and the discharges) for `away` of time away, `counted` of it counted.
    void Reward(double money, TimeSpan away, TimeSpan counted, bool verified) {
        BankReward reward;
        // The absence begins `away` before now. With 2 hours away and 1 counted, it began two
        // hours ago and half of it counts towards the reward.
        reward.Absence = Absence{engine::DateTime::UtcNow() - away, counted, away, verified};
        auto list = std::make_shared<BankReward::MoneyList>();
        list->push_back(std::make_shared<MoneyParam>(ParamIds::MoneySoft(), money));
        reward.Money = list;
        reward.UnitExitsCount = std::make_shared<BankReward::ExitCounts>();
        // Sets the value directly, past the bank's own calculation, so a test decides the amount
        // and whether it is verified.
        Bank().Reward().SetValue(reward);
    }
    // Null while no bank screen is open, which the tests also use to see that it has closed.
    BankModal* Screen() { return world.FindComponent<BankModal>(false); }
    void Open() {
        ASSERT_TRUE(Modals().Show<BankModal>());
        frames.Frame();
        ASSERT_TRUE(Screen()) << Errors();
    }
    // Sends Escape as the back key, then runs a second so that the closing screen can finish and
    // settle its reward.
    void PressBack() {
        screen.script.KeyDown(engine::Key::Escape);
        screen.input.Update();
        frames.RunFor(1);
    }
    // The multiply buttons shown, by their multiplier and price kind ("x2 Ads").
    std::vector<std::string> Buttons() {
        std::vector<std::string> shownButtons;
        for (const MultiplyButton& entry : Screen()->MultiplyButtons()) {
            UiTradeButton* button = entry.button.Get();
            // Hidden buttons are skipped, so the list holds what the player could see; a loss, for
            // instance, leaves out the x2 and x3 buttons.
            if (!button || !button->Object().ActiveSelf()) continue;
            // The multiplier is cut to a whole number for the name, so 2 becomes "x2".
            shownButtons.push_back("x" + std::to_string(static_cast<int>(entry.multiplier)) + " " +
                                   button->Get()->Money()->Currency());
        }
        return shownButtons;
    }
    // A missing label reads "?", which keeps it apart from a label that is present with no text.
    static std::string TextOf(const engine::Handle<engine::UiText>& label) {
        engine::Text* text = label.Get() ? label.Get()->Get() : nullptr;
        return text ? text->GetText() : "?";
    }
    // Reports a successful trade on the first visible button of that currency, without going
    // through a video or a price. Returns false when no such button is shown.
    bool Pay(const char* currency) {
        for (const MultiplyButton& entry : Screen()->MultiplyButtons()) {
            TradeButton* trade = entry.button.Get() ? entry.button.Get()->Get() : nullptr;
            if (trade && entry.button.Get()->Object().ActiveSelf() &&
                trade->Money()->Currency() == currency) {
                // The handlers may hide the buttons or the whole screen, so the method returns
                // after this instead of going on through the list.
                trade->OnTraded().Raise(trade->Money(), true);
                frames.Frame();
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<UnitsInfo> units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    std::shared_ptr<NecessitiesInfo> needs =
        assets.Load<NecessitiesInfo>("Game/Data/Necessities/NecessitiesInfo");
    UnitsSlot unitsSlot;
    std::shared_ptr<RemoteOffersInfo> remoteOffers =
        assets.Load<RemoteOffersInfo>("Game/Data/Shop/RemoteOffersInfo");
    OffersSlot offersSlot;
    std::shared_ptr<StyleInfo> style = assets.Load<StyleInfo>("Game/Data/StyleInfo");
    engine::SceneObject* traderObject = nullptr;
};

TEST_F(BankScreensTest, AGainClosedWithoutAPurchaseIsPaidOnceAndReportedAsBasic) {
    Start();
    Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
    // Read after Reward, since setting a reward pays nothing yet; the 500 arrive when the screen
    // closes.
    const double before = Money();
    Open();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"x2 Ads", "x3 Hard"}))
        << "a gain offers only the multipliers";
    PressBack();
    EXPECT_DOUBLE_EQ(Money(), before + 500);
    // The reward is reported between the screen's Shown and Closed events, and its type is Basic
    // because no multiplier was used.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                "Pop_Up_Offer State=Shown TypeName=OfflineIncome OfferName=BankIncome",
                                "Offline_Reward Balance=Positive Type=Basic Money=? MoneyBalance=?",
                                "Pop_Up_Offer State=Closed TypeName=OfflineIncome OfferName=BankIncome"}));
    EXPECT_EQ(Errors(), "");
}

TEST_F(BankScreensTest, AWatchedVideoDoublesTheGainAndClosesTheScreenAtOnce) {
    Start();
    Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
    const double before = Money();
    Open();
    ASSERT_TRUE(Pay("Ads"));
    frames.RunFor(1);
    EXPECT_EQ(Screen(), nullptr) << "the screen hid itself";
    // The doubled sum replaces the plain one: 500 x 2 = 1000, not 500 + 1000.
    EXPECT_DOUBLE_EQ(Money(), before + 1000);
    const auto events = TakeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1], "Offline_Reward Balance=Positive Type=RV Money=? MoneyBalance=?");
    // A used multiplier ends the offer as Accepted, where closing without one reports Closed.
    EXPECT_EQ(events[2], "Pop_Up_Offer State=Accepted TypeName=OfflineIncome OfferName=BankIncome");
}

TEST_F(BankScreensTest, ACancelledLossEarnsNothingButStillConsumesTheAbsence) {
    Start();
    Reward(-300, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
    const double before = Money();
    Open();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"x0 Ads", "x0 Hard"})) << "a loss offers only the cancels";
    ASSERT_TRUE(Pay("Hard"));
    // The cancel is used up, so no button is left. Unlike after the video for a gain, the screen
    // stays open to show the result.
    EXPECT_EQ(Buttons(), std::vector<std::string>{});
    ASSERT_NE(Screen(), nullptr) << "the screen stays until it is closed";
    // The text of `bank_continue` in Start's default table.
    EXPECT_EQ(TextOf(Screen()->multipliedLabel), "Cancelled");
    engine::UiText* money = Screen()->rewardSoftLabel.Get();
    EXPECT_EQ(money->Get()->color, Screen()->neutralRewardTextColor) << "zero in the neutral colour";
    PressBack();
    // The x0 multiplier turns the loss of 300 into 0, so the money stays where it was.
    EXPECT_DOUBLE_EQ(Money(), before);
    EXPECT_FALSE(Bank().Reward().Value().IsAny()) << "the absence was consumed";
}

TEST_F(BankScreensTest, AnUnverifiedRewardDisablesTheButtonsAndWaitsWithTheBank) {
    Start();
    Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), false);
    engine::SceneObject* hudButton =
        world.FindComponent<BankButton>(true) ? &world.FindComponent<BankButton>(true)->Object() : nullptr;
    ASSERT_TRUE(hudButton);
    EXPECT_TRUE(hudButton->ActiveSelf()) << "the HUD's button offers the waiting reward";
    const double before = Money();
    Open();
    EXPECT_TRUE(Screen()->unverifiedUI.Get()->ActiveSelf());
    // The buttons are not hidden here but locked, so the check is on their interactable state.
    for (const MultiplyButton& entry : Screen()->MultiplyButtons())
        EXPECT_FALSE(entry.button.Get()->Get()->IsInteractable());
    PressBack();
    // Closing pays a verified gain, but an unverified one is neither paid nor consumed.
    EXPECT_DOUBLE_EQ(Money(), before) << "not paid";
    EXPECT_TRUE(Bank().Reward().Value().IsAny()) << "it stays with the bank";
    EXPECT_TRUE(hudButton->ActiveSelf());
    // The same amounts with only the verification changed, so that alone must take the button off
    // the HUD.
    Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
    EXPECT_FALSE(hudButton->ActiveSelf()) << "confirmed, it leaves the HUD";
}

TEST_F(BankScreensTest, ADayAndAHalfAwayWithHalfADayCountedFillsHalfTheBarInRed) {
    Start();
    // The bars measure against a day: 12 counted hours fill 12 / 24 = 0.5, while 30 hours away
    // would give 1.25 and stop at 1.
    Reward(500, TimeSpan::FromHours(30), TimeSpan::FromHours(12), true);
    Open();
    BankModal& bank = *Screen();
    EXPECT_FLOAT_EQ(bank.positiveSlider.Get()->Get()->Value(), 0.5f);
    EXPECT_FLOAT_EQ(bank.negativeSlider.Get()->Get()->Value(), 1.0f) << "a day at most";
    // Red marks time away that was not counted in full: 12 of 30 hours here.
    EXPECT_EQ(bank.fillPositiveSlider.Get()->sprite, "bar_red");
    const std::string away = TextOf(bank.playerAbsenceSpent);
    EXPECT_TRUE(away.starts_with("Away: <color=#FF7A70>")) << away;
    // 30 hours are written as one day and 6 hours, with a zero-width space between the number and
    // its unit.
    EXPECT_NE(away.find("6\u200Bh"), std::string::npos) << "the whole time away, a day and 6 hours: " << away;

    Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(2), true);
    EXPECT_EQ(bank.fillPositiveSlider.Get()->sprite, "bar_green") << "all of it counted";
}

TEST_F(BankScreensTest, TheRemoteButtonModeHidesTheVideoOrTheCrystalButtons) {
    struct Case {
        const char* mode;
        std::vector<std::string> buttons;
    };
    // Mode "1" shows both kinds, "2" leaves the Hard button and "3" the Ads button; text that is
    // no number behaves like "1".
    const Case cases[] = {
        {"1", {"x2 Ads", "x3 Hard"}}, {"2", {"x3 Hard"}}, {"3", {"x2 Ads"}}, {"many", {"x2 Ads", "x3 Hard"}}};
    Start({KeyInfo("offline_income_button_mode", "1"), KeyInfo("offline_income_price_crystal", "oops")});
    Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
    Open();
    for (const MultiplyButton& entry : Screen()->MultiplyButtons()) {
        const IMoney* price = entry.button.Get()->Get()->Money();
        if (price->Currency() == "Hard") {
            EXPECT_EQ(price->Amount(), 0) << "an unparsable price counts as 0";
        }
    }
    KeyInfo* mode = nullptr;
    ASSERT_TRUE(remoteKeys->TryGet("offline_income_button_mode", mode));
    for (const Case& c : cases) {
        // The key is changed in place in the list the scope already holds. Setting the reward
        // again then makes the open screen choose its buttons anew.
        mode->UpdateValue(c.mode);
        Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
        EXPECT_EQ(Buttons(), c.buttons) << c.mode;
    }
}

// The video button's price is styled as a bypassed video while the ads service grants videos without one,
// as it stands when the screen opens.
TEST_F(BankScreensTest, UnderTheVideoBypassTheVideoButtonIsStyledAsBypassed) {
    // In the button's text {0} takes the styled price and {1} the multiplier, which gives the "x2"
    // at the end of the expected strings.
    Start({}, "key\tEnglish\nshop_price\t{0}\nbank_multiply_video\t{0} x{1}\n");
    const auto videoText = [this] {
        for (const MultiplyButton& entry : Screen()->MultiplyButtons()) {
            TradeButton* trade = entry.button.Get()->Get();
            if (trade->Money()->Currency() == "Ads") return trade->MoneyLabel()->Text()->Text();
        }
        return std::string("no video button");
    };
    // The bypass is set before Open because the style is taken as the screen opens, and the screen
    // is closed after each pass so that the next one starts afresh.
    for (const bool bypass : {false, true}) {
        ads->RewardedVideoBypass().SetValue(bypass);
        Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
        Open();
        EXPECT_EQ(videoText(), bypass ? "<style=AdsBypass>MoneyAds_AdsBypass</style> x2"
                                      : "<style=Ads>MoneyAds</style> x2");
        PressBack();
        ASSERT_EQ(Screen(), nullptr);
    }
}

// The bank offers itself once per new reward, and once more when a waiting reward is confirmed, but not
// while a countdown of the clinic's own name runs.
TEST_F(BankScreensTest, TheOfflineIncomeOfferComesOncePerNewOrNewlyConfirmedReward) {
    Start();
    auto* offer = world.FindComponent<BankUI>(true);
    ASSERT_TRUE(offer);
    const OfferInfo* info = nullptr;
    EXPECT_FALSE(offer->TryGet(info)) << "nothing to offer yet";
    // Unverified at first, which leaves room for a second offer when the reward is confirmed.
    Reward(500, TimeSpan::FromHours(2), TimeSpan::FromHours(1), false);
    ASSERT_TRUE(offer->TryGet(info));
    const ModalData data = offer->GetData();
    EXPECT_NE(data.Info(), nullptr) << "the catalogue's OfflineIncome";
    EXPECT_FALSE(offer->TryGet(info)) << "taken once";
    // A different amount and absence, yet no new offer, because an unconfirmed reward was already
    // waiting and has been offered.
    Reward(600, TimeSpan::FromHours(3), TimeSpan::FromHours(1), false);
    EXPECT_FALSE(offer->TryGet(info)) << "still the unconfirmed reward";
    Reward(600, TimeSpan::FromHours(3), TimeSpan::FromHours(1), true);
    EXPECT_TRUE(offer->TryGet(info)) << "now confirmed";
    offer->GetData();

    // The timer bears the clinic's own name, and five minutes outlast the rest of the test.
    time.SetTimer(shown->Location().Id()->Name(), TimeSpan::FromMinutes(5), false);
    // Clearing the bank first makes the next reward a new one, so the running countdown is what
    // holds the offer back.
    Bank().Reward().SetValue(BankReward{});
    Reward(700, TimeSpan::FromHours(3), TimeSpan::FromHours(1), true);
    EXPECT_FALSE(offer->TryGet(info)) << "the clinic's countdown runs";
}

TEST_F(BankScreensTest, WithTheOfferOffAndNoBankBonusNoTimeAwayIsCollected) {
    // Switches the OfflineIncome offer off through its `status`, before Start builds the scope
    // that uses these offers.
    remoteOffers->FetchData("offers", R"({"Screens": [{"name": "HUD", "types": [{"name": "Bank",
        "typePriority": 0, "typeMinInterval": 0, "offers": [{"name": "OfflineIncome", "offerPriority": 0,
        "offerMinInterval": 0, "offer24HCapping": 0, "status": false}]}]}]})");
    Start();
    // Two hours away on the device's clock (the game clock never synchronizes here).
    shown->Location().Slot().Absence().CheckTime.SetValue(engine::DateTime::UtcNow() -
                                                          TimeSpan::FromHours(2));
    // Works out the absence from the check time set above, so this reward comes from the bank
    // itself instead of the Reward helper.
    shown->Location().Absence().UpdateAbsence();
    ASSERT_TRUE(Bank().Reward().Value().IsAny());
    // The clinic is active already, so it is switched off first; the reset belongs to becoming
    // active.
    shown->Location().SetActive(false);
    shown->Location().SetActive(true);
    EXPECT_FALSE(Bank().Reward().Value().IsAny()) << "the absence was reset as the clinic became active";
}

// The bank's screen drawn in a window under Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") in
// the shipped words, three ways: a gain with all of its time away counted, a loss, and a gain still
// waiting for the server clock after a long absence, and compared with the committed pictures.
class WindowBankScreens : public BankScreensTest {
protected:
    // Without a display the window stays null and the base fixture draws into its null renderer;
    // the test then skips itself.
    WindowBankScreens() : BankScreensTest(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Lays out and draws the current state without advancing time. It uses `window` directly, so
    // the test has to check that first; false means the reference was written instead of compared.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowBankScreens, TheBankScreenMatchesTheCommittedImagesForAGainALossAndAWaitingReward) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    // The whole shipped table is passed as text in place of Start's short default, so the pictures
    // carry the real wording.
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    std::stringstream general;
    general << file.rdbuf();
    Start({}, general.str());
    bool wrote = false;
    // All 50 minutes are counted, and the amount is verified, so this is the plain gain.
    Reward(1250, TimeSpan::FromMinutes(50), TimeSpan::FromMinutes(50), true);
    Open();
    frames.RunFor(0.5);
    wrote |= !Matches("bank_gain");
    // The screen is still open from the gain; the new reward turns it into the loss picture
    // without another Open.
    Reward(-300, TimeSpan::FromHours(2), TimeSpan::FromHours(1), true);
    frames.RunFor(0.1);
    // `|=` evaluates its right side even when `wrote` is already true, so one run can write all
    // the pictures.
    wrote |= !Matches("bank_loss");
    // 12 of 30 hours counted and not verified: the long absence and the locked buttons meet in one
    // picture.
    Reward(4800, TimeSpan::FromHours(30), TimeSpan::FromHours(12), false);
    frames.RunFor(0.1);
    wrote |= !Matches("bank_unverified");
    EXPECT_EQ(Errors(), "");
    // A run that wrote a picture compared nothing for it, so it counts as skipped rather than
    // passed.
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
