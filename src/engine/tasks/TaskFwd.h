#pragma once

namespace bw::engine {

// The coroutine task of engine/tasks/Task.h, for headers that only name it: the coroutine machinery and
// the log stay out of the files that include them.
template <class T = void>
class Task;

}  // namespace bw::engine
