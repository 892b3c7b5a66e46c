#include "data/economy/OffersSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"

namespace bw {
namespace {

using engine::DateTime;

DateTime At(int hour, int minute = 0) {
    return DateTime(2026, 3, 1, hour, minute, 0, engine::DateTimeKind::Utc);
}

// Shows at two locations keep both dates, the last location and the count; an offer's first show opens its
// cap window once, a type's never; a reset restarts the count and the window.
TEST(OffersSlotTest, ShowsAreCountedPerOfferAndTypeAndAResetRestartsTheWindow) {
    OffersSlot slot;
    slot.SetImpression("Pack", "TownClinic", At(8));
    slot.SetImpression("Pack", "HillsideSanatorium", At(9));
    slot.SetTypeImpression("Packs", "TownClinic", At(8));
    slot.SetTypeImpression("Packs", "TownClinic", At(9));

    ImpressionInfo* pack = nullptr;
    ASSERT_TRUE(slot.TryGetImpressionInfo("Pack", pack));
    EXPECT_EQ(pack->locationImpression.size(), 2u);
    EXPECT_EQ(pack->locationImpression.at("TownClinic"), At(8));
    EXPECT_EQ(pack->LastLocationId(), "HillsideSanatorium");
    EXPECT_EQ(pack->TotalImpressionCount(), 2);
    EXPECT_EQ(pack->LastShowTime().Value(), At(9));
    EXPECT_EQ(pack->FirstShowTime().Value(), At(8));

    ImpressionInfo* packs = nullptr;
    ASSERT_TRUE(slot.TryGetTypeImpressionInfo("Packs", packs));
    EXPECT_EQ(packs->TotalImpressionCount(), 2);
    EXPECT_EQ(packs->FirstShowTime().Value(), DateTime::MinValue());

    slot.ResetImpressionCount("Pack");
    EXPECT_EQ(pack->TotalImpressionCount(), 0);
    EXPECT_EQ(pack->FirstShowTime().Value(), DateTime::MinValue());
    slot.SetImpression("Pack", "TownClinic", At(10));
    EXPECT_EQ(pack->FirstShowTime().Value(), At(10));
    slot.ResetImpressionCount("Never shown");
    EXPECT_FALSE(slot.TryGetImpressionInfo("Never shown", pack));

    slot.CleanTypeInfo("Packs");
    EXPECT_FALSE(slot.TryGetTypeImpressionInfo("Packs", packs));
    EXPECT_TRUE(slot.IsDirty(0));
}

// The one-time offers are a set saved as a list: a name added twice is kept once, also after a restart.
TEST(OffersSlotTest, AOneTimeOfferIsKeptOnceAndSurvivesARestart) {
    OffersSlot slot;
    slot.SetOneTimeImpression("Welcome");
    slot.SetOneTimeImpression("Welcome");
    slot.SetImpression("Pack", "TownClinic", At(8));
    EXPECT_EQ(slot.oneTimeOffers, std::vector<std::string>{"Welcome"});

    JsonSlotSerializer serializer("offers-test", SlotCipher::ParseBlock("00112233445566778899aabbccddeeff"));
    std::string text;
    serializer.Serialize(slot, text, false);
    OffersSlot loaded;
    ASSERT_TRUE(serializer.Deserialize(text, loaded, true));
    EXPECT_TRUE(loaded.IsShownImpression("Welcome"));
    EXPECT_FALSE(loaded.IsShownImpression("Pack"));
    loaded.SetOneTimeImpression("Welcome");
    EXPECT_EQ(loaded.oneTimeOffers, std::vector<std::string>{"Welcome"});
    ImpressionInfo* pack = nullptr;
    ASSERT_TRUE(loaded.TryGetImpressionInfo("Pack", pack));
    EXPECT_EQ(pack->FirstShowTime().Value(), At(8));
    EXPECT_EQ(pack->TotalImpressionCount(), 1);
}

}  // namespace
}  // namespace bw
