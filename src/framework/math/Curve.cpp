/*
 * Evaluates a path by blending, within each segment, two straight lines laid along the forward
 * axes of its end anchors. At(t) splits the curve parameter into a segment and a local position;
 * both it and the nearest-point search evaluate through the static At. That search first picks a
 * segment by coarse probes, then takes an end anchor or narrows the segment down, and ParameterOf
 * turns the local result back into a curve parameter. Anchor positions are read on every
 * evaluation, so a moved anchor shows in the next call.
 */
#include "framework/math/Curve.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace bw {

namespace {

constexpr float goldenRatioGap = 0.618034f;
constexpr int32_t preciseSearchSteps = 8;
constexpr int32_t gizmoPiecesPerAnchor = 16;

float Smoothstep(float s) {
    const float c = std::clamp(s, 0.0f, 1.0f);
    return 3.0f * c * c - 2.0f * c * c * c;
}

}  // namespace

Curve::Curve(std::span<const AnchorRef> anchors) {
    SetAnchors(anchors);
}

// The references must not be null, since evaluation dereferences them unchecked, and the span must
// not view this curve's own list, which assign overwrites.
void Curve::SetAnchors(std::span<const AnchorRef> newAnchors) {
    anchors.assign(newAnchors.begin(), newAnchors.end());
}

// One line starts at the head toward c1, the other ends at the tail coming from c2. The weight is
// 0 at the start and 1 at the end, with zero slope at both, so the direction there is purely that
// of the one line. Below 0 the weight stays 0 and the head's line simply continues backward.
glm::vec3 Curve::At(const ICurveAnchor& head, const ICurveAnchor& tail, float subT) {
    const glm::vec3 p0 = head.Position();
    const glm::vec3 p3 = tail.Position();
    const float a = glm::distance(p3, p0) * goldenRatioGap;
    const glm::vec3 c1 = head.TransformPoint({0.0f, 0.0f, a});
    const glm::vec3 c2 = tail.TransformPoint({0.0f, 0.0f, -a});
    const float w = Smoothstep(subT);
    const glm::vec3 from = p0 + (c1 - p0) * subT;
    const glm::vec3 to = c2 + (p3 - c2) * subT;
    return from + (to - from) * w;
}

glm::vec3 Curve::At(float t) const {
    if (anchors.empty()) return {0.0f, 0.0f, 0.0f};
    const int32_t n = SegmentCount();
    const float position = static_cast<float>(n) * t;
    // The inner clamp keeps a huge parameter within what the cast to int can hold. With three
    // anchors, t = 0.75 gives position 1.5, so segment 1 at 0.5. At t = 1 the index is n, where
    // GetSegment returns the last anchor as both head and tail and the control arms shrink to zero
    // length.
    const int32_t i =
        std::clamp(static_cast<int32_t>(std::clamp(position, -1.0f, static_cast<float>(n) + 1.0f)), 0, n);
    AnchorRef head;
    AnchorRef tail;
    GetSegment(i, head, tail);
    return At(*head, *tail, position - static_cast<float>(i));
}

glm::vec3 Curve::At(float t, const ICurveAnchor& space) const {
    return space.InverseTransformPoint(At(t));
}

void Curve::GetSegment(int32_t index, AnchorRef& head, AnchorRef& tail) const {
    if (anchors.empty()) {
        head = nullptr;
        tail = nullptr;
        return;
    }
    const int32_t last = SegmentCount();
    head = anchors[static_cast<size_t>(std::clamp(index, 0, last))];
    tail = anchors[static_cast<size_t>(std::clamp(index + 1, 0, last))];
}

float Curve::ParameterOf(float position) const {
    const int32_t n = SegmentCount();
    return n > 0 ? position / static_cast<float>(n) : 0.0f;
}

bool Curve::TryGetNode(std::string_view nodeName, AnchorRef& node, float& t) const {
    for (size_t i = 0; i < anchors.size(); ++i) {
        if (anchors[i]->Name() == nodeName) {
            node = anchors[i];
            t = ParameterOf(static_cast<float>(i));
            return true;
        }
    }
    node = nullptr;
    t = -1.0f;
    return false;
}

glm::vec3 Curve::GetNodeOrNearestPoint(std::string_view nodeName, const glm::vec3& worldPosition, float& t,
                                       bool fast) const {
    AnchorRef node;
    if (TryGetNode(nodeName, node, t)) return node->Position();
    return GetNearestPoint(worldPosition, t, fast);
}

int32_t Curve::GetNearestSegmentIndex(const glm::vec3& worldPosition) const {
    int32_t best = 0;
    float bestDistance = 0.0f;
    for (int32_t i = 0; i < SegmentCount(); ++i) {
        const ICurveAnchor& head = *anchors[static_cast<size_t>(i)];
        const ICurveAnchor& tail = *anchors[static_cast<size_t>(i + 1)];
        float distance = glm::distance(worldPosition, head.Position());
        // The tail itself is not measured: the next segment measures it as its head, and for the
        // last segment the probe at 0.99 stands close to it.
        for (float probe : {1.0f / 3.0f, 2.0f / 3.0f, 0.99f}) {
            distance = std::min(distance, glm::distance(worldPosition, At(head, tail, probe)));
        }
        // The first segment seeds the best distance; on a tie the earlier segment stays.
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

glm::vec3 Curve::GetNearestPoint(const glm::vec3& worldPosition, float& t, bool fast) const {
    t = 0.0f;
    if (anchors.empty()) return {0.0f, 0.0f, 0.0f};
    const int32_t i = GetNearestSegmentIndex(worldPosition);
    AnchorRef head;
    AnchorRef tail;
    GetSegment(i, head, tail);
    if (fast) {
        const bool headNearer =
            glm::distance(worldPosition, head->Position()) < glm::distance(worldPosition, tail->Position());
        // With a single anchor head and tail are the same, so the tail branch is taken, and
        // ParameterOf still gives 0 for i + 1.
        t = ParameterOf(static_cast<float>(headNearer ? i : i + 1));
        return headNearer ? head->Position() : tail->Position();
    }
    // Two probes that move toward the nearer one while their gap halves.
    float a = 1.0f / 3.0f;
    float b = 2.0f / 3.0f;
    for (int32_t step = 0; step < preciseSearchSteps; ++step) {
        // If the first probe is nearer at the start, the pair 1/3, 2/3 becomes 1/6, 1/3; otherwise
        // it becomes 2/3, 5/6. As the moves halve, they add up to less than 1/3, so neither probe
        // leaves the segment.
        const float gap = b - a;
        if (glm::distance(worldPosition, At(*head, *tail, a)) <
            glm::distance(worldPosition, At(*head, *tail, b))) {
            b = a;
            a = a - gap / 2.0f;
        } else {
            a = b;
            b = b + gap / 2.0f;
        }
    }
    // After eight halvings the gap is about 0.0013, so an answer at an anchor lands just short of
    // it, at about 0.002 or 0.998.
    const float s = (a + b) / 2.0f;
    t = ParameterOf(static_cast<float>(i) + s);
    return At(*head, *tail, s);
}

void Curve::DrawGizmo(const glm::vec4& color, const LineDrawer& drawLine) const {
    // Pieces are spread evenly over the whole parameter range, so their ends need not meet the
    // anchors: four anchors give 64 pieces over three segments.
    const int32_t pieces = gizmoPiecesPerAnchor * static_cast<int32_t>(anchors.size());
    for (int32_t k = 0; k < pieces; ++k) {
        drawLine(At(static_cast<float>(k) / static_cast<float>(pieces)),
                 At(static_cast<float>(k + 1) / static_cast<float>(pieces)), color);
    }
}

}  // namespace bw
