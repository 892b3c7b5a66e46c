#pragma once

namespace bw::engine {

// Singleton: one per registering scope, made on first resolution (entry points: when the scope is built).
// Transient: a new one on every resolution, owned by the resolving scope. Instance: given, not made.
enum class ServiceLifetime { Singleton, Transient, Instance };

}  // namespace bw::engine
