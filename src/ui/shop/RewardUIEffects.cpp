/*
 * Turns a paid amount of money into a timed burst of icons with sound, rise and landing effects,
 * and optionally a floating amount text. The Spawn overloads come down to a name and an amount;
 * the name picks an entry of the configured lists, and a coroutine nobody waits for plays it.
 * Copies are made under the canvas and moved by tweens linked to the copies' own life, so icons in
 * flight still land after this component is destroyed, while its cancelled token stops further
 * launches. Inject has to run first, since no copy is made without the canvas.
 */
#include "ui/shop/RewardUIEffects.h"

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/rewards/IRewardController.h"
#include "core/rewards/MoneyRewardController.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/IMoney.h"
#include "data/params/MoneyParam.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "framework/math/Ease.h"
#include "ui/audio/AudioController.h"
#include "ui/params/ParamsUITargetProvider.h"
#include "ui/shop/RewardTextView.h"
#include "ui/shop/RewardUIEffectsCanvas.h"

namespace bw {

namespace {

// The first entry wins when two carry the same paramId. The result points into the vector, and the
// coroutines below keep it across their waits, so the lists must not be resized while an effect
// plays.
template <class T>
const T* FindByName(const std::vector<T>& entries, const std::string& name) {
    for (const T& entry : entries) {
        if (entry.paramId == name) return &entry;
    }
    return nullptr;
}

// A point inside the ball of `radius`, uniform over its volume; seen on the screen it spreads a burst
// densest around its centre.
glm::vec3 InsideSphere(float radius) {
    // Points of the cube outside the unit ball are thrown away and drawn again; the ball fills
    // about 52% of the cube, so two tries are typical.
    for (;;) {
        const glm::vec3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p * radius;
    }
}

// The world point of an element's pivot, laid out first when it was made this frame.
glm::vec2 PivotWorld(engine::UiNode& node) {
    const engine::RectF rect = node.LayoutRect();
    return node.ToWorld(rect.Min() + rect.Size() * node.Rect().pivot);
}

// The shift of `node`'s anchored position that brings its pivot to `world`.
glm::vec2 ShiftTo(engine::UiNode& node, glm::vec2 world) {
    engine::UiNode* parent = node.Parent();
    if (!parent) return {0, 0};
    // Both points are taken into the parent's layout space, where anchoredPosition is measured, so
    // the difference can be added to it directly.
    return parent->ToLayout(world) - parent->ToLayout(PivotWorld(node));
}

glm::vec2 TargetWorld(const engine::Handle<engine::UiElement>& target) {
    engine::UiElement* element = target.Get();
    return element ? element->Node().WorldRect().Center() : glm::vec2{0, 0};
}

void LayOut(engine::World& world, engine::SceneObject& object) {
    engine::UiElement* element = engine::UiElement::Of(object);
    auto* ui = world.Services().Find<engine::UiRoot>();
    if (element && ui) ui->LayOutNow(element->Node());
}

}  // namespace

void RewardUIEffects::Particle::Fields(engine::FieldVisitor& v) {
    v("template", template_);
    v("lifetime", lifetime);
}

void RewardUIEffects::TrailParticle::Fields(engine::FieldVisitor& v) {
    Particle::Fields(v);
    v("limit", limit);
    v("costPerUnit", costPerUnit);
    v("spawnRatio", spawnRatio);
}

void RewardUIEffects::LandingParticle::Fields(engine::FieldVisitor& v) {
    Particle::Fields(v);
    v("shouldSpawnOnce", shouldSpawnOnce);
}

void RewardUIEffects::Effect::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("sound", sound);
    v("riseParticles", riseParticles);
    v("trailParticle", trailParticle);
    v("landingParticles", landingParticles);
}

void RewardUIEffects::RewardTextData::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("template", template_);
    v("scaleDuration", scaleDuration);
    v("moveDuration", moveDuration);
}

void RewardUIEffects::Fields(engine::FieldVisitor& v) {
    v("rewardEffects", rewardEffects);
    v("rewardTextDatas", rewardTextDatas);
}

void RewardUIEffects::Inject(engine::Container& scope) {
    container = &scope;
    // Each lookup may come back empty and is handled on its own: no provider leaves the icons
    // shrinking in place, no audio controller means no sound, no canvas means no copies at all.
    targetProvider = engine::Handle<ParamsUITargetProvider>(scope.TryResolve<ParamsUITargetProvider>());
    audioController = engine::Handle<AudioController>(scope.TryResolve<AudioController>());
    canvas = engine::Handle<RewardUIEffectsCanvas>(scope.TryResolve<RewardUIEffectsCanvas>());
}

std::string RewardUIEffects::EffectName(const IMoney& money) {
    const auto* param = dynamic_cast<const MoneyParam*>(&money);
    if (param && param->Id()) return param->Id()->Name();
    return money.Currency();
}

void RewardUIEffects::Spawn(const IMoney& money, double multiplier, bool isSpawnRewardText) {
    const std::string name = EffectName(money);
    const double amount = money.Amount() * multiplier;
    // Icons and text have separate lists, so a money may have one without the other. An amount of
    // 50 with multiplier 2 passes 100 to both, and only the icon count is damped.
    Spawn(name, amount);
    if (isSpawnRewardText) SpawnText(name, amount);
}

void RewardUIEffects::Spawn(const IRewardController* reward) {
    // Casting a null pointer gives null, so a null reward ends here too.
    if (!dynamic_cast<const MoneyRewardController*>(reward)) return;
    const auto* info = dynamic_cast<const MoneyRewardInfo*>(&reward->Info());
    if (info && info->Money()) Spawn(*info->Money(), 1, false);
}

double RewardUIEffects::IconCount(double amount, const TrailParticle& trail) {
    const double units = trail.costPerUnit > 0 ? std::nearbyint(amount / trail.costPerUnit) : 0;
    double count = Ease::SmoothLimitFast(units, trail.limit);
    // An infinite count would never end the loop in SpawnAsync.
    if (!std::isfinite(count)) count = 0;
    // An amount of 4 at costPerUnit 10 rounds to 0 units; the positive amount still gets one icon.
    // A costPerUnit of zero or less ends up here as well.
    if (count <= 0 && amount > 0) count = 1;
    return count > 0 ? count : 0;
}

void RewardUIEffects::Spawn(const std::string& paramName, double amount) {
    const Effect* effect = FindByName(rewardEffects, paramName);
    if (!effect) return;
    const double count = IconCount(amount, effect->trailParticle);
    if (count <= 0) return;
    // OnDestroy cancels this token, which ends the burst at its next wait.
    SpawnAsync(this, effect, count, life.Token()).Forget();
}

void RewardUIEffects::SpawnText(const std::string& paramName, double amount) {
    const RewardTextData* data = FindByName(rewardTextDatas, paramName);
    if (!data) return;
    SpawnTextAsync(this, data, amount, life.Token()).Forget();
}

engine::SceneObject* RewardUIEffects::Create(const engine::Template& source) const {
    RewardUIEffectsCanvas* parent = canvas.Get();
    if (!parent) return nullptr;
    engine::SceneObject* copy = source.Instantiate(GetWorld(), &parent->Object());
    if (copy) LayOut(GetWorld(), *copy);
    return copy;
}

void RewardUIEffects::DestroyAfter(engine::SceneObject& object, double seconds) const {
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!tweens) return;
    auto timer = tweens->CreateSequence();
    timer->AppendInterval(seconds);
    engine::World* world = &GetWorld();
    engine::Handle<engine::SceneObject> handle(&object);
    // Holds the world and a handle instead of this component, which may be destroyed before the
    // timer fires. The handle comes back empty if the object went first.
    timer->AppendCallback([world, handle] {
        if (engine::SceneObject* gone = handle.Get()) world->Destroy(*gone);
    });
    timer->SetLink(object.Life());
}

engine::Task<> RewardUIEffects::SpawnAsync(RewardUIEffects* self, const Effect* effect, double count,
                                           engine::CancellationToken token) {
    ParamsUITargetProvider* provider = self->targetProvider.Get();
    const engine::Handle<engine::UiElement> target =
        provider ? provider->GetTarget(effect->paramId) : engine::Handle<engine::UiElement>();
    if (const engine::Template* rise = effect->riseParticles.template_.Get()) {
        if (engine::SceneObject* burst = self->Create(*rise))
            self->DestroyAfter(*burst, effect->riseParticles.lifetime);
    }
    if (AudioController* audio = self->audioController.Get()) {
        if (!effect->sound.empty()) audio->PlaySound(audio->LoadClip(effect->sound));
    }
    // Shared with the icons still flying once the routine is gone.
    auto landed = std::make_shared<bool>(false);
    const double interval = effect->trailParticle.spawnRatio > 0 ? 1.0 / effect->trailParticle.spawnRatio : 0;
    // A fractional count rounds up: 12.3 runs i from 0 to 12 and makes 13 icons. The break skips
    // the wait after the last one; at a spawnRatio of 10 the others are 0.1 s apart.
    for (int i = 0; i < count; ++i) {
        self->SpawnIcon(*effect, target, landed);
        if (i + 1 >= count) break;
        // After a cancelled wait the component may be gone, so the routine returns without
        // touching self or effect again.
        const bool waited = co_await engine::Delay(interval, engine::TimeKind::Scaled, token).NoThrow();
        if (!waited) co_return;
    }
}

void RewardUIEffects::SpawnIcon(const Effect& effect, const engine::Handle<engine::UiElement>& target,
                                const std::shared_ptr<bool>& landed) {
    const engine::Template* source = effect.trailParticle.template_.Get();
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    engine::SceneObject* icon = source ? Create(*source) : nullptr;
    engine::UiElement* element = icon ? engine::UiElement::Of(*icon) : nullptr;
    if (!element || !tweens) return;
    engine::UiNode& node = element->Node();
    engine::RectTransform& rect = node.Rect();
    engine::UiNode* parent = node.Parent();
    const glm::vec3 spread = InsideSphere(SpreadRadius);
    const glm::vec2 scale = parent ? parent->WorldScale() : glm::vec2{1, 1};
    // The spread is in world units and anchoredPosition in the parent's, hence the division: an
    // offset of 200 under a parent scaled by 2 becomes 100. The lower bound on the scale avoids
    // dividing by zero under a parent scaled to nothing.
    rect.anchoredPosition += glm::vec2{spread.x, spread.y} / glm::max(scale, glm::vec2{1e-6f});
    // Laid out again after the scatter, because the shift to the target below is measured from the
    // icon's current place.
    LayOut(GetWorld(), *icon);

    const double seconds = effect.trailParticle.lifetime;
    const engine::LifetimeRef iconLife = icon->Life();
    const glm::vec2 fromScale = rect.localScale;
    // The setters of all three tweens hold a reference into the icon's rect, so each tween is
    // linked to the icon's life and must not outlast it.
    auto shrink = tweens->FromTo<glm::vec2>([&rect](const glm::vec2& value) { rect.localScale = value; },
                                            fromScale, glm::vec2{0, 0}, seconds);
    shrink->SetEase(engine::Ease::OutSine);
    shrink->SetLink(iconLife);
    // The screen turns only about its normal; the random tilt about x of a 3D icon has no 2D likeness.
    const float fromTurn = rect.localRotation;
    const auto turnTo = float(engine::Random::Range(-270, 270));
    auto turn = tweens->FromTo<float>([&rect](const float& value) { rect.localRotation = value; }, fromTurn,
                                      turnTo, seconds);
    turn->SetLink(iconLife);
    const glm::vec2 from = rect.anchoredPosition;
    // The end point is worked out once, at launch, so the icon does not follow a target that moves
    // during the flight. Without a target it shrinks and turns where it is.
    const glm::vec2 to = from + (target.Get() ? ShiftTo(node, TargetWorld(target)) : glm::vec2{0, 0});
    auto move = tweens->FromTo<glm::vec2>([&rect](const glm::vec2& value) { rect.anchoredPosition = value; },
                                          from, to, seconds);
    move->SetEase(engine::Ease::OutSine);
    move->SetLink(iconLife);
    engine::World* world = &GetWorld();
    const engine::Handle<engine::SceneObject> iconHandle(icon);
    const engine::Handle<RewardUIEffectsCanvas> canvasHandle = canvas;
    const bool once = effect.landingParticles.shouldSpawnOnce;
    const double landingSeconds = effect.landingParticles.lifetime;
    // The landing is made by the canvas's world, not by this component, which may be gone by then.
    auto landingSource = effect.landingParticles.template_.Shared();
    move->OnComplete([world, iconHandle, canvasHandle, landingSource, once, landed, landingSeconds, target] {
        if (engine::SceneObject* gone = iconHandle.Get()) world->Destroy(*gone);
        RewardUIEffectsCanvas* under = canvasHandle.Get();
        // The flag is shared by the icons of one payout: with shouldSpawnOnce the first arrival
        // sets it and later ones stop here, after their icon has been destroyed.
        if (!landingSource || !under || (once && *landed)) return;
        *landed = true;
        engine::SceneObject* burst = landingSource->Instantiate(*world, &under->Object());
        if (!burst) return;
        LayOut(*world, *burst);
        // The target's place is read anew, so the burst appears where the target is now; with the
        // target gone it stays at the template's own place.
        if (engine::UiElement* placed = engine::UiElement::Of(*burst); placed && target.Get())
            placed->Node().Rect().anchoredPosition += ShiftTo(placed->Node(), TargetWorld(target));
        auto* player = world->Services().Find<engine::TweenManager>();
        if (!player) return;
        auto timer = player->CreateSequence();
        timer->AppendInterval(landingSeconds);
        const engine::Handle<engine::SceneObject> burstHandle(burst);
        timer->AppendCallback([world, burstHandle] {
            if (engine::SceneObject* done = burstHandle.Get()) world->Destroy(*done);
        });
        timer->SetLink(burst->Life());
    });
}

engine::Task<> RewardUIEffects::SpawnTextAsync(RewardUIEffects* self, const RewardTextData* data,
                                               double amount, engine::CancellationToken token) {
    ParamsUITargetProvider* provider = self->targetProvider.Get();
    const engine::Handle<engine::UiElement> target =
        provider ? provider->GetTarget(data->paramId) : engine::Handle<engine::UiElement>();
    const engine::Template* source = data->template_.Get();
    engine::SceneObject* copy = source ? self->Create(*source) : nullptr;
    if (!copy) co_return;
    // Injected before SetReward, so that the copy's components have their services by the time the
    // amount is set.
    if (self->container) self->container->InjectObject(*copy);
    if (auto* view = copy->GetComponent<RewardTextView>()) view->SetReward(amount);
    const engine::Handle<engine::SceneObject> text(copy);
    const bool waited = co_await engine::Delay(TextHoldSeconds, engine::TimeKind::Scaled, token).NoThrow();
    engine::SceneObject* shown = text.Get();
    engine::UiElement* element = shown ? engine::UiElement::Of(*shown) : nullptr;
    auto* tweens = shown ? shown->GetWorld().Services().Find<engine::TweenManager>() : nullptr;
    // The text is reached through its handle, as it may have been destroyed during the wait. If
    // the wait was cancelled, the text is removed at once instead of being left on the canvas, and
    // its own world is used because self may be gone.
    if (!waited || !element || !tweens) {
        if (shown) shown->GetWorld().Destroy(*shown);
        co_return;
    }
    engine::RectTransform& rect = element->Node().Rect();
    // Shrinking and moving have separate durations, but only the end of the move destroys the
    // text. With a scaleDuration of 0.5 and a moveDuration of 1 it spends the last half second at
    // zero size; a longer shrink is cut off on arrival.
    auto shrink = tweens->FromTo<glm::vec2>([&rect](const glm::vec2& value) { rect.localScale = value; },
                                            rect.localScale, glm::vec2{0, 0}, data->scaleDuration);
    shrink->SetEase(engine::Ease::OutSine);
    shrink->SetLink(shown->Life());
    const glm::vec2 from = rect.anchoredPosition;
    const glm::vec2 to =
        from + (target.Get() ? ShiftTo(element->Node(), TargetWorld(target)) : glm::vec2{0, 0});
    auto move = tweens->FromTo<glm::vec2>([&rect](const glm::vec2& value) { rect.anchoredPosition = value; },
                                          from, to, data->moveDuration);
    move->SetEase(engine::Ease::OutSine);
    move->SetLink(shown->Life());
    engine::World* world = &shown->GetWorld();
    move->OnComplete([world, text] {
        if (engine::SceneObject* done = text.Get()) world->Destroy(*done);
    });
}

}  // namespace bw
