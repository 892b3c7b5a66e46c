#pragma once

namespace bw::engine {

// The phases of one frame, in the order they run.
enum class Phase { FixedUpdate, Update, LateUpdate, EndOfFrame };

// Orders within a phase: lower runs first. Components and entry points run before the tasks that wait
// on the phase; destruction of scene objects comes last in the frame.
namespace PhaseOrder {
inline constexpr int Scopes = -100;
inline constexpr int Scene = 0;
inline constexpr int Tasks = 1000;
inline constexpr int Destruction = 2000;
}  // namespace PhaseOrder

}  // namespace bw::engine
