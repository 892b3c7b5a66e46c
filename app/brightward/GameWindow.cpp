/*
 * Builds the renderer, input, sound, tweens and UI of one run and ties them to the frame loop.
 * Each frame reads input in Update, lays out and advances the UI in LateUpdate, and draws at
 * EndOfFrame, the world first and the UI over it. The loop's callbacks hold a plain pointer to the
 * window, so their subscriptions must end before the parts they use.
 */
#include "GameWindow.h"

#include "Product.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace bw::app {

std::unique_ptr<GameWindow> GameWindow::Create(const Options& options, engine::FrameLoop& loop) {
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->loop = &loop;
    window->screenshotFile = options.screenshot;
    // Without a frame count the first frame is captured; with a count of 30, Render skips the
    // frames below 30 in a headless run and captures at 30.
    window->screenshotFrame = options.frames.value_or(1);
    engine::SdlRendererOptions rendererOptions;
    rendererOptions.title = WindowTitle;
    if (options.headless) {
        if (options.screenshot) {
            window->renderer = engine::SdlRenderer::CreateOffscreen(rendererOptions.windowSize);
            window->firstDrawnFrame = window->screenshotFrame;
        } else {
            window->renderer = std::make_unique<engine::NullRenderer>(rendererOptions.windowSize);
            window->draws = false;
        }
        auto scripted = std::make_unique<engine::ScriptedInputSource>();
        // The plain pointer is taken before the move; source owns the object from then on.
        window->script = scripted.get();
        window->source = std::move(scripted);
    } else {
        auto sdl = engine::SdlRenderer::CreateWindowed(rendererOptions);
        auto sdlInput = std::make_unique<engine::SdlInputSource>();
        if (sdl) sdlInput->SetPixelsPerPoint(sdl->PixelsPerPoint());
        window->windowRenderer = sdl.get();
#ifdef BW_DEBUG_PANEL
        if (sdl) window->overlay = engine::DebugOverlay::Create(*sdl);
#endif
        window->windowInput = sdlInput.get();
        window->renderer = std::move(sdl);
        window->source = std::move(sdlInput);
    }
    // Checked before anything is attached to the loop, so a failed start leaves no callback
    // behind.
    if (!window->renderer) return nullptr;
    window->input = std::make_unique<engine::Input>(*window->source, &loop.Application());
    window->audio = engine::AudioSystem::Create(options.headless);
    window->audio->AttachTo(loop);
    window->tweens = std::make_unique<engine::TweenManager>(loop);
    const auto spriteFolder = engine::Resources::DefaultRoot() / "sprites";
    if (std::filesystem::is_directory(spriteFolder))
        window->sprites.LoadFolder(*window->renderer, spriteFolder);
    window->ui = std::make_unique<engine::UiRoot>(window->renderer->Fonts(), &window->sprites);
    window->ui->Screen().SetSize(window->renderer->OutputSize());
    window->events = std::make_unique<engine::UiEventSystem>(*window->ui, *window->input);

    // The window lives on the heap, so this address stays valid when the returned unique_ptr is
    // moved.
    GameWindow* self = window.get();
    window->frames.push_back(loop.Add(
        engine::Phase::Update, [self] { self->input->Update(); }, engine::PhaseOrder::Scopes));
    window->frames.push_back(loop.Add(engine::Phase::LateUpdate, [self] {
        // The output size is read again every frame, so the layout follows a change of size before
        // Render draws it.
        self->ui->Screen().SetSize(self->renderer->OutputSize());
        self->ui->Update(self->loop->GetTime().UnscaledDelta());
    }));
    window->frames.push_back(loop.Add(engine::Phase::EndOfFrame, [self] { self->Render(); }));
    return window;
}

// The callbacks go first, since they use the UI and input. The event system goes before the UI it
// refers to, and the UI before the renderer and sprites, which are destroyed later as members.
GameWindow::~GameWindow() {
    frames.clear();
    events.reset();
    ui.reset();
    tweens.reset();
    audio.reset();
}

#ifdef BW_DEBUG_PANEL
engine::DebugOverlay* GameWindow::Overlay() const {
    return overlay.get();
}
#endif

void GameWindow::Render() {
    // Done ahead of the early return, so the camera has the right viewport even in frames that are
    // not drawn.
    if (drawnWorld) drawnWorld->Camera().SetViewport(renderer->OutputSize());
    if (!draws || loop->GetTime().FrameCount() < firstDrawnFrame) return;
    renderer->BeginFrame(drawnWorld ? drawnWorld->Camera().Background()
                                    : engine::Color::FromBytes(24, 28, 44));
    if (drawnWorld) drawnWorld->Draw(*renderer);
    ui->Render(*renderer);
#ifdef BW_DEBUG_PANEL
    if (overlay) overlay->Render();
#endif
    if (screenshotFile && !screenshotTaken && loop->GetTime().FrameCount() >= screenshotFrame) {
        // Captured before Present, because SDL does not promise to keep the drawn frame after
        // presenting it.
        screenshotTaken = renderer->CaptureFrame(*screenshotFile);
        if (screenshotTaken)
            engine::Log::Info("Saved the frame as " + screenshotFile->string(), "GameWindow");
        // Quits even when the capture failed, so the run still ends; ScreenshotSaved then returns
        // false.
        loop->Application().RequestQuit();
    }
    renderer->Present();
}

}  // namespace bw::app
