/*
 * Pins down the money types on their own and as read from configuration. The hard kind holds a
 * whole 32-bit amount, the soft kind keeps fractions, and the free kind has no amount. They share
 * one money interface, whose clone, currency name and formatted text let callers handle an amount
 * without knowing its kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneySoft.h"
#include "core/trade/TradeFixture.h"
#include "core/trade/TradeInfo.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"

using namespace bw;
using engine::LogLevel;

namespace {

TEST(MoneyTest, HardRoundsHalfUpAndStaysWithinItsRange) {
    struct Case {
        double written;
        int32_t held;
    };
    // The results fit adding 0.5 and then dropping the fraction toward zero: 2.5 gives 3.0 and so
    // 3, -1.5 gives -1.0 and so -1, and -0.7 gives -0.2 and so 0. Values beyond 32 bits stop at
    // the nearest limit, and not-a-number becomes 0.
    const Case cases[] = {{2.5, 3},
                          {2.49, 2},
                          {-0.7, 0},
                          {-1.5, -1},
                          {1e12, std::numeric_limits<int32_t>::max()},
                          {-1e12, std::numeric_limits<int32_t>::min()},
                          {std::nan(""), 0}};
    for (const auto& c : cases) {
        MoneyHard money;
        // The interface takes a double, so the fraction reaches the rounding.
        static_cast<IMoney&>(money).SetAmount(c.written);
        EXPECT_EQ(money.IntAmount(), c.held) << c.written;
        EXPECT_EQ(money.Amount(), c.held) << c.written;
    }
}

TEST(MoneyTest, EveryCurrencyShowsItselfInItsStyle) {
    EXPECT_EQ(MoneyHard(150).Formatted(), "<style=Hard>150</style>");
    EXPECT_EQ(MoneySoft(1500).Formatted(), "<style=Soft>1.5K</style>");
    EXPECT_EQ(MoneySoft(12).Formatted(), "<style=Soft>12</style>");
    // Without a localization session the key stands for its text.
    EXPECT_EQ(MoneyFree().Formatted(), "<style=Free>MoneyFree</style>");
}

TEST(MoneyTest, FreeMoneyHoldsNoAmount) {
    engine::ScopedCapture log;
    MoneyFree money;
    money.SetAmount(5);
    EXPECT_EQ(money.Amount(), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Trying to set value 5 to MoneyFree"));
}

TEST(MoneyTest, CloneIsAnIndependentCopyOfTheSameKind) {
    MoneyHard original(7);
    auto copy = original.Clone();
    copy->SetAmount(9);
    EXPECT_NE(dynamic_cast<MoneyHard*>(copy.get()), nullptr);
    EXPECT_EQ(original.IntAmount(), 7);
    EXPECT_EQ(copy->Amount(), 9);
}

TEST(MoneyTest, ConfigurationHoldsAnyMoneyKindByItsType) {
    TradeInfo info;
    // The type may be written with its full dotted name or with the short name alone.
    engine::JsonReader::Read(nlohmann::json::parse(R"({
        "initialAppMoney": [{"$type": "Game.Core.Trade.MoneyHard", "amount": 50},
                            {"$type": "MoneySoft", "amount": 2.5}],
        "initialUserMoney": [{"$type": "Game.Core.Trade.MoneyFree"}]
    })"),
                             info, test::TradeTestTypes());
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(info.InitialAppMoney().size(), 2u);
    EXPECT_EQ(info.InitialAppMoney()[0]->Formatted(), "<style=Hard>50</style>");
    EXPECT_EQ(info.InitialAppMoney()[1]->Currency(), "Soft");
    EXPECT_EQ(info.InitialAppMoney()[1]->Amount(), 2.5);
    ASSERT_EQ(info.InitialUserMoney().size(), 1u);
    EXPECT_EQ(info.InitialUserMoney()[0]->Currency(), "Free");
    EXPECT_TRUE(info.CustomTraders().empty());
}

}  // namespace
