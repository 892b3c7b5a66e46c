/*
 * Runs the Morvalith client over HTTP against a local service and compares three views of the same
 * event: the client's queue, the preferences, and the forms and counters kept by the service. An
 * event enters the queue, waits for the cached ids and the install time, is posted with a hash,
 * and leaves once it has been accepted; after a failure it stays with status 0 for a later flush.
 * Game time moves through RunFor, while replies arrive in real time and need frames run until a
 * condition holds. Addresses and impression data are static, so the fixture sets the addresses
 * before a test and clears both afterwards.
 */
#include "sdk/analytics/MorvalithAnalitycs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "platform/DeviceInfo.h"
#include "sdk/analytics/AmplitudeAnalytics.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

using Prefs = MorvalithAnalitycs;

// One run of the client against the local analytics peer, with the preferences of the fixture.
class MorvalithTest : public test::AnalyticsFixture {
protected:
    MorvalithTest() { Point(services); }
    // These settings are static and outlive the client. Left in place, they would hand the next
    // test a dead address or the impression data of this one.
    ~MorvalithTest() override {
        MorvalithAnalitycs::SetServerUrl("");
        MorvalithAnalitycs::SetTimeServiceHost("");
        MorvalithAnalitycs::SetImpressionEventData(nullptr);
        AmplitudeAnalytics::SetImpressionEventData(nullptr);
    }

    static void Point(test::TestServices& to) {
        MorvalithAnalitycs::SetServerUrl(to.Url("/morvalith"));
        MorvalithAnalitycs::SetTimeServiceHost(to.Url(""));
    }

    // A started client with its ids cached and "session_start" sent.
    std::unique_ptr<MorvalithAnalitycs> Started(bool personalised = false) {
        // Runs just past the moment when the ids are cached and "session_start" is queued, but
        // does not wait for the reply. Tests that count requests or reset the service call Drained
        // first, or that first post would mix with their own.
        auto client = std::make_unique<MorvalithAnalitycs>();
        client->Init(personalised, true);
        RunFor(MorvalithAnalitycs::CacheDelay + 0.1);
        return client;
    }

    nlohmann::json Counts(test::TestServices& of) {
        return nlohmann::json::parse(Get(of, "/control/morvalith"));
    }

    // Fetches a text through the same frame loop that delivers the replies. The handle and the
    // body stay in scope for the whole wait, since the callback writes into the body by reference.
    // If no reply comes, the expectation fails and an empty object is returned, so that parsing in
    // the caller does not throw.
    std::string Get(test::TestServices& of, const std::string& path) {
        std::optional<std::string> body;
        auto handle = http.Send(engine::HttpRequest::Get(of.Url(path), 5),
                                [&](const engine::HttpResponse& r) { body = r.body; });
        EXPECT_TRUE(test::RunFramesUntil(frames, [&] { return body.has_value(); }));
        return body.value_or("{}");
    }

    // The event properties of every stored form, by event name.
    std::map<std::string, std::string> PropertiesByName(test::TestServices& of) {
        std::map<std::string, std::string> properties;
        for (const auto& form : Stored(of)) {
            // The form field is text holding JSON, hence the second parse; event_properties inside
            // it is text once more. A later event of the same name replaces the earlier one in the
            // map.
            const auto event = nlohmann::json::parse(form["event"].get<std::string>());
            properties[event["event_name"]] = event["event_properties"];
        }
        return properties;
    }

    // An empty queue means that the posts were accepted, since a failed event stays in it. Returns
    // false when the wait gives up.
    bool Drained(const MorvalithAnalitycs& client) {
        return test::RunFramesUntil(frames, [&] { return client.Queue().Size() == 0; });
    }

    // Reads the service's own file, one form per line. A repeated post adds another line, so the
    // size counts deliveries and not distinct events. If the file does not exist yet, the result
    // is empty.
    std::vector<nlohmann::json> Stored(test::TestServices& of) {
        std::vector<nlohmann::json> lines;
        std::ifstream file(of.DataFolder() / "services" / "morvalith-events.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    // Members are destroyed in reverse order, so this registration ends before the http client it
    // refers to.
    engine::Subscription providedHttp = world.Services().Provide(http);
};

// The fixed digest pins the input order, the salt and the hex form together; a change to any of
// them would make the service refuse the events. The session id is a GUID text of 32 digits and 4
// dashes, and it stays the same across calls.
TEST(MorvalithHash, IsTheHexDigestOfTimeSaltAndId) {
    EXPECT_EQ(MorvalithAnalitycs::Salt().size(), 20u);
    EXPECT_EQ(MorvalithAnalitycs::Hash(1767000000, "0123abcd-0000-4000-8000-00000000beef"),
              "4f526228ba67319e95477644d3c872309044b6549d9243566b081b1645dc4657");
    EXPECT_EQ(MorvalithAnalitycs::SessionGuid().size(), 36u);
    EXPECT_EQ(MorvalithAnalitycs::SessionGuid(), MorvalithAnalitycs::SessionGuid());
}

TEST_F(MorvalithTest, SessionStartIsPostedAsOneCheckedFormTwoSecondsAfterTheStart) {
    auto client = std::make_unique<MorvalithAnalitycs>();
    client->Init(false, true);
    // 1.5 s lies before the 2 s delay, so nothing may have been posted; the further 0.6 s make 2.1
    // s and pass it.
    RunFor(1.5);
    EXPECT_EQ(services.RequestCount("/morvalith"), 0);
    RunFor(0.6);
    ASSERT_TRUE(Drained(*client));
    const auto counts = Counts(services);
    EXPECT_EQ(counts["accepted"], 1);
    EXPECT_EQ(counts["rejected"], 0);
    const auto stored = Stored(services);
    ASSERT_EQ(stored.size(), 1u);
    const auto event = nlohmann::ordered_json::parse(stored[0]["event"].get<std::string>());
    EXPECT_EQ(event["event_name"], "session_start");
    // The event is marked as in flight before it is written into the form, so the service sees
    // status 1.
    EXPECT_EQ(event["status"], 1);
    EXPECT_EQ(event["session_id"], MorvalithAnalitycs::SessionGuid());
    EXPECT_EQ(event["device_id"], "") << "an unpersonalised player";
    EXPECT_EQ(event["gaid"], "");
    EXPECT_EQ(event["lib_version"], "0.4");
    EXPECT_LE(event["event_time"].get<int64_t>(), event["event_upload_time"].get<int64_t>());
    // The hash covers the upload time, not the event time, so a post with a new upload time needs
    // a new hash.
    EXPECT_EQ(stored[0]["hash"], MorvalithAnalitycs::Hash(event["event_upload_time"], event["euid"]));
    EXPECT_EQ(preferences.GetInt(Prefs::SessionIdKey), 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "From cache loaded 0 events."));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Morvalith: Flush {\"status\":1,"));
}

TEST_F(MorvalithTest, TheUuidIsKnownOnceTheIdsAreCachedAndIsTheOneTheEventsCarry) {
    // The id is in the preferences before the client exists, yet GetUuid has no value until the
    // ids are cached.
    preferences.SetString(Prefs::UuidKey, "stored-uuid-of-an-earlier-run");
    auto client = std::make_unique<MorvalithAnalitycs>();
    client->Init(false, true);
    RunFor(1.5);
    EXPECT_EQ(MorvalithAnalitycs::GetUuid(), std::nullopt) << "the ids are cached 2 s after the start";
    RunFor(0.6);
    EXPECT_EQ(MorvalithAnalitycs::GetUuid(), "stored-uuid-of-an-earlier-run");
    ASSERT_TRUE(Drained(*client));
    const auto stored = Stored(services);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(stored[0]["event"].get<std::string>())["uuid"],
              "stored-uuid-of-an-earlier-run");
}

TEST_F(MorvalithTest, APeerRefusesAWrongHashAndAWrongOrder) {
    MorvalithEvent event;
    event.euid = "e1";
    event.event_time = event.event_upload_time = 100;
    const std::string text = event.ToJson();
    std::string swapped = text;
    // Renames one key without changing the length or the hashed values. The hash still fits, so a
    // refusal shows that the service checks the field names too.
    swapped.replace(swapped.find("\"uuid\""), 6, "\"xxxx\"");
    for (const auto& [form, accepted] : std::vector<std::pair<engine::HttpRequest::FormFields, bool>>{
             {{{"event", text}, {"hash", MorvalithAnalitycs::Hash(100, "e1")}}, true},
             {{{"event", text}, {"hash", MorvalithAnalitycs::Hash(101, "e1")}}, false},
             {{{"event", swapped}, {"hash", MorvalithAnalitycs::Hash(100, "e1")}}, false},
             {{{"event", text}, {"hash", MorvalithAnalitycs::Hash(100, "e1")}}, true}}) {
        std::optional<int> status;
        auto handle = http.Send(engine::HttpRequest::PostForm(services.Url("/morvalith"), form, 5),
                                [&](const engine::HttpResponse& r) { status = r.status; });
        ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return status.has_value(); }));
        EXPECT_EQ(*status, accepted ? 200 : 400) << form[0].second;
    }
    const auto counts = Counts(services);
    // Four posts: the first and the last are accepted, and the last is also a duplicate because
    // its euid is already known. A duplicate is answered with 200, which lets a client drop the
    // event from its queue.
    EXPECT_EQ(counts["accepted"], 2);
    EXPECT_EQ(counts["duplicates"], 1);
    EXPECT_EQ(counts["rejected"], 2);
}

TEST_F(MorvalithTest, AFailedPostIsTriedOnceMoreThenWaitsForTheNextFlush) {
    auto client = Started();
    ASSERT_TRUE(Drained(*client));
    // Reset clears the request counts as well as switched replies, so it has to come before
    // SwitchReply. With "session_start" already drained, the two requests counted below both
    // belong to "level_up".
    services.Reset();
    services.SwitchReply("/morvalith", {{"status", "500"}});
    client->SendEvent("level_up");
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] {
        return log->Contains(engine::LogLevel::Error, "Morvalith error: Unable to send level_up / ");
    }));
    EXPECT_EQ(services.RequestCount("/morvalith"), 2) << "the post and one retry";
    ASSERT_EQ(client->Queue().Size(), 1u);
    // Status 0 marks the event as waiting again, so that the next flush picks it up.
    EXPECT_EQ(client->Queue().Events()[0].status, 0);
    services.Reset();
    // Pausing flushes the queue. The service answers normally again after the reset, so the event
    // goes out and the emptied queue is stored.
    client->OnPause();
    ASSERT_TRUE(Drained(*client));
    EXPECT_EQ(Counts(services)["accepted"], 1);
    EXPECT_EQ(preferences.GetString(Prefs::EventsKey), R"({"toSendQueue":[]})");
}

TEST_F(MorvalithTest, NothingIsPostedBeforeTheInstallTimeWhichIsAskedAgainEveryTwentySeconds) {
    // With the time service failing, the install time stays unknown and "session_start" is held in
    // the queue.
    services.SwitchReply("/api/timezone/Etc/UTC", {{"status", "500"}});
    auto client = Started();
    // The request and its failed reply take real time, which a loaded machine stretches: the game clock
    // stands still meanwhile, or the next ask, twenty game seconds later, could come before the test looks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (services.RequestCount("/api/timezone/Etc/UTC") != 1) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        frames.Frame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(client->Queue().Size(), 1u);
    EXPECT_EQ(services.RequestCount("/morvalith"), 0);
    services.Reset();
    // 19 s stay below the interval of 20 s; the next 1.1 s bring the sum to 20.1 and trigger the
    // second ask, which succeeds because the reset restored the reply.
    RunFor(19);
    EXPECT_EQ(services.RequestCount("/api/timezone/Etc/UTC"), 0);
    RunFor(1.1);
    ASSERT_TRUE(Drained(*client));
    EXPECT_FALSE(preferences.GetString(Prefs::InstallTimeKey).empty());
    EXPECT_EQ(Counts(services)["accepted"], 1);
}

TEST_F(MorvalithTest, TheQueueOutlivesARunWithTheServiceDownAndDrainsWhenItIsBack) {
    const std::string deadUrl = services.Url("/morvalith");
    services.GoDown();
    test::TestServices back;
    MorvalithAnalitycs::SetServerUrl(deadUrl);
    // The time service comes from the running instance, so the install time is known and only the
    // posting fails.
    MorvalithAnalitycs::SetTimeServiceHost(back.Url(""));
    {
        auto first = Started();
        first->SendEvent("tutorial_done");
        // Waits until neither event is in flight, so that the stored queue holds two events ready
        // to be posted.
        ASSERT_TRUE(test::RunFramesUntil(frames, [&] {
            return first->Queue().Size() == 2 && first->Queue().Events()[1].status == 0 &&
                   first->Queue().Events()[0].status == 0;
        }));
        first->OnPause();
    }
    Point(back);
    auto second = std::make_unique<MorvalithAnalitycs>();
    second->Init(false, false);
    // The stored queue is loaded inside Init, before a frame has run.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "From cache loaded 2 events."));
    RunFor(MorvalithAnalitycs::CacheDelay + 0.1);
    ASSERT_TRUE(Drained(*second));
    EXPECT_EQ(Counts(back)["accepted"], 3) << "the two stored events and the new session_start";
    EXPECT_EQ(preferences.GetInt(Prefs::SessionIdKey), 2);
}

TEST_F(MorvalithTest, AnEventInFlightAtExitIsSentAgainWithTheSameId) {
    // The service receives the post but holds back its answer, so the first run ends with the
    // event in flight.
    services.SwitchReply("/morvalith", {{"delay", "30"}});
    std::string euid;
    {
        auto first = Started();
        ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return services.RequestCount("/morvalith") == 1; }));
        euid = first->Queue().Events().at(0).euid;
        EXPECT_EQ(first->Queue().Events()[0].status, 1);
    }
    services.Reset();
    // Waits until the service has stored the first post, so that the one from the second run is
    // certain to be the duplicate.
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return Stored(services).size() == 1; }));
    // OnPause was not called, so the queue must reach the preferences without it. The event was
    // stored as in flight and still has to be sent again; its unchanged euid is what lets the
    // service recognise the repeat.
    auto second = Started();
    ASSERT_TRUE(Drained(*second));
    const auto stored = Stored(services);
    ASSERT_GE(stored.size(), 2u);
    size_t sent = 0;
    for (const auto& form : stored)
        sent += nlohmann::json::parse(form["event"].get<std::string>())["euid"] == euid ? 1 : 0;
    EXPECT_EQ(sent, 2u) << "the answer the first run never heard, and the post of the second";
    EXPECT_EQ(Counts(services)["duplicates"], 1);
}

TEST_F(MorvalithTest, APersonalisedPlayerWaitsForTheCachedIds) {
    auto client = std::make_unique<MorvalithAnalitycs>();
    client->Init(true, true);
    client->SendEvent("early");
    RunFor(1);
    EXPECT_EQ(services.RequestCount("/morvalith"), 0) << "the ids are not cached yet";
    RunFor(1.1);
    ASSERT_TRUE(Drained(*client));
    // The early event waited in the queue and went out together with "session_start".
    EXPECT_EQ(Counts(services)["accepted"], 2);
    const std::string device = platform::DeviceInfo::UniqueIdentifier();
    // Without this an empty id would satisfy the comparison below, and the search for it in the
    // log would mean nothing.
    ASSERT_FALSE(device.empty());
    EXPECT_EQ(nlohmann::json::parse(Stored(services).at(0)["event"].get<std::string>())["device_id"], device);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "\"device_id\":\"***\""));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Information, device)) << "the log masks the device";
}

// The pairs set beforehand go into the first revenue call, where the call's own currency replaces
// "game" but keeps its place at the front. Placement follows, then network and revenue are
// appended.
TEST_F(MorvalithTest, EveryRevenueCallHasPairsOfItsOwn) {
    auto client = Started();
    ASSERT_TRUE(Drained(*client));
    MorvalithAnalitycs::SetImpressionEventDataParam("currency", "game");
    MorvalithAnalitycs::SetImpressionEventDataParam("placement", "shop");
    client->TrackRevenue("AdMob", 0.5, "USD", "af_rewarded", "");
    // A revenue of 0 is reported, while the negative one below is dropped.
    client->TrackRevenue("AdMob", 0, "USD", "af_banner", "");
    client->TrackRevenue("AdMob", -1, "USD", "af_interstitial", "");
    client->TrackPurchase("gems", "USD", 2, R"({"purchaseToken":"tok"})", "");
    ASSERT_TRUE(Drained(*client));
    const auto stored = Stored(services);
    ASSERT_EQ(stored.size(), 4u) << "session_start, two revenues, one purchase; never the negative one";
    std::vector<std::string> names, properties;
    for (size_t i = 1; i < stored.size(); ++i) {
        const auto event = nlohmann::json::parse(stored[i]["event"].get<std::string>());
        names.push_back(event["event_name"]);
        properties.push_back(event["event_properties"]);
    }
    // Several posts can be under way at once and be stored in any order, so the names are sorted
    // before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"af_banner", "af_purchase", "af_rewarded"}));
    EXPECT_NE(std::find(properties.begin(), properties.end(),
                        R"({"currency":"USD","placement":"shop","network":"AdMob","revenue":0.5})"),
              properties.end());
}

TEST_F(MorvalithTest, ADictionarySharedWithAmplitudeShowsItsKeyAndStaysAsAmplitudeLeftIt) {
    auto client = Started();
    ASSERT_TRUE(Drained(*client));
    AmplitudeAnalytics amplitudeWrapper([] { return std::string("FR"); });
    amplitudeWrapper.Init(true, true);
    ASSERT_TRUE(amplitudeWrapper.IsInited());
    // Both wrappers hold the same object. Amplitude writes its "$revenue" into it, and that key
    // then shows up in Morvalith's event; Morvalith's own pairs, such as the network and the USD
    // currency, must not appear in the shared object.
    const auto shared = std::make_shared<JsonObject>(JsonObject{{"currency", "game"}});
    AmplitudeAnalytics::SetImpressionEventData(shared);
    MorvalithAnalitycs::SetImpressionEventData(shared);
    // The router calls Amplitude first; the next calls have no dictionary from the game.
    amplitudeWrapper.TrackRevenue("AdMob", 0.5, "USD", "af_rewarded", "");
    client->TrackRevenue("AdMob", 0.5, "USD", "af_rewarded", "");
    client->TrackRevenue("AdMob", 0.25, "USD", "af_banner", "");
    ASSERT_TRUE(Drained(*client));
    auto properties = PropertiesByName(services);
    EXPECT_EQ(properties["af_rewarded"],
              R"({"currency":"USD","$revenue":0.5,"network":"AdMob","revenue":0.5})");
    // The dictionary was used up by the call before, so this event has the call's own pairs alone,
    // in the order in which the client adds them.
    EXPECT_EQ(properties["af_banner"], R"({"network":"AdMob","revenue":0.25,"currency":"USD"})");
    EXPECT_EQ(*shared, (JsonObject{{"currency", "game"}, {"$revenue", 0.5}}));
    const auto revenue = sink.Of("amplitude", "logRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["properties"].dump(), R"({"currency":"game","$revenue":0.5})");
    EXPECT_FALSE(AmplitudeAnalytics::ImpressionEventData()) << "each wrapper uses the dictionary once";
}

// Setting a name again replaces its entry even when the type changes: 5 becomes "five", and the
// type code 3 is that of a text. Appending instead would send the same key twice.
TEST_F(MorvalithTest, AUserPropertyKeepsOneTupleOfItsLatestType) {
    auto client = Started();
    client->SetUserProperty("level", 5);
    client->SetUserProperty("level", "five");
    ASSERT_EQ(client->UserProperties().size(), 1u);
    EXPECT_EQ(client->UserProperties()[0].type, 3);
    client->SendEvent("after");
    ASSERT_TRUE(Drained(*client));
    std::string properties;
    for (const auto& form : Stored(services)) {
        const auto event = nlohmann::json::parse(form["event"].get<std::string>());
        if (event["event_name"] == "after") properties = event["user_properties"];
    }
    EXPECT_EQ(properties, R"({"level":"five"})");
}

TEST_F(MorvalithTest, ACorruptStoredQueueIsLoggedAndReset) {
    // The text breaks off inside the first event, so it cannot be parsed. The client logs this and
    // goes on with an empty queue; "session_start" is not in it yet, as it comes 2 s later.
    preferences.SetString(Prefs::EventsKey, R"({"toSendQueue":[{"status":"x")");
    MorvalithAnalitycs client;
    client.Init(false, true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the stored queue in"));
    EXPECT_EQ(client.Queue().Size(), 0u);
}

// MaxEvents + 4 events are added, so four must go. The purchase is kept for its product id and the
// ad for the revenue key in its properties, whatever the amount. Events "0" to "3" are dropped as
// the oldest of the rest, which puts "4" at index 2.
TEST(MorvalithQueue, AFullQueueDropsTheOldestEventsWithoutRevenueFirst) {
    engine::ScopedCapture log;
    MorvalithQueue queue;
    MorvalithEvent purchase;
    purchase.euid = "purchase";
    purchase.product_id = "gems";
    queue.Add(purchase);
    MorvalithEvent unpaidAd;
    unpaidAd.euid = "ad";
    unpaidAd.event_properties = R"({"network":"AdMob","revenue":0,"currency":"USD"})";
    queue.Add(unpaidAd);
    for (size_t i = 0; i < MorvalithQueue::MaxEvents + 2; ++i) {
        MorvalithEvent event;
        event.euid = std::to_string(i);
        queue.Add(event);
    }
    EXPECT_EQ(queue.Size(), MorvalithQueue::MaxEvents);
    EXPECT_EQ(queue.Events()[0].euid, "purchase");
    EXPECT_EQ(queue.Events()[1].euid, "ad") << "revenue of 0 is revenue all the same";
    EXPECT_EQ(queue.Events()[2].euid, "4");
    // The limit is applied on each Add, so an overflow drops a single event at a time.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "dropped 1 of the oldest events"));
    MorvalithQueue reloaded;
    // A full queue must load back without loss, and writing it again must give the same text.
    EXPECT_EQ(reloaded.Load(queue.ToJson(), "the test"), MorvalithQueue::MaxEvents);
    EXPECT_EQ(reloaded.ToJson(), queue.ToJson());
}

}  // namespace
}  // namespace bw
