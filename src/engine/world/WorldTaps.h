#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/world/EnabledList.h"
#include "engine/world/ITapHandler.h"

namespace bw::engine {

class Input;
class UiEventSystem;
class WorldCamera;

// Turns the player's taps (a press released without a drag) into taps on the drawn world: a tap that the
// UI takes (where it is pressed) goes to the UI only; otherwise the handler whose box covers the tapped point
// of the camera's plane most closely (the smallest area, so a bed inside a room takes the tap before the
// room; at equal areas the one further in front, then the one that joined last) gets it. Main thread only.
class WorldTaps {
public:
    // `ui` may be none (no screen to take taps first).
    WorldTaps(Input& input, const WorldCamera& camera, UiEventSystem* ui = nullptr);
    WorldTaps(const WorldTaps&) = delete;
    WorldTaps& operator=(const WorldTaps&) = delete;

    // The handler takes taps for as long as the subscription lives.
    [[nodiscard]] Subscription Add(ITapHandler& handler) { return handlers.Add(handler); }

    // Whether the UI takes the pointer at this screen point, before the world.
    bool IsOverUi(glm::vec2 screenPoint) const;
    // The handler a tap at this screen point would reach, or none.
    ITapHandler* TargetAt(glm::vec2 screenPoint);
    // Delivers a tap at this screen point; false when no handler takes it.
    bool Tap(glm::vec2 screenPoint);

private:
    const WorldCamera& camera;
    UiEventSystem* ui;
    EnabledList<ITapHandler> handlers;
    std::vector<Subscription> subscriptions;
    bool pressedOverUi = false;
};

}  // namespace bw::engine
