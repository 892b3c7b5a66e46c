#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeController.h"
#include "core/trade/TradeSlot.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/Bonuses.h"
#include "data/economy/IncomeMultiplierInfo.h"
#include "engine/input/InputEvent.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "logic/economy/IncomeMultiplierController.h"
#include "ui/shop/IncomeMultiplierModal.h"
#include "ui/shop/IncomeMultiplierUI.h"
#include "ui/shop/ShopFixture.h"
#include "ui/widgets/UiSlider.h"

namespace bw {
namespace {

using engine::TimeSpan;

const std::string Timer(IncomeMultiplierController::TimerId);

// The first clinic's HUD with the shipped multiplier (five portions of 720 s up to an hour, x2) in its
// location scope, and crystals to pay portions with.
class IncomeMultiplierScreensTest : public test::ShopFixture {
protected:
    IncomeMultiplierScreensTest() {
        auto shopRows = locationRows;
        locationRows = [this, shopRows](engine::ContainerBuilder& builder, LocationController& location) {
            shopRows(builder, location);
            builder.RegisterInstance(*multiplierInfo);
            builder.Register<IncomeMultiplierController>([](engine::Container& c) {
                return std::make_shared<IncomeMultiplierController>(
                    c.Resolve<IncomeMultiplierInfo>(), c.Resolve<TimeController>(),
                    c.Resolve<IParamsContainer>(), c.Resolve<BonusesController>());
            });
        };
    }
    // The test's location goes before its scope is torn down, and the bonuses and the multiplier let go of
    // its root as they end: the screens' scope and the location's are ended first, while it lives.
    ~IncomeMultiplierScreensTest() override {
        if (!shown) return;
        for (engine::SceneObject* child : shown->Scope().Object().Children()) world.Destroy(*child);
        frames.Frame();
        world.Destroy(shown->Scope());
        frames.Frame();
    }
    void Start() {
        StartShop("key\tEnglish\nshop_price\t{0}\nmultiplier_unlimited\tBonuses active\n");
        SetCrystals(100);
    }
    void SetCrystals(int32_t count) {
        shown->Scope().GetContainer()->Resolve<TradeSlot>().GetMoney("Hard").SetValue(count);
    }
    IncomeMultiplierController& Multiplier() {
        return shown->Scope().GetContainer()->Resolve<IncomeMultiplierController>();
    }
    double Remaining() {
        TimeSpan remaining;
        return time.TryGetTimer(Timer, remaining) ? remaining.TotalSeconds() : 0;
    }
    void PressBack() {
        screen.script.KeyDown(engine::Key::Escape);
        screen.input.Update();
        frames.Frame();
    }
    // The display of the HUD's button, or of the open screen.
    IncomeMultiplierUI& Display(bool onScreen) {
        if (onScreen)
            return *world.FindComponent<IncomeMultiplierModal>(false)
                        ->Object()
                        .GetComponent<IncomeMultiplierUI>();
        return *Modals().TypedStack().front()->Object().GetComponentInChildren<IncomeMultiplierUI>();
    }
    static std::string Shown(engine::UiText* label) {
        engine::Text* text = label ? label->Get() : nullptr;
        return text ? text->GetText() : "?";
    }
    std::string MultiplierText(bool onScreen) { return Shown(Display(onScreen).maxMultiplierLabel.Get()); }
    std::string TimerText(bool onScreen) { return Shown(Display(onScreen).timerLabel.Get()); }
    const IncomeBonus& Bonus(const char* name) {
        const bw::Bonus* bonus = nullptr;
        Bonuses::TryGet(name, bonus);
        return dynamic_cast<const IncomeBonus&>(*bonus);
    }

    std::shared_ptr<IncomeMultiplierInfo> multiplierInfo =
        assets.Load<IncomeMultiplierInfo>("Game/Data/IncomeMultiplier/IncomeMultiplierInfo");
};

TEST_F(IncomeMultiplierScreensTest, APaidTapAddsOnePortionAFailedOneNothingAndTheTimerShowsTimeLeft) {
    Start();
    ASSERT_TRUE(Tap("IncomeMultiplier"));
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "IncomeMultiplier(1)"})) << Errors();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{
                                "Pop_Up_Offer State=Shown TypeName=Multiplier OfferName=IncomeMultiplier"});

    ASSERT_TRUE(Tap("AddTime"));
    EXPECT_DOUBLE_EQ(Remaining(), 720);
    SetCrystals(0);
    ASSERT_TRUE(Tap("AddTime"));
    EXPECT_DOUBLE_EQ(Remaining(), 720) << "a failed payment adds nothing";
    EXPECT_EQ(TakeEvents().size(), 2u) << "each tap reports Accepted, paid or not";

    time.SetTimer(Timer, TimeSpan::FromSeconds(3570), true, TimerOverride::Max);
    frames.RunFor(1.1, 0.1);
    const double left = Remaining();
    EXPECT_EQ(TimerText(true), IncomeMultiplierUI::TimerText(TimeSpan::FromSeconds(left)));
    EXPECT_EQ(IncomeMultiplierUI::TimerText(TimeSpan::FromSeconds(3570)), "00:59:30");
    EXPECT_EQ(IncomeMultiplierUI::TimerText(TimeSpan::FromHours(26)), "02:00:00")
        << "whole days are not shown";
    engine::Slider* bar = Display(true).timerProgressBar.Get()->Get();
    EXPECT_FLOAT_EQ(bar->MaxValue(), 3600);
    EXPECT_NEAR(bar->Value(), left, 1e-3);
    EXPECT_EQ(MultiplierText(true), "x" + std::to_string(static_cast<int>(multiplierInfo->Multiplier())));

    PressBack();
    frames.RunFor(1);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{
                                "Pop_Up_Offer State=Closed TypeName=Multiplier OfferName=IncomeMultiplier"});
    EXPECT_EQ(Errors(), "");
}

TEST_F(IncomeMultiplierScreensTest, OpenedAndClosedWithoutATapTheScreenIsDeclined) {
    Start();
    ASSERT_TRUE(Tap("IncomeMultiplier"));
    PressBack();
    frames.RunFor(1);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{
                  "Pop_Up_Offer State=Shown TypeName=Multiplier OfferName=IncomeMultiplier",
                  "Pop_Up_Offer State=Declined TypeName=Multiplier OfferName=IncomeMultiplier"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
}

// A researched income bonus leaves the multiplier alone; a bought one switches it off for good: the open
// screen hides, the HUD's button shows the bought bonuses' rate and leads to the shop's finances.
TEST_F(IncomeMultiplierScreensTest, ABoughtIncomeBonusTurnsTheButtonIntoTheShopsFinancesWithItsRate) {
    Start();
    ASSERT_TRUE(Tap("IncomeMultiplier"));
    Bonuses().Activate(Bonus("ResearchIncome"));
    frames.Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "IncomeMultiplier(1)"}));
    EXPECT_EQ(MultiplierText(false), "x" + std::to_string(static_cast<int>(multiplierInfo->Multiplier())));

    auto& bought = const_cast<IncomeBonus&>(Bonus("DoubleIncome"));
    const float shippedRate = bought.Rate();
    bought.SetValue(0.25f);
    Bonuses().Activate(bought);
    bought.SetValue(shippedRate);
    frames.RunFor(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"}) << "the open screen hid itself";
    EXPECT_EQ(MultiplierText(false), "25%");
    EXPECT_EQ(TimerText(false), "Bonuses active");
    TakeEvents();

    ASSERT_TRUE(Tap("IncomeMultiplier"));
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Shop(1)"})) << Errors();
    EXPECT_EQ(Shop()->CategoryToScroll(), StoreCategory::Financial);
}

}  // namespace
}  // namespace bw
