/*
 * Builds local services, host, window and world in that order, steps the frame loop for a test,
 * and looks up live scene objects between frames. Start has to come first, because the other
 * members reach through the host, window or world it fills. Quit empties those three but keeps the
 * folder, so a second Start plays on from the saved data. Pointers handed out belong to the
 * running game and must not be used after Quit.
 */
#include "SceneRunGame.h"

#include <limits>

#include "Options.h"
#include "TestPaths.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleIds.h"
#include "data/params/ParamIds.h"
#include "data/units/UnitsGroups.h"
#include "engine/io/Resources.h"
#include "engine/loop/Time.h"
#include "engine/render/SdlRenderer.h"
#include "engine/world/DrawnWorld.h"
#include "logic/locations/LocationController.h"
#include "logic/units/UnitController.h"
#include "scene/LocationViewScope.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "support/ReferenceImage.h"

namespace bw::test {

void SceneRunGame::Start(bool pictures) {
    app::Options options;
    options.headless = true;
    if (pictures) {
        options.screenshot = folder.Path() / "unused.png";
        options.frames = std::numeric_limits<int64_t>::max();
    }
    options.dataDir = folder.Path();
    options.lessons = false;
    services = engine::LocalServicesProcess::Start(
        {BW_SERVICES_EXECUTABLE, engine::Resources::DefaultRoot(), folder.Path()});
    // Without services the run still goes on, with the options' own URL left as it was.
    if (services) options.servicesUrl = services->BaseUrl();
    host.emplace(options);
    window = app::GameWindow::Create(options, host->Loop());
    ASSERT_NE(window, nullptr);
    game.emplace(*host, *window);
    ASSERT_TRUE(game->Load());
}

void SceneRunGame::Quit() {
    // Raised while the world still exists, so that its slots can be saved; then the objects go in
    // reverse order of creation, since the world was built on the host and window.
    host->Loop().Application().OnQuit.Raise();
    game.reset();
    window.reset();
    host.reset();
}

// The condition is tested before each frame, so one that already holds runs none. A condition that
// is always false simply plays the time: 1.5 from 700 runs frames until the clock reaches 701.5.
bool SceneRunGame::RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) {
        if (done()) return true;
        host->RunFrame();
    }
    // The last frame may have met the condition while crossing the end.
    return done();
}

double SceneRunGame::Now() {
    return host->Loop().GetTime().Now();
}

std::vector<UnitView*> SceneRunGame::Patients() {
    std::vector<UnitView*> patients;
    const UnitsGroup* guests = nullptr;
    auto* view = Find<UnitsView>();
    if (!view || !UnitsGroups::TryGet("Guests", guests)) return patients;
    for (UnitView* body : view->UnitViews()) {
        if (body->Unit() && body->Unit()->Record().Group() == guests && body->IsPersistent() &&
            body->IsSpawned())
            patients.push_back(body);
    }
    return patients;
}

const ParamId* SceneRunGame::Param(const char* name) {
    const ParamId* id = nullptr;
    EXPECT_TRUE(ParamIds::TryGet(name, id)) << name;
    return id;
}

LocationController& SceneRunGame::Location() {
    return Find<LocationViewScope>()->GetContainer()->Resolve<LocationController>();
}

ModuleController* SceneRunGame::Module(const char* name) {
    const ModuleId* id = nullptr;
    ModuleController* module = nullptr;
    auto* scope = Find<LocationViewScope>();
    // The order matters: Location() dereferences the scope and its container unchecked, so both
    // are tested first.
    if (!scope || !scope->GetContainer() || !ModuleIds::TryGet(name, id) ||
        !Location().TryGet(ModuleDescriptor(id, 0), module))
        return nullptr;
    return module;
}

bool SceneRunGame::Matches(const std::string& name, std::optional<glm::vec3> center) {
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(&window->Renderer());
    auto* drawn = game->World().Services().Find<engine::DrawnWorld>();
    EXPECT_TRUE(renderer && drawn);
    if (!renderer || !drawn) return false;
    engine::WorldCamera& camera = drawn->Camera();
    camera.SetViewport(renderer->OutputSize());
    // The world's (x, y, z) lies on the screen's plane at (x, z + y).
    if (center) camera.SetCenter({center->x, center->z + center->y});
    // Draws without running a frame, so the game's clock stands still.
    renderer->BeginFrame(camera.Background());
    drawn->Draw(*renderer);
    return MatchesReference(*renderer, name);
}

}  // namespace bw::test
