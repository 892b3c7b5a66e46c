/*
 * Sends messages through the fixture's messenger and steps the frame loop to check how a toast
 * list creates, fades, stacks and removes its toasts. Each test builds a fresh Toasts world and
 * adds the list before it sends, since the list is what receives the messages. The times passed to
 * RunFor add up along a test, so changing one step shifts every later check in that test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiText.h"
#include "ui/messages/GameMessageUI.h"
#include "ui/messages/ToastsFixture.h"

using namespace bw;

namespace {

struct Toasts : test::ToastsWorld {
    std::vector<GameMessageUI*> Shown() {
        std::vector<GameMessageUI*> found;
        for (GameMessageUI* toast : canvas.GetComponentsInChildren<GameMessageUI>(false)) {
            // A toast whose destruction has begun can still be found under the canvas; counting it
            // would make a finished toast look alive.
            if (!toast->Object().IsDestroying()) found.push_back(toast);
        }
        return found;
    }
    // Needs a toast with a canvas group, so the test that builds its list without one reads the
    // laid out rectangle instead.
    static float Alpha(GameMessageUI& toast) { return toast.group->Get()->alpha; }
    static float Height(GameMessageUI& toast) { return toast.layoutElement->Get()->preferredHeight; }
    // The clips the sound pool started, one source each while they overlap.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (engine::AudioSource* source : audioController.SoundSources()) names.push_back(source->Name());
        return names;
    }
};

TEST(GameMessengerUI, AToastGrowsAndFadesInStaysItsShowTimeInGameTimeAndGoes) {
    Toasts fixture;
    fixture.List();
    test::TestMessage message;
    fixture.messenger.Send(message);
    ASSERT_EQ(fixture.Shown().size(), 1u);
    GameMessageUI& toast = *fixture.Shown().front();
    // No frame has run since Send, so the toast is made inside that call and starts invisible and
    // flat.
    EXPECT_EQ(Toasts::Alpha(toast), 0);
    EXPECT_EQ(Toasts::Height(toast), 0);
    EXPECT_EQ(toast.titleLabel->Get()->GetText(), "Income");
    EXPECT_EQ(toast.messageLabel->Get()->color, message.messageColor);
    EXPECT_EQ(toast.background->Get()->color, message.BackgroundColor());
    EXPECT_EQ(toast.icon->sprite, "money_soft");
    EXPECT_FALSE(toast.sourceObject->ActiveSelf()) << "no source icon, no badge";
    EXPECT_EQ(fixture.Played(), std::vector<std::string>{"pop"}) << "its sound plays";

    fixture.RunFor(0.15);
    EXPECT_FLOAT_EQ(Toasts::Height(toast), 60) << "grown to the template's height";
    EXPECT_LT(Toasts::Alpha(toast), 0.2f);
    fixture.RunFor(0.4);
    EXPECT_FLOAT_EQ(Toasts::Alpha(toast), 1) << "fully in after about half a second";

    // Paused, the toast waits.
    fixture.loop.GetTime().SetTimeScale(0);
    // Five seconds is longer than the whole show time, so a timer on unscaled time would have
    // removed the toast here.
    fixture.RunFor(5);
    EXPECT_FLOAT_EQ(Toasts::Alpha(toast), 1);
    fixture.loop.GetTime().SetTimeScale(1);
    // Game time so far is 0.15 + 0.4 + 1.9 = 2.45 s, just short of the 0.5 s fade plus 2 s shown.
    // The next steps reach 2.75 s, inside the fade out, and 3.05 s, past its end.
    fixture.RunFor(1.9);
    EXPECT_FLOAT_EQ(Toasts::Alpha(toast), 1) << "visible for its 2 s";
    fixture.RunFor(0.3);
    EXPECT_LT(Toasts::Alpha(toast), 1);
    EXPECT_FLOAT_EQ(Toasts::Height(toast), 60);
    fixture.RunFor(0.3);
    EXPECT_TRUE(fixture.Shown().empty()) << "gone about half a second later";
}

TEST(GameMessengerUI, SeveralToastsStackAndASourceIconShowsTheBadge) {
    Toasts fixture;
    fixture.List();
    test::TestMessage first;
    test::TestMessage second("", "icon_patient");
    second.seconds = 4;
    fixture.messenger.Send(first);
    fixture.RunFor(0.2);
    fixture.messenger.Send(second);
    fixture.RunFor(0.7);
    const std::vector<GameMessageUI*> shown = fixture.Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0]->sourceObject->ActiveSelf());
    EXPECT_TRUE(shown[1]->sourceObject->ActiveSelf());
    EXPECT_EQ(shown[1]->sourceIcon->sprite, "icon_patient");
    EXPECT_EQ(shown[1]->sourceBackground->Get()->color, second.SourceBackgroundColor());
    const auto top = [](GameMessageUI* toast) {
        return engine::UiElement::Of(toast->Object())->Node().WorldRect();
    };
    EXPECT_GT(top(shown[0]).y, top(shown[1]).y) << "the list stacks them, the first on top";
    EXPECT_EQ(fixture.Played(), std::vector<std::string>{"pop"}) << "a message without a sound plays nothing";
    // The first toast is now 3.4 s old and over; the second is 3.2 s old and still within its own
    // 4 s.
    fixture.RunFor(2.5);
    EXPECT_EQ(fixture.Shown().size(), 1u) << "each goes after its own time";
}

TEST(GameMessengerUI, WithoutACanvasGroupAToastShowsAtOnceAndGoesAfterItsShowTime) {
    Toasts fixture;
    fixture.List(false);
    test::TestMessage message;
    fixture.messenger.Send(message);
    fixture.Frame();
    ASSERT_EQ(fixture.Shown().size(), 1u);
    GameMessageUI& toast = *fixture.Shown().front();
    EXPECT_FLOAT_EQ(engine::UiElement::Of(toast.Object())->Node().LayoutRect().h, 60);
    // With no fades the whole life is the 2 s show time: still there at about 1.9 s, gone at about
    // 2.1 s.
    fixture.RunFor(1.9);
    EXPECT_EQ(fixture.Shown().size(), 1u);
    fixture.RunFor(0.2);
    EXPECT_TRUE(fixture.Shown().empty());
}

TEST(GameMessengerUI, StopsReceivingWhenDestroyed) {
    Toasts fixture;
    GameMessengerUI& list = fixture.List();
    EXPECT_EQ(fixture.messenger.ReceiverCount(), 1u);
    fixture.world.Destroy(list.Object());
    fixture.Frame();
    EXPECT_EQ(fixture.messenger.ReceiverCount(), 0u);
    test::TestMessage message;
    // Sending with no receiver left has to be harmless.
    fixture.messenger.Send(message);
    EXPECT_TRUE(fixture.Shown().empty());
}

}  // namespace
