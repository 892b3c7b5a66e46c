/*
 * Checks where the player's country comes from: the SIM card first, then the country service, then
 * the device locale, and an empty string when none of them gives one. Each case plants its answers
 * before it calls Detect(), which starts the detection and runs frames until the callback has
 * come. The result is then read from the detector's static functions, so those checks have to
 * follow a finished detection. The count of requests at the local service shows when the service
 * was asked at all.
 */
#include "sdk/consent/CountryDetector.h"

#include <gtest/gtest.h>

#include "sdk/consent/ConsentFixture.h"

namespace bw {
namespace {

class CountryDetectorTest : public test::ConsentFixture {};

// A reply of the service and what the detector makes of it.
struct ReplyCase {
    // Fields for the local service: "body" is the text it sends back, "status" the HTTP status and
    // "delay" the seconds before it answers.
    engine::HttpRequest::FormFields reply;
    std::string country;
    // "ip" when the service's reply was taken, "locale" when the detector fell back.
    std::string source;
    // Follows the reply's flag in the "ip" rows; in the "locale" rows it is what the detector says
    // of FR.
    bool gdpr;
};

// The service's replies against the local services: only "flag,code" with a flag 0 or 1 and a code of
// letters counts; everything else, like a failed request, takes the locale's country (FR here).
class CountryServiceReply : public test::ConsentFixture, public testing::WithParamInterface<ReplyCase> {};

TEST_P(CountryServiceReply, GivesTheCountryOrFallsBackToTheLocale) {
    const ReplyCase& c = GetParam();
    // The reply has to be in place before Detect(), which sends the request.
    services.SwitchReply(CountryDetector::ServicePath, c.reply);
    // Detect() gives an optional, and an empty one equals no string, so a callback that never came
    // fails here too.
    EXPECT_EQ(Detect(), c.country);
    EXPECT_EQ(CountryDetector::Country(), c.country);
    EXPECT_EQ(CountryDetector::CountrySource(), c.source);
    EXPECT_EQ(CountryDetector::IsGdprCountry(), c.gdpr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "CountryDetector detect country " + c.country +
                                                                 " from " + c.source +
                                                                 ", GDPR=" + (c.gdpr ? "True" : "False")));
}

// Blanks around either part are dropped: " 0 , DE " is read as flag 0 and code DE. A single
// letter, a digit in the code, a third part or a 404 with a good body each end at FR.
INSTANTIATE_TEST_SUITE_P(
    Replies, CountryServiceReply,
    testing::Values(ReplyCase{{{"body", "1,DE"}}, "DE", "ip", true},
                    // The service's flag wins over the list, and its codes keep their case.
                    ReplyCase{{{"body", " 0 , DE "}}, "DE", "ip", false},
                    ReplyCase{{{"body", "1, us "}}, "us", "ip", true},
                    ReplyCase{{{"body", "DE"}}, "FR", "locale", true},
                    ReplyCase{{{"body", "1,D"}}, "FR", "locale", true},
                    ReplyCase{{{"body", "x,DE"}}, "FR", "locale", true},
                    ReplyCase{{{"body", "<html><p>Hello, world</p></html>"}}, "FR", "locale", true},
                    ReplyCase{{{"body", "1,D3"}}, "FR", "locale", true},
                    ReplyCase{{{"body", "1,DE,x"}}, "FR", "locale", true},
                    ReplyCase{{{"body", ""}}, "FR", "locale", true},
                    ReplyCase{{{"status", "404"}, {"body", "1,DE"}}, "FR", "locale", true},
                    // Longer than the request's time-out of 5 s.
                    ReplyCase{{{"delay", "6"}}, "FR", "locale", true}));

TEST_F(CountryDetectorTest, CallsWhileTheServiceIsAskedShareOneRequest) {
    // The delay keeps the first request open while the second call arrives.
    services.SwitchReply(CountryDetector::ServicePath, {{"body", "1,DE"}, {"delay", "0.3"}});
    // Lists instead of single values, so that a callback run twice would show.
    std::vector<std::string> first, second;
    CountryDetector::DetectCountry([&](const std::string& c) { first.push_back(c); });
    CountryDetector::DetectCountry([&](const std::string& c) { second.push_back(c); });
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return !first.empty() && !second.empty(); }));
    EXPECT_EQ(first, std::vector<std::string>{"DE"});
    EXPECT_EQ(second, std::vector<std::string>{"DE"});
    EXPECT_EQ(services.RequestCount(CountryDetector::ServicePath), 1);
    // Known from now on: answered at once, without asking again.
    std::optional<std::string> third;
    // No frame runs between this call and the check, so the callback has to run inside
    // DetectCountry.
    CountryDetector::DetectCountry([&](const std::string& c) { third = c; });
    EXPECT_EQ(third, "DE");
    EXPECT_EQ(services.RequestCount(CountryDetector::ServicePath), 1);
}

// The SIM's "de" comes out as "DE", whereas a code from the service keeps its case.
TEST_F(CountryDetectorTest, TheSimCardComesFirstWhenItGivesLetters) {
    SimCountry("de");
    EXPECT_EQ(Detect(), "DE");
    EXPECT_EQ(CountryDetector::CountrySource(), "sim");
    EXPECT_TRUE(CountryDetector::IsGdprCountry());
    EXPECT_EQ(services.RequestCount(CountryDetector::ServicePath), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                              "CountryDetector detect country DE from sim, GDPR=True"));
}

class RefusedSimCountry : public test::ConsentFixture, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedSimCountry, LeavesTheCountryToTheService) {
    SimCountry(GetParam());
    // The shipped service answers "0,US".
    EXPECT_EQ(Detect(), "US");
    EXPECT_EQ(CountryDetector::CountrySource(), "ip");
    EXPECT_FALSE(CountryDetector::IsGdprCountry());
}

// One letter, a digit, a leading blank, a trailing blank and nothing at all. Blanks are not
// trimmed here, unlike in the service's reply.
INSTANTIATE_TEST_SUITE_P(Answers, RefusedSimCountry, testing::Values("d", "d1", " de", "de ", ""));

// The inner locale has no region and replaces the fixture's French one until the end of the test,
// when the old value is put back.
TEST_F(CountryDetectorTest, NothingFoundLeavesTheCountryEmptyAndTheNextCallTriesAgain) {
    test::ScopedEnvironment noRegion("LC_ALL", "C.UTF-8");
    services.SwitchReply(CountryDetector::ServicePath, {{"status", "500"}});
    EXPECT_EQ(Detect(), "");
    EXPECT_EQ(CountryDetector::CountrySource(), "");
    services.Reset();
    EXPECT_EQ(Detect(), "US");
    // Reset also restarted the count, so this 1 is the second detection's request: the empty
    // result was not kept as a known country.
    EXPECT_EQ(services.RequestCount(CountryDetector::ServicePath), 1);
}

// GB and UK are both listed, so either spelling matches. The size catches an added or dropped code
// that the sample misses.
TEST(CountryDetectorList, HoldsTheEuropeanCodesAndFourOthers) {
    const auto list = CountryDetector::GdprCountries();
    EXPECT_EQ(list.size(), 37u);
    for (const char* code : {"DE", "GB", "UK", "CH", "NO", "IS", "LI", "HK", "CN", "SG", "US"})
        EXPECT_NE(std::find(list.begin(), list.end(), code), list.end()) << code;
    EXPECT_EQ(std::find(list.begin(), list.end(), "RU"), list.end());
}

}  // namespace
}  // namespace bw
