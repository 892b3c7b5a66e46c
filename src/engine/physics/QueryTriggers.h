#pragma once

namespace bw::engine {

// Whether a query meets trigger colliders too.
enum class QueryTriggers { Collide, Ignore };

}  // namespace bw::engine
