#pragma once

#include <cstdint>
#include <set>

namespace bw {

// Hands out the lowest free non-negative index. An index is handed out at most once until it is
// released, whatever mix of Retain and TryRetain took the others.
class IndicesPool {
public:
    // Takes the index; true when it was free.
    bool TryRetain(int32_t index);
    // Takes and returns the lowest free index.
    int32_t Retain();
    // Frees a taken index; a free one changes nothing.
    void Release(int32_t index);

private:
    std::set<int32_t> indices;
    // Every index below it is taken, so the search for a free one starts here.
    int32_t dirtyIndex = 0;
};

}  // namespace bw
