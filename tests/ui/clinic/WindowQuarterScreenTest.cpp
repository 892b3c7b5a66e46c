// The guards' quarter's screen over the first clinic, whose kitchen stands in for a quarter (no shipped
// clinic has one yet), with guards and patients admitted: their counts, the balance of their health and the
// patients' badge; drawn in a window under Xvfb and compared with the committed picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/QuarterModal.h"
#include "ui/clinic/patients/PatientsFixture.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalInfo.h"

namespace bw {
namespace {

class QuarterScreen : public test::PatientsFixture {
protected:
    explicit QuarterScreen(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : PatientsFixture(std::move(window)) {}

    // Two guards and three patients in the clinic, then the quarter's screen for the kitchen.
    QuarterModal* Open() {
        engine::Random::Seed(5);
        Profiles({"Insomnia"});
        for (const char* kind : {"Guard", "Guard", "Guest", "Guest", "Guest"}) {
            if (!Admit(kind)) return nullptr;
        }
        ModuleView& kitchen = Module("Kitchen");
        kitchen.Module()->Level().SetValue(1);
        frames.Frame();
        quarter = ModalInfo(assets.LoadTemplate("Game/UI/Modals/QuarterUpgrade"));
        if (!Modals().Show(quarter, {ModalArgument::Of<ModuleView>(kitchen)})) return nullptr;
        frames.RunFor(0.5);
        return Top<QuarterModal>();
    }
    static std::string Shown(const engine::Handle<engine::UiText>& label) {
        return label.Get() && label.Get()->Get() ? label.Get()->Get()->PlainText() : "?";
    }

    ModalInfo quarter;
};

class WindowQuarterScreen : public QuarterScreen {
protected:
    WindowQuarterScreen() : QuarterScreen(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {
        if (window) drawn->Camera().SetViewport(window->OutputSize());
    }
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        drawn->Camera().SetViewport(window->OutputSize());
        drawn->Draw(*window);
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

// The shipped screen counts the guards and the patients present beside the room's upgrade screen, and
// sets its health bar from their hit points.
TEST_F(QuarterScreen, TheShippedQuarterCountsTheGuardsAndThePatients) {
    QuarterModal* screen = Open();
    ASSERT_NE(screen, nullptr) << Errors();
    EXPECT_NE(screen->Object().GetComponent<ModuleUpgradeModal>(), nullptr);
    // The clinic's own staff count beside the admitted ones.
    const size_t guards = Units().Get(Group("Guards")).size();
    const size_t guests = Units().Get(Group("Guests")).size();
    EXPECT_GE(guards, 2u);
    EXPECT_GE(guests, 3u);
    EXPECT_EQ(Shown(screen->guardsLabel), "Guards: " + std::to_string(guards));
    EXPECT_EQ(Shown(screen->guestsLabel), "Patients: " + std::to_string(guests));
    EXPECT_GE(screen->ShownBalance(), 0.0);
    EXPECT_LE(screen->ShownBalance(), 1.0);
    EXPECT_EQ(screen->BadgePositions().size(), 1u) << "one guest group";
    EXPECT_EQ(Errors(), "");
}

TEST_F(WindowQuarterScreen, TheQuarterMatchesItsCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    ASSERT_NE(Open(), nullptr) << Errors();
    const bool wrote = !Matches("room_quarter");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
