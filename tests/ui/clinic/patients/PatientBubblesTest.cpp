/*
 * Checks what floats over a patient: its mood, the bubble of the trait or intent behind its
 * animation, the trait change animations and the critical need, along with the pulse of trait
 * widgets. Most tests admit a patient, set its traits through its ProfileController, and raise the
 * animator's OnActionAnimationChanged by hand with a resolver that names the cause of the clip.
 * The overlay is then read with Visible(), which runs a frame first, or Count(), which does not.
 * Two tests let the clinic itself cause the change, by a walk to a window and by a mood swing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/profiles/IntentIds.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/TraitIds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/profiles/ProfileController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/profiles/TraitControllers.h"
#include "scene/units/MoveSpeed.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitResolvers.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/clinic/UnitOverlayPeriodicElement.h"
#include "ui/clinic/patients/NecessityOverlay.h"
#include "ui/clinic/patients/PatientsFixture.h"
#include "ui/clinic/patients/TraitActivityIndicator.h"
#include "ui/clinic/patients/TraitOverlay.h"
#include "ui/clinic/profiles/UnitProfileUI.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/layout/ElementNode.h"
#include "ui/modals/ModalArgument.h"

using namespace bw;

namespace {

class PatientBubblesTest : public test::PatientsFixture {
protected:
    // An unknown name is recorded as a failure and gives null.
    static const TraitId* Trait(const char* name) {
        const TraitId* id = nullptr;
        EXPECT_TRUE(TraitIds::TryGet(name, id)) << name;
        return id;
    }
    static UnitAnimatorController& Animator(UnitView& view) {
        return *view.Object().GetComponentInChildren<UnitAnimatorController>();
    }
    // The visible element of the overlay, as the overlay shows it after the frame.
    std::string Visible(UnitOverlay& overlay) {
        frames.Frame();
        // The first active element in the overlay's own order wins; an empty string means that
        // none is active. Since each call runs a frame, calling it twice also moves the game on.
        for (UnitOverlayElement* element : overlay.Elements()) {
            if (element->Object().ActiveSelf()) return element->Object().Name();
        }
        return "";
    }
    // Counts children whose name starts with the prefix, so "TraitBubble" also takes in
    // "TraitBubbleRestless". Children already being destroyed are left out, which makes the count
    // right immediately after an event, before a frame has cleared them away.
    size_t Count(UnitOverlay& overlay, const std::string& prefix) {
        size_t count = 0;
        for (engine::SceneObject* child : overlay.Object().Children())
            count += !child->IsDestroying() && child->Name().rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }
};

TEST_F(PatientBubblesTest, APatientShowsItsMoodAndTheBubbleOfTheTraitThatChoseItsAnimation) {
    Profiles();
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    UnitOverlay* overlay = OverlayOf(*patient);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Visible(*overlay), "Needs") << "a registered patient's mood";

    ProfileController* profile = nullptr;
    ASSERT_TRUE(Location().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
    // Uses whichever trait the patient was given, so the test does not depend on which traits its
    // profile drew.
    const TraitId* held = profile->CurrentTraits().front()->Info()->Id();
    TraitAnimationResolver byTrait;
    byTrait.trait.id = held;
    // Raising the event by hand replaces a real change of clip: the overlay sees only the
    // resolver, whose trait says why the clip was chosen.
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, &byTrait);
    EXPECT_EQ(Visible(*overlay), "TraitBubble" + held->Name());
    EXPECT_EQ(Count(*overlay, "TraitBubble"), 1u);

    IntentAnimationResolver byIntent;
    ASSERT_TRUE(IntentIds::TryGet("Walk", byIntent.intent.id));
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, &byIntent);
    // Counted without a frame in between: the trait's bubble has to end with the event itself, and
    // the intent's is looked for only after that.
    EXPECT_EQ(Count(*overlay, "TraitBubble"), 0u) << "the next animation ends the bubble";
    EXPECT_EQ(Visible(*overlay), "IntentBubble") << "and the intent's shows";
    EXPECT_EQ(overlay->Object().Find("IntentBubble/Icon")->GetComponent<engine::UiImage>()->sprite,
              "intent_walk");

    // A clip no trait or intent chose: neither bubble.
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, nullptr);
    EXPECT_EQ(Count(*overlay, "IntentBubble"), 0u);
    EXPECT_EQ(Visible(*overlay), "Needs");
    EXPECT_EQ(Errors(), "");
}

TEST_F(PatientBubblesTest, ARestlessPatientIdlingAtTheWardsWindowShowsItsTrait) {
    Profiles({"Insomnia"});
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    ProfileController* profile = nullptr;
    ASSERT_TRUE(Location().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
    // The predicate picks the traits to remove, so everything but Sleepless goes. Restless is then
    // added to a known set, whatever the profile drew.
    profile->RemoveTraits(
        [](const ITraitController& trait) { return trait.Info()->Id()->Name() != "Sleepless"; });
    profile->AddTraits({Trait("Restless")});
    UnitOverlay& overlay = *OverlayOf(*patient);
    // No event is raised by hand here: the patient runs to the window, and its own idling there
    // has to choose the trait's animation.
    ASSERT_TRUE(patient->TryInteract("IdleWindow", MoveSpeed::Run)) << "the ward's window";
    std::string shown;
    // Up to 3600 frames, one per Visible() call. Looking after each frame catches the bubble even
    // if it is shown only briefly.
    for (int i = 0; i < 60 * 60 && shown != "TraitBubbleRestless"; ++i) shown = Visible(overlay);
    EXPECT_EQ(shown, "TraitBubbleRestless") << "once it idles there";
    EXPECT_EQ(Errors(), "");
}

TEST_F(PatientBubblesTest, ATraitWidgetPulsesWhileItsTraitOrTheIntentItCausesPlays) {
    Profiles({"Insomnia"});
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    ProfileController* profile = nullptr;
    ASSERT_TRUE(Location().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
    // Pacing makes its patient wish to walk.
    profile->RemoveTraits([](const ITraitController&) { return true; });
    // With the other traits gone, the front of the list is certain to be Pacing.
    profile->AddTraits({Trait("Pacing")});
    ITraitController& pacing = *profile->CurrentTraits().front();
    engine::SceneObject& widget = world.CreateObject("TraitWidget", &Overlays().Object());
    widget.AddComponent<engine::UiElement>();
    auto& pulse = widget.AddComponent<TraitActivityIndicator>();
    pulse.scalePlace = engine::Handle<engine::UiElement>(engine::UiElement::Of(widget));
    pulse.scaleTarget = 1.5f;
    // The widget is set up directly with its trait and patient, so no container takes part; the
    // place to scale and the target are set before it.
    pulse.Init(pacing, *patient);

    TraitAnimationResolver pacingTrait, otherTrait;
    pacingTrait.trait.id = Trait("Pacing");
    otherTrait.trait.id = Trait("Sleepless");
    IntentAnimationResolver walking, smoking;
    ASSERT_TRUE(IntentIds::TryGet("Walk", walking.intent.id));
    ASSERT_TRUE(IntentIds::TryGet("Smoke", smoking.intent.id));
    // The cause may be the winner's parent: a trait gate over a plain clip.
    IntentAnimationResolver underPacing;
    // This resolver names no intent of its own, so the pulse can start only if the indicator also
    // looks at the parent.
    underPacing.SetParent(&pacingTrait);
    struct Case {
        const char* name;
        const IAnimationResolver* resolver;
        bool pulsing;
    };
    // Pulsing and still cases alternate, so that each still one follows a running pulse and proves
    // that the pulse stops, and each pulsing one proves that it starts again.
    const Case cases[] = {{"its trait", &pacingTrait, true},       {"another trait", &otherTrait, false},
                          {"its intent", &walking, true},          {"another intent", &smoking, false},
                          {"under its trait", &underPacing, true}, {"nothing", nullptr, false}};
    for (const Case& c : cases) {
        Animator(*patient).OnActionAnimationChanged.Raise(nullptr, c.resolver);
        // Long enough for a pulse to start or for the scale to return. A still widget has to be
        // back at exactly 1, not left at whatever size the pulse had reached.
        frames.RunFor(0.3);
        EXPECT_EQ(pulse.IsPulsing(), c.pulsing) << c.name;
        if (!c.pulsing) {
            EXPECT_FLOAT_EQ(ElementNode(widget)->Rect().localScale.x, 1)
                << c.name << ": back where it started";
        }
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(PatientBubblesTest, ATraitChangeShowsOneChangeAnimationThatTheNextActionAnimationEnds) {
    Profiles({"Anxiety"});
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    UnitOverlay& overlay = *OverlayOf(*patient);
    ProfileController* profile = nullptr;
    ASSERT_TRUE(Location().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
    ASSERT_EQ(profile->Info().Id(), Profile("Anxiety"));
    // A change removes, then adds: two events.
    profile->RemoveTraits(
        [](const ITraitController& trait) { return trait.Info()->Id()->Name() != "Nervous"; });
    // Nervous stays through the removal and two traits join it. Both calls raise an event, yet
    // only one reel may be left, or two animations would lie over each other.
    profile->AddTraits({Trait("Smoker"), Trait("Pacing")});
    frames.Frame();
    EXPECT_EQ(Count(overlay, "TraitsReel"), 1u) << "the second event replaced the first's animation";
    EXPECT_EQ(Visible(overlay), "TraitsReel");

    // The resolver has no intent set: the change of animation alone has to end the reel. As it
    // names no cause either, the mood shows next and not an intent bubble.
    IntentAnimationResolver byIntent;
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, &byIntent);
    frames.Frame();
    EXPECT_EQ(Count(overlay, "TraitsReel"), 0u) << "an animation change ends it";
    EXPECT_EQ(Visible(overlay), "Needs");
    EXPECT_EQ(Errors(), "");
}

TEST_F(PatientBubblesTest, TheMostCriticalNeedPopsInItsColourAndAnUnregisteredPatientShowsNoMood) {
    Profiles();
    Needs();
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    UnitController& unit = *patient->Unit();
    auto& needs = *OverlayOf(*patient)->Object().GetComponent<NecessityOverlay>();
    UnitOverlayPeriodicElement& popping = *needs.specificUI.Get();
    engine::UiImage& icon = *needs.specificIcon.Get();
    EXPECT_FALSE(popping.Enabled()) << "nothing critical";

    struct Case {
        const char* name;
        double hunger, hygiene;
        bool popping;
        const char* sprite;
    };
    const Case cases[] = {
        // The hygiene sign is near white: it is drawn in the bubble's own colour.
        {"both critical, hygiene lower", 20, 10, true, "need_hygiene"},
        {"only hunger", 20, 100, true, "need_hunger"},
        {"none", 100, 100, false, nullptr},
    };
    // The lower value is the more critical: with hunger at 20 and hygiene at 10 the hygiene sign
    // pops, and once hygiene is back at 100 the hunger sign takes over. The same patient runs
    // through the rows, so the last one also checks that popping ends.
    for (const Case& c : cases) {
        Need(unit, "Hunger").SetValue(c.hunger);
        Need(unit, "Hygiene").SetValue(c.hygiene);
        EXPECT_EQ(popping.Enabled(), c.popping) << c.name;
        // With nothing critical there is no expected sign, so the icon is not looked at.
        if (!c.sprite) continue;
        EXPECT_EQ(icon.sprite, c.sprite) << c.name;
        const bool white = std::string(c.sprite) == "need_hygiene";
        EXPECT_EQ(icon.Get()->color, white ? needs.whiteIconColor : engine::Color::White()) << c.name;
    }

    // The second argument admits the patient without registering it, the one difference from the
    // patient above. What else its overlay shows is left open; it just must not be the mood.
    UnitView* visitor = Admit("Guest", false);
    ASSERT_NE(visitor, nullptr);
    EXPECT_NE(Visible(*OverlayOf(*visitor)), "Needs") << "not registered: no mood";
    EXPECT_EQ(Errors(), "");
}

// A melancholic patient's mood swings on the clinic's own clock (within its period, six hours of the
// clinic's time): its traits are drawn anew, and the swap of its two traits plays once over it.
TEST_F(PatientBubblesTest, AMelancholicPatientsMoodSwingPlaysTheSwapOverIt) {
    // Melancholy is the second clinic's profile; here the first clinic admits it.
    Location().Resolve<ProfilesInfo>().Read(
        {{"Location", "Profile", "Group", "Module"}, {"TownClinic", "Melancholy", "Guests", ""}});
    // Comes after the row that allows the profile in this clinic and before the admission, where
    // the patient receives its profile.
    Profiles({"Melancholy"});
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    ProfileController* profile = nullptr;
    ASSERT_TRUE(Location().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
    ASSERT_EQ(profile->Info().Id(), Profile("Melancholy"));
    ChangeTraitController* swings = nullptr;
    // Finds the trait by its controller's type; the first one that can change traits is taken.
    for (const auto& trait : profile->CurrentTraits())
        if (!swings) swings = dynamic_cast<ChangeTraitController*>(trait.get());
    ASSERT_NE(swings, nullptr) << "MoodSwings";
    int changes = 0;
    // The returned subscription is kept in a variable for the whole test. It is declared after the
    // counter it refers to, so it is also destroyed before it.
    auto counted = swings->OnChanged.Subscribe([&changes] { ++changes; });
    UnitOverlay& overlay = *OverlayOf(*patient);
    EXPECT_EQ(Count(overlay, "TraitsSwap"), 0u);

    shown->Location().SetActive(true);
    // At most 4000 frames of 0.1 s, that is 400 s of frame time, and the loop ends with the first
    // swing. Needs and recovery are reset every 50 frames, or every 5 s, which keeps them from
    // drifting far in between.
    for (int i = 0; i < 4000 && changes == 0; ++i) {
        // Kept content and unhealed, so that no riot, hearse or discharge ends the patient's stay first.
        if (i % 50 == 0) {
            for (const char* need : {"Hunger", "Hygiene", "Sickness"})
                Need(*patient->Unit(), need).SetValue(100);
            Need(*patient->Unit(), "Recovery").SetValue(0);
        }
        frames.Frame(0.1);
    }
    // Exactly one: a swing takes a trait away and adds another, but it has to report this as a
    // single change.
    ASSERT_EQ(changes, 1) << "within one period";
    EXPECT_EQ(Count(overlay, "TraitsSwap"), 1u) << "one swap for the removal and the addition";
    EXPECT_EQ(Visible(overlay), "TraitsSwap");
    EXPECT_EQ(Errors(), "");
}

// The patient's summary builds the shipped trait widget per trait, each with its pulse: Pacing's badge
// pulses while the walk it makes the patient wish plays, and stops with the next animation.
TEST_F(PatientBubblesTest, TheSummarysTraitWidgetPulsesWhileItsTraitsWishPlays) {
    Profiles({"Insomnia"});
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    ProfileController* profile = nullptr;
    ASSERT_TRUE(Location().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
    // Leaves Pacing as the patient's only trait before the summary opens, so that the panel builds
    // a single widget and the pulse found below can only be Pacing's.
    profile->RemoveTraits([](const ITraitController&) { return true; });
    profile->AddTraits({Trait("Pacing")});
    ASSERT_TRUE(Modals().Show<UnitSummaryModal>({ModalArgument::Of<UnitView>(*patient)})) << Errors();
    frames.Frames(2);
    auto* panel = world.FindComponent<UnitProfileUI>(false);
    ASSERT_NE(panel, nullptr);
    std::vector<TraitActivityIndicator*> pulses =
        panel->Object().GetComponentsInChildren<TraitActivityIndicator>(false);
    ASSERT_EQ(pulses.size(), 1u) << "one widget for Pacing";
    TraitActivityIndicator& pulse = *pulses.front();
    // The still state is checked first; otherwise a widget that pulses all the time would pass the
    // next check.
    EXPECT_FALSE(pulse.IsPulsing());

    IntentAnimationResolver walking, smoking;
    ASSERT_TRUE(IntentIds::TryGet("Walk", walking.intent.id));
    ASSERT_TRUE(IntentIds::TryGet("Smoke", smoking.intent.id));
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, &walking);
    frames.RunFor(0.3);
    EXPECT_TRUE(pulse.IsPulsing()) << "the walk Pacing causes";
    // Smoking is not the wish that Pacing causes, so it ends the pulse just as another trait's
    // animation would.
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, &smoking);
    frames.RunFor(0.3);
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_FLOAT_EQ(pulse.scalePlace.Get()->Node().Rect().localScale.x, 1) << "back where it started";
    EXPECT_EQ(Errors(), "");
}

// A bubble authored for a trait the profiles hold no record of is never shown; a known trait's still is.
TEST_F(PatientBubblesTest, ATraitWithoutARecordShowsNoBubble) {
    Profiles({"Insomnia"});
    UnitView* patient = Admit("Guest");
    ASSERT_NE(patient, nullptr) << Errors();
    UnitOverlay& overlay = *OverlayOf(*patient);
    auto* bubbles = overlay.Object().GetComponent<TraitOverlay>();
    ASSERT_TRUE(bubbles && !bubbles->templates.empty());
    const TraitId* known = bubbles->templates.front().trait;
    // A local id that no profile record refers to. It borrows the template of a known trait, so
    // the missing record is the only reason for its bubble to stay away.
    TraitId unknown;
    TraitOverlay::TraitedTemplateInfo entry;
    entry.trait = &unknown;
    entry.overlayTemplate = bubbles->templates.front().overlayTemplate;
    bubbles->templates.push_back(std::move(entry));
    // Runs the setup again, now that the list holds the added entry.
    bubbles->Init(*patient, &Location().Resolve<ProfilesController>());

    TraitAnimationResolver byUnknown, byKnown;
    byUnknown.trait.id = &unknown;
    byKnown.trait.id = known;
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, &byUnknown);
    EXPECT_EQ(Count(overlay, "TraitBubble"), 0u) << "no record: no bubble";
    // A search from position 0 gives 0 only if the name starts with the prefix, so this says that
    // the visible element, if there is one, is no trait bubble.
    EXPECT_NE(Visible(overlay).rfind("TraitBubble", 0), 0u);
    // The known trait comes second, which shows that the entry without a record has not stopped
    // the others from working.
    Animator(*patient).OnActionAnimationChanged.Raise(nullptr, &byKnown);
    EXPECT_EQ(Count(overlay, "TraitBubble"), 1u);
    EXPECT_EQ(Visible(overlay).rfind("TraitBubble", 0), 0u) << "a known trait's bubble";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
