/*
 * Provides the shared ground for the SDK tests: a game world on a manual clock, and an analytics
 * router that turns each call into a line of text. A test makes the SDK object through the
 * fixture, advances frames, and compares the recorded lines with expected ones. The router sits on
 * the same object as the plugin, which then uses it instead of adding its own. Log output is
 * captured for the whole test, so messages can be checked as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "sdk/Json.h"
#include "sdk/KorvenitPlugin.h"
#include "sdk/analytics/IAnalyticsRouter.h"
#include "support/LoopFixture.h"

namespace bw::test {

// An analytics router that writes down every call it receives, one line each.
class RecordingRouter : public engine::Component, public IAnalyticsRouter {
public:
    std::vector<std::string> calls;
    // Every user property set, with its value: "name value network".
    std::vector<std::string> properties;

    // Networks as their enum values in the order given: values 5 and 10 become "[5,10]", and an
    // empty list becomes "[]".
    static std::string Targets(const std::vector<AnalyticsNetwork>& targets) {
        std::string text;
        for (AnalyticsNetwork t : targets)
            text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(t));
        return "[" + text + "]";
    }
    // No brackets here, so "5" and "[5]" tell a call for one network from a call with a list of
    // one.
    static std::string Of(AnalyticsNetwork target) { return std::to_string(static_cast<int>(target)); }

    void SetValues(bool allow) override {
        calls.push_back(std::string("SetValues ") + (allow ? "true" : "false"));
    }
    // Only the network is written down; the properties themselves are not recorded.
    void SetUserProperties(const JsonObject&, AnalyticsNetwork t) override {
        calls.push_back("SetUserProperties " + Of(t));
    }
    // The line in `calls` leaves the value out, and the full text goes to `properties`. Json is
    // qualified because inside this class the bare name means the helper function.
    void SetUserProperty(const std::string& title, const JsonValue& value, AnalyticsNetwork t) override {
        calls.push_back("SetUserProperty " + title + " " + Of(t));
        properties.push_back(title + " " + bw::Json::Serialize(value) + " " + Of(t));
    }
    void SetCustomerUserID(const std::string& id, AnalyticsNetwork t) override {
        calls.push_back("SetCustomerUserID " + id + " " + Of(t));
    }
    void IncreaseSessionId() override { calls.push_back("IncreaseSessionId"); }
    void SendEvent(const std::string& name, const JsonObject& p, AnalyticsNetwork t) override {
        calls.push_back("SendEvent " + name + " " + Json(p) + " " + Of(t));
    }
    void SendEvent(const std::string& name, const JsonObject& p,
                   const std::vector<AnalyticsNetwork>& t) override {
        calls.push_back("SendEvent " + name + " " + Json(p) + " " + Targets(t));
    }
    // Without properties the line has no JSON part at all, so "SendEvent plain [0]" shows that
    // this form was called and not the one with an empty object.
    void SendEvent(const std::string& name, AnalyticsNetwork t) override {
        calls.push_back("SendEvent " + name + " " + Of(t));
    }
    void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& t) override {
        calls.push_back("SendEvent " + name + " " + Targets(t));
    }
    void SendEventForced(const std::string& name, const JsonObject& p, AnalyticsNetwork t) override {
        calls.push_back("SendEventForced " + name + " " + Json(p) + " " + Of(t));
    }
    void SendEventForced(const std::string& name, const JsonObject& p,
                         const std::vector<AnalyticsNetwork>& t) override {
        calls.push_back("SendEventForced " + name + " " + Json(p) + " " + Targets(t));
    }
    void SendEventForced(const std::string& name, AnalyticsNetwork t) override {
        calls.push_back("SendEventForced " + name + " " + Of(t));
    }
    void SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& t) override {
        calls.push_back("SendEventForced " + name + " " + Targets(t));
    }
    void ImpressionLevelTrackPurchase(const platform::Product& product) override {
        calls.push_back("TrackPurchase " + product.definitionId);
    }
    // Both purchase forms write the same kind of line, with the product's id alone; price and the
    // other arguments cannot be checked through it.
    void ImpressionLevelTrackPurchase(const std::string& productId, const std::string&, double,
                                      const std::string&, const std::string&) override {
        calls.push_back("TrackPurchase " + productId);
    }
    // The amount and the currency are left out, so a matching line says nothing about them.
    void ImpressionLevelTrackRevenue(const std::string& item, double, const std::string&,
                                     const std::string& title, const std::string& category) override {
        calls.push_back("TrackRevenue " + item + " " + title + " " + category);
    }

private:
    static std::string Json(const JsonObject& p) { return bw::Json::Serialize(p); }
};

// One run of the game on a manual clock, with the test content folder and the log captured.
class SdkFixture : public testing::Test {
protected:
    SdkFixture() = default;
    // The run's content from another folder.
    explicit SdkFixture(const std::string& contentFolder)
        : assets(contentFolder, engine::TypeRegistry::Shared()) {}

    void Frame(double seconds = 1.0 / 60) { frames.Frame(seconds); }
    void RunFor(double seconds) { frames.RunFor(seconds); }
    // Real time of the manual clock, unaffected by the time scale, so delays can be measured even
    // while the game is paused.
    double Now() const { return frames.loop.GetTime().RealtimeSinceStartup(); }

    // The SDK object of the first scene, with a recording router beside it when asked.
    KorvenitPlugin& MakePlugin(RecordingRouter** router = nullptr) {
        // Components are added while the object is still under construction, the router first, so
        // that the plugin finds it when it starts. Without a router argument the plugin adds its
        // own. The world owns the object, and the returned reference is valid only until that
        // object is destroyed.
        engine::SceneObject& object = world.BeginConstruction("Korvenit", nullptr);
        if (router) *router = &object.AddComponent<RecordingRouter>();
        auto& plugin = object.AddComponent<KorvenitPlugin>();
        world.FinishConstruction(object);
        return plugin;
    }

    // The order of these members is their order of construction: the world needs the loop, and the
    // run needs both the world and the assets. They are destroyed in reverse, so the loop outlives
    // everything built on it.
    LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{std::string(BW_TEST_FIXTURES_DIR) + "/content",
                                 engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

}  // namespace bw::test
