#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
}

// The overlay of a lesson's cutscene: an arrow that turns while it shows and, once a skip is offered, a
// hint on a single tap and the skip on a double tap: the background fades in over the scene and the skip
// action runs, once. Disposing it hides it.
class CutsceneModal final : public engine::Component {
public:
    // A canvas group over the scene that fades in when a skip starts.
    engine::Handle<engine::UiElement> fadeBackground;
    float fadeDuration = 0.25f;
    engine::Handle<engine::UiElement> skipButton;
    engine::Handle<engine::UiElement> minArrowRect;
    // The hint's canvas group.
    engine::Handle<engine::UiElement> infoView;
    float delayFade = 5;
    float durationFade = 2;
    glm::vec3 minRotationVector{0, 0, 0};
    float minRotationDuration = 1;
    // The element whose graphic takes the overlay's taps.
    engine::Handle<engine::UiElement> tapArea;

    void Fields(engine::FieldVisitor& v) override;

    // Offers the skip: `action` runs on the next double tap, once. The hint is hidden.
    CutsceneModal& WithSkip(std::function<void()> action);
    void ShowPrompt();
    void CallSkip();
    bool HasSkip() const { return static_cast<bool>(skipAction); }
    // The hint's and the background's alpha now.
    float HintAlpha() const;
    float BackgroundAlpha() const;
    void Dispose();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Click(int count);
    static void SetAlpha(engine::UiElement* element, float alpha);

    std::function<void()> skipAction;
    engine::Subscription clicks;
    // The hint's fade (game time): seconds since ShowPrompt, negative when none runs.
    double infoTime = -1;
    // The background's fade (real time): its start, negative when none runs.
    double showStart = -1;
    // The arrow's turn (real time): its start, negative when none runs.
    double arrowStart = -1;
    float arrowBase = 0;
};

// A cutscene overlay hidden when its part of a lesson ends, however it ends.
class ScopedCutscene {
public:
    explicit ScopedCutscene(CutsceneModal& shown) : screen(&shown) {}
    ~ScopedCutscene() { Dispose(); }
    ScopedCutscene(const ScopedCutscene&) = delete;
    ScopedCutscene& operator=(const ScopedCutscene&) = delete;

    void Dispose() {
        if (CutsceneModal* open = screen.Get()) open->Dispose();
        screen.Reset();
    }

private:
    engine::Handle<CutsceneModal> screen;
};

}  // namespace bw
