/*
 * Records calls to analytics services and reads the files back. Each service has a file of its own
 * under the analytics folder, with one JSON object on a line. The second test covers a folder that
 * cannot be created.
 */
#include "platform/analytics/AnalyticsSink.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/ScopedCapture.h"
#include "platform/analytics/AdjustSdk.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

namespace bw::platform {
namespace {

TEST(AnalyticsFiles, EachServiceAppendsOneReadableLineACall) {
    test::TempFolder data;
    AnalyticsFiles files(data.Path());
    AdjustSdk adjust(files);
    AdjustEvent event;
    event.token = "t1";
    adjust.TrackEvent(event);  // not started: nothing is sent
    adjust.Start(AdjustConfig{});
    event.revenue.emplace(0.85, "EUR");
    event.callbackParameters.emplace_back("product_id", "p");
    event.transactionId = "o1";
    adjust.TrackEvent(event);
    // A text that is not UTF-8 is repaired, so that the line stays JSON.
    files.Record("amplitude", {{"call", "logEvent"}, {"name", std::string("bad\xff")}});

    // The text is compared whole, so the order of the keys counts as well. It begins with the
    // start call, which shows that the earlier event left no line.
    const std::string adjustLines = test::ReadContent(data / "analytics/adjust.jsonl");
    EXPECT_EQ(adjustLines,
              R"({"call":"start","environment":"production","log_level":"error","send_in_background":false,)"
              R"("event_buffering":false,"url_strategy":""})"
              "\n"
              R"({"call":"trackEvent","token":"t1","revenue":0.85,"currency":"EUR",)"
              R"("callback_parameters":{"product_id":"p"},"partner_parameters":{},"transaction_id":"o1"})"
              "\n");
    EXPECT_EQ(nlohmann::json::parse(test::ReadContent(data / "analytics/amplitude.jsonl"))["name"],
              "bad\uFFFD");
}

TEST(AnalyticsFiles, AFolderThatCannotBeMadeIsReportedOnce) {
    test::TempFolder data;
    // The temporary stream closes at the end of this statement, so the file already blocks the
    // folder's name when the recorder is made.
    std::ofstream(data / "analytics") << "a file where the folder should be";
    engine::ScopedCapture log;
    AnalyticsFiles files(data.Path());
    files.Record("adjust", {{"call", "start"}});
    files.Record("adjust", {{"call", "start"}});
    // Two calls are recorded, but the error is logged once.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "analytics calls are not kept"), 1u);
}

}  // namespace
}  // namespace bw::platform
