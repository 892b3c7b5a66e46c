/*
 * Shows a frame while a riot is undecided. WaitForStartAsync catches the next riot and listens for
 * its outcome, ExecuteAsync shows the frame until hasOutcome is set, and CleanUp removes both the
 * listener and the frame. The flag carries the result from the riot's callback to the polling
 * coroutine.
 */
#include "ui/tutorial/BattleDuring.h"

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "logic/units/BattlesController.h"

namespace bw {

void BattleDuring::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("battleFrameTemplate", battleFrameTemplate);
}

void BattleDuring::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    battles = container.TryResolve<BattlesController>();
}

void BattleDuring::Prepare() {
    // Left set from an earlier pass, the flag would end the next wait at once.
    hasOutcome = false;
    outcome.Reset();
}

engine::Task<> BattleDuring::WaitForStartAsync(engine::CancellationToken token) {
    // A scene without riots: the lesson waits for its scope to end.
    if (!battles) co_await engine::WaitUntil([] { return false; }, token);
    bool started = false;
    engine::Subscription starts =
        battles->OnBattleStarted.Subscribe([this, &started](IBattleController& battle) {
            if (started) return;
            started = true;
            // Subscribed inside the start callback, so an outcome that comes before this coroutine
            // resumes is still recorded.
            outcome = battle.OnOutcomeChanged().Subscribe([this] { hasOutcome = true; });
        });
    co_await engine::WaitUntil([&started] { return started; }, token);
}

engine::Task<> BattleDuring::ExecuteAsync(engine::CancellationToken token) {
    co_await engine::Frames(5, token);
    // The handle check keeps a frame that is still there from being doubled.
    if (!battleFrame && battleFrameTemplate) battleFrame = battleFrameTemplate->Instantiate(*world, nullptr);
    co_await engine::WaitUntil([this] { return hasOutcome; }, token);
}

void BattleDuring::CleanUp() {
    outcome.Reset();
    // The frame may already be gone or on its way out, and it is destroyed here only if neither
    // holds.
    if (engine::SceneObject* frame = battleFrame.Get(); frame && !frame->IsDestroying())
        frame->GetWorld().Destroy(*frame);
    battleFrame.Reset();
}

}  // namespace bw
