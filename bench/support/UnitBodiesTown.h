#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::bench {

constexpr int Bodies = 300;
// The places of each half of the town: a grid of 12 x 24, 0.75 apart, on either side of the wall, so that
// there are more places than bodies and a body that has used a bed finds a free one on the other side.
constexpr int GridSide = 12;
constexpr int GridRows = 24;
constexpr int Places = GridSide * GridRows;
constexpr float Spacing = 0.75f;
constexpr float LeftX = 1.0f, RightX = 11.0f, GridZ = 0.75f;
// A use lasts 120 game seconds: 100 frames of the town's clock, 2 s of frames.
constexpr double UseSeconds = 120;
constexpr int UseFrames = 100;
// Frames before the measurement, so that the bodies have spread between walking and using.
constexpr int WarmUpFrames = 300;
constexpr float Step = 0.02f;

inline glm::vec3 GridPlace(float left, int index) {
    return {left + Spacing * static_cast<float>(index % GridSide), 0.0f,
            GridZ + Spacing * static_cast<float>(index / GridSide)};
}

// The town's floor grown to 20 x 20 in depth, under the town's own part of it.
inline const engine::NavFloor Extension = engine::NavFloor::Rectangle(0, 10, 20, 20);

// The unit bodies' town, grown in depth, with two beds of 288 slots each, one on either side of the wall, and
// 300 patients that use one bed after the other: each finished cycle sends the body to a free slot of the
// other bed (its graph would), so it walks round the wall's end. A body whose other bed is full stays for
// another cycle. A town that does not work has the same bodies in the same places, standing still.
class Town final : public test::UnitBodiesFixture {
public:
    explicit Town(bool working = true) {
        engine::SceneNavigation& navigation = engine::SceneNavigation::Of(root);
        navigation.Add(Extension);
        navigation.Mesh().Build();
        Slots(*bed, LeftX);
        Slots(*farBed, RightX);
        Start();
        for (ModuleView* view : {bed, farBed}) ParamOf(*view->Module(), "Comfort").SetValue(UseSeconds);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0.5f, 9.5f), z(0.5f, 19.5f);
        for (int i = 0; i < Bodies; ++i) {
            UnitController* unit = units->Add(Unit("Patient"), false);
            UnitView* body = nullptr;
            if (!unit || !unitsView->TryGet(*unit, body)) continue;
            bodies.push_back(body);
        }
        Frame();
        for (size_t i = 0; i < bodies.size(); ++i) {
            UnitView& body = *bodies[i];
            body.TrySpawn({x(random), 0.0f, z(random)});
            if (!working) continue;
            finishing.push_back(body.OnUsageFinish.Subscribe([this, &body](UsableModule* used) {
                body.TryUse(used == &Usable(bed) ? Usable(farBed) : Usable(bed), MoveSpeed::Run);
            }));
            if (!body.TryUse(Usable(i % 2 == 0 ? bed : farBed), MoveSpeed::Run)) body.TryUse(Usable(bed));
        }
        Frames(WarmUpFrames);
    }

    void TestBody() override {}

    size_t Using() const {
        size_t count = 0;
        for (const UnitView* body : bodies) {
            const auto* usage = dynamic_cast<const Usage*>(body->ActionValue());
            count += usage && usage->IsActive().Value() ? 1 : 0;
        }
        return count;
    }

    std::vector<UnitView*> bodies;

private:
    // Replaces the bed's slot with a grid of them; before the scene starts, so that every slot is injected.
    void Slots(ModuleView& view, float left) {
        UsableModule& usable = Usable(&view);
        usable.activities.clear();
        usable.activities.resize(Places);
        for (int i = 0; i < Places; ++i) {
            auto& place = world.CreateObject("Slot" + std::to_string(i), &view.Object());
            place.GetTransform().SetPosition(GridPlace(left, i));
            usable.activities[static_cast<size_t>(i)].place = engine::Handle<engine::SceneObject>(place);
        }
    }

    std::vector<engine::Subscription> finishing;
};

}  // namespace bw::bench
