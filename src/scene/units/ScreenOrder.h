#pragma once

#include <span>

#include <glm/vec3.hpp>

namespace bw {

// The order in which the player sees units on screen, from an anchor: units to the left first, then the
// anchor, then those to the right, each side from near to far.
class ScreenOrder {
public:
    // The weight of the sideways offset against the distance in a unit's key.
    static constexpr float SideWeight = 0.381966f;

    // The camera of the drawn world never turns: its right axis is the world's x.
    static constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};

    // A unit's key seen from the anchor: the signed distance, less the weighted sideways offset.
    static float Key(glm::vec3 anchor, glm::vec3 position);

    // The index of the sibling of `anchor` (an index into `positions`) going next (right) or previous
    // (left); -1 when there is no other unit. `order` receives the positions' indices sorted by key and
    // must be as large as `positions`.
    static int Sibling(std::span<const glm::vec3> positions, int anchor, bool next, std::span<int> order);
};

}  // namespace bw
