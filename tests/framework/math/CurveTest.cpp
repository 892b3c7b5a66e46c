/*
 * Checks Curve, a path through a list of anchors with a parameter that runs from 0 at the first
 * anchor to 1 at the last. Anchor supplies the position and the conversions between local and
 * world space that the curve needs. The tests sample points, look up nodes by name, search for the
 * nearest point and collect the drawn lines. Curves with no anchor or just one are covered
 * separately, since they have no segment to work on.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "framework/math/Curve.h"

using namespace bw;

namespace {

// A transform with a position, a rotation and a scale.
class Anchor final : public ICurveAnchor {
public:
    Anchor(std::string name, glm::vec3 position, float yawDegrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f))
        : name(std::move(name)),
          position(position),
          rotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0))),
          scale(scale) {}

    glm::vec3 Position() const override { return position; }
    // The order is scale, rotate, move. InverseTransformPoint must undo these steps in the
    // opposite order, or the two would disagree for a turned or unevenly scaled anchor.
    glm::vec3 TransformPoint(const glm::vec3& local) const override {
        return position + rotation * (scale * local);
    }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const override {
        // Divides by each component of the scale, so none of them may be zero.
        return (glm::inverse(rotation) * (world - position)) / scale;
    }
    std::string_view Name() const override { return name; }

private:
    std::string name;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

Curve MakeCurve(std::vector<std::shared_ptr<const ICurveAnchor>> anchors) {
    return Curve(anchors);
}

std::shared_ptr<const ICurveAnchor> MakeAnchor(std::string name, glm::vec3 position, float yaw = 0.0f) {
    return std::make_shared<Anchor>(std::move(name), position, yaw);
}

// The tolerance is absolute and applies to each axis separately.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << name;
}

}  // namespace

TEST(Curve, PointsAlongAStraightCurve) {
    const Curve curve = MakeCurve({MakeAnchor("a", {0, 0, 0}), MakeAnchor("b", {0, 0, 10})});
    struct Case {
        const char* name;
        float t;
        glm::vec3 expected;
    };
    // The two ends behave differently. Above 1 the curve stays on the last anchor, while below 0
    // it runs on behind the first: at -0.5 that is 10 * 0.618034 * 0.5, about 3.09 units, so z is
    // about -3.09.
    const Case cases[] = {
        {"start", 0.0f, {0, 0, 0}},
        {"end", 1.0f, {0, 0, 10}},
        {"middle", 0.5f, {0, 0, 5}},
        {"above 1", 3.0f, {0, 0, 10}},
        {"below 0: behind the first anchor", -0.5f, {0, 0, -10 * 0.618034f * 0.5f}},
    };
    for (const auto& c : cases) ExpectNear(curve.At(c.t), c.expected, c.name);

    // The curve's end lies at (0, 0, 5) relative to this anchor. Undoing its turn of 90 degrees
    // about y takes that to (-5, 0, 0).
    const Anchor space("space", {0, 0, 5}, 90.0f);
    ExpectNear(curve.At(1.0f, space), {-5, 0, 0}, "in the local space of a turned transform");
}

TEST(Curve, TurnedAnchorBendsThePath) {
    // A yaw of -90 degrees turns the last anchor's forward direction from +z to -x and leaves its
    // position alone, so the path bends but its end does not move.
    const Curve curve = MakeCurve({MakeAnchor("a", {0, 0, 0}), MakeAnchor("b", {0, 0, 10}, -90.0f)});
    const glm::vec3 middle = curve.At(0.5f);
    EXPECT_GT(std::abs(middle.x), 0.5f) << "arrives along -x, so the middle leaves the straight line";
    ExpectNear(curve.At(1.0f), {0, 0, 10}, "still ends on the anchor");
}

TEST(Curve, EmptyAndSingleAnchorCurves) {
    const Curve empty;
    for (float t : {-1.0f, 0.0f, 0.5f, 2.0f}) ExpectNear(empty.At(t), {0, 0, 0}, "no anchors");
    // Both references start out non-null, which shows that GetSegment clears them when there is no
    // segment.
    Curve::AnchorRef head = MakeAnchor("x", {1, 1, 1});
    Curve::AnchorRef tail = head;
    empty.GetSegment(0, head, tail);
    EXPECT_EQ(head, nullptr);
    EXPECT_EQ(tail, nullptr);

    const Curve single = MakeCurve({MakeAnchor("only", {2, 3, 4})});
    for (float t : {-1.0f, 0.0f, 0.5f, 2.0f}) ExpectNear(single.At(t), {2, 3, 4}, "one anchor");

    // Starts at a value no node can have, to show that it is overwritten. A node's parameter is
    // its index divided by the number of anchors minus one, and with one anchor that divisor is
    // zero.
    float t = -5.0f;
    Curve::AnchorRef node;
    ASSERT_TRUE(single.TryGetNode("only", node, t));
    EXPECT_EQ(t, 0.0f) << "not 0 / 0";
    ExpectNear(single.GetNearestPoint({9, 9, 9}, t), {2, 3, 4}, "nearest on one anchor");
    EXPECT_EQ(t, 0.0f);
    single.GetNearestPoint({9, 9, 9}, t, true);
    EXPECT_EQ(t, 0.0f);
    ExpectNear(empty.GetNearestPoint({9, 9, 9}, t), {0, 0, 0}, "nearest without anchors");
}

TEST(Curve, NodesByName) {
    const Curve curve =
        MakeCurve({MakeAnchor("a", {0, 0, 0}), MakeAnchor("b", {0, 0, 10}), MakeAnchor("b", {0, 0, 20})});
    Curve::AnchorRef node;
    float t = 0.0f;
    EXPECT_TRUE(curve.TryGetNode("b", node, t));
    EXPECT_EQ(node, curve.Anchors()[1]) << "the first of that name";
    // The node has index 1 among three anchors, so t = 1 / (3 - 1) = 0.5.
    EXPECT_EQ(t, 0.5f);
    // A miss resets both outputs: the node becomes null and t becomes -1, which no named node has.
    EXPECT_FALSE(curve.TryGetNode("missing", node, t));
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(t, -1.0f);

    ExpectNear(curve.GetNodeOrNearestPoint("b", {5, 0, 0}, t), {0, 0, 10}, "named node");
    // No anchor has this name, so the position decides. The last argument limits the answer to
    // anchors, so z = 19 gives the one at 20.
    ExpectNear(curve.GetNodeOrNearestPoint("missing", {0, 0, 19}, t, true), {0, 0, 20}, "nearest instead");
    EXPECT_EQ(t, 1.0f);
}

TEST(Curve, NearestSegmentAndPoint) {
    const Curve curve =
        MakeCurve({MakeAnchor("a", {0, 0, 0}), MakeAnchor("b", {0, 0, 10}), MakeAnchor("c", {0, 0, 20})});
    // Segment 0 spans z from 0 to 10 and segment 1 from 10 to 20. The offset of 1 along x does not
    // affect the choice.
    EXPECT_EQ(curve.GetNearestSegmentIndex({1, 0, 3}), 0);
    EXPECT_EQ(curve.GetNearestSegmentIndex({1, 0, 16}), 1);

    float t = 0.0f;
    const glm::vec3 halfway = curve.GetNearestPoint({0, 0, 5}, t, true);
    ExpectNear(halfway, {0, 0, 10}, "exactly halfway gives the later anchor");
    EXPECT_EQ(t, 0.5f);

    // Without the last argument the answer may lie between anchors. A z of 14 is 0.4 of the way
    // along the second of two segments, so t = (1 + 0.4) / 2 = 0.7. The wider tolerances leave
    // room for an approximate result.
    const glm::vec3 precise = curve.GetNearestPoint({3, 0, 14}, t);
    EXPECT_NEAR(precise.z, 14.0f, 0.1f);
    EXPECT_NEAR(precise.x, 0.0f, 1e-4f);
    EXPECT_NEAR(t, 0.7f, 0.01f);
    ExpectNear(curve.At(t), precise, "t is the point's parameter");
}

TEST(Curve, GizmoDrawsSixteenPiecesPerAnchor) {
    const Curve curve = MakeCurve({MakeAnchor("a", {0, 0, 0}), MakeAnchor("b", {0, 0, 10})});
    std::vector<std::pair<glm::vec3, glm::vec3>> lines;
    curve.DrawGizmo({1, 0, 0, 1}, [&](const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
        EXPECT_EQ(color.r, 1.0f);
        lines.emplace_back(from, to);
    });
    // The number of pieces follows the anchors, not the segments: two anchors give 2 * 16 = 32
    // pieces although they form one segment.
    ASSERT_EQ(lines.size(), 32u);
    ExpectNear(lines.front().first, {0, 0, 0}, "first piece");
    ExpectNear(lines.back().second, {0, 0, 10}, "last piece");
    // Each piece must start where the one before it ended, so the drawn path has no gaps.
    for (size_t i = 1; i < lines.size(); ++i) ExpectNear(lines[i].first, lines[i - 1].second, "joined");
}
