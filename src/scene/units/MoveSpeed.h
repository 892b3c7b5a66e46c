#pragma once

#include <cstdint>

namespace bw {

// The pace a body walks at: kept as it is, walking (a share of the template's speed), running (the unit's
// speed param) or standing (a speed just above none, so that the agent keeps its path).
enum class MoveSpeed : int32_t { Unchanged = 0, Walk = 1, Run = 2, Stay = 3 };

}  // namespace bw
