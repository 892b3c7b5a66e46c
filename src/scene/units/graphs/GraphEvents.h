/*
 * Declares what battles, researches, jobs, modules and units pass into the visual scripting
 * graphs. Each class hands itself to VisualScriptingEvent as the first template argument, then the
 * types of its outputs, and supplies its own name and one output name per type. Raising code calls
 * the class's static Trigger with an event bus and the values in that same order, as the scene
 * event hubs do. Bodies and modules travel as plain pointers, while battles, research infos, job
 * infos and job controllers travel as HeldRef, which reads as destroyed once its handle is
 * released.
 */
#pragma once

#include "scene/units/graphs/VisualScriptingEvent.h"

namespace bw {

// The graph events of the units and the location, one class per kind of happening. Each names its outputs;
// the hook its nodes hear is its own name.

class EventBattleStarted final : public VisualScriptingEvent<EventBattleStarted, HeldRef<IBattleController>> {
public:
    static constexpr const char* Name = "EventBattleStarted";
    // Labels the first type after the class itself in the template list. Names and types are
    // matched by position, so a change to one list needs the same change in the other.
    static constexpr const char* Arg1Name = "battle";
};
// BattleEvents releases the battle's handle straight after raising this, so a reference that a
// graph stored at the start event reads as destroyed from then on.
class EventBattleFinished final
    : public VisualScriptingEvent<EventBattleFinished, HeldRef<IBattleController>> {
public:
    static constexpr const char* Name = "EventBattleFinished";
    static constexpr const char* Arg1Name = "battle";
};
// Has the same output type and output name as EventConstructionFinish, so the hook name alone
// tells the two apart.
class EventConstructionVacant final
    : public VisualScriptingEvent<EventConstructionVacant, ConstructableModule*> {
public:
    static constexpr const char* Name = "EventConstructionVacant";
    static constexpr const char* Arg1Name = "constructable";
};
class EventConstructionFinish final
    : public VisualScriptingEvent<EventConstructionFinish, ConstructableModule*> {
public:
    static constexpr const char* Name = "EventConstructionFinish";
    static constexpr const char* Arg1Name = "constructable";
};
// Hands out the Fightable itself rather than a UnitView, unlike the unit events below.
class EventEnemyDefeated final : public VisualScriptingEvent<EventEnemyDefeated, Fightable*> {
public:
    static constexpr const char* Name = "EventEnemyDefeated";
    static constexpr const char* Arg1Name = "fightable";
};
class EventResearchStarted final : public VisualScriptingEvent<EventResearchStarted, HeldRef<IResearchInfo>> {
public:
    static constexpr const char* Name = "EventResearchStarted";
    // Spelled with a capital letter, unlike the "info" output of the job events: as strings the
    // two are different names.
    static constexpr const char* Arg1Name = "Info";
};
// ResearchesEvents does not release the info after this event, so a graph may go on reading a
// stored reference until that hub is destroyed.
class EventResearchFinished final
    : public VisualScriptingEvent<EventResearchFinished, HeldRef<IResearchInfo>> {
public:
    static constexpr const char* Name = "EventResearchFinished";
    static constexpr const char* Arg1Name = "Info";
};
// The id is a plain pointer, while the info and the controller each come with a handle of their
// own. It is the same id that LocationVariables keeps in "activeJobIds", so a graph can look the
// job up there.
class EventScheduleJobStart final : public VisualScriptingEvent<EventScheduleJobStart, const JobId*,
                                                                HeldRef<JobInfo>, HeldRef<JobController>> {
public:
    static constexpr const char* Name = "EventScheduleJobStart";
    static constexpr const char* Arg1Name = "id";
    static constexpr const char* Arg2Name = "info";
    static constexpr const char* Arg3Name = "controller";
};
// Both handles are released once Trigger returns. As there is one handle per object, references to
// the info and the controller kept from the start event end at the same moment.
class EventScheduleJobFinish final : public VisualScriptingEvent<EventScheduleJobFinish, const JobId*,
                                                                 HeldRef<JobInfo>, HeldRef<JobController>> {
public:
    static constexpr const char* Name = "EventScheduleJobFinish";
    static constexpr const char* Arg1Name = "id";
    static constexpr const char* Arg2Name = "info";
    static constexpr const char* Arg3Name = "controller";
};
// The unit that acts is the first output and the thing acted on the second, an order that the
// other actor events keep too.
class EventUnitCleanStart final
    : public VisualScriptingEvent<EventUnitCleanStart, UnitView*, GarbageItemView*> {
public:
    static constexpr const char* Name = "EventUnitCleanStart";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "item";
};
class EventUnitCleanFinish final
    : public VisualScriptingEvent<EventUnitCleanFinish, UnitView*, GarbageItemView*> {
public:
    static constexpr const char* Name = "EventUnitCleanFinish";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "item";
};
// NecessitiesEvents raises this only when the reported flag is true. A report with false raises
// nothing, so a graph does not learn from this event that the state has ended.
class EventUnitFatal final : public VisualScriptingEvent<EventUnitFatal, UnitView*> {
public:
    static constexpr const char* Name = "EventUnitFatal";
    static constexpr const char* Arg1Name = "unit";
};
// May come repeatedly for one unit, because NecessitiesEvents raises it on each report about a
// unit that the infirmary counts as critical. A graph has to bear being entered again.
class EventUnitCritical final : public VisualScriptingEvent<EventUnitCritical, UnitView*> {
public:
    static constexpr const char* Name = "EventUnitCritical";
    static constexpr const char* Arg1Name = "unit";
};
// The state travels as a flag instead of as a pair of start and finish events, so a graph has to
// branch on the second output.
class EventUnitFollowing final : public VisualScriptingEvent<EventUnitFollowing, UnitView*, bool> {
public:
    static constexpr const char* Name = "EventUnitFollowing";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "isFollowing";
};
class EventUnitFollowed final : public VisualScriptingEvent<EventUnitFollowed, UnitView*, bool> {
public:
    static constexpr const char* Name = "EventUnitFollowed";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "isFollowed";
};
// The place is a plain SceneObject here, whereas the place action events below give an
// InteractablePlace under the same output name.
class EventUnitGoStart final
    : public VisualScriptingEvent<EventUnitGoStart, UnitView*, engine::SceneObject*> {
public:
    static constexpr const char* Name = "EventUnitGoStart";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "place";
};
// Takes the same types and output names as EventUnitGoStart, so a graph can compare the two places
// directly.
class EventUnitCome final : public VisualScriptingEvent<EventUnitCome, UnitView*, engine::SceneObject*> {
public:
    static constexpr const char* Name = "EventUnitCome";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "place";
};
// UnitsBroker raises this only for an intent that has an info and whose unit has a body in the
// scene; other intents pass without an event.
class EventUnitIntent final : public VisualScriptingEvent<EventUnitIntent, UnitView*, const IntentId*> {
public:
    static constexpr const char* Name = "EventUnitIntent";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "intent";
};
class EventUnitInteractCartStart final
    : public VisualScriptingEvent<EventUnitInteractCartStart, UnitView*, InteractableCart*> {
public:
    static constexpr const char* Name = "EventUnitInteractCartStart";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "cart";
};
class EventUnitInteractCartFinish final
    : public VisualScriptingEvent<EventUnitInteractCartFinish, UnitView*, InteractableCart*> {
public:
    static constexpr const char* Name = "EventUnitInteractCartFinish";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "cart";
};
// The second output is the InteractableUnit, not a UnitView, so the two parties of the interaction
// arrive as different types.
class EventUnitInteractUnitStart final
    : public VisualScriptingEvent<EventUnitInteractUnitStart, UnitView*, InteractableUnit*> {
public:
    static constexpr const char* Name = "EventUnitInteractUnitStart";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "interactable";
};
class EventUnitInteractUnitFinish final
    : public VisualScriptingEvent<EventUnitInteractUnitFinish, UnitView*, InteractableUnit*> {
public:
    static constexpr const char* Name = "EventUnitInteractUnitFinish";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "interactable";
};
// Gives the ModuleView, whereas the "moduledUnits" list of LocationVariables is driven by the
// module descriptor in the unit's state.
class EventUnitModuled final : public VisualScriptingEvent<EventUnitModuled, UnitView*, ModuleView*> {
public:
    static constexpr const char* Name = "EventUnitModuled";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "module";
};
class EventUnitMoveStart final : public VisualScriptingEvent<EventUnitMoveStart, UnitView*, Moveable*> {
public:
    static constexpr const char* Name = "EventUnitMoveStart";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "moveable";
};
class EventUnitMoveFinish final : public VisualScriptingEvent<EventUnitMoveFinish, UnitView*, Moveable*> {
public:
    static constexpr const char* Name = "EventUnitMoveFinish";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "moveable";
};
// Only the number comes along, with no ParamId, so the event itself does not say which need it
// belongs to.
class EventUnitNecessity final : public VisualScriptingEvent<EventUnitNecessity, UnitView*, float> {
public:
    static constexpr const char* Name = "EventUnitNecessity";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "total";
};
class EventUnitPersistent final : public VisualScriptingEvent<EventUnitPersistent, UnitView*, bool> {
public:
    static constexpr const char* Name = "EventUnitPersistent";
    static constexpr const char* Arg1Name = "unit";
    static constexpr const char* Arg2Name = "isPersistent";
};
class EventUnitPlaceActionStart final
    : public VisualScriptingEvent<EventUnitPlaceActionStart, UnitView*, InteractablePlace*> {
public:
    static constexpr const char* Name = "EventUnitPlaceActionStart";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "place";
};
class EventUnitPlaceActionFinish final
    : public VisualScriptingEvent<EventUnitPlaceActionFinish, UnitView*, InteractablePlace*> {
public:
    static constexpr const char* Name = "EventUnitPlaceActionFinish";
    static constexpr const char* Arg1Name = "actor";
    static constexpr const char* Arg2Name = "place";
};
// UnitsBroker raises this from the notice that comes before the removal. LocationVariables takes
// the body out of its lists on the same notice, so a graph should not count on still finding it
// there.
class EventUnitRemove final : public VisualScriptingEvent<EventUnitRemove, UnitView*> {
public:
    static constexpr const char* Name = "EventUnitRemove";
    static constexpr const char* Arg1Name = "unit";
};
// The unit is called "user" here and not "actor" as in the other paired events, though the type is
// the same.
class EventUnitUsingStart final : public VisualScriptingEvent<EventUnitUsingStart, UnitView*, UsableModule*> {
public:
    static constexpr const char* Name = "EventUnitUsingStart";
    static constexpr const char* Arg1Name = "user";
    static constexpr const char* Arg2Name = "usable";
};
class EventUnitUsingFinish final
    : public VisualScriptingEvent<EventUnitUsingFinish, UnitView*, UsableModule*> {
public:
    static constexpr const char* Name = "EventUnitUsingFinish";
    static constexpr const char* Arg1Name = "user";
    static constexpr const char* Arg2Name = "usable";
};

namespace GraphEvents {
// Registers the node kind of every event class above.
void Register(engine::NodeRegistry& registry);
}  // namespace GraphEvents

}  // namespace bw
