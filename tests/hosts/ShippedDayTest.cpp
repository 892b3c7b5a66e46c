// A shipped day as `brightward --headless` plays it on a fresh data folder: the clinic's admissions,
// uses and discharges, with their game times, in the order they came. A headless run plays the same every
// time, so the engine's speed-ups (which colliders make trigger pairs, which agents the crowd samples for)
// must leave this log exactly as it is; a change of the game's content or behaviour renews the copy.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "TestPaths.h"
#include "engine/io/Resources.h"
#include "engine/log/ILogSink.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/net/LocalServicesProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace bw;

// The start-up and one game day at the clinic's time speed of 60, in seconds of the frame loop.
constexpr double DaySeconds = 20 + 24 * 60;

const fs::path GoldenLog = fs::path(BW_TEST_FIXTURES_DIR) / "day" / "shipped_day_units.log";

// The lines of the units' admissions, uses and discharges, each after the loop's time when it was written.
class UnitEventSink final : public engine::ILogSink {
public:
    explicit UnitEventSink(const engine::FrameLoop& loop) : loop(loop) {}
    void Write(const engine::LogEntry& entry) override {
        const std::string& m = entry.message;
        if (m.rfind("Unit ", 0) != 0) return;
        if (m.find(" is admitted") == std::string::npos && m.find(" is discharged") == std::string::npos &&
            m.find(" start use ") == std::string::npos)
            return;
        char time[32];
        std::snprintf(time, sizeof time, "%9.3f ", loop.GetTime().Now());
        const std::lock_guard lock(mutex);
        text += time + m + "\n";
    }
    std::string Text() {
        const std::lock_guard lock(mutex);
        return text;
    }

private:
    const engine::FrameLoop& loop;
    std::mutex mutex;
    std::string text;
};

std::string PlayDay() {
    test::TempFolder folder;
    app::Options options;
    options.headless = true;
    options.gameSeconds = DaySeconds;
    options.dataDir = folder.Path();
    auto services = engine::LocalServicesProcess::Start(
        {BW_SERVICES_EXECUTABLE, engine::Resources::DefaultRoot(), folder.Path()});
    if (services) options.servicesUrl = services->BaseUrl();
    app::GameHost host(options);
    auto window = app::GameWindow::Create(options, host.Loop());
    app::GameWorld game(host, *window);
    auto sink = std::make_shared<UnitEventSink>(host.Loop());
    engine::Log::AddSink(sink);
    if (game.Load()) host.Run();
    engine::Log::RemoveSink(sink);
    return sink->Text();
}

TEST(ShippedDay, TheUnitsEventsOfAHeadlessDayMatchTheGoldenLog) {
    const std::string played = PlayDay();
    ASSERT_NE(played.find(" is admitted"), std::string::npos) << played;
    ASSERT_NE(played.find(" start use "), std::string::npos) << played;
    ASSERT_NE(played.find(" is discharged"), std::string::npos) << played;
    std::ifstream in(GoldenLog, std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), {}};
    if (played != golden) {
        const fs::path written = fs::path(BW_BINARY_DIR) / "shipped_day_units.log";
        std::ofstream(written, std::ios::binary) << played;
        FAIL() << "the day's units events differ from " << GoldenLog << "; this run's are in " << written
               << " (copy them over when the game's behaviour was meant to change)";
    }
}

}  // namespace
