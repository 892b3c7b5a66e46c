/*
 * Checks how UI elements keep clear of notches and of the space outside the safe area. Two tests
 * call the static geometry of RectNotchAdapter directly; the others place an element in
 * NotchAdapterWorld. There the notch adapter works over several frames and derives its targets
 * from the place the element had when the component was added. RectSafeAreaAdapter instead
 * rewrites anchors at the moment it is enabled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/ScopedCapture.h"
#include "ui/kit/KitWorld.h"
#include "ui/layout/RectNotchAdapter.h"
#include "ui/layout/RectSafeAreaAdapter.h"

using namespace bw;
using engine::RectF;

namespace {

struct MoveCase {
    const char* name;
    RectF element;
    RectF unsafe;
    int directions;
    glm::vec2 extra;
    glm::vec2 move;
};

TEST(RectNotchAdapter, BestMoveTakesTheShortestAllowedDirection) {
    using A = RectNotchAdapter;
    // The element spans x 100..200, y 700..760; the unsafe band x 180..400, y 740..800: left and down are
    // 20 units each, right 300, up 100.
    const RectF element{100, 700, 100, 60};
    const RectF band{180, 740, 220, 60};
    const MoveCase cases[] = {
        {"left wins a tie with down", element, band, A::Left | A::Down, {0, 0}, {-20, 0}},
        {"down beats a longer right", element, band, A::Right | A::Down, {5, 3}, {-5, -23}},
        {"right with the extra distance", element, band, A::Right, {5, 3}, {305, 3}},
        {"up with the extra distance", element, band, A::Up, {5, 3}, {5, 103}},
        {"no direction: no move", element, band, 0, {5, 3}, {0, 0}},
    };
    // The extra distance is added on both axes with the sign of the winning direction: down turns
    // (0, -20) into (-5, -23), up turns (0, 100) into (5, 103). With no direction allowed it is
    // not added at all.
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 move = A::BestMove(c.element, c.unsafe, c.directions, c.extra);
        EXPECT_FLOAT_EQ(move.x, c.move.x);
        EXPECT_FLOAT_EQ(move.y, c.move.y);
    }
}

TEST(RectNotchAdapter, UnsafeAreasSurroundTheSafeArea) {
    // The safe area reaches x 390 and y 740. The bands may overlap: below and left share the
    // corner 0..10 by 0..20.
    const auto rects = RectNotchAdapter::UnsafeAreas({10, 20, 380, 720}, {400, 800});
    EXPECT_EQ(rects[0], RectF::FromMinMax({0, 0}, {390, 20}));      // below
    EXPECT_EQ(rects[1], RectF::FromMinMax({10, 740}, {390, 800}));  // above
    EXPECT_EQ(rects[2], RectF::FromMinMax({390, 0}, {400, 800}));   // right
    EXPECT_EQ(rects[3], RectF::FromMinMax({0, 0}, {10, 800}));      // left
}

class NotchAdapterWorld : public testing::Test, public test::KitWorld {
protected:
    // A badge at x 100..200, y 700..760 of a 400 x 800 screen.
    RectNotchAdapter& Badge(RectNotchAdapter::AdaptationType type, int directions) {
        engine::SceneObject& badge = Element(Canvas(), "Badge", {100, 700}, {100, 60});
        auto& adapter = badge.AddComponent<RectNotchAdapter>();
        adapter.adaptationType = type;
        adapter.directions = directions;
        // Points at the latest badge, so Y() and Track() follow that one when a test creates two.
        node = &NodeOf(badge);
        return adapter;
    }
    float Y() const { return node->Rect().anchoredPosition.y; }
    // The badge's height over the next frames.
    std::vector<float> Track(int frames) {
        std::vector<float> ys;
        for (int i = 0; i < frames; ++i) {
            Frame();
            ys.push_back(Y());
        }
        return ys;
    }
    // Checks that `ys` holds a correction from `from` to `to`: fifteen steps of i/15, then the exact target.
    static void ExpectCorrection(const std::vector<float>& ys, float from, float to) {
        // Frames before the correction starts still read `from` and are skipped. This needs `from`
        // and `to` to differ; otherwise the search runs to the end and the assertion fails. A
        // failed ASSERT leaves only this helper, not the calling test.
        size_t first = 0;
        while (first < ys.size() && ys[first] == from) ++first;
        ASSERT_LT(first + 14, ys.size());
        // From 700 to 690 the first step reads 699.33 and the fourteenth 690.67.
        for (int i = 1; i < RectNotchAdapter::CorrectionFrames; ++i) {
            EXPECT_FLOAT_EQ(ys[first + static_cast<size_t>(i) - 1], from + (to - from) * i / 15.0f) << i;
        }
        EXPECT_EQ(ys[first + 14], to);
        for (size_t k = first + 15; k < ys.size(); ++k) EXPECT_EQ(ys[k], to);
    }

    engine::ScopedCapture log;
    engine::UiNode* node = nullptr;
};

TEST_F(NotchAdapterWorld, CutoutsWithoutCutoutsDoNothingAndAllFallsBackToTheSafeArea) {
    ui.Screen().SetSafeArea({0, 0, 400, 740});
    Badge(RectNotchAdapter::AdaptationType::Cutouts, RectNotchAdapter::Down);
    RunFor(6);
    EXPECT_EQ(Y(), 700);
    EXPECT_EQ(log->Count(engine::LogLevel::Information, "[RectNotchAdapter]"), 0u);

    Badge(RectNotchAdapter::AdaptationType::All, RectNotchAdapter::Down);
    Frame();
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Information, "[RectNotchAdapter] starts SafeArea adaptation type."));
    RunFor(1);
    // The safe area ends at y 740 and the badge at 760, so it goes down by 20.
    EXPECT_EQ(Y(), 680);
}

TEST_F(NotchAdapterWorld, TheNotchMovesTheBadgeInFifteenFramesAndAgainFromWhereItIs) {
    ui.Screen().SetCutouts({{150, 750, 100, 50}});  // x 150..250, y 750..800
    Badge(RectNotchAdapter::AdaptationType::Cutouts, RectNotchAdapter::Down);
    ExpectCorrection(Track(30), 700, 690);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Information, "[RectNotchAdapter] starts Cutouts adaptation type."));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "[RectNotchAdapter] Badge is on notch"));

    // Touching the notch's edge is no overlap; a deeper notch found at the next check, 5 s after the
    // last, moves it on from where it is towards the remembered place plus the new move.
    ui.Screen().SetCutouts({{150, 720, 100, 80}});
    RunFor(4.5);
    EXPECT_EQ(Y(), 690);
    // At 690 the badge's top is at 750 and the notch begins at 720, a move of -30. It is added to
    // the remembered 700, giving 670, not to the current 690.
    ExpectCorrection(Track(60), 690, 670);
}

TEST_F(NotchAdapterWorld, NoDirectionPutsAnOverlappingBadgeBackInItsPlace) {
    ui.Screen().SetSafeArea({0, 0, 400, 740});
    RectNotchAdapter& adapter = Badge(RectNotchAdapter::AdaptationType::SafeArea, 0);
    node->Rect().anchoredPosition.y = 720;
    RunFor(1);
    // With no direction allowed the move is zero, and the remembered 700 plus zero replaces the
    // 720 set by hand.
    EXPECT_EQ(Y(), 700);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "[RectNotchAdapter] Badge is out of safeArea"));
    node->Rect().anchoredPosition = {0, 0};
    adapter.ResetPosition();
    EXPECT_EQ(node->Rect().anchoredPosition, glm::vec2(100, 700));
}

TEST_F(NotchAdapterWorld, SafeAreaAdapterMovesOnlyTheAnchorsOfItsSides) {
    ui.Screen().SetSafeArea({10, 20, 380, 740});
    engine::SceneObject& panel = Element(Canvas(), "Panel", {5, 6}, {50, 60});
    engine::RectTransform& rect = NodeOf(panel).Rect();
    rect.anchorMin = {0.1f, 0.1f};
    rect.anchorMax = {0.9f, 0.9f};
    auto& adapter = panel.AddComponent<RectSafeAreaAdapter>();  // every side, by default
    // No frame is needed: adding the component already writes the anchors as shares of the screen,
    // here 0.025 to 0.975 across and 0.025 to 0.95 up.
    EXPECT_EQ(rect.anchorMin, glm::vec2(10.0f / 400, 20.0f / 800));
    EXPECT_EQ(rect.anchorMax, glm::vec2(390.0f / 400, 760.0f / 800));
    adapter.SetEnabled(false);
    // The anchors get other values while the adapter is off, so x keeping 0.1 and 0.9 afterwards
    // shows that Vertical leaves that axis alone.
    rect.anchorMin = {0.1f, 0.1f};
    rect.anchorMax = {0.9f, 0.9f};
    adapter.impact = RectSafeAreaAdapter::Vertical;
    adapter.SetEnabled(true);
    EXPECT_EQ(rect.anchorMin, glm::vec2(0.1f, 20.0f / 800));
    EXPECT_EQ(rect.anchorMax, glm::vec2(0.9f, 760.0f / 800));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(5, 6));
}

}  // namespace
