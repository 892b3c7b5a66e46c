/*
 * Covers statistics from their description to their saved form. A StatsInfo lists the stats with
 * their defaults and optional controllers, a StatsSlot holds the saved numbers and flags, and
 * StatsController joins the two by id and hands out reactive values. Relations read those values
 * and follow them, and they can be combined as conditions. In the tests the fixture with the info
 * and the slot is created before the controller that works on them, so it also outlives it. The
 * last tests check that saved slots and older stat records can be read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/conditions/All.h"
#include "core/stats/StatInfo.h"
#include "core/stats/StatMax.h"
#include "core/stats/StatMaxController.h"
#include "core/stats/StatRelation.h"
#include "core/stats/StatSum.h"
#include "core/stats/StatSumController.h"
#include "core/stats/StatsController.h"
#include "core/stats/StatsInfo.h"
#include "core/stats/StatsSlot.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Culture.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/TestSlots.h"

using namespace bw;

namespace {

// Does not override Id, so it gets the default one, its type name. The counter shows how often the
// base class calls Init.
class BestIncome final : public StatMaxController {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

// Supplies its own id, so its stat is found as "visits" and not under the type name.
class TotalVisits final : public StatSumController {
public:
    std::string Id() const override { return "visits"; }

protected:
    void Init() override {}
};

// A controller that never gets a current value.
class Detached final : public IStatController {
public:
    std::string Id() const override { return "detached"; }
    std::shared_ptr<IReadOnlyReactive<double>> Current() const override { return nullptr; }
};

// The answers are deliberately unlike the built-in ones: "Oui" cannot be mistaken for the fallback
// "Yes", and "1.5K" comes back whatever the number, so a test can tell which source produced a
// text.
class Texts final : public IStatTexts {
public:
    std::string Localize(std::string_view key) const override { return key == "Yes" ? "Oui" : "Non"; }
    std::string ToPostfixNotation(double) const override { return "1.5K"; }
};

std::shared_ptr<StatInfo> MakeStat(std::string id, double defaultValue = 0.0,
                                   std::shared_ptr<IStatController> controller = nullptr) {
    auto stat = std::make_shared<StatInfo>(std::move(id));
    stat->defaultValue = defaultValue;
    stat->controller = std::move(controller);
    return stat;
}

// Does by hand what loading the asset would do: OnAfterLoad must run after the list is filled,
// since it has to see the stats it is to prepare.
struct StatsFixture {
    StatsInfo info;
    StatsSlot slot;

    explicit StatsFixture(std::vector<std::shared_ptr<StatInfo>> stats) {
        info.stats = std::move(stats);
        info.OnAfterLoad();
    }
};

}  // namespace

// Booleans compare the value with 2^-12, about 0.000244, so 0.0001 reads as no. The -1 row reads
// as yes, so a negative value is not taken for zero. A format outside the handled ones prints the
// plain number instead of failing.
TEST(StatInfo, FormatsTable) {
    StatInfo stat("income");
    auto texts = std::make_shared<Texts>();
    struct Case {
        const char* name;
        StatFormat format;
        double value;
        bool withTexts;
        std::string expected;
    };
    const Case cases[] = {
        {"precision", StatFormat::Precision, 1.5, false, "1.50"},
        {"yes", StatFormat::Boolean, 1.5, true, "Oui"},
        {"no below 2^-12", StatFormat::Boolean, 0.0001, true, "Non"},
        {"without texts: the localizator, here without tables", StatFormat::Boolean, -1, false, "Yes"},
        {"postfix", StatFormat::PostfixNotation, 1500, true, "1.5K"},
        {"postfix without texts", StatFormat::PostfixNotation, 2500000, false, "2.5M"},
        {"other format", static_cast<StatFormat>(7), 0.25, false, "0.25"},
    };
    for (const auto& c : cases) {
        stat.format = c.format;
        // One StatInfo serves all the rows, so the texts must be set back to null for the rows
        // without them; otherwise the texts of an earlier row would hide the fallback.
        stat.texts = c.withTexts ? texts : nullptr;
        EXPECT_EQ(stat.Format(c.value), c.expected) << c.name;
    }
    stat.format = StatFormat::Precision;
    stat.formatPrecision = 0;
    EXPECT_EQ(stat.Format(2.25), "2");
    // The current culture's decimal separator.
    const engine::Culture& previous = engine::Culture::Current();
    // The current culture is shared by the whole process, so it has to be put back at the end or
    // later tests would print decimal commas. The check in between is an EXPECT and not an ASSERT,
    // so the restoring line runs even if it fails.
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    stat.formatPrecision = 2;
    EXPECT_EQ(stat.Format(1.5), "1,50");
    engine::Culture::SetCurrent(previous);
}

// Of the two stats named "a" the second wins, hence the default 2. Only "b" has a controller,
// which explains the single entry in StatControllers.
TEST(StatsInfo, LaterStatsReplaceEarlierOnesAndGetCreates) {
    StatsFixture fixture(
        {MakeStat("a", 1), MakeStat("a", 2), MakeStat("b", 0, std::make_shared<BestIncome>())});
    EXPECT_EQ(fixture.info.Get("a").DefaultValue(), 2);
    const IStatInfo* found = nullptr;
    EXPECT_FALSE(fixture.info.TryGet("new", found));
    // Get adds a missing stat with default 0, whereas TryGet only looks. That is why the same
    // TryGet fails before this line and succeeds after it.
    EXPECT_EQ(fixture.info.Get("new").DefaultValue(), 0);
    EXPECT_TRUE(fixture.info.TryGet("new", found));
    EXPECT_FALSE(found->IsCustom());
    EXPECT_EQ(fixture.info.StatControllers().size(), 1u);

    StatInfo custom("old");
    custom.controller = std::make_shared<BestIncome>();
    // Storing overwrites the typed id "old" with the controller's id, so a computed stat is stored
    // under the id its controller answers to.
    custom.OnBeforeStore();
    EXPECT_EQ(custom.Id(), "BestIncome") << "a computed stat takes its controller's default id";
}

// A flag has no default of its own and derives it from the stat's number: 0.0002 lies below 2^-12
// (about 0.000244) and gives false, 0.001 lies above and gives true. The same id can be read as a
// flag and as a number, and the two are kept in separate dictionaries of the slot.
TEST(StatsController, FlagsStartFromTheirDefaultAboveTwoToMinus12) {
    StatsFixture fixture({MakeStat("low", 0.0002), MakeStat("high", 0.001)});
    StatsController stats(fixture.info, fixture.slot);
    EXPECT_FALSE(stats.GetWritable<bool>("low")->Value());
    EXPECT_TRUE(stats.GetWritable<bool>("high")->Value());
    EXPECT_EQ(stats.GetWritable<double>("high")->Value(), 0.001);

    std::shared_ptr<IReadWriteReactive<>> value;
    EXPECT_TRUE(stats.TryGet("low", value));
    EXPECT_FALSE(stats.TryGet("unknown", value));
    EXPECT_FALSE(fixture.slot.Numbers.ContainsKey("unknown")) << "TryGet creates nothing";

    // A reset at App priority leaves both flags in place; only the User reset empties the
    // dictionaries. Anything that must survive an App reset relies on this difference.
    fixture.slot.Reset(DataPriority::App);
    EXPECT_EQ(fixture.slot.Bools.Count(), 2);
    fixture.slot.Reset(DataPriority::User);
    EXPECT_EQ(fixture.slot.Bools.Count(), 0);
    EXPECT_EQ(fixture.slot.Numbers.Count(), 0);
}

// Two kinds of computed stats run side by side: a maximum that starts from the stat's default and
// a sum that adds up what it is given.
TEST(StatsController, CustomControllersComputeTheirStats) {
    auto best = std::make_shared<BestIncome>();
    auto visits = std::make_shared<TotalVisits>();
    StatsFixture fixture({MakeStat("BestIncome", 7, best), MakeStat("visits", 0, visits)});
    StatsController stats(fixture.info, fixture.slot);
    int injected = 0;
    auto subscription = stats.Injected().Subscribe([&] { ++injected; });
    std::vector<std::string> injectedIds;
    // Inject hands over the controllers in the order of the stats list and raises Injected once
    // for the whole pass, not once per controller. By the end of it Init has run exactly once on
    // the maximum controller.
    stats.Inject([&](IStatController& controller) { injectedIds.push_back(controller.Id()); });
    EXPECT_EQ(injected, 1);
    EXPECT_EQ(injectedIds, (std::vector<std::string>{"BestIncome", "visits"}));
    EXPECT_EQ(best->inits, 1);

    // The default id is the controller's kind; its saved number starts at the stat's default.
    auto bestValue = stats.Get("BestIncome");
    // Both sides must be the same object and not merely equal values, so whoever holds the stat
    // sees later changes made through the controller.
    EXPECT_EQ(bestValue, best->Current());
    EXPECT_EQ(bestValue->Value(), 7);
    best->SetMax(5);
    EXPECT_EQ(bestValue->Value(), 7) << "ignores a smaller candidate";
    best->SetMax(9);
    EXPECT_EQ(bestValue->Value(), 9);
    EXPECT_EQ(fixture.slot.Numbers.Get("BestIncome")->Value(), 9) << "the statistic is the saved number";

    // The sum starts at the default 0, so 2 + 3.5 gives 5.5.
    visits->Add(2);
    visits->Add(3.5);
    EXPECT_EQ(stats.Get("visits")->Value(), 5.5);
}

// Both stats carry a controller with the id "detached", and the clash is reported by that id, not
// by the listed names "x" and "y". Since the controller offers no current value, Get logs an error
// and falls back to the number saved under the same id.
TEST(StatsController, DuplicateAndDetachedControllersAreLogged) {
    engine::ScopedCapture capture;
    auto first = std::make_shared<Detached>();
    auto second = std::make_shared<Detached>();
    StatsFixture fixture({MakeStat("x", 0, first), MakeStat("y", 0, second)});
    StatsController stats(fixture.info, fixture.slot);
    // Added straight to the slot after the controller was built, which shows that the fallback
    // looks the number up when asked and does not copy it at construction.
    fixture.slot.Numbers.Add("detached", std::make_shared<ReactiveValue<double>>(4.0));
    EXPECT_EQ(stats.Get("detached")->Value(), 4) << "the saved number is used instead";
    const auto entries = capture->Entries();
    // An ASSERT, because the next checks index into the entries and would read past the end if one
    // were absent.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message,
              "Duplicating stat 'detached' (anonymous namespace)::Detached & "
              "(anonymous namespace)::Detached");
    EXPECT_EQ(entries[1].message, "StatController 'detached' has no current value");
}

// Equality is measured relative to the operands, so nothing equals zero, not even zero itself.
// NotEqual is therefore not the plain opposite of Equal: for 0 and 0 both are false. A condition
// meant to test for zero needs one of the ordering operators.
TEST(StatRelation, EqualityIsRelativeAndNeverHoldsAgainstZero) {
    StatsFixture fixture({MakeStat("s")});
    StatsController stats(fixture.info, fixture.slot);
    auto number = stats.GetWritable<double>("s");
    struct Case {
        const char* name;
        RelationOperator op;
        double left;
        int right;
        bool expected;
    };
    const Case cases[] = {
        {"5 = 5", RelationOperator::Equal, 5, 5, true},
        {"5 = 0", RelationOperator::Equal, 5, 0, false},
        {"0 = 0", RelationOperator::Equal, 0, 0, false},
        {"5 != 0", RelationOperator::NotEqual, 5, 0, true},
        {"0 != 0", RelationOperator::NotEqual, 0, 0, false},
        {"5 != 5", RelationOperator::NotEqual, 5, 5, false},
        {"4 <= 5", RelationOperator::LessOrEqual, 4, 5, true},
        {"5 < 5", RelationOperator::Less, 5, 5, false},
        {"5 >= 5", RelationOperator::GreaterOrEqual, 5, 5, true},
        {"6 > 5", RelationOperator::Greater, 6, 5, true},
    };
    for (const auto& c : cases) {
        // The stat is set before the relation is created and initialized, so each row checks the
        // value taken at Init and not the reaction to a change.
        number->SetValue(c.left);
        StatRelation relation("s", c.op, c.right);
        relation.Init(stats);
        EXPECT_EQ(relation.Value(), c.expected) << c.name;
    }
}

// Going from 12 to 150 crosses the limit of 100 once, so OnChanged reports a single true. ToString
// shows the current number beside the stat id, which makes it change along with the stat.
TEST(StatRelation, FollowsItsStatsReactively) {
    StatsFixture fixture({MakeStat("income", 12), MakeStat("costs", 3)});
    StatsController stats(fixture.info, fixture.slot);
    StatRelation reached("income", RelationOperator::GreaterOrEqual, 100);
    reached.Init(stats);
    EXPECT_FALSE(reached.Value());
    EXPECT_EQ(reached.ToString(), "income(12)\u2265100");

    std::vector<bool> raised;
    auto subscription = reached.OnChanged().Subscribe([&](const bool& v) { raised.push_back(v); });
    stats.GetWritable<double>("income")->SetValue(150);
    EXPECT_TRUE(reached.Value());
    EXPECT_EQ(reached.ToString(), "income(150)\u2265100");
    EXPECT_EQ(raised, (std::vector<bool>{true}));

    // With a stat on both sides the relation follows either of them: costs 3 < income 150 holds,
    // and raising the costs to 200 ends it.
    StatRelation twoStats;
    twoStats.leftStatId = "costs";
    twoStats.op = RelationOperator::Less;
    twoStats.right = StatRelation::Operand::Stat;
    twoStats.rightStatId = "income";
    twoStats.Init(stats);
    EXPECT_TRUE(twoStats.Value());
    stats.GetWritable<double>("costs")->SetValue(200);
    EXPECT_FALSE(twoStats.Value());

    // An id of spaces counts as blank, so the left side is the constant 2. The operator and the
    // kind of the right operand keep their defaults, and 2 against 1 gives true.
    StatRelation blank;
    blank.leftStatId = "  ";
    blank.leftConstant = 2;
    blank.rightConstant = 1;
    blank.Init(stats);
    EXPECT_TRUE(blank.Value()) << "a blank stat id is its constant";
}

TEST(StatRelation, CombinationInitializesNestedRelations) {
    StatsFixture fixture({MakeStat("a"), MakeStat("b")});
    StatsController stats(fixture.info, fixture.slot);
    auto first = std::make_shared<StatRelation>("a", RelationOperator::Greater, 0);
    auto second = std::make_shared<StatRelation>("b", RelationOperator::Greater, 0);
    All all;
    all.conditions = {first, second};
    all.OnAfterLoad();
    // The nested conditions arrive as plain reactive booleans, and only a stat relation needs the
    // controller. The cast picks those out and leaves other kinds of condition alone.
    all.Init([&](IReadOnlyReactive<bool>& condition) {
        if (auto* relation = dynamic_cast<StatRelation*>(&condition)) relation->Init(stats);
    });
    EXPECT_FALSE(all.Value());
    // Both stats start at 0, so neither "> 0" holds. The combination turns true only once both are
    // 1, and false again when "a" returns to 0, all without another Init.
    stats.GetWritable<double>("a")->SetValue(1);
    EXPECT_FALSE(all.Value());
    stats.GetWritable<double>("b")->SetValue(1);
    EXPECT_TRUE(all.Value());
    stats.GetWritable<double>("a")->SetValue(0);
    EXPECT_FALSE(all.Value());
}

// The slot goes through the serializer twice, with the secure option off and on, and must come
// back the same. The file text and the receiving slot are created anew in each pass, so the second
// pass cannot succeed on leftovers from the first.
TEST(StatsSlot, IsSavedWithItsFlagsAndNumbers) {
    JsonSlotSerializer serializer(test::SecurityText, test::FixtureIv());
    StatsSlot written;
    written.Reinit();
    written.Bools.Add("tutorial_done", std::make_shared<ReactiveValue<bool>>(true));
    EXPECT_TRUE(written.IsDirty(0)) << "a change of a saved dictionary marks the slot";
    written.Numbers.Add("best_income", std::make_shared<ReactiveValue<double>>(1250.5));
    for (const bool secure : {false, true}) {
        std::string file;
        serializer.Serialize(written, file, secure);
        StatsSlot read;
        ASSERT_TRUE(serializer.Deserialize(file, read, true));
        EXPECT_TRUE(read.Bools.Get("tutorial_done", false)->Value());
        EXPECT_EQ(read.Numbers.Get("best_income", false)->Value(), 1250.5);
    }
}

// Records of both kinds keep the single field "Value", whose name and capital letter are part of
// the saved format. A negative sum is read as it stands. The written maximum is compared as parsed
// JSON, so spacing in the text plays no role.
TEST(StatMax, ObsoleteRecordsStillReadTheirValue) {
    StatMax::Data max;
    StatSum::Data sum;
    engine::JsonReader::Read(nlohmann::json::parse(R"({"Value": 7.5})"), max, engine::TypeRegistry::Shared());
    engine::JsonReader::Read(nlohmann::json::parse(R"({"Value": -2})"), sum, engine::TypeRegistry::Shared());
    EXPECT_EQ(max.Value, 7.5);
    EXPECT_EQ(sum.Value, -2.0);
    EXPECT_EQ(engine::JsonWriter::Write(max, engine::TypeRegistry::Shared()),
              nlohmann::json::parse(R"({"Value": 7.5})"));
}
