#pragma once

// The real game for the scenes' runs: the game's host, window and world in the test's process, headless on
// the manual clock with the lessons off, on a fresh data folder, played frame by frame so that a test can
// look into the scenes and change a unit's state between frames. Each test is a process of its own (the
// game leaves process-wide state behind).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/objects/World.h"
#include "support/TempFolder.h"

namespace bw {
class LocationController;
class ModuleController;
class ParamId;
class UnitView;
}  // namespace bw

namespace bw::test {

class SceneRunGame : public testing::Test {
protected:
    // `pictures`: the game draws into memory with the window's SDL renderer (none of its frames is drawn
    // by itself), so that a test may draw the world when it wants to look (Matches).
    void Start(bool pictures = false);
    // Ends the run as a quit does (the slots are saved) and frees the game.
    void Quit();

    bool RunUntil(const std::function<bool()>& done, double seconds);
    // The frame loop's time since the start, in seconds.
    double Now();
    template <class T>
    T* Find() {
        return game->World().FindComponent<T>(true);
    }
    // The bodies of the shown location's admitted patients.
    std::vector<UnitView*> Patients();
    static const ParamId* Param(const char* name);
    // The shown location, and its module of that name at index 0 (none before the location is shown).
    LocationController& Location();
    ModuleController* Module(const char* name);
    // Draws the shown world (without the screens) centred on `center` (a world point) when given, and
    // compares it with tests/fixtures/ui/<name>_reference.png; false when it wrote the reference instead.
    bool Matches(const std::string& name, std::optional<glm::vec3> center = std::nullopt);

    TempFolder folder;
    engine::ScopedCapture log;
    std::unique_ptr<engine::LocalServicesProcess> services;
    std::optional<app::GameHost> host;
    std::unique_ptr<app::GameWindow> window;
    std::optional<app::GameWorld> game;
};

}  // namespace bw::test
