#pragma once

#include <cstdint>

namespace bw {

// The order in which an interactable offers its free activities to an actor. Any other value acts as
// Fast.
enum class Picking : int32_t {
    // The activities' own order.
    Fast = 0,
    // A shuffled order, drawn from the shared generator.
    Random = 1,
    // Nearest to the actor first.
    Nearest = 2,
};

}  // namespace bw
