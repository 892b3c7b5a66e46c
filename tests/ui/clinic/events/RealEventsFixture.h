#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestPaths.h"
#include "data/real_events/RealEventIds.h"
#include "data/real_events/RealEventsInfo.h"
#include "data/real_events/RemoteEventInfo.h"
#include "engine/objects/World.h"
#include "engine/ui/Text.h"
#include "logic/real_events/RealEventsController.h"
#include "ui/clinic/events/RealEventView.h"
#include "ui/clinic/events/RealEventsUI.h"
#include "ui/clinic/locations/LocationsScreensFixture.h"

namespace bw::test {

// The analytics as the entries reach it, keeping the events sent to every service ("Name key=value").
class KeptEvents final : public IAnalyticsController {
public:
    std::vector<std::string> events;

    void LogEvent(const std::string& eventName, const AnalyticsArgs& arguments) override {
        std::string line = eventName;
        for (const auto& [key, value] : arguments) {
            const auto* number = value.As<int64_t>();
            line += " " + key + "=" + (number ? std::to_string(*number) : std::string("?"));
        }
        events.push_back(line);
    }
    void LogEventFirebase(const std::string&, const AnalyticsArgs&) override {}
    void SetImpressionEventData(const AnalyticsArgs&) override {}
    void SetUntracked(const std::string&, int) override {}
    double Get(const std::string&) override { return 0; }
    void SetDefault(const std::string&, double) override {}
    void Set(const std::string&, double) override {}
    double Add(const std::string&, double delta) override { return delta; }
};

// The first clinic's HUD with the shipped words, the run's locations (every one of them enterable, as
// if the build held their scenes, unlike the map's fixture) and one test event, "MidsummerFair": it opens
// three days after the player's first launch for three days, in the mini-game's location, the one location
// the table does not list. No real event ships, so the events controller of the run reads the test's record,
// switched on by "real_events". The tests move the event by the first launch's date.
class RealEventsFixture : public LocationsScreensFixture {
protected:
    static constexpr double Day = 86400;

    explicit RealEventsFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr)
        : LocationsScreensFixture(std::move(window)) {
        RealEventIds::SetInstance(fixtures.Load<RealEventIds>("Game/Data/RealEvents/RealEventIds"));
        events = fixtures.Load<RealEventsInfo>("Game/Data/RealEvents/RealEventsInfo");
        remoteEvents.FetchData("real_events", R"({"GeneralEventsParameters": {"IsEnabledAllEvents": true}})");
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance(*events);
            builder.RegisterInstance(remoteEvents);
            builder.RegisterInstance<IAnalyticsController>(kept);
            CoupleFactory<IRealEventScheduleInfo, IScheduleController>::RegisterCoupleFactory(builder);
            CoupleFactory<IRealEventMechanicInfo, IMechanicController>::RegisterCoupleFactory(builder);
            builder.Register<RealEventsController>();
        };
    }
    // The entries and the events' controller end before the records they read.
    ~RealEventsFixture() override {
        if (shown && shown->Scope().GetContainer()) shown->Scope().GetContainer()->Dispose();
        shown.reset();
        frames.Frame();
    }

    // The clock synchronized, the player's first launch `ago` seconds before now, then `before` (owning
    // and choosing locations) and the HUD.
    void StartEvents(double ago, const std::function<void()>& before = {}) {
        UseKeys({{"offers_inactivity_interval", "3000"}});
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*params);
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(time);
        builder.RegisterInstance(frames.loop);
        locationsScope = builder.Build("Remote balance", nullptr, &frames.loop);
        locationsController = std::make_unique<LocationsController>(
            *locations, locationsSlot, slots, *locationsScope, *keys, savedPreferences,
            [](const LocationId&) { return true; }, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!time.IsSynchronized() && std::chrono::steady_clock::now() < deadline) {
            frames.Frame(0.5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(time.IsSynchronized());
        FirstLaunchAgo(ago);
        if (before) before();
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        std::stringstream general;
        general << file.rdbuf() << "real_event_midsummerfair\tMidsummer fair\tЛетняя ярмарка\n";
        StartShop(general.str());
    }
    // Moves the event: the player first launched the game `ago` seconds before now.
    void FirstLaunchAgo(double ago) { timeSlot.FirstSessionStartTime.SetValue(time.Now().AddSeconds(-ago)); }
    // Lets the events' controller look at the event again.
    void Check() { frames.RunFor(1.2, 0.1); }

    static const RealEventId* Fair() {
        const RealEventId* id = nullptr;
        EXPECT_TRUE(RealEventIds::TryGet("MidsummerFair", id));
        return id;
    }
    static const LocationId* Location(const char* name) { return Id(name); }
    const LocationId* Current() const {
        LocationController* current = locationsController->CurrentLocation().Value();
        return current ? current->Id() : nullptr;
    }
    RealEventsUI& Area() { return *world.FindComponent<RealEventsUI>(false); }
    RealEventView* Entry() {
        const auto found = Area().EventViews().find(Fair());
        return found == Area().EventViews().end() ? nullptr : found->second;
    }
    bool TapEntry(RealEventView& entry) {
        engine::UiNode* node = ElementNode(entry);
        if (!node) return false;
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(*node));
        frames.Frame();
        return true;
    }

    engine::AssetDatabase fixtures{std::string(BW_TEST_FIXTURES_DIR) + "/events",
                                   engine::TypeRegistry::Shared()};
    std::shared_ptr<RealEventsInfo> events;
    RemoteEventInfo remoteEvents{"real_events"};
    KeptEvents kept;
};

}  // namespace bw::test
