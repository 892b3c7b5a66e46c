/*
 * Runs a tutorial lesson as a loop of passes on coroutines. Inject has to come before Launch,
 * which starts StartAsync; that runs PassAsync, and each pass waits for its conditions, claims the
 * lesson from the controller, executes the steps and records the finish. The step helpers note
 * what they hid, disabled or locked in shared lists, so that the clean-up can undo it however the
 * pass ended. Two tokens steer this: one lives as long as the launch, the other is made anew for
 * each pass and also stops the skip's fast-forward.
 */
#include "ui/tutorial/Scenario.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "data/modules/StyleInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiElement.h"
#include "logic/tutorial/ScenarioHandle.h"
#include "logic/tutorial/TutorialController.h"
#include "scene/ModuleView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/GameSpeed.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/widgets/ButtonFX.h"

namespace bw {

namespace {

constexpr const char* LogContext = "Tutorial";

// The element of a scene object that Hide and Disable work on.
engine::UiNode* NodeOf(engine::SceneObject* object) {
    // An object already being destroyed counts as absent, so a late clean-up leaves its node
    // alone.
    if (!object || object->IsDestroying()) return nullptr;
    engine::UiElement* element = engine::UiElement::Of(*object);
    return element && element->HasNode() ? &element->Node() : nullptr;
}

// The screens a speech switched off come back on when it ends, also when it is cancelled or fails.
class Reactivation {
public:
    void Add(engine::SceneObject& object) { objects.emplace_back(&object); }
    ~Reactivation() {
        for (const auto& object : objects)
            if (engine::SceneObject* alive = object.Get(); alive && !alive->IsDestroying())
                alive->SetActive(true);
    }

private:
    // Handles, not pointers: a screen destroyed while the speech ran is skipped when the others
    // come back on.
    std::vector<engine::Handle<engine::SceneObject>> objects;
};

// A speech screen hidden when its step ends, however it ends.
class SpeechHold {
public:
    explicit SpeechHold(TutorialSpeechModal& screen) : screen(&screen) {}
    ~SpeechHold() { Dispose(); }
    // Resetting the handle makes a second call do nothing, so Speeches can hide the screen early
    // and the destructor still runs after it.
    void Dispose() {
        if (TutorialSpeechModal* shown = screen.Get()) shown->Dispose();
        screen.Reset();
    }

private:
    engine::Handle<TutorialSpeechModal> screen;
};

}  // namespace

Scenario::~Scenario() = default;

void Scenario::Fields(engine::FieldVisitor& v) {
    v("previousScenario", previousScenario);
    v("skipCutsceneSpeed", skipCutsceneSpeed);
}

bool Scenario::IsStartable() const {
    // Before Inject there is no controller, so the lesson is not startable and Launch returns at
    // once.
    return Tutorial && Tutorial->IsStartable(ScenarioName());
}

void Scenario::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Tutorial = &container.Resolve<TutorialController>();
    Modals = &container.Resolve<ModalsController<CanvasModal>>();
    // The style is optional: without it Speeches takes its closing delay as 0.
    styleInfo = container.TryResolve<StyleInfo>();
    world = &gameWorld;
    time = &gameWorld.Loop().GetTime();
    scopeLife = std::move(scope);
}

void Scenario::Launch() {
    if (!IsStartable()) return;
    Subscribe();
    // The earlier loop is cancelled before emplace replaces its source, so that two loops of one
    // lesson do not go on side by side.
    if (cancellation) cancellation->Cancel();
    // Linked to the scope's life, so the loop is cancelled when the UI scope ends, without a call
    // to ScenarioCancel.
    cancellation.emplace(engine::CancellationSource::LinkedTo(scopeLife));
    StartAsync(cancellation->Token()).Forget();
}

void Scenario::ScenarioCancel() {
    if (cancellation) cancellation->Cancel();
}

void Scenario::Subscribe() {
    // The new life replaces that of an earlier launch and so drops its listener; a relaunched
    // lesson hears each finish once.
    listening = std::make_unique<engine::Lifetime>();
    Tutorial->OnFinished.AddListener(Listener<const std::string&, int>(
        ListenerKey{this, nullptr}, listening->Ref(),
        [this](const std::string& name, int skips) { FinishForced(name, skips); }));
}

void Scenario::Unsubscribe() {
    // Ending the listener's life drops it: the controller need not be asked.
    listening.reset();
}

engine::Task<> Scenario::StartAsync(engine::CancellationToken token) {
    bool goOn = true;
    while (goOn) {
        // Lets FullCleanUp run once in this pass; the lists start empty because nothing has been
        // hidden or disabled yet.
        cleanedUp = false;
        hiddenObjects.clear();
        disabledObjects.clear();
        // Cancelling the launch's token reaches the pass, but cancelling the pass leaves the
        // launch's token as it was, so the loop can still go on to another pass.
        engine::CancellationSource pass = engine::CancellationSource::Linked({token});
        passToken = pass.Token();
        bool started = false;
        std::exception_ptr failure;
        try {
            // A cancelled pass ends quietly and a failed one is logged below. Both leave started
            // false, so neither is repeated.
            started = co_await PassAsync(passToken);
        } catch (const engine::OperationCanceled&) {
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            engine::Log::Error("Exception while executing tutorial scenario '" + ScenarioName() + "'.",
                               LogContext);
            engine::Log::Exception(failure, LogContext);
        }
        // After a recorded finish this returns at once, as PassAsync has cleaned up already; it
        // does the work for cancelled, failed and repeatable passes.
        FullCleanUp();
        handle.reset();
        // The pass's fast-forward ends with it.
        pass.Cancel();
        // Another pass follows only when this one ran its steps to the end and the lesson is not
        // finishable. With the default IsFinishable, which is true, the loop ends after one pass.
        goOn = started && !IsFinishable() && !token.IsCancellationRequested();
    }
}

engine::Task<bool> Scenario::PassAsync(engine::CancellationToken token) {
    const std::string name = ScenarioName();
    engine::Log::Info("Tutorial Scenario '" + name + "' waiting for start", LogContext);
    // Hud() is nullptr while the stack is empty, so Prepare waits until there is a screen to work
    // on.
    co_await engine::WaitUntil([this] { return !Modals->TypedStack().empty(); }, token);
    Prepare();
    if (const Scenario* previous = previousScenario.Get()) {
        const std::string previousName = previous->ScenarioName();
        // The name is captured by reference: it lives in this coroutine's frame, which lasts as
        // long as the wait.
        co_await engine::WaitUntil([this, &previousName] { return Tutorial->IsFinished(previousName); },
                                   token);
    }
    co_await WaitForStartAsync(token);
    // The claim comes after all waits. Without a handle, or with a token cancelled by now, the
    // pass reports false and the loop stops.
    handle = Tutorial->TryStart(name);
    if (!handle || token.IsCancellationRequested()) co_return false;
    engine::Log::Info("Tutorial Scenario '" + name + "' is starting", LogContext);
    Tutorial->Start(name);
    co_await ExecuteAsync(token);
    if (IsFinishable()) {
        // The HUD is given back before the finish is recorded, so whoever reacts to the finish
        // finds it unlocked and visible.
        FullCleanUp();
        // Its own finish must not reach its forced finish.
        Unsubscribe();
        Tutorial->Finish(handle, skipsCount);
    }
    engine::Log::Info("Tutorial Scenario '" + name + "' is finished", LogContext);
    co_return true;
}

void Scenario::FullCleanUp() {
    // The flag is set before the work, so a call made from within CleanUp does not start over.
    // CleanUp also runs when the pass ended before Prepare, so a lesson's override must cope with
    // nothing being prepared.
    if (cleanedUp) return;
    cleanedUp = true;
    ShowAll();
    EnableAll();
    UnlockScreen();
    CleanUp();
}

void Scenario::FinishForced() {
    FinishForced(ScenarioName(), skipsCount);
}

void Scenario::FinishForced(const std::string& name, int) {
    // The controller reports the finish of other lessons too; only this lesson's own name ends it.
    if (name != ScenarioName()) return;
    EnableAll();
    ShowAll();
    UnlockScreen();
    // This path does not set cleanedUp, so the cancelled loop calls CleanUp again through
    // FullCleanUp. A lesson's CleanUp must therefore stand being called twice.
    CleanUp();
    if (cancellation) cancellation->Cancel();
}

void Scenario::Skip() {
    ++skipsCount;
    // Not awaited: the fast-forward runs beside the steps and ends with the token of the pass that
    // was running at the skip.
    SkipsAsync(passToken).Forget();
}

engine::Task<> Scenario::SkipsAsync(engine::CancellationToken token) {
    engine::Time* scaled = time;
    if (!scaled) co_return;
    const double speed = skipCutsceneSpeed;
    scaled->SetTimeScale(speed);
    // The fast-forward holds its speed until the step is over or its pass ends (finished, failed,
    // cancelled or forced), and gives the scale back unless someone else wrote it meanwhile.
    while (!isScenarioStepComplete) {
        // Restores the speed when a step lowered it: with a speed of 25, a scale set to 0 is 25
        // again at the next turn, while a higher scale is kept.
        if (scaled->TimeScale() < speed) scaled->SetTimeScale(speed);
        // Real time keeps the turns short at any time scale. NoThrow turns a cancellation into
        // false, so the line that gives the scale back is still reached.
        const bool waited = co_await engine::Delay(0.01, engine::TimeKind::Realtime, token).NoThrow();
        if (!waited) break;
    }
    if (scaled->TimeScale() == speed) scaled->SetTimeScale(1);
}

void Scenario::Hide(engine::SceneObject* object) {
    engine::UiNode* node = NodeOf(object);
    if (!node) return;
    const glm::vec2 scale = node->Rect().localScale;
    // Compares squared lengths: a scale of (1, 1) gives 2 and is hidden, (0.01, 0.01) gives 0.0002
    // and is left out. An element hidden by someone else is thus not remembered, and ShowAll will
    // not reveal it.
    if (scale.x * scale.x + scale.y * scale.y < HiddenScale) return;
    node->Rect().localScale = {0, 0};
    node->SetLayoutDirty();
    hiddenObjects.emplace_back(object);
}

void Scenario::Show(engine::SceneObject* object) {
    engine::UiNode* node = NodeOf(object);
    if (!node) return;
    const auto at = std::find_if(hiddenObjects.begin(), hiddenObjects.end(),
                                 [object](const auto& hidden) { return hidden.Get() == object; });
    // Only what this lesson hid is shown. The scale becomes 1 whatever it was before, so Hide
    // suits elements whose usual scale is 1.
    if (at == hiddenObjects.end()) return;
    hiddenObjects.erase(at);
    node->Rect().localScale = {1, 1};
    node->SetLayoutDirty();
}

void Scenario::ShowAll() {
    for (const auto& hidden : hiddenObjects) {
        if (engine::UiNode* node = NodeOf(hidden.Get())) {
            node->Rect().localScale = {1, 1};
            node->SetLayoutDirty();
        }
    }
    hiddenObjects.clear();
}

void Scenario::Disable(engine::SceneObject* object) {
    engine::UiNode* node = NodeOf(object);
    auto* control = node ? node->GetComponent<engine::Selectable>() : nullptr;
    // A control that is already off is not remembered, so EnableAll does not switch on what
    // something else switched off.
    if (!control || !control->interactable) return;
    control->interactable = false;
    // The control is a plain pointer; the node's life stored beside it tells EnableAll whether it
    // may still be used.
    disabledObjects.push_back({control, node->Life()});
}

void Scenario::EnableAll() {
    for (const Disabled& disabled : disabledObjects) {
        if (disabled.life.IsAlive()) disabled.control->interactable = true;
    }
    disabledObjects.clear();
}

void Scenario::LockScreen(CanvasModal& screen, const std::vector<ButtonFX*>& effects) {
    // There is one lock at a time: the former screen and its effects are released before the new
    // ones are recorded.
    UnlockScreen();
    Locked lock;
    lock.screen = &screen;
    screen.SetHideable(false);
    for (ButtonFX* effect : effects) {
        if (!effect) continue;
        effect->SetEnabled(false);
        lock.effects.emplace_back(effect);
    }
    locked = std::move(lock);
}

void Scenario::UnlockScreen() {
    if (!locked) return;
    if (CanvasModal* screen = locked->screen.Get()) screen->SetHideable(true);
    for (const auto& effect : locked->effects)
        if (ButtonFX* alive = effect.Get()) alive->SetEnabled(true);
    locked.reset();
}

std::string Scenario::GetLocalizationId(int index) const {
    // For the lesson "research" and index 3 this gives "tutor_research_3".
    return engine::CompositeFormat::FormatInvariant("tutor_{0}_{1}", ScenarioName(), index);
}

CanvasModal* Scenario::Hud() const {
    return Modals && !Modals->TypedStack().empty() ? Modals->TypedStack().front() : nullptr;
}

engine::Task<> Scenario::Speeches(int start, int end, engine::CancellationToken token) {
    GameSpeed speed(*time, 0, true);
    Reactivation reactivation;
    // Done before the speech screen is shown, so only screens that were open already are switched
    // off. On an early exit the locals unwind in reverse: the speech is hidden, the screens come
    // back, and the game speed goes last.
    for (CanvasModal* screen : Modals->TypedStack()) {
        screen->SceneObject().SetActive(false);
        reactivation.Add(screen->SceneObject());
    }
    auto* speech = Modals->Show<TutorialSpeechModal>();
    if (!speech) throw ScenarioNotFound("TutorialSpeechModal");
    SpeechHold hold(*speech);
    speech->SetTitle(TitleKey);
    // Both ends count: 2 to 4 speaks three messages, and an end below the start speaks none.
    for (int i = start; i <= end; ++i) {
        speech->SetMessage(GetLocalizationId(i));
        co_await WaitNextAsync(*speech, token);
    }
    hold.Dispose();
    const double hide = styleInfo ? styleInfo->durationHide : 0.0;
    // Real time, since the game stands still here: a hide duration of 0.2 gives a wait of 0.6
    // seconds before the screens return.
    co_await engine::Delay(3 * hide, engine::TimeKind::Realtime, token);
    for (CanvasModal* screen : Modals->TypedStack()) screen->SceneObject().SetActive(true);
}

engine::Task<> Scenario::WaitNextAsync(TutorialSpeechModal& screen, engine::CancellationToken token) {
    engine::Handle<TutorialSpeechModal> shown(&screen);
    bool next = false;
    // Declared after the flag it writes, so the subscription ends before the flag does.
    engine::Subscription tapped = screen.OnNext().Subscribe(Listener<>([&next] { next = true; }));
    co_await engine::WaitUntil([&next, &shown] { return next || !shown; }, token);
    if (!next) throw ScenarioNotFound("TutorialSpeechModal");
}

engine::Task<> Scenario::SpeechAsync(double timeScale, int start, int end, engine::CancellationToken token) {
    // Unlike Speeches, this leaves the other screens active and returns without a closing delay.
    GameSpeed speed(*time, timeScale, true);
    auto* speech = Modals->Show<TutorialSpeechModal>();
    if (!speech) throw ScenarioNotFound("TutorialSpeechModal");
    SpeechHold hold(*speech);
    speech->SetTitle(TitleKey);
    for (int i = start; i <= end; ++i) {
        speech->SetMessage(GetLocalizationId(i));
        co_await WaitNextAsync(*speech, token);
    }
}

Finger* Scenario::MakeFinger(const engine::TemplateRef& source, engine::SceneObject& parent) {
    return source ? Finger::Create(*source.Get(), parent) : nullptr;
}

engine::Task<> Scenario::TapRoomAsync(ModuleView& room, const engine::TemplateRef& fingerTemplate,
                                      glm::vec3 offset, engine::CancellationToken token) {
    // The band's height: the golden section's smaller part of the screen.
    constexpr float BandHeight = 0.381966f;
    ScopedFinger pointer(MakeFinger(fingerTemplate, room.Object()));
    if (Finger* finger = pointer.Get()) {
        const glm::vec3 centre = room.LocalBounds().center;
        // The 1 as fourth component applies the room's position too: a centre of (0, 1, 0) in an
        // unrotated, unscaled room at (5, 0, 0) with offset (0, 2, 0) puts the finger at (5, 3,
        // 0).
        const glm::vec4 world = room.Object().GetTransform().LocalToWorld() * glm::vec4(centre, 1);
        finger->Object().GetTransform().SetPosition(glm::vec3(world) + offset);
    }
    auto* area = Modals->Show<AreaModal>();
    if (!area) throw ScenarioNotFound("AreaModal");
    engine::Handle<AreaModal> shownArea(area);
    area->SetArea(glm::vec2(1, BandHeight));
    bool tapped = false;
    engine::Subscription tap = area->OnTap().Subscribe(Listener<>([&tapped] { tapped = true; }));
    // Also ends when the area disappears untapped, which becomes an error below instead of an
    // endless wait.
    co_await engine::WaitUntil([&tapped, &shownArea] { return tapped || !shownArea; }, token);
    if (AreaModal* open = shownArea.Get()) open->Dispose();
    if (!tapped) throw ScenarioNotFound("AreaModal");
}

}  // namespace bw
