#include "core/remote/RemoteNumbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/time/TimeInfo.h"
#include "engine/log/ScopedCapture.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "support/Mutations.h"

using namespace bw;
using bw::engine::LogLevel;

// The numbers that stopped the clinic for good (a time span that throws, a period of -1 that kept the money
// at 0) are refused with a warning that names the key; a text that does not parse stays quiet, as before,
// and keys without a rule are read as they come.
TEST(RemoteNumbers, APeriodNoClinicCanHaveIsRefusedNamingItsKey) {
    struct Case {
        const char* key;
        const char* text;
        std::optional<double> expected;
        bool warned;
    };
    const std::string thirtyDigits = "123456789012345678901234567890";
    const Case cases[] = {
        {"revenue_interval", "15", 15, false},
        {"revenue_interval", "x", std::nullopt, false},
        {"revenue_interval", "NaN", std::nullopt, true},
        {"revenue_interval", "Infinity", std::nullopt, true},
        {"revenue_interval", "1e308", std::nullopt, true},
        {"revenue_interval", thirtyDigits.c_str(), std::nullopt, true},
        {"revenue_interval", "-1", std::nullopt, true},
        {"revenue_interval", "0", std::nullopt, true},
        {"revenue_interval", "0.004", std::nullopt, true},
        {"offline_income_max_interval", "7200", 7200, false},
        {"offline_income_max_interval", "0", 0, false},
        {"offline_income_max_interval", "NaN", std::nullopt, true},
        {"offline_income_max_interval", "1e308", std::nullopt, true},
        {"offline_income_max_interval", thirtyDigits.c_str(), std::nullopt, true},
        {"offline_income_max_interval", "-1", std::nullopt, true},
        {"int_min_interval", "-1", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        engine::ScopedCapture log;
        EXPECT_EQ(RemoteNumbers::Read(c.key, c.text), c.expected);
        EXPECT_EQ(RemoteNumbers::IsRefused(c.key, c.text), c.warned);
        const std::string warning = std::string("Remote key ") + c.key + ": '";
        EXPECT_EQ(log->Count(LogLevel::Warning), c.warned ? 2u : 0u);
        if (c.warned) {
            EXPECT_TRUE(log->Contains(LogLevel::Warning, warning));
        }
    }
}

TEST(RemoteNumbers, ALongRefusedTextIsCutInTheLog) {
    engine::ScopedCapture log;
    EXPECT_TRUE(RemoteNumbers::IsRefused("revenue_interval", std::string(200, '9')));
    ASSERT_EQ(log->Count(LogLevel::Warning), 1u);
    EXPECT_LT(log->Entries().front().message.size(), 300u);
}

// Seeded mutations of the two keys' served texts: whatever the service sends, the bank's longest absence and
// the soft income period are time spans the clock can use, never an exception.
TEST(RemoteNumbersMutation, EveryServedTextGivesAPeriodTheClockCanUse) {
    test::Mutator mutator(test::MutationSeed());
    const int runs = test::MutationRuns(5000);
    engine::ScopedCapture log;
    for (int run = 0; run < runs; ++run) {
        const bool bank = run % 2 == 0;
        const std::string text =
            run % 3 == 0 ? std::string(mutator.HostileNumber()) : mutator.Mutate(bank ? "3600" : "30");
        SCOPED_TRACE("run " + std::to_string(run) + ": '" + text + "'");
        if (bank) {
            const double seconds = RemoteNumbers::Read("offline_income_max_interval", text).value_or(3600);
            ASSERT_NO_THROW(engine::TimeSpan::FromSeconds(seconds));
            ASSERT_GE(seconds, 0);
        } else {
            TimeInfo time;
            time.SetSoftIntervalPeriod(RemoteNumbers::Read("revenue_interval", text).value_or(30));
            engine::TimeSpan period;
            ASSERT_NO_THROW(period = time.SoftIncomePeriod());
            ASSERT_GE(period, engine::TimeSpan::FromSeconds(1)) << "a period of no time pays every step";
            ASSERT_NO_THROW(engine::DateTime::Now() + period);
        }
    }
}
