/*
 * Checks the research screens from the HUD's button down to a finished research, along with the
 * formatting they use and the staff price bonus a talent can give. Most tests open a screen by
 * taps, change money, staff or a research's timer, run frames, and then read the visible parts,
 * button states and balances. Some start or finish a research directly on the controller, to see
 * the screens follow a change they did not make. The checks within a test build on each other,
 * because money, levels and the running research carry over from step to step.
 */
#include <gtest/gtest.h>

#include "data/economy/Bonuses.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/TalentResearchInfo.h"
#include "engine/log/ScopedCapture.h"
#include "ui/clinic/ResearchFixture.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/clinic/StaffPriceBonusUI.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/UiTradeButton.h"

using namespace bw;

namespace {

TEST(ResearchFormatTest, TheTimeLeftShowsNoDaysAndTheSkipPriceFollowsTheShareLeftWithinOneAndTheFullPrice) {
    // The input is 26 hours, 3 minutes and 4 seconds. The full day is dropped rather than added to
    // the hours, which leaves 02.
    EXPECT_EQ(ResearchFormat::Remaining(engine::TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4)),
              "02:03:04");
    // A timer that has run past its end reads as zero, not as a negative time.
    EXPECT_EQ(ResearchFormat::Remaining(engine::TimeSpan::FromSeconds(-5)), "00:00:00");
    struct Case {
        double share, full;
        int32_t price;
    };
    // The price is share times full price, kept between 1 and the full price. So 0.05 of 10 is 0.5
    // and is raised to 1, 1.2 of 10 is capped at 10, and 0.8 of 8 is 6.4 and becomes 6, which
    // rules out rounding up.
    const Case cases[] = {{0.5, 10, 5}, {0.05, 10, 1}, {1.2, 10, 10}, {0.8, 8, 6}, {0.01, 8, 1}, {0, 8, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ResearchFormat::SkipPrice(c.share, c.full), c.price) << c.share << " of " << c.full;
    // The lower bound wins over the upper one: even with a full price of 0.5 a skip costs 1.
    EXPECT_EQ(ResearchFormat::SkipPrice(0.5, 0.5), 1);

    // Of the two calls below only the one with 0.5 may log, so the count of exactly one error also
    // shows that a price of 10 is accepted silently.
    engine::ScopedCapture log;
    EXPECT_EQ(ResearchFormat::FullSkipPrice(0.5, "Skip"), 1) << "a full price below 1 is a content fault";
    EXPECT_EQ(ResearchFormat::FullSkipPrice(10, "Skip"), 10);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
    // Each channel is scaled to 255 and rounded to the nearest value: 0.25 gives 63.75 and so 40
    // in hex, 0.64 gives A3 and 0.36 gives 5C. Alpha is not written.
    EXPECT_EQ(ResearchFormat::Count(5, 12, engine::Color{0.25f, 0.64f, 0.36f, 1}),
              "<color=#40A35C>5</color>/12");
}

class ResearchScreensTest : public test::ResearchFixture {
protected:
    ResearchAreasModal* OpenAreas() {
        OpenResearch();
        ResearchGroupCard* areas = Card("Areas");
        // EXPECT with a null return stands in for ASSERT, which cannot be used in a function that
        // returns a value. The caller asserts on the result instead.
        EXPECT_NE(areas, nullptr);
        if (!areas || !TapAt(*areas, "Open")) return nullptr;
        frames.Frame();
        return Top<ResearchAreasModal>();
    }
    ResearchAreaCard* AreaCard(ResearchAreasModal& screen, const char* research) {
        for (const auto& [module, card] : screen.Cards()) {
            // Ids are compared by address, so this relies on the card's info holding the same id
            // object that ResearchIds hands out.
            if (card->Info()->Id() == Id(research)) return card;
        }
        return nullptr;
    }
    TalentsResearchModal* OpenTalents() {
        OpenResearch();
        ResearchGroupCard* talents = Card("Talents");
        EXPECT_NE(talents, nullptr);
        if (!talents || !TapAt(*talents, "Open")) return nullptr;
        frames.Frame();
        return Top<TalentsResearchModal>();
    }
    TalentNodeUI* Node(TalentsResearchModal& tree, const char* research) {
        for (TalentNodeUI* node : tree.TalentNodes()) {
            if (node->Info()->Id() == Id(research)) return node;
        }
        return nullptr;
    }
    // Gives -1 when the part, its button or its money is missing, so a comparison with an expected
    // price fails instead of crashing.
    static double Price(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        UiTradeButton* widget = object ? object->GetComponent<UiTradeButton>() : nullptr;
        return widget && widget->Get() && widget->Get()->Money() ? widget->Get()->Money()->Amount() : -1;
    }
};

TEST_F(ResearchScreensTest,
       TheHudsButtonOpensACardPerGroupThatNeedsADoctorAndWhileATalentRunsOnlyTalentsIsUsable) {
    OpenResearch(false);
    // This local hides the fixture's own screen member for the rest of the test.
    ResearchModal& screen = *Top<ResearchModal>();
    ASSERT_EQ(screen.GroupCards().size(), 2u);
    ResearchGroupCard& areas = *Card("Areas");
    ResearchGroupCard& talents = *Card("Talents");
    EXPECT_EQ(Read(areas, "Title"), "Areas");
    EXPECT_EQ(Rich(areas, "Count"), "<color=#3FA35B>0</color>/2") << "the areas of every clinic";
    EXPECT_EQ(Read(talents, "Count"), "0/2");
    ASSERT_TRUE(Units().Get(Kind("Doctor")).empty()) << "the first clinic has no doctor yet";
    EXPECT_FALSE(Usable(areas.ResearchButton()));
    EXPECT_FALSE(Usable(talents.ResearchButton()));
    EXPECT_TRUE(Shown(screen, "Panel/Shade"));
    EXPECT_TRUE(Shown(screen, "Panel/StaffWarning"));
    EXPECT_NE(Read(screen, "Panel/StaffWarning").find("Hire a Doctor"), std::string::npos)
        << Read(screen, "Panel/StaffWarning");

    // The open screen has to notice the new doctor by itself: it is neither closed nor reopened,
    // and one frame is enough.
    Units().Add(Kind("Doctor"), true);
    frames.Frame();
    EXPECT_TRUE(Usable(areas.ResearchButton()));
    EXPECT_FALSE(Shown(screen, "Panel/Shade"));
    EXPECT_FALSE(Shown(screen, "Panel/StaffWarning"));
    EXPECT_FALSE(Shown(screen, "Panel/Running"));

    // Starting on the controller bypasses the cards, and duration 0 is that of the talent's first
    // step. The second doctor added next means that the areas button is refused because of the
    // running talent rather than for want of staff.
    Researches().Start(Record("Empathy"), Record("Empathy")->GetDuration(0));
    Units().Add(Kind("Doctor"), true);
    frames.Frame();
    EXPECT_TRUE(Usable(talents.ResearchButton()));
    EXPECT_FALSE(Usable(areas.ResearchButton()));
    EXPECT_TRUE(Shown(screen, "Panel/Running"));
    // The card takes up a research started elsewhere once its group's screen was shown and hidden.
    ASSERT_TRUE(TapAt(talents, "Open"));
    ASSERT_NE(Top<TalentsResearchModal>(), nullptr);
    // The group cards give way to the opened group's screen and return once it has closed, which
    // the second of frames below allows for.
    EXPECT_FALSE(Shown(screen, "Panel/Groups"));
    ASSERT_TRUE(TapAt(*Top<TalentsResearchModal>(), "Panel/CloseButton"));
    frames.RunFor(1);
    EXPECT_TRUE(Shown(screen, "Panel/Groups"));
    EXPECT_TRUE(Shown(talents, "Progress"));
    EXPECT_FALSE(Shown(areas, "Progress"));

    // Force ends the research without waiting for its duration, and the frames after it let the
    // card drop its progress.
    Researches().Force(Id("Empathy"));
    frames.RunFor(1.5, 0.1);
    EXPECT_FALSE(Shown(talents, "Progress")) << "its timer expired";
    EXPECT_EQ(Errors(), "");
}

TEST_F(ResearchScreensTest,
       AnAreaStartsWithAResearcherShowsItsTimeAndSkipPriceAndASkipFinishesItAndIsCounted) {
    ResearchAreasModal* screen = OpenAreas();
    ASSERT_NE(screen, nullptr) << Errors();
    // The group card on the screen before counts areas across clinics, two in all, while this list
    // is limited to the clinic being played.
    ASSERT_EQ(screen->Cards().size(), 1u) << "only the first clinic's areas";
    ResearchAreaCard& card = *AreaCard(*screen, "FamilyVisits");
    EXPECT_EQ(Read(card, "Title"), "Family visits");
    EXPECT_NE(Read(card, "Opens/Teasers/ResearchTeaser").find("Visiting room"), std::string::npos);
    EXPECT_TRUE(Usable(card.ResearchButton()));
    EXPECT_TRUE(Shown(card, "Locked"));
    EXPECT_FALSE(Shown(card, "Skip"));

    ASSERT_TRUE(TapAt(card, "Start"));
    EXPECT_TRUE(Researches().IsResearching(Id("FamilyVisits")));
    EXPECT_FALSE(Shown(card, "Start"));
    EXPECT_FALSE(Shown(card, "Opens"));
    EXPECT_TRUE(Shown(card, "Skip"));
    EXPECT_TRUE(Shown(card, "Progress"));

    // A bonus time of 40 % leaves 60 % of the full 1200 s: the bar starts at 0.4.
    Leave("FamilyVisits", 720);
    // The bar shows the share already done, 1 - 720 / 1200 = 0.4.
    auto* bar = card.Object().Find("Progress/Bar")->GetComponent<UiSlider>();
    EXPECT_NEAR(bar->Get()->Value(), 0.4f, 1e-4);
    Leave("FamilyVisits", 600);
    EXPECT_EQ(Read(card, "Progress/Time"), "00:10:00");
    EXPECT_EQ(Price(card, "Skip"), 5) << "half of the full 10 crystals";
    // 60 of 1200 s is a share of 0.05, worth 0.5 crystals, which the lower bound raises to 1.
    Leave("FamilyVisits", 60);
    EXPECT_EQ(Price(card, "Skip"), 1);

    // Starting from 3 crystals, the skip at price 1 must leave 2. The same 1 is then expected as
    // the amount spent in the analytics, next to a count of one skip.
    Crystals().SetValue(3);
    ASSERT_TRUE(TapAt(card, "Skip"));
    frames.RunFor(1.5, 0.1);
    EXPECT_TRUE(Researches().IsResearched(Id("FamilyVisits")));
    EXPECT_DOUBLE_EQ(Crystals().Value(), 2);
    EXPECT_TRUE(Shown(card, "Completed"));
    EXPECT_FALSE(Shown(card, "Skip"));
    EXPECT_FALSE(Shown(card, "Locked"));
    EXPECT_DOUBLE_EQ(analytics.properties["m_research_areas_skip_count"], 1);
    EXPECT_DOUBLE_EQ(analytics.properties["m_research_areas_skip_spent"], 1);
    EXPECT_EQ(Errors(), "");
}

// Each obstacle is tested alone: the talent is finished, and the button seen usable again, before
// the doctor is removed. Otherwise the last check could pass because of the talent.
TEST_F(ResearchScreensTest, AnAreaCannotStartWithoutAResearcherNorWhileAnotherResearchRuns) {
    ResearchAreasModal* screen = OpenAreas();
    ASSERT_NE(screen, nullptr) << Errors();
    ResearchAreaCard& card = *AreaCard(*screen, "FamilyVisits");
    Researches().Start(Record("Empathy"), Record("Empathy")->GetDuration(0));
    frames.Frame();
    EXPECT_FALSE(Usable(card.ResearchButton())) << "a talent runs";
    Researches().Force(Id("Empathy"));
    frames.RunFor(1.5, 0.1);
    EXPECT_TRUE(Usable(card.ResearchButton()));
    Units().Remove(Kind("Doctor"));
    frames.Frame();
    EXPECT_FALSE(Usable(card.ResearchButton())) << "no researcher";
}

TEST_F(ResearchScreensTest, TheTalentsTreeShowsLevelsLocksAnUnmetTalentAndBuysAndSkipsThePressedOne) {
    TalentsResearchModal* tree = OpenTalents();
    ASSERT_NE(tree, nullptr) << Errors();
    ASSERT_EQ(tree->TalentNodes().size(), 2u);
    TalentNodeUI& empathy = *Node(*tree, "Empathy");
    TalentNodeUI& mindfulness = *Node(*tree, "Mindfulness");
    EXPECT_TRUE(empathy.IsPressed()) << "the talent selected first";
    EXPECT_EQ(Read(empathy, "Level"), "0/3");
    EXPECT_EQ(Read(*tree, "Panel/Description/Level"), "0/3");
    // Level 0: nothing yet, next the bonus of grade 1 (none for Empathy).
    EXPECT_EQ(Rich(*tree, "Panel/Description/Param"), "Now: 0% <sprite name=arrow_right> <color=#25CE69>0%");
    EXPECT_EQ(Price(*tree, "Panel/Buy"), 2000);
    EXPECT_TRUE(Shown(*tree, "Panel/Buy"));
    EXPECT_FALSE(Shown(*tree, "Panel/Skip"));

    ASSERT_TRUE(TapAt(mindfulness, ""));
    EXPECT_TRUE(mindfulness.IsPressed());
    EXPECT_FALSE(empathy.IsPressed());
    EXPECT_FALSE(Shown(*tree, "Panel/Buy")) << "Empathy is not done";
    EXPECT_FALSE(Shown(*tree, "Panel/Time"));
    // The part for an unmet earlier talent takes the place of the price and the time, so the
    // player sees why Mindfulness cannot be bought.
    EXPECT_TRUE(Shown(*tree, "Panel/Previous"));

    // Buying acts on the pressed node, so Empathy has to be selected again first. Its price of
    // 2000 then takes the balance from 5000 to 3000.
    ASSERT_TRUE(TapAt(empathy, ""));
    Param(ParamIds::MoneySoft()).SetValue(5000);
    ASSERT_TRUE(TapAt(*tree, "Panel/Buy"));
    EXPECT_TRUE(Researches().IsResearching(Id("Empathy")));
    EXPECT_DOUBLE_EQ(Param(ParamIds::MoneySoft()).Value(), 3000);
    // The whole list is compared, so a second event, for instance from the node that is not
    // pressed, would fail the test.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"Research_Talent_Start ID=Empathy Price=2000"})
        << "for the pressed node only";
    EXPECT_FALSE(Shown(*tree, "Panel/Buy"));
    EXPECT_TRUE(Shown(*tree, "Panel/Skip"));
    ASSERT_TRUE(TapAt(mindfulness, ""));
    EXPECT_TRUE(Shown(*tree, "Panel/Skip")) << "whatever node is pressed while a talent runs";
    EXPECT_FALSE(Shown(*tree, "Panel/Buy"));
    EXPECT_FALSE(Shown(*tree, "Panel/Previous"));

    // The full skip price is 8: 80 % of the 600 s step left costs 6, 1 % costs 1.
    Leave("Empathy", 480);
    EXPECT_EQ(Price(*tree, "Panel/Skip"), 6);
    EXPECT_TRUE(Shown(*tree, "Panel/Description/Progress"));
    Leave("Empathy", 6);
    EXPECT_EQ(Price(*tree, "Panel/Skip"), 1);
    // The balance is exactly the price, so this also shows that the last crystal can be spent.
    Crystals().SetValue(1);
    ASSERT_TRUE(TapAt(*tree, "Panel/Skip"));
    frames.RunFor(1.5, 0.1);
    EXPECT_FALSE(Researches().IsResearching(Id("Empathy")));
    EXPECT_EQ(Read(empathy, "Level"), "1/3");
    EXPECT_DOUBLE_EQ(analytics.properties["m_research_talents_skip_count"], 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(ResearchScreensTest, AFullyResearchedTalentShowsTheTotalOfItsBonusesAndTheMaxLabel) {
    // Each save raises the level by one, and three saves reach the maximum of 3. They come before
    // the scene starts, so the tree finds the talent finished when it opens.
    for (int level = 0; level < 3; ++level) researchesSlot.SaveResearch(Id("Empathy"));
    TalentsResearchModal* tree = OpenTalents();
    ASSERT_NE(tree, nullptr) << Errors();
    EXPECT_EQ(Read(*Node(*tree, "Empathy"), "Level"), "3/3");
    EXPECT_EQ(Rich(*tree, "Panel/Description/Param"), "Total: <color=#25CE69>10%");
    EXPECT_TRUE(Shown(*tree, "Panel/Max"));
    EXPECT_FALSE(Shown(*tree, "Panel/Buy"));
}

TEST_F(ResearchScreensTest, TheBadgesShowWhatCouldBeResearchedNowAndWhatRuns) {
    OpenResearch();
    // The balance is emptied first so that the talents badge depends on money alone. Areas stay
    // available, as starting one costs no soft money.
    Param(ParamIds::MoneySoft()).SetValue(0);
    frames.Frame();
    ResearchGroupCard& areas = *Card("Areas");
    ResearchGroupCard& talents = *Card("Talents");
    auto badge = [](ResearchGroupCard& card, const char* part) {
        return card.Object().Find(part)->GetComponent<Badge>()->IsShown();
    };
    EXPECT_TRUE(badge(areas, "Available")) << "an area is left and nothing runs";
    EXPECT_FALSE(badge(talents, "Available")) << "Empathy's first step costs 2000";
    // Exactly the price of the first step counts as enough.
    Param(ParamIds::MoneySoft()).SetValue(2000);
    frames.Frame();
    EXPECT_TRUE(badge(talents, "Available")) << "now it can be paid";
    EXPECT_FALSE(badge(talents, "Running"));

    Researches().Start(Record("Empathy"), Record("Empathy")->GetDuration(0));
    frames.Frame();
    // One running research clears the available badge of both groups, while the running badge
    // appears only on the group it belongs to.
    EXPECT_FALSE(badge(areas, "Available")) << "a research runs";
    EXPECT_FALSE(badge(talents, "Available"));
    EXPECT_TRUE(badge(talents, "Running"));
    EXPECT_FALSE(badge(areas, "Running"));
    Researches().Force(Id("Empathy"));
    frames.RunFor(1.5, 0.1);
    EXPECT_FALSE(badge(talents, "Running")) << "its timer expired";
    EXPECT_TRUE(badge(areas, "Available"));
    EXPECT_EQ(Errors(), "");
}

// A location switch takes the screens down under the running game: what they listened to goes on.
TEST_F(ResearchScreensTest, TakenDownScreensNoLongerFollowResearchesTimersNorMoney) {
    TalentsResearchModal* tree = OpenTalents();
    ASSERT_NE(tree, nullptr) << Errors();
    ASSERT_EQ(tree->TalentNodes().size(), 2u);
    // Both screens are looked up before either is destroyed, because the objects are needed for
    // the calls below.
    ResearchModal* research = Top<ResearchModal>();
    ASSERT_NE(research, nullptr);
    world.Destroy(tree->Object());
    world.Destroy(research->Object());
    frames.Frame();

    // From here each source the screens had followed is set off in turn: money, a research's
    // start, its timer and its end. A handler left behind would run on a destroyed screen, and the
    // empty error list at the end is the check against that.
    Param(ParamIds::MoneySoft()).SetValue(100000);
    Researches().Start(Record("Empathy"), Record("Empathy")->GetDuration(0));
    frames.RunFor(1, 0.1);
    Leave("Empathy", 0);
    int32_t level = 0;
    EXPECT_TRUE(Researches().TryGetLevel(Id("Empathy"), level));
    EXPECT_EQ(level, 1) << "the talent ran out and was applied";
    Param(ParamIds::MoneySoft()).SetValue(0);
    frames.Frame();
    EXPECT_EQ(Errors(), "");
}

}  // namespace

namespace {

class StaffPriceBonusTest : public test::ResearchFixture {};

// Activates the bonus directly, without researching a talent, and reads the price on the Builder's
// hire button.
TEST_F(StaffPriceBonusTest, TheTalentsStaffPriceBonusLowersTheHirePriceFromTheCardsOwnPrice) {
    Start();
    const Bonus* cheaper = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("CheaperStaff", cheaper));
    ASSERT_TRUE(Tap("Staff"));
    frames.Frame();
    // The qualified name is needed because ResearchFixture declares its own Card, for research
    // groups, which hides the staff one.
    UnitStaffUI& builder = *test::StaffFixture::Card("Builder");
    screen.ui.Update(0);  // the screen's first UI frame starts its trade buttons
    // The money is fetched anew on each call, since SetMoney below replaces the object and a kept
    // pointer would go stale.
    auto price = [&builder] { return builder.HireButton()->Get()->Money()->Amount(); };
    EXPECT_DOUBLE_EQ(price(), 45) << "no bonus yet";

    Location().Resolve<BonusesController>().Activate(*cheaper);
    frames.Frame();
    EXPECT_DOUBLE_EQ(price(), 36) << "20 % off the card's 45";
    // Another change of the card's price becomes the base, and the bonus applies to it once.
    builder.HireButton()->Get()->SetMoney(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), 200));
    // 200 less 20 % is 160; applying the bonus twice would give 128. No frame runs in between, so
    // the bonus must take effect within SetMoney itself.
    EXPECT_DOUBLE_EQ(price(), 160);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
