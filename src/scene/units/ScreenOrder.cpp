/*
 * Picks the unit to the left or right of an anchor by sorting all units on a signed key. Past
 * either end of that order it falls back to the anchor's two nearest neighbours.
 */
#include "scene/units/ScreenOrder.h"

#include <algorithm>
#include <numeric>

#include <glm/geometric.hpp>

namespace bw {

float ScreenOrder::Key(glm::vec3 anchor, glm::vec3 position) {
    const glm::vec3 d = position - anchor;
    const float p = glm::dot(d, Right);
    const float s = p >= 0 ? 1.0f : -1.0f;
    // The offset never exceeds the distance and its weight is below one, so the sign tells the
    // side. An offset of (3, 0, 4) gives 5 - 1.146 = 3.854, and (-3, 0, 4) gives -3.854.
    return s * glm::length(d) - SideWeight * p;
}

int ScreenOrder::Sibling(std::span<const glm::vec3> positions, int anchor, bool next, std::span<int> order) {
    const int count = static_cast<int>(positions.size());
    if (count <= 1 || anchor < 0 || anchor >= count) return -1;
    const glm::vec3 from = positions[static_cast<size_t>(anchor)];
    std::iota(order.begin(), order.begin() + count, 0);
    std::stable_sort(order.begin(), order.begin() + count, [&](int a, int b) {
        return Key(from, positions[static_cast<size_t>(a)]) < Key(from, positions[static_cast<size_t>(b)]);
    });
    const int at = static_cast<int>(std::find(order.begin(), order.begin() + count, anchor) - order.begin());
    if (next && at < count - 1) return order[static_cast<size_t>(at + 1)];
    if (!next && at >= 1) return order[static_cast<size_t>(at - 1)];
    // With two units the other one is the answer in both directions; below this line there are at
    // least three, so `order[2]` exists.
    if (count == 2) return order[static_cast<size_t>((at + 1) % count)];
    // At an end: turn to the nearer side among the anchor's two nearest neighbours.
    const auto distance = [&](int i) {
        const glm::vec3 d = positions[static_cast<size_t>(i)] - from;
        return glm::dot(d, d);
    };
    std::stable_sort(order.begin(), order.begin() + count,
                     [&](int a, int b) { return distance(a) < distance(b); });
    // The anchor comes first at no distance, unless another unit stands on it too.
    const int first = order[0] == anchor ? order[1] : order[0];
    const int second = order[0] == anchor || order[1] == anchor ? order[2] : order[1];
    const float q =
        glm::dot(positions[static_cast<size_t>(second)] - positions[static_cast<size_t>(first)], Right);
    // Next takes the neighbour further right, previous the one further left. For x of 0, 1 and 3,
    // next from 3 compares 1 and 0 and gives 1.
    if (next) return q > 0 ? second : first;
    return q <= 0 ? second : first;
}

}  // namespace bw
