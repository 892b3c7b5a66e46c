// 300 graph instances, each running a per-frame flow of 20 nodes, against the same logic as a C++ loop in
// a component's update. Both keep their state in the object's graph variables and run in frames of the
// world on the manual clock. The frame budget this serves: 300 units in under 2 ms of CPU per frame; a
// release build runs the 300 graphs in about 0.15 ms a frame, some 5 to 6 times the coded loop, so the
// bound of 11 keeps ample headroom on a busy machine while still catching an interpreter grown slower.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "support/GraphStage.h"
#include "support/RatioCheck.h"

using namespace bw::engine;

namespace {

constexpr int UnitCount = 300;
constexpr int FrameCount = 10;

// x moves by speed per second and wraps at 10; every seventh frame adds x to the total.
const char* GraphText = R"({
  "variables": {"x": {"type": "double", "scope": "object", "value": 0.0},
                "speed": {"type": "double", "scope": "object", "value": 3.0},
                "count": {"type": "int", "scope": "object", "value": 0},
                "total": {"type": "double", "scope": "object", "value": 0.0}},
  "nodes": [
    {"id": "update", "kind": "OnUpdate"},
    {"id": "x", "kind": "GetVariable", "settings": {"name": "x"}},
    {"id": "speed", "kind": "GetVariable", "settings": {"name": "speed"}},
    {"id": "dt", "kind": "DeltaTime"},
    {"id": "step", "kind": "Multiply"},
    {"id": "moved", "kind": "Add"},
    {"id": "setX", "kind": "SetVariable", "settings": {"name": "x"}},
    {"id": "far", "kind": "Greater", "inputs": {"b": 10.0}},
    {"id": "ifFar", "kind": "Branch"},
    {"id": "wrapped", "kind": "Subtract", "inputs": {"b": 10.0}},
    {"id": "wrap", "kind": "SetVariable", "settings": {"name": "x"}},
    {"id": "count", "kind": "GetVariable", "settings": {"name": "count"}},
    {"id": "next", "kind": "Add", "inputs": {"b": 1}},
    {"id": "setCount", "kind": "SetVariable", "settings": {"name": "count"}},
    {"id": "seventh", "kind": "Modulo", "inputs": {"b": 7}},
    {"id": "isSeventh", "kind": "Equal", "inputs": {"b": 0}},
    {"id": "ifSeventh", "kind": "Branch"},
    {"id": "total", "kind": "GetVariable", "settings": {"name": "total"}},
    {"id": "sum", "kind": "Add"},
    {"id": "setTotal", "kind": "SetVariable", "settings": {"name": "total"}}
  ],
  "flows": [["update.out", "setX.in"], ["setX.out", "ifFar.in"], ["ifFar.true", "wrap.in"],
            ["ifFar.false", "setCount.in"], ["wrap.out", "setCount.in"], ["setCount.out", "ifSeventh.in"],
            ["ifSeventh.true", "setTotal.in"]],
  "values": [["speed.value", "step.a"], ["dt.result", "step.b"], ["x.value", "moved.a"], ["step.result", "moved.b"],
             ["moved.result", "setX.value"], ["x.value", "far.a"], ["far.result", "ifFar.condition"],
             ["x.value", "wrapped.a"], ["wrapped.result", "wrap.value"], ["count.value", "next.a"],
             ["next.result", "setCount.value"], ["count.value", "seventh.a"], ["seventh.result", "isSeventh.a"],
             ["isSeventh.result", "ifSeventh.condition"], ["total.value", "sum.a"], ["x.value", "sum.b"],
             ["sum.result", "setTotal.value"]]
})";

// The graph's logic written in C++, on the same variables.
class CodedUnit final : public Component {
protected:
    void Start() override {
        variables = &GetComponent<GraphVariables>()->Variables();
        variables->Set("x", 0.0);
        variables->Set("speed", 3.0);
        variables->Set("count", int64_t{0});
        variables->Set("total", 0.0);
    }
    void Update() override {
        const double dt = GetWorld().Loop().GetTime().Delta();
        double x = variables->Get("x", "").AsNumber() + variables->Get("speed", "").AsNumber() * dt;
        variables->Set("x", x);
        if (x > 10.0) variables->Set("x", variables->Get("x", "").AsNumber() - 10.0);
        const int64_t count = variables->Get("count", "").AsInt() + 1;
        variables->Set("count", count);
        if (count % 7 == 0)
            variables->Set("total",
                           variables->Get("total", "").AsNumber() + variables->Get("x", "").AsNumber());
    }

private:
    VariableTable* variables = nullptr;
};

struct Fixture : bw::test::GraphStage {
    explicit Fixture(bool graphs) {
        auto graph = GraphDefinition::Parse(nlohmann::json::parse(GraphText), "Bench", nodes);
        for (int i = 0; i < UnitCount; ++i) {
            SceneObject& object = Spawn("Unit", graphs ? graph : nullptr);
            if (!graphs) object.AddComponent<CodedUnit>();
        }
        Frame();
    }
    void Frame() { Frames(1, 1.0 / 60); }
};

void Run(benchmark::State& state, bool graphs) {
    Fixture fixture(graphs);
    for (auto _ : state) {
        for (int i = 0; i < FrameCount; ++i) fixture.Frame();
    }
    state.counters["seconds_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FrameCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CodedUnits(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_CodedUnits)->Unit(benchmark::kMicrosecond);

void BM_GraphUnits(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_GraphUnits)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_GraphUnits", "BM_CodedUnits", 11.0}});
}
