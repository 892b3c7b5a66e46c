/*
 * Follows a patient's profile from the controller that assigns it to the panel that shows it.
 * SetUp makes the controller over the town's units, Panel() builds the widget tree and injects it
 * from a scope holding that controller and one patient, and the test then changes the model and
 * runs a frame before looking at the widgets again. The controller is shared by the test and the
 * panel, so both can be compared by pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfilesInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitView.h"
#include "ui/GameTypes.h"
#include "ui/clinic/profiles/TraitUI.h"
#include "ui/clinic/profiles/UnitProfileUI.h"

namespace bw::test {
namespace {

// Stands in for the intents the profiles controller is given: each wish is dropped, so none has an
// effect here.
struct NoIntents final : IIntentWisher {
    void Wish(const IProfileUnit&, const IntentId*) override {}
};

// The town's live patients, each given the profile Calm by a profiles controller that follows the town's
// units, and a patient's profile panel built as the unit summary's template builds it.
class UnitProfileTest : public UnitBodiesFixture {
protected:
    void SetUp() override {
        GameTypes::Register(engine::TypeRegistry::Shared());
        TraitCouples::Register();
        // The profiles' kinds are registered above, before their table is read.
        profiles = assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
        ASSERT_TRUE(profiles);
        engine::ContainerBuilder traits;
        CoupleFactory<ITraitInfo, ITraitController>::RegisterCoupleFactory(traits);
        traitsScope = traits.Build("Town");
        profilesController = std::make_unique<ProfilesController>(town->Id(), *profiles, keys, *traitsScope,
                                                                  locationClock, intents, *units);
        const ProfileId* calm = nullptr;
        ASSERT_TRUE(ProfileIds::TryGet("Calm", calm));
        // Calm is allowed before Start(), so the controller already has a profile to give when the
        // scene starts.
        profilesController->AllowProfile(calm, true);
        Start();
    }
    void TearDown() override {
        // The panel goes first, while the controller it was injected with still exists. It is null
        // if a test stops before Panel().
        if (panel) world.DestroyImmediate(*panel);
        profilesController.reset();
    }

    UnitProfileUI& Panel(UnitView& patient) {
        panel = &world.CreateObject("Profile");
        // Inactive until its places are filled and the scope has injected it; activation and the
        // frame below then bring up the trait widgets.
        panel->SetActive(false);
        panel->AddComponent<engine::UiElement>();
        engine::SceneObject& place = world.CreateObject("Traits", panel);
        place.AddComponent<engine::UiElement>();
        auto& widget = panel->AddComponent<UnitProfileUI>();
        TraitsPlace entry;
        entry.place = engine::Handle<engine::UiElement>(place.GetComponent<engine::UiElement>());
        // A trait widget as its template builds it, without its parts.
        engine::SceneObject& prototype = world.CreateObject("Trait");
        prototype.AddComponent<engine::UiElement>();
        prototype.AddComponent<TraitUI>();
        entry.traitTemplate = engine::Template::FromObject(prototype, engine::TypeRegistry::Shared());
        // The template is already made, so the prototype can go; otherwise a stray trait widget
        // would stay in the world.
        world.DestroyImmediate(prototype);
        widget.traitsPlaces.push_back(entry);
        // Kept in a member, so the scope lives on after Panel() returns.
        scope = sceneScope->CreateChild("summary", [&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(*profilesController);
            builder.RegisterComponent(patient);
        });
        scope->InjectObject(*panel);
        panel->SetActive(true);
        Frame();
        return widget;
    }
    // Searches the panel's tree anew on each call, so a result shows the widgets of that moment.
    // Panel() has to run first.
    std::vector<TraitUI*> Widgets() { return panel->GetComponentsInChildren<TraitUI>(false); }

    std::shared_ptr<ProfilesInfo> profiles;
    RemoteBalanceKeysInfo keys{std::vector<KeyInfo>{}};
    Event<engine::TimeSpan> locationClock;
    NoIntents intents;
    std::unique_ptr<engine::Container> traitsScope;
    std::unique_ptr<ProfilesController> profilesController;
    std::unique_ptr<engine::Container> scope;
    engine::SceneObject* panel = nullptr;
};

// The panel shows a widget per trait the patient has now, follows a change of the traits, and lets go of
// the profile when the patient leaves.
TEST_F(UnitProfileTest, APatientsPanelShowsItsCurrentTraitsAndLetsGoWhenThePatientLeaves) {
    UnitView& patient = Patient();
    UnitProfileUI& widget = Panel(patient);
    ProfileController* profile = nullptr;
    ASSERT_TRUE(profilesController->TryGet(*patient.Unit(), profile));
    ASSERT_EQ(widget.Profile(), profile);
    // The front() calls below need at least one trait.
    ASSERT_FALSE(profile->CurrentTraits().empty());
    EXPECT_EQ(Widgets().size(), profile->CurrentTraits().size());
    EXPECT_EQ(Widgets().front()->Trait(), profile->CurrentTraits().front().get());

    const size_t before = profile->CurrentTraits().size();
    // The first trait's address is taken once, before the removal starts, and compared by
    // identity. Only that one trait matches, which is why exactly one widget fewer is expected.
    profile->RemoveTraits([first = profile->CurrentTraits().front().get()](const ITraitController& trait) {
        return &trait == first;
    });
    Frame();
    EXPECT_EQ(Widgets().size(), before - 1) << "the traits changed";

    // The profile pointer is not used from here on, since its patient is gone; only the panel is
    // asked.
    units->Remove(*patient.Unit());
    Frame();
    EXPECT_EQ(widget.Profile(), nullptr);
    EXPECT_TRUE(Widgets().empty());
}

}  // namespace
}  // namespace bw::test
