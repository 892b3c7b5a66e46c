/*
 * Checks a trait mark, the trait tooltip and the choice of a layout variant. The two widget tests
 * build the scene objects by hand, fill in the component's fields, run a frame and then put a
 * table of cases through the same instance, so a case also shows that nothing lingers from the one
 * before. The variant test needs no scene: it calls a static function on plain lists and looks at
 * the returned pointer and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/profiles/TraitInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"
#include "ui/clinic/profiles/ProfilesWidgetsFixture.h"
#include "ui/clinic/profiles/TraitTooltip.h"
#include "ui/clinic/profiles/TraitUIProgress.h"
#include "ui/clinic/profiles/ViewVariantElements.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

using namespace bw;

namespace {

class TraitWidgetsTest : public test::ProfilesWidgetsFixture {
protected:
    const ITraitInfo& Trait(const char* name) {
        const TraitId* id = nullptr;
        EXPECT_TRUE(TraitIds::TryGet(name, id)) << name;
        const ITraitInfo* info = nullptr;
        EXPECT_TRUE(profiles->TryGet(id, info)) << name;
        return *info;
    }
};

TEST_F(TraitWidgetsTest, ATraitMarkShowsItsCountAndColoursItselfByItsStateTheLastByTheProfile) {
    engine::SceneObject& root = Element(canvas, "Mark");
    // The mark stays inactive until its handles, colours and trait are in place, so its first
    // active frame finds everything set.
    root.SetActive(false);
    auto& text = Element(root, "Count").AddComponent<engine::UiText>();
    engine::SceneObject& tap = Element(root, "Button");
    tap.AddComponent<engine::UiImage>();
    auto& button = tap.AddComponent<UiButtonPlus>();
    auto& effect = root.AddComponent<engine::UiImageEffect>();
    auto& mark = root.AddComponent<TraitUIProgress>();
    mark.text = engine::Handle<engine::UiText>(&text);
    mark.traitButton = engine::Handle<UiButtonPlus>(&button);
    mark.uiEffect = engine::Handle<engine::UiImageEffect>(&effect);
    const engine::Color plain(1, 1, 1, 1), researched(0, 1, 0, 1), profile(1, 0.8f, 0, 1);
    mark.defaultColor = plain;
    mark.completeTraitColor = researched;
    mark.completeProfileColor = profile;
    const ITraitInfo& sleepless = Trait("Sleepless");
    Scope([&sleepless](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(const_cast<ITraitInfo&>(sleepless));
    }).InjectObject(root);
    root.SetActive(true);
    frames.Frame();
    EXPECT_EQ(mark.Id(), sleepless.Id()) << "the scope's trait is the mark's";

    struct Case {
        int count;
        bool last, complete;
        engine::Color color;
        float factor;
    };
    // The factor is 1 until the trait is complete and 0 after. The colour changes with completion
    // only for an ordinary trait; the last one has the profile's colour in both states. Going from
    // the second row to the third also takes a finished mark back to unfinished.
    const Case cases[] = {
        {5, false, false, plain, 1},
        {5, false, true, researched, 0},
        {10, true, false, profile, 1},
        {10, true, true, profile, 0},
    };
    for (const Case& c : cases) {
        // No frame runs between these setters and the checks, so they have to update the text,
        // colour, effect and button at once.
        mark.SetNeedPatients(c.count, c.last);
        mark.SetComplete(c.complete);
        const std::string name =
            std::to_string(c.count) + (c.last ? " last" : "") + (c.complete ? " done" : "");
        EXPECT_EQ(text.Get()->GetText(), std::to_string(c.count)) << name;
        EXPECT_EQ(mark.IsLastTrait(), c.last) << name;
        EXPECT_EQ(text.Get()->color, c.color) << name;
        EXPECT_FLOAT_EQ(effect.Get()->EffectFactor(), c.factor) << name;
        EXPECT_FLOAT_EQ(effect.Get()->ColorFactor(), c.factor) << name;
        EXPECT_EQ(button.Get()->interactable, c.complete) << "only a researched trait tells of itself";
    }
}

TEST_F(TraitWidgetsTest, TheTooltipOpensBesideItsMarkAndStaysInsideItsParent) {
    engine::SceneObject& area = Element(canvas, "Area", {200, 300});
    engine::SceneObject& bar = Element(area, "Bar", {206, 20});
    engine::SceneObject& mark = Element(bar, "Mark", {20, 20});
    engine::SceneObject& box = Element(area, "Tooltip", {120, 60});
    // The marks and the tooltip both count from the left edge of the bar, which is the area's.
    for (engine::SceneObject* placed : {&bar, &mark, &box}) {
        Node(*placed).Rect().anchorMin = {0, 0.5f};
        Node(*placed).Rect().anchorMax = {0, 0.5f};
    }
    // With its pivot on the left edge the bar grows only to the right when a case changes its
    // width, so x = 0 stays put.
    Node(bar).Rect().pivot = {0, 0.5f};
    auto& name = Element(box, "Name").AddComponent<UiLocalizeText>();
    auto& tooltip = box.AddComponent<TraitTooltip>();
    tooltip.nameText = engine::Handle<UiLocalizeText>(&name);
    tooltip.parentRect = engine::Handle<engine::UiElement>(engine::UiElement::Of(area));
    tooltip.progressRect = engine::Handle<engine::UiElement>(engine::UiElement::Of(bar));
    box.SetActive(false);
    frames.Frame();

    struct Case {
        const char* name;
        float barWidth, markX;
        glm::vec2 pivot;
        float x;
    };
    // The area is 200 wide and the box 120. A mark at 100 is left of the middle of a 206 bar
    // (103), so the box would span 100 to 220 and is moved back to 80. At 200 the pivot flips and
    // the box spans 80 to 200. With a bar of 20 the middle is 10, so a mark at 40 flips too; the
    // box would start at -80 and is moved to span 0 to 120.
    const Case cases[] = {
        {"left of the middle", 206, 0, {0, 0}, 0},
        {"left, sticking out on the right", 206, 100, {0, 0}, 80},
        {"right of the middle, sticking out on the right", 206, 200, {1, 0}, 200},
        {"right of the middle, sticking out on the left", 20, 40, {1, 0}, 120},
    };
    for (const Case& c : cases) {
        Node(bar).Rect().sizeDelta.x = c.barWidth;
        Node(mark).Rect().anchoredPosition.x = c.markX;
        frames.Frame();
        tooltip.SetTrait(Trait("Nervous"), Node(mark));
        EXPECT_TRUE(box.ActiveSelf()) << c.name;
        EXPECT_EQ(Node(box).Rect().pivot, c.pivot) << c.name;
        EXPECT_FLOAT_EQ(Node(box).Rect().anchoredPosition.x, c.x) << c.name;
        frames.Frame();
        const engine::RectF shown = Node(box).WorldRect();
        const engine::RectF inside = Node(area).WorldRect();
        // Each row leaves the box exactly against an edge of the area, so the comparison needs a
        // little slack for rounding.
        EXPECT_GE(shown.XMin(), inside.XMin() - 1e-3f) << c.name;
        EXPECT_LE(shown.XMax(), inside.XMax() + 1e-3f) << c.name;
    }
    EXPECT_EQ(name.Get()->ID(), Trait("Nervous").Id()->ToLocalizationId());
    tooltip.CloseTooltip();
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(TraitWidgetsTest, ALayoutValueWithoutAVariantTakesOneOfTheSameLayoutAndIsLogged) {
    const auto variants = [](std::vector<int32_t> values) {
        std::vector<ViewVariantElements> made(values.size());
        for (size_t i = 0; i < values.size(); ++i) made[i].value = values[i];
        return made;
    };
    struct Case {
        const char* name;
        std::vector<int32_t> values;
        int32_t type;
        int chosen;
        bool logged;
    };
    // Zero is one layout and the other values, -1 included, count as the grouped one. An exact
    // match wins, the first if repeated; otherwise the first variant of the same layout is taken,
    // so 5 in {0, 1, 2} gives index 1. If there is none, the list's first variant stands in.
    const Case cases[] = {
        {"its own variant", {0, 1}, 1, 1, false},
        {"the first of equal values", {1, 0, 1}, 1, 0, false},
        {"a grouped value without one", {0, 1, 2}, 5, 1, true},
        {"a negative value is grouped", {0, 1}, -1, 1, true},
        {"no grouped variant", {0}, 3, 0, true},
        {"no flat variant", {2, 1}, 0, 0, true},
        {"no variant", {}, 0, -1, true},
    };
    for (const Case& c : cases) {
        log->Clear();
        const std::vector<ViewVariantElements> list = variants(c.values);
        const ViewVariantElements* chosen = ViewVariantElements::Choose(list, c.type, "Profiles");
        // Choose points into the list it was given, so the distance from the start is the index;
        // -1 stands for null.
        EXPECT_EQ(chosen ? static_cast<int>(chosen - list.data()) : -1, c.chosen) << c.name;
        EXPECT_EQ(log->Count(engine::LogLevel::Error) > 0, c.logged) << c.name;
    }
}

}  // namespace
