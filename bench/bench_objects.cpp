// Copying a template of ten components, fields read from JSON, against building the same objects in code.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/Component.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/RatioCheck.h"

using namespace bw::engine;

namespace {

constexpr int Objects = 1000;
constexpr int Components = 10;

// Each N is a type of its own, so an object can carry ten different component types with the same
// three fields.
template <int N>
struct Part : Component {
    double speed = 0;
    int count = 0;
    std::string label;
    // The names given here are the keys the fixture writes into its JSON.
    void Fields(FieldVisitor& v) override {
        v("Speed", speed);
        v("Count", count);
        v("Label", label);
    }
};

template <int... N>
void RegisterParts(TypeRegistry& types, std::integer_sequence<int, N...>) {
    (types.Register<Part<N>>("Bench.Part" + std::to_string(N)).template Base<Component>(), ...);
}

template <int... N>
void AddParts(SceneObject& object, std::integer_sequence<int, N...>) {
    // Generic because each part has a different type. The values equal those in the template's
    // JSON, so both benchmarks produce the same objects.
    auto add = [&object](auto& part) {
        part.speed = 1.5;
        part.count = 3;
        part.label = "part";
    };
    (add(object.AddComponent<Part<N>>()), ...);
}

struct Fixture {
    Fixture() {
        // Has to come before Parse, which is given this registry to work with the "$type" names.
        RegisterParts(types, std::make_integer_sequence<int, Components>());
        nlohmann::json root = {{"name", "Unit"}, {"components", nlohmann::json::array()}};
        for (int i = 0; i < Components; ++i) {
            root["components"].push_back({{"$type", "Bench.Part" + std::to_string(i)},
                                          {"Speed", 1.5},
                                          {"Count", 3},
                                          {"Label", "part"}});
        }
        unit = Template::Parse(root, "Unit.json", types);
        parent = &world.CreateObject("Units");
    }
    // Ends the copies outside the measured time.
    void Clear(benchmark::State& state) {
        state.PauseTiming();
        // All copies of an iteration hang under this parent. It is destroyed and a frame is run
        // while timing is paused, so the next iteration starts without the old copies.
        world.Destroy(*parent);
        clock.Advance(0.02);
        loop.RunFrame();
        // The old pointer refers to a destroyed object, so a new parent is needed before anything
        // else is created.
        parent = &world.CreateObject("Units");
        state.ResumeTiming();
    }

    // The order of these members matters: the loop is built on the clock and the world on the
    // loop, and destruction runs the other way.
    TypeRegistry types;
    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};
    std::shared_ptr<const Template> unit;
    SceneObject* parent = nullptr;
};

// The baseline: each iteration creates 1,000 objects and adds 10,000 components through direct
// calls, without JSON or the registry.
void BM_BuildInCode(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        for (int i = 0; i < Objects; ++i) {
            SceneObject& object = fixture.world.CreateObject("Unit", fixture.parent);
            AddParts(object, std::make_integer_sequence<int, Components>());
        }
        fixture.Clear(state);
    }
}
BENCHMARK(BM_BuildInCode)->Unit(benchmark::kMillisecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        for (int i = 0; i < Objects; ++i)
            benchmark::DoNotOptimize(fixture.unit->Instantiate(fixture.world, fixture.parent));
        fixture.Clear(state);
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

// The template's ratio was measured at 3.9 to 4.4 on a quiet machine with the screens' kinds registered: the
// bound leaves that spread headroom.
int main(int argc, char** argv) {
    // With the baseline at 20 ms, the template copies may take up to 110 ms.
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_InstantiateTemplate", "BM_BuildInCode", 5.5}});
}
