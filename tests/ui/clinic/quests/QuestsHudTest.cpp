#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/io/Preferences.h"
#include "ui/clinic/quests/QuestsHudFixture.h"

namespace bw {
namespace {

using test::Discharges;

class QuestsHudTest : public test::QuestsHudFixture {};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(QuestCardRules, FittedWidthIconAndPile) {
    const RectGeometry insets({0, 0}, {1, 1}, {20, 4}, {-10, -4});
    EXPECT_FLOAT_EQ(QuestUI::FittedWidth(-400, 250, insets), 281) << "the title, its insets and a pixel";
    EXPECT_FLOAT_EQ(QuestUI::FittedWidth(-400, 500, insets), 400) << "at most the authored maximum";
    EXPECT_FLOAT_EQ(QuestUI::FittedWidth(250, 500, insets), 250) << "a width that is not fitted";

    EXPECT_EQ(QuestUI::IconText("150 <sprite name=money_soft>"), "<sprite name=money_soft>");
    EXPECT_EQ(QuestUI::IconText("<sprite name=icon_crystal> 5"), "<sprite name=icon_crystal>");
    EXPECT_EQ(QuestUI::IconText("1 500"), "");
    EXPECT_EQ(QuestUI::IconText("<style=MoneySoft> 150.00 <sprite name=money_soft>"),
              "<style=MoneySoft><sprite name=money_soft>")
        << "a number goes with its fraction";

    struct Step {
        int index;
        float duration;
        int indent;
    };
    for (const Step& c : {Step{0, 1.0f / 3, 0}, Step{1, 2.0f / 3, 1}, Step{2, 1, 2}, Step{3, 1, -3}}) {
        const QuestsUI::PilePlace place = QuestsUI::PileStep(c.index, 3, 1);
        EXPECT_FLOAT_EQ(place.duration, c.duration) << c.index;
        EXPECT_EQ(place.indent, c.indent) << c.index;
    }
}

// Three quests complete at the start and one running: the entrances play one after another in list order,
// the complete ones pile up newest first one indent apart, and the quest in progress enters last. When it
// completes too, the oldest of the four complete cards moves one indent further and fades out.
TEST_F(QuestsHudTest, EntrancesPlayInTurnAndTheFourthCompletedCardFadesOut) {
    StartWith({Discharges(0), Discharges(0), Discharges(0), Discharges(10)});
    std::vector<QuestUI*> cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    QuestsUI& stack = *Stack();
    frames.RunFor(0.4);
    EXPECT_NE(cards[0]->GetAnchor(), stack.introAnchor) << "the first card enters";
    for (int i = 1; i < 4; ++i) ExpectNear(cards[i]->GetAnchor(), stack.introAnchor, "the others wait");
    frames.RunFor(1.0);
    ExpectNear(cards[0]->GetAnchor(), stack.completeAnchor, "the first is on the pile");
    EXPECT_NE(cards[1]->GetAnchor(), stack.introAnchor) << "the second enters after it";
    ExpectNear(cards[2]->GetAnchor(), stack.introAnchor, "the third still waits");
    frames.RunFor(4.5);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(cards[i]->IsDesignedComplete());
        ExpectNear(cards[i]->GetAnchor(), stack.completeAnchor, "on the pile");
        EXPECT_FLOAT_EQ(cards[i]->GetAlpha(), 1);
    }
    ExpectNear(Position(*cards[2]), {0, 0}, "the newest on top");
    ExpectNear(Position(*cards[1]), cards[1]->stackIndent, "one indent");
    ExpectNear(Position(*cards[0]), cards[0]->stackIndent * 2.0f, "two indents");
    ExpectNear(cards[3]->GetAnchor(), stack.inProgressAnchor, "the quest in progress entered last");
    EXPECT_FALSE(cards[3]->IsDesignedComplete());
    EXPECT_TRUE(cards[3]->Interactable());

    Discharged().SetValue(10);
    frames.RunFor(4);
    EXPECT_TRUE(cards[3]->IsDesignedComplete());
    ExpectNear(cards[3]->GetAnchor(), stack.completeAnchor, "the fourth joins the pile");
    ExpectNear(Position(*cards[3]), {0, 0}, "on top");
    ExpectNear(Position(*cards[0]), cards[0]->stackIndent * 3.0f, "the oldest one indent further");
    EXPECT_FLOAT_EQ(cards[0]->GetAlpha(), 0) << "and faded out";
    EXPECT_FLOAT_EQ(cards[1]->GetAlpha(), 1);
    EXPECT_FALSE(SliderShown(*cards[3])) << "a complete card hides its bar";
    EXPECT_EQ(Errors(), "");
}

// A quest that completes while its entrance plays keeps its look in progress until the entrance ends and
// then turns complete with the whole animation, on to the pile; the next quest enters after that.
TEST_F(QuestsHudTest, AQuestCompletedDuringItsEntranceTurnsCompleteRightAfterIt) {
    StartWith({Discharges(5), Discharges(100)});
    QuestsUI& stack = *Stack();
    frames.RunFor(0.3);
    Discharged().SetValue(5);
    frames.Frame();
    std::vector<QuestUI*> cards = Cards();
    ASSERT_EQ(cards.size(), 2u) << "the next quest is activated";
    frames.RunFor(1.5);
    EXPECT_FALSE(cards[0]->IsDesignedComplete()) << "not while its entrance plays";
    ExpectNear(cards[1]->GetAnchor(), stack.introAnchor, "the next waits");
    frames.RunFor(0.6);
    EXPECT_TRUE(cards[0]->IsDesignedComplete()) << "right after its entrance";
    EXPECT_TRUE(SliderShown(*cards[0])) << "its bar still fills up";
    ExpectNear(cards[0]->GetAnchor(), stack.inProgressAnchor, "before its move to the pile");
    frames.RunFor(2.5);
    EXPECT_FALSE(SliderShown(*cards[0]));
    ExpectNear(cards[0]->GetAnchor(), stack.completeAnchor, "on the pile");
    EXPECT_FLOAT_EQ(cards[0]->completeBaseFill.Get()->Get()->alpha, 1);
    EXPECT_NE(cards[1]->GetAnchor(), stack.introAnchor) << "the next quest enters";
}

// A quest that completes while it waits for its entrance enters complete, once: it is piled once.
TEST_F(QuestsHudTest, AQuestCompletedWhileItWaitsEntersCompleteAndIsPiledOnce) {
    StartWith({Discharges(0), Discharges(5), Discharges(100)});
    frames.RunFor(0.3);
    Discharged().SetValue(5);
    frames.RunFor(6);
    std::vector<QuestUI*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    QuestsUI& stack = *Stack();
    EXPECT_TRUE(cards[1]->IsDesignedComplete());
    ExpectNear(cards[1]->GetAnchor(), stack.completeAnchor, "on the pile");
    ExpectNear(Position(*cards[1]), {0, 0}, "the newest on top");
    ExpectNear(Position(*cards[0]), cards[0]->stackIndent, "one indent below it, not two");
    ExpectNear(cards[2]->GetAnchor(), stack.inProgressAnchor, "the next entered");
}

// A tap on any complete card archives the oldest complete quest, whose archive screen opens with it and
// which has paid; its card leaves the stack.
TEST_F(QuestsHudTest, ATapOnACompletedCardClaimsTheOldestQuest) {
    StartWith({Discharges(0), Discharges(0, "Soft", "25"), Discharges(10)});
    frames.RunFor(5);
    std::vector<QuestUI*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    const QuestInfo* oldest = &Chain().ActiveQuests().front()->Info();
    std::vector<const QuestInfo*> opened;
    Modals().ListenShow<QuestArchiveModal>(
        [&opened](IModal&, QuestArchiveModal& archive) { opened.push_back(archive.Quest()->info.get()); });
    const double money = Param(ParamIds::MoneySoft()).Value();
    TapCard(*cards[1]);
    EXPECT_EQ(opened, std::vector<const QuestInfo*>{oldest});
    EXPECT_DOUBLE_EQ(Param(ParamIds::MoneySoft()).Value(), money + 10) << "the oldest quest's reward";
    EXPECT_EQ(shown->Location().Slot().ArchivedQuestCount.Value(), 1);
    QuestController* left = nullptr;
    EXPECT_FALSE(cards[0]->TryGetQuest(left)) << "the archived card forgets its quest";
    frames.RunFor(1.5);
    EXPECT_EQ(Cards().size(), 2u) << "its card has left";
    EXPECT_EQ(Errors(), "");
}

// A tap on a quest in progress leads by its kind: a talent quest to the research screen, an area quest to
// the areas screen, a units quest nowhere.
TEST_F(QuestsHudTest, ATapOnATalentQuestOpensTheResearchScreen) {
    StartWith({{"TownClinic", "False", "ResearchTalents", "Empathy", "ResearchLevel;CountGreaterOrEqual=1",
                "1", "Soft", "10", ""}});
    frames.RunFor(3);
    ASSERT_EQ(Cards().size(), 1u) << Errors();
    TapCard(*Cards().front());
    EXPECT_NE(Top<ResearchModal>(), nullptr) << Errors();
    EXPECT_FLOAT_EQ(Scale(*Cards().front()).x, 1) << "a goal on no param swells nothing";
    EXPECT_TRUE(properties.untracked.empty()) << "a research quest is not counted";
}

TEST_F(QuestsHudTest, ATapOnAnAreaQuestOpensTheAreasScreen) {
    StartWith({{"TownClinic", "False", "ResearchArea", "DeepTherapy", "Level", "1", "Hard", "10", ""}});
    frames.RunFor(3);
    ASSERT_EQ(Cards().size(), 1u) << Errors();
    TapCard(*Cards().front());
    EXPECT_NE(Top<ResearchAreasModal>(), nullptr) << Errors();
}

TEST_F(QuestsHudTest, ATapOnAUnitsQuestInProgressOpensNothing) {
    StartWith({Discharges(10)});
    frames.RunFor(3);
    ASSERT_EQ(Cards().size(), 1u);
    TapCard(*Cards().front());
    EXPECT_GT(Scale(*Cards().front()).x, 1) << "the press swells a card of a param's goal";
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    EXPECT_TRUE(properties.untracked.empty()) << "a units quest is not counted";
}

// The card's title is the quest's text with its arguments, its icon the reward's currency, its label the
// value and the goal in the goal's format; a language change keeps the look.
TEST_F(QuestsHudTest, TheCardShowsTheQuestItsRewardAndItsProgress) {
    StartWith({Discharges(10)});
    frames.RunFor(3);
    QuestUI& card = *Cards().front();
    Discharged().SetValue(5);
    frames.Frame();
    EXPECT_EQ(card.title.Get()->Get()->Node().GetComponent<engine::Text>()->PlainText(),
              "Discharge 10 patients");
    const std::string icon = card.icon.Get()->Get()->GetText();
    EXPECT_EQ(icon.find_first_of("0123456789."), std::string::npos) << icon;
    EXPECT_NE(icon.find("<sprite name=money_soft>"), std::string::npos) << icon;
    EXPECT_EQ(card.progressLabel.Get()->Get()->PlainText(), "5/10");
    EXPECT_FLOAT_EQ(card.progress.Get()->Get()->Value(), 0.5f);
    Localizator::SetLanguage(Localizator::Language());
    frames.Frame();
    EXPECT_FALSE(card.IsDesignedComplete());
    EXPECT_EQ(card.title.Get()->Get()->Node().GetComponent<engine::Text>()->PlainText(),
              "Discharge 10 patients");
}

// Taps on a module quest in progress count once per quest, in the location's preferences, which a new run
// reads, and in the analytics' user property.
TEST_F(QuestsHudTest, TapsOnAModuleQuestCountOncePerQuestAndStay) {
    StartWith({{"TownClinic", "False", "Module", "Room", "Level;Max", "3", "Soft", "10", ""}});
    frames.RunFor(3);
    ASSERT_EQ(Cards().size(), 1u) << Errors();
    TapCard(*Cards().front());
    TapCard(*Cards().front());
    EXPECT_EQ(properties.untracked, (std::vector<std::pair<std::string, int>>{{"ui_quests_tapped", 1}}));
    EXPECT_EQ(preferences.GetInt("TownClinic ui_quests_tapped", 0), 1);
    const std::string last = preferences.GetString("last_quest_tap_TownClinic", "");
    EXPECT_EQ(last, AnalyticalQuestPanel::Identity(*Chain().ActiveQuests().front()).value_or("?"));
    EXPECT_NE(last.find("LocationId::TownClinic"), std::string::npos) << last;
    // A later run reads what this one saved.
    preferences.Save();
    engine::Preferences again{engine::Preferences::FileIn(folder.Path())};
    EXPECT_EQ(again.GetInt("TownClinic ui_quests_tapped", 0), 1);
}

}  // namespace
}  // namespace bw
