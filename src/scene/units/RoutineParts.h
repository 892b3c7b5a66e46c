#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace bw {

namespace engine {
class Component;
}
class UnitView;

// What the bodies' routines (moving, using, working, cleaning, interacting, fighting) share.
namespace routine_parts {

// Distances and squared lengths at or below this count as none.
inline constexpr float NonZero = 0.000244140625f;

// The body's unit for the log ("Guest_3"), or its object's name without a unit.
std::string UnitText(const UnitView& body);
// Where a component's object stands in the world.
glm::vec3 PositionOf(const engine::Component& component);

}  // namespace routine_parts

}  // namespace bw
