/*
 * Starts the crash reporting component in a small world, once with the Firebase dependencies
 * available and once without, and compares the app's switch, the recorded calls and the log. The
 * app has to be provided to the world before the frame that starts the component.
 */
#include "monetisation/analytics/FirebaseCrashlytics.h"

#include <gtest/gtest.h>

#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "platform/analytics/FirebaseApp.h"
#include "support/LoopFixture.h"
#include "support/RecordingAnalyticsSink.h"

namespace bw {
namespace {

// The crash reporting's switch is set from the scene once the dependencies are there; without them the
// status is logged and the switch stays as it was.
TEST(FirebaseCrashlyticsStarter, SetsTheSwitchOnlyWithTheDependencies) {
    struct Case {
        platform::DependencyStatus status;
        bool enabled;
        size_t recorded;
    } cases[] = {{platform::DependencyStatus::Available, true, 1},
                 {platform::DependencyStatus::UnavailableOther, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ToString(c.status));
        // Log, world and sink are new for each case, so the counts start at zero.
        engine::ScopedCapture log;
        test::LoopFixture frames;
        engine::World world{frames.loop};
        test::RecordingAnalyticsSink sink;
        platform::FirebaseApp app(sink, c.status);
        auto provided = world.Services().Provide(app);
        engine::SceneObject& object = world.CreateObject("FirebaseCrashlytics");
        // Asked for in both cases, so only the dependency status can make the outcomes differ.
        object.AddComponent<FirebaseCrashlyticsStarter>().isCrashlyticsCollectionEnabled = true;
        frames.Frame(0);
        EXPECT_EQ(app.IsCrashlyticsCollectionEnabled(), c.enabled);
        EXPECT_EQ(sink.Of("firebase", "setCrashlyticsCollectionEnabled").size(), c.recorded);
        // Checks both ways: the error must appear without the dependencies and be absent with
        // them.
        EXPECT_EQ(log->Contains(engine::LogLevel::Error,
                                "Could not resolve all Firebase dependencies: UnavailableOther"),
                  !c.enabled);
        world.Destroy(object);
        frames.Frame(0);
    }
}

}  // namespace
}  // namespace bw
