/*
 * Keeps the taken indices in an ordered set and searches upwards from dirtyIndex for a free one.
 */
#include "framework/random/IndicesPool.h"

namespace bw {

bool IndicesPool::TryRetain(int32_t index) {
    return indices.insert(index).second;
}

int32_t IndicesPool::Retain() {
    while (indices.contains(dirtyIndex)) ++dirtyIndex;
    indices.insert(dirtyIndex);
    return dirtyIndex;
}

void IndicesPool::Release(int32_t index) {
    if (indices.erase(index) == 0) return;
    // Releasing 2 with dirtyIndex 5 moves the next search back to 2.
    if (index >= 0 && index < dirtyIndex) dirtyIndex = index;
}

}  // namespace bw
