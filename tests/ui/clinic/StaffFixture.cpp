/*
 * Adds the clock, the units and the research to the settings fixture's clinic. The constructor
 * stores the rows for the location's scope, and `Start()` brings up the UI, fills the module tree
 * and adds the trader. A test calls `Start()` before it uses the location's container.
 */
#include "ui/clinic/StaffFixture.h"

// Compiled once for the staff and research screens' tests, as the settings fixture below it.

namespace bw::test {

StaffFixture::StaffFixture(std::unique_ptr<engine::SdlRenderer> window) : SettingsFixture(std::move(window)) {
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    std::stringstream general;
    general << file.rdbuf();
    StartGeneral(general.str());
    provided.push_back(world.Services().Provide(tweens));
    locationRows = [this](engine::ContainerBuilder& builder, LocationController& location) {
        builder.RegisterInstance(*schedule);
        builder.RegisterInstance(timeInfo);
        builder.RegisterInstance(frames.loop);
        builder.RegisterInstance(*units);
        builder.RegisterInstance(unitsSlot);
        builder.RegisterInstance(*needs);
        builder.RegisterInstance(time);
        builder.RegisterInstance(*researchesInfo);
        builder.RegisterInstance(researchesSlot);
        builder.RegisterInstance(keys);
        builder.RegisterInstance(researchTimers);
        const int wanted[] = {LocationScope::GameMessagesRow, LocationScope::ScheduleControllerRow,
                              LocationScope::UnitsControllerRow, LocationScope::ResearchesControllerRow};
        // The rows install in the order of `Rows()`, not of `wanted`; a wanted number that has no
        // row is passed over.
        for (const LocationScope::Row& row : LocationScope::Rows()) {
            if (std::find(std::begin(wanted), std::end(wanted), row.number) != std::end(wanted))
                row.install(builder, location);
        }
    };
}

StaffFixture::~StaffFixture() {
    if (traderObject) world.Destroy(*traderObject);
    if (!shown) return;
    // The scope's rows were given members of this class, which are destroyed before the base's
    // members. Ending the scope here, in the destructor's body, happens while they still exist.
    shown->Scope().GetContainer()->Dispose();
    shown.reset();
    frames.Frame();
}

void StaffFixture::Start() {
    StartUi();
    auto layout = assets.Load<LocationLayout>("Game/Data/Locations/TownClinicLayout");
    // A failure returns from `Start()` alone, with no trader made; the calling test goes on.
    ASSERT_NE(layout, nullptr);
    LocationLayoutLoader::Load(*layout, shown->Location().ModuleTree());
    shown->Location().FinishRegistration();
    traderObject = &world.CreateObject("Trade");
    traderObject->AddComponent<TraderBehaviour>(std::make_unique<ParamTrader>());
    // The component is added first, so that it is there when the object is injected.
    Location().InjectObject(*traderObject);
    frames.Frame();
}

}  // namespace bw::test
