#pragma once

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "scene/ParamsContainer.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::bench {

// The unit bodies' town grown in depth, the scene the bodies' benches share: 300 patients that use the places
// of one half of the town after the other, round the wall's end.
struct TownLayout {
    static constexpr int Bodies = 300;
    // The places of each half of the town: a grid of 12 x 24, 0.75 apart, on either side of the wall, so that
    // there are more places than bodies and a body that has used a place finds a free one on the other side.
    static constexpr int GridSide = 12;
    static constexpr int GridRows = 24;
    static constexpr int Places = GridSide * GridRows;
    static constexpr float Spacing = 0.75f;
    static constexpr float LeftX = 1.0f, RightX = 11.0f, GridZ = 0.75f;
    // A use lasts 120 game seconds: 100 frames of the town's clock, 2 s of frames.
    static constexpr double UseSeconds = 120;
    static constexpr int UseFrames = 100;
    // Frames before the measurement, so that the bodies have spread between walking and using.
    static constexpr int WarmUpFrames = 300;
    static constexpr float Step = 0.02f;

    static glm::vec3 GridPlace(float left, int index) {
        return {left + Spacing * static_cast<float>(index % GridSide), 0.0f,
                GridZ + Spacing * static_cast<float>(index / GridSide)};
    }
    // The town's floor grown to 20 x 20 in depth, under the town's own part of it.
    static engine::NavFloor Extension() { return engine::NavFloor::Rectangle(0, 10, 20, 20); }
};

class Town;

// What a kind of town adds: to the scene's scope, and the usable module each of its modules is (by default
// a plain one). Called while the town is built, before its scene wakes.
class TownParts {
public:
    virtual ~TownParts() = default;
    virtual void Prepare(Town& town) { (void)town; }
    virtual void Register(engine::ContainerBuilder& builder) { (void)builder; }
    virtual UsableModule& MakeUsable(engine::SceneObject& module) {
        return module.AddComponent<UsableModule>();
    }
    // After the scene started, before the bodies come.
    virtual void Started(Town& town) { (void)town; }
};

// The town's halves are served by `modulesPerSide` usable modules each, every one holding its share of the
// half's grid: one per side is the fixture's two beds, more are further beds of the room built by the parts.
// Each finished cycle sends the body to a module of the other half with a free place (its graph would), so
// it walks round the wall's end; a body that finds none stays for another cycle. A town that does not work
// has the same bodies in the same places, standing still. A town of fewer bodies leaves room beside them for
// what a bench adds.
class Town final : public test::UnitBodiesFixture, public TownLayout {
public:
    explicit Town(bool working = true, int modulesPerSide = 1, TownParts* parts = nullptr,
                  int warmUpFrames = WarmUpFrames, int bodyCount = Bodies)
        : parts(parts ? parts : &plain) {
        engine::SceneNavigation& navigation = engine::SceneNavigation::Of(root);
        navigation.Add(Extension());
        navigation.Mesh().Build();
        this->parts->Prepare(*this);
        if (modulesPerSide <= 1) {
            Slots(Usable(bed), LeftX, 0, Places);
            Slots(Usable(farBed), RightX, 0, Places);
            sides[0] = {bed};
            sides[1] = {farBed};
            usables[0] = {&Usable(bed)};
            usables[1] = {&Usable(farBed)};
        } else {
            for (int side = 0; side < 2; ++side) {
                for (int k = 0; k < modulesPerSide; ++k) {
                    ModuleView& view = Bed("Bed" + std::to_string(side) + "_" + std::to_string(k));
                    UsableModule& usable = this->parts->MakeUsable(view.Object());
                    Slots(usable, side == 0 ? LeftX : RightX, Places * k / modulesPerSide,
                          Places * (k + 1) / modulesPerSide);
                    sides[side].push_back(&view);
                    usables[side].push_back(&usable);
                }
            }
        }
        Start();
        for (const auto& side : sides) {
            for (ModuleView* view : side) {
                Buy(*view->Module());
                ParamOf(*view->Module(), "Comfort").SetValue(UseSeconds);
            }
        }
        this->parts->Started(*this);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0.5f, 9.5f), z(0.5f, 19.5f);
        for (int i = 0; i < bodyCount; ++i) {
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
            finishing.push_back(body.OnUsageFinish.Subscribe([this, &body, i](UsableModule* used) {
                const int from = SideOf(used);
                if (from >= 0) Send(body, 1 - from, i + ++cycles);
            }));
            if (!Send(body, static_cast<int>(i % 2), i)) Send(body, 0, i);
        }
        Frames(warmUpFrames);
    }

    void TestBody() override {}
    using ModulesFixture::Module;
    using ModulesFixture::Param;
    engine::AssetDatabase& Assets() { return assets; }
    engine::World& World() { return world; }
    TimeController& Time() { return *time; }
    void RegisterScene(engine::ContainerBuilder& builder) override { parts->Register(builder); }

    size_t Using() const {
        size_t count = 0;
        for (const UnitView* body : bodies) {
            const auto* usage = dynamic_cast<const Usage*>(body->ActionValue());
            count += usage && usage->IsActive().Value() ? 1 : 0;
        }
        return count;
    }
    const std::vector<ModuleView*>& Side(int side) const { return sides[side]; }

    std::vector<UnitView*> bodies;

private:
    // A further bed of the room, with its use's length.
    ModuleView& Bed(const std::string& name) {
        engine::SceneObject& object = world.CreateObject(name, &room->Object());
        auto& view = object.AddComponent<ModuleView>();
        view.id = ModulesFixture::Module("Bed");
        view.rect = {-1, -1, 2, 2};
        object.AddComponent<ParamsContainer>().params = {Param("Comfort")};
        return view;
    }
    // Gives the module the places [from, to) of a half's grid; before the scene starts, so that every slot
    // is injected.
    void Slots(UsableModule& usable, float left, int from, int to) {
        usable.mode = InteractionMode::Solo;
        usable.usageDurationParam = Param("Comfort");
        usable.activities.clear();
        usable.activities.resize(static_cast<size_t>(to - from));
        for (int i = from; i < to; ++i) {
            auto& place = world.CreateObject("Slot" + std::to_string(i), &usable.Object());
            place.GetTransform().SetPosition(GridPlace(left, i));
            usable.activities[static_cast<size_t>(i - from)].place =
                engine::Handle<engine::SceneObject>(place);
        }
    }
    int SideOf(const UsableModule* used) const {
        for (int side = 0; side < 2; ++side) {
            if (std::ranges::find(usables[side], used) != usables[side].end()) return side;
        }
        return -1;
    }
    // A place of the half on a module of it, the modules tried in turn from the `turn`th.
    bool Send(UnitView& body, int side, size_t turn) {
        const auto& modules = usables[side];
        for (size_t k = 0; k < modules.size(); ++k) {
            if (body.TryUse(*modules[(turn + k) % modules.size()], MoveSpeed::Run)) return true;
        }
        return false;
    }

    TownParts plain;
    TownParts* parts;
    std::vector<ModuleView*> sides[2];
    std::vector<UsableModule*> usables[2];
    std::vector<engine::Subscription> finishing;
    size_t cycles = 0;
};

}  // namespace bw::bench
