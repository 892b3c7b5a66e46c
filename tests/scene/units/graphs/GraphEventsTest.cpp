/*
 * Pins the port lists of node kinds in the unit graphs' registry, written as text so that a
 * mismatch reads plainly. A helper parses a one-node graph of a given kind and turns the declared
 * ports of that node into strings, and the test compares them with a table of expected rows. The
 * comparison is between ordered vectors, so a renamed, retyped, added, dropped or reordered port
 * fails the row of its kind. No graph is run here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graph/GraphDefinition.h"
#include "scene/units/graphs/UnitGraphsFixture.h"

namespace bw::test {
namespace {

// The ports of a node kind as "key" for flows and "key:type" for values, in declaration order.
std::vector<std::string> PortsOf(const engine::NodeRegistry& nodes, const std::string& kind) {
    // Going through the parser gives the ports as a node has them inside a graph, resolved with
    // the registry passed in. The node list holds one entry, which is why front() below is the
    // node asked for.
    auto graph = engine::GraphDefinition::Parse({{"nodes", {{{"id", "n"}, {"kind", kind}}}}}, kind, nodes);
    std::vector<std::string> ports;
    for (const engine::PortDecl& port : graph->Nodes().front().decl.Ports()) {
        // Both directions of a value port are treated alike, so the text does not tell an input
        // from an output: for FindCompanions, actor:UnitView and result:bool have the same form.
        const bool value = port.kind == engine::PortKind::ValueIn || port.kind == engine::PortKind::ValueOut;
        // A named value type is written by its name, and the general name of the type stands in
        // when that is empty. A value port keyed total thus reads total:double, while a flow port
        // keyed out stays out.
        ports.push_back(value ? port.key + ":" +
                                    (port.valueType.name.empty() ? engine::ValueTypeName(port.valueType.type)
                                                                 : port.valueType.name)
                              : port.key);
    }
    return ports;
}

TEST(UnitGraphKindsTest, TheEventClassesAndCustomNodesHaveTheirExactPorts) {
    UnitGraphKinds kinds;
    // Keys are matched to the letter, case included: the research events have Info where the
    // schedule events have info. A new port on one of these kinds needs its entry here at the
    // place where it is declared.
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"EventBattleStarted", {"out", "battle:IBattleController"}},
        {"EventBattleFinished", {"out", "battle:IBattleController"}},
        {"EventConstructionVacant", {"out", "constructable:ConstructableModule"}},
        {"EventConstructionFinish", {"out", "constructable:ConstructableModule"}},
        {"EventEnemyDefeated", {"out", "fightable:Fightable"}},
        {"EventResearchStarted", {"out", "Info:IResearchInfo"}},
        {"EventResearchFinished", {"out", "Info:IResearchInfo"}},
        {"EventScheduleJobStart", {"out", "id:JobId", "info:JobInfo", "controller:JobController"}},
        {"EventScheduleJobFinish", {"out", "id:JobId", "info:JobInfo", "controller:JobController"}},
        {"EventUnitCleanStart", {"out", "actor:UnitView", "item:GarbageItemView"}},
        {"EventUnitCleanFinish", {"out", "actor:UnitView", "item:GarbageItemView"}},
        {"EventUnitFatal", {"out", "unit:UnitView"}},
        {"EventUnitCritical", {"out", "unit:UnitView"}},
        {"EventUnitFollowing", {"out", "unit:UnitView", "isFollowing:bool"}},
        {"EventUnitFollowed", {"out", "unit:UnitView", "isFollowed:bool"}},
        {"EventUnitGoStart", {"out", "unit:UnitView", "place:Transform"}},
        {"EventUnitCome", {"out", "unit:UnitView", "place:Transform"}},
        {"EventUnitIntent", {"out", "unit:UnitView", "intent:IntentId"}},
        {"EventUnitInteractCartStart", {"out", "actor:UnitView", "cart:InteractableCart"}},
        {"EventUnitInteractCartFinish", {"out", "actor:UnitView", "cart:InteractableCart"}},
        {"EventUnitInteractUnitStart", {"out", "actor:UnitView", "interactable:InteractableUnit"}},
        {"EventUnitInteractUnitFinish", {"out", "actor:UnitView", "interactable:InteractableUnit"}},
        {"EventUnitModuled", {"out", "unit:UnitView", "module:ModuleView"}},
        {"EventUnitMoveStart", {"out", "actor:UnitView", "moveable:Moveable"}},
        {"EventUnitMoveFinish", {"out", "actor:UnitView", "moveable:Moveable"}},
        {"EventUnitNecessity", {"out", "unit:UnitView", "total:double"}},
        {"EventUnitPersistent", {"out", "unit:UnitView", "isPersistent:bool"}},
        {"EventUnitPlaceActionStart", {"out", "actor:UnitView", "place:InteractablePlace"}},
        {"EventUnitPlaceActionFinish", {"out", "actor:UnitView", "place:InteractablePlace"}},
        {"EventUnitRemove", {"out", "unit:UnitView"}},
        {"EventUnitUsingStart", {"out", "user:UnitView", "usable:UsableModule"}},
        {"EventUnitUsingFinish", {"out", "user:UnitView", "usable:UsableModule"}},
        {"Shuffler", {"inputList:list", "alwaysShuffling:bool", "result:list"}},
        {"ShufflerModuleIds", {"inputList:list", "alwaysShuffling:bool", "result:list"}},
        {"FindCompanions", {"input", "output", "inputList:list", "actor:UnitView", "result:bool"}},
        {"GetUseModule",
         {"inputTrigger", "outputTrigger", "inputList:list", "actor:UnitView", "result:bool"}},
        {"TryGetUsableModule", {"input", "output", "actor:UnitView", "result:bool", "module:UsableModule"}},
        {"UnitViewGetSceneObject",
         {"inputTrigger", "outputTrigger", "actor:UnitView", "result:bool", "sceneObject:object"}},
        {"ChangeRendererProperty",
         {"inputTrigger", "outputTrigger", "actor:UnitView", "propertyKey:text", "propertyValue:double"}},
        {"ListContainsItem", {"list:list", "matchItem:any", "result:bool"}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each kind that differs,
    // named by the trailing message.
    for (const auto& [kind, ports] : rows) EXPECT_EQ(PortsOf(kinds.nodes, kind), ports) << kind;
}

}  // namespace
}  // namespace bw::test
