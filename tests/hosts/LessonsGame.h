#pragma once

// The real game for the tutorial's lessons: the game's host, window and world in the test's process,
// headless on the manual clock with the lessons on, from a fresh data folder, the player's taps made
// through the scripted input and the UI driver. Each test is a process of its own (the game leaves
// process-wide state behind).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/objects/World.h"
#include "engine/ui/UiDriver.h"
#include "support/TempFolder.h"

namespace bw {
class IParam;
class Scenario;
class TutorialController;
}  // namespace bw

namespace bw::engine {
class SceneObject;
class SdlRenderer;
class UiNode;
}  // namespace bw::engine

namespace bw::test {

class LessonsGame : public testing::Test {
protected:
    // The game on a fresh folder; `lessons` as a host sets them (unset: as the command line leaves them).
    // `drawn`: every frame is drawn into memory, for a reference picture (Renderer()).
    void Start(std::optional<bool> lessons = true, bool drawn = false);
    // Only the given lessons, in this order (before the location's UI is built).
    void UseLessons(std::vector<std::shared_ptr<Scenario>> lessons);
    std::shared_ptr<Scenario> Shipped(const char* name);

    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 120);
    void RunFrames(int frames);
    template <class T>
    T* Find() {
        return game->World().FindComponent<T>(false);
    }
    TutorialController* Tutorial();
    bool IsFinished(const std::string& name);
    double TimeScale();
    size_t Logged(std::string_view text) const;
    // The warnings, errors and exceptions logged so far, one a line: what a failed expectation shows.
    std::string Problems() const;
    // A part of the HUD, also while a lesson keeps the HUD switched off.
    engine::SceneObject* HudPart(const char* path);
    IParam& Money();
    static engine::UiNode& NodeOf(engine::SceneObject& object);
    // Taps past every message of the speech screen now shown: once to show it whole, once to go on.
    void TapThroughSpeech();
    void TapNode(engine::UiNode& node);
    // The frame's renderer of a drawn game; nullptr otherwise.
    engine::SdlRenderer* Renderer();

    TempFolder folder;
    engine::ScopedCapture log;
    std::unique_ptr<engine::LocalServicesProcess> services;
    std::optional<app::GameHost> host;
    std::unique_ptr<app::GameWindow> window;
    std::optional<app::GameWorld> game;
    std::optional<engine::UiDriver> driver;
};

}  // namespace bw::test
