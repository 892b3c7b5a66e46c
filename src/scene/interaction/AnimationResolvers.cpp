/*
 * Chooses the clip an action should play by asking a tree of resolvers. Wrappers test the state of
 * the action and pass the question on, lists try their entries, and the leaves that hold clips
 * answer through Yield, which names them the winner. Wrappers and lists hand that winner up
 * unchanged, so from it the parent links lead back through the conditions that let it through.
 * Those links are set both when children are added in code and when fields are loaded. Each
 * TryResolve here clears its outputs before it tests anything.
 */
#include "scene/interaction/AnimationResolvers.h"

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/ExtensionsList.h"
#include "scene/interaction/AnimationResolverExtensions.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/PooledList.h"

namespace bw {

namespace {

std::string ClipName(const engine::AssetRef<engine::AnimationClip>& clip) {
    return clip ? clip->Name() : std::string("null");
}

bool IsActive(const IAction& action) {
    return action.IsActive().Value();
}

// An action that does not implement IActionWithProgress counts as not progressing, so resolvers
// that need progress yield nothing for it.
bool IsProgressing(const IAction& action) {
    const auto* withProgress = dynamic_cast<const IActionWithProgress*>(&action);
    return withProgress != nullptr && withProgress->InProgress().Value();
}

// Leaves both outputs untouched when there is no clip, which is why callers clear them beforehand.
bool Yield(const engine::AssetRef<engine::AnimationClip>& source, const IAnimationResolver& self,
           std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver*& winner) {
    if (!source) return false;
    clip = source.Shared();
    winner = &self;
    return true;
}

void Clear(std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver*& winner) {
    clip.reset();
    winner = nullptr;
}

}  // namespace

void ResolverBase::SetResolver(std::unique_ptr<IAnimationResolver> wrapped) {
    resolver = std::move(wrapped);
    if (resolver) resolver->SetParent(this);
}

bool ResolverBase::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                              const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    return resolver && resolver->TryResolve(action, clip, winner);
}

std::vector<IAnimationResolver*> ResolverBase::Children() const {
    if (!resolver) return {};
    return {resolver.get()};
}

std::string ResolverBase::ToString() const {
    return resolver ? resolver->ToString() : std::string("null");
}

void ResolverBase::Fields(engine::FieldVisitor& v) {
    v("resolver", resolver);
    // Loading fills the field directly instead of going through SetResolver, so the parent link is
    // made here. Without it a climb from the winner would not reach this wrapper.
    if (v.IsLoading() && resolver) resolver->SetParent(this);
}

bool AnimationResolverBase::TryResolve(const IAction&, std::shared_ptr<engine::AnimationClip>& out,
                                       const IAnimationResolver*& winner) const {
    Clear(out, winner);
    return Yield(clip, *this, out, winner);
}

std::string AnimationResolverBase::ToString() const {
    return ClipName(clip);
}

void AnimationResolverBase::Fields(engine::FieldVisitor& v) {
    // A clip that is not there leaves the resolver resolving nothing, logged, rather than failing the scene.
    engine::VisitLenient(v, "clip", clip);
}

bool ActiveResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                const IAnimationResolver*& winner) const {
    // Cleared before the test because an inactive action skips the base call, which would
    // otherwise do the clearing.
    Clear(clip, winner);
    return IsActive(action) && ResolverBase::TryResolve(action, clip, winner);
}

std::string ActiveResolver::ToString() const {
    return "Active[" + ResolverBase::ToString() + "]";
}

bool ProgressingResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                     const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    // The winner is what the wrapped resolver reports, not this wrapper;
    // AnimationResolverExtensions::IsCaused finds the wrapper by climbing from there.
    return IsProgressing(action) && ResolverBase::TryResolve(action, clip, winner);
}

std::string ProgressingResolver::ToString() const {
    return "Progressing[" + ResolverBase::ToString() + "]";
}

std::string AnimationResolver::ToString() const {
    return "Animation[" + AnimationResolverBase::ToString() + "]";
}

bool ActiveAnimationResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& out,
                                         const IAnimationResolver*& winner) const {
    Clear(out, winner);
    return IsActive(action) && Yield(clip, *this, out, winner);
}

std::string ActiveAnimationResolver::ToString() const {
    return "Active[" + AnimationResolverBase::ToString() + "]";
}

bool ProgressingAnimationResolver::TryResolve(const IAction& action,
                                              std::shared_ptr<engine::AnimationClip>& out,
                                              const IAnimationResolver*& winner) const {
    Clear(out, winner);
    return IsProgressing(action) && Yield(clip, *this, out, winner);
}

std::string ProgressingAnimationResolver::ToString() const {
    return "Progressing[" + AnimationResolverBase::ToString() + "]";
}

bool ProgressingThanActiveAnimationResolver::TryResolve(const IAction& action,
                                                        std::shared_ptr<engine::AnimationClip>& clip,
                                                        const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    // Progress without a progressing clip falls through to the active clip. Either way this
    // resolver is the winner, so the winner alone does not tell which of the two clips was taken.
    if (IsProgressing(action) && Yield(progressing, *this, clip, winner)) return true;
    return IsActive(action) && Yield(active, *this, clip, winner);
}

std::string ProgressingThanActiveAnimationResolver::ToString() const {
    return "Progressing[" + ClipName(progressing) + "]|Active[" + ClipName(active) + "]";
}

void ProgressingThanActiveAnimationResolver::Fields(engine::FieldVisitor& v) {
    v("progressing", progressing);
    v("active", active);
}

void PriorityResolver::Add(std::unique_ptr<IAnimationResolver> entry) {
    // An empty entry is stored all the same; resolving skips it and ToString shows it as "null".
    if (entry) entry->SetParent(this);
    list.push_back(std::move(entry));
}

bool PriorityResolver::TryResolve(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                  const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    if (list.empty()) return false;
    auto attempt = [&](const IAnimationResolver* entry) {
        return entry != nullptr && entry->TryResolve(action, clip, winner);
    };
    if (!randomize) {
        // An entry that yields nothing does not end the search. With a progressing clip listed
        // before an active one, an action that is active but not progressing gets the second.
        for (const auto& entry : list) {
            if (attempt(entry.get())) return true;
        }
        return false;
    }
    // Shuffles a copy of the pointers, since the list holds the configured order and this method
    // is const. Each entry is still tried at most once, and the search goes on past those that
    // fail.
    PooledList<const IAnimationResolver*> order;
    for (const auto& entry : list) order->push_back(entry.get());
    ExtensionsList::Shuffle(*order);
    for (const IAnimationResolver* entry : *order) {
        if (attempt(entry)) return true;
    }
    return false;
}

std::vector<IAnimationResolver*> PriorityResolver::Children() const {
    std::vector<IAnimationResolver*> children;
    for (const auto& entry : list) {
        if (entry) children.push_back(entry.get());
    }
    return children;
}

std::string PriorityResolver::ToString() const {
    // Entries nest their own text, for example "Ordered[Progressing[Walk]|Active[Idle]]".
    std::string text = randomize ? "Random[" : "Ordered[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '|';
        text += list[i] ? list[i]->ToString() : "null";
    }
    return text + "]";
}

void PriorityResolver::Fields(engine::FieldVisitor& v) {
    v("randomize", randomize);
    v("list", list);
    // Loaded entries bypass Add, so they get their parent here; empty ones are skipped.
    if (v.IsLoading()) AnimationResolverExtensions::SetParent(this, list);
}

bool RandomAnimationResolver::TryResolve(const IAction&, std::shared_ptr<engine::AnimationClip>& clip,
                                         const IAnimationResolver*& winner) const {
    Clear(clip, winner);
    if (clips.empty()) return false;
    const auto drawn = ExtensionsList::GetRandom(clips);
    // An empty reference that is drawn gets logged and resolves to nothing, with no second draw
    // even when other clips are set. For Wave and an empty reference the log lists "Wave, null",
    // and because each call draws again, the next one may still succeed.
    if (Yield(drawn, *this, clip, winner)) return true;
    std::string names;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (i > 0) names += ", ";
        names += ClipName(clips[i]);
    }
    engine::Log::Error("Animations list contains null: " + names);
    return false;
}

std::string RandomAnimationResolver::ToString() const {
    std::string text = "Random[";
    for (size_t i = 0; i < clips.size(); ++i) {
        if (i > 0) text += '|';
        text += ClipName(clips[i]);
    }
    return text + "]";
}

void RandomAnimationResolver::Fields(engine::FieldVisitor& v) {
    v("clips", clips);
}

}  // namespace bw
