/*
 * Hands out the SDK facade and the consent state from static storage. The facade pointer is not
 * owned, so a plugin has to unregister before it dies; KorvenitPlugin does so in OnDestroy. The
 * consent state belongs to the current run, and CurrentRun replaces it when the run changes.
 */
#include "sdk/KorvenitLocator.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "foundation/SingletonUtility.h"
#include "sdk/DummyPlugin.h"
#include "sdk/KorvenitPlugin.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

IKorvenit* registered = nullptr;

// What belongs to one run of the game: a new run (a test's) starts without them.
struct RunState {
    engine::LifetimeRef run;
    std::unique_ptr<UserPrivacy> privacy;
    bool dummyReported = false;
};

RunState& CurrentRun() {
    static RunState state;
    engine::LifetimeRef run = SingletonUtility::RunLife();
    // The second test catches a state made while no run was bound, once there is one. The
    // assignment destroys the old UserPrivacy, so a reference from UserPrivacyData must not be
    // kept beyond its run.
    if (!state.run.IsAlive() || state.run.IsBound() != run.IsBound()) state = RunState{run, nullptr, false};
    return state;
}

}  // namespace

IKorvenit& KorvenitLocator::getPlugin() {
    if (registered) return *registered;
    if (engine::World* world = SingletonUtility::World()) {
        if (KorvenitPlugin* plugin = world->FindComponent<KorvenitPlugin>(true)) {
            Register(*plugin);
            return *plugin;
        }
    }
    static DummyPlugin dummy;
    RunState& state = CurrentRun();
    if (!state.dummyReported) {
        state.dummyReported = true;
        engine::Log::Error("Korvenit SDK not configured properly at this scene. Create dummy.",
                           "KorvenitLocator");
    }
    return dummy;
}

void KorvenitLocator::Register(IKorvenit& plugin) {
    registered = &plugin;
}

// The comparison keeps a duplicate plugin, on its way out, from clearing the registration of the
// first.
void KorvenitLocator::Unregister(IKorvenit& plugin) {
    if (registered == &plugin) registered = nullptr;
}

UserPrivacy& KorvenitLocator::UserPrivacyData() {
    RunState& state = CurrentRun();
    if (!state.privacy) state.privacy = std::make_unique<UserPrivacy>();
    return *state.privacy;
}

}  // namespace bw
