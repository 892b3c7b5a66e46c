/*
 * Checks how the analytics manager chooses, starts and calls its service wrappers. Recorders are
 * placed in the factory first, then a router is made and SetValues starts the wrappers that
 * consent and the API level allow; calls made before that reach none. Each recorder writes into
 * one list shared by the fixture, so the tests compare both which services were reached and in
 * what order. A recorder can also be told to throw, which shows where a round over the wrappers
 * stops at a failure and where it carries on.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FacebookSdk.h"
#include "platform/FirebaseAnalytics.h"
#include "sdk/analytics/AnalyticsFactory.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "sdk/analytics/AnalyticsNames.h"

namespace bw {
namespace {

// A wrapper that writes down what reaches it, by its service's name, and throws where it is told to.
class RecordingWrapper final : public AbstractAnalyticsWithImpressionLevel {
public:
    RecordingWrapper(AnalyticsNetwork type, std::vector<std::string>& calls) : type(type), calls(calls) {}

    // Read at each call, so a test can let a wrapper start normally and make it fail afterwards.
    bool throws = false;

    AnalyticsNetwork GetType() const override { return type; }
    void Init(bool, bool) override { Note("Init"); }
    void SetCollectDataAvailable(bool) override { Note("SetCollectDataAvailable"); }
    void SetUserProperties(const JsonObject&) override { Note("SetUserProperties"); }
    void SetUserProperty(const std::string& title, const JsonValue&) override {
        Note("SetUserProperty " + title);
    }
    void SetCustomerUserID(const std::string& id) override { Note("SetCustomerUserID " + id); }
    void IncreaseSessionId() override { Note("IncreaseSessionId"); }
    void SendEvent(const std::string& name) override { Note("SendEvent " + name); }
    // Records the number of properties and not their content: one property gives "SendEvent props
    // with 1".
    void SendEvent(const std::string& name, const JsonObject& p) override {
        Note("SendEvent " + name + " with " + std::to_string(p.Size()));
    }
    void OnPause() override { Note("OnPause"); }
    void TrackRevenue(const std::string&, double, const std::string&, const std::string& title,
                      const std::string&) override {
        Note("TrackRevenue " + title);
    }
    void TrackPurchase(const std::string& id, const std::string&, double, const std::string&,
                       const std::string&) override {
        Note("TrackPurchase " + id);
    }
    // Noted as TrackProduct, so that the list tells this overload from the one taking separate
    // strings.
    void TrackPurchase(const platform::Product& product) override {
        Note("TrackProduct " + product.definitionId);
    }

private:
    // The entry is written before the throw, so a failing call still shows in the list. A list
    // that ends with a wrapper's entry therefore means that the round stopped at that wrapper.
    void Note(const std::string& what) {
        calls.push_back(std::string(NameOf(type)) + ": " + what);
        if (throws) throw std::runtime_error(std::string(NameOf(type)) + " failed");
    }

    AnalyticsNetwork type;
    std::vector<std::string>& calls;
};

class AnalyticsManagerTest : public test::AnalyticsFixture {
protected:
    // The API level source is static and would otherwise carry over into the tests that run after
    // this one.
    ~AnalyticsManagerTest() override { AnalyticsManager::SetApiLevelSource({}); }

    AnalyticsManager& MakeRouter() { return world.CreateObject("Router").AddComponent<AnalyticsManager>(); }
    // Recording wrappers for every service with a wrapper of its own.
    void PlaceRecorders() {
        for (AnalyticsNetwork n :
             {AnalyticsNetwork::Amplitude, AnalyticsNetwork::Morvalith, AnalyticsNetwork::Adjust,
              AnalyticsNetwork::Facebook, AnalyticsNetwork::Firebase}) {
            // The factory takes ownership, and the map keeps a plain pointer through which a test
            // can still set `throws`. The pointer is read before the move, which leaves the
            // unique_ptr empty.
            auto recorder = std::make_unique<RecordingWrapper>(n, calls);
            recorders[n] = recorder.get();
            EXPECT_TRUE(AnalyticsFactory::Place(n, std::move(recorder)));
        }
    }
    // Keeps the order of the router's wrappers, so comparing the result checks the order of
    // starting as well as the choice.
    std::vector<AnalyticsNetwork> Types(const AnalyticsManager& router) const {
        std::vector<AnalyticsNetwork> types;
        for (const AbstractAnalytics* w : router.Wrappers()) types.push_back(w->GetType());
        return types;
    }

    std::vector<std::string> calls;
    // Filled by PlaceRecorders, which has to run first: operator[] would add a null pointer for a
    // service that was not placed.
    std::map<AnalyticsNetwork, RecordingWrapper*> recorders;
};

using N = AnalyticsNetwork;

TEST_F(AnalyticsManagerTest, ConsentAndTheApiLevelChooseTheServicesAndTheirOrder) {
    struct Case {
        const char* name;
        bool personalised;
        std::function<int()> apiLevel;
        std::vector<N> started;
    };
    // Levels 20 and 21 lie on either side of the limit for Amplitude, the one service that differs
    // between them. A source that throws counts as a level that is high enough. Without consent
    // even level 30 brings in neither Amplitude, Dummy, Facebook nor Firebase. The throwing lambda
    // needs its `-> int`, since without a return statement it would be deduced as void and not fit
    // the std::function.
    const Case cases[] = {
        {"unpersonalised", false, [] { return 30; }, {N::Korvenit, N::Morvalith, N::Adjust}},
        {"api level 20",
         true,
         [] { return 20; },
         {N::Korvenit, N::Morvalith, N::Dummy, N::Adjust, N::Facebook, N::Firebase}},
        {"personalised",
         true,
         [] { return 21; },
         {N::Korvenit, N::Amplitude, N::Morvalith, N::Dummy, N::Adjust, N::Facebook, N::Firebase}},
        {"unreadable api level",
         true,
         []() -> int { throw std::runtime_error("no bridge"); },
         {N::Korvenit, N::Amplitude, N::Morvalith, N::Dummy, N::Adjust, N::Facebook, N::Firebase}},
    };
    PlaceRecorders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same recorders serve the router of each case, so entries of the case before would
        // spoil the count of Init.
        calls.clear();
        AnalyticsManager::SetApiLevelSource(c.apiLevel);
        AnalyticsManager& router = MakeRouter();
        router.SetValues(c.personalised);
        EXPECT_EQ(Types(router), c.started);
        // Every started recorder was told it is a new user's start, once.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Amplitude: Init"),
                  std::count(c.started.begin(), c.started.end(), N::Amplitude));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Init analytic: Adjust"));
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Android SDK is 21"));
}

TEST_F(AnalyticsManagerTest, CallsReachTheStartedWrappersOfTheirTarget) {
    PlaceRecorders();
    // This local hides the fixture's member of the same name, which points to the recording router
    // of the SDK object.
    AnalyticsManager& router = MakeRouter();
    router.SendEvent("early", N::Amplitude);
    EXPECT_TRUE(calls.empty()) << "nothing is started before SetValues";

    router.SetValues(true);
    // Drops the entries made while starting, so that the list below holds only the calls under
    // test.
    calls.clear();
    router.SendEvent("both", std::vector<N>{N::Amplitude, N::Morvalith});
    router.SendEvent("props", JsonObject{{"a", 1}}, N::Firebase);
    // No wrapper is started for this target: the call is dropped without an error or an entry.
    router.SendEvent("lost", N::AppsFlyer);
    router.SendEvent("logged", N::Dummy);
    // Korvenit is started but has no recorder here, so of the two ids only u2 appears in the list.
    router.SetCustomerUserID("u1", N::Korvenit);
    router.SetCustomerUserID("u2", N::Firebase);
    router.SetUserProperty("level", 3, N::Adjust);
    router.SendEventForced("forced", N::Facebook);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Amplitude: SendEvent both", "Morvalith: SendEvent both",
                                        "Firebase: SendEvent props with 1", "Firebase: SetCustomerUserID u2",
                                        "Adjust: SetUserProperty level", "Facebook: SendEvent forced"}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Analytics sendEvent logged"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Send forced to Facebook"));

    calls.clear();
    router.IncreaseSessionId();
    // Seven wrappers are started, but Korvenit and Dummy are not recorders and add nothing.
    EXPECT_EQ(calls.size(), 5u) << "every started recorder once, whatever its service";
    calls.clear();
    world.Loop().Application().SetPaused(true);
    world.Loop().Application().SetFocus(false);
    // Losing focus counts as a pause of its own, so the two changes give two calls.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Adjust: OnPause"), 2);
}

TEST_F(AnalyticsManagerTest, UnpersonalisedPlayersReachNoAmplitudeOrFirebase) {
    PlaceRecorders();
    AnalyticsManager& router = MakeRouter();
    router.SetValues(false);
    calls.clear();
    // The two services that were not started are skipped, and the rest of the target list is still
    // served.
    router.SendEvent("e", std::vector<N>{N::Amplitude, N::Firebase, N::Morvalith});
    EXPECT_EQ(calls, std::vector<std::string>{"Morvalith: SendEvent e"});
}

// What the services left off would start does not come in the run: the social SDK and the first remote
// configuration fetch say so, so that the start-up does not wait for them.
TEST_F(AnalyticsManagerTest, UnpersonalisedPlayersLeaveTheSocialSdkAndTheRemoteFetchOff) {
    PlaceRecorders();
    for (const bool personalised : {true, false}) {
        SCOPED_TRACE(personalised ? "personalised" : "unpersonalised");
        platform::FacebookSdk social;
        platform::FirebaseAnalytics remote;
        // The router has to find these fresh services and not the ones the fixture provided
        // earlier. The subscriptions are declared after the services, so they are destroyed before
        // them at the end of each round.
        auto providedSocial = world.Services().Provide(social);
        auto providedRemote = world.Services().Provide(remote);
        MakeRouter().SetValues(personalised);
        EXPECT_EQ(social.IsLeftOff(), !personalised);
        EXPECT_EQ(remote.RemoteConfigLeftOff(), !personalised);
    }
}

TEST_F(AnalyticsManagerTest, AFailingStartEndsSetValuesAndReachesTheCaller) {
    PlaceRecorders();
    recorders[N::Amplitude]->throws = true;
    AnalyticsManager& router = MakeRouter();
    EXPECT_THROW(router.SetValues(true), std::runtime_error);
    // A wrapper joins the list only once its Init has returned: Amplitude, which threw, is
    // missing, and Morvalith and those after it were never begun.
    EXPECT_EQ(Types(router), std::vector<N>{N::Korvenit});
    EXPECT_EQ(calls, std::vector<std::string>{"Amplitude: Init"});
}

TEST_F(AnalyticsManagerTest, RevenueAndPurchasesGoOnPastAFailingWrapperWhereOtherCallsStop) {
    PlaceRecorders();
    AnalyticsManager& router = MakeRouter();
    router.SetValues(true);
    // Set after SetValues, since a throw during Init would have ended the start.
    recorders[N::Amplitude]->throws = true;
    calls.clear();

    router.ImpressionLevelTrackRevenue("admob", 0.5, "USD", "af_rewarded", "impression");
    router.ImpressionLevelTrackPurchase("p1", "EUR", 1, "{}", "");
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "Amplitude: TrackRevenue af_rewarded", "Morvalith: TrackRevenue af_rewarded",
                         "Adjust: TrackRevenue af_rewarded", "Facebook: TrackRevenue af_rewarded",
                         "Firebase: TrackRevenue af_rewarded", "Amplitude: TrackPurchase p1",
                         "Morvalith: TrackPurchase p1", "Adjust: TrackPurchase p1",
                         "Facebook: TrackPurchase p1", "Firebase: TrackPurchase p1"}));

    calls.clear();
    EXPECT_THROW(router.SendEvent("e", std::vector<N>{N::Amplitude, N::Morvalith}), std::runtime_error);
    platform::Product product;
    product.definitionId = "p2";
    // The overload taking a product stops at the first failure, unlike the one with separate
    // strings used above.
    EXPECT_THROW(router.ImpressionLevelTrackPurchase(product), std::runtime_error);
    EXPECT_THROW(router.IncreaseSessionId(), std::runtime_error);
    // One entry per call, each from Amplitude, the first recorder in the order: no later wrapper
    // was reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"Amplitude: SendEvent e", "Amplitude: TrackProduct p2",
                                               "Amplitude: IncreaseSessionId"}));

    // The engine's pause has no caller to take it: the round ends and the failure is logged.
    calls.clear();
    world.Loop().Application().SetPaused(true);
    EXPECT_EQ(calls, std::vector<std::string>{"Amplitude: OnPause"});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "Amplitude failed"));
}

}  // namespace
}  // namespace bw
