/*
 * Sways a tree's crown through a list of rotations in an endless loop. Start waits a random time
 * and then begins the calm sway; calm and strong sways both go through Build, which replaces the
 * running sequence. The waiting tween and the sway are held separately, and destruction ends both.
 */
#include "scene/environment/TreeTweenAnimation.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "scene/SceneryRandom.h"

namespace bw {

void TreeTweenAnimation::Fields(engine::FieldVisitor& v) {
    v("tree", tree);
    v("silentWeatherTreeRotations", silentWeatherTreeRotations);
    v("strongWeatherTreeRotations", strongWeatherTreeRotations);
    v("silentChangeRotationDelay", silentChangeRotationDelay);
    v("strongChangeRotationDelay", strongChangeRotationDelay);
    v("minOffset", minOffset);
    v("maxOffset", maxOffset);
}

void TreeTweenAnimation::Start() {
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!tree.Get()) {
        engine::Log::Warning("The tree '" + Object().Name() + "' has no crown to sway", Object().Name());
        return;
    }
    // A world without tweens (a test's) shows the tree still.
    if (!tweens) return;
    // The wait is a sequence of its own, an interval followed by a callback, so trees with the
    // same settings do not sway in step.
    auto wait = tweens->CreateSequence();
    wait->AppendInterval(SceneryRandom::Range(minOffset, maxOffset));
    wait->AppendCallback([this] { SilentWeatherTween(); });
    wait->SetLink(Life());
    delay = wait;
}

void TreeTweenAnimation::OnDestroy() {
    // The waiting callback captures this component, so it must not fire after destruction.
    if (delay) delay->Kill();
    delay.reset();
    Stop();
}

std::shared_ptr<engine::Sequence> TreeTweenAnimation::SilentWeatherTween() {
    return Build(silentWeatherTreeRotations, silentChangeRotationDelay);
}

std::shared_ptr<engine::Sequence> TreeTweenAnimation::StrongWeatherTween() {
    return Build(strongWeatherTreeRotations, strongChangeRotationDelay);
}

void TreeTweenAnimation::ChangeTween(const std::string&, bool state) {
    if (state)
        StrongWeatherTween();
    else
        SilentWeatherTween();
}

void TreeTweenAnimation::Stop() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

std::shared_ptr<engine::Sequence> TreeTweenAnimation::Build(const std::vector<glm::vec3>& rotations,
                                                            float step) {
    // Stopping comes first, so the old sway ends even when no crown or tween manager is found and
    // nothing replaces it.
    Stop();
    engine::SceneObject* crown = tree.Get();
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!crown || !tweens) return nullptr;
    sequence = tweens->CreateSequence();
    // Rotations are appended, so they play one after another, each lasting the step: four
    // rotations at 0.5 seconds make a loop of 2 seconds. The angles are converted from degrees to
    // radians for glm.
    for (const glm::vec3& angles : rotations)
        sequence->Append(
            engine::TransformTweens::Rotate(*tweens, *crown, glm::quat(glm::radians(angles)), step));
    sequence->SetLoops(engine::Tween::InfiniteLoops);
    sequence->SetLink(Life());
    return sequence;
}

}  // namespace bw
