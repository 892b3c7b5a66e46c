#pragma once

#include <cstddef>

namespace bw::engine {

// Allocates the frames of routines from size classes of reused blocks: routines start and end all the
// time (one per wait in many behaviours), and frames packed side by side resume faster than frames
// scattered over the heap. Main thread only, like the routines themselves.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace bw::engine
