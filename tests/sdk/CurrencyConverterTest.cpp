/*
 * Feeds replies to CurrencyConverter directly to check the arithmetic and the handling of poor
 * replies, checks the request address, and then makes one real request to the test services. The
 * rates are static state shared by the tests, so those that may load them hold a RatesGuard.
 */
#include "sdk/CurrencyConverter.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/net/HttpClient.h"
#include "sdk/SdkFixture.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

// Clears the rates when the test's scope ends, also when a failed ASSERT returns early.
struct RatesGuard {
    ~RatesGuard() { CurrencyConverter::ClearRates(); }
};

void Rates(const char* body) {
    CurrencyConverter::ReadReply({WWWLoaderResultStatus::Success, body}, "the test");
}

TEST(CurrencyConverter, ConvertsThroughTheEuroRates) {
    RatesGuard guard;
    EXPECT_EQ(CurrencyConverter::ConvertToUSD("EUR", 10), 0);
    Rates(R"({"success":true,"rates":{"EUR":1,"USD":1.1,"RUB":100,"BAD":"x"}})");
    EXPECT_DOUBLE_EQ(CurrencyConverter::ConvertToUSD("eur", 10), 11);
    // The rates count units per euro: 1000 / 100 gives 10 euros, times 1.1 gives 11 dollars.
    EXPECT_DOUBLE_EQ(CurrencyConverter::ConvertToUSD("RUB", 1000), 11);
    EXPECT_EQ(CurrencyConverter::ConvertToUSD("GBP", 10), 0);
    EXPECT_EQ(CurrencyConverter::ConvertToUSD("BAD", 10), 0);
    EXPECT_EQ(CurrencyConverter::ConvertToUSD(std::nullopt, 10), 0);
    // A failed request changes nothing; a reply without rates clears them.
    CurrencyConverter::ReadReply({WWWLoaderResultStatus::Fail, "HTTP/1.1 500"}, "the test");
    EXPECT_DOUBLE_EQ(CurrencyConverter::ConvertToUSD("EUR", 10), 11);
    Rates(R"({"error":"bad key"})");
    EXPECT_FALSE(CurrencyConverter::HasRates());
    // Without a USD rate there is nothing to convert into, so even euros give 0.
    Rates(R"({"rates":{"EUR":1}})");
    EXPECT_EQ(CurrencyConverter::ConvertToUSD("EUR", 10), 0);
}

TEST(CurrencyConverter, AsksForYesterdaysRatesAgainstEuros) {
    EXPECT_EQ(CurrencyConverter::RatesUrl("http://h", "2026-12-27", "0123456789abcdef0123456789abcdef"),
              "http://h/currency/2026-12-27/?access_key=0123456789abcdef0123456789abcdef&base=EUR");
}

class CurrencyConverterInit : public test::SdkFixture {
protected:
    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    engine::Subscription provided = world.Services().Provide(http);
};

// The fixture's content has no access key, which the endpoint refuses.
TEST_F(CurrencyConverterInit, ARefusedRequestLeavesNoRates) {
    RatesGuard guard;
    CurrencyConverter::SetServiceHost(services.Url(""));
    CurrencyConverter::Init();
    CurrencyConverter::SetServiceHost("");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "LOADING: CurrencyConverter for date "));
    // The reply is handled while frames run, so the test steps them until the warning appears.
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] {
        return log->Contains(engine::LogLevel::Warning, "Currency rates could not be loaded");
    }));
    EXPECT_FALSE(CurrencyConverter::HasRates());
}

}  // namespace
}  // namespace bw
