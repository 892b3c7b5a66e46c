// Seeded mutations of a location's and the trade's slot files, in both forms (the encrypted one mutated
// before it is encrypted, so that the BSON reader meets every damage, NaN and infinities among it): a file is
// read or refused, never more, and whatever is read is written again, in both forms, as something that reads
// back unchanged without a number its member cannot hold.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/trade/TradeSlot.h"
#include "data/locations/LocationSlot.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/BsonConverter.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"
#include "support/Mutations.h"

using namespace bw;
using engine::LogLevel;

namespace {

constexpr const char* Key = "slot-mutation-test";

SlotCipher::Block Iv() {
    return SlotCipher::ParseBlock("8899aabbccddeeff0011223344556677");
}

const char* const LocationDocument = R"({"#": 0, "GarbageCount": 3, "items": {"Meal": 2},
    "servingName": "Meal", "locationEvents": {"Fire": 1}, "ModuleUpgradeDurationRemain": {"Ward#2": 12.5},
    "ModuleParams": {"Root": {"MoneySoft": 357, "Level": 1}, "Ward#2": {"Level": 2}},
    "ArchivedQuestCount": 4, "QuestsParamBases": {"3": 12}, "researches": ["A"],
    "completeResearches": {"B": 2}, "IsInitialUnitsGiven": true, "givenInitialUnits": ["Doctor"]})";
const char* const TradeDocument = R"({"#": 0, "$": {"Hard": 25, "Soft": 1.5}, "AppMoneyGiven": true})";

std::unique_ptr<Slot> Fresh(bool trade) {
    if (trade) return std::make_unique<TradeSlot>();
    return std::make_unique<LocationSlot>();
}

std::string Encrypted(const std::string& bson) {
    const SlotCipher cipher(Key, Iv());
    const auto bytes = cipher.Encrypt(std::vector<uint8_t>(bson.begin(), bson.end()));
    return "]" + std::string(bytes.begin(), bytes.end());
}

TEST(SlotMutation, AFileIsReadOrRefusedAndWhatIsReadIsWrittenAgainAsItWasRead) {
    JsonSlotSerializer serializer(Key, Iv());
    test::Mutator mutator(test::MutationSeed());
    const int runs = test::MutationRuns(3000);
    int read = 0;
    for (int run = 0; run < runs; ++run) {
        const bool trade = run % 2 == 1;
        const bool encrypted = run % 4 >= 2;
        const auto document = nlohmann::json::parse(trade ? TradeDocument : LocationDocument);
        std::string input;
        if (encrypted) {
            const auto bson = BsonConverter::ToBson(document);
            input = Encrypted(mutator.Mutate(std::string(bson.begin(), bson.end())));
        } else {
            input = mutator.Mutate(document.dump(2));
        }
        SCOPED_TRACE("run " + std::to_string(run) + (encrypted ? " (encrypted)" : " (JSON)"));
        engine::ScopedCapture log;
        auto slot = Fresh(trade);
        bool accepted = false;
        ASSERT_NO_THROW(accepted = serializer.Deserialize(input, *slot, false));
        if (!accepted) continue;
        ++read;
        std::string first;
        ASSERT_NO_THROW(serializer.Serialize(*slot, first, false));
        for (const bool secure : {false, true}) {
            std::string written;
            ASSERT_NO_THROW(serializer.Serialize(*slot, written, secure));
            auto again = Fresh(trade);
            engine::ScopedCapture quiet;
            ASSERT_TRUE(serializer.Deserialize(written, *again, false)) << written;
            EXPECT_EQ(quiet->Count(LogLevel::Warning, "cannot hold"), 0u) << written;
            std::string second;
            ASSERT_NO_THROW(serializer.Serialize(*again, second, false));
            EXPECT_EQ(second, first);
        }
        if (HasFailure()) return;
    }
    // The mutations reach the readers of the members, not only the refusal of the whole file.
    EXPECT_GT(read, runs / 20);
}

}  // namespace
