/*
 * Builds a small town with rooms, beds, a queue and walkable floor, and brings it to life for the
 * scene tests. The constructor lays out the views under an inactive root; Start builds the scope,
 * switches the root on, injects it and buys the modules; Patient and Hold then put bodies and
 * usages into the running scene. Tests have to call Start before they use a view's Module() or ask
 * for a patient.
 */
#include "scene/units/UnitBodiesFixture.h"

// Compiled once for the scene tests that walk bodies through the small town: the town, its scope and its
// members cost each including file more than its own cases.

namespace bw::test {

UnitBodiesFixture::UnitBodiesFixture() {
    provided = world.Services().Provide(assets);
    engine::SceneNavigation& navigation = engine::SceneNavigation::Of(root);
    // The first floor ends at x = 20 and the other begins at x = 25, so they do not touch. The
    // obstacle at x = 10 stands between the bed at x = 4 and the far bed at x = 16. Build comes
    // after all three pieces are added.
    navigation.Add(engine::NavFloor::Rectangle(0, 0, 20, 10));
    navigation.Add(engine::NavObstacle{{10.0f, 1.0f, 3.5f}, {0.25f, 1.0f, 3.5f}, 0.0f});
    navigation.Add(engine::NavFloor::Rectangle(25, 0, 30, 5));
    navigation.Mesh().Build();

    root.SetActive(false);
    root.AddComponent<LocationView>();
    room = &View("Room", "Room", &root, {0, 0, 10, 10});
    bed = &Bed("Bed", *room, {4, 0, 2}, 1);
    farBed = &Bed("Bed_1", *room, {16, 0, 2}, 2);
    MakeUsable(*room, {5, 0, 5}, 1);
    secondRoom = &View("Room_1", "Room", &root, {0, 0, 10, 10});
    otherBed = &Bed("Bed_2", *secondRoom, {6, 0, 8}, 1);
    line = &Line({{2, 0, 8}, {4, 0, 8}, {6, 0, 8}});
    Usable(bed).activities[0].queue = engine::Handle<QueueView>(*line);
    unitsView = &world.CreateObject("Units", &root).AddComponent<UnitsView>();
}

// Held usages go before the scene they belong to, and the scene before units and clock, which its
// scope was given by reference.
UnitBodiesFixture::~UnitBodiesFixture() {
    held.clear();
    world.Destroy(root);
    frames.Frame(0);
    units.reset();
    clock.reset();
}

void UnitBodiesFixture::Start(int initialPatients) {
    // Start(3) gives three patients and no Vip, Chef or Manager. The amounts are set before
    // units->Start() at the end.
    for (const char* kind : {"Patient", "Vip", "Chef", "Manager"})
        RecordOf(*unitsTable, town->Id(), kind)
            ->SetAmountInitial(kind == std::string("Patient") ? initialPatients : 0);
    engine::ContainerBuilder builder;
    builder.RegisterInstance(*town);
    builder.RegisterInstance(town->Slot());
    builder.RegisterInstance(*locations);
    builder.RegisterInstance(*modules);
    builder.RegisterInstance(*clock);
    builder.RegisterInstance(*units);
    builder.RegisterInstance(constructions);
    builder.RegisterComponent(*root.GetComponent<LocationView>());
    builder.RegisterComponent(*unitsView);
    RegisterScene(builder);
    sceneScope = builder.Build("scene");
    root.SetActive(true);
    sceneScope->InjectObject(root);
    Frame();
    for (ModuleView* view : {room, bed, farBed, secondRoom, otherBed}) Buy(*view->Module());
    // The beds name Comfort as their usage-duration param, so this makes a use of them last 12
    // game seconds; the rooms have none.
    for (ModuleView* view : {bed, farBed, otherBed}) ParamOf(*view->Module(), "Comfort").SetValue(12);
    units->Start();
    Frame();
}

UnitView& UnitBodiesFixture::Patient(glm::vec3 at) {
    UnitController* unit = units->Add(Unit("Patient"), true);
    EXPECT_NE(unit, nullptr);
    UnitView* body = nullptr;
    EXPECT_TRUE(unit && unitsView->TryGet(*unit, body));
    Frame();
    EXPECT_TRUE(body && body->TrySpawn(at));
    Frame();
    return *body;
}

// The usages are kept alive in `held` until the destructor clears it. A failed start leaves this
// helper only; the calling test runs on.
void UnitBodiesFixture::Hold(ModuleView* view, IActorView& actor, int count) {
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Usage> usage;
        ASSERT_TRUE(Usable(view).TryStartAction(actor, Picking::Fast, usage));
        held.push_back(std::move(usage));
    }
}

ModuleView& UnitBodiesFixture::View(const char* name, const char* module, engine::SceneObject* parent,
                                    ModuleView::FloorRect floor) {
    engine::SceneObject& object = world.CreateObject(name, parent);
    auto& view = object.AddComponent<ModuleView>();
    view.id = ModulesFixture::Module(module);
    view.rect = floor;
    return view;
}
// A bed with its usage-duration param and `slots` places, all at the bed.
ModuleView& UnitBodiesFixture::Bed(const char* name, ModuleView& parent, glm::vec3 at, size_t slots) {
    ModuleView& view = View(name, "Bed", &parent.Object(), {-1, -1, 2, 2});
    view.Object().GetTransform().SetPosition(at);
    view.Object().AddComponent<ParamsContainer>().params = {Param("Comfort")};
    MakeUsable(view, {}, slots).usageDurationParam = Param("Comfort");
    return view;
}
// Every slot's place at `at`, in the view's coordinates.
UsableModule& UnitBodiesFixture::MakeUsable(ModuleView& view, glm::vec3 at, size_t slots) {
    auto& usable = view.Object().AddComponent<UsableModule>();
    usable.mode = InteractionMode::Solo;
    usable.activities.resize(slots);
    for (size_t i = 0; i < slots; ++i) {
        auto& place = world.CreateObject("Place" + std::to_string(i), &view.Object());
        // Local, so a place moves with its view; with `at` left at zero it lies on the view's own
        // position.
        place.GetTransform().SetLocalPosition(at);
        usable.activities[i].place = engine::Handle<engine::SceneObject>(place);
    }
    return usable;
}

QueueView& UnitBodiesFixture::Line(const std::vector<glm::vec3>& anchors) {
    engine::SceneObject& object = world.CreateObject("Line", &root);
    auto& queue = object.AddComponent<QueueView>();
    // Capacity equals the number of anchors: the three points of the bed's queue give a line for
    // three.
    queue.lineCapacity = static_cast<int32_t>(anchors.size());
    for (const glm::vec3& at : anchors) {
        auto& anchor = world.CreateObject("Anchor", &object);
        anchor.GetTransform().SetPosition(at);
        queue.line.emplace_back(anchor);
    }
    return queue;
}

}  // namespace bw::test
