#include "scene/units/UnitInteractRoutines.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "foundation/ReactiveValue.h"
#include "framework/NavMeshExtensions.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/ActionPath.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/units/TemporalAction.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UndoStack.h"
#include "scene/units/UnitView.h"

namespace bw {

namespace {

std::string UnitText(const UnitView& body) {
    return body.Unit() ? body.Unit()->Descriptor().ToString() : body.Object().Name();
}

std::string NameOf(const IInteractable* interactable) {
    const engine::Component* entity = interactable ? interactable->Entity() : nullptr;
    return entity && entity->HasObject() ? entity->Object().Name() : std::string("none");
}

// The body faces the camera, which looks into the floor's depth (+z) from above it.
constexpr glm::vec3 TowardsCamera{0.0f, 0.0f, -1.0f};

// Seconds of an interaction performed in place: the actor clip's length, else one.
float PerformSeconds(const IAction& interaction) {
    std::shared_ptr<engine::AnimationClip> clip;
    const IAnimationResolver* winner = nullptr;
    if (ActionExtensions::TryGetActor(interaction, clip, winner) && clip) return clip->length;
    return 1.0f;
}

}  // namespace

engine::Task<> UnitInteractRoutines::WalkPathAsync(UnitView* body, ActionPath* path,
                                                   std::shared_ptr<IAction> action,
                                                   const IActionWithProgress* until, MoveSpeed speed,
                                                   bool urgent, UndoStack* undo,
                                                   engine::CancellationToken token) {
    const engine::Handle<ActionPath> way(path);
    const size_t depth = undo->Depth();
    TemporalSpeedChange::Push(*body, *undo, path->TrackSpeed());
    const std::string context = UnitText(*body);
    for (size_t i = 0; way.Get() && i < way.Get()->Waypoints().size(); ++i) {
        const ActionPath::Waypoint waypoint = way.Get()->Waypoints()[i];
        if (until && ActionExtensions::IsComplete(*until)) break;
        if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
        // A stop the body cannot reach is passed by; the walk has said why.
        co_await NavMeshExtensions::GoAsync(*body->Agent(), waypoint.position, token, urgent);
        token.ThrowIfCancellationRequested();
        InteractablePlace* place = waypoint.interactable.Get();
        std::shared_ptr<PlaceAction> stop;
        if (!place || !place->TryStartAction(*body, Picking::Fast, stop)) continue;
        co_await InteractAsync(body, std::move(stop), speed, undo, token);
        token.ThrowIfCancellationRequested();
        body->Action().SetValue(action);
    }
    undo->Unwind(depth);
}

engine::Task<> UnitInteractRoutines::InteractAsync(UnitView* body, std::shared_ptr<IAction> interaction,
                                                   MoveSpeed speed, UndoStack* undo,
                                                   engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    const engine::LifetimeRef life = body->Object().Life();
    const size_t depth = undo->Depth();
    auto current = std::make_shared<TemporalAction>(body->Action(), life, interaction);
    undo->Push([current] { current->Dispose(); });
    IInteractable* interactable = interaction->Interactable();
    auto* place = dynamic_cast<InteractablePlace*>(interactable);
    try {
        if (place) {
            body->OnInteractPlaceStart.Raise(place);
        } else {
            engine::Log::Warning("Interacting with '" + NameOf(interactable) + "' without start event",
                                 context);
        }
        token.ThrowIfCancellationRequested();
        const engine::Handle<engine::SceneObject> at = interaction->Info().place;
        if (at.Get()) {
            if (!body->Agent()) throw std::runtime_error(context + " has no navigation agent");
            const size_t walking = undo->Depth();
            TemporalSpeedChange::Push(*body, *undo, speed);
            const bool arrived = co_await NavMeshExtensions::GoAsync(
                *body->Agent(), at.Get()->GetTransform().Position(), token);
            token.ThrowIfCancellationRequested();
            undo->Unwind(walking);
            // A unit does not act where it could not go; the walk has said why.
            if (!arrived) {
                engine::Log::Warning("Unit " + context + " did not reach " + NameOf(interactable) +
                                         ", so it does not interact with it",
                                     context);
                undo->Unwind(depth);
                co_return;
            }
        }
        const size_t inactive = undo->Depth();
        interaction->IsActive().SetValue(true);
        undo->Push([interaction] { interaction->IsActive().SetValue(false); });
        if (ActionPath* path = interaction->Info().Path()) {
            co_await WalkPathAsync(body, path, interaction, nullptr, speed, false, undo, token);
            token.ThrowIfCancellationRequested();
        } else {
            const engine::Time& time = body->GetWorld().Loop().GetTime();
            for (double remaining = PerformSeconds(*interaction); remaining > 0; remaining -= time.Delta()) {
                if (const engine::SceneObject* stand = at.Get()) {
                    body->UpdateInteractionPlace(*stand);
                } else {
                    body->UpdateInteractionPlace(body->Object().GetTransform().Position(),
                                                 glm::quatLookAtLH(TowardsCamera, glm::vec3(0, 1, 0)));
                }
                co_await engine::NextFrame(token);
                token.ThrowIfCancellationRequested();
            }
        }
        undo->Unwind(inactive);
        if (place) {
            body->OnInteractPlaceFinish.Raise(place);
        } else {
            engine::Log::Warning("Interacting with '" + NameOf(interactable) + "' without finish event",
                                 context);
        }
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        engine::Log::Error("Exception occured while '" + bodyText + "' interact with '" +
                               NameOf(interactable) + "' via 'Action[" + interaction->Info().ToString() +
                               "]'",
                           context);
        engine::Log::Exception(std::current_exception(), context);
    }
    undo->Unwind(depth);
}

}  // namespace bw
