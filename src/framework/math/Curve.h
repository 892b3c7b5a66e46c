#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/math/ICurveAnchor.h"

namespace bw {

// A smooth path through an ordered list of anchors, evaluated by a parameter from 0 to 1. The path
// leaves every anchor along the anchor's forward axis (+z) and arrives at the next one along that one's
// forward axis. With n = anchors - 1 segments, anchor i sits at parameter i / n.
class Curve {
public:
    using AnchorRef = std::shared_ptr<const ICurveAnchor>;
    using LineDrawer =
        std::function<void(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color)>;

    std::vector<AnchorRef> anchors;

    Curve() = default;
    explicit Curve(std::span<const AnchorRef> anchors);
    void SetAnchors(std::span<const AnchorRef> newAnchors);
    std::span<const AnchorRef> Anchors() const { return anchors; }

    // The origin for a curve without anchors; t above 1 gives the last anchor, t below 0 a point behind
    // the first anchor along its forward axis.
    glm::vec3 At(float t) const;
    // The same point in the local space of `space`.
    glm::vec3 At(float t, const ICurveAnchor& space) const;
    static glm::vec3 At(const ICurveAnchor& head, const ICurveAnchor& tail, float subT);

    // The anchors at index and index + 1, each clamped into the anchor range; both null without anchors.
    void GetSegment(int32_t index, AnchorRef& head, AnchorRef& tail) const;
    // The first anchor of that name; false with a null node and t = -1 when none has it.
    bool TryGetNode(std::string_view nodeName, AnchorRef& node, float& t) const;
    glm::vec3 GetNodeOrNearestPoint(std::string_view nodeName, const glm::vec3& worldPosition, float& t,
                                    bool fast = false) const;
    // The fast form answers the nearer anchor of the nearest segment; the precise form searches the
    // segment. A curve without anchors answers the origin, and one of a single anchor that anchor, with t =
    // 0.
    glm::vec3 GetNearestPoint(const glm::vec3& worldPosition, float& t, bool fast = false) const;
    int32_t GetNearestSegmentIndex(const glm::vec3& worldPosition) const;

    // Debug drawing: 16 straight pieces per anchor.
    void DrawGizmo(const glm::vec4& color, const LineDrawer& drawLine) const;

private:
    int32_t SegmentCount() const { return static_cast<int32_t>(anchors.size()) - 1; }
    // Anchor parameter i / n; 0 on a curve of one anchor, where every parameter gives that anchor.
    float ParameterOf(float position) const;
};

}  // namespace bw
