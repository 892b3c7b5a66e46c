/*
 * Builds two TraitUI widgets by hand under the fixture's canvas and checks the icon's sprite, the
 * name's localization ID and the dim factor. Both widgets share one ProfileResearchProgress, so a
 * single change to it can reach both, but only one trait has a step there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/profiles/TraitInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"
#include "logic/profiles/ProfileResearch.h"
#include "logic/profiles/TraitControllers.h"
#include "ui/clinic/profiles/ProfilesWidgetsFixture.h"
#include "ui/clinic/profiles/TraitUI.h"
#include "ui/widgets/UiLocalizeText.h"

using namespace bw;

namespace {

// A trait a patient has, as its controller gives it.
class HeldTrait final : public ITraitController {
public:
    // Keeps a reference and no copy, so the trait record must outlive this object.
    explicit HeldTrait(const ITraitInfo& info) : info(info) {}
    const ITraitInfo* Info() const override { return &info; }
    const ITraitInfo& info;
};

class TraitUITest : public test::ProfilesWidgetsFixture {};

// A patient's trait is named and plain once its room is built and the discharged patients reach its step,
// "profile_unavailable" and dimmed before; a trait the research has no step for is left as it is.
TEST_F(TraitUITest, APatientsTraitIsNamedOnceResearchedAndDimmedBefore) {
    const ITraitInfo* sleepless = nullptr;
    const ITraitInfo* restless = nullptr;
    // ASSERT ends the test on a failed lookup, because both pointers are dereferenced below.
    ASSERT_TRUE(profiles->TryGet(TraitOf("Sleepless"), sleepless));
    ASSERT_TRUE(profiles->TryGet(TraitOf("Restless"), restless));
    ProfileResearchProgress research(IntRange{0, 10}, {{TraitOf("Sleepless"), 5}});
    const auto make = [&](HeldTrait& trait) {
        engine::SceneObject& root = Element(canvas, "Trait");
        engine::SceneObject& icon = Element(root, "Icon");
        icon.AddComponent<engine::UiImage>();
        auto& effect = icon.AddComponent<engine::UiImageEffect>();
        engine::SceneObject& name = Element(root, "Name");
        name.AddComponent<engine::UiText>();
        auto& label = name.AddComponent<UiLocalizeText>();
        auto& widget = root.AddComponent<TraitUI>();
        widget.icon = engine::Handle<engine::UiImage>(icon.GetComponent<engine::UiImage>());
        widget.nameLabel = engine::Handle<UiLocalizeText>(&label);
        widget.uiEffects.emplace_back(&effect);
        // The handles are set before this frame runs, and Init comes after it.
        frames.Frame();
        widget.Init(trait, &research);
        return &widget;
    };
    HeldTrait heldSleepless(*sleepless);
    HeldTrait heldRestless(*restless);
    TraitUI* stepped = make(heldSleepless);
    TraitUI* unstepped = make(heldRestless);
    const auto name = [](TraitUI* widget) { return widget->nameLabel.Get()->Get()->ID(); };
    // 1 is fully dimmed and 0 is plain; index 0 is the one effect that make adds.
    const auto dim = [](TraitUI* widget) { return widget->uiEffects[0].Get()->effectFactor; };
    EXPECT_EQ(stepped->icon.Get()->sprite, "trait_sleepless");
    EXPECT_EQ(name(stepped), TraitUI::UnknownKey);
    EXPECT_FLOAT_EQ(dim(stepped), 1);

    // No frame runs between these two calls and the checks, so the widget must react within the
    // calls themselves.
    research.SetModuleStatus(true);
    // Half of the range 0 to 10 is 5, which just meets the step of 5 for Sleepless.
    research.UpdateUnitProgress(0.5, 5);
    EXPECT_EQ(name(stepped), "trait_sleepless");
    EXPECT_FLOAT_EQ(dim(stepped), 0);
    // make gives the label no ID, so a name written by Init or by either research call would show
    // up here.
    EXPECT_EQ(name(unstepped), "") << "no step: left as authored";
}

}  // namespace
