// The tutorial's screens as the player sees them over the first clinic, drawn in a window under Xvfb (the
// CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures: the speech with
// its speaking character, the tap area with a finger pinned on it, and a cutscene's skip hint.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/UiElement.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace bw {
namespace {

class WindowTutorialWidgets : public test::RoomScreensFixture {
protected:
    WindowTutorialWidgets()
        : RoomScreensFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the screens and compares them; false when the reference was written instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowTutorialWidgets, TheTutorialScreensMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    auto* speech = Modals().Show<TutorialSpeechModal>();
    ASSERT_NE(speech, nullptr) << Errors();
    speech->SetTitle("tutor_title");
    speech->SetMessage("tutor_build_0");
    frames.RunFor(0.5);
    ASSERT_NE(speech->CharacterAnimator(), nullptr);
    speech->Next();
    frames.Frame();
    bool wrote = !Matches("tutorial_speech");
    speech->Dispose();
    frames.RunFor(0.5);

    auto* area = Modals().Show<AreaModal>();
    ASSERT_NE(area, nullptr) << Errors();
    area->SetArea(glm::vec2(0.5f, 0.2f), glm::vec2(0.5f, 0.4f));
    auto finger = assets.LoadTemplate("Game/Tutorial/CanvasFinger");
    ASSERT_NE(finger, nullptr);
    Finger* pointer = Finger::Create(*finger, area->area->Object());
    ASSERT_NE(pointer, nullptr);
    pointer->Rotate({0, 180, -30}).PinTop(true);
    frames.Frame();
    ASSERT_NE(pointer->PinnedCanvas(), nullptr);
    wrote |= !Matches("tutorial_area_finger");
    area->Dispose();
    frames.RunFor(0.5);

    auto* cutscene = Modals().Show<CutsceneModal>();
    ASSERT_NE(cutscene, nullptr) << Errors();
    int skips = 0;
    cutscene->WithSkip([&skips] { ++skips; });
    frames.Frame();
    ASSERT_TRUE(Tap("Tap"));
    EXPECT_FLOAT_EQ(cutscene->HintAlpha(), 1.0f);
    wrote |= !Matches("tutorial_cutscene_hint");
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
