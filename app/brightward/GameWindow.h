#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "Options.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "engine/world/DrawnWorld.h"
#ifdef BW_DEBUG_PANEL
#include "engine/render/debug/DebugOverlay.h"
#endif

namespace bw::app {

// What the player sees, hears and touches: the renderer (a window, or none in --headless), input, sound,
// tweens and the UI, run by the frame loop. A screenshot is taken at the end of its frame; a headless run
// asked for one draws into memory with the same SDL renderer.
class GameWindow {
public:
    // Nothing when the window cannot be opened (logged).
    static std::unique_ptr<GameWindow> Create(const Options& options, engine::FrameLoop& loop);
    ~GameWindow();

    engine::UiRoot& Ui() { return *ui; }
    engine::Input& GetInput() { return *input; }
    // The scripted input of a headless run, which a host drives as the player; nullptr in a window.
    engine::ScriptedInputSource* Script() const { return script; }
    // The UI's side of the pointer, which takes a tap before the world does.
    engine::UiEventSystem& Events() { return *events; }
    engine::IRenderer& Renderer() { return *renderer; }
    engine::AudioSystem& Audio() { return *audio; }
    engine::TweenManager& Tweens() { return *tweens; }
    engine::SpriteLibrary& Sprites() { return sprites; }
    // The world drawn under the UI, over the whole screen (nullptr: none).
    void ShowWorld(engine::DrawnWorld* world) { drawnWorld = world; }
    // False when a screenshot was asked for and could not be saved.
    bool ScreenshotSaved() const { return !screenshotFile || screenshotTaken; }
#ifdef BW_DEBUG_PANEL
    // The development tools' layer over the window; none without a window.
    engine::DebugOverlay* Overlay() const;
#endif

private:
    GameWindow() = default;
    void Render();

    engine::FrameLoop* loop = nullptr;
    std::unique_ptr<engine::IRenderer> renderer;
    std::unique_ptr<engine::IInputSource> source;
    // The window's renderer and input when there is a window: a move to a screen of another pixel density
    // changes how mouse points map to pixels.
    engine::SdlRenderer* windowRenderer = nullptr;
    engine::SdlInputSource* windowInput = nullptr;
    engine::ScriptedInputSource* script = nullptr;
#ifdef BW_DEBUG_PANEL
    std::unique_ptr<engine::DebugOverlay> overlay;
#endif
    std::unique_ptr<engine::Input> input;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::TweenManager> tweens;
    engine::SpriteLibrary sprites;
    std::unique_ptr<engine::UiRoot> ui;
    std::unique_ptr<engine::UiEventSystem> events;
    engine::DrawnWorld* drawnWorld = nullptr;
    std::optional<std::filesystem::path> screenshotFile;
    int64_t screenshotFrame = 1;
    bool screenshotTaken = false;
    // A headless run without a screenshot shows no frame: it keeps the camera (taps find the world
    // through it) and the screens' layout (taps find the buttons by it), but draws neither the world's
    // renderers nor the screens.
    bool draws = true;
    // A headless screenshot run draws only the frame it captures: nothing carries over from one drawn
    // frame to the next, so the frames before it would be drawn for nobody.
    int64_t firstDrawnFrame = 0;
    std::vector<engine::Subscription> frames;
};

}  // namespace bw::app
