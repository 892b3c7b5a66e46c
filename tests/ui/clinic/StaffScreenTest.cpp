/*
 * Drives the clinic's staff screen by tapping its parts, then checks the cards' labels, the soft
 * money, the saved staff count and the units themselves. Units and quotas are also changed
 * directly, behind the screen's back, to check that an open card follows them. What must be in
 * place when the cards are first made, such as a quota or an owned room, is set between Start and
 * the tap on "Staff", and a frame runs before a card is read.
 */
#include <gtest/gtest.h>

#include "core/trade/MoneyFree.h"
#include "core/trade/TradeButton.h"
#include "data/modules/ModuleIds.h"
#include "data/params/MoneyParam.h"
#include "engine/ui/UiScrollRect.h"
#include "logic/modules/ModuleController.h"
#include "ui/clinic/StaffFixture.h"
#include "ui/widgets/UiTradeButton.h"

using namespace bw;

namespace {

class StaffScreenTest : public test::StaffFixture {
protected:
    // The HUD's button opens the screen.
    void Open() {
        // gtest's ASSERT macros need a function that returns void, so the screen is fetched
        // through Screen() afterwards instead of being returned from here.
        Start();
        ASSERT_TRUE(Tap("Staff"));
        frames.Frame();
        ASSERT_NE(Screen(), nullptr) << Errors();
    }
    // Null when the card has no hire button or the button holds no trade. The callers tell a free
    // price from a paid one by dynamic_cast, which passes a null through, so a missing price fails
    // the expectation.
    const IMoney* HirePrice(UnitStaffUI& card) {
        UiTradeButton* hire = card.HireButton();
        return hire && hire->Get() ? hire->Get()->Money() : nullptr;
    }
    int Count(const char* kind) { return static_cast<int>(Units().Get(Kind(kind)).size()); }
};

TEST_F(StaffScreenTest, TheHudsButtonOpensACardPerStaffKindWhoseHomeIsOwnedAndTheCloseButtonHidesIt) {
    Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "UnitsStaff(1)"}));
    std::vector<std::string> kinds;
    // Comparing the whole list checks the order of the cards as well, and that no other kind has
    // one.
    for (UnitStaffUI* card : Screen()->UnitUIs()) kinds.push_back(card->Info()->Id()->Name());
    // The kitchen and the registration, owned from the start, are the homes of the cook, the guard and the
    // builder; the therapy room and the laundry are still to be built.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Chef", "Guard", "Builder"}));
    EXPECT_EQ(screen.driver.ReadText("Title"), "Staff");
    UnitStaffUI& builder = *Card("Builder");
    EXPECT_EQ(Read(builder, "Title"), "Builder");
    // A cook and a guard work from the start; the builder is the first hire (the hire lesson's).
    EXPECT_EQ(Read(builder, "Count"), "0/2");
    // Only the amount is looked for, so the text around the 45 in the label may vary.
    EXPECT_NE(Read(builder, "Hire/Label").find("45"), std::string::npos) << Read(builder, "Hire/Label");
    EXPECT_FALSE(Shown(builder, "Fire"));
    EXPECT_TRUE(Shown(builder, "Empty"));
    EXPECT_NE(screen.driver.ReadText("Count").find("2/5"), std::string::npos)
        << "the cook and the guard of the maximum's 2 + 1 + 2: " << screen.driver.ReadText("Count");

    ASSERT_TRUE(Tap("CloseButton"));
    frames.RunFor(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    EXPECT_EQ(Errors(), "");
}

TEST_F(StaffScreenTest, AHireIsPaidAndAddsAPersistedUnitADismissalRemovesTheLastAndARefusedTradeAddsNone) {
    Open();
    UnitStaffUI& builder = *Card("Builder");
    IParam& money = Param(ParamIds::MoneySoft());
    IParam& staff = Param(Group("Staff")->CountParamId());
    // The saved count is compared with its value at opening, so the test does not depend on how
    // many staff the clinic starts with.
    const double staffBefore = staff.Value();

    // 10 is below the price of 45. The tap itself still lands, so it is the trade that refuses,
    // and the money must stay untouched.
    money.SetValue(10);
    ASSERT_TRUE(TapPart(builder, "Hire"));
    EXPECT_EQ(Count("Builder"), 0) << "the clinic cannot pay: nobody is hired";
    EXPECT_DOUBLE_EQ(money.Value(), 10);

    // Two hires at 45 leave 100 - 90 = 10, which also shows that the second builder costs no more
    // than the first.
    money.SetValue(100);
    ASSERT_TRUE(TapPart(builder, "Hire"));
    ASSERT_TRUE(TapPart(builder, "Hire"));
    EXPECT_EQ(Count("Builder"), 2);
    EXPECT_DOUBLE_EQ(money.Value(), 10);
    EXPECT_DOUBLE_EQ(staff.Value(), staffBefore + 2) << "persisted at once";
    EXPECT_EQ(Read(builder, "Count"), "2/2");
    // The total over all kinds: the cook and the guard from the start plus two builders make 4 of
    // 5.
    EXPECT_NE(screen.driver.ReadText("Count").find("4/5"), std::string::npos)
        << screen.driver.ReadText("Count");

    // Each tap removes one builder, 2 to 1 to 0, and the saved count has to fall back with them.
    ASSERT_TRUE(TapPart(builder, "Fire"));
    ASSERT_TRUE(TapPart(builder, "Fire"));
    EXPECT_EQ(Count("Builder"), 0);
    EXPECT_DOUBLE_EQ(staff.Value(), staffBefore);
    EXPECT_FALSE(Shown(builder, "Fire")) << "nobody left to dismiss";
    EXPECT_TRUE(Shown(builder, "Empty"));
    EXPECT_EQ(Errors(), "");
}

TEST_F(StaffScreenTest, AFullStaffHidesTheHireUntilAUnitLeavesElsewhere) {
    Open();
    UnitStaffUI& guard = *Card("Guard");
    EXPECT_EQ(Read(guard, "Count"), "1/1");
    EXPECT_FALSE(Shown(guard, "Hire"));
    EXPECT_TRUE(Shown(guard, "Full"));

    // The guard leaves without a tap on the card, so the card has to notice the change by itself;
    // the frame gives it the chance to redraw.
    Units().Remove(Kind("Guard"));
    frames.Frame();
    EXPECT_EQ(Read(guard, "Count"), "0/1");
    EXPECT_TRUE(Shown(guard, "Hire"));
    EXPECT_FALSE(Shown(guard, "Full"));
}

TEST_F(StaffScreenTest, AQuotaShownAsAFreePriceIsTakenByTheHireAndAQuotaGoneMeanwhileHiresNobodyForFree) {
    // Start is used instead of Open because the quota has to be there before the card first draws
    // its price.
    Start();
    Units().AddQuota(Group("Builders"));
    ASSERT_TRUE(Tap("Staff"));
    frames.Frame();
    UnitStaffUI& builder = *Card("Builder");
    IParam& money = Param(ParamIds::MoneySoft());
    // With no money at all, a hire that succeeds can only have been paid by the quota.
    money.SetValue(0);
    EXPECT_NE(dynamic_cast<const MoneyFree*>(HirePrice(builder)), nullptr) << "the quota makes it free";

    ASSERT_TRUE(TapPart(builder, "Hire"));
    EXPECT_EQ(Count("Builder"), 1);
    EXPECT_FALSE(Units().Quotas().contains(Group("Builders"))) << "the hire took the quota";
    const auto* price = dynamic_cast<const MoneyParam*>(HirePrice(builder));
    ASSERT_NE(price, nullptr) << "the next hire costs again";
    EXPECT_DOUBLE_EQ(price->Amount(), 45);

    // A quota a battle adds while the screen is open shows once the card is redrawn (a builder leaves);
    // another card of the group takes it first: this hire is then not free, and adds nobody.
    Units().AddQuota(Group("Builders"));
    // The count falls from 1 to 0, and this change is what makes the card redraw and pick up the
    // new quota.
    Units().Remove(Kind("Builder"));
    frames.Frame();
    ASSERT_NE(dynamic_cast<const MoneyFree*>(HirePrice(builder)), nullptr);
    // No frame runs between this and the tap, so the card still offers the free price after its
    // quota is gone. The trade has to check the quota again when it is tapped.
    ASSERT_TRUE(Units().TakeQuota(Group("Builders")));
    ASSERT_TRUE(TapPart(builder, "Hire"));
    EXPECT_EQ(Count("Builder"), 0);
    EXPECT_NE(dynamic_cast<const MoneyParam*>(HirePrice(builder)), nullptr) << "redrawn at the hire price";
    EXPECT_DOUBLE_EQ(money.Value(), 0);
}

TEST_F(StaffScreenTest, TheLastResearcherCannotBeDismissedWhileAResearchRuns) {
    Start();
    const ModuleId* therapy = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Psychotherapy", therapy));
    ModuleController* room = nullptr;
    ASSERT_TRUE(shown->Location().TryGet(ModuleDescriptor(therapy, 0), room));
    // The doctors' card exists only once their room is owned, so the room is bought and finished
    // before the screen opens.
    room->Upgrade();
    room->FinishUpgrade();
    shown->Location().SetActive(true);
    auto& researches = Location().Resolve<ResearchesController>();
    ResearchesInfo::Record research;
    ASSERT_TRUE(researches.TryGetResearchInfo(researchesInfo->All().front()->Id(), research));
    researches.Start(research);
    ASSERT_TRUE(Tap("Staff"));
    frames.Frame();
    UnitStaffUI* doctor = Card("Doctor");
    ASSERT_NE(doctor, nullptr) << "the therapy room is the doctors' home";
    // The lock concerns the last researcher, so the checks below mean something only with exactly
    // one doctor. None is hired here: the one counted comes with the room.
    ASSERT_EQ(Count("Doctor"), 1);
    EXPECT_FALSE(Shown(*doctor, "Fire"));
    EXPECT_TRUE(Shown(*doctor, "Locker"));
    EXPECT_EQ(Read(*doctor, "Locker"), "Research in progress");

    // From 1 doctor to 2 the lock gives way to the dismissal, and back at 1 it returns, all while
    // the same research runs.
    ASSERT_NE(Units().Add(Kind("Doctor"), true), nullptr);
    frames.Frame();
    EXPECT_TRUE(Shown(*doctor, "Fire")) << "a second researcher may go";
    EXPECT_FALSE(Shown(*doctor, "Locker"));
    Units().Remove(Kind("Doctor"));
    frames.Frame();
    EXPECT_FALSE(Shown(*doctor, "Fire"));

    // The research's timer is brought to its end; the clock's next tick finishes it.
    researches.Force(research);
    frames.RunFor(2, 0.1);
    EXPECT_TRUE(Shown(*doctor, "Fire")) << "the research is over";
    EXPECT_FALSE(Shown(*doctor, "Locker"));
}

TEST_F(StaffScreenTest, HighlightScrollsOnlyToAKindWithACard) {
    Open();
    UnitsStaffModal& staff = *Screen();
    // Tweens may still be running from the opening, so the checks below look at the difference
    // from this count.
    const int before = tweens.ActiveCount();
    // The therapy room is not owned in this test, so the doctors have no card to scroll to.
    staff.Highlight(Kind("Doctor"));
    EXPECT_EQ(tweens.ActiveCount(), before) << "no card: nothing moves";
    staff.Highlight(Kind("Builder"));
    EXPECT_EQ(tweens.ActiveCount(), before + 1);
    // The scroll is a tween, so its end position can be read only after it has run out.
    frames.RunFor(1);
    screen.ui.Update(0);  // the scroll view takes the position in its layout pass
    // The last of three cards: 1 - 2 / (3 - 1).
    EXPECT_FLOAT_EQ(staff.unitsScrollRect.Get()->Get()->NormalizedPosition().y, 0);
}

}  // namespace
