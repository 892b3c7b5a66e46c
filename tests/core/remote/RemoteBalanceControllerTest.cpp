/*
 * Plays whole game runs against a local server and checks which remote configuration values are
 * saved, which are applied and when start-up counts as complete. A GameRun wires storage, SDK,
 * service and controller together; its destructor writes the save, so a second GameRun on the same
 * folder is the next start of the game. The usual order is to choose the server's reply, let the
 * SDK fetch, start the controller and run frames until it completes. Values come from the
 * controller's own fetch or, when that is late or cannot run, from the save slot, and they are
 * applied once per run.
 */
#include "core/remote/RemoteBalanceController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "core/remote/FirebaseRemoteData.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/LocalDistributor.h"
#include "foundation/persistence/Storage.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/RemoteConfigService.h"
#include "support/LoopFixture.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

using namespace bw;
using bw::engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// A configuration asset filled from one remote key; it keeps what it was handed.
class RecordingData final : public FirebaseRemoteData {
public:
    using FirebaseRemoteData::FirebaseRemoteData;
    std::vector<std::string> received;
    bool fails = false;

protected:
    void OnData(const std::string& data) override {
        // Recorded before the throw, so a failing asset still shows what it was handed.
        received.push_back(data);
        if (fails) throw std::runtime_error("cannot read " + Key());
    }
};

// One run of the game as far as remote configuration goes: the save storage on a folder kept across runs,
// the SDK flags, the service on the real local server, the keys asset, two data assets and the scope
// that makes the controller.
class GameRun {
public:
    // The service is built from http and the loop's time, so both members must be declared before
    // it.
    GameRun(test::TestServices& services, const fs::path& saves)
        : service(http, f.loop.GetTime(), services.Url("/remote-config"), 60) {
        storage.securityKey = "remote-balance-test";
        storage.initializationVector = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
        storage.security = 0;
        storage.Load();
        // The slot is stored in the saves folder, which belongs to the fixture; that is how values
        // pass from one GameRun to the next.
        storage.InitBegin()
            .AddSlot<RemoteBalanceSlot>([] { return std::make_unique<RemoteBalanceSlot>(); })
            .AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", saves));
    }
    // The scope goes first, which ends the controller while the slot and keys it refers to still
    // exist. The slot is then written, so a test that needs a next run closes the first one in a
    // block of its own.
    ~GameRun() {
        scope.reset();
        storage.SaveNow();
    }

    // The SDK's first fetch of the run, waited for.
    void SdkFetchesFirst() {
        // The reply must be chosen before this call: what is fetched here becomes the active
        // configuration, which the controller falls back on when its own fetch fails.
        service.StartFirstFetch(sdk);
        ASSERT_TRUE(RunUntil([&] { return sdk.RemoteConfigFetched(); }));
    }
    // Builds the scope and with it the controller, which starts its work during construction.
    // Without the service the start of the fetch fails, which is how the tests reach that path.
    void Start(bool withService = true) {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(sdk);
        if (withService) builder.RegisterInstance(service);
        // Both assets are registered under their base type, so the controller can find them
        // without knowing the concrete class.
        builder.RegisterInstance(buildings).As<FirebaseRemoteData>();
        builder.RegisterInstance(staff).As<FirebaseRemoteData>();
        builder.RegisterEntryPoint<RemoteBalanceController>([this](engine::Container& c) {
            return std::make_shared<RemoteBalanceController>(Slot(), keys, c);
        });
        scope = builder.Build("RemoteBalance", nullptr, &f.loop);
        // A plain pointer into the scope, valid until the scope is reset by Stop or the
        // destructor.
        controller = &scope->Resolve<RemoteBalanceController>();
        completions = 0;
        // Subscribed after the build, so a completion that happens during construction is not
        // counted and completions stays at 0.
        onComplete =
            controller->IsFetchComplete().OnChanged().Subscribe([this](const bool&) { ++completions; });
    }
    void Stop() { scope.reset(); }

    // Runs frames (which also bring HTTP replies in) until `done` holds; false after the safety limit.
    template <class Done>
    bool RunUntil(Done done) {
        // The limit is real time, not the loop's time, because the replies come from a real
        // server.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is checked before the first frame, so nothing runs if it already holds.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            f.Frame();
            // Gives the server time to answer instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool RunUntilComplete() {
        return RunUntil([&] { return controller->IsFetchComplete().Value(); });
    }
    RemoteBalanceSlot& Slot() { return *storage.Get<RemoteBalanceSlot>(); }
    std::string Key(const std::string& name) {
        KeyInfo* info = nullptr;
        // The placeholder keeps a missing key apart from a key whose value is empty.
        return keys.TryGet(name, info) ? info->Value() : "<absent>";
    }

    // Declared first, so it is built before the other members and destroyed after them, and
    // captures what they log at both ends.
    engine::ScopedCapture log;
    test::LoopFixture f;
    engine::HttpClient http{f.scheduler.MainThread()};
    platform::FirebaseAnalytics sdk;
    platform::RemoteConfigService service;
    Storage storage;
    // The values the keys have before anything remote is applied. The tests tell sources apart by
    // them: for int_min_interval, 60 is the editor's value and 90 the server's.
    RemoteBalanceKeysInfo keys{{{"int_min_interval", "60"},
                                {"talents_mode", "1"},
                                {"loan_offer_cap", "3"},
                                {"revenue_interval", "30"},
                                {"offline_income_max_interval", "3600"}}};
    // The name is the remote key whose text the asset receives.
    std::shared_ptr<RecordingData> buildings = std::make_shared<RecordingData>("Buildings");
    std::shared_ptr<RecordingData> staff = std::make_shared<RecordingData>("Staff");
    std::unique_ptr<engine::Container> scope;
    RemoteBalanceController* controller = nullptr;
    int completions = 0;
    engine::Subscription onComplete;
};

class RemoteBalanceControllerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(services.IsRunning()); }
    void Serve(const std::string& document) {
        // Replaces the reply for later requests, so a test can serve one document to the SDK's
        // fetch and something else to the controller's.
        services.SwitchReply("/remote-config", {{"body", document}, {"content_type", "application/json"}});
    }
    // Holds the reply back long enough for the controller's fallback to come first.
    void ServeSilence() { services.SwitchReply("/remote-config", {{"delay", "60"}}); }

    // Shared by the runs of one test and destroyed after them, since each GameRun is local to the
    // test body.
    test::TestServices services;
    test::TempFolder saves;
};

// Buildings is JSON inside a JSON string, so the asset receives {"list": [1]} with the escapes
// removed. The document has no loan_offer_cap and no Staff, and its unknown_key matches no key or
// asset.
const std::string FirstDocument =
    R"({"int_min_interval": "90", "talents_mode": "0", "unknown_key": "7", "Buildings": "{\"list\": [1]}"})";

}  // namespace

TEST_F(RemoteBalanceControllerTest, ValuesFetchedAtStartAreSavedAndAppliedOnce) {
    Serve(FirstDocument);
    {
        GameRun run(services, saves.Path());
        run.SdkFetchesFirst();
        run.Start();
        // Start returns with the fetch still open; the reply comes in through the frames that
        // follow.
        EXPECT_FALSE(run.controller->IsFetchComplete().Value()) << "the fetch is under way";
        ASSERT_TRUE(run.RunUntilComplete());
        EXPECT_EQ(run.completions, 1);
        EXPECT_EQ(run.Key("int_min_interval"), "90");
        EXPECT_EQ(run.Key("talents_mode"), "0");
        EXPECT_EQ(run.Key("loan_offer_cap"), "3") << "a key the server does not send keeps its editor value";
        EXPECT_EQ(run.buildings->received, std::vector<std::string>{R"({"list": [1]})"});
        EXPECT_TRUE(run.staff->received.empty());
        EXPECT_EQ(run.controller->Configs().at("unknown_key"), "7") << "a key nobody knows is saved anyway";
        EXPECT_TRUE(run.log->Contains(LogLevel::Information, "RemoteConfigFetchStatus True"));
        EXPECT_TRUE(run.log->Contains(LogLevel::Information,
                                      "Update key int_min_interval old value 60 new value 90"));

        run.f.RunFor(6);  // past the fallback, which finds the values applied
        EXPECT_EQ(run.completions, 1);
        EXPECT_EQ(run.buildings->received.size(), 1u) << "values are applied once per run";
    }
    // The next run applies the saved values, whatever the server does.
    services.SwitchReply("/remote-config", {{"status", "500"}});
    GameRun next(services, saves.Path());
    // The server now answers 500, yet the wait still ends: the SDK reports its first fetch as over
    // even when it failed.
    next.SdkFetchesFirst();
    next.Start();
    ASSERT_TRUE(next.RunUntilComplete());
    EXPECT_EQ(next.Key("int_min_interval"), "90");
    // This run got nothing from the server, so the text can only have come from the save.
    EXPECT_EQ(next.buildings->received, std::vector<std::string>{R"({"list": [1]})"});
    EXPECT_TRUE(next.log->Contains(LogLevel::Error, "RemoteFetch exception"));
}

TEST_F(RemoteBalanceControllerTest,
       WithoutAFetchInFiveSecondsTheSavedValuesApplyAndALateFetchIsSavedForTheNextStart) {
    Serve(FirstDocument);
    {
        GameRun first(services, saves.Path());
        first.Start();                           // the SDK has not fetched yet, and nothing was saved before
        first.f.loop.GetTime().SetTimeScale(0);  // the fallback counts unscaled time
        // 4.9 seconds is short of the five second fallback; the 0.15 added below makes 5.05 and
        // passes it.
        first.f.RunFor(4.9);
        EXPECT_FALSE(first.controller->IsFetchComplete().Value());
        first.f.RunFor(0.15);
        EXPECT_TRUE(first.controller->IsFetchComplete().Value());
        EXPECT_EQ(first.completions, 1);
        EXPECT_EQ(first.Key("int_min_interval"), "60") << "nothing saved: the editor values stay";
        EXPECT_TRUE(first.buildings->received.empty());

        // The SDK's fetch ends after the fallback: the values are saved, not applied.
        first.sdk.ReportRemoteConfigFetched(true);
        // The report makes the controller fetch after all. The wait is on the slot, because
        // completion has already happened and would not show when the values arrive.
        ASSERT_TRUE(first.RunUntil([&] { return first.Slot().Configs().contains("int_min_interval"); }));
        EXPECT_EQ(first.Slot().Configs().at("int_min_interval"), "90");
        EXPECT_EQ(first.Key("int_min_interval"), "60");
        EXPECT_TRUE(first.buildings->received.empty());
        EXPECT_EQ(first.completions, 1);
    }

    ServeSilence();
    GameRun next(services, saves.Path());
    next.Start();
    // The SDK does not report in this run, so the fallback applies what the late fetch of the
    // first run saved.
    next.f.RunFor(5.05);
    ASSERT_TRUE(next.controller->IsFetchComplete().Value());
    EXPECT_EQ(next.Key("int_min_interval"), "90");
    EXPECT_EQ(next.buildings->received, std::vector<std::string>{R"({"list": [1]})"});
}

// A player who did not allow personalised data leaves the SDK's remote configuration off: no fetch comes
// in the run, so the saved values apply at once, whether the SDK said so before or after construction.
TEST_F(RemoteBalanceControllerTest, AnSdkThatRunsNoFetchLetsTheSavedValuesApplyAtOnce) {
    Serve(FirstDocument);
    {
        GameRun first(services, saves.Path());
        first.SdkFetchesFirst();
        first.Start();
        ASSERT_TRUE(first.RunUntilComplete());
    }
    // Both runs start from the same saved values; just the moment of the SDK's report differs.
    for (const bool toldBefore : {true, false}) {
        SCOPED_TRACE(toldBefore ? "left off before construction" : "left off after construction");
        GameRun run(services, saves.Path());
        // Reported first, so the controller completes while it is being built.
        if (toldBefore) run.sdk.ReportRemoteConfigLeftOff();
        run.Start();
        if (!toldBefore) {
            run.f.Frames(2);
            EXPECT_FALSE(run.controller->IsFetchComplete().Value()) << "the fallback still waits";
            run.sdk.ReportRemoteConfigLeftOff();
        }
        // Checked with no frame in between: the saved values are applied inside the report itself.
        EXPECT_TRUE(run.controller->IsFetchComplete().Value());
        EXPECT_EQ(run.completions, toldBefore ? 0 : 1)
            << "a listener added after construction sees no change";
        EXPECT_EQ(run.Key("int_min_interval"), "90");
        run.f.RunFor(6);
        EXPECT_EQ(run.buildings->received.size(), 1u) << "the fallback finds the values applied";
        // With the SDK's configuration off the controller does not start a fetch of its own.
        EXPECT_FALSE(run.log->Contains(LogLevel::Information, "Start fetch Firebase"));
    }
}

TEST_F(RemoteBalanceControllerTest, ASilentServerDoesNotHoldUpStartUpWhenTheSdkWasReady) {
    Serve(FirstDocument);
    {
        GameRun first(services, saves.Path());
        first.SdkFetchesFirst();
        first.Start();
        ASSERT_TRUE(first.RunUntilComplete());
    }

    GameRun run(services, saves.Path());
    run.SdkFetchesFirst();
    // Switched after the SDK's fetch, so the SDK counts as ready and the controller's own request
    // is the one left waiting.
    ServeSilence();
    run.Start();
    run.f.RunFor(4.9);
    EXPECT_FALSE(run.controller->IsFetchComplete().Value()) << "the controller's own fetch is still waiting";
    // 4.9 + 0.15 = 5.05 seconds passes the fallback, which applies the saved values although the
    // fetch is still open.
    run.f.RunFor(0.15);
    ASSERT_TRUE(run.controller->IsFetchComplete().Value());
    EXPECT_EQ(run.Key("int_min_interval"), "90");

    // Ending the scope while the fetch waits ends the fetch too: it resumes as cancelled, without
    // touching the controller (the sanitizer build catches a use after free here), and logs nothing.
    run.Stop();
    run.f.Frames(3);
    EXPECT_EQ(run.log->Count(LogLevel::Exception), 0u);
    EXPECT_EQ(run.log->Count(LogLevel::Error), 0u);
}

TEST_F(RemoteBalanceControllerTest, AFailedFetchSavesAndAppliesTheValuesActiveBefore) {
    Serve(FirstDocument);
    GameRun run(services, saves.Path());
    run.SdkFetchesFirst();
    // The SDK's fetch has already made FirstDocument active; the 500 hits the controller's fetch
    // alone.
    services.SwitchReply("/remote-config", {{"status", "500"}});
    run.Start();
    ASSERT_TRUE(run.RunUntilComplete());
    EXPECT_TRUE(run.log->Contains(LogLevel::Error, "RemoteFetch exception"));
    // Nothing was saved by an earlier run, so 90 comes from the configuration active before the
    // failure. It is saved as well as applied.
    EXPECT_EQ(run.Slot().Configs().at("int_min_interval"), "90");
    EXPECT_EQ(run.Key("int_min_interval"), "90");
    EXPECT_EQ(run.completions, 1);
}

TEST_F(RemoteBalanceControllerTest, AKeyThatFailsToApplyStopsNeitherTheOthersNorTheCompletion) {
    // Buildings and Staff both hold text for assets; buildings is set to throw on whatever it
    // gets, so the result does not depend on the text being broken.
    Serve(R"({"Buildings": "{broken", "Staff": "{\"n\": 1}", "int_min_interval": "90"})");
    GameRun run(services, saves.Path());
    run.buildings->fails = true;
    run.SdkFetchesFirst();
    run.Start();
    ASSERT_TRUE(run.RunUntilComplete());
    // The exception is logged for its own key; staff, the plain key and the completion show that
    // the pass over the keys went on.
    EXPECT_TRUE(run.log->Contains(LogLevel::Exception, "cannot read Buildings"));
    EXPECT_EQ(run.staff->received, std::vector<std::string>{R"({"n": 1})"});
    EXPECT_EQ(run.Key("int_min_interval"), "90");
    EXPECT_EQ(run.completions, 1);
}

// The server may drop a key or send it blank: neither erases what an earlier run saved. The saved value
// stays and is applied, so a broken server entry cannot fall back to the editor's value unnoticed.
TEST_F(RemoteBalanceControllerTest, AKeyRemovedOrBlankedOnTheServerKeepsItsSavedValue) {
    Serve(FirstDocument);
    {
        GameRun first(services, saves.Path());
        first.SdkFetchesFirst();
        first.Start();
        ASSERT_TRUE(first.RunUntilComplete());
    }

    // One value is empty and one is just white space, and both count as blank. The third is a real
    // change, from the editor's 3 to 5, and shows that blank neighbours do not stop a good value.
    Serve(R"({"int_min_interval": "", "talents_mode": " \t", "loan_offer_cap": "5"})");
    GameRun run(services, saves.Path());
    run.SdkFetchesFirst();
    run.Start();
    ASSERT_TRUE(run.RunUntilComplete());
    EXPECT_TRUE(run.log->Contains(LogLevel::Error, "Error data int_min_interval   "));
    // The log line puts three spaces between key and value. The value " \t" adds a fourth space
    // and the tab, and the empty value above ends after the three.
    EXPECT_TRUE(run.log->Contains(LogLevel::Error, "Error data talents_mode    \t"));
    const auto saved = run.Slot().Configs();
    EXPECT_EQ(saved.at("int_min_interval"), "90") << "blank";
    EXPECT_EQ(saved.at("talents_mode"), "0") << "blank";
    EXPECT_EQ(saved.at("unknown_key"), "7") << "removed";
    EXPECT_EQ(saved.at("loan_offer_cap"), "5");
    EXPECT_EQ(run.Key("int_min_interval"), "90");
    EXPECT_EQ(run.Key("talents_mode"), "0");
    EXPECT_EQ(run.Key("loan_offer_cap"), "5");
    // The second document has no Buildings at all, so the asset is filled from the first run's
    // save.
    EXPECT_EQ(run.buildings->received, std::vector<std::string>{R"({"list": [1]})"}) << "removed";
}

TEST_F(RemoteBalanceControllerTest, SavedValuesAreLoggedAsInformationInPiecesOfAThousandCharacters) {
    // 2500 characters make pieces of 1000, 1000 and 500. Each piece has a letter of its own, so a
    // cut in the wrong place would show as mixed letters.
    const std::string staff = std::string(1000, 'a') + std::string(1000, 'b') + std::string(500, 'c');
    Serve(R"({"Staff": ")" + staff + R"("})");
    GameRun run(services, saves.Path());
    run.SdkFetchesFirst();
    run.Start();
    ASSERT_TRUE(run.RunUntilComplete());

    std::vector<std::string> lines;
    bool header = false;
    for (const auto& entry : run.log->Entries()) {
        EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
        if (entry.message == "Save new json config key Staff:") header = entry.level == LogLevel::Information;
        // Picks out the pieces of the value: messages with no character other than a, b or c.
        if (entry.message.find_first_not_of("abc") == std::string::npos) {
            EXPECT_EQ(entry.level, LogLevel::Information);
            lines.push_back(entry.message);
        }
    }
    EXPECT_TRUE(header);
    EXPECT_EQ(lines, (std::vector<std::string>{std::string(1000, 'a'), std::string(1000, 'b'),
                                               std::string(500, 'c')}));
    // Only the log is cut up; the asset gets the value whole.
    EXPECT_EQ(run.staff->received, std::vector<std::string>{staff});
}

TEST_F(RemoteBalanceControllerTest, AFailedStartAppliesTheSavedValuesAtOnce) {
    Serve(FirstDocument);
    {
        GameRun first(services, saves.Path());
        first.SdkFetchesFirst();
        first.Start();
        ASSERT_TRUE(first.RunUntilComplete());
    }
    GameRun run(services, saves.Path());
    // No service can be resolved, so the fetch cannot start. The checks below run without a single
    // frame, which shows that the saved values are applied during Start and not by the fallback.
    run.Start(/*withService=*/false);
    EXPECT_TRUE(run.log->Contains(LogLevel::Error, "Start Fetch exception"));
    EXPECT_TRUE(run.controller->IsFetchComplete().Value());
    EXPECT_EQ(run.Key("int_min_interval"), "90");
}

TEST_F(RemoteBalanceControllerTest, APeriodNoClinicCanHaveIsNeitherSavedNorApplied) {
    // Both periods are accepted, replace the editor's 30 and 3600 and are saved for the second
    // run.
    Serve(R"({"revenue_interval": "15", "offline_income_max_interval": "7200"})");
    {
        GameRun first(services, saves.Path());
        first.SdkFetchesFirst();
        first.Start();
        ASSERT_TRUE(first.RunUntilComplete());
    }
    // Refused: the value saved before stays; applied at the next start, it is the good one of the first run.
    Serve(R"({"revenue_interval": "NaN", "offline_income_max_interval": "1e308"})");
    GameRun run(services, saves.Path());
    run.SdkFetchesFirst();
    run.Start();
    ASSERT_TRUE(run.RunUntilComplete());
    // The refusal is a warning that names the key and quotes the value; it does not stop the run
    // from completing.
    EXPECT_TRUE(run.log->Contains(LogLevel::Warning, "Remote key revenue_interval: 'NaN' is refused"));
    EXPECT_TRUE(
        run.log->Contains(LogLevel::Warning, "Remote key offline_income_max_interval: '1e308' is refused"));
    // A refused value does not overwrite the saved one: 15 and 7200 stay in the slot and are also
    // what this run applies.
    const auto saved = run.Slot().Configs();
    EXPECT_EQ(saved.at("revenue_interval"), "15");
    EXPECT_EQ(saved.at("offline_income_max_interval"), "7200");
    EXPECT_EQ(run.Key("revenue_interval"), "15");
    EXPECT_EQ(run.Key("offline_income_max_interval"), "7200");
}

TEST_F(RemoteBalanceControllerTest, ARefusedValueSavedByAnEarlierBuildIsNotAppliedAndTheKeyKeepsItsDefault) {
    {
        GameRun earlier(services, saves.Path());
        // Written straight into the slot, past the check made on fetched values. No controller is
        // started in this block; the destructor then saves the slot.
        earlier.Slot().SetConfig("revenue_interval", "-1");
    }
    GameRun run(services, saves.Path());
    // Without the service the saved values are applied at once, so the value goes straight from
    // the slot to the check.
    run.Start(false);
    ASSERT_TRUE(run.RunUntilComplete());
    EXPECT_TRUE(run.log->Contains(LogLevel::Warning, "Remote key revenue_interval: '-1' is refused"));
    // Values are checked when they are applied as well as when they are fetched: -1 is refused,
    // and as there is no other saved value the key stays at 30.
    EXPECT_EQ(run.Key("revenue_interval"), "30");
}
