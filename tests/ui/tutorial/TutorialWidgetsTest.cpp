// The tutorial's widgets on the shipped screens over the first clinic, on a headless screen: the speech's
// moods and typing, the tap area's opening, the cutscene's skip and the game-speed scope.

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/GameSpeed.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace bw {
namespace {

class TutorialWidgets : public test::RoomScreensFixture {
protected:
    std::string Shown(TutorialSpeechModal& speech) { return speech.messageLabel->text; }
};

TEST(TutorialSpeechMoods, TheFirstMarkInTheTableOrderDecides) {
    const struct {
        const char* text;
        const char* trigger;
    } cases[] = {
        {"Angry \xF0\x9F\x98\xA0 then glad \xF0\x9F\x98\x80", "Smile"},
        {"\xF0\x9F\x98\xAE and \xF0\x9F\xA4\x94", "Think"},
        {"only \xF0\x9F\x98\xAE", "Wonder"},
        {"no mark", nullptr},
    };
    for (const auto& c : cases) {
        const auto* mood = TutorialSpeechModal::MoodOf(c.text);
        if (!c.trigger) {
            EXPECT_EQ(mood, nullptr) << c.text;
        } else {
            ASSERT_NE(mood, nullptr) << c.text;
            EXPECT_STREQ(mood->trigger, c.trigger) << c.text;
        }
    }
}

// A message of n UTF-16 units at n / 2 a second types in 2 s of real time after the first message's second
// of delay, with the game standing still; a tap while typing shows the whole message, the next one goes on.
TEST_F(TutorialWidgets, AMessageTypesInRealTimeAndATapShowsItWhole) {
    const std::string first = Localizator::Get("tutor_upgrade_1");
    const std::string second = Localizator::Get("tutor_build_1");
    ASSERT_EQ(engine::Text::Utf16Length(first), 44u);
    auto* speech = Modals().Show<TutorialSpeechModal>();
    ASSERT_NE(speech, nullptr) << Errors();
    speech->charactersPerSecond = 22;
    frames.loop.GetTime().SetTimeScale(0);
    int nexts = 0;
    auto next = speech->OnNext().Subscribe(Listener<>([&nexts] { ++nexts; }));
    speech->SetMessage("tutor_upgrade_1");
    frames.RunFor(0.9);
    EXPECT_EQ(Shown(*speech), "");
    frames.RunFor(1.1);
    const std::string half = Shown(*speech);
    EXPECT_GT(half.size(), 15u);
    EXPECT_LT(half.size(), 30u);
    frames.RunFor(1.05);
    EXPECT_EQ(Shown(*speech), first);
    EXPECT_TRUE(speech->CurrentSpeech()->IsFinished());
    // A later message types at once, and a tap while it types does not go on.
    speech->SetMessage("tutor_build_1");
    frames.Frame();
    EXPECT_FALSE(speech->CurrentSpeech()->IsFinished());
    speech->Next();
    EXPECT_EQ(Shown(*speech), second);
    EXPECT_EQ(nexts, 0);
    speech->Next();
    EXPECT_EQ(nexts, 1);
    frames.loop.GetTime().SetTimeScale(1);
}

TEST_F(TutorialWidgets, TheTapAreaOpensTheRectangleItIsGiven) {
    auto* area = Modals().Show<AreaModal>();
    ASSERT_NE(area, nullptr) << Errors();
    const struct {
        std::optional<glm::vec2> size, position, anchor;
        glm::vec2 min, max;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {0, 0}, {1, 1}},
        {glm::vec2(0.2f, 0.1f), glm::vec2(0.5f, 0.3f), std::nullopt, {0.4f, 0.25f}, {0.6f, 0.35f}},
        {glm::vec2(0.2f, 0.1f), glm::vec2(0.5f, 0.3f), glm::vec2(0, 1), {0.5f, 0.2f}, {0.7f, 0.3f}},
        {glm::vec2(0, 0), std::nullopt, std::nullopt, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        area->SetArea(c.size, c.position, c.anchor);
        const engine::RectTransform& rect = area->area->Node().Rect();
        EXPECT_NEAR(rect.anchorMin.x, c.min.x, 1e-6);
        EXPECT_NEAR(rect.anchorMin.y, c.min.y, 1e-6);
        EXPECT_NEAR(rect.anchorMax.x, c.max.x, 1e-6);
        EXPECT_NEAR(rect.anchorMax.y, c.max.y, 1e-6);
    }
    // The opening takes the tap; outside it nothing does, whatever is below.
    area->SetArea(glm::vec2(0.2f, 0.1f), glm::vec2(0.5f, 0.3f));
    frames.Frame();
    screen.ui.Update(0);
    screen.driver.Tap({Size.x * 0.5f, Size.y * 0.7f});
    EXPECT_EQ(area->TapCount(), 1);
    screen.driver.Tap({Size.x * 0.1f, Size.y * 0.1f});
    EXPECT_EQ(area->TapCount(), 1);
    area->SetArea(glm::vec2(0, 0));
    frames.Frame();
    screen.driver.Tap({Size.x * 0.5f, Size.y * 0.5f});
    EXPECT_EQ(area->TapCount(), 1);
    EXPECT_EQ(Errors(), "");
}

// A single tap shows the hint; a double tap skips, once, however often the player double-taps.
TEST_F(TutorialWidgets, TwoDoubleTapsOnACutsceneSkipOnce) {
    auto* cutscene = Modals().Show<CutsceneModal>();
    ASSERT_NE(cutscene, nullptr) << Errors();
    int skips = 0;
    frames.Frame();
    const glm::vec2 middle{Size.x * 0.5f, Size.y * 0.5f};
    screen.ui.Update(0);
    screen.script.Tap(middle).Tap(middle, 2);
    screen.driver.Pump();
    EXPECT_EQ(skips, 0) << "no skip offered yet";
    cutscene->WithSkip([&skips] { ++skips; });
    EXPECT_FLOAT_EQ(cutscene->HintAlpha(), 0.0f);
    screen.driver.Tap(middle);
    EXPECT_FLOAT_EQ(cutscene->HintAlpha(), 1.0f);
    EXPECT_EQ(skips, 0);
    screen.script.Tap(middle).Tap(middle, 2).Tap(middle).Tap(middle, 2);
    screen.driver.Pump();
    EXPECT_EQ(skips, 1);
    frames.RunFor(0.5);
    EXPECT_FLOAT_EQ(cutscene->BackgroundAlpha(), 1.0f);
}

TEST(GameSpeedScope, SetsTheScaleAndGivesOneBackOnlyWhenAsked) {
    engine::Time time;
    {
        GameSpeed slow(time, 0, true);
        EXPECT_DOUBLE_EQ(time.TimeScale(), 0.0);
    }
    EXPECT_DOUBLE_EQ(time.TimeScale(), 1.0);
    GameSpeed fast(time, 25, false);
    fast.Dispose();
    EXPECT_DOUBLE_EQ(time.TimeScale(), 25.0);
}

}  // namespace
}  // namespace bw
