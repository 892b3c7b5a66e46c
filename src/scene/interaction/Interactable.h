#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/Event.h"
#include "foundation/ExtensionsList.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IActorView.h"
#include "scene/interaction/IInteractable.h"
#include "scene/interaction/PooledList.h"

namespace bw {

// A scene component with a fixed list of activities (`activities`, whose order is the Fast order), each
// taken by at most one actor at a time. Starting offers the free activities that admit the actor in the
// picking order and announces the new action; the action's disposal frees its activity again. The
// interactable never ends an action itself: whoever holds the action disposes of it (letting go of the
// last reference does too), and an action ends with its actor's life. Listener failures are logged and
// the start or stop still stands.
template <class TEntity, class TActionInfo, class TAction>
class Interactable : public engine::Component, public IInteractable, public engine::IInjectable {
public:
    using TypedCallback = std::function<void(TAction&)>;

    std::vector<TActionInfo> activities;

    ~Interactable() override {
        for (TAction* action : running) action->ForgetInteractable();
    }

    TEntity* Entity() const override = 0;

    const std::vector<TActionInfo>& Activities() const { return activities; }
    // The running actions in the order they started.
    const std::vector<TAction*>& RunningActions() const { return running; }
    const std::vector<IAction*>& Actions() const override { return untyped; }

    bool TryGetAction(const TActionInfo& activity, TAction*& action) const {
        const auto found = std::ranges::find_if(running, [&](TAction* a) { return &a->Info() == &activity; });
        action = found == running.end() ? nullptr : *found;
        return action != nullptr;
    }
    bool IsTaken(const TActionInfo& activity) const {
        TAction* action = nullptr;
        return TryGetAction(activity, action);
    }
    bool TryGet(const ActionInfo& activity, int& index) const {
        for (size_t i = 0; i < activities.size(); ++i) {
            if (&activities[i] == &activity) {
                index = static_cast<int>(i);
                return true;
            }
        }
        index = -1;
        return false;
    }
    bool TryGet(const IAction& action, int& index) const { return TryGet(action.Info(), index); }

    // The activities that the actor may be offered, lazily, in array order.
    auto GetActivities(IActorView& actor) {
        return activities | std::views::filter([this, &actor](TActionInfo& a) { return Offers(a, actor); });
    }

    virtual bool TryStartAction(IActorView& actor, Picking picking, std::shared_ptr<TAction>& action) {
        action.reset();
        if (!AllowStartAction()) return false;
        TActionInfo* candidate = Pick(actor, picking);
        if (candidate == nullptr) return false;
        action = std::shared_ptr<TAction>(CreateAction(*candidate, actor).release(), &DisposeAndDelete);
        running.push_back(action.get());
        untyped.push_back(action.get());
        started.Raise(*action);
        action->WatchActor();
        return true;
    }
    bool TryStartAction(IActorView& actor, Picking picking, std::shared_ptr<IAction>& action) override {
        std::shared_ptr<TAction> typed;
        const bool result = TryStartAction(actor, picking, typed);
        action = std::move(typed);
        return result && action != nullptr;
    }

    void StopAction(IAction& action) override {
        const auto found = std::ranges::find(untyped, &action);
        if (found == untyped.end()) return;
        const auto index = found - untyped.begin();
        TAction* typed = running[static_cast<size_t>(index)];
        running.erase(running.begin() + index);
        untyped.erase(found);
        stopped.Raise(*typed);
    }

    // Guarded: a failing callback is logged and the others still run.
    [[nodiscard]] engine::Subscription SubscribeActionStarted(TypedCallback callback) {
        return Guarded(started, std::move(callback), "start");
    }
    [[nodiscard]] engine::Subscription SubscribeActionStopped(TypedCallback callback) {
        return Guarded(stopped, std::move(callback), "stop");
    }

    [[nodiscard]] engine::Subscription ListenActionStart(ActionCallback callback,
                                                         bool includeAlreadyStarted) override {
        if (!callback) return {};
        auto subscription = SubscribeActionStarted([callback](TAction& action) { callback(action); });
        if (includeAlreadyStarted) {
            // A copy: a callback may start or stop actions.
            const std::vector<IAction*> now = untyped;
            for (IAction* action : now) Call(callback, *action, "start");
        }
        return subscription;
    }
    [[nodiscard]] engine::Subscription ListenActionStop(ActionCallback callback) override {
        if (!callback) return {};
        return SubscribeActionStopped([callback](TAction& action) { callback(action); });
    }

    void Inject(engine::Container& scope) override { container = &scope; }

    void Fields(engine::FieldVisitor& v) override { v("activities", activities); }

protected:
    virtual bool AllowStartAction() const = 0;
    // Whether a free activity may be offered to the actor: by default, when its filter admits the actor.
    virtual bool Offers(const TActionInfo& activity, IActorView& actor) const {
        return activity.MatchActor(actor);
    }
    virtual std::unique_ptr<TAction> CreateAction(TActionInfo& activity, IActorView& actor) = 0;

    // Gives every activity the services of the scene and this very interactable: a scope of its own under
    // the component's scope, kept for the component's life.
    void Start() override {
        if (container == nullptr) return;
        for (TActionInfo& activity : activities) {
            auto& scope = *scopes.emplace_back(container->CreateChild(
                Object().Name() + "/Activity", [this](engine::ContainerBuilder& builder) {
                    builder.RegisterInstance(static_cast<IInteractable&>(*this));
                    builder.RegisterInstance(
                        std::type_index(typeid(*this)), Object().Name(),
                        std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(this)));
                }));
            scope.Inject(activity);
        }
    }

    // The context of log lines: the interactable's object.
    std::string LogContext() const { return HasObject() ? Object().Name() : std::string("Interactable"); }

private:
    static void DisposeAndDelete(TAction* action) {
        try {
            action->Dispose();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), "Action");
        }
        delete action;
    }

    TActionInfo* Pick(IActorView& actor, Picking picking) {
        if (picking == Picking::Nearest) {
            PooledList<std::pair<float, TActionInfo*>> candidates;
            for (TActionInfo& activity : GetActivities(actor)) candidates->emplace_back(0.0f, &activity);
            if (candidates->size() >= 2) {
                const glm::vec3 from = actor.Node().GetTransform().Position();
                for (auto& [distance, activity] : *candidates) {
                    const engine::SceneObject* at = activity->Place();
                    const glm::vec3 to = (at ? *at : Object()).GetTransform().Position();
                    const glm::vec3 offset = to - from;
                    distance = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
                }
                std::ranges::sort(*candidates, {}, &std::pair<float, TActionInfo*>::first);
            }
            return FirstFree(*candidates | std::views::values);
        }
        if (picking == Picking::Random) {
            PooledList<TActionInfo*> candidates;
            for (TActionInfo& activity : GetActivities(actor)) candidates->push_back(&activity);
            if (candidates->size() >= 2) ExtensionsList::Shuffle(*candidates);
            return FirstFree(*candidates);
        }
        for (TActionInfo& activity : GetActivities(actor)) {
            if (!IsTaken(activity)) return &activity;
        }
        return nullptr;
    }

    template <class Candidates>
    TActionInfo* FirstFree(Candidates&& candidates) const {
        for (TActionInfo* activity : candidates) {
            if (!IsTaken(*activity)) return activity;
        }
        return nullptr;
    }

    void Call(const ActionCallback& callback, IAction& action, const char* what) const {
        try {
            callback(action);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), LogContext() + " action " + what);
        }
    }

    engine::Subscription Guarded(Event<TAction&>& event, TypedCallback callback, const char* what) {
        if (!callback) return {};
        return event.Subscribe([this, callback = std::move(callback), what](TAction& action) {
            try {
                callback(action);
            } catch (...) {
                engine::Log::Exception(std::current_exception(), LogContext() + " action " + what);
            }
        });
    }

    engine::Container* container = nullptr;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    std::vector<TAction*> running;
    std::vector<IAction*> untyped;
    Event<TAction&> started;
    Event<TAction&> stopped;
};

}  // namespace bw
