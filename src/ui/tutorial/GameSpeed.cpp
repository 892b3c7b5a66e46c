/*
 * Writes the time scale on construction and, if asked, sets 1 at the end, not the scale found
 * before.
 */
#include "ui/tutorial/GameSpeed.h"

#include "engine/loop/Time.h"

namespace bw {

GameSpeed::GameSpeed(engine::Time& time, double timeScale, bool isDisposeResetTime)
    : time(&time), isDisposeResetTime(isDisposeResetTime) {
    time.SetTimeScale(timeScale);
}

void GameSpeed::Dispose() {
    if (disposed) return;
    disposed = true;
    if (isDisposeResetTime) time->SetTimeScale(1);
}

}  // namespace bw
