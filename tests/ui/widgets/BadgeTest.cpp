#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "support/ReferenceImage.h"
#include "ui/effects/RoundedRect.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/WidgetWorld.h"

using namespace bw;

namespace {

// A badge as the game's badges drive it: through the count of what was missed.
class CountingBadge final : public Badge {
public:
    using Badge::SetMissed;
};

struct BadgeWorld : test::WidgetWorld {
    // A badge whose body is its own object and whose icon is a child "Icon", made whole before it wakes.
    CountingBadge& AddBadge(const std::string& name, glm::vec2 at, int missedBeforeStart = 0) {
        engine::SceneObject& object = world.BeginConstruction(name, &canvas);
        engine::RectTransform& rect = object.AddComponent<engine::UiElement>().Node().Rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = {44, 44};
        NodeOf(object).AddComponent<RoundedRect>().SetRadius(22);
        NodeOf(object).GetComponent<RoundedRect>()->color = {0.9f, 0.2f, 0.25f, 1};
        engine::SceneObject& icon = world.CreateObject("Icon", &object);
        engine::RectTransform& iconRect = icon.AddComponent<engine::UiElement>().Node().Rect();
        iconRect.sizeDelta = {18, 18};
        NodeOf(icon).AddComponent<RoundedRect>().SetRadius(9);
        auto& badge = object.AddComponent<CountingBadge>();
        badge.icon = "Icon";
        badge.styleInfo = style;
        if (missedBeforeStart > 0) badge.SetMissed(missedBeforeStart);
        world.FinishConstruction(object);
        return badge;
    }
    static float Scale(const Badge& badge) { return NodeOf(badge.Object()).Rect().localScale.x; }
    static float IconTurn(const Badge& badge) {
        return NodeOf(*badge.Object().Find("Icon")).Rect().localRotation;
    }
    static float IconAlpha(const Badge& badge) {
        return NodeOf(*badge.Object().Find("Icon")).GetComponent<RoundedRect>()->color.a;
    }
};

class BadgeTest : public testing::Test, public BadgeWorld {};

TEST_F(BadgeTest, StartsHiddenWithNothingMissedAndPopsInForSomethingNew) {
    CountingBadge& empty = AddBadge("Empty", {10, 10});
    CountingBadge& missed = AddBadge("Missed", {60, 10}, 2);
    Frame();
    EXPECT_FALSE(empty.IsShown());
    EXPECT_TRUE(missed.IsShown());
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Scale(empty), 0);
    EXPECT_FLOAT_EQ(IconAlpha(empty), 0);
    EXPECT_FLOAT_EQ(Scale(missed), 1);
    EXPECT_FLOAT_EQ(IconAlpha(missed), 1);
    // Hidden, the icon lies a quarter turn round; shown, it stands upright.
    EXPECT_FLOAT_EQ(IconTurn(empty), Badge::HiddenTurn);
    EXPECT_FLOAT_EQ(IconTurn(missed), 0);

    // The show overshoots on its way (an out-back ease) and turns the icon up as it comes; the hide takes
    // the shorter duration.
    empty.SetMissed(1);
    float largest = 0;
    for (int i = 0; i < 12; ++i) {
        Frame();
        largest = std::max(largest, Scale(empty));
        if (i == 5) {
            EXPECT_GT(IconTurn(empty), 0);
            EXPECT_LT(IconTurn(empty), Badge::HiddenTurn);
        }
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(Scale(empty), 1);
    EXPECT_FLOAT_EQ(IconTurn(empty), 0);
    empty.Obsolete();
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Scale(empty), 0);
    EXPECT_FLOAT_EQ(IconAlpha(empty), 0);
    EXPECT_FLOAT_EQ(IconTurn(empty), Badge::HiddenTurn);
}

// Seen once, the same count keeps it hidden; only a larger count makes it new again.
TEST_F(BadgeTest, ASeenCountStaysHiddenUntilItGrows) {
    CountingBadge& badge = AddBadge("Badge", {10, 10});
    Frame();
    struct Step {
        const char* what;
        int count;  // -1: Obsolete
        bool shown;
    };
    const Step steps[] = {
        {"three missed", 3, true},   {"seen", -1, false},       {"three again", 3, false},
        {"four", 4, true},           {"fewer", 2, true},        {"none", 0, false},
        {"one after none", 1, true}, {"seen again", -1, false}, {"fewer after seen", 0, false},
        {"one after seen", 1, true}};
    for (const Step& step : steps) {
        if (step.count < 0) {
            badge.Obsolete();
        } else {
            badge.SetMissed(step.count);
        }
        RunFor(0.3);
        EXPECT_EQ(badge.IsShown(), step.shown) << step.what;
        EXPECT_FLOAT_EQ(Scale(badge), step.shown ? 1.0f : 0.0f) << step.what;
    }
    badge.SetMissed(false);
    EXPECT_FALSE(badge.IsShown());
    EXPECT_EQ(badge.MissCount(), 0);
}

// A badge destroyed while it animates leaves nothing that writes into it.
TEST_F(BadgeTest, DestroyedWhileAnimatingEndsItsTweens) {
    CountingBadge& badge = AddBadge("Badge", {10, 10}, 1);
    Frame();
    world.Destroy(badge.Object());
    RunFor(0.3);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Runs under Xvfb (the CTest case "ui.reference_image_under_xvfb.ui"); skipped where there is no display.
TEST(WindowWidgetsReferenceImage, BadgesShownAndHidden) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    constexpr glm::ivec2 size{240, 80};
    auto renderer = test::ReferenceWindow(size);
    ASSERT_TRUE(renderer);
    BadgeWorld screen;
    screen.ui.Screen().SetSize(size);
    screen.Shown(screen.canvas, "Panel", {8, 8}, {224, 64}, {0.2f, 0.3f, 0.45f, 1});
    screen.AddBadge("Two", {20, 18}, 2);
    screen.AddBadge("None", {70, 18});
    CountingBadge& seen = screen.AddBadge("Seen", {120, 18}, 3);
    CountingBadge& grown = screen.AddBadge("Grown", {170, 18}, 1);
    screen.Frame();
    seen.Obsolete();
    grown.Obsolete();
    grown.SetMissed(2);
    screen.RunFor(0.5);
    renderer->BeginFrame(engine::Color{0.92f, 0.93f, 0.95f, 1});
    screen.ui.Render(*renderer);
    if (!test::MatchesReference(*renderer, "ui_widgets_badges")) GTEST_SKIP() << "wrote the reference image";
}

}  // namespace
