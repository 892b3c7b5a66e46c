/*
 * Applies a scene's crash-reporting flag to the Firebase app through an asynchronous dependency
 * check: Start asks, and the callback sets the switch or logs the failure.
 */
#include "monetisation/analytics/FirebaseCrashlytics.h"

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/CompositeFormat.h"
#include "platform/analytics/FirebaseApp.h"

namespace bw {

void FirebaseCrashlyticsStarter::Fields(engine::FieldVisitor& v) {
    v("isCrashlyticsCollectionEnabled", isCrashlyticsCollectionEnabled);
}

void FirebaseCrashlyticsStarter::Start() {
    platform::FirebaseApp* app = GetWorld().Services().Find<platform::FirebaseApp>();
    // Without a Firebase service in the world, the scene starts normally and nothing is logged.
    if (!app) return;
    // Copied to a local so that the callback need not capture this: the component may be gone when
    // the answer comes.
    const bool enabled = isCrashlyticsCollectionEnabled;
    // The answer touches only the app and its switch, whichever thread it comes on.
    app->CheckAndFixDependencies([app, enabled](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            app->SetCrashlyticsCollectionEnabled(enabled);
        } else {
            engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                "Could not resolve all Firebase dependencies: {0}", platform::ToString(status)));
        }
    });
}

void FirebaseCrashlyticsTester::Fields(engine::FieldVisitor& v) {
    v("isTest", isTest);
}

}  // namespace bw
