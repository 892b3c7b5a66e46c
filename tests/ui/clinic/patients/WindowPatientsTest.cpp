// The patients' bubbles and screens as the player sees them, drawn in a window under Xvfb (the CTest cases
// "ui.reference_image_under_xvfb.*") and compared with the committed pictures: the first clinic's patients
// with their mood, a critical need and a trait's bubble over them, the needs screen, and a lost riot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "logic/profiles/ProfileController.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitResolvers.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/patients/BattleOutcomeModal.h"
#include "ui/clinic/patients/PatientsFixture.h"
#include "ui/clinic/patients/UnitsNecessitiesModal.h"

namespace bw {
namespace {

class WindowPatients : public test::PatientsFixture {
protected:
    WindowPatients() : PatientsFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {
        // The overlays follow the bodies through the window's camera.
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

TEST_F(WindowPatients, ThePatientsBubblesAndScreensMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    // One profile, whose first trait is always the same, and the shared random numbers seeded: the
    // patients look the same at every run.
    engine::Random::Seed(5);
    Profiles({"Insomnia"});
    Needs();
    std::vector<UnitView*> patients;
    for (int i = 0; i < 3; ++i) patients.push_back(Admit("Guest"));
    for (UnitView* patient : patients) ASSERT_NE(patient, nullptr) << Errors();
    frames.RunFor(6);
    // One acts out a trait, one is hungry, one is only in a fair mood.
    ProfileController* profile = nullptr;
    ASSERT_TRUE(Location().Resolve<ProfilesController>().TryGet(*patients[0]->Unit(), profile));
    TraitAnimationResolver byTrait;
    byTrait.trait.id = profile->CurrentTraits().front()->Info()->Id();
    patients[0]->Object().GetComponentInChildren<UnitAnimatorController>()->OnActionAnimationChanged.Raise(
        nullptr, &byTrait);
    Need(*patients[1]->Unit(), "Hunger").SetValue(12);
    for (const char* need : {"Hunger", "Hygiene", "Sickness"}) Need(*patients[2]->Unit(), need).SetValue(45);
    for (UnitView* patient : patients) {
        UnitNecessity* need = nullptr;
        if (Needs().TryGet(*patient->Unit(), need)) need->Update();
    }
    for (const auto& [group, need] : Needs().GroupNecessitiesList()) need->Update();
    frames.RunFor(1.0);
    bool wrote = !Matches("patients_bubbles");

    ASSERT_TRUE(Tap("Needs"));
    frames.RunFor(1.0);
    ASSERT_NE(Top<UnitsNecessitiesModal>(), nullptr) << Errors();
    wrote |= !Matches("patients_needs_screen");
    Top<UnitsNecessitiesModal>()->Object().GetComponent<CanvasModal>()->Hide();
    frames.RunFor(1.0);

    // No guard: the patients' riot is lost as it starts.
    for (UnitController* guard : Units().Get(Group("Guards"))) Units().Remove(*guard);
    shown->Location().SetActive(true);
    for (UnitView* patient : patients)
        for (const char* need : {"Hunger", "Hygiene", "Sickness"}) Need(*patient->Unit(), need).SetValue(10);
    for (int i = 0; i < 240 && !Top<BattleOutcomeModal>(); ++i) frames.Frame();
    ASSERT_NE(Top<BattleOutcomeModal>(), nullptr) << Errors();
    frames.RunFor(1.0);
    wrote |= !Matches("patients_riot_lost");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
