#include "framework/infos/SavedId.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/SingletonFixture.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotsFactory.h"
#include "framework/TestIds.h"

namespace bw {
namespace {

using engine::LogLevel;
using test::TestId;
using test::TestIds;

class AlarmsSlot final : public Slot {
public:
    SavedId<TestId> current;
    std::vector<SavedId<TestId>> history;
    int level = 0;
    void Fields(engine::FieldVisitor& v) override {
        v("current", current);
        v("history", history);
        v("level", level);
    }
};

class SavedIdTest : public test::SingletonFixture {
protected:
    SavedIdTest() {
        test::RegisterTestIds();
        factory.Register<AlarmsSlot>([] { return std::make_unique<AlarmsSlot>(); });
    }
    std::unique_ptr<AlarmsSlot> Load(const std::string& text) {
        auto slot =
            std::unique_ptr<AlarmsSlot>(static_cast<AlarmsSlot*>(factory.Create("AlarmsSlot", "").release()));
        EXPECT_TRUE(serializer.Deserialize(text, *slot, false));
        return slot;
    }
    static const TestId* Get(const char* name) {
        const TestId* entry = nullptr;
        TestIds::TryGet(name, entry);
        return entry;
    }

    SlotsFactory factory{0};
    JsonSlotSerializer serializer{"security", SlotCipher::Block{}};
};

TEST_F(SavedIdTest, ANameOfARemovedEntryReadsAsNoneIsKeptAndTheRestLoads) {
    auto slot = Load(
        R"({"#": 0, "current": "Flood", "history": ["fire alarm", "Flood", null, "stone"], "level": 3})");
    EXPECT_EQ(slot->level, 3);
    EXPECT_EQ(slot->current.Get(), nullptr);
    EXPECT_TRUE(slot->current.IsUnknown());
    ASSERT_EQ(slot->history.size(), 4u);
    EXPECT_EQ(slot->history[0].Get(), Get("Fire_Alarm"));
    EXPECT_EQ(slot->history[1].Get(), nullptr);
    EXPECT_EQ(slot->history[2].Get(), nullptr);
    EXPECT_FALSE(slot->history[2].IsUnknown());
    EXPECT_EQ(slot->history[3].Get(), Get("stone"));
    EXPECT_EQ(log->Count(LogLevel::Warning, "Alarms: current names no TestId 'Flood'"), 1u);
    EXPECT_EQ(log->Count(LogLevel::Warning, "Alarms: history[1] names no TestId 'Flood'"), 1u);
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
    EXPECT_EQ(log->Count(LogLevel::Exception), 0u);

    // Written back as it was read, known entries under their own names.
    std::string written;
    serializer.Serialize(*slot, written, false);
    const auto json = nlohmann::json::parse(written);
    EXPECT_EQ(json["current"], "Flood");
    EXPECT_EQ(json["history"], nlohmann::json::parse(R"(["Fire_Alarm", "Flood", null, "stone"])"));

    // Set to an entry, it forgets the old name.
    slot->current = Get("Kitchen");
    EXPECT_FALSE(slot->current.IsUnknown());
    EXPECT_EQ(slot->current.Name(), "Kitchen");
}

}  // namespace
}  // namespace bw
