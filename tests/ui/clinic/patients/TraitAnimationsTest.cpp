/*
 * Plays the shipped trait-change templates on the overlays' canvas and checks how they run and
 * where they come to rest. A test takes a live patient's profile from Patient, or goes without
 * one, has Make instantiate and inject a template, then steps frames until the animation reports
 * itself hidden. The profile reaches the animation through the child container that Make builds,
 * so what a patient holds has to be set before Make is called. The logged errors are read last, to
 * find none or the expected one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/profiles/TraitIds.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/profiles/ProfileController.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/clinic/patients/PatientsFixture.h"
#include "ui/clinic/patients/TraitsChangeBinary.h"
#include "ui/clinic/patients/TraitsChangeSlotMachine.h"
#include "ui/layout/ElementNode.h"

using namespace bw;

namespace {

// The shipped change animations over the overlays' canvas of the first clinic, for a live patient's profile
// (or none).
class TraitAnimationsTest : public test::PatientsFixture {
protected:
    static const TraitId* Trait(const char* name) {
        const TraitId* id = nullptr;
        EXPECT_TRUE(TraitIds::TryGet(name, id)) << name;
        return id;
    }
    // Profiles runs before Admit so that the controller exists, with Anxiety allowed, by the time
    // the unit is added. The profile is then looked up by the unit behind the admitted body.
    ProfileController& Patient() {
        Profiles({"Anxiety"});
        UnitView* patient = Admit("Guest");
        ProfileController* profile = nullptr;
        EXPECT_TRUE(patient && Location().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
        return *profile;
    }
    // A copy of the template on the overlays' canvas, in a scope with `profile` when there is one.
    engine::SceneObject& Make(const char* path, ProfileController* profile) {
        // With a null profile nothing is registered, which gives the animation the case of having
        // no patient.
        scopes.push_back(Location().CreateChild("Animation", [profile](engine::ContainerBuilder& builder) {
            if (profile) builder.RegisterInstance(*profile);
        }));
        engine::SceneObject* copy = assets.LoadTemplate(path)->Instantiate(world, &Overlays().Object());
        scopes.back()->InjectObject(*copy);
        return *copy;
    }
    static bool Visible(engine::SceneObject& animation) {
        return animation.GetComponent<UnitOverlayElement>()->IsVisible().Value();
    }
    static engine::UiNode& Node(const engine::Component& part) { return *ElementNode(part); }

    // Holds one container per Make call, so a container stays after the reel it injected is
    // destroyed in the loop.
    std::vector<std::unique_ptr<engine::Container>> scopes;
};

TEST_F(TraitAnimationsTest, TheReelRunsThreePassesAndSettlesOnThePatientsTraitOrOnTheLastWithoutOne) {
    ProfileController& profile = Patient();
    // Picks every trait but Nervous, which the reel does not list. The cases share one profile, so
    // this clears what the case before added.
    const auto reelTraits = [](const ITraitController& trait) {
        return trait.Info()->Id()->Name() != "Nervous";
    };
    struct Case {
        const char* name;
        std::vector<const TraitId*> held;
        // With three traits there are five icons: Pacing is at index 2, Restless at 3, and Smoker,
        // repeated after the last, at 4.
        size_t focused;  // of the n + 2 icons
    };
    // The reel lists Smoker, Pacing, Restless: n = 3.
    const Case cases[] = {
        {"the first trait: the repeated first icon", {Trait("Smoker")}, 4},
        {"the second", {Trait("Pacing")}, 2},
        {"none of them: the last trait", {}, 3},
    };
    for (const Case& c : cases) {
        profile.RemoveTraits(reelTraits);
        profile.AddTraits(c.held);
        engine::SceneObject& reel = Make("Game/UI/Clinic/Patients/TraitsReel", &profile);
        auto& machine = *reel.GetComponent<TraitsChangeSlotMachine>();
        frames.Frame();
        frames.Frame();
        ASSERT_NE(machine.Reel(), nullptr) << c.name;
        ASSERT_EQ(machine.Icons().size(), 5u) << c.name;
        int restarts = 0;
        float last = Node(*machine.iconsPlace.Get()).Rect().pivot.x;
        while (machine.Reel()) {
            frames.RunFor(1.0 / 60);
            const float pivot = Node(*machine.iconsPlace.Get()).Rect().pivot.x;
            // A pass moves the pivot forward, so a drop of more than 0.2 between two frames counts
            // as a jump back: 0.9 to 0.1 counts, 0.5 to 0.4 does not.
            restarts += pivot < last - 0.2f ? 1 : 0;
            last = pivot;
        }
        EXPECT_EQ(restarts, 3) << c.name << ": three linear passes, then back for the settle";
        EXPECT_FALSE(Visible(reel)) << c.name << ": ended";
        const std::vector<engine::UiImage*> icons = machine.Icons();
        // One icon may stay large: with focused at 2, icon 2 must be over half scale and the other
        // four must not.
        for (size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(Node(*icons[i]).Rect().localScale.x > 0.5f, i == c.focused) << c.name << " icon " << i;
        world.Destroy(reel);
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(TraitAnimationsTest, AnEmptyReelLogsItsTemplateAndEnds) {
    engine::SceneObject& reel = Make("Game/UI/Clinic/Patients/TraitsReel", &Patient());
    // Cleared after Make but before the first frame, so the reel has no traits when it first runs.
    reel.GetComponent<TraitsChangeSlotMachine>()->traits.clear();
    frames.Frame();
    EXPECT_FALSE(Visible(reel));
    EXPECT_NE(Errors().find("TraitsReel"), std::string::npos) << Errors();
}

TEST_F(TraitAnimationsTest, ASwapForAPatientWithNeitherTraitTurnsAToB) {
    engine::SceneObject& swap = Make("Game/UI/Clinic/Patients/TraitsSwap", nullptr);
    auto& binary = *swap.GetComponent<TraitsChangeBinary>();
    frames.Frame();
    engine::Graphic& front = *Node(*binary.iconBFront.Get()).GetComponent<engine::Graphic>();
    EXPECT_NEAR(front.color.a, 0, 0.01) << "B's front starts clear";
    // Read before the turn has run its course, because A's final rotation is compared with the
    // negative of this starting value: 90 here would mean -90 for A.
    const float hiddenTurn = binary.iconBBack.Get()->localRotation;
    frames.RunFor(binary.duration + 0.1);
    EXPECT_FLOAT_EQ(front.color.a, 1);
    EXPECT_FLOAT_EQ(Node(*binary.iconA.Get()).Rect().localRotation, -hiddenTurn)
        << "A goes where B was, mirrored";
    EXPECT_FLOAT_EQ(Node(*binary.iconBFront.Get()).Rect().localScale.x, 1);
    EXPECT_FALSE(Visible(swap)) << "ended";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
