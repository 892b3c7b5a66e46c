#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graph/GraphDefinition.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/objects/Component.h"

namespace bw::engine {

class GraphEventBus;

// Runs one graph on its scene object: the graph's lifecycle events follow the component's (start, enable,
// disable, destroy, update, fixed update), its timers count the frame's time, and its event nodes hear
// the event bus while the component is enabled. The graph comes from the content folder ("graph": the
// asset path, through the world's GraphAssets) or is given in code before the object is active.
class GraphBehaviour final : public Component {
public:
    GraphBehaviour() = default;
    explicit GraphBehaviour(std::shared_ptr<const GraphDefinition> graph) : graph(std::move(graph)) {}
    ~GraphBehaviour() override;

    void Fields(FieldVisitor& v) override;

    // Before the component awakes.
    void SetGraph(std::shared_ptr<const GraphDefinition> value) { graph = std::move(value); }
    const std::shared_ptr<const GraphDefinition>& Graph() const { return graph; }
    // nullptr before it awoke or without a graph.
    GraphRuntime* Runtime() const { return runtime.get(); }

    // Runs the custom event `name` (no arguments) in every graph on `target`.
    static void TriggerCustomEvent(SceneObject& target, std::string_view name);
    // The event bus the world provides, or the shared one.
    static GraphEventBus& BusOf(SceneObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string graphPath;
    std::shared_ptr<const GraphDefinition> graph;
    std::shared_ptr<GraphRuntime> runtime;
};

}  // namespace bw::engine
