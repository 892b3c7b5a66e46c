#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

namespace engine {
class Tween;
}

class AnimatorControllerBase;

// Props that appear with the clips of an animator controller on the same object (a cup while drinking, a
// book while reading): every record names a template, the node its copy hangs under and the clips that
// show it. A copy is made on first show, grows in with a slight overshoot and shrinks away (then goes
// inactive) when no clip shows it any longer. Templates of one exclusive group stand for one another: a
// prop ranked lower than the one the action's own clip shows is left out.
class TemplateByAnimation : public engine::Component {
public:
    // Seconds of a prop's growing or shrinking.
    static constexpr float TweenSeconds = 0.381966f;

    struct TemplateInfo {
        // The path of the template under content/.
        std::string templatePath;
        engine::Handle<engine::SceneObject> place;
        std::vector<engine::AssetRef<engine::AnimationClip>> clips;

        engine::SceneObject* Instance() const { return instance.Get(); }
        int32_t UseCount() const { return useCount; }
        // "{template}@{place}".
        std::string ToString() const;
        void Fields(engine::FieldVisitor& v);

    private:
        friend class TemplateByAnimation;

        engine::Handle<engine::SceneObject> instance;
        int32_t useCount = 0;
        std::shared_ptr<engine::Tween> tween;
        // The template could not be loaded (logged once): the record stays hidden.
        bool missing = false;
    };

    struct ExclusiveTemplates {
        // Template paths that stand for one another, lowest rank first.
        std::vector<std::string> sames;
        void Fields(engine::FieldVisitor& v);
    };

    std::vector<TemplateInfo> templates;
    std::vector<ExclusiveTemplates> exclusives;

    // The records listed for the clip, in record order; none for no clip or an unlisted one.
    const std::vector<TemplateInfo*>& GetTemplates(const engine::AnimationClip* clip) const;
    // The record's rank in its exclusive group; -1 outside every group.
    int32_t GetExclusivePriority(const TemplateInfo& info) const;
    // One more use, or one fewer (never below none), and the copy shown or hidden to match.
    void Use(TemplateInfo& info);
    void Release(TemplateInfo& info);
    // The action clip changed: the records of the clip before are released, those of the new one used.
    void SetActionTemplates(const std::shared_ptr<engine::AnimationClip>& clip);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    static std::string KeyOf(const engine::AnimationClip* clip);
    void UpdateVisibility(TemplateInfo& info);
    // The clip that the last action's activity names for its actor; none without a last action.
    const engine::AnimationClip* LastActorClip() const;

    AnimatorControllerBase* controller = nullptr;
    std::map<std::string, std::vector<TemplateInfo*>> byClip;
    std::map<std::string, const ExclusiveTemplates*> groups;
    std::vector<TemplateInfo*> current;
    engine::Subscription actionChanged;
};

}  // namespace bw
