// The inspection lesson's needs speech as the player sees it over the first clinic, drawn in a window under
// Xvfb and compared with the committed picture: the ranges of the three needs over the speech, their
// sliders where the lesson's second move leaves them, the stacked screens switched off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/Slider.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/tutorial/Inspection.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/widgets/UiSlider.h"

namespace bw {
namespace {

class WindowNeedsSpeech : public test::RoomScreensFixture {
protected:
    WindowNeedsSpeech()
        : RoomScreensFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowNeedsSpeech, TheNeedsRangesWithTheirSlidersMatchTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    // As in the lesson, the stacked screens make way for the speech.
    for (CanvasModal* stacked : Modals().TypedStack()) stacked->SceneObject().SetActive(false);
    auto* speech = Modals().Show<TutorialSpeechModal>();
    ASSERT_NE(speech, nullptr) << Errors();
    auto ranges = assets.LoadTemplate("Game/Tutorial/NecessitiesRanges");
    ASSERT_NE(ranges, nullptr);
    speech->SetTitle(Inspection::NecessitiesTitleKey);
    speech->SetMessage("tutor_inspection_4");
    speech->SetPreMessage(ranges.get());
    frames.RunFor(0.5);
    speech->Next();
    frames.Frame();
    const auto sliders = speech->Object().GetComponentsInChildren<UiSlider>();
    ASSERT_EQ(sliders.size(), 3u);
    for (UiSlider* slider : sliders) slider->Get()->SetValue(0.325f);
    frames.Frame();
    const bool wrote = !Matches("tutorial_needs_sliders");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote the reference image";
}

}  // namespace
}  // namespace bw
