#pragma once

namespace bw {

// The live form of a param: a plain observable number, or a value accumulated from its sources.
enum class ParamBehaviour { Simple = 1, Accumulator = 2 };

}  // namespace bw
