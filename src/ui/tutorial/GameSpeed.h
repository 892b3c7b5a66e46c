#pragma once

namespace bw {

namespace engine {
class Time;
}

// A stretch of game time at another speed: it sets the engine's time scale at once and, when it ends (its
// Dispose, or its destruction), sets it back to 1 if asked to. The last writer of the scale wins.
class GameSpeed {
public:
    GameSpeed(engine::Time& time, double timeScale, bool isDisposeResetTime);
    ~GameSpeed() { Dispose(); }
    GameSpeed(const GameSpeed&) = delete;
    GameSpeed& operator=(const GameSpeed&) = delete;

    // Ends the stretch once; later calls do nothing.
    void Dispose();

private:
    engine::Time* time;
    bool isDisposeResetTime;
    bool disposed = false;
};

}  // namespace bw
