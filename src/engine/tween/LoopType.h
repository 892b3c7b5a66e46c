#pragma once

namespace bw::engine {

// How a looping tween starts its next cycle: again from the start, or back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace bw::engine
