/*
 * Checks the profile widgets: the card that flips between two faces, the owned count, the badge
 * and the automatic owner. Widgets are assembled in code under an inactive root, injected from a
 * scope that carries their data, and then activated, after which one frame runs before anything is
 * checked. The tests then change the availability state, directly, through the modules or by
 * raising a button's click, and read the widgets back. Many checks follow a change with no frame
 * in between, so they rely on the widgets reacting to the event itself; frames are run where an
 * animation has to advance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/economy/RemoteOffersInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"
#include "ui/clinic/profiles/AvailableProfileBadge.h"
#include "ui/clinic/profiles/ProfileAvailabilityUIWithAnimation.h"
#include "ui/clinic/profiles/ProfileCardUI.h"
#include "ui/clinic/profiles/ProfilesAutoOwner.h"
#include "ui/clinic/profiles/ProfilesAvailabilityUI.h"
#include "ui/clinic/profiles/ProfilesWidgetsFixture.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

using namespace bw;

namespace {

// A card as its template builds it: the flipping body with its two faces, the available and waiting
// parts, the icon with its dimming effect, the hint and the own button.
struct CardParts {
    // These pointers do not own anything: they point into the object tree that MakeCard puts on
    // the canvas, and hold as long as that tree does.
    ProfileAvailabilityUIWithAnimation* card = nullptr;
    ProfileCardUI* flip = nullptr;
    engine::SceneObject* available = nullptr;
    engine::SceneObject* waiting = nullptr;
    engine::UiImage* icon = nullptr;
    engine::UiImageEffect* iconEffect = nullptr;
    UiLocalizeText* hint = nullptr;
    UiButtonPlus* own = nullptr;
    // The back carries the available and waiting parts and the icon, while the front is a bare
    // face that shows once the profile is owned.
    engine::SceneObject* back = nullptr;
    engine::SceneObject* front = nullptr;
};

class ProfileCardsTest : public test::ProfilesWidgetsFixture {
protected:
    // The availability component sits on the root and the flip component on the body below it, so
    // the turn reshapes the body and leaves the root's own rectangle alone.
    CardParts MakeCard(const char* profile) {
        CardParts parts;
        engine::SceneObject& root = Element(canvas, "Card", {200, 300});
        // Kept inactive until the handles are set and the record is injected, so that the card
        // does not come alive half wired.
        root.SetActive(false);
        engine::SceneObject& body = Element(root, "Body", {200, 300});
        parts.back = &Element(body, "Back");
        parts.back->AddComponent<engine::UiCanvasGroup>();
        parts.front = &Element(body, "Front");
        parts.front->AddComponent<engine::UiCanvasGroup>();
        parts.flip = &body.AddComponent<ProfileCardUI>();
        parts.flip->baseRect = engine::Handle<engine::UiElement>(engine::UiElement::Of(body));
        parts.flip->backRect = engine::Handle<engine::UiElement>(engine::UiElement::Of(*parts.back));
        parts.flip->backGroup =
            engine::Handle<engine::UiCanvasGroup>(parts.back->GetComponent<engine::UiCanvasGroup>());
        parts.flip->frontRect = engine::Handle<engine::UiElement>(engine::UiElement::Of(*parts.front));
        parts.flip->frontGroup =
            engine::Handle<engine::UiCanvasGroup>(parts.front->GetComponent<engine::UiCanvasGroup>());
        parts.available = &Element(*parts.back, "Available");
        parts.waiting = &Element(*parts.back, "Waiting");
        engine::SceneObject& icon = Element(*parts.back, "Icon");
        parts.icon = &icon.AddComponent<engine::UiImage>();
        parts.iconEffect = &icon.AddComponent<engine::UiImageEffect>();
        engine::SceneObject& hint = Element(*parts.waiting, "Hint");
        hint.AddComponent<engine::UiText>();
        parts.hint = &hint.AddComponent<UiLocalizeText>();
        engine::SceneObject& own = Element(*parts.available, "Own");
        own.AddComponent<engine::UiImage>();
        parts.own = &own.AddComponent<UiButtonPlus>();
        parts.card = &root.AddComponent<ProfileAvailabilityUIWithAnimation>();
        parts.card->card = engine::Handle<ProfileCardUI>(parts.flip);
        parts.card->availableUI = engine::Handle<engine::SceneObject>(parts.available);
        parts.card->unavailableUI = engine::Handle<engine::SceneObject>(parts.waiting);
        parts.card->availabilityIcon = engine::Handle<engine::UiImage>(parts.icon);
        parts.card->availableIconColor = engine::Color(1, 1, 1, 1);
        parts.card->unavailableIconColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
        parts.card->availabilityHint = engine::Handle<UiLocalizeText>(parts.hint);
        parts.card->ownButton = engine::Handle<UiButtonPlus>(parts.own);
        const CommonProfileInfo& record = Record(profile);
        // The record in this scope is how the card learns which profile it stands for; the name is
        // not handed to it in any other way.
        Scope([&record](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(const_cast<CommonProfileInfo&>(record));
        }).InjectObject(root);
        root.SetActive(true);
        frames.Frame();
        return parts;
    }
    // The horizontal scale is enough to tell how far a face is turned: 1 is fully open and 0 is
    // edge-on.
    static float FaceScale(engine::SceneObject& face) { return Node(face).Rect().localScale.x; }
};

TEST_F(ProfileCardsTest, TheFlipNarrowsTheBodyAndSwapsTheFacesOverHalfATurnEach) {
    CardParts parts = MakeCard("Insomnia");
    engine::SceneObject& body = parts.flip->Object();
    EXPECT_EQ(Node(*parts.back).Rect().anchorMin, glm::vec2(0, 0)) << "the faces stretch over the card";
    EXPECT_EQ(Node(*parts.front).Rect().anchorMax, glm::vec2(1, 1));
    struct Case {
        float t, margin, back, front;
    };
    // The margin grows to 0.48 at half time and shrinks again. At 0.25 the body spans 0.24 to 0.76
    // of its parent and the back is at 1 - 2 * 0.25 = 0.5; at 0.75 the front has reached 2 * 0.75
    // - 1 = 0.5. At 0.5 both faces are at zero, which is where they change over.
    const Case cases[] = {
        {0, 0, 1, 0}, {0.25f, 0.24f, 0.5f, 0}, {0.5f, 0.48f, 0, 0}, {0.75f, 0.24f, 0, 0.5f}, {1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        parts.flip->Set(c.t);
        EXPECT_NEAR(Node(body).Rect().anchorMin.x, c.margin, 1e-5) << c.t;
        EXPECT_NEAR(Node(body).Rect().anchorMax.x, 1 - c.margin, 1e-5) << c.t;
        EXPECT_NEAR(FaceScale(*parts.back), c.back, 1e-5) << c.t;
        EXPECT_NEAR(FaceScale(*parts.front), c.front, 1e-5) << c.t;
        // A face fades with the square root of its scale, so it stays more opaque than it is wide:
        // a scale of 0.5 gives an alpha of about 0.707.
        EXPECT_NEAR(parts.back->GetComponent<engine::UiCanvasGroup>()->Get()->alpha, std::sqrt(c.back), 1e-5)
            << c.t;
        EXPECT_NEAR(parts.front->GetComponent<engine::UiCanvasGroup>()->Get()->alpha, std::sqrt(c.front),
                    1e-5)
            << c.t;
        EXPECT_FLOAT_EQ(parts.flip->LastAnimatedT(), c.t);
    }
    parts.flip->Set(0.5f);
    // Turning back from 0.5 must pass through values between 0 and 0.5. The first short run checks
    // that the card neither jumps to the end nor restarts from the other face, and the second lets
    // the turn finish.
    parts.flip->SetPresented(false, true);
    frames.RunFor(0.0625);
    EXPECT_GT(parts.flip->LastAnimatedT(), 0) << "an animated turn starts where the last one left the card";
    EXPECT_LT(parts.flip->LastAnimatedT(), 0.5f);
    frames.RunFor(0.2);
    EXPECT_FLOAT_EQ(parts.flip->LastAnimatedT(), 0);
    EXPECT_FALSE(parts.flip->IsFlipping());
}

TEST_F(ProfileCardsTest, ACardDrawsItsProfilesFirstStateWithoutAnimation) {
    // Owned before any card is made, so Melancholy's card meets this as its first state and not as
    // a change to animate.
    Availabilities().SetOwned(*Profile("Melancholy"));
    struct Case {
        const char* profile;
        const char* state;
        bool front, availablePart, animated, interactable, enabled;
        const char* hint;
    };
    // The own button tells three situations apart: enabled and interactable when the profile is
    // available, enabled but not interactable while a condition is unmet, and disabled once it is
    // owned.
    const Case cases[] = {
        {"Insomnia", "profile_available", false, true, true, true, true, ""},
        {"Anxiety", "profile_require_module0", false, false, false, false, true, "profile_require_module0"},
        {"Melancholy", "profile_owned", true, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(State(c.profile), c.state) << c.profile;
        CardParts parts = MakeCard(c.profile);
        EXPECT_EQ(parts.card->Object().Name(), c.profile) << "a card is named after its profile";
        EXPECT_EQ(parts.flip->IsPresented(), c.front) << c.profile;
        // After the single frame in MakeCard the flip must already be exactly at its end, 1 for
        // the front or 0 for the back; a value in between would mean that the first state was
        // animated.
        EXPECT_FLOAT_EQ(parts.flip->LastAnimatedT(), c.front ? 1.0f : 0.0f) << c.profile;
        EXPECT_FALSE(parts.flip->IsFlipping()) << c.profile;
        EXPECT_EQ(parts.card->IsIconAnimated(), c.animated) << c.profile;
        EXPECT_EQ(parts.own->Get()->IsEnabled(), c.enabled) << c.profile;
        EXPECT_EQ(parts.own->Get()->interactable, c.interactable) << c.profile;
        // An owned card shows its front, so the parts that lie on the back are not checked for it.
        if (c.front) continue;
        EXPECT_EQ(parts.available->ActiveSelf(), c.availablePart) << c.profile;
        EXPECT_EQ(parts.waiting->ActiveSelf(), !c.availablePart) << c.profile;
        // Availability shows on the icon twice, through the effect's mode and through the tint
        // given in MakeCard, and the two have to change together.
        EXPECT_EQ(parts.iconEffect->mode,
                  c.availablePart ? engine::ImageEffect::Mode::None : engine::ImageEffect::Mode::Grayscale)
            << c.profile;
        EXPECT_EQ(parts.icon->color,
                  c.availablePart ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1))
            << c.profile;
        if (*c.hint) {
            EXPECT_EQ(parts.hint->Get()->ID(), c.hint) << c.profile;
            EXPECT_FALSE(parts.hint->Get()->Arguments().empty()) << "the condition's subjects fill it";
        }
    }
}

TEST_F(ProfileCardsTest, OwningAnAvailableProfileStopsItsIconAndTurnsItsCardOverWhileOtherCardsStay) {
    CardParts insomnia = MakeCard("Insomnia");
    CardParts anxiety = MakeCard("Anxiety");
    // Both cards are live from here on, so each event below reaches the card it concerns and one
    // it does not. The second of running lets the pulse grow past its resting scale.
    frames.RunFor(1);
    const glm::vec2 pulse = Node(insomnia.icon->Object()).Rect().localScale;
    EXPECT_GT(pulse.x, 1) << "the available icon pulses";
    EXPECT_LE(pulse.x, ProfileAvailabilityUIWithAnimation::PulseScale);

    // Raising the click stands for the player's tap. The state, the button and the start of the
    // turn are checked before another frame runs, so the whole chain has to complete within this
    // call.
    insomnia.own->Get()->OnClick.Raise();
    EXPECT_EQ(State("Insomnia"), "profile_owned");
    EXPECT_FALSE(insomnia.card->IsIconAnimated());
    EXPECT_FALSE(insomnia.own->Get()->IsEnabled()) << "an owned card's button is off";
    EXPECT_TRUE(insomnia.flip->IsPresented());
    EXPECT_TRUE(insomnia.flip->IsFlipping()) << "a change while shown turns the card with the animation";
    EXPECT_FALSE(anxiety.flip->IsFlipping()) << "another profile's event changes nothing";
    EXPECT_EQ(anxiety.hint->Get()->ID(), "profile_require_module0");
    frames.RunFor(0.2);
    EXPECT_FLOAT_EQ(insomnia.flip->LastAnimatedT(), 1);
    EXPECT_FLOAT_EQ(FaceScale(*insomnia.front), 1);
    EXPECT_FLOAT_EQ(FaceScale(*insomnia.back), 0);

    // Owning the modules meets Anxiety's condition. Its card swaps the waiting part for the
    // available one but stays on its back, since becoming available does not turn a card.
    locations.OwnModules();
    ASSERT_EQ(State("Anxiety"), "profile_available");
    EXPECT_TRUE(anxiety.available->ActiveSelf());
    EXPECT_FALSE(anxiety.waiting->ActiveSelf());
    EXPECT_TRUE(anxiety.card->IsIconAnimated());
    EXPECT_TRUE(anxiety.own->Get()->interactable);
    EXPECT_FALSE(anxiety.flip->IsPresented());
}

TEST_F(ProfileCardsTest, TheOwnedCountAndTheBadgeFollowEveryChange) {
    engine::SceneObject& root = Element(canvas, "Counts");
    root.SetActive(false);
    engine::SceneObject& label = Element(root, "Label");
    auto& text = label.AddComponent<engine::UiText>();
    auto& count = root.AddComponent<ProfilesAvailabilityUI>();
    count.ownedCount = engine::Handle<engine::UiText>(&text);
    engine::SceneObject& mark = Element(root, "Badge");
    auto& badge = mark.AddComponent<AvailableProfileBadge>();
    Scope().InjectObject(root);
    root.SetActive(true);
    frames.Frame();
    // None of the three profiles is owned yet, and the badge counts those that are available and
    // not yet owned.
    EXPECT_EQ(text.Get()->GetText(), "0/3");
    EXPECT_EQ(badge.MissCount(), 1) << "Insomnia is available";

    locations.OwnModules();
    EXPECT_EQ(badge.MissCount(), 2) << "Anxiety too";
    // One call moves both widgets in opposite directions: the owned count rises from 0 to 1, and
    // the badge falls from 2 to 1 because Insomnia no longer waits to be owned.
    Availabilities().SetOwned(*Profile("Insomnia"));
    EXPECT_EQ(text.Get()->GetText(), "1/3");
    EXPECT_EQ(badge.MissCount(), 1);
}

TEST_F(ProfileCardsTest, TheAutoOwnerOwnsTheAvailableProfilesThatNoActiveOfferAnnounces) {
    struct Case {
        const char* name;
        // Of the modes tried here, 1 makes the click own profiles, while 0 and -1 leave them as
        // they were.
        int mode;
        // Pasted unquoted into the JSON below, so it has to be the text of a JSON boolean.
        const char* offerStatus;
        const char* insomnia;
        const char* anxiety;
    };
    const Case cases[] = {
        {"mode 0 owns nothing", 0, "true", "profile_available", "profile_available"},
        {"a negative mode is no open mode", -1, "true", "profile_available", "profile_available"},
        {"an active offer keeps its profile", 1, "true", "profile_owned", "profile_available"},
        {"an inactive offer does not", 1, "false", "profile_owned", "profile_owned"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture and some of them leave profiles owned, so each starts over.
        Restart();
        // Set before the availabilities are made with this case's mode, so that Anxiety starts out
        // available, as the assertion below requires.
        locations.modulesOwned = true;
        Availabilities(c.mode);
        ASSERT_EQ(State("Anxiety"), "profile_available") << c.name;
        RemoteOffersInfo offers{"offers"};
        // The one offer names Anxiety. Insomnia has none and serves as the control: in mode 1 it
        // is owned whatever the offer's status, while Anxiety is owned only when that status is
        // false.
        offers.FetchData("offers", std::string(R"({"Screens": [{"name": "Main", "types": [{"name": "Profiles",
            "typePriority": 1, "offers": [{"name": "Anxiety", "offerPriority": 1, "status": )") +
                                       c.offerStatus + "}]}]}]}");
        engine::SceneObject& root = Element(canvas, "Profiles");
        root.SetActive(false);
        engine::SceneObject& open = Element(root, "Open");
        open.AddComponent<engine::UiImage>();
        auto& button = open.AddComponent<engine::UiButton>();
        auto& owner = root.AddComponent<ProfilesAutoOwner>();
        owner.openButton = engine::Handle<engine::UiButton>(&button);
        Scope([&offers](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(offers);
        }).InjectObject(root);
        root.SetActive(true);
        frames.Frame();
        button.Get()->OnClick.Raise();
        EXPECT_EQ(State("Insomnia"), c.insomnia) << c.name;
        EXPECT_EQ(State("Anxiety"), c.anxiety) << c.name;
        // The root goes before this pass ends, and so before the local offers it was injected
        // with. The next case builds its own under the same canvas.
        world.DestroyImmediate(root);
    }
}

}  // namespace
