/*
 * Checks that a slot keeps completed levels per game, without duplicates and in completion order,
 * and that this survives serialization. The first test follows one slot through new, repeated and
 * differently cased levels, watching its dirty flag and its announcements. The second writes a
 * slot with and without the secure option and compares what is read back.
 */
#include "data/minigame/MetaGamesSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"

namespace bw {
namespace {

constexpr const char* Game = "hypnotherapy_meta";

struct Unlock {
    std::string game;
    int count;
};

// Each first completion is recorded once, marks one save and is announced with the new count; a repeat
// is neither recorded, saved nor announced.
TEST(MetaGamesSlot, ALevelIsRecordedAndAnnouncedOnce) {
    MetaGamesSlot slot;
    std::vector<Unlock> unlocks;
    // The subscription is held until the test ends, and the callback writes to unlocks by
    // reference, so unlocks has to be declared before it.
    const engine::Subscription listening =
        slot.OnLevelsUnlocked.Subscribe([&](const std::string& game, int count) {
            unlocks.push_back({game, count});
        });
    // A game with nothing recorded counts 0 and reports its level as not completed.
    EXPECT_EQ(slot.CompleteLevelCount(Game), 0);
    EXPECT_FALSE(slot.TryCompletedLevel(Game, "hypno_level_1"));

    slot.SetOwnedLevel(Game, "hypno_level_1");
    EXPECT_TRUE(slot.IsDirty(0));
    // The flag is cleared here so that the next check sees the effect of the repeat alone.
    slot.UnsetDirty(0);
    slot.SetOwnedLevel(Game, "hypno_level_1");
    EXPECT_FALSE(slot.IsDirty(0)) << "a replayed level writes nothing";
    slot.SetOwnedLevel(Game, "HYPNO_LEVEL_1");
    slot.SetOwnedLevel("other_game", "hypno_level_1");

    EXPECT_EQ(slot.ownedMetaGamesLevels.at(Game),
              (std::vector<std::string>{"hypno_level_1", "HYPNO_LEVEL_1"}))
        << "letter case makes another level";
    // Four calls with one repeat give three announcements. ASSERT stops the test here, since the
    // indexing below would run past a shorter vector.
    ASSERT_EQ(unlocks.size(), 3u);
    EXPECT_EQ(unlocks[0].count, 1);
    EXPECT_EQ(unlocks[1].count, 2);
    EXPECT_EQ(unlocks[2].game, "other_game");
    // Counts are kept per game: this one starts at 1 although the other game already has 2.
    EXPECT_EQ(unlocks[2].count, 1);
    EXPECT_EQ(slot.CompleteLevelCount(Game), 2);
    EXPECT_TRUE(slot.TryCompletedLevel(Game, "HYPNO_LEVEL_1"));
    EXPECT_FALSE(slot.TryCompletedLevel(Game, "Hypno_Level_1"));
    EXPECT_FALSE(slot.TryCompletedLevel("Hypnotherapy_Meta", "hypno_level_1"))
        << "game ids by exact text too";
}

TEST(MetaGamesSlot, TheCompletedLevelsRoundTripInCompletionOrder) {
    JsonSlotSerializer serializer{"metagames-test",
                                  SlotCipher::ParseBlock("00112233445566778899aabbccddeeff")};
    for (const bool secure : {false, true}) {
        SCOPED_TRACE(secure);
        MetaGamesSlot written;
        // Level 2 is completed before level 1, so a round trip that sorted the names would fail.
        written.SetOwnedLevel(Game, "hypno_level_2");
        written.SetOwnedLevel(Game, "hypno_level_1");
        std::string file;
        serializer.Serialize(written, file, secure);
        if (!secure) {
            EXPECT_NE(file.find("\"ownedMetaGamesLevels\""), std::string::npos);
        }

        MetaGamesSlot read;
        // The last argument stays true in both passes, so text written with secure false must load
        // this way too.
        ASSERT_TRUE(serializer.Deserialize(file, read, true));
        EXPECT_EQ(read.ownedMetaGamesLevels, written.ownedMetaGamesLevels);
        EXPECT_EQ(read.ownedMetaGamesLevels.at(Game).front(), "hypno_level_2");
    }
}

}  // namespace
}  // namespace bw
