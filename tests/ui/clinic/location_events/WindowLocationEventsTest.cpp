// The message of a struck laundry flood as the player sees it, drawn in a window under Xvfb (the CTest
// cases "ui.reference_image_under_xvfb.*") and compared with the committed picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/clinic/location_events/LocationEventsFixture.h"

namespace bw {
namespace {

class WindowLocationEvents : public test::LocationEventsFixture {
protected:
    WindowLocationEvents()
        : LocationEventsFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowLocationEvents, TheFloodsMessageMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Start(test::PenaltyOffers(0, 0));
    Strike("LaundryFlood", true);
    Idle(31);
    LocationEventMessageModal* message = Message();
    ASSERT_NE(message, nullptr) << Errors();
    frames.RunFor(0.5);
    const bool wrote = !Matches("location_event_message");
    // Closed while the test's analytics and the fine's trader are still here.
    message->Object().GetComponent<IModal>()->Hide();
    Idle(1);
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
