/*
 * Puts each analytics component on a scene object and checks what reaches the analytics
 * controller, the recorded service calls or the shared impression data. SetUp begins the run and
 * builds the scope; Open then configures, injects and starts a component, and Close destroys its
 * object. The trade button test builds its object by hand, because it needs a UI element and a
 * button beside the component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/ui/UiElement.h"
#include "monetisation/analytics/AnalyticalBehaviour.h"
#include "monetisation/analytics/AnalyticalManual.h"
#include "monetisation/analytics/AnalyticalTradeButton.h"
#include "monetisation/analytics/AnalyticsRun.h"
#include "monetisation/analytics/PurchaseSource.h"

namespace bw {
namespace {

// The components on a screen object injected from a scope that holds the run's analytics (and, when
// given, the screen's purchase-source override).
class AnalyticsComponentsTest : public test::AnalyticsRun {
protected:
    // Begin comes first because Scope registers the controller that it creates. No test here needs
    // the synchronized clock, so the wait for it is skipped.
    void SetUp() override {
        Begin(false);
        Scope();
    }
    // Replaces the former scope, so it has to be called before the Open that should see the
    // override. With an empty name nothing is registered, and the component has to manage without
    // an override.
    void Scope(const std::string& overrideSource = "") {
        engine::ContainerBuilder builder;
        builder.RegisterInstance<IAnalyticsController>(*analytics);
        if (!overrideSource.empty()) {
            builder.RegisterInstance(std::make_shared<PurchaseSource::Override>(overrideSource));
        }
        screenScope = builder.Build("screen");
    }
    // A screen object with the component `T`, set up by `setUp`, injected and started.
    template <class T, class F>
    T& Open(F setUp) {
        // The fields are set and the injection done while the object is under construction, so the
        // component starts with both in place. The frame of zero length lets it start without
        // adding time to what it measures.
        engine::SceneObject& object = world.BeginConstruction("Screen", nullptr);
        T& component = object.AddComponent<T>();
        setUp(component);
        component.Inject(*screenScope);
        world.FinishConstruction(object);
        frames.Frame(0);
        screen = &object;
        return component;
    }
    // Call it once for each Open: the pointer is not cleared and still refers to the destroyed
    // object afterwards.
    void Close() {
        world.Destroy(*screen);
        frames.Frame(0);
    }

    // As a member of the derived class it is destroyed before the base destructor frees the
    // controller registered in it.
    std::unique_ptr<engine::Container> screenScope;
    engine::SceneObject* screen = nullptr;
};

// Three visits count 3; ten seconds open at game speed add 10 in quarter seconds, none at time scale 0.
TEST_F(AnalyticsComponentsTest, AScreenCountsItsVisitsAndItsTimeOpen) {
    for (int visit = 0; visit < 3; ++visit) {
        Open<AnalyticalBehaviour>([](AnalyticalBehaviour& b) { b.startProperty = "m_shop_opened"; });
        Close();
    }
    EXPECT_DOUBLE_EQ(analytics->Get("m_shop_opened"), 3);

    Open<AnalyticalBehaviour>([](AnalyticalBehaviour& b) { b.lifetimeProperty = "m_shop_time"; });
    // 320 frames of 1/32 s make exactly 10 s, and 1/32 has an exact binary form, so no rounding
    // builds up. Eight frames fill one quarter second, giving 40 steps of 0.25.
    for (int i = 0; i < 320; ++i) frames.Frame(1.0 / 32);
    EXPECT_DOUBLE_EQ(analytics->Get("m_shop_time"), 10);
    frames.loop.GetTime().SetTimeScale(0);
    frames.RunFor(5.0);
    EXPECT_DOUBLE_EQ(analytics->Get("m_shop_time"), 10);
    frames.loop.GetTime().SetTimeScale(1);
    Close();
    frames.RunFor(1.0);
    EXPECT_DOUBLE_EQ(analytics->Get("m_shop_time"), 10) << "a closed screen counts no more";
}

// Only successful trades of listed currencies report what they spent, and only with an item id.
TEST_F(AnalyticsComponentsTest, ATradeButtonReportsWhatItSpent) {
    struct Case {
        const char* name;
        bool hard;
        bool success;
        const char* itemId;
        bool sent;
    };
    // Each row after the first changes one condition of the row that reports. The item id of the
    // last is a blank, not an empty string, so blanks have to count as no id.
    for (const Case c :
         {Case{"hard, success", true, true, "skin_1", true}, Case{"ads", false, true, "skin_1", false},
          Case{"failed", true, false, "skin_1", false}, Case{"no item", true, true, " ", false}}) {
        SCOPED_TRACE(c.name);
        // Drops the calls of the run's start and of earlier cases, as the total is checked below.
        router->calls.clear();
        engine::SceneObject& object = world.BeginConstruction("Button", nullptr);
        auto& element = object.AddComponent<engine::UiElement>();
        auto& button = element.Node().AddComponent<TradeButton>(TradeButton::TradeAction::Pay, nullptr);
        auto& spent = object.AddComponent<AnalyticalTradeButton>();
        spent.itemId = c.itemId;
        spent.currencies = {"Hard"};
        spent.Inject(*screenScope);
        world.FinishConstruction(object);
        // The component has to be started before the trade is raised, or it could miss it.
        frames.Frame(0);
        MoneyHard hard(50);
        MoneyAds video;
        // The event is raised directly, so no balance is needed or changed. The cast gives both
        // branches a common pointer type, which the two unrelated money classes lack.
        button.OnTraded().Raise(c.hard ? static_cast<const IMoney*>(&hard) : &video, c.success);
        EXPECT_EQ(CountOf(R"(SendEvent hard_spent {"price":50,"item":"skin_1"} 0)"), c.sent ? 1u : 0u);
        EXPECT_EQ(router->calls.size(), c.sent ? 2u : 0u);
        world.Destroy(object);
        frames.Frame(0);
    }
}

// The manual property exists from its start; the manual event carries its id.
TEST_F(AnalyticsComponentsTest, ManualEventsAndPropertiesFollowTheirControls) {
    auto& property =
        Open<AnalyticalManualProperty>([](AnalyticalManualProperty& p) { p.property = "m_taps"; });
    // Checked before any control is used, so the start alone must have stored it.
    EXPECT_EQ(slot.numbers.ContainsKey("m_taps"), true);
    property.IncProperty();
    property.IncProperty();
    property.DecProperty();
    // From 0, two increments and one decrement leave 1. Set then replaces the value: adding 7
    // would give 8.
    EXPECT_DOUBLE_EQ(analytics->Get("m_taps"), 1);
    property.Set(7);
    EXPECT_DOUBLE_EQ(analytics->Get("m_taps"), 7);
    Close();

    auto& event = Open<AnalyticalManualEvent>([](AnalyticalManualEvent& e) { e.eventName = "ui_tap"; });
    event.LogEvent("settings");
    EXPECT_EQ(CountOf(R"(SendEvent ui_tap {"id":"settings"} 10)"), 1u);
}

// A screen's purchases are reported under its own source, or under its caller's override.
TEST_F(AnalyticsComponentsTest, APurchaseSourceSetsTheImpressionData) {
    for (const std::string& given : {std::string(), std::string("Offer")}) {
        // The scope is rebuilt before each opening: the first round has no override, the second
        // has "Offer".
        Scope(given);
        Open<PurchaseSource>([](PurchaseSource& s) { s.defaultSourceName = "Store"; });
        const auto& data = AmplitudeAnalytics::ImpressionEventData();
        ASSERT_TRUE(data);
        // Still one entry in the second round, so the new source replaces the old one instead of
        // joining it.
        EXPECT_EQ(data->Size(), 1u);
        ASSERT_TRUE(data->Find("source") && data->Find("source")->As<std::string>());
        EXPECT_EQ(*data->Find("source")->As<std::string>(), given.empty() ? "Store" : given);
        Close();
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Purchase source 'Store' is not overriden"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Purchase source is overriden with 'Offer'"));
}

}  // namespace
}  // namespace bw
