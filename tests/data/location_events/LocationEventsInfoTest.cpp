/*
 * Checks the catalogue of location events and the screen records that present them, first with the
 * test fixture's content and a small inline JSON, then with the content the game ships. The
 * fixture tests turn names into ids, query the catalogue by job or id and the screens by id or
 * name, and compare order, defaults and failed lookups. The shipped test follows each event by
 * name to its screen record, and from there to the keys of the localization table, so an event
 * without a screen or a text fails there. Both fixtures register the data types before a test body
 * loads or parses anything.
 */
#include "TestPaths.h"
#include "data/location_events/LocationEventsInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataTypes.h"
#include "data/location_events/LocationEventsModalUIInfo.h"
#include "data/modules/ModulesFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "framework/infos/ScriptableInfoExtensions.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

class LocationEventsInfoTest : public test::ModulesFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so this registers the same types on
    // the shared registry again and Register has to accept the repetition.
    LocationEventsInfoTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    // A failed lookup does not end the test: the failure is recorded with the name, and the caller
    // still gets whatever TryGet left in the pointer.
    static const JobId* Job(const char* name) {
        const JobId* id = nullptr;
        EXPECT_TRUE(JobIds::TryGet(name, id)) << name;
        return id;
    }
    static const LocationEventId* Event(const char* name) {
        const LocationEventId* id = nullptr;
        EXPECT_TRUE(LocationEventIds::TryGet(name, id)) << name;
        return id;
    }
    // Keeps the order of the events, so comparing the result with a list checks order as well as
    // membership, and a mismatch prints names instead of addresses.
    static std::vector<std::string> Names(const std::vector<LocationEventInfo*>& events) {
        std::vector<std::string> names;
        for (const LocationEventInfo* event : events) names.push_back(event->Id()->Name());
        return names;
    }
};

TEST_F(LocationEventsInfoTest, EventsAreFoundByTheirJobInCatalogueOrderAndDismissalsUnpersistByDefault) {
    const auto catalogue = assets.Load<LocationEventsInfo>("Game/Data/LocationEvents/LocationEventsInfo");
    ASSERT_NE(catalogue, nullptr);
    std::vector<LocationEventInfo*> events;
    EXPECT_TRUE(catalogue->TryGetEvents(Job("Breakfast"), events));
    EXPECT_EQ(Names(events), (std::vector<std::string>{"Fire", "Flood", "Never", "Always"}));
    // The vector still holds the four Breakfast events here, so finding it empty afterwards also
    // shows that the lookup replaces the content instead of appending to it.
    EXPECT_TRUE(catalogue->TryGetEvents(Job("Night"), events)) << "a job without events still answers";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(catalogue->TryGetEvents(events));
    // One more than the four of Breakfast: the overload without a job also returns an event that
    // neither lookup by job gave.
    EXPECT_EQ(events.size(), 5u);
    LocationEventInfo* flood = nullptr;
    ASSERT_TRUE(ScriptableInfoExtensions::TryGet(*catalogue, Event("Flood"), flood));
    // Must stop the test on failure, because the next check indexes the list.
    ASSERT_EQ(flood->ConsequencesInfo().size(), 2u);
    EXPECT_NE(dynamic_cast<const ConsequencesBalanceFineInfo*>(flood->ConsequencesInfo()[0]), nullptr)
        << "consequences keep their authored order";
    EXPECT_EQ(Event("Flood")->ToLocalizationId(), "location_event_flood");

    // Built without reading any data, so the flags checked here are the defaults of the types
    // themselves.
    const ConsequencesModuleUnitsDismissalInfo fromModule;
    EXPECT_TRUE(fromModule.IsUnpersist());
    EXPECT_TRUE(fromModule.IsSilentUnpersist());
    const ConsequencesAllUnitsDismissalInfo fromGroup;
    EXPECT_TRUE(fromGroup.IsUnpersist());
    EXPECT_TRUE(fromGroup.IsSilentUnpersist());
    // Stands last so that a warning from the load or from one of the lookups above is counted too.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LocationEventsInfoTest, TheFirstScreenRecordOfAnEventPresentsItAndAParamOutranksAGroup) {
    // Fire has two records, to show which one wins, and its first has both a param and a group, to
    // show which of those wins. Flood has only the group and Never has neither.
    LocationEventsModalUIInfo screens;
    engine::JsonReader::Read(nlohmann::json::parse(R"({"uiInfos": [
        {"id": "Fire", "titleKey": "first", "paramId": "Hunger", "unitsGroups": "Guests"},
        {"id": "Fire", "titleKey": "second"},
        {"id": "Flood", "titleKey": "flood", "unitsGroups": "Guests", "iconOffset": [4, -2],
         "gradientStyle": 4, "paramColor": "#FFD54FFF"},
        {"id": "Never", "titleKey": "never"}]})"),
                             screens, engine::TypeRegistry::Shared());
    const LocationEventModalUIInfo* info = nullptr;
    ASSERT_TRUE(screens.TryGetInfo(Event("Fire"), info));
    EXPECT_EQ(info->TitleKey(), "first");
    EXPECT_EQ(info->GetRemainderArgument(), "hunger") << "the param is named, in lower case";
    const LocationEventModalUIInfo* byName = nullptr;
    ASSERT_TRUE(screens.TryGetInfo(std::string("Fire"), byName));
    // Compares addresses: the lookup by id and the lookup by name reach the same record, not equal
    // copies.
    EXPECT_EQ(byName, info);
    EXPECT_FALSE(screens.TryGetInfo(std::string("fire"), byName)) << "the queued name matches exactly";
    // The pointer was set by the successful lookup above, so this shows that a failed one resets
    // it to null.
    EXPECT_EQ(byName, nullptr);

    ASSERT_TRUE(screens.TryGetInfo(Event("Flood"), info));
    EXPECT_EQ(info->GetRemainderArgument(), "guests") << "without a param, the group's localization id";
    EXPECT_EQ(info->IconOffset(), glm::vec2(4, -2));
    // The JSON gives the number 4, so this ties the enumerator to the number that content files
    // store; reordering the enumeration would change what they mean.
    EXPECT_EQ(info->GradientStyle(), GradientLook::Style::Radial);
    ASSERT_TRUE(screens.TryGetInfo(Event("Never"), info));
    EXPECT_EQ(info->GetRemainderArgument(), "");
    // Blip is a known event id, or Event would report a failure, so the refusal comes from the
    // missing record alone.
    EXPECT_FALSE(screens.TryGetInfo(Event("Blip"), info)) << "an event without a record is not presented";
}

// The events the game ships, each with its screen record and texts.
class ShippedLocationEventsTest : public testing::Test {
protected:
    ShippedLocationEventsTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    // Members are built from top to bottom and destroyed in reverse. The world takes the loop of
    // the frames, and the run takes both the world and the assets, so these lines cannot change
    // places freely.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

TEST_F(ShippedLocationEventsTest, EveryShippedEventHasItsScreenAndItsTexts) {
    const auto catalogue = assets.Load<LocationEventsInfo>("Game/Data/LocationEvents/LocationEventsInfo");
    const auto screens =
        assets.Load<LocationEventsModalUIInfo>("Game/Data/LocationEvents/LocationEventsModalUIInfo");
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(screens, nullptr);
    // Counted right after the two loads, so a complaint about the shipped files shows up before
    // the checks of single events.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    std::set<std::string> keys;
    // A key is the text before the first tab; a line without a tab is taken whole, since substr
    // accepts npos as a length. If the file cannot be opened the set stays empty and the key
    // checks below fail.
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    for (std::string line; std::getline(file, line);) keys.insert(line.substr(0, line.find('\t')));

    std::vector<LocationEventInfo*> events;
    ASSERT_TRUE(catalogue->TryGetEvents(events));
    // The exact number of shipped events: adding or removing one means changing this line as well.
    ASSERT_EQ(events.size(), 2u);
    for (const LocationEventInfo* event : events) {
        const std::string name = event->Id()->Name();
        ASSERT_NE(event->TimeInfo(), nullptr) << name;
        ASSERT_NE(event->LocationEventConditionInfo(), nullptr) << name;
        // An event with a probability of zero or less fails here, even if the rest of its data is
        // complete.
        EXPECT_GT(event->LocationEventConditionInfo()->Probability(), 0) << name;
        EXPECT_FALSE(event->ConsequencesInfo().empty()) << name;
        const LocationEventModalUIInfo* screen = nullptr;
        ASSERT_TRUE(screens->TryGetInfo(name, screen)) << name;
        for (const std::string& key : {screen->TitleKey(), screen->DescriptionKey(), screen->RemainderKey()})
            EXPECT_TRUE(keys.contains(key)) << key;
        EXPECT_FALSE(screen->GetRemainderArgument().empty()) << name;
    }
    std::vector<LocationEventInfo*> breakfast;
    const JobId* job = nullptr;
    ASSERT_TRUE(JobIds::TryGet("Breakfast", job));
    catalogue->TryGetEvents(job, breakfast);
    // The result of the lookup is not looked at, since this size check covers it and also guards
    // front() below.
    ASSERT_EQ(breakfast.size(), 1u);
    EXPECT_EQ(breakfast.front()->Id()->Name(), "KitchenFire");
    // This key is checked by itself because the loop above looks only at the keys that the screen
    // records name.
    EXPECT_TRUE(keys.contains("location_event_fine"));
}

}  // namespace
}  // namespace bw
