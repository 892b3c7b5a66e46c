/*
 * Checks the param table from its authored content to the lookups that other code makes on it.
 * Most tests load the fixture's table and ask it for records, ranges, persistence and the links
 * between params. The later ones write a record and a dictionary keyed by params to JSON and read
 * them back, then pin how a descriptor resolves a name. Ids are compared by address throughout, so
 * a lookup has to return the one shared object and not an equal copy.
 */
#include "data/params/ParamsInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "data/params/ParamDescriptor.h"
#include "data/params/ParamsContainerIds.h"
#include "data/params/ParamsFixture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"

namespace bw {
namespace {

using engine::LogLevel;

class ParamsInfoTest : public test::ParamsFixture {};

TEST_F(ParamsInfoTest, WellKnownParamsComeFromTheEnumeration) {
    // The named accessors and a search by name have to give the same object.
    EXPECT_EQ(ParamIds::MoneySoft(), Id("MoneySoft"));
    EXPECT_EQ(ParamIds::Level(), Id("Level"));
    EXPECT_EQ(ParamIds::UpgradeDuration(), Id("UpgradeDuration"));
    EXPECT_EQ(ParamIds::Recovery(), Id("Recovery"));
    EXPECT_EQ(ParamIds::MoneyGeneration(), Id("MoneyGeneration"));
    EXPECT_EQ(Id("MoneySoft")->ToLocalizationId(), "moneysoft");
}

TEST_F(ParamsInfoTest, TableFilesRecordsByIdAndTheFirstOfAnIdWins) {
    auto table = Table();
    ASSERT_NE(table, nullptr);
    const ParamInfo* level = nullptr;
    ASSERT_TRUE(table->TryGet(Id("Level"), level));
    // The fixture holds two records for Level. These are the values of the first, and the second
    // leaves only the warning below.
    EXPECT_EQ(level->Behaviour(), ParamBehaviour::Simple);
    EXPECT_EQ(level->Format(), ParamFormat::Precision);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "ParamInfo ParamId::Level is duplicated"));

    // Starts with a found record, so the null check shows that a failed lookup clears the pointer.
    const ParamInfo* none = level;
    EXPECT_FALSE(table->TryGet(nullptr, none));
    EXPECT_EQ(none, nullptr);
    // Orphan is a known id that has no record, so a valid id alone doesn't promise a hit.
    EXPECT_FALSE(table->TryGet(Id("Orphan"), none));
}

TEST_F(ParamsInfoTest, RecordFieldsAndDefaults) {
    auto table = Table();
    const ParamInfo* money = nullptr;
    const ParamInfo* stock = nullptr;
    const ParamInfo* generation = nullptr;
    ASSERT_TRUE(table->TryGet(Id("MoneySoft"), money));
    ASSERT_TRUE(table->TryGet(Id("Stock"), stock));
    ASSERT_TRUE(table->TryGet(Id("MoneyGeneration"), generation));
    EXPECT_EQ(money->Range(), DoubleRange(0, 1000));
    // A bound that isn't authored is infinite on its side: the generation has only a minimum, and
    // Stock has neither bound.
    EXPECT_EQ(generation->Range().Min(), 0);
    EXPECT_EQ(generation->Range().Max(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(stock->Range().Min(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(stock->Charge(), ParamCharge::Neutral);
    EXPECT_EQ(stock->Behaviour(), ParamBehaviour::Accumulator);
    // The default threshold for grouping digits. Below it a value keeps its plain form.
    EXPECT_EQ(stock->GroupedMinValue(), 10000);
    EXPECT_EQ(generation->Charge(), ParamCharge::Positive);

    const ParamsContainerId* modules = nullptr;
    const ParamsContainerId* units = nullptr;
    ASSERT_TRUE(ParamsContainerIds::TryGet("Modules", modules));
    ASSERT_TRUE(ParamsContainerIds::TryGet("Units", units));
    // Persistence is set per kind of container: the soft money is kept for Modules but not for
    // Units, and a record that lists none is kept for neither.
    EXPECT_TRUE(money->IsPersistent(modules));
    EXPECT_FALSE(money->IsPersistent(units));
    EXPECT_FALSE(stock->IsPersistent(modules));
}

TEST_F(ParamsInfoTest, LinksAndTheirInverse) {
    auto table = Table();
    const ParamInfo* money = nullptr;
    const ParamInfo* generation = nullptr;
    const ParamInfo* stock = nullptr;
    const ParamInfo* capacity = nullptr;
    table->TryGet(Id("MoneySoft"), money);
    table->TryGet(Id("MoneyGeneration"), generation);
    table->TryGet(Id("Stock"), stock);
    table->TryGet(Id("StockCapacity"), capacity);

    const ParamId* linked = nullptr;
    EXPECT_TRUE(money->TryGet(LinkedParamPurpose::Generator, linked));
    EXPECT_EQ(linked, Id("MoneyGeneration"));
    // The money links a generator but no capacity. The miss also clears the id found just before.
    EXPECT_FALSE(money->TryGet(LinkedParamPurpose::Capacity, linked));
    EXPECT_EQ(linked, nullptr);

    // The inverse answers which param names this one for the given purpose: MoneySoft links
    // MoneyGeneration as its generator, so asking the generation leads back to MoneySoft.
    EXPECT_TRUE(generation->TryGetInverse(LinkedParamPurpose::Generator, linked));
    EXPECT_EQ(linked, Id("MoneySoft"));
    // Two records link the capacity: the first in table order is its inverse.
    ASSERT_EQ(capacity->Backlinks().size(), 2u);
    EXPECT_TRUE(capacity->TryGetInverse(LinkedParamPurpose::Capacity, linked));
    EXPECT_EQ(linked, Id("Stock"));
    // The purpose has to match too. The capacity has two backlinks, but neither is for a
    // generator.
    EXPECT_FALSE(capacity->TryGetInverse(LinkedParamPurpose::Generator, linked));
    // The link to a param without record is kept as authored but builds no backlink.
    EXPECT_TRUE(stock->TryGet(LinkedParamPurpose::Generator, linked));
    EXPECT_EQ(linked, Id("Orphan"));
    EXPECT_TRUE(stock->Backlinks().empty());
}

// A record and a dictionary side by side, so one round trip covers both the fields of a record and
// descriptors used as keys.
struct SavedParams : engine::IReflected {
    ParamInfo record;
    std::map<ParamDescriptor, double> values;
    void Fields(engine::FieldVisitor& v) override {
        v("record", record);
        v("values", values);
    }
};

TEST_F(ParamsInfoTest, RecordsAndDescriptorKeyedDictionariesReadBackWhatTheyWrite) {
    SavedParams saved;
    saved.record = ParamInfo(Id("Stock"));
    saved.record.SetRange(DoubleRange(0, std::numeric_limits<double>::infinity()));
    saved.record.AddLink(LinkedParamPurpose::Capacity, Id("StockCapacity"));
    saved.values = {{ParamDescriptor(Id("MoneySoft")), 12.5}, {ParamDescriptor(Id("Level")), 3}};

    const nlohmann::json json = engine::JsonWriter::Write(saved, engine::TypeRegistry::Shared());
    // The keys are the param names: saved files depend on it.
    EXPECT_EQ(json["values"], nlohmann::json::parse(R"({"Level": 3.0, "MoneySoft": 12.5})"));
    // JSON has no number for infinity, so an infinite bound is left out. Reading the range back
    // relies on a missing bound meaning infinity, which the range comparison further down
    // confirms.
    EXPECT_EQ(json["record"]["range"], nlohmann::json::parse(R"({"min": 0.0})"));

    // Reads into a fresh object, so anything that matches must have come from the JSON.
    SavedParams loaded;
    engine::JsonReader::Read(json, loaded, engine::TypeRegistry::Shared());
    EXPECT_EQ(loaded.values, saved.values);
    EXPECT_EQ(loaded.record.Id(), Id("Stock"));
    EXPECT_EQ(loaded.record.Range(), saved.record.Range());
    const ParamId* linked = nullptr;
    // A link survives with both its purpose and its target.
    EXPECT_TRUE(loaded.record.TryGet(LinkedParamPurpose::Capacity, linked));
    EXPECT_EQ(linked, Id("StockCapacity"));
}

TEST_F(ParamsInfoTest, DescriptorIsTheParamByName) {
    // Names are matched without regard to case, and the text form gives the authored spelling
    // back.
    const ParamDescriptor money("moneysoft");
    EXPECT_EQ(money.Id(), Id("MoneySoft"));
    EXPECT_EQ(money.ToString(), "MoneySoft");
    EXPECT_EQ(money, ParamDescriptor(Id("MoneySoft")));
    EXPECT_NE(money, ParamDescriptor(Id("Level")));
    // Equality and hash both rest on the id's address, so descriptors made from "moneysoft" and
    // from the id land on the same key.
    EXPECT_EQ(std::hash<ParamDescriptor>()(money), std::hash<const ParamId*>()(Id("MoneySoft")));

    // A name that matches nothing gives a descriptor without an id and with an empty text. It only
    // warns, so a caller has to check the id.
    EXPECT_EQ(ParamDescriptor("Nothing").Id(), nullptr);
    EXPECT_EQ(ParamDescriptor::Parse("Nothing").ToString(), "");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Not found Param Nothing"));
}

}  // namespace
}  // namespace bw
