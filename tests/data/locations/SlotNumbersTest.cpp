// Numbers of slot files that their members cannot hold, as a hostile user or a damaged disk makes them (the
// encrypted form carries NaN and infinities, which JSON text cannot): each is refused for its member alone,
// with one warning naming the file and the member, and the member keeps what it had, so that what is read
// can always be saved again.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/trade/TradeSlot.h"
#include "data/locations/LocationSlot.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"

using namespace bw;
using engine::LogLevel;
using Json = nlohmann::json;

namespace {

constexpr const char* Key = "slot-numbers-test";
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

SlotCipher::Block Iv() {
    return SlotCipher::ParseBlock("00112233445566778899aabbccddeeff");
}

// Turns the document into BSON, encrypts it and puts a plain bracket in front. Key and block must
// be the ones the serializer in the test is built with, or it could not read the result. Going
// through JSON text would lose the cases, since nlohmann writes NaN and infinities as null.
std::string Encrypted(const Json& document) {
    const SlotCipher cipher(Key, Iv());
    const auto bytes = cipher.Encrypt(BsonConverter::ToBson(document));
    return "]" + std::string(bytes.begin(), bytes.end());
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores. The check gets both slots, though only the one the
// document belongs to has been filled.
struct NumberCase {
    const char* name;
    Json document;
    // Checks the slot read from the document.
    std::function<void(const TradeSlot&, const LocationSlot&)> check;
    // The member named by the one warning, or empty when none is expected.
    const char* member;
};

// Asks for the entry and not for its value: a refused balance leaves no entry at all, which is
// different from a balance of zero.
bool HasCrystals(const TradeSlot& trade) {
    return trade.Money.ContainsKey("Hard");
}

// In the nested braces, a list of pairs that each start with a string becomes a JSON object. The
// member "$" decides which slot a document is read into, so a case for the location must not have
// one.
const NumberCase Cases[] = {
    {"CrystalsKept",
     {{"#", 0}, {"$", {{"Hard", 12.0}}}},
     [](const TradeSlot& t, const LocationSlot&) { EXPECT_EQ(t.Money.Get("Hard")->Value(), 12.0); },
     ""},
    {"CrystalsNaN",
     {{"#", 0}, {"$", {{"Hard", NaN}, {"Soft", 3.0}}}},
     [](const TradeSlot& t, const LocationSlot&) {
         EXPECT_FALSE(HasCrystals(t));
         EXPECT_EQ(t.Money.Get("Soft")->Value(), 3.0) << "the other balances are read";
     },
     "$.Hard"},
    {"CrystalsInfinite",
     {{"#", 0}, {"$", {{"Hard", Infinity}}}},
     [](const TradeSlot& t, const LocationSlot&) { EXPECT_FALSE(HasCrystals(t)); },
     "$.Hard"},
    {"CrystalsNegative",
     {{"#", 0}, {"$", {{"Hard", -50.0}}}},
     [](const TradeSlot& t, const LocationSlot&) { EXPECT_FALSE(HasCrystals(t)); },
     "$.Hard"},
    {"MoneyNaN",
     {{"#", 0}, {"ModuleParams", {{"Root", {{"MoneySoft", NaN}, {"Level", 2.0}}}}}},
     [](const TradeSlot&, const LocationSlot& l) {
         const auto root = l.ModuleParams.Get("Root");
         // ASSERT_TRUE leaves only this lambda when it fails, so the test body still goes on to
         // check the warnings.
         ASSERT_TRUE(root);
         EXPECT_FALSE(root->ContainsKey("MoneySoft"));
         EXPECT_EQ(root->Get("Level")->Value(), 2.0);
     },
     "ModuleParams.Root.MoneySoft"},
    {"LevelInfinite",
     {{"#", 0}, {"ModuleParams", {{"Room", {{"Level", -Infinity}}}}}},
     [](const TradeSlot&, const LocationSlot& l) {
         // Room is dereferenced without a check: its map is expected to exist even though its only
         // number was refused.
         EXPECT_FALSE(l.ModuleParams.Get("Room")->ContainsKey("Level"));
     },
     "ModuleParams.Room.Level"},
    {"TimeLeftInfinite",
     {{"#", 0}, {"ModuleUpgradeDurationRemain", {{"Room", Infinity}, {"Ward", 30.0}}}},
     [](const TradeSlot&, const LocationSlot& l) {
         EXPECT_FALSE(l.ModuleUpgradeDurationRemain.ContainsKey("Room"));
         EXPECT_EQ(l.ModuleUpgradeDurationRemain.Get("Ward")->Value(), 30.0f);
     },
     "ModuleUpgradeDurationRemain.Room"},
    {"TimeLeftBeyondAFloat",
     {{"#", 0}, {"ModuleUpgradeDurationRemain", {{"Room", 1e300}}}},
     [](const TradeSlot&, const LocationSlot& l) {
         // 1e300 is an ordinary finite double, but a float ends near 3.4e38, so the value has to
         // be refused before it is narrowed.
         EXPECT_FALSE(l.ModuleUpgradeDurationRemain.ContainsKey("Room"));
     },
     "ModuleUpgradeDurationRemain.Room"},
    {"TimeLeftNegative",
     {{"#", 0}, {"ModuleUpgradeDurationRemain", {{"Room", -1.0}}}},
     [](const TradeSlot&, const LocationSlot& l) {
         // A float could store -1, so this refusal is about the range the member allows and not
         // about its type.
         EXPECT_FALSE(l.ModuleUpgradeDurationRemain.ContainsKey("Room"));
     },
     "ModuleUpgradeDurationRemain.Room"},
    {"GarbageNegative",
     {{"#", 0}, {"GarbageCount", -4}},
     [](const TradeSlot&, const LocationSlot& l) { EXPECT_EQ(l.GarbageCount.Value(), 0); },
     "GarbageCount"},
};

class SlotNumbers : public testing::TestWithParam<NumberCase> {};

// Encrypts the document of the case, reads it into the matching slot and checks the members and
// the warning. It then writes the slot in both forms and reads each into a new slot, where no
// warning may appear.
TEST_P(SlotNumbers, AreRefusedPerMemberWithOneWarningAndTheSlotCanBeSavedAgain) {
    const NumberCase& c = GetParam();
    JsonSlotSerializer serializer(Key, Iv());
    engine::ScopedCapture log;
    TradeSlot trade;
    LocationSlot location;
    const std::string file = Encrypted(c.document);
    const bool isTrade = c.document.contains("$");
    // The casts give both branches the common base type; without them the conditional expression
    // would have two unrelated types and not compile.
    Slot& slot = isTrade ? static_cast<Slot&>(trade) : static_cast<Slot&>(location);
    ASSERT_TRUE(serializer.Deserialize(file, slot, false)) << "the file as a whole is read";
    c.check(trade, location);
    if (*c.member == '\0') {
        EXPECT_EQ(log->Count(LogLevel::Warning), 0u);
    } else {
        // The total is one and the checks below find the file and the member by name, so no second
        // warning about another member can slip through.
        EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(
            log->Contains(LogLevel::Warning, std::string("slot file ") + (isTrade ? "Trade" : "Location")));
        EXPECT_TRUE(log->Contains(LogLevel::Warning, std::string("the member ") + c.member + " cannot hold"));
    }
    // What was read is written back without a number its member cannot hold, in both forms.
    for (const bool secure : {false, true}) {
        std::string written;
        ASSERT_NO_THROW(serializer.Serialize(slot, written, secure));
        // New slots for each form, so nothing read from the JSON text can hide a loss in the
        // encrypted one.
        TradeSlot tradeAgain;
        LocationSlot locationAgain;
        Slot& again = isTrade ? static_cast<Slot&>(tradeAgain) : static_cast<Slot&>(locationAgain);
        // A capture of its own for the second read, so that the warning expected from the first
        // one is not counted again.
        engine::ScopedCapture quiet;
        ASSERT_TRUE(serializer.Deserialize(written, again, false));
        EXPECT_EQ(quiet->Count(LogLevel::Warning), 0u) << (secure ? "encrypted" : "JSON");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SlotNumbers, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                             // Gives test names that end in the name of the case, such as
                             // CrystalsNaN, instead of an index that shifts when a case is
                             // inserted.
                             return std::string(info.param.name);
                         });

}  // namespace
