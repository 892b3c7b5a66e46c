#pragma once

#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "foundation/Event.h"

namespace bw {

// Storable events of a fixed signature, so that configuration and scene data can hold one by type name.
// Each is created without listeners; none adds members of its own.
class BoolEvent final : public Event<bool> {};
class IntEvent final : public Event<int32_t> {};
class FloatEvent final : public Event<float> {};
class StringEvent final : public Event<const std::string&> {};
class Vector2Event final : public Event<glm::vec2> {};
class Vector2IntEvent final : public Event<glm::ivec2> {};
class Vector3Event final : public Event<glm::vec3> {};
class Vector3IntEvent final : public Event<glm::ivec3> {};
class QuaternionEvent final : public Event<glm::quat> {};
// An RGBA colour of floats.
class ColorEvent final : public Event<glm::vec4> {};

}  // namespace bw
