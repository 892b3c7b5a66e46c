#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRef.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/infos/ScriptableEnumEntry.h"

namespace bw {

namespace engine {
class Container;
class Selectable;
class Time;
class UiNode;
class World;
}  // namespace engine

class ButtonFX;
class Finger;
class ModuleView;
class TutorialSpeechModal;
class CanvasModal;
class ScenarioHandle;
class StyleInfo;
class TutorialController;
template <class TModal>
class ModalsController;

// A lesson step could not find what it needs (a screen, a room): its message names what is missing.
class ScenarioNotFound final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One tutorial lesson: a named asset whose loop waits until the HUD is on screen, until its predecessor
// is finished and until its own trigger, claims itself from the tutorial controller, runs its steps and is
// recorded as finished, and then gives back what it hid, locked or slowed. The shared steps (hiding and
// locking HUD parts, locking a screen, speeches, the skip's fast-forward) are here; each lesson adds its
// steps. The lesson is configuration shared by the scopes: the services of the UI scope that launched it
// last are its own, and its loop ends with that scope.
class Scenario : public ScriptableEnumEntry {
public:
    // Below this squared length an element's scale counts as hidden already.
    static constexpr float HiddenScale = 0.000244140625f;
    static constexpr const char* TitleKey = "tutor_title";

    engine::AssetRef<Scenario> previousScenario;
    float skipCutsceneSpeed = 25;

    ~Scenario() override;
    void Fields(engine::FieldVisitor& v) override;

    virtual std::string ScenarioName() const = 0;
    virtual bool IsFinishable() const { return true; }
    bool IsStartable() const;

    // Takes the services of the UI scope `container` (whose life ends the loop) and the world's time.
    virtual void Inject(engine::Container& container, engine::World& world, engine::LifetimeRef scope);
    // Starts the loop unless the lesson is finished; a running loop of an earlier launch ends.
    void Launch();
    // Ends the running pass at its next wait; the loop stops.
    void ScenarioCancel();

    // What a test and a lesson's report see of the last pass.
    int SkipsCount() const { return skipsCount; }
    bool IsRunning() const { return static_cast<bool>(handle); }

protected:
    virtual void Skip();
    virtual void Prepare() = 0;
    virtual engine::Task<> WaitForStartAsync(engine::CancellationToken token) = 0;
    virtual engine::Task<> ExecuteAsync(engine::CancellationToken token) = 0;
    virtual void CleanUp() = 0;

    // Ends the lesson now without recording it (a cutscene's skip).
    void FinishForced();

    // A HUD element (a scene object with a UI node): scaled to nothing, remembered to be shown again.
    void Hide(engine::SceneObject* object);
    void Show(engine::SceneObject* object);
    void ShowAll();
    // A control on the object: made non-interactive, remembered to be made interactive again.
    void Disable(engine::SceneObject* object);
    void EnableAll();
    // The screen cannot be closed and the press effects are off until UnlockScreen, the full clean-up
    // or the forced finish.
    void LockScreen(CanvasModal& screen, const std::vector<ButtonFX*>& effects);
    void UnlockScreen();

    // "tutor_{name}_{index}".
    std::string GetLocalizationId(int index) const;
    // The messages start to end (both included) on the speech screen, with the game standing still.
    engine::Task<> Speeches(int start, int end, engine::CancellationToken token);

    // A speech block: the messages start to end on the speech screen at time scale `timeScale`, which is
    // 1 again when the block ends, however it ends.
    engine::Task<> SpeechAsync(double timeScale, int start, int end, engine::CancellationToken token);
    // Waits for the next OnNext of the speech screen; fails when the screen goes first.
    static engine::Task<> WaitNextAsync(TutorialSpeechModal& screen, engine::CancellationToken token);
    // A copy of the finger template under `parent`; nullptr without a template.
    static Finger* MakeFinger(const engine::TemplateRef& source, engine::SceneObject& parent);
    // The finger over the middle of `room` (moved by `offset`) and the tap area over the band across the
    // screen's middle, until the player taps it; fails when the area goes first.
    engine::Task<> TapRoomAsync(ModuleView& room, const engine::TemplateRef& finger, glm::vec3 offset,
                                engine::CancellationToken token);

    // The screen at the bottom of the stack, the HUD; nullptr while there is none.
    CanvasModal* Hud() const;
    // The UI scope that launched the loop is still there, and with it the services the lesson took from
    // it: a clean-up that runs because the scope ended must not reach them.
    bool IsScopeAlive() const { return scopeLife.IsAlive(); }

    TutorialController* Tutorial = nullptr;
    ModalsController<CanvasModal>* Modals = nullptr;
    StyleInfo* styleInfo = nullptr;
    engine::Time* time = nullptr;
    engine::World* world = nullptr;
    // The pass's token, which the steps' waits take (also the skip's).
    engine::CancellationToken passToken;
    bool isScenarioStepComplete = false;
    int skipsCount = 0;

private:
    struct Disabled {
        engine::Selectable* control = nullptr;
        engine::LifetimeRef life;
    };
    struct Locked {
        engine::Handle<CanvasModal> screen;
        std::vector<engine::Handle<ButtonFX>> effects;
    };

    engine::Task<> StartAsync(engine::CancellationToken token);
    engine::Task<bool> PassAsync(engine::CancellationToken token);
    engine::Task<> SkipsAsync(engine::CancellationToken token);
    void FinishForced(const std::string& name, int skips);
    void FullCleanUp();
    void Subscribe();
    void Unsubscribe();

    std::vector<engine::Handle<engine::SceneObject>> hiddenObjects;
    std::vector<Disabled> disabledObjects;
    std::optional<Locked> locked;
    std::optional<engine::CancellationSource> cancellation;
    engine::LifetimeRef scopeLife;
    // The life of the launch's listener of the controller's finishes.
    std::unique_ptr<engine::Lifetime> listening;
    std::shared_ptr<ScenarioHandle> handle;
    bool cleanedUp = false;
};

}  // namespace bw
