#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/supplies/NecessityStateMessage.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"
#include "scene/units/UnitsDeliveryViewBase.h"

namespace bw {

class GameMessage;
class JobController;
class NecessitiesController;
class ScheduleController;
class UnitController;
class UnitsController;
class UnitsView;
template <class TMessage>
class IMessageSender;

// The hearse: once a day, when the fatal-removal job starts, it comes for the dead. For every dead body two
// carriers walk from it to the body, lay the body into a coffin carried between them and walk back, the
// second carrier keeping a coffin's length behind the first; then the unit leaves the location. A message
// tells how many were taken (or that nobody died), and the hearse leaves. A dead unit stops counting as a
// patient the moment its collection starts; whatever happens to the carriers, every dead unit has left the
// location when the hearse goes.
class FatalUnitsRemovalView final : public UnitsDeliveryViewBase {
public:
    // The carriers' distance in coffin lengths beyond which the second one, still finding its way, jumps.
    static constexpr float JumpStretch = 1.618034f;
    static constexpr float JumpShare = 0.381966f;
    static constexpr float StoppingShare = 0.618034f;
    static constexpr float FollowerAgility = 4096;
    // The body's turn in the coffin about the vertical axis, in degrees.
    static constexpr float BodyYaw = -50;

    engine::AssetRef<engine::AnimationClip> deathAnimation;
    // Paths under content/ of the templates: a carrier (a navigation agent with an animator whose layer 1
    // is the carrying pose), the coffin, and the holder of the body (with a parent constraint).
    std::string carrierTemplate;
    std::string coffinTemplate;
    std::string holderTemplate;
    // Its z is the coffin's length.
    glm::vec3 coffinSize{0.5f, 0.3f, 1.2f};
    // Of the coffin above the carriers' midpoint.
    float coffinAltitude = 0.6f;
    NecessityStateMessage noFatalsMessage;
    NecessityStateMessage anyFatalsMessage;

    // Switches off every part of a dead body's object, its graph, agent and collider among them: it lies
    // still and leaves every zone it lay in (a door it lay in closes).
    static void LayStill(UnitView& body);

    // The next start of the fatal-removal job on the location clock; the largest date while disabled.
    engine::DateTime NextArriveTime() const { return nextArriveTime; }
    // The carriers now walking.
    const std::vector<engine::Handle<engine::NavMeshAgent>>& Removers() const { return removers; }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnArrived() override;

private:
    struct Carried;

    void Listen();
    void OnJobStarted(JobController& job);
    engine::Task<> CollectAllAsync(engine::CancellationToken token);
    engine::Task<> CollectAsync(UnitController* unit, engine::Handle<UnitView> body,
                                engine::CancellationToken token);
    engine::Task<> CarryAsync(Carried& carried, engine::CancellationToken token);
    engine::SceneObject* Make(const std::string& path, engine::SceneObject* parent);
    void FinishCollection();
    void Drop(Carried& carried);
    bool IsPresent(const UnitController* unit) const;

    NecessitiesController* necessities = nullptr;
    UnitsController* units = nullptr;
    UnitsView* unitsView = nullptr;
    ScheduleController* schedule = nullptr;
    IMessageSender<GameMessage>* gameMessages = nullptr;
    engine::DateTime nextArriveTime = engine::DateTime::MaxValue();
    std::vector<engine::Handle<engine::NavMeshAgent>> removers;
    engine::Subscription jobStarted;
    bool collecting = false;
    // Each missing template is told once.
    std::vector<std::string> reported;
};

}  // namespace bw
