/*
 * Shows and hides props as an animator controller switches its action clip. Awake indexes the
 * records by clip and the exclusive groups by template path, then listens to the controller. A
 * clip change releases the records held in `current`, looks up the new ones and uses those that
 * exclusive ranking lets through. Use and Release adjust a count per record, and UpdateVisibility
 * turns that count into a copy that grows, shrinks or is left alone.
 */
#include "scene/interaction/TemplateByAnimation.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/AnimatorControllerBase.h"
#include "scene/interaction/IAction.h"

namespace bw {

std::string TemplateByAnimation::TemplateInfo::ToString() const {
    const engine::SceneObject* at = place.Get();
    return templatePath + "@" + (at ? at->Name() : std::string("none"));
}

void TemplateByAnimation::TemplateInfo::Fields(engine::FieldVisitor& v) {
    v("template", templatePath);
    v("place", place);
    v("clips", clips);
}

void TemplateByAnimation::ExclusiveTemplates::Fields(engine::FieldVisitor& v) {
    v("sames", sames);
}

std::string TemplateByAnimation::KeyOf(const engine::AnimationClip* clip) {
    // A clip made in code has no path: it stands for itself.
    if (clip == nullptr) return {};
    // The leading # keeps the address of a pathless clip from being read as an asset path. Such a
    // key holds for as long as that clip object lives.
    return clip->AssetPath().empty() ? "#" + std::to_string(reinterpret_cast<uintptr_t>(clip))
                                     : clip->AssetPath();
}

void TemplateByAnimation::Awake() {
    if (templates.empty()) return;
    controller = GetComponent<AnimatorControllerBase>();
    if (controller == nullptr) return;
    for (TemplateInfo& info : templates) {
        if (info.templatePath.empty()) continue;
        for (const auto& clip : info.clips) {
            // The index stores pointers into `templates`, so that vector must not grow, shrink or
            // be reordered after Awake. A clip listed twice in one record is indexed twice, which
            // gives two uses and later two releases.
            if (clip) byClip[KeyOf(clip.Get())].push_back(&info);
        }
    }
    for (const ExclusiveTemplates& group : exclusives) {
        // emplace keeps the first entry, so a path listed in several groups belongs to the
        // earliest one.
        for (const std::string& same : group.sames) groups.emplace(same, &group);
    }
    actionChanged = controller->OnActionAnimationChanged.Subscribe(
        [this](const std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver*) {
            SetActionTemplates(clip);
        });
}

const std::vector<TemplateByAnimation::TemplateInfo*>& TemplateByAnimation::GetTemplates(
    const engine::AnimationClip* clip) const {
    // Static because the method returns a reference, which must outlive the call even when nothing
    // is found.
    static const std::vector<TemplateInfo*> none;
    if (clip == nullptr) return none;
    const auto found = byClip.find(KeyOf(clip));
    return found == byClip.end() ? none : found->second;
}

int32_t TemplateByAnimation::GetExclusivePriority(const TemplateInfo& info) const {
    const auto found = groups.find(info.templatePath);
    if (found == groups.end()) return -1;
    const auto& sames = found->second->sames;
    // The rank is the index in the group: with sames {a, b, c}, template b has rank 1 and outranks
    // a.
    return static_cast<int32_t>(std::ranges::find(sames, info.templatePath) - sames.begin());
}

void TemplateByAnimation::Use(TemplateInfo& info) {
    ++info.useCount;
    UpdateVisibility(info);
}

void TemplateByAnimation::Release(TemplateInfo& info) {
    // A record left out by ranking still sits in `current` and is released without a matching use;
    // the floor keeps its count from reaching -1.
    info.useCount = std::max(info.useCount - 1, 0);
    UpdateVisibility(info);
}

const engine::AnimationClip* TemplateByAnimation::LastActorClip() const {
    const std::shared_ptr<IAction> last = controller ? controller->LastAction() : nullptr;
    return last ? last->Info().ActorAnimation().Get() : nullptr;
}

void TemplateByAnimation::SetActionTemplates(const std::shared_ptr<engine::AnimationClip>& clip) {
    // Releasing comes first, so a prop shared by both clips drops from 1 to 0 and returns to 1.
    // Its copy survives this, because the hide merely starts a tween that the following show
    // kills.
    for (TemplateInfo* info : current) Release(*info);
    current = GetTemplates(clip.get());
    for (TemplateInfo* info : current) {
        const int32_t priority = GetExclusivePriority(*info);
        if (priority >= 0) {
            // The action's own clip ranks its exclusive prop; a lower one of the same group stays hidden.
            const auto& listed = GetTemplates(LastActorClip());
            const auto ranked = std::ranges::find_if(
                listed, [this](const TemplateInfo* other) { return GetExclusivePriority(*other) >= 0; });
            // If the action's clip shows a prop of rank 1, a prop of rank 0 is skipped here.
            // Without a last action the list is empty and nothing is skipped.
            if (ranked != listed.end() && priority < GetExclusivePriority(**ranked)) continue;
        }
        Use(*info);
    }
}

void TemplateByAnimation::UpdateVisibility(TemplateInfo& info) {
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    // A release from 2 to 1 also takes this branch and simply tweens towards full size again.
    if (info.useCount > 0) {
        if (info.missing) return;
        // The copy is made on first show, and again if the handle no longer resolves. Without a
        // place it hangs under this component's own object.
        if (!info.instance.Get()) {
            auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
            const auto source = assets ? assets->LoadTemplate(info.templatePath) : nullptr;
            engine::SceneObject* parent = info.place.Get() ? info.place.Get() : &Object();
            engine::SceneObject* copy = source ? source->Instantiate(GetWorld(), parent) : nullptr;
            // The loader has said why; asking again at every show would say it again.
            info.missing = copy == nullptr;
            if (!copy) return;
            // A new copy starts at zero scale, so the tween below has something to grow from.
            copy->GetTransform().SetLocalScale(glm::vec3(0.0f));
            info.instance = engine::Handle<engine::SceneObject>(*copy);
        }
        engine::SceneObject& copy = *info.instance.Get();
        copy.SetActive(true);
        // A shrink still under way has to end here, or it would pull against the growth and could
        // deactivate a copy that is in use.
        if (info.tween) info.tween->Kill();
        info.tween.reset();
        if (!tweens) {
            copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
            return;
        }
        info.tween = engine::TransformTweens::Scale(*tweens, copy, glm::vec3(1.0f), TweenSeconds);
        info.tween->SetEase(engine::Ease::OutBack);
        return;
    }
    engine::SceneObject* copy = info.instance.Get();
    if (!copy) return;
    if (info.tween) info.tween->Kill();
    info.tween.reset();
    // Without a tween manager the end state is applied at once.
    if (!tweens) {
        copy->GetTransform().SetLocalScale(glm::vec3(0.0f));
        copy->SetActive(false);
        return;
    }
    info.tween = engine::TransformTweens::Scale(*tweens, *copy, glm::vec3(0.0f), TweenSeconds);
    info.tween->SetEase(engine::Ease::InBack);
    // The callback holds a handle instead of a pointer, since the copy may be destroyed before the
    // shrink completes.
    const engine::Handle<engine::SceneObject> hidden = info.instance;
    info.tween->OnComplete([hidden] {
        if (engine::SceneObject* object = hidden.Get()) object->SetActive(false);
    });
}

void TemplateByAnimation::Fields(engine::FieldVisitor& v) {
    v("templates", templates);
    v("exclusives", exclusives);
}

}  // namespace bw
