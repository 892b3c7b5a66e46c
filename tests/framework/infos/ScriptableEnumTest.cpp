#include "framework/infos/ScriptableEnum.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reflect/FieldError.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "foundation/SingletonFixture.h"
#include "framework/TestIds.h"
#include "framework/infos/Info.h"

namespace bw {
namespace {

using engine::LogLevel;
using test::ItemId;
using test::ItemIds;
using test::TestId;
using test::TestIds;

class ScriptableEnumTest : public test::SingletonFixture {
protected:
    ScriptableEnumTest() { test::RegisterTestIds(); }

    static const TestId* Get(const char* name) {
        const TestId* entry = nullptr;
        TestIds::TryGet(name, entry);
        return entry;
    }
};

TEST_F(ScriptableEnumTest, EntriesAreTheListedAssetsInOrder) {
    const auto& all = TestIds::All();
    ASSERT_EQ(all.size(), 4u);  // the absent entry is skipped
    EXPECT_EQ(all[0]->Name(), "Fire_Alarm");
    EXPECT_EQ(all[3]->AssetPath(), "Test/Ids/Entries/More/stone");
    EXPECT_EQ(all[0], assets.Load<TestId>("Test/Ids/Entries/Fire_Alarm").get());
}

TEST_F(ScriptableEnumTest, LookupIgnoresCaseAndPunctuationAndLaterNamesWin) {
    EXPECT_EQ(Get("fire alarm"), TestIds::All()[0]);
    EXPECT_EQ(Get("FIRE-ALARM"), TestIds::All()[0]);
    EXPECT_EQ(Get("STONE")->AssetPath(), "Test/Ids/Entries/More/stone");
    const TestId* none = TestIds::All()[0];
    EXPECT_FALSE(TestIds::TryGet("firealarm2", none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(ScriptableEnumTest, TextAndLocalizationIds) {
    const TestId* kitchen = Get("Kitchen");
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->ToString(), "TestId::Kitchen");
    EXPECT_EQ(kitchen->ToLocalizationId(), "testid_kitchen");
    EXPECT_EQ(kitchen->ToLocalizationDescriptionId(), "testid_kitchen_desc");

    const ItemId* bandage = nullptr;
    ASSERT_TRUE(ItemIds::TryGet("bandage", bandage));
    EXPECT_EQ(bandage->ToLocalizationId(), "item_bandage");
    EXPECT_EQ(bandage->ToLocalizationId("title"), "item_bandage_title");
    EXPECT_EQ(bandage->ToLocalizationDescriptionId(), "item_bandage_desc");
}

class NoPrefixId : public ScriptableEnum<TestIds, NoPrefixId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

TEST_F(ScriptableEnumTest, EmptyPrefixLeavesTheSuffixAlone) {
    engine::TypeRegistry::Shared().Register<NoPrefixId>("Test.Ids.NoPrefixId").Base<engine::Asset>();
    auto entry = assets.Load<NoPrefixId>("Test/Ids/NoPrefix/Kitchen");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ToLocalizationId(), "kitchen");
}

struct Alarm : Info<const TestId*> {
    using Info::Info;
    std::vector<const TestId*> Related;
    void Fields(engine::FieldVisitor& v) {
        Info::Fields(v);
        v("Related", Related);
    }
};

struct AlarmRecord : engine::IReflected {
    Alarm alarm;
    void Fields(engine::FieldVisitor& v) override { v("alarm", alarm); }
};

TEST_F(ScriptableEnumTest, IdentifierMembersAreSavedByName) {
    AlarmRecord saved;
    saved.alarm = Alarm(Get("Fire_Alarm"));
    saved.alarm.Related = {Get("stone"), nullptr};
    const nlohmann::json json = engine::JsonWriter::Write(saved, engine::TypeRegistry::Shared());
    EXPECT_EQ(json["alarm"]["id"], "Fire_Alarm");
    EXPECT_EQ(json["alarm"]["Related"], nlohmann::json::parse(R"(["stone", null])"));

    AlarmRecord loaded;
    engine::JsonReader::Read(
        nlohmann::json::parse(R"({"alarm": {"id": "fire alarm", "Related": ["STONE", null]}})"), loaded,
        engine::TypeRegistry::Shared());
    EXPECT_EQ(loaded.alarm.Id(), Get("Fire_Alarm"));
    EXPECT_EQ(loaded.alarm.Related, saved.alarm.Related);
}

TEST_F(ScriptableEnumTest, UnknownNameIsAFieldError) {
    AlarmRecord loaded;
    try {
        engine::JsonReader::Read(nlohmann::json::parse(R"({"alarm": {"id": "Flood"}})"), loaded,
                                 engine::TypeRegistry::Shared());
        FAIL() << "no error";
    } catch (const engine::FieldError& error) {
        EXPECT_EQ(error.Field(), "alarm.id");
        EXPECT_NE(std::string(error.what()).find("no TestId named 'Flood'"), std::string::npos);
    }
}

TEST_F(ScriptableEnumTest, EnumerationIsASingletonAssetLoadedWithoutAnEvent) {
    int changes = 0;
    auto subscription = TestIds::OnInstanceChanged().Subscribe([&](TestIds*) { ++changes; });
    TestIds* loaded = TestIds::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(TestIds::Instance(), loaded);
    EXPECT_EQ(changes, 0);

    TestIds::SetInstance(assets.Load<TestIds>(TestIds::AssetPath()));  // the same asset: nothing happens
    EXPECT_EQ(changes, 0);
    TestIds::SetInstance(nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScriptableEnumTest, MissingEnumerationIsLoggedOnEveryRead) {
    EXPECT_EQ(test::MissingIds::Instance(), nullptr);
    EXPECT_TRUE(test::MissingIds::All().empty());
    EXPECT_EQ(log->Count(LogLevel::Error, "MissingIds cannot be instanced."), 2u);
}

}  // namespace
}  // namespace bw
