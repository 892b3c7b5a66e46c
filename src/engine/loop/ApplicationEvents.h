#pragma once

#include "engine/core/Signal.h"

namespace bw::engine {

// What the operating system tells the game about the application as a whole.
class ApplicationEvents {
public:
    Signal<bool> OnFocusChanged;  // true: focus gained
    Signal<bool> OnPause;         // true: paused (sent to the background)
    Signal<> OnQuit;
    Signal<> OnLowMemory;

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    bool HasFocus() const { return focused; }

    void SetFocus(bool value) {
        if (value == focused) return;
        focused = value;
        OnFocusChanged.Raise(value);
    }
    void SetPaused(bool value) {
        if (value == paused) return;
        paused = value;
        OnPause.Raise(value);
    }
    bool IsPaused() const { return paused; }

private:
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
};

}  // namespace bw::engine
