/*
 * Ties a graph runtime to the life of a component. Awake finds the graph and builds the runtime,
 * and the later callbacks pass lifecycle events and frame time on to it. Without a graph there is
 * no runtime, and those callbacks do nothing.
 */
#include "engine/graph/GraphBehaviour.h"

#include "engine/graph/GraphAssets.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

GraphBehaviour::~GraphBehaviour() {
    // After OnDestroy this is a second Stop on the same runtime.
    if (runtime) runtime->Stop();
}

void GraphBehaviour::Fields(FieldVisitor& v) {
    v("graph", graphPath);
}

GraphEventBus& GraphBehaviour::BusOf(SceneObject& object) {
    if (auto* provided = object.GetWorld().Services().Find<GraphEventBus>()) return *provided;
    return GraphEventBus::Shared();
}

void GraphBehaviour::TriggerCustomEvent(SceneObject& target, std::string_view name) {
    for (GraphBehaviour* behaviour : target.GetComponents<GraphBehaviour>()) {
        if (behaviour->runtime && behaviour->IsActiveAndEnabled()) behaviour->runtime->FireCustom(name);
    }
}

void GraphBehaviour::Awake() {
    // A graph set in code wins; the path is then not loaded.
    if (!graph && !graphPath.empty()) {
        if (auto* assets = GetWorld().Services().Find<GraphAssets>()) {
            graph = assets->Load(graphPath);
        } else {
            Log::Error("No graph assets to load '" + graphPath + "' from", Object().ScenePath());
        }
    }
    if (!graph) return;
    runtime = std::make_shared<GraphRuntime>(graph, Object(), BusOf(Object()));
    runtime->Attach();
}

void GraphBehaviour::OnEnable() {
    if (!runtime) return;
    // Listening begins before the Enable event, so events raised by its nodes can already reach
    // this graph. OnDisable mirrors this by firing Disable before it stops listening.
    runtime->Listen();
    runtime->Fire(LifecycleEvent::Enable);
}

void GraphBehaviour::Start() {
    if (!runtime) return;
    // State machines are in their initial states by the time Start nodes run.
    runtime->EnterInitialStates();
    runtime->Fire(LifecycleEvent::Start);
}

void GraphBehaviour::Update() {
    if (!runtime) return;
    const Time& time = GetWorld().Loop().GetTime();
    // Time moves on first, so Update nodes run after this frame's tick.
    runtime->Tick(time.Delta(), time.UnscaledDelta());
    runtime->Fire(LifecycleEvent::Update);
}

void GraphBehaviour::FixedUpdate() {
    if (runtime) runtime->Fire(LifecycleEvent::FixedUpdate);
}

void GraphBehaviour::OnDisable() {
    if (!runtime) return;
    runtime->Fire(LifecycleEvent::Disable);
    runtime->StopListening();
}

void GraphBehaviour::OnDestroy() {
    if (!runtime) return;
    runtime->Fire(LifecycleEvent::Destroy);
    runtime->Stop();
}

}  // namespace bw::engine
