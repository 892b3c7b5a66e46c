/*
 * Builds and drives the running game that the lesson tests share. Start fills the fixture's
 * members in dependency order, and the other helpers work on them, so it has to come first. Game
 * time moves on only through host->RunFrame, which the tests reach by RunUntil and RunFrames.
 * Lookups go through the live world or the container of its UIScope, so their results depend on
 * how far the location has loaded.
 */
#include "LessonsGame.h"

#include "Options.h"
#include "TestPaths.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/io/Resources.h"
#include "engine/log/CaptureSink.h"
#include "engine/loop/Time.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiElement.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/RootModuleController.h"
#include "logic/tutorial/TutorialController.h"
#include "scene/LoadingScreen.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/UIScope.h"
#include "ui/tutorial/Scenarios.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace bw::test {

// The ASSERTs here return from Start alone, so a test goes on after a failed start unless it
// checks for that itself.
void LessonsGame::Start(std::optional<bool> lessons, bool drawn) {
    app::Options options;
    options.headless = true;
    options.dataDir = folder.Path();
    options.lessons = lessons;
    // A headless run asked for a screenshot draws every frame from the first on.
    if (drawn) options.screenshot = folder.Path() / "first_frame.png";
    services = engine::LocalServicesProcess::Start(
        {BW_SERVICES_EXECUTABLE, engine::Resources::DefaultRoot(), folder.Path()});
    // Has to be set before the host is built from these options; when the services did not start,
    // the URL keeps its default.
    if (services) options.servicesUrl = services->BaseUrl();
    host.emplace(options);
    window = app::GameWindow::Create(options, host->Loop());
    ASSERT_NE(window, nullptr);
    game.emplace(*host, *window);
    ASSERT_TRUE(game->Load());
    driver.emplace(window->Ui(), window->GetInput(), *window->Script());
}

// Empties the same list that Shipped searches, so a test fetches its lessons first and holds them
// by shared_ptr across the clear.
void LessonsGame::UseLessons(std::vector<std::shared_ptr<Scenario>> lessons) {
    Scenarios* all = Scenarios::Instance();
    ASSERT_NE(all, nullptr);
    all->all.clear();
    for (auto& lesson : lessons) all->all.emplace_back(std::move(lesson));
}

std::shared_ptr<Scenario> LessonsGame::Shipped(const char* name) {
    for (const auto& lesson : Scenarios::Instance()->all)
        if (lesson && lesson->ScenarioName() == name) return lesson.Shared();
    return nullptr;
}

// The condition is tested before each frame and once more after the last: with frames = 10 it is
// tried up to 11 times over 10 frames, and one that already holds costs no frame.
bool LessonsGame::RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        host->RunFrame();
    }
    return done();
}

void LessonsGame::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) host->RunFrame();
}

// Null until the UI scope and its container exist, which IsFinished reports as not finished.
TutorialController* LessonsGame::Tutorial() {
    auto* ui = Find<UIScope>();
    engine::Container* scope = ui ? ui->GetContainer() : nullptr;
    return scope ? scope->TryResolve<TutorialController>() : nullptr;
}

bool LessonsGame::IsFinished(const std::string& name) {
    TutorialController* controller = Tutorial();
    return controller && controller->IsFinished(name);
}

double LessonsGame::TimeScale() {
    return host->Loop().GetTime().TimeScale();
}

size_t LessonsGame::Logged(std::string_view text) const {
    return log->Count(engine::LogLevel::Information, text);
}

std::string LessonsGame::Problems() const {
    std::string lines;
    for (const engine::LogEntry& entry : log->Entries()) {
        if (entry.level >= engine::LogLevel::Warning)
            lines +=
                std::string(ToString(entry.level)) + ": " + entry.message + " " + entry.exceptionType + "\n";
    }
    return lines;
}

// Passing true lets the search reach an inactive HUD, which Find, passing false, does not.
engine::SceneObject* LessonsGame::HudPart(const char* path) {
    auto* hud = game->World().FindComponent<HUDModal>(true);
    return hud ? hud->Object().Find(path) : nullptr;
}

IParam& LessonsGame::Money() {
    IParam* money = nullptr;
    Find<UIScope>()->GetContainer()->Resolve<LocationController>().RootModule().TryGetParam(
        ParamIds::MoneySoft(), money);
    return *money;
}

engine::UiNode& LessonsGame::NodeOf(engine::SceneObject& object) {
    return engine::UiElement::Of(object)->Node();
}

void LessonsGame::TapThroughSpeech() {
    // The first lesson speaks while the location still loads: the player taps once the loading screen has
    // gone.
    RunUntil([&] { return Find<LoadingScreen>() == nullptr; });
    // This speech screen only: the next block of a lesson may show its own at once.
    engine::Handle<TutorialSpeechModal> shown(Find<TutorialSpeechModal>());
    // The handle turns empty once the screen is destroyed, and a screen that is already hiding
    // counts as closed, so no tap lands on it.
    const auto open = [&shown] {
        auto* frame = shown ? shown->Object().GetComponent<CanvasModal>() : nullptr;
        return frame && !frame->IsHiding();
    };
    // The cap ends the loop if the screen never closes; at two taps a message, 20 taps cover ten
    // messages.
    for (int taps = 0; taps < 20 && open(); ++taps) {
        RunUntil([&] { return !open() || shown->CurrentSpeech(); });
        // The wait above also ends when the screen closes, and then there is nothing left to tap.
        if (!open()) break;
        ASSERT_TRUE(driver->Click("Tap"));
        RunFrames(2);
    }
    EXPECT_FALSE(open());
    // The speech screen's hide, and the frames its lesson waits after it.
    RunFrames(60);
}

engine::SdlRenderer* LessonsGame::Renderer() {
    return window ? dynamic_cast<engine::SdlRenderer*>(&window->Renderer()) : nullptr;
}

void LessonsGame::TapNode(engine::UiNode& node) {
    driver->Tap(driver->ScreenCenter(node));
}

}  // namespace bw::test
