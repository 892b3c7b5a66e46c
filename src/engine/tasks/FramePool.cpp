/*
 * Serves small frames from per-thread free lists, one for each 32-byte step of size, and larger
 * ones from the heap. When a list is empty, a block is cut from the current chunk. Freed blocks go
 * back to a list, and chunks are released only with the pool.
 */
#include "engine/tasks/FramePool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace bw::engine {
namespace {

constexpr std::size_t Granule = 32;
constexpr std::size_t Classes = 16;  // frames up to 512 bytes come from the pool
constexpr std::size_t ChunkBytes = 64 * 1024;

// The link lies in the freed block itself, so the list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

class Pool {
public:
    void* Allocate(std::size_t size) {
        // Rounds up: 100 bytes is class 4, a 128-byte block; 480 is class 15, the last pooled, and
        // 481 goes to the heap.
        const std::size_t cls = (size + Granule - 1) / Granule;
        if (cls >= Classes) return ::operator new(size);
        if (FreeBlock* block = free[cls]) {
            free[cls] = block->next;
            return block;
        }
        const std::size_t bytes = cls * Granule;
        if (chunkLeft < bytes) {
            chunks.push_back(std::make_unique<std::byte[]>(ChunkBytes));
            chunkNext = chunks.back().get();
            chunkLeft = ChunkBytes;
        }
        void* block = chunkNext;
        chunkNext += bytes;
        chunkLeft -= bytes;
        return block;
    }

    void Free(void* frame, std::size_t size) noexcept {
        // The size must be the one given to Allocate, or the block joins the wrong list.
        const std::size_t cls = (size + Granule - 1) / Granule;
        if (cls >= Classes) return ::operator delete(frame);
        auto* block = static_cast<FreeBlock*>(frame);
        block->next = free[cls];
        free[cls] = block;
    }

private:
    std::array<FreeBlock*, Classes> free{};
    std::vector<std::unique_ptr<std::byte[]>> chunks;
    std::byte* chunkNext = nullptr;
    std::size_t chunkLeft = 0;
};

Pool& ThreadPool() {
    thread_local Pool pool;
    return pool;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    return ThreadPool().Allocate(size);
}

void FramePool::Free(void* frame, std::size_t size) noexcept {
    ThreadPool().Free(frame, size);
}

}  // namespace bw::engine
