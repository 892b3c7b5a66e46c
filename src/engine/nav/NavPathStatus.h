#pragma once

namespace bw::engine {

// Complete: the path ends at the destination. Partial: the destination cannot be reached and the path
// ends at the nearest reachable point. Invalid: there is no path (no mesh, or an end off the mesh).
enum class NavPathStatus { Complete, Partial, Invalid };

}  // namespace bw::engine
