/*
 * Builds the clinic a room test plays in, and finds, taps and reads what it shows. The constructor
 * offers the services first, then creates the location's scope, then loads the scene with that
 * scope as its parent. The accessors go through the loaded scene or the shown location, so they
 * are of use only while those exist. The destructor takes the scene down before the scope it was
 * loaded under.
 */
#include "ui/clinic/RoomScreensFixture.h"

// Compiled once for every room screens' test: the scene's scope rows and members cost each including file
// more than its own cases.

namespace bw::test {

RoomScreensFixture::RoomScreensFixture(
    std::unique_ptr<engine::SdlRenderer> window, std::function<void(engine::ContainerBuilder&)> services,
    std::function<void(engine::ContainerBuilder&, LocationController&)> locationRows)
    : window(std::move(window)) {
    timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    std::stringstream general;
    general << file.rdbuf();
    StartGeneral(general.str());
    // `this->` matters here: the parameter of the same name was moved from and is null by now.
    if (this->window) {
        provided.push_back(world.Services().Provide(sprites));
        // The window draws the clinic behind its screens, as the game does.
        drawn = std::make_unique<engine::DrawnWorld>(world, &sprites);
        provided.push_back(world.Services().Provide(*drawn));
    }
    provided.push_back(world.Services().Provide(screen.ui));
    provided.push_back(world.Services().Provide(assets));
    const LocationId* town = nullptr;
    EXPECT_TRUE(LocationIds::TryGet("TownClinic", town));
    std::shared_ptr<LocationInfo> record;
    EXPECT_TRUE(locations->TryGet(town, record));
    shown = std::make_unique<ShownLocation>(
        world, record, ShownLocation::Tables{*locations, *params, *modules}, time, frames.loop.Application(),
        "TownClinicScope",
        [this, services](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(modalsInfo);
            builder.RegisterInstance(params);
            builder.RegisterInstance(style);
            builder.RegisterInstance(bonusesSlot);
            builder
                .Register<BonusesController>([this](engine::Container& c) {
                    return std::make_shared<BonusesController>(bonusesSlot, c);
                })
                .AsSelf();
            builder
                .RegisterEntryPoint<InputController>(
                    [this](engine::Container&) { return std::make_shared<InputController>(screen.input); })
                .AsSelf();
            // The default argument is an empty function, and calling one would throw.
            if (services) services(builder);
        },
        std::move(locationRows));
    {
        // The braces end `parent` right after the load, so the clinic's scope is queued as parent
        // for this scene alone.
        auto parent = engine::LifetimeScope::EnqueueParent(shown->Scope());
        scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*town));
    }
    EXPECT_NE(scene, nullptr);
    frames.Frame();
    frames.Frame();
    frames.Frame();
}

RoomScreensFixture::~RoomScreensFixture() {
    // A test that unloads the scene itself sets `scene` to null, which skips a second unload here.
    if (scene) world.UnloadScene(*scene);
    frames.Frame();
    shown.reset();
    frames.Frame();
}

ModuleView& RoomScreensFixture::Module(const char* kind, int index) {
    const ModuleId* id = nullptr;
    EXPECT_TRUE(ModuleIds::TryGet(kind, id)) << kind;
    ModuleView* view = nullptr;
    EXPECT_TRUE(View().TryGet(ModuleDescriptor(id, index), view)) << kind;
    return *view;
}

engine::Container& RoomScreensFixture::Ui() {
    UIScope* ui = nullptr;
    // The first root that holds a UIScope wins; once one is found, later roots are not searched.
    for (engine::SceneObject* root : scene->Roots())
        if (!ui) ui = root->GetComponentInChildren<UIScope>();
    return *ui->GetContainer();
}

ModalsController<CanvasModal>& RoomScreensFixture::Modals() {
    return Ui().Resolve<ModalsController<CanvasModal>>();
}

IParam& RoomScreensFixture::Money() {
    IParam* money = nullptr;
    EXPECT_TRUE(shown->Location().RootModule().TryGetParam(ParamIds::MoneySoft(), money));
    return *money;
}

bool RoomScreensFixture::Tap(const std::string& node) {
    // A zero-length update lets the controls take their current state without moving time. A click
    // that fails returns before any frame runs.
    screen.ui.Update(0);
    if (!screen.driver.Click(node)) return false;
    frames.Frame();
    return true;
}

std::string RoomScreensFixture::Errors() const {
    std::string text;
    // Entries that mention TimeController are left out, so a test can compare with an empty string
    // whatever the time request does. One such error and one from a screen give a single line, the
    // screen's.
    for (const engine::LogEntry& entry : log->Entries()) {
        if (entry.level >= engine::LogLevel::Error &&
            entry.message.find("TimeController") == std::string::npos)
            text += "\n" + entry.message;
    }
    return text;
}

}  // namespace bw::test
