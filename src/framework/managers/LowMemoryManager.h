#pragma once

#include <functional>

namespace bw {

namespace engine {
class FrameLoop;
}

// The process-wide answer to the system's low-memory notification: three cleanup steps a quarter of a
// second apart, at most once per second of game time. The steps run through the SDK's delayed calls on
// the main thread, which the caller hands in (this layer does not reach the SDK itself).
class LowMemoryManager {
public:
    // Runs `action` on the main thread after `seconds` of real time.
    using DelayedCall = std::function<void(float seconds, std::function<void()> action)>;
    // Lets go of assets no one uses any more.
    using Unloader = std::function<void()>;

    // Subscribes to the loop's low-memory notification; every call adds one more subscription, kept for
    // the life of the loop.
    static void Init(engine::FrameLoop& loop, DelayedCall executeWithDelay, Unloader unloadUnusedAssets);

    // One notification at game time `now`.
    static void LowMemory(double now, const DelayedCall& executeWithDelay,
                          const Unloader& unloadUnusedAssets);
    // The next cleanup step: 0 unloads unused assets, 1 returns the run time's free memory to the system,
    // 2 would run the Android collector (nothing on this platform); later steps do nothing.
    static void Clear(const Unloader& unloadUnusedAssets);
    static void Unload(const Unloader& unloadUnusedAssets);

    // The next cleanup step's number.
    static int Index();
};

}  // namespace bw
